#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "WheelGesture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "skeinworks/client/bindings/DataPath.h"
#include "skeinworks/client/bindings/IPropReceiver.h"
#include "skeinworks/client/bindings/Props.h"

// The colour wheel, on the ring's turning interface object: a ring of LEDs, a few for each
// palette colour, with the selected colour's LEDs lit and the others dimmed. The ring turns
// so that the selected colour's sector sits at the screen angle RotationOffset(); the player
// picks another colour by turning the ring, by tapping a sector or by a quick swipe. The
// palette and the selection are read at two store paths; the selection is changed only
// through ColorController.
class ColorPickerWheelVB : public engine::Behaviour,
                           public Skein::IPropReceiver,
                           public engine::IPointerDownHandler,
                           public engine::IPointerClickHandler,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    // ---- settings ---------------------------------------------------------------------
    // The palette (a list of colours) and the selected colour.
    Skein::DataPath colorListPath;
    Skein::DataPath selectedColorPath;
    // The LED; its local y position is the ring's radius.
    engine::Prefab ledPrefab;
    // Copied into one material for each palette colour, coloured through "_Color".
    std::shared_ptr<engine::Material> ledMaterial;
    // LEDs wanted on the whole ring (WheelGeometry::LedsPerColor).
    int TargetLedCount = 24;
    // Screen angles (degrees) of the selected sector on a landscape and a portrait screen.
    float RotationOffsetLandscape = 0;
    float RotationOffsetPortrait = 0;
    // Degrees per second at which the ring turns to the selected colour.
    float rotationSpeed = 100;

    float RotationOffset() const;

    const std::shared_ptr<Skein::Props>& props() const override { return props_; }
    void SetProps(std::shared_ptr<Skein::Props> props) override { props_ = std::move(props); }

    // ---- state ------------------------------------------------------------------------
    // Every LED, colour by colour: LED k of colour i at i × (LEDs per colour) + k.
    const std::vector<engine::Ref<engine::GameObject>>& leds() const { return leds_; }
    // The ring rotation that brings each colour's sector to the offset; none for a colour
    // that is not on the ring.
    std::optional<float> AngleOf(const engine::Color& color) const;
    // The LED material of each colour, owned by the wheel.
    std::shared_ptr<engine::Material> MaterialOf(const engine::Color& color) const;
    // The ring's rotation about the screen axis, degrees in [0, 360).
    float RingAngle() const;
    // Whether the LEDs of palette colour `colorIndex` are lit: it is the selected colour.
    bool IsLit(int colorIndex) const;

    // The closest colour of the palette to the ring angle `angle`: the first of equal
    // distances wins. False, with colorIndex 0, when the ring holds no colour.
    bool TryGetClosestColor(float angle, int& colorIndex) const;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    // A wheel hidden in the middle of a drag never hears the drag's end: the drag ends here,
    // so that the ring turns to the selected colour again once it is shown.
    void OnDisable() override;

private:
    using ColorKey = std::tuple<float, float, float, float>;
    static ColorKey KeyOf(const engine::Color& color);

    void OnColorListChanged();
    void OnSelectedColorChanged();
    void RecreateLedWheel(const std::vector<engine::Color>& colors);
    std::map<ColorKey, std::shared_ptr<engine::Material>> GetMaterials(
        const std::vector<engine::Color>& colors) const;
    // The ring's centre in screen pixels.
    engine::Vector2 ScreenCentre() const;
    float GetEventAngle(const engine::PointerEventData& eventData) const;
    void SetDragPositionAndColor(const engine::PointerEventData& eventData);
    void SetRingAngle(float degrees);
    // Selects colour `index` of the palette unless it is the selected one already.
    void SelectColor(int index);

    std::shared_ptr<Skein::Props> props_;
    std::vector<engine::Ref<engine::GameObject>> leds_;
    std::map<ColorKey, float> angles_;
    std::map<ColorKey, std::shared_ptr<engine::Material>> materials_;
    std::vector<engine::Color> previousColors_;
    engine::Color prevColor_{0, 0, 0, 0};
    float ledRadius_ = 0.5f;
    engine::Ref<engine::Canvas> canvas_;
    bool isLandscape_ = false;
    WheelGesture gesture_;
    // The pointer's screen angle around the centre and the ring's angle when the drag began.
    float initialAngle_ = 0;
    float baseAngle_ = 0;
};
