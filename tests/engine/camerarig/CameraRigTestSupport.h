#pragma once

#include <functional>
#include <string>
#include <utility>

#include "EngineTestSupport.h"
#include "engine/camerarig/CameraBrain.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/render/Camera.h"

namespace engine::Testing {

// Runs a call in its Update, as game code that moves targets does.
class OnUpdate : public Behaviour {
public:
    explicit OnUpdate(std::function<void()> call) : call_(std::move(call)) {}

protected:
    void Update() override { call_(); }

private:
    std::function<void()> call_;
};

// A virtual camera and the target it follows, both starting at the same place.
struct View {
    VirtualCamera* camera = nullptr;
    Transform* target = nullptr;
};

class CameraRigTest : public EngineTest {
protected:
    static View MakeView(const std::string& name, const Vector3& at, int priority,
                         const Vector3& damping = {0, 0, 0}, float fieldOfView = 60) {
        GameObject* target = GameObject::Create(name + " target");
        target->transform().SetPosition(at);
        GameObject* holder = GameObject::Create(name);
        holder->transform().SetPosition(at);
        auto* camera = holder->AddComponent<VirtualCamera>();
        camera->priority = priority;
        camera->follow = &target->transform();
        camera->damping = damping;
        camera->fieldOfView = fieldOfView;
        return {camera, &target->transform()};
    }

    // The main camera with its brain, turned away from +z so that the brain must set it.
    static CameraBrain* MakeBrain(float blend) {
        GameObject* holder = GameObject::Create("Main Camera");
        holder->SetTag(Camera::kMainCameraTag);
        holder->transform().SetEulerAngles({0, 90, 0});
        holder->AddComponent<Camera>();
        auto* brain = holder->AddComponent<CameraBrain>();
        brain->defaultBlend = blend;
        return brain;
    }

    static Vector3 Shown(const CameraBrain& brain) { return brain.transform().position(); }
    static float ShownFieldOfView(const CameraBrain& brain) {
        return brain.gameObject().GetComponent<Camera>()->fieldOfView;
    }

    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            Frame(seconds);
        }
    }
};

}  // namespace engine::Testing
