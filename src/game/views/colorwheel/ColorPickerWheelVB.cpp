/*
 * Builds a ring of LEDs from the palette in the data store and turns it to choose a colour. During
 * a drag the ring follows the pointer and the closest colour is sent to ColorController; otherwise
 * Update turns the ring towards the selected colour's angle. prevColor_ changes only when the
 * selected-colour listener runs, so choosing a colour does not light it by itself. angles_ and
 * materials_ are rebuilt together with the LEDs and must match them.
 */
#include "ColorPickerWheelVB.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include "IColorIndexReceiver.h"
#include "ILedColorReceiver.h"
#include "WheelGeometry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/haptics/Haptics.h"
#include "engine/math/Quaternions.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/controllers/ColorController.h"
#include "game/model/ColorEquality.h"
#include "game/model/Vars.h"
#include "game/tutorial/TutorialManager.h"

namespace {

constexpr engine::Vector3 kScreenAxis{0, 0, 1};

engine::Quaternion AboutScreenAxis(float degrees) {
    return engine::AngleAxis(degrees, kScreenAxis);
}

// Halves the colour but makes it opaque: (1, 0.5, 0, 0.3) becomes (0.5, 0.25, 0, 1).
engine::Color Dimmed(const engine::Color& color) {
    return {color.r / 2, color.g / 2, color.b / 2, 1};
}

}  // namespace

float ColorPickerWheelVB::RotationOffset() const {
    return isLandscape_ ? RotationOffsetLandscape : RotationOffsetPortrait;
}

// Palette entries with the same four components share one key, and so one material and one angle.
ColorPickerWheelVB::ColorKey ColorPickerWheelVB::KeyOf(const engine::Color& color) {
    return {color.r, color.g, color.b, color.a};
}

std::optional<float> ColorPickerWheelVB::AngleOf(const engine::Color& color) const {
    const auto found = angles_.find(KeyOf(color));
    return found == angles_.end() ? std::nullopt : std::optional<float>(found->second);
}

std::shared_ptr<engine::Material> ColorPickerWheelVB::MaterialOf(const engine::Color& color) const {
    const auto found = materials_.find(KeyOf(color));
    return found == materials_.end() ? nullptr : found->second;
}

float ColorPickerWheelVB::RingAngle() const {
    return transform().localEulerAngles().z;
}

void ColorPickerWheelVB::Awake() {
    canvas_ = gameObject().GetComponentInParent<engine::Canvas>();
    // The template is switched off and only its copies are switched on. Its local y gives the
    // ring's radius. The orientation is set before the listeners are added, because building the
    // ring reads it through RotationOffset.
    ledPrefab.SetActive(false);
    ledRadius_ = ledPrefab.localPosition.y;
    isLandscape_ = engine::Screen::width() >= engine::Screen::height();
    Skein::Props::Inject(*this);
    props_->AddListener(colorListPath,
                        Skein::Callback<>::Of<&ColorPickerWheelVB::OnColorListChanged>(this), true);
    props_->AddListener(selectedColorPath,
                        Skein::Callback<>::Of<&ColorPickerWheelVB::OnSelectedColorChanged>(this),
                        true);
}

void ColorPickerWheelVB::OnDisable() {
    // Update leaves the ring alone while a drag is on, so a drag must not stay open across a
    // disable.
    gesture_.EndDrag();
}

void ColorPickerWheelVB::Update() {
    const bool landscape = engine::Screen::width() >= engine::Screen::height();
    if (landscape != isLandscape_) {
        // Set before the rebuild, which takes the new rotation offset into every colour's angle. A
        // square screen counts as landscape.
        isLandscape_ = landscape;
        RecreateLedWheel(previousColors_);
    }
    if (gesture_.isDragging) {
        return;
    }
    // A selected colour that is not in the palette has no angle, and the ring stays as it is.
    const std::optional<float> angle = AngleOf(prevColor_);
    if (!angle) {
        return;
    }
    const engine::Quaternion target = AboutScreenAxis(*angle);
    const engine::Quaternion current = transform().localRotation();
    // The dot product is the cosine of half the angle between the rotations, so the ring counts as
    // arrived within about 0.16 degrees.
    if (engine::Dot(current, target) > 0.999999f) {
        return;
    }
    transform().SetLocalRotation(
        engine::RotateTowards(current, target, rotationSpeed * engine::Time::deltaTime()));
}

// The sign is tested before the cast, which would turn -1 into a huge index. Any index outside the
// palette is unlit.
bool ColorPickerWheelVB::IsLit(int colorIndex) const {
    return colorIndex >= 0 && static_cast<std::size_t>(colorIndex) < previousColors_.size() &&
           ColorEquality::AreEqual(previousColors_[static_cast<std::size_t>(colorIndex)],
                                   prevColor_);
}

void ColorPickerWheelVB::OnColorListChanged() {
    const auto palette = props_->Get<std::shared_ptr<std::vector<engine::Color>>>(colorListPath);
    // A missing palette counts as an empty one and clears the ring.
    const std::vector<engine::Color> colors = palette ? *palette : std::vector<engine::Color>{};
    const bool same =
        colors.size() == previousColors_.size() &&
        std::equal(colors.begin(), colors.end(), previousColors_.begin(), &ColorEquality::AreEqual);
    if (!same) {
        RecreateLedWheel(colors);
    }
    previousColors_ = colors;
}

void ColorPickerWheelVB::OnSelectedColorChanged() {
    const auto selected = props_->Get<engine::Color>(selectedColorPath);
    if (!ColorEquality::AreEqual(selected, prevColor_)) {
        // prevColor_ still holds the old colour here and must until the end of the method. All
        // LEDs of a colour share its material, so one call dims or lights them together. A colour
        // outside the ring has no material and is skipped.
        if (const auto material = MaterialOf(prevColor_)) {
            material->SetColor("_Color", Dimmed(prevColor_));
        }
        if (const auto material = MaterialOf(selected)) {
            material->SetColor("_Color", selected);
        }
    }
    // The tutorial step needs a hand on the wheel: a selection that arrives with no press or drag
    // does not complete it.
    if (Vars::CurrentTutorialStep() == TutorialSteps::selectcolor &&
        (gesture_.isButtonPressed || gesture_.isDragging)) {
        TutorialManager::CompleteStep(TutorialSteps::selectcolor);
    }
    prevColor_ = selected;
}

// Update passes previousColors_ itself as colors, so this method must not change that member while
// it runs.
void ColorPickerWheelVB::RecreateLedWheel(const std::vector<engine::Color>& colors) {
    for (const engine::Ref<engine::GameObject>& led : leds_) {
        if (engine::GameObject* object = led.get()) {
            // Gone from the screen now; destroyed at the end of the frame.
            object->SetActive(false);
            engine::Destroy(object);
        }
    }
    leds_.clear();
    angles_.clear();
    // The old materials go with the LEDs that show them.
    materials_.clear();
    if (colors.empty()) {
        return;
    }
    assert(ledPrefab && "ColorPickerWheelVB::RecreateLedWheel: the wheel needs its LED template");
    materials_ = GetMaterials(colors);

    const int count = static_cast<int>(colors.size());
    for (int i = 0; i < count; ++i) {
        // For a repeated colour the last index sets the angle: with red, blue, red, both reds
        // stand at the angle of index 2.
        angles_[KeyOf(colors[static_cast<std::size_t>(i)])] =
            WheelGeometry::ColorAngle(i, count, RotationOffset());
    }
    const int perColor = WheelGeometry::LedsPerColor(count, TargetLedCount);
    leds_.reserve(static_cast<std::size_t>(count * perColor));
    for (int i = 0; i < count; ++i) {
        const auto& material = materials_.at(KeyOf(colors[static_cast<std::size_t>(i)]));
        for (int k = 0; k < perColor; ++k) {
            engine::GameObject* led = engine::Instantiate(ledPrefab, &transform());
            led->SetActive(true);
            led->SetName(fmt::format("{} ({})", ledPrefab.name(), i));
            const float degrees = WheelGeometry::LedAngle(i, k, count, perColor);
            const float radians = glm::radians(degrees);
            // The template stands at the top of the ring, at 90 degrees, so that is where a copy
            // gets no turn. At 0 degrees the copy sits at (radius, 0), turned by -90, and keeps
            // facing the centre the same way.
            led->transform().SetLocalRotation(AboutScreenAxis(degrees - 90));
            led->transform().SetLocalPosition(
                {std::cos(radians) * ledRadius_, std::sin(radians) * ledRadius_, 0});
            leds_.emplace_back(led);
            for (ILedColorReceiver* receiver :
                 led->GetComponentsInChildren<ILedColorReceiver>(true)) {
                receiver->SetLedColor(material);
            }
            for (IColorIndexReceiver* receiver :
                 led->GetComponentsInChildren<IColorIndexReceiver>(true)) {
                receiver->SetColorIndex(i);
            }
        }
    }
}

std::map<ColorPickerWheelVB::ColorKey, std::shared_ptr<engine::Material>>
ColorPickerWheelVB::GetMaterials(const std::vector<engine::Color>& colors) const {
    assert(ledMaterial && "ColorPickerWheelVB::GetMaterials: the wheel needs its LED material");
    std::map<ColorKey, std::shared_ptr<engine::Material>> made;
    for (const engine::Color& color : colors) {
        // Each colour gets its own copy, so tinting never touches the shared ledMaterial. The
        // selected colour starts at full strength, which keeps it lit through a rebuild.
        auto material = std::make_shared<engine::Material>(*ledMaterial);
        material->SetColor("_Color",
                           ColorEquality::AreEqual(color, prevColor_) ? color : Dimmed(color));
        made[KeyOf(color)] = std::move(material);
    }
    return made;
}

engine::Vector2 ColorPickerWheelVB::ScreenCentre() const {
    const engine::Canvas* canvas = canvas_.get();
    return engine::RectTransformUtility::WorldToScreenPoint(
        canvas ? canvas->eventCamera() : nullptr, transform().position());
}

// Adds the pointer's turn since the drag began to the ring's angle at that moment, so grabbing the
// ring does not make it jump. Grabbed at 30 degrees with the ring at 100, a pointer at 50 gives
// 120. Both starting values come from OnBeginDrag.
float ColorPickerWheelVB::GetEventAngle(const engine::PointerEventData& eventData) const {
    return WheelGeometry::ScreenAngle(eventData.position, ScreenCentre()) - initialAngle_ +
           baseAngle_;
}

void ColorPickerWheelVB::SetRingAngle(float degrees) {
    transform().SetLocalRotation(AboutScreenAxis(degrees));
}

// Returns false when no colour has an angle; colorIndex is then 0 and must not be used, as the
// palette may be empty.
bool ColorPickerWheelVB::TryGetClosestColor(float angle, int& colorIndex) const {
    colorIndex = 0;
    float best = std::numeric_limits<float>::max();
    bool measured = false;
    const engine::Quaternion rotation = AboutScreenAxis(angle);
    for (std::size_t i = 0; i < previousColors_.size(); ++i) {
        const std::optional<float> colorAngle = AngleOf(previousColors_[i]);
        if (!colorAngle) {
            continue;
        }
        measured = true;
        // Comparing rotations instead of numbers handles the wrap: 350 and 10 degrees are 20
        // apart, not 340. On a tie the lower index stays, so a repeated colour yields its first
        // entry.
        const float distance = engine::Angle(rotation, AboutScreenAxis(*colorAngle));
        if (distance < best) {
            best = distance;
            colorIndex = static_cast<int>(i);
        }
    }
    return measured;
}

void ColorPickerWheelVB::SelectColor(int index) {
    // The index must lie inside previousColors_. Leaving early for the colour already selected
    // keeps a drag, which comes here on every move, from repeating the selection and its haptic
    // tick.
    if (ColorEquality::AreEqual(previousColors_[static_cast<std::size_t>(index)], prevColor_)) {
        return;
    }
    ColorController::SetColorIndex(index);
    engine::Haptics::Play(engine::HapticPreset::LightImpact);
}

void ColorPickerWheelVB::SetDragPositionAndColor(const engine::PointerEventData& eventData) {
    const float angle = GetEventAngle(eventData);
    SetRingAngle(angle);
    int index = 0;
    if (TryGetClosestColor(angle, index)) {
        SelectColor(index);
    }
}

void ColorPickerWheelVB::OnPointerDown(const engine::PointerEventData&) {
    gesture_.PointerDown();
}

void ColorPickerWheelVB::OnBeginDrag(const engine::PointerEventData& eventData) {
    gesture_.BeginDrag(eventData.position, prevColor_, engine::Time::time());
    initialAngle_ = WheelGeometry::ScreenAngle(eventData.position, ScreenCentre());
    // Read from the ring as it stands, which may be halfway through a turn begun by Update.
    baseAngle_ = RingAngle();
}

void ColorPickerWheelVB::OnDrag(const engine::PointerEventData& eventData) {
    gesture_.Drag(eventData.position);
    SetDragPositionAndColor(eventData);
}

void ColorPickerWheelVB::OnEndDrag(const engine::PointerEventData& eventData) {
    gesture_.EndDrag();
    // A press that stayed within the tap tolerance is a tap: its click, which comes before
    // the end of the drag, chose the colour, and the ring's small turn must not undo that.
    if (!gesture_.isButtonPressed) {
        SetDragPositionAndColor(eventData);
    }
    // Judged after the last drag position is applied, so a swipe steps through ColorController on
    // top of whatever the drag selected.
    switch (
        gesture_.SwipeTo(eventData.position, ScreenCentre(), prevColor_, engine::Time::time())) {
        case WheelGesture::Swipe::Counterclockwise:
            ColorController::PreviousColor();
            engine::Haptics::Play(engine::HapticPreset::LightImpact);
            break;
        case WheelGesture::Swipe::Clockwise:
            ColorController::NextColor();
            engine::Haptics::Play(engine::HapticPreset::LightImpact);
            break;
        case WheelGesture::Swipe::None:
            break;
    }
}

void ColorPickerWheelVB::OnPointerClick(const engine::PointerEventData& eventData) {
    if (!gesture_.isButtonPressed) {
        return;
    }
    const float clicked = WheelGeometry::ScreenAngle(eventData.position, ScreenCentre());
    int index = 0;
    // The ring angle that would bring the clicked point to the rotation offset. With the ring at
    // 40, an offset of 90 and a click at 120 it is 10: a turn of -30 takes the point from 120 to
    // 90. The ring is not turned here; Update does that once the selection has changed.
    if (TryGetClosestColor(RingAngle() + RotationOffset() - clicked, index)) {
        SelectColor(index);
    }
}
