/*
 * Builds the menus' interface objects in layers: AddRect makes a bare rectangle, Fill or Place
 * sets its anchors, and the other builders put images, texts and buttons on top. Rounded shapes
 * are drawn in white by RoundedRect, so the image's colour decides how they look and TintStates
 * can vary it by multiplying. The builders set a default position, so callers build an object
 * first and place it afterwards.
 */
#include "MenuLook.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayout.h"
#include "game/ui/LocalStrings.h"
#include "game/views/TextVB.h"
#include "skeinworks/ui/SafeArea.h"

namespace scenes::look {
namespace {

using engine::GameObject;

// Texels per canvas unit of a rounded shape: sharp up to twice the reference scale.
constexpr float kTexelsPerUnit = 2;

}  // namespace

// A white rectangle `size` canvas units big with corners `radius` round, soft over one
// texel at the edge; with a `band`, only the band that wide inside its edge.
std::shared_ptr<engine::Sprite> RoundedRect(engine::Vector2 size, float radius, float band) {
    // At least one texel each way, so a size of zero still gives a valid texture. A 240 by 56
    // button becomes 480 by 112 texels.
    const int width = std::max(1, static_cast<int>(std::lround(size.x * kTexelsPerUnit)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y * kTexelsPerUnit)));
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // Capped at half the shorter side, so that opposite corners never overlap: a 40 unit square
    // with radius 20 gives 40 of 80 texels, a circle.
    const float r = std::min({radius * kTexelsPerUnit, w / 2, h / 2});
    // Each call draws a new texture, 53,760 texels for a standard button; nothing is shared
    // between equal shapes.
    auto texture = std::make_shared<engine::Texture2D>(
        width, height, engine::TextureSettings{.width = width, .height = height});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The distance outside the rounded corner's circle, for texels in a corner.
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // Measured from the texel's centre, and zero between the corner zones. Along a
            // straight side only one of the two is above zero, and the circle's formula then gives
            // the plain distance: with r = 24 and px = 0.5, 23.5 - 24 = -0.5.
            const float dx = std::max({r - px, px - (w - r), 0.0f});
            const float dy = std::max({r - py, py - (h - r), 0.0f});
            // Texels from the edge (negative inside): distances to the straight edges, or to
            // the corner's circle in a corner.
            const float edge =
                dx > 0 || dy > 0 ? std::hypot(dx, dy) - r : -std::min({px, py, w - px, h - py});
            // Half a texel or more inside is solid, on the edge half transparent, half a texel
            // outside clear.
            float alpha = std::clamp(0.5f - edge, 0.0f, 1.0f);
            if (band > 0) {
                // Fades out the inside as well. A band of 2 units is 4 texels: at -3.5 the factor
                // is 1, at -4.5 it is 0, so four texels remain.
                alpha *= std::clamp(edge + band * kTexelsPerUnit + 0.5f, 0.0f, 1.0f);
            }
            texture->SetPixel(x, y, {1, 1, 1, alpha});
        }
    }
    texture->Apply();
    // The same scale as the texture's, so the sprite measures `size` in canvas units again.
    return std::make_shared<engine::Sprite>(
        engine::Sprite{.texture = texture, .rect = {0, 0, w, h}, .pixelsPerUnit = kTexelsPerUnit});
}

GameObject* AddRect(GameObject* parent, const std::string& name) {
    GameObject* object = GameObject::Create<engine::RectTransform>(name);
    if (parent != nullptr) {
        object->transform().SetParent(&parent->transform(), false);
    }
    return object;
}

engine::RectTransform& RectOf(GameObject* object) {
    // The cast is unchecked: the object must have been created with a RectTransform, as AddRect
    // does.
    return static_cast<engine::RectTransform&>(object->transform());
}

void Place(GameObject* object, engine::Vector2 anchor, engine::Vector2 size,
           engine::Vector2 offset) {
    engine::RectTransform& rect = RectOf(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    // With the pivot on the anchor, `offset` is measured between matching points: anchor {0, 1}
    // and offset {24, -24} put the top left corner 24 units in and 24 down.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
}

void Fill(GameObject* object, float inset) {
    engine::RectTransform& rect = RectOf(object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({inset, inset});
    // Measured from the parent's upper right corner, so moving inwards is negative.
    rect.SetOffsetMax({-inset, -inset});
}

GameObject* AddScreenCanvas(const std::string& name, int sortingOrder) {
    GameObject* object = AddRect(nullptr, name);
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReferenceResolution;
    // On a 720 × 1280 screen the width's factor is 0.5625 and the height's 1.78; their product is
    // 1, so the scale stays that of 1280 × 720.
    scaler->matchWidthOrHeight = kMatchWidthOrHeight;
    return object;
}

GameObject* AddSafeArea(GameObject* canvas) {
    GameObject* area = AddRect(canvas, "SafeArea");
    Fill(area);
    area->AddComponent<Tessaro::UI::SafeArea>();
    return area;
}

engine::Image* AddPanel(GameObject* parent, const std::string& name, engine::Color color,
                        engine::Vector2 size) {
    engine::Image* image = AddFill(parent, name, color);
    // The size goes into both sprite and rectangle; to change it later, both have to follow, as in
    // Resize.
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
    // The enumerator's value is the font size itself, so Body gives 22.
    label->fontSize = static_cast<int>(type);
    label->color = color;
    // Otherwise a label would take the pointer from the button it lies on.
    label->raycastTarget = false;
    return label;
}

engine::Text* AddLocalText(GameObject* parent, const std::string& name, const std::string& stringId,
                           Type type, engine::Color color) {
    engine::Text* label = AddText(parent, name, stringId, type, color);
    // The label starts with the id as its text; this binds it to the string's path.
    label->gameObject().AddComponent<TextVB>()->variable = LocalStrings::PathOf(stringId);
    return label;
}

engine::Button* AddMenuButton(GameObject* parent, const std::string& name,
                              const std::string& stringId, bool primary) {
    engine::Image* face = AddPanel(parent, name, primary ? kAccent : kRaised, kButtonSize);
    engine::Text* text = AddLocalText(&face->gameObject(), "Label", stringId, Type::Body,
                                      primary ? kInkOnAccent : kInk);
    Fill(&text->gameObject());
    // The button sits on the same object as its face, with the label as a child, so callers move
    // or hide all three through one object.
    auto* button = face->gameObject().AddComponent<engine::Button>();
    TintStates(*button, face->color);
    return button;
}

GameObject* AddColumn(GameObject* parent, const std::string& name, float width, float top) {
    GameObject* column = AddRect(parent, name);
    engine::RectTransform& rect = RectOf(column);
    // Both anchors share the middle in x but span the parent in y: the width is fixed, the height
    // follows the parent.
    rect.SetAnchorMin({0.5f, 0});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetOffsetMin({-width / 2, 0});
    rect.SetOffsetMax({width / 2, -top});
    auto* grid = column->AddComponent<engine::GridLayout>();
    // A cell as wide as the column leaves room for one in a row.
    grid->cellSize = {width, kButtonSize.y};
    grid->spacing = {0, Steps(2)};
    return column;
}

void Resize(engine::Button& button, engine::Vector2 size) {
    RectOf(&button.gameObject()).SetSizeDelta(size);
    if (auto* face = button.gameObject().GetComponent<engine::Image>()) {
        face->sprite = RoundedRect(size, kCorner);
    }
}

GameObject* AddWindow(GameObject* parent, const std::string& name, const std::string& titleId,
                      engine::Vector2 size) {
    GameObject* window = &AddPanel(parent, name, kSurface, size)->gameObject();
    engine::Text* title = AddLocalText(window, "Title", titleId, Type::Heading);
    // The title takes 24 to 72 units below the top, which leaves 24 free before the 96 of
    // kWindowTitleRoom.
    Place(&title->gameObject(), {0.5f, 1}, {size.x - Steps(4), Steps(6)}, {0, -Steps(3)});
    return window;
}

void TintStates(engine::Button& button, engine::Color face) {
    // A tint multiplies the face: the focus colour is reached by dividing it by the face.
    auto towards = [face](engine::Color target) {
        // A face's red of 0.21 needs 0.62 / 0.21 = 2.95 to reach the focus colour. A channel at
        // zero cannot be raised by multiplying, so it gets 1, which also avoids the division.
        return engine::Color{face.r > 0 ? target.r / face.r : 1, face.g > 0 ? target.g / face.g : 1,
                             face.b > 0 ? target.b / face.b : 1, 1};
    };
    button.normalColor = {1, 1, 1, 1};
    button.hoveredColor = {1.25f, 1.25f, 1.25f, 1};
    button.pressedColor = {0.8f, 0.8f, 0.8f, 1};
    // Worked out from the face passed in, so a button whose colour changes later needs another
    // call.
    button.selectedColor = towards(kFocus);
    button.disabledColor = {0.7f, 0.7f, 0.7f, 0.6f};
}

}  // namespace scenes::look
