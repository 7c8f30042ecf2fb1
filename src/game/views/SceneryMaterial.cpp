/*
 * Clones a template material once and hands that one clone to all the live renderers, so a caller
 * recolours them together through the returned pointer.
 */
#include "SceneryMaterial.h"

#include <string>

#include "engine/services/Services.h"

std::shared_ptr<engine::Material> SceneryMaterial::CopyOnto(
    const std::shared_ptr<engine::Material>& templateMaterial,
    const std::vector<engine::Ref<engine::MeshRenderer>>& renderers, std::string_view owner) {
    if (!templateMaterial) {
        engine::Services::Console().Warning(std::string(owner) +
                                            ": no material to copy; nothing is tinted");
        return nullptr;
    }
    auto copy = std::make_shared<engine::Material>(*templateMaterial);
    for (const engine::Ref<engine::MeshRenderer>& renderer : renderers) {
        // A renderer that has been destroyed yields null here and is skipped.
        if (engine::MeshRenderer* drawer = renderer.get()) {
            drawer->SetMaterial(copy);
        }
    }
    return copy;
}
