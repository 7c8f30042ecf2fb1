#pragma once

#include <memory>
#include <optional>

#include "IOverlayPass.h"
#include "Material.h"
#include "Mesh.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

// Darkens the picture towards the screen's edges. At a pixel whose screen position is
// (u, v) from 0 to 1, d = (u − 0.5, v − 0.5) × 2 × intensity, with d.x also multiplied by
// the screen's width over its height when `rounded` (so that the darkening is a circle on
// screen rather than an ellipse of the screen's shape); the picture is then mixed towards
// `color` by 1 − (1 − |d|²)^(5 × smoothness), with 1 − |d|² kept from 0 to 1. Intensity 0
// or smoothness 0 leave the picture as it is; a greater smoothness reaches further in.
struct Vignette {
    float intensity = 0;
    float smoothness = 0.2f;
    bool rounded = false;
    Color color{0, 0, 0, 1};
};

// The scene's full-screen effects, drawn over what the cameras drew and under the
// interface while the volume is enabled on an active object. Its effects are read every
// frame, so they may be changed at run time.
class PostProcessVolume final : public Behaviour, public IOverlayPass {
public:
    static constexpr const char* kVignetteShader = "Vignette";

    // Absent when the scene gives the volume none.
    std::optional<Vignette> vignette;

    void DrawOverlay(IRenderDevice& device) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Material> material_;
    Mesh quad_{MeshData::Quad()};
};

}  // namespace engine
