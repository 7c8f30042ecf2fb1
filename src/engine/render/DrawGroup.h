#pragma once

#include <vector>

namespace engine {

class Renderer;

// Renderers drawn together, in the order they joined. A renderer is a member while it is
// enabled on an active object; the scene's group is drawn by every camera.
class DrawGroup {
public:
    static DrawGroup& Scene();

    const std::vector<Renderer*>& members() const { return members_; }

private:
    friend class Renderer;
    void Join(Renderer& renderer);
    void Leave(Renderer& renderer);

    std::vector<Renderer*> members_;
};

}  // namespace engine
