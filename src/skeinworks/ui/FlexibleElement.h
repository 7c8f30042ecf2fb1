#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
}

namespace Tessaro::UI {

class SafeArea;

// Gives a panel one layout in portrait and another in landscape: two snapshots of its layout
// rectangle, loaded when the screen's width over height crosses the switch point (landscape
// from the switch point up). After a switch the SafeArea on the same object (added before
// this component) is applied to the new layout at once. It acts only on a change of
// orientation, so a layout changed by hand stays until the next switch, and not at all while
// the screen has no pixels (a minimised window).
class FlexibleElement final : public engine::Behaviour {
public:
    enum class Orientation { UNKNOWN = 0, PORTRAIT = 1, LANDSCAPE = 2 };

    // One snapshot of a layout rectangle. `pivot` holds the anchored position.
    struct LayoutRectInfo {
        bool ready = false;
        engine::Vector2 pivot{0, 0};
        engine::Vector2 anchorMin{0, 0};
        engine::Vector2 anchorMax{0, 0};
        engine::Vector2 offsetMin{0, 0};
        engine::Vector2 offsetMax{0, 0};
        engine::Vector3 scale{-1000, -1000, -1000};  // DefaultScale: no scale recorded
    };

    static inline const engine::Vector3 DefaultScale{-1000, -1000, -1000};
    static constexpr float DefaultSwitchingPoint = 1;

    LayoutRectInfo portrait;
    LayoutRectInfo landscape;
    bool useCustomAspectSwitch = false;
    float switchingPoint = DefaultSwitchingPoint;

    // Switches the layout when the orientation of a `width` × `height` screen differs from
    // the last one.
    void Refresh(int width, int height);
    // LANDSCAPE when width / height is at least the switch point: switchingPoint when
    // useCustomAspectSwitch is set, else that of the nearest OrientationAspectProvider on this
    // object or above, else DefaultSwitchingPoint. A NaN ratio gives PORTRAIT.
    Orientation GetOrientation(int width, int height) const;
    // Loads the snapshot of `orientation` when it is ready and applies the safe area to the
    // layout, from the loaded one or, with no snapshot, from the one it already keeps.
    void Readjust(Orientation orientation);
    // Writes a snapshot into `rect`; a scale equal to DefaultScale leaves the local scale.
    static void LoadOrientation(const LayoutRectInfo& info, engine::RectTransform& rect);
    static void SaveOrientation(const engine::RectTransform& rect, LayoutRectInfo& info);
    // Takes a snapshot of its own rectangle for the current orientation (nothing before the
    // first).
    void SaveOrientation();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::RectTransform* rectTransform = nullptr;
    engine::Ref<SafeArea> safeArea;
    Orientation prevOrientation = Orientation::UNKNOWN;
};

}  // namespace Tessaro::UI
