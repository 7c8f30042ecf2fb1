/*
 * Ties membership of the scene's draw group to being enabled.
 */
#include "Renderer.h"

#include "DrawGroup.h"

namespace engine {

void Renderer::OnEnable() {
    DrawGroup::Scene().Join(*this);
}

void Renderer::OnDisable() {
    DrawGroup::Scene().Leave(*this);
}

}  // namespace engine
