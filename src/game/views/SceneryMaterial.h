#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// The material copies that scenery views own and recolour.
class SceneryMaterial {
public:
    // A copy of `templateMaterial`, drawn from now on by every renderer of `renderers` still
    // alive. Without a template: a warning naming `owner`, and null.
    static std::shared_ptr<engine::Material> CopyOnto(
        const std::shared_ptr<engine::Material>& templateMaterial,
        const std::vector<engine::Ref<engine::MeshRenderer>>& renderers, std::string_view owner);
};
