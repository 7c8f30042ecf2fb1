#include <gtest/gtest.h>

#include <cmath>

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

TEST_F(Cameras, ScreenPointsAndTheAspectFollowTheViewport) {
    Screen::Set(1024, 768, 96);
    GameObject* holder = GameObject::Create("camera");
    auto* camera = holder->AddComponent<Camera>();
    holder->transform().SetPosition({1, 2, -10});
    camera->rect = {0, 0.125f, 1, 0.75f};
    EXPECT_EQ(camera->pixelRect(), (PixelRect{0, 96, 1024, 576}));
    EXPECT_FLOAT_EQ(camera->aspect(), 1024.0f / 576.0f);
    // The viewport's middle, not the screen's, looks along the view.
    const Ray ray = camera->ScreenPointToRay({512, 384, 0});
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-5f);
    EXPECT_NEAR(ray.origin.y, 2.0f, 1e-4f);
    const Vector3 world{3, 1, 5};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(glm::length(camera->ScreenToWorldPoint(screen) - world), 0.0f, 1e-3f);
    // The top edge of the viewport is the top of the view: its height in world units at 10
    // units' distance is 2 × 10 × tan(30°).
    const Vector3 top = camera->ScreenToWorldPoint({512, 672, 10});
    EXPECT_NEAR(top.y - 2.0f, 10 * std::tan(glm::radians(30.0f)), 1e-3f);

    // A viewport cut by the screen's edges, and one of no pixels, give finite aspects.
    camera->rect = {0.5f, -0.5f, 1, 1};
    EXPECT_EQ(camera->pixelRect(), (PixelRect{512, 0, 512, 384}));
    Screen::Set(0, 0, 96);
    EXPECT_EQ(camera->aspect(), 1.0f);
}

}  // namespace
}  // namespace engine
