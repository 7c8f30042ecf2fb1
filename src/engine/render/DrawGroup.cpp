/*
 * Keeps non-owning pointers to renderers in one list, appended on joining and erased on leaving.
 */
#include "DrawGroup.h"

#include <algorithm>

namespace engine {

DrawGroup& DrawGroup::Scene() {
    static DrawGroup group;
    return group;
}

void DrawGroup::Join(Renderer& renderer) {
    members_.push_back(&renderer);
}

void DrawGroup::Leave(Renderer& renderer) {
    std::erase(members_, &renderer);
}

}  // namespace engine
