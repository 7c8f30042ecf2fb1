// Reads arbitrary bytes as a level picture, the way the game loads one: the file under
// "Levels/" in the resources, decoded by the resources' PNG loader, then built into a board.
// A picture that cannot be used must be refused with an error line; one that decodes must
// give a board of one spot per pixel. Nothing may crash or leak.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "QuietLogger.h"
#include "engine/platform/FileResources.h"
#include "engine/services/IConsole.h"
#include "engine/services/Services.h"
#include "game/controllers/level/LevelController.h"
#include "game/controllers/level/LevelParser.h"
#include "skeinworks/client/data/Platform.h"

namespace {

// Counts the errors the load logs and drops everything else.
class ErrorCounter final : public engine::IConsole {
public:
    void Write(engine::LogLevel level, std::string_view) override {
        if (level == engine::LogLevel::Error) {
            ++errors;
        }
    }
    int errors = 0;
};

struct Setup {
    std::filesystem::path folder;
    std::shared_ptr<ErrorCounter> console = std::make_shared<ErrorCounter>();

    Setup() {
        char name[] = "/tmp/fuzz_level_picture.XXXXXX";
        if (!mkdtemp(name)) {
            std::abort();
        }
        folder = name;
        std::filesystem::create_directories(folder / "Levels");
        engine::Services::SetConsole(console);
        engine::Services::SetResources(std::make_shared<engine::FileResources>(folder));
        Skein::Platform::Instance().logger = std::make_shared<QuietLogger>();
    }
    ~Setup() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    {
        std::ofstream file(setup.folder / "Levels" / "fuzz.png",
                           std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!file) {
            std::abort();
        }
    }
    setup.console->errors = 0;
    std::optional<LevelVO> level = LevelParser::LoadLevelData("fuzz");
    if (!level) {
        if (setup.console->errors == 0) {
            std::abort();  // a refused picture says so
        }
        return 0;
    }
    if (level->width <= 0 || level->height <= 0) {
        std::abort();
    }
    const std::shared_ptr<BoardState> board = LevelController::BuildBoard(*level);
    if (board->Height() != level->height || board->Width() != level->width) {
        std::abort();
    }
    return 0;
}
