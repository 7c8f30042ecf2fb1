/*
 * Puts the components that bring touch, pad and mouse into the game on scene objects and leaves
 * the work to those components. The pad's components for the board share one object and take the
 * player's camera where they need one, while the cursor uses the main camera. The cursor is a flat
 * quad with a dot painted in code.
 */
#include "PlayerControls.h"

#include "SceneHelpers.h"

#include <algorithm>
#include <memory>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/CursorSwap.h"
#include "game/buttons/gamepad/GamepadColorSelection.h"
#include "game/buttons/gamepad/GamepadGuessTarget.h"
#include "game/buttons/gamepad/GamepadIntroMenu.h"
#include "game/buttons/gamepad/GamepadOpenMenu.h"
#include "game/buttons/gamepad/GamepadPan.h"
#include "game/buttons/gamepad/GamepadZoom.h"
#include "game/views/GamepadInputDetector.h"
#include "game/views/TouchInputDetector.h"

namespace {

using engine::GameObject;

// World units across the cursor's dot, 17 units in front of the camera: about 20 pixels of a
// 720-pixel-high window.
constexpr float kCursorSize = 0.55f;

// A white dot inside a dark ring on transparent, readable over any colour of the board.
std::shared_ptr<engine::Texture2D> CursorDot() {
    static constexpr int kTexels = 32;
    static constexpr float kCore = 0.55f;  // of the radius
    static constexpr float kShade = 0.1f;
    return scenes::PaintedTexture(kTexels, [](engine::Vector2 centre) {
        // Distance from the middle in radii: 0 at the centre, 1 at the middle of each side. The
        // first texel's centre gives 0.5 / 16 - 1 = -0.97 on both axes, so r is about 1.37 and
        // that corner stays transparent.
        const float r = glm::length(centre / (kTexels / 2.0f) - 1.0f);
        const float texel = 2.0f / kTexels;
        // Both edges are smoothed over one texel, 0.0625 of the radius: alpha falls from 1 to 0
        // between r = 0.9375 and 1, and white turns to the dark shade around 0.55.
        const float alpha = std::clamp((1 - r) / texel, 0.0f, 1.0f);
        const float white = std::clamp((kCore - r) / texel + 0.5f, 0.0f, 1.0f);
        const float shade = kShade + (1 - kShade) * white;
        return engine::Color{shade, shade, shade, alpha};
    });
}

}  // namespace

namespace scenes {

void AddControlDetectors(GameObject* kept) {
    kept->AddComponent<TouchInputDetector>();
    kept->AddComponent<GamepadInputDetector>();
}

void AddGamepadIntroMenu() {
    GameObject::Create("GamepadIntroMenu")->AddComponent<GamepadIntroMenu>();
}

void AddGamepadPlay(const SceneCameras& cameras, engine::FeedbackPlayer* correctEffects) {
    GameObject* pad = GameObject::Create("Gamepad");
    pad->AddComponent<GamepadColorSelection>();
    auto* guess = pad->AddComponent<GamepadGuessTarget>();
    guess->userCamera = cameras.player;
    guess->correctEffects = correctEffects;
    pad->AddComponent<GamepadPan>()->userCamera = cameras.player;
    pad->AddComponent<GamepadZoom>()->userCamera = cameras.player;
    pad->AddComponent<GamepadOpenMenu>();
}

void AddBoardCursor(const SceneCameras& cameras) {
    auto* swap = GameObject::Create("CursorSwap")->AddComponent<CursorSwap>();
    // The main camera's object must exist by now, as it is dereferenced here.
    swap->camera = cameras.main->GetComponent<engine::Camera>();
    auto look = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
    look->SetTexture("_MainTex", CursorDot());
    look->SetColor("_Color", {1, 1, 1, 1});
    look->renderState.blend = engine::BlendMode::Alpha;
    // Without depth writes the quad's transparent corners cannot hide what is drawn after them.
    look->renderState.depthWrite = false;
    // The builder shares ownership of the material, which keeps it alive after this function
    // returns.
    swap->cursor = engine::Prefab("Cursor", [look](GameObject& root) {
        GameObject* dot = GameObject::Create("Dot");
        dot->transform().SetParent(&root.transform(), false);
        dot->transform().SetLocalScale({kCursorSize, kCursorSize, 1});
        auto* drawer = dot->AddComponent<engine::MeshRenderer>();
        drawer->mesh = engine::Mesh::Quad();
        drawer->SetMaterial(look);
    });
}

}  // namespace scenes
