#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/SqliteStoredSettings.h"

namespace {

// The save after a correct guess: the level's progress text changes and is made durable,
// in a database that holds the settings of a game with a hundred levels.
void SetStringAndSave(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tintwave-bench-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    {
        engine::SqliteStoredSettings settings(folder / "settings.db");
        for (int level = 1; level <= 100; ++level) {
            settings.SetString("SETTING_level." + std::to_string(level) + ".completed", "True");
        }
        settings.Save();
        std::string progress;
        int guess = 0;
        for (auto _ : state) {
            progress += std::to_string(guess % 19) + "," + std::to_string(guess % 11) + ",";
            ++guess;
            if (progress.size() > 400) {
                progress.clear();
            }
            settings.SetString("SETTING_game.level_progress", progress);
            settings.Save();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SetStringAndSave);

}  // namespace
