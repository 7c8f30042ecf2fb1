/*
 * Accumulates Euler angles in angles_ and writes them to the transform each frame.
 */
#include "SpriteView.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/controllers/Sys.h"

void SpriteView::Start() {
    angles_ = transform().eulerAngles();
}

void SpriteView::Update() {
    if (engine::Input::GetMouseButtonDown(engine::MouseButton::Left) &&
        Sys::IsMouseOver(gameObject())) {
        Sys::SetAngles(gameObject(), 0, kClickedZ);
        // Keeps the accumulator in step with SetAngles; the step below still applies, so the click
        // frame ends at y 2, z 105.
        angles_ = {angles_.x, 0, kClickedZ};
    }
    angles_ += engine::Vector3{0, kYStep, kZStep};
    transform().SetEulerAngles(angles_);
}

void SpriteView::clickkkk() {
    engine::World::Instance().Destroy(&gameObject());
}
