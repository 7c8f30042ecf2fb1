#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The look of every menu and screen: one palette (the board's dark slate and a calm teal),
// one type scale and one spacing grid, in canvas units. Every screen's canvas is scaled with
// the screen from a 1280 × 720 reference, so a canvas unit is a pixel at 1280 × 720.
namespace scenes::look {

// The palette.
constexpr engine::Color kBackdrop{0.10f, 0.11f, 0.14f, 1};  // the board's background
constexpr engine::Color kSurface{0.15f, 0.16f, 0.21f, 1};   // panels and cards
constexpr engine::Color kRaised{0.21f, 0.23f, 0.29f, 1};    // buttons
constexpr engine::Color kAccent{0.35f, 0.66f, 0.62f, 1};    // the main button, markers
constexpr engine::Color kInk{0.93f, 0.94f, 0.96f, 1};       // text
constexpr engine::Color kInkMuted{0.68f, 0.71f, 0.78f, 1};  // secondary text
constexpr engine::Color kInkOnAccent{0.06f, 0.09f, 0.10f, 1};
constexpr engine::Color kShade{0.02f, 0.03f, 0.05f, 0.72f};  // behind a window
constexpr engine::Color kFocus{0.62f, 0.90f, 0.85f, 1};      // what the keyboard is on

// The type scale: every text of the menus has one of these sizes (canvas units to the em).
enum class Type { Caption = 18, Body = 22, Heading = 30, Title = 56 };

// The spacing grid: every gap, margin and size is a whole number of grid steps.
constexpr float kStep = 8;
constexpr float Steps(float n) {
    return n * kStep;
}
constexpr engine::Vector2 kButtonSize{Steps(30), Steps(7)};
constexpr float kCorner = Steps(1.5f);

// The canvas's reference screen and how it follows other shapes: halfway between width and
// height, so that a portrait screen keeps the landscape's scale.
constexpr engine::Vector2 kReferenceResolution{1280, 720};
constexpr float kMatchWidthOrHeight = 0.5f;

// A white rounded rectangle `size` canvas units big, corners `radius` round; with a `band`,
// only its outline that wide. A radius of half the size makes a circle.
std::shared_ptr<engine::Sprite> RoundedRect(engine::Vector2 size, float radius, float band = 0);

// An interface object under `parent` (none: a root), its rectangle centred on its anchors'
// middle.
engine::GameObject* AddRect(engine::GameObject* parent, const std::string& name);
engine::RectTransform& RectOf(engine::GameObject* object);
// Anchors the rectangle at `anchor` (both anchors and the pivot), `size` big, `offset` from
// that point.
void Place(engine::GameObject* object, engine::Vector2 anchor, engine::Vector2 size,
           engine::Vector2 offset = {0, 0});
// Stretches the rectangle over its parent, `inset` in from each edge.
void Fill(engine::GameObject* object, float inset = 0);

// A root canvas over the whole screen, drawn in front of the lower orders.
engine::GameObject* AddScreenCanvas(const std::string& name, int sortingOrder);
// A rectangle over `canvas` that keeps what is placed in it inside the screen's safe area
// (clear of notches and rounded corners).
engine::GameObject* AddSafeArea(engine::GameObject* canvas);
// A rounded panel `size` big in `color`; it takes the pointer, so that nothing behind it
// does.
engine::Image* AddPanel(engine::GameObject* parent, const std::string& name, engine::Color color,
                        engine::Vector2 size);
// A flat rectangle over the whole parent: a backdrop or a shade.
engine::Image* AddFill(engine::GameObject* parent, const std::string& name, engine::Color color);
engine::Text* AddText(engine::GameObject* parent, const std::string& name, const std::string& text,
                      Type type, engine::Color color = kInk);
// A text showing the content's string `stringId` in the player's language.
engine::Text* AddLocalText(engine::GameObject* parent, const std::string& name,
                           const std::string& stringId, Type type, engine::Color color = kInk);
// A rounded button of kButtonSize labelled with the string `stringId`; `primary` in the
// accent colour.
engine::Button* AddMenuButton(engine::GameObject* parent, const std::string& name,
                              const std::string& stringId, bool primary = false);

// Gives a button made by AddMenuButton another size, its face's corners kept round.
void Resize(engine::Button& button, engine::Vector2 size);
// Tints `button`'s graphic, drawn in `face`, for its states: lighter under the pointer,
// darker while pressed, kFocus while selected, faded while it cannot be pressed.
void TintStates(engine::Button& button, engine::Color face);

// The same with its click calling `press` on `target`.
template <class T>
engine::Button* AddMenuButton(engine::GameObject* parent, const std::string& name,
                              const std::string& stringId, bool primary, T* target,
                              void (T::*press)()) {
    engine::Button* button = AddMenuButton(parent, name, stringId, primary);
    button->onClick.Add([target, press] { (target->*press)(); });
    return button;
}

// A column `width` wide under `parent`, its top `top` below the parent's top edge, whose
// children stand one under another, each kButtonSize.y high, two grid steps apart.
engine::GameObject* AddColumn(engine::GameObject* parent, const std::string& name, float width,
                              float top);
// A centred window `size` big under `parent`, with its title at the top in the heading size.
engine::GameObject* AddWindow(engine::GameObject* parent, const std::string& name,
                              const std::string& titleId, engine::Vector2 size);
// The space below a window's title, for its column of buttons.
constexpr float kWindowTitleRoom = Steps(12);

}  // namespace scenes::look
