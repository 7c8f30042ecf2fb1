#include "GameSceneParts.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/views/colorwheel/CircleRaycastFilter.h"
#include "game/views/colorwheel/ColorPickerWheelVB.h"
#include "game/views/colorwheel/LedColorView.h"
#include "game/views/colorwheel/LedHaloView.h"
#include "game/views/colorwheel/ScaleWheelCanvasOnMobile.h"
#include "game/views/colorwheel/WheelSprites.h"

namespace {

// The colour wheel's measures in canvas units and its colours.
constexpr float kWheelDiameter = 300;
constexpr float kWheelInset = 180;
constexpr float kBezelSize = 30;
constexpr float kLightSize = 24;
// The glow around a lit LED: its hole is the bezel.
constexpr float kHaloSize = kBezelSize / WheelSprites::kHaloInner;
// The LEDs run along the middle of the ring's band.
constexpr float kLedRadius = kWheelDiameter / 2 * (1 + WheelSprites::kRingInner) / 2;
constexpr engine::Color kRingColor{0.16f, 0.17f, 0.21f, 1};
constexpr engine::Color kBezelColor{0.62f, 0.65f, 0.72f, 1};
constexpr engine::Color kHaloColor{1.0f, 0.96f, 0.84f, 1};

}  // namespace

namespace scenes {

using engine::GameObject;

// The colour wheel on a canvas of its own over the board, its centre kWheelInset canvas
// units in from the lower right corner: a dark ring carrying the LEDs, the selected colour's
// sector at the top. Each LED sits in a light bezel, so that dark colours read too, and the
// lit ones glow around it, so that they stand out from the dimmed ones whatever the colour.
GameObject* AddColorWheel() {
    GameObject* canvasObject = GameObject::Create<engine::RectTransform>("ColorWheelCanvas");
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 1;
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 1;
    canvasObject->AddComponent<ScaleWheelCanvasOnMobile>();

    GameObject* ring = GameObject::Create<engine::RectTransform>("ColorWheel");
    auto& rect = static_cast<engine::RectTransform&>(ring->transform());
    rect.SetParent(&canvasObject->transform(), false);
    rect.SetAnchorMin({1, 0});
    rect.SetAnchorMax({1, 0});
    rect.SetAnchoredPosition({-kWheelInset, kWheelInset});
    rect.SetSizeDelta({kWheelDiameter, kWheelDiameter});
    auto* band = ring->AddComponent<engine::Image>();
    band->sprite = WheelSprites::Ring();
    band->color = kRingColor;
    ring->AddComponent<CircleRaycastFilter>();

    auto* wheel = ring->AddComponent<ColorPickerWheelVB>();
    wheel->colorListPath = RuntimeGameDataPaths::COLOR_LIST;
    wheel->selectedColorPath = RuntimeGameDataPaths::COLOR_SELECTED;
    wheel->RotationOffsetLandscape = 90;
    wheel->RotationOffsetPortrait = 90;
    auto led = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
    led->renderState = {.blend = engine::BlendMode::Alpha, .depthTest = false, .depthWrite = false};
    wheel->ledMaterial = led;
    wheel->ledPrefab = engine::Prefab::WithTransform<engine::RectTransform>(
        "LED", [bezelSprite = WheelSprites::Ring(), lightSprite = WheelSprites::Led(),
                haloSprite = WheelSprites::Halo()](GameObject& root) {
            // The ring takes the pointer, not its LEDs.
            auto* bezel = root.AddComponent<engine::Image>();
            bezel->sprite = bezelSprite;
            bezel->color = kBezelColor;
            bezel->raycastTarget = false;
            const auto part = [&root](const char* name, float size,
                                      const std::shared_ptr<engine::Sprite>& sprite) {
                GameObject* child = GameObject::Create<engine::RectTransform>(name);
                auto& partRect = static_cast<engine::RectTransform&>(child->transform());
                partRect.SetParent(&root.transform(), false);
                partRect.SetSizeDelta({size, size});
                auto* image = child->AddComponent<engine::Image>();
                image->sprite = sprite;
                image->raycastTarget = false;
                return image;
            };
            engine::Image* glow = part("Halo", kHaloSize, haloSprite);
            glow->color = kHaloColor;
            glow->gameObject().SetActive(false);
            root.AddComponent<LedHaloView>()->halo = &glow->gameObject();
            part("Light", kLightSize, lightSprite)->gameObject().AddComponent<LedColorView>();
        });
    wheel->ledPrefab.localPosition = {0, kLedRadius, 0};
    wheel->ledPrefab.sizeDelta = {kBezelSize, kBezelSize};
    return ring;
}

}  // namespace scenes
