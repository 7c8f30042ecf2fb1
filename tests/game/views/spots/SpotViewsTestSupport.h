#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/MemoryConsole.h"
#include "game/GameTestSupport.h"
#include "game/controllers/audio/AudioController.h"
#include "game/model/SpotStateGrid.h"

namespace SpotViewsTesting {

// A spot object under test, built in one construction scope so that its views' settings are
// in place before they wake, and a one-spot grid whose state the tests set.
class SpotViewTest : public GameTesting::GameTest {
protected:
    // `build` makes the objects and sets the views up; they wake when it returns.
    template <class Build>
    void Construct(Build build) {
        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        build();
        world.EndConstruction();
    }

    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform().SetParent(&parent->transform(), false);
        return child;
    }

    // How many times "spotOutline" was asked for (the tests run with no audio controller,
    // which logs each request).
    int OutlineSounds() const {
        const std::string asked =
            std::string(AudioController::kNoControllerLog) + AudioController::kSpotOutline;
        return static_cast<int>(std::count_if(
            console->Lines().begin(), console->Lines().end(),
            [&](const engine::MemoryConsole::Line& line) { return line.message == asked; }));
    }

    SpotStateGrid grid{1, 1};
    // The spot's state, as the tests set it and as the views are given it.
    SpotState state = grid.At(0, 0);
    ConstSpotState given = std::as_const(grid).At(0, 0);
};

}  // namespace SpotViewsTesting
