#pragma once

#include "NavigationHandlers.h"
#include "PointerHandlers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class Button;
class RectTransform;

// A value between minValue and maxValue, set by dragging along the slider's rectangle (its
// track: a press anywhere on it jumps there), or by the left and right steps of the keyboard
// or a pad while it is selected: each step moves it by kStepFraction of the range. Up and
// down steps are left to navigation, so a column of sliders is walked as a column of buttons.
//
// It works through the Button on its object (it adds one when there is none): the button
// makes it a target of navigation, tints it by its state, and its `interactable` says whether
// the player can move it. What it shows are the scene's images: `fillRect` is stretched from
// the track's left edge to the value and `handleRect` centred on it (their horizontal
// anchors are set; the rest of their layout is the scene's). While it cannot be moved, their
// graphics fade with the button's disabled tint as the track does.
class Slider final : public Behaviour,
                     public IPointerDownHandler,
                     public IDragHandler,
                     public IMoveHandler {
public:
    // A step of the keyboard or a pad, as a fraction of the range.
    static constexpr float kStepFraction = 0.05f;

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    // Raised with the new value whenever the value changes, by the player or by SetValue
    // (also when a change of the range or of wholeNumbers moves it).
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Set the range before a value that lies outside the old one: the value is kept within
    // the range at every step (the range starts as 0 to 1).
    void SetMinValue(float minValue);
    void SetMaxValue(float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    // Whole numbers round the value to the nearest whole number, halves away from zero.
    void SetWholeNumbers(bool wholeNumbers);

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // Where the value lies in the range, 0 to 1 (0 for an empty range).
    float normalizedValue() const;

    // The button it works through; null before the slider's Awake.
    Button* button() const { return button_.get(); }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    bool OnMove(MoveDirection direction) override;

protected:
    void Awake() override;
    // Shows the state again with what the scene set up after adding it.
    void Start() override;
    void LateUpdate() override;

private:
    bool Operable() const;
    // The value the slider would take for `value`: within the range, whole if it must be.
    float Clamped(float value) const;
    void Set(float value, bool notify);
    void SetFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Ref<Button> button_;
};

}  // namespace engine
