#include "SafeArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tessaro::UI {
namespace {

bool ScreenHasPixels() {
    return engine::Screen::width() >= 1 && engine::Screen::height() >= 1;
}

}  // namespace

void SafeArea::Awake() {
    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    if (rectTransform != nullptr) {
        LoadTargetRectValues(*rectTransform);
    }
}

void SafeArea::Start() {
    parentCanvas = gameObject().GetComponentInParent<engine::Canvas>();
    const engine::Transform* parent = transform().parent();
    foundSafeAreaParent =
        parent != nullptr && parent->gameObject().GetComponentInParent<SafeArea>();
    Refresh(false);
}

void SafeArea::Update() {
    Refresh(false);
}

void SafeArea::LoadTargetRectValues(const engine::RectTransform& rect) {
    originalMinOffset = rect.offsetMin();
    originalMaxOffset = rect.offsetMax();
    originalMinAnchor = rect.anchorMin();
    originalMaxAnchor = rect.anchorMax();
}

void SafeArea::Refresh(bool force) {
    if (foundSafeAreaParent && !AllowDuplicatesInHierarchy) {
        return;
    }
    // A screen of no pixels has no fractions to anchor to.
    if (!ScreenHasPixels() || rectTransform == nullptr) {
        return;
    }
    const engine::Rect r = GetSafeArea();
    if (r != LastSafeArea || force) {
        ApplySafeArea(r);
        LastSafeArea = r;
    }
}

engine::Rect SafeArea::GetSafeArea() {
    return engine::Screen::safeArea();
}

void SafeArea::ApplySafeArea(const engine::Rect& r) {
    if (!ScreenHasPixels() || rectTransform == nullptr) {
        return;
    }
    const auto W = static_cast<float>(engine::Screen::width());
    const auto H = static_cast<float>(engine::Screen::height());
    const float sMinX = r.x / W;
    const float sMinY = r.y / H;
    const float sMaxX = (r.x + r.width) / W;
    const float sMaxY = (r.y + r.height) / H;
    const engine::Vector2 oMin = originalMinAnchor;
    const engine::Vector2 oMax = originalMaxAnchor;
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
    if (ScaleMargins) {
        // The whole parent maps onto the safe area, so every anchor keeps its place in it and
        // a panel anchored to one point stays a point.
        minX = sMinX + oMin.x * (sMaxX - sMinX);
        minY = sMinY + oMin.y * (sMaxY - sMinY);
        maxX = sMinX + oMax.x * (sMaxX - sMinX);
        maxY = sMinY + oMax.y * (sMaxY - sMinY);
    } else {
        const float k = parentCanvas ? parentCanvas->scaleFactor : 1.0f;
        const engine::Vector2 offsetMin = rectTransform->offsetMin();
        const engine::Vector2 offsetMax = rectTransform->offsetMax();
        // Inward margins only, in pixels.
        const float left = std::max(0.0f, offsetMin.x) * k;
        const float bottom = std::max(0.0f, offsetMin.y) * k;
        const float right = std::min(0.0f, offsetMax.x) * k;
        const float top = std::min(0.0f, offsetMax.y) * k;
        const float L = left + oMin.x * W;
        const float B = bottom + oMin.y * H;
        const float R = right + oMax.x * W;
        const float T = top + oMax.y * H;
        minX = r.x - L > 0 ? sMinX - left / W : oMin.x;
        minY = r.y - B > 0 ? sMinY - bottom / H : oMin.y;
        maxX = R - (r.x + r.width) > 0 ? sMaxX - right / W : oMax.x;
        maxY = T - (r.y + r.height) > 0 ? sMaxY - top / H : oMax.y;
    }
    if (Shift) {
        const float w = oMax.x - oMin.x;
        const float h = oMax.y - oMin.y;
        maxX = std::min(minX + w, sMaxX);
        minX = std::max(maxX - w, sMinX);
        maxY = std::min(minY + h, sMaxY);
        minY = std::max(maxY - h, sMinY);
    } else {
        // The larger of the two insets on both sides.
        const auto centre = [](float& low, float& high, float storedLow, float storedHigh) {
            const float dl = low - storedLow;
            const float dr = storedHigh - high;
            if (dl > dr) {
                high -= dl - dr;
            } else {
                low += dr - dl;
            }
        };
        if (CenterHorizontally) {
            centre(minX, maxX, oMin.x, oMax.x);
        }
        if (CenterVertically) {
            centre(minY, maxY, oMin.y, oMax.y);
        }
    }
    rectTransform->SetAnchorMin({minX, minY});
    rectTransform->SetAnchorMax({maxX, maxY});
}

}  // namespace Tessaro::UI
