#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "PlatformTestFolder.h"
#include "engine/services/UserFiles.h"
#include "game/model/StoredVariable.h"
#include "skeinworks/client/data/DataStore.h"

namespace AppTesting {

// Runs the real game, window and frame loop included, without a display: SDL's offscreen
// video driver asked for by name, and the player's folders in a temporary place.
class GameRun : public engine::PlatformTestFolder {
protected:
    void SetUp() override {
        UnsetVariable("DISPLAY");
        UnsetVariable("WAYLAND_DISPLAY");
        SetVariable("SDL_VIDEODRIVER", "offscreen");
        SetVariable("SDL_AUDIODRIVER", "dummy");
    }
    // A run leaves the game's state in the process (the stored variables it registered, the
    // store's values): each test starts from none, as a new process would.
    void TearDown() override {
        StoredVariable::ForgetAllForTests();
        Skein::DataStore::Instance().Clear();
    }

    // The lines the run logged at the error level or above.
    static std::vector<std::string> LoggedErrors() {
        std::vector<std::string> errors;
        std::ifstream log(engine::UserFiles::LogFile());
        for (std::string line; std::getline(log, line);) {
            if (line.find(" error: ") != std::string::npos ||
                line.find(" exception: ") != std::string::npos) {
                errors.push_back(line);
            }
        }
        return errors;
    }
};

}  // namespace AppTesting
