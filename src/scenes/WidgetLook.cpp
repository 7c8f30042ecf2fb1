/*
 * Builds four option controls out of engine UI parts: each starts as a raised panel under
 * `parent`, gets its shapes and texts as children, then a tinted button and the control component
 * on the panel's own object. The last step of each function hands those children to the control
 * through its fields, so the control can move, show or fill them. AddSlider and AddToggle draw
 * their moving parts with AddShape, which leaves the pointer to the panel behind. The returned
 * component belongs to the object made here, and the caller sets its value and listeners.
 */
#include "WidgetLook.h"

#include <utility>

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scenes::look {
namespace {

using engine::GameObject;

// A rounded image that draws only: the pointer goes to the control it belongs to.
engine::Image* AddShape(GameObject* parent, const std::string& name, engine::Color color,
                        engine::Vector2 size, float radius) {
    GameObject* object = AddRect(parent, name);
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    image->sprite = RoundedRect(size, radius);
    // Without this the fill, handle or check mark would take the pointer in place of the control's
    // own panel, which carries the button.
    image->raycastTarget = false;
    return image;
}

// Stretches `object` over its parent's height; the widget sets the horizontal anchors.
void SpanHeight(GameObject* object, float height) {
    // Both anchors lie on the parent's middle line, so the height comes from the size delta alone
    // and `height` may exceed the parent's, as the slider's handle does. The width stays 0 until
    // the anchors are moved apart or a new size delta is set.
    engine::RectTransform& rect = RectOf(object);
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, height});
}

}  // namespace

engine::Slider* AddSlider(GameObject* parent, const std::string& name, engine::Vector2 size) {
    engine::Image* track = AddPanel(parent, name, kRaised, size);
    // A radius of half the height makes the ends of the track half circles; the fill uses the same
    // radius so that its ends match.
    track->sprite = RoundedRect(size, size.y / 2);
    GameObject* object = &track->gameObject();
    engine::Image* fill = AddShape(object, "Fill", kAccent, size, size.y / 2);
    SpanHeight(&fill->gameObject(), size.y);
    // The handle is Steps(2) taller than the track, so it stands out by Steps(1) above and below.
    // Half its side as the radius makes it a circle.
    const float handleSide = size.y + Steps(2);
    engine::Image* handle =
        AddShape(object, "Handle", kInk, {handleSide, handleSide}, handleSide / 2);
    SpanHeight(&handle->gameObject(), handleSide);
    // SpanHeight has just set the width to 0, which suits the fill but would leave the handle with
    // no width, so its full size is set again after that call.
    RectOf(&handle->gameObject()).SetSizeDelta({handleSide, handleSide});
    // The control works through this button; its tints are the menu buttons'.
    TintStates(*object->AddComponent<engine::Button>(), kRaised);
    auto* slider = object->AddComponent<engine::Slider>();
    slider->fillRect = &RectOf(&fill->gameObject());
    slider->handleRect = &RectOf(&handle->gameObject());
    return slider;
}

engine::Toggle* AddToggle(GameObject* parent, const std::string& name) {
    const engine::Vector2 size{kToggleSide, kToggleSide};
    engine::Image* box = AddPanel(parent, name, kRaised, size);
    box->sprite = RoundedRect(size, Steps(1));
    GameObject* object = &box->gameObject();
    const float inset = Steps(1);
    // The sprite is made for the box less the inset on both sides, the same area that Fill gives
    // the mark below: Steps(5) less twice Steps(1). The two must change together.
    engine::Image* mark =
        AddShape(object, "Check", kAccent, {size.x - 2 * inset, size.y - 2 * inset}, Steps(0.5f));
    Fill(&mark->gameObject(), inset);
    // The control works through this button; its tints are the menu buttons'.
    TintStates(*object->AddComponent<engine::Button>(), kRaised);
    auto* toggle = object->AddComponent<engine::Toggle>();
    toggle->graphic = mark;
    return toggle;
}

engine::Dropdown* AddDropdown(GameObject* parent, const std::string& name,
                              std::vector<std::string> options, engine::Vector2 size) {
    engine::Image* face = AddPanel(parent, name, kRaised, size);
    GameObject* object = &face->gameObject();
    constexpr float kArrowWidth = Steps(4);
    engine::Text* caption = AddText(object, "Caption", "", Type::Body);
    caption->horizontalAlignment = engine::HorizontalAlignment::Left;
    // Fill sets the whole rectangle, so the one-sided margins have to come after it. The right
    // margin is the arrow's width plus its Steps(1) gap from the edge, which keeps a long caption
    // from running under the arrow.
    Fill(&caption->gameObject());
    RectOf(&caption->gameObject()).SetOffsetMin({Steps(2), 0});
    RectOf(&caption->gameObject()).SetOffsetMax({-Steps(1) - kArrowWidth, 0});
    engine::Text* arrow = AddText(object, "Arrow", "\u25BE", Type::Body, kInkMuted);
    Place(&arrow->gameObject(), {1, 0.5f}, {kArrowWidth, size.y}, {-Steps(1), 0});

    // The control works through this button; its tints are the menu buttons'.
    TintStates(*object->AddComponent<engine::Button>(), kRaised);
    auto* dropdown = object->AddComponent<engine::Dropdown>();
    dropdown->captionText = caption;
    // Counted before the options are moved away at the end. Three options of the default size give
    // a list background three times Steps(6) high.
    const auto rows = static_cast<float>(options.size());
    // The builders capture `size` and `rows` by value, so they hold no reference to this call's
    // locals when the dropdown makes its list later.
    dropdown->listTemplate = engine::Prefab::WithTransform<engine::RectTransform>(
        "List", [size, rows](GameObject& list) {
            auto* panel = list.AddComponent<engine::Image>();
            panel->color = kSurface;
            panel->sprite = RoundedRect({size.x, size.y * rows}, kCorner);
        });
    dropdown->itemTemplate =
        engine::Prefab::WithTransform<engine::RectTransform>("Item", [size](GameObject& item) {
            auto* itemFace = item.AddComponent<engine::Image>();
            itemFace->color = kRaised;
            itemFace->sprite = RoundedRect(size, kCorner);
            engine::Text* label = AddText(&item, "Label", "", Type::Body);
            label->horizontalAlignment = engine::HorizontalAlignment::Left;
            Fill(&label->gameObject());
            RectOf(&label->gameObject()).SetOffsetMin({Steps(2), 0});
            TintStates(*item.AddComponent<engine::Button>(), kRaised);
        });
    // The builder gives the size only to the row's sprite; the row's rectangle takes it from the
    // template.
    dropdown->itemTemplate.sizeDelta = size;
    // Set last, when the caption and both templates are in place for the control to use.
    dropdown->SetOptions(std::move(options));
    return dropdown;
}

engine::InputField* AddInputField(GameObject* parent, const std::string& name,
                                  const std::string& placeholderId, engine::Vector2 size) {
    engine::Image* face = AddPanel(parent, name, kRaised, size);
    GameObject* object = &face->gameObject();
    engine::Text* text = AddText(object, "Text", "", Type::Body);
    text->horizontalAlignment = engine::HorizontalAlignment::Left;
    Fill(&text->gameObject());
    RectOf(&text->gameObject()).SetOffsetMin({Steps(2), 0});
    RectOf(&text->gameObject()).SetOffsetMax({-Steps(2), 0});
    engine::Text* placeholder =
        AddLocalText(object, "Placeholder", placeholderId, Type::Body, kInkMuted);
    placeholder->horizontalAlignment = engine::HorizontalAlignment::Left;
    Fill(&placeholder->gameObject());
    RectOf(&placeholder->gameObject()).SetOffsetMin({Steps(2), 0});
    // The caret is a child of the text, not of the face, so its left anchor starts at the text's
    // margin of Steps(2) and not at the edge of the field.
    GameObject* caret = AddRect(&text->gameObject(), "Caret");
    look::Place(caret, {0, 0.5f}, {2, Steps(4)});
    auto* caretImage = caret->AddComponent<engine::Image>();
    caretImage->color = kFocus;
    caretImage->raycastTarget = false;

    TintStates(*object->AddComponent<engine::Button>(), kRaised);
    auto* field = object->AddComponent<engine::InputField>();
    field->textComponent = text;
    field->placeholder = placeholder;
    field->caret = caretImage;
    return field;
}

}  // namespace scenes::look
