/*
 * Puts the light's material on the LED's Image in two passes: SetLedColor assigns it at once, and
 * a coroutine assigns the same one again.
 */
#include "LedColorView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void LedColorView::SetLedColor(std::shared_ptr<engine::Material> material) {
    ApplyTo(material);
    // A hidden LED gets only the immediate assignment.
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(ApplyAtEndOfFrame(std::move(material)));
    }
}

void LedColorView::ApplyTo(std::shared_ptr<engine::Material> material) const {
    if (auto* image = gameObject().GetComponent<engine::Image>()) {
        image->SetMaterial(std::move(material));
    }
}

engine::Coroutine LedColorView::ApplyAtEndOfFrame(std::shared_ptr<engine::Material> material) {
    co_yield engine::WaitForEndOfFrame{};
    ApplyTo(std::move(material));
}
