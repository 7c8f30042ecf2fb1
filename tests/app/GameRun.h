#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/UserFiles.h"
#include "game/model/StoredVariable.h"
#include "skeinworks/client/data/DataStore.h"

namespace AppTesting {

// Sets (or, with no value, removes) environment variables for one test and puts back what
// was there before.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            Apply(it->first, it->second);
        }
    }

    void Set(const std::string& name, std::optional<std::string> value) {
        const char* previous = std::getenv(name.c_str());
        saved_.emplace_back(name, previous ? std::optional<std::string>(previous) : std::nullopt);
        Apply(name, value);
    }

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Runs the real game, window and frame loop included, without a display: SDL's offscreen
// video driver asked for by name, and the player's folders in a temporary place.
class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("tintwave-app-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        environment.Set("DISPLAY", std::nullopt);
        environment.Set("WAYLAND_DISPLAY", std::nullopt);
        environment.Set("SDL_VIDEODRIVER", "offscreen");
        environment.Set("SDL_AUDIODRIVER", "dummy");
        environment.Set("XDG_DATA_HOME", (folder_ / "data").string());
        environment.Set("XDG_STATE_HOME", (folder_ / "state").string());
    }
    // A run leaves the game's state in the process (the stored variables it registered, the
    // store's values): each test starts from none, as a new process would.
    void TearDown() override {
        StoredVariable::ForgetAllForTests();
        Skein::DataStore::Instance().Clear();
        std::filesystem::remove_all(folder_);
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

    ScopedEnvironment environment;

private:
    std::filesystem::path folder_;
};

}  // namespace AppTesting
