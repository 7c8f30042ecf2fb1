#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// Scenery that takes the colour selected at game.color_selected: its renderers draw this
// view's own copy of `material`, whose "_BaseColor" and "_Color" follow the selection.
// "_BaseColor" is white again before the first frame, so it stays white (while "_Color"
// has the colour) until the selection next changes.
class MaterialColorChangeView : public engine::Behaviour {
public:
    static constexpr const char* kBaseColor = "_BaseColor";
    static constexpr const char* kColor = "_Color";

    // The template; it is never changed.
    std::shared_ptr<engine::Material> material;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    // The copy the renderers draw, owned by this view; null without a template.
    std::shared_ptr<engine::Material> materialInstance;

    // Makes the copy, puts it on the renderers and makes its "_BaseColor" white.
    void InitialMaterialInstantiation();
    // Both colours = the selected colour.
    void SetColor();

protected:
    void Awake() override;
    void Start() override;
};
