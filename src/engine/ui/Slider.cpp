/*
 * Holds a number within a range and turns presses, drags and sideways moves into changes of it.
 * All of these go through Set, which limits the value, updates the fill and handle anchors and
 * then raises the event if the value changed. The button found in Awake decides whether player
 * input is accepted; SetValue from code works regardless.
 */
#include "Slider.h"

#include <algorithm>
#include <cmath>

#include "Button.h"
#include "Canvas.h"
#include "EventSystem.h"
#include "Graphic.h"
#include "RectTransform.h"
#include "RectTransformUtility.h"
#include "engine/core/GameObject.h"

namespace engine {

void Slider::Awake() {
    button_ = Button::Of(gameObject());
    UpdateVisuals();
}

void Slider::Start() {
    UpdateVisuals();
}

void Slider::LateUpdate() {
    // White leaves the graphics untinted, also while there is no button.
    const Color tint =
        button_ && !button_->interactable ? button_->disabledColor : Color{1, 1, 1, 1};
    for (const Ref<RectTransform>& part : {fillRect, handleRect}) {
        if (const RectTransform* rect = part.get()) {
            if (auto* graphic = rect->gameObject().GetComponent<Graphic>()) {
                graphic->stateTint = tint;
            }
        }
    }
}

void Slider::SetMinValue(float minValue) {
    minValue_ = minValue;
    // Passing the current value again fits it to the new range and redraws it, since its place in
    // the range may change even if the value does not.
    Set(value_, true);
}

void Slider::SetMaxValue(float maxValue) {
    maxValue_ = maxValue;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    Set(value_, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    const float range = maxValue_ - minValue_;
    return range > 0 ? (value_ - minValue_) / range : 0.0f;
}

float Slider::Clamped(float value) const {
    // min-then-max: a range set upside down for a moment keeps the value at the minimum.
    float clamped = std::max(std::min(value, maxValue_), minValue_);
    if (wholeNumbers_) {
        clamped = std::round(clamped);
    }
    return clamped;
}

void Slider::Set(float value, bool notify) {
    // A NaN would compare unequal to every value and then spread into the anchors.
    if (!std::isfinite(value)) {
        return;
    }
    const float clamped = Clamped(value);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Done before the event so that listeners find the visuals matching the new value.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Raise(value_);
    }
}

void Slider::UpdateVisuals() {
    const float at = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->SetAnchorMin({0, fill->anchorMin().y});
        fill->SetAnchorMax({at, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect.get()) {
        // Both horizontal anchors meet at one point, so the handle keeps its own width while the
        // fill stretches.
        handle->SetAnchorMin({at, handle->anchorMin().y});
        handle->SetAnchorMax({at, handle->anchorMax().y});
    }
}

bool Slider::Operable() const {
    return isActiveAndEnabled() && button_ && button_->interactable;
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    const auto* track = dynamic_cast<const RectTransform*>(&transform());
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    Vector2 local;
    if (track == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *track, eventData.position, canvas ? canvas->eventCamera() : nullptr, local)) {
        return;
    }
    const Rect area = track->rect();
    // Avoids dividing by zero before the track has a width.
    if (area.width <= 0) {
        return;
    }
    // On a track from x = -100, 200 wide, a local x of 50 gives 0.75, which is 7.5 in a range of 0
    // to 10. Pointers past the ends stay at the ends.
    const float at = std::clamp((local.x - area.x) / area.width, 0.0f, 1.0f);
    SetValue(minValue_ + at * (maxValue_ - minValue_));
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    if (eventData.button != MouseButton::Left || !Operable()) {
        return;
    }
    if (EventSystem* events = EventSystem::current()) {
        events->SetSelectedGameObject(&gameObject());
    }
    SetFromPointer(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (eventData.button == MouseButton::Left && Operable()) {
        SetFromPointer(eventData);
    }
}

bool Slider::OnMove(MoveDirection direction) {
    // False tells the caller that the move was not used. At the end of the range a sideways move
    // still returns true, though the value stays put.
    if ((direction != MoveDirection::Left && direction != MoveDirection::Right) || !Operable()) {
        return false;
    }
    float step = kStepFraction * (maxValue_ - minValue_);
    if (wholeNumbers_) {
        // A whole-number range of 0 to 4 gives a step of 0.2, which rounds to 0; the minimum of 1
        // keeps the slider movable.
        step = std::max(1.0f, std::round(step));
    }
    SetValue(value_ + (direction == MoveDirection::Left ? -step : step));
    return true;
}

}  // namespace engine
