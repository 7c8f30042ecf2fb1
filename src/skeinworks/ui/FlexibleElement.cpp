#include "FlexibleElement.h"

#include "OrientationAspectProvider.h"
#include "SafeArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Tessaro::UI {

void FlexibleElement::Awake() {
    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    safeArea = gameObject().GetComponent<SafeArea>();
}

void FlexibleElement::Update() {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // A screen of no pixels has no orientation.
    if (width >= 1 && height >= 1) {
        Refresh(width, height);
    }
}

void FlexibleElement::Refresh(int width, int height) {
    const Orientation orientation = GetOrientation(width, height);
    if (orientation != prevOrientation) {
        Readjust(orientation);
        prevOrientation = orientation;
    }
}

FlexibleElement::Orientation FlexibleElement::GetOrientation(int width, int height) const {
    float switchPoint = DefaultSwitchingPoint;
    if (useCustomAspectSwitch) {
        switchPoint = switchingPoint;
    } else if (const auto* provider =
                   gameObject().GetComponentInParent<OrientationAspectProvider>()) {
        switchPoint = provider->LandscapeAspectRatio;
    }
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    return ratio >= switchPoint ? Orientation::LANDSCAPE : Orientation::PORTRAIT;
}

void FlexibleElement::Readjust(Orientation orientation) {
    if (rectTransform == nullptr) {
        return;
    }
    const LayoutRectInfo& snapshot = orientation == Orientation::LANDSCAPE ? landscape : portrait;
    if (snapshot.ready) {
        LoadOrientation(snapshot, *rectTransform);
        if (safeArea) {
            safeArea->LoadTargetRectValues(*rectTransform);
        }
    }
    // Without a snapshot the safe area starts again from the layout it keeps: handing it the
    // anchors it has already moved would inset the panel once more at every switch.
    if (safeArea) {
        safeArea->Refresh(true);
    }
}

void FlexibleElement::LoadOrientation(const LayoutRectInfo& info, engine::RectTransform& rect) {
    rect.SetAnchoredPosition(info.pivot);
    rect.SetAnchorMin(info.anchorMin);
    rect.SetAnchorMax(info.anchorMax);
    rect.SetOffsetMin(info.offsetMin);
    rect.SetOffsetMax(info.offsetMax);
    const engine::Vector3 difference = info.scale - DefaultScale;
    if (!(glm::dot(difference, difference) < 1e-10f)) {
        rect.SetLocalScale(info.scale);
    }
}

void FlexibleElement::SaveOrientation(const engine::RectTransform& rect, LayoutRectInfo& info) {
    info.pivot = rect.anchoredPosition();
    info.anchorMin = rect.anchorMin();
    info.anchorMax = rect.anchorMax();
    info.offsetMin = rect.offsetMin();
    info.offsetMax = rect.offsetMax();
    info.scale = rect.localScale();
    info.ready = true;
}

void FlexibleElement::SaveOrientation() {
    if (rectTransform == nullptr) {
        return;
    }
    if (prevOrientation == Orientation::LANDSCAPE) {
        SaveOrientation(*rectTransform, landscape);
    } else if (prevOrientation == Orientation::PORTRAIT) {
        SaveOrientation(*rectTransform, portrait);
    }
}

}  // namespace Tessaro::UI
