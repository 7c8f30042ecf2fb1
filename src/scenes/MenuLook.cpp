#include "MenuLook.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/ui/LocalStrings.h"
#include "game/views/TextVB.h"

namespace scenes::look {
namespace {

using engine::GameObject;

// Texels per canvas unit of a rounded shape: sharp up to twice the reference scale.
constexpr float kTexelsPerUnit = 2;

// A white rectangle `size` canvas units big with corners `radius` round, soft over one
// texel at the edge.
std::shared_ptr<engine::Sprite> RoundedRect(engine::Vector2 size, float radius) {
    const int width = std::max(1, static_cast<int>(std::lround(size.x * kTexelsPerUnit)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y * kTexelsPerUnit)));
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const float r = std::min({radius * kTexelsPerUnit, w / 2, h / 2});
    auto texture = std::make_shared<engine::Texture2D>(
        width, height, engine::TextureSettings{.width = width, .height = height});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The distance outside the rounded corner's circle, for texels in a corner.
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            const float dx = std::max({r - px, px - (w - r), 0.0f});
            const float dy = std::max({r - py, py - (h - r), 0.0f});
            const float outside = std::hypot(dx, dy) - r;
            texture->SetPixel(x, y, {1, 1, 1, std::clamp(0.5f - outside, 0.0f, 1.0f)});
        }
    }
    texture->Apply();
    return std::make_shared<engine::Sprite>(
        engine::Sprite{.texture = texture, .rect = {0, 0, w, h}, .pixelsPerUnit = kTexelsPerUnit});
}

}  // namespace

GameObject* AddRect(GameObject* parent, const std::string& name) {
    GameObject* object = GameObject::Create<engine::RectTransform>(name);
    if (parent != nullptr) {
        object->transform().SetParent(&parent->transform(), false);
    }
    return object;
}

engine::RectTransform& RectOf(GameObject* object) {
    return static_cast<engine::RectTransform&>(object->transform());
}

void Place(GameObject* object, engine::Vector2 anchor, engine::Vector2 size,
           engine::Vector2 offset) {
    engine::RectTransform& rect = RectOf(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
}

void Fill(GameObject* object, float inset) {
    engine::RectTransform& rect = RectOf(object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
}

GameObject* AddScreenCanvas(const std::string& name, int sortingOrder) {
    GameObject* object = AddRect(nullptr, name);
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReferenceResolution;
    scaler->matchWidthOrHeight = kMatchWidthOrHeight;
    return object;
}

engine::Image* AddPanel(GameObject* parent, const std::string& name, engine::Color color,
                        engine::Vector2 size) {
    engine::Image* image = AddFill(parent, name, color);
    image->sprite = RoundedRect(size, kCorner);
    Place(&image->gameObject(), {0.5f, 0.5f}, size);
    return image;
}

engine::Image* AddFill(GameObject* parent, const std::string& name, engine::Color color) {
    GameObject* object = AddRect(parent, name);
    Fill(object);
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* AddText(GameObject* parent, const std::string& name, const std::string& text,
                      Type type, engine::Color color) {
    GameObject* object = AddRect(parent, name);
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = static_cast<int>(type);
    label->color = color;
    label->raycastTarget = false;
    return label;
}

engine::Text* AddLocalText(GameObject* parent, const std::string& name, const std::string& stringId,
                           Type type, engine::Color color) {
    engine::Text* label = AddText(parent, name, stringId, type, color);
    label->gameObject().AddComponent<TextVB>()->variable = LocalStrings::PathOf(stringId);
    return label;
}

engine::Button* AddMenuButton(GameObject* parent, const std::string& name,
                              const std::string& stringId, bool primary) {
    engine::Image* face = AddPanel(parent, name, primary ? kAccent : kRaised, kButtonSize);
    engine::Text* text = AddLocalText(&face->gameObject(), "Label", stringId, Type::Body,
                                      primary ? kInkOnAccent : kInk);
    Fill(&text->gameObject());
    return face->gameObject().AddComponent<engine::Button>();
}

void StackDown(const std::vector<engine::Button*>& buttons, float top) {
    float y = -top;
    for (engine::Button* button : buttons) {
        const engine::Vector2 size = RectOf(&button->gameObject()).sizeDelta();
        Place(&button->gameObject(), {0.5f, 1}, size, {0, y});
        y -= size.y + Steps(2);
    }
}

}  // namespace scenes::look
