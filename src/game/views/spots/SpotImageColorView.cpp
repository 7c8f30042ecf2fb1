/*
 * The colour is written to the image at once and, through a coroutine, again at the end of the
 * frame; without an image on the object both writes do nothing.
 */
#include "SpotImageColorView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void SpotImageColorView::SetSpotData(const SpotData& spotData) {
    SetImageColor(spotData.color);
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(SetColorAfterFrame(spotData.color));
    }
}

// Takes the colour by value because the coroutine outlives the call that started it, and a
// reference could dangle by then.
engine::Coroutine SpotImageColorView::SetColorAfterFrame(engine::Color color) {
    co_yield engine::WaitForEndOfFrame{};
    SetImageColor(color);
}

void SpotImageColorView::SetImageColor(const engine::Color& color) {
    if (auto* image = gameObject().GetComponent<engine::Image>()) {
        image->color = color;
    }
}
