#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameTestSupport.h"

namespace GameTesting {

// Scenery of two mesh renderers and a template material, for the views that tint it.
class TintedSceneryTest : public GameTest {
protected:
    // Builds a view of type View on a new object, with both renderers, in one scene build.
    template <class View>
    View* MakeView(std::shared_ptr<engine::Material> templateMaterial) {
        engine::World::Instance().BeginConstruction();
        engine::GameObject* scenery = engine::GameObject::Create("Scenery");
        renderers.clear();
        for (const char* name : {"Left", "Right"}) {
            renderers.push_back(
                engine::GameObject::Create(name)->AddComponent<engine::MeshRenderer>());
        }
        auto* view = scenery->AddComponent<View>();
        view->material = std::move(templateMaterial);
        view->meshRenderers.assign(renderers.begin(), renderers.end());
        engine::World::Instance().EndConstruction();
        return view;
    }

    // Every renderer draws `copy`, which is not the template.
    void ExpectDrawnWith(const std::shared_ptr<engine::Material>& copy,
                         const std::shared_ptr<engine::Material>& templateMaterial) {
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, templateMaterial);
        for (engine::MeshRenderer* renderer : renderers) {
            EXPECT_EQ(renderer->sharedMaterial, copy) << renderer->gameObject().name();
        }
    }

    std::vector<engine::MeshRenderer*> renderers;
};

}  // namespace GameTesting
