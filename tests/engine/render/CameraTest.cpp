#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

class Cameras : public Testing::EngineTest {};

TEST_F(Cameras, ACameraCastsThroughTheMiddleOfTheScreenAlongItsView) {
    Screen::Set(800, 600, 96);
    GameObject* holder = GameObject::Create("camera");
    holder->SetTag(Camera::kMainCameraTag);
    auto* camera = holder->AddComponent<Camera>();
    holder->transform().SetPosition({1, 2, -10});
    ASSERT_EQ(Camera::main(), camera);
    const Ray ray = camera->ScreenPointToRay({400, 300, 0});
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-5f);
    EXPECT_NEAR(ray.origin.x, 1.0f, 1e-4f);
    const Vector3 world{3, 1, 5};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.z, 15.0f, 1e-3f);
    const Vector3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(glm::length(back - world), 0.0f, 1e-3f);
    EXPECT_GT(screen.x, 400.0f) << "x grows to the right on screen";
    EXPECT_LT(screen.y, 300.0f) << "a point below the camera is low on screen";
    holder->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
