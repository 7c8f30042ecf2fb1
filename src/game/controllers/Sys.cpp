/*
 * Stateless shortcuts over engine calls for reloading the scene, picking under the mouse and
 * turning an object.
 */
#include "Sys.h"

#include <cassert>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

void Sys::RestartScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
}

bool Sys::IsMouseOver(const engine::GameObject& obj) {
    engine::Camera* camera = engine::Camera::main();
    // The assert is gone when NDEBUG is defined, and the camera is dereferenced just below.
    assert(camera && "Sys::IsMouseOver: there is no main camera");
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit)) {
        return false;
    }
    return hit.collider->gameObject().name() == obj.name();
}

void Sys::SetAngles(engine::GameObject& obj, float y, float z) {
    // Angles (10, 20, 30) with y 90 and z 0 become (10, 90, 0).
    const engine::Vector3 angles = obj.transform().eulerAngles();
    obj.transform().SetEulerAngles({angles.x, y, z});
}
