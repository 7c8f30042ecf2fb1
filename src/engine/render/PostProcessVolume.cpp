/*
 * Registers itself as a post pass while enabled, then turns the vignette's current values into
 * uniforms and one blended quad each frame. The material is made once and reused.
 */
#include "PostProcessVolume.h"

#include "IRenderDevice.h"
#include "RenderPipeline.h"
#include "Shader.h"
#include "engine/core/Screen.h"

namespace engine {

void PostProcessVolume::OnEnable() {
    RenderPipeline::AddPostPass(*this);
}

void PostProcessVolume::OnDisable() {
    RenderPipeline::RemovePostPass(*this);
}

void PostProcessVolume::DrawOverlay(IRenderDevice& device) {
    // Returning this early also means that a volume without a visible effect never looks up the
    // shader.
    if (!vignette || vignette->intensity <= 0 || vignette->smoothness <= 0) {
        return;
    }
    if (!material_) {
        material_ = std::make_unique<Material>(Shader::Find(kVignetteShader));
        material_->renderState = {
            .blend = BlendMode::Alpha, .depthTest = false, .depthWrite = false};
    }
    const int width = Screen::width();
    const int height = Screen::height();
    material_->SetFloat("_Intensity", vignette->intensity);
    material_->SetFloat("_Smoothness", vignette->smoothness);
    material_->SetFloat("_Rounded", vignette->rounded ? 1.0f : 0.0f);
    // 1920 × 1080 gives about 1.78; a height of 0 gives 1 instead of a division by zero.
    material_->SetFloat("_Aspect",
                        height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f);
    material_->SetColor("_Color", vignette->color);
    // The shader spreads the quad over the whole viewport itself.
    device.SetView({{0, 0, width, height}});
    material_->Draw(device, quad_, glm::mat4{1.0f});
}

}  // namespace engine
