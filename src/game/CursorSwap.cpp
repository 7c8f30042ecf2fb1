/*
 * Replaces the system cursor with an instantiated object that follows the mouse. Start creates it,
 * Update moves it each frame, and disabling or destroying the component gives the system cursor
 * back. Instance and system cursor are switched together, so both must be handled in every exit
 * path.
 */
#include "CursorSwap.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/SystemCursor.h"
#include "game/model/ControlsDataPaths.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

void CursorSwap::Start() {
    engine::SystemCursor::SetVisible(false);
    instantiatedObject = engine::Instantiate(cursor);
    instantiatedObject->transform().SetPosition({0, 0, 0});
    Skein::DataStore::Instance().AddListener(
        ControlsDataPaths::CONTROLS_TYPE,
        Skein::Callback<>::Of<&CursorSwap::OnControlsTypeChanged>(this), true);
    if (Vars::IsMobile()) {
        SetVisible(false);
        return;
    }
    Place();
}

void CursorSwap::OnControlsTypeChanged() {
    SetVisible(Vars::Controls() == ControlsType::Mouse);
}

// Switches the first child rather than the object itself, so the choice survives OnDisable and
// OnEnable, which switch the object.
void CursorSwap::SetVisible(bool visible) {
    engine::GameObject* object = instantiatedObject.get();
    if (object != nullptr && object->transform().childCount() > 0) {
        object->transform().GetChild(0)->gameObject().SetActive(visible);
    }
}

void CursorSwap::Update() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const bool outside = mouse.x < 0 || mouse.y < 0 ||
                         mouse.x > static_cast<float>(engine::Screen::width()) ||
                         mouse.y > static_cast<float>(engine::Screen::height());
    // Outside the window the system cursor returns; it is set only when its state must change. The
    // window's edges count as inside.
    if (engine::SystemCursor::visible() != outside) {
        engine::SystemCursor::SetVisible(outside);
    }
    Place();
}

void CursorSwap::Place() {
    engine::GameObject* object = instantiatedObject.get();
    const engine::Camera* eye = camera.get();
    if (object == nullptr || eye == nullptr) {
        return;
    }
    const engine::Vector3 mouse = engine::Input::mousePosition();
    // A mouse position that is not finite has no world point, so the object goes to kParked.
    object->transform().SetPosition(std::isfinite(mouse.x) && std::isfinite(mouse.y)
                                        ? eye->ScreenToWorldPoint({mouse.x, mouse.y, kDepth})
                                        : kParked);
}

// Before Start has run there is no instance, and this does nothing.
void CursorSwap::OnEnable() {
    // After Start: coming back from being disabled.
    if (engine::GameObject* object = instantiatedObject.get()) {
        engine::SystemCursor::SetVisible(false);
        object->SetActive(true);
    }
}

void CursorSwap::OnDisable() {
    engine::SystemCursor::SetVisible(true);
    if (engine::GameObject* object = instantiatedObject.get()) {
        object->SetActive(false);
    }
}

void CursorSwap::OnDestroy() {
    engine::SystemCursor::SetVisible(true);
    if (engine::GameObject* object = instantiatedObject.get()) {
        engine::World::Instance().Destroy(object);
    }
}
