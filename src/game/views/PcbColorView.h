#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// A circuit board in the scenery whose traces take the colour selected at
// game.color_selected and whose solder points glow in it. Its renderers draw this view's
// own copy of `material`. The template's "_WeldingColor" carries the glow's brightness: its
// largest colour component, taken once.
class PcbColorView : public engine::Behaviour {
public:
    static constexpr const char* kWeldingColor = "_WeldingColor";
    static constexpr const char* kLinesColor = "_LinesColor";

    // The template; it is never changed.
    std::shared_ptr<engine::Material> material;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    // The copy the renderers draw, owned by this view; null without a template.
    std::shared_ptr<engine::Material> materialInstance;
    float emissiveIntensity = 0;

    // Makes the copy, puts it on the renderers, takes the glow's brightness from the
    // template and turns the solder points dark.
    void InitialMaterialInstantiation();
    // "_WeldingColor" = the selected colour times the brightness, every component alpha
    // included; "_LinesColor" = the selected colour.
    void SetColor();

protected:
    void Start() override;
};
