// Reads arbitrary bytes as the texts a player's stored settings hold: the input, split at
// each newline, gives the saved text of every persisted path in turn (the saved progress
// among them). They are read back through the stored-settings mirror into the store and
// there as every type the game reads them as; then the saved progress is replayed on a
// small board. Nothing may crash, leak or hang, and only guesses that name a spot of the
// board may be kept.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "QuietConsole.h"
#include "QuietLogger.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/services/MemoryStoredSettings.h"
#include "engine/services/Services.h"
#include "game/controllers/BoardController.h"
#include "game/controllers/SpotRevealTracker.h"
#include "game/controllers/level/LevelController.h"
#include "game/controllers/time/TimeCoroutineRunner.h"
#include "game/model/ConsentState.h"
#include "game/model/StoredVariable.h"
#include "game/model/TutorialSteps.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"
#include "skeinworks/client/data/Platform.h"

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return lines;
        }
        text.remove_prefix(end + 1);
    }
}

// Three rows of four spots in three colours, one of them empty.
LevelVO SmallLevel() {
    engine::RgbaImage picture;
    picture.width = 4;
    picture.height = 3;
    const std::uint8_t colours[3][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 0, 0}};
    for (int i = 0; i < picture.width * picture.height; ++i) {
        const auto& colour = colours[(i * 7 / 3) % 3];
        picture.bytes.insert(picture.bytes.end(), colour, colour + 4);
    }
    LevelVO level(picture.height, picture.width);
    level.SetTexture(std::move(picture));
    return level;
}

void ReadAsEveryType(const Skein::DataStore& store, const std::string& path) {
    (void)store.Get<bool>(path);
    (void)store.Get<std::int32_t>(path);
    (void)store.Get<float>(path);
    (void)store.Get<double>(path);
    (void)store.Get<std::string>(path);
    (void)store.Get<ConsentState>(path);
    (void)store.Get<TutorialSteps>(path);
}

void ResetRules() {
    BoardController::ResetForTests();
    SpotRevealTracker::ResetForTests();
    TimeCoroutineRunner::Reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::shared_ptr<engine::ManualClock> clock = [] {
        engine::Services::SetConsole(std::make_shared<QuietConsole>());
        Skein::Platform::Instance().logger = std::make_shared<QuietLogger>();
        return std::make_shared<engine::ManualClock>();
    }();
    engine::Engine::Instance().Reset(clock);
    ResetRules();
    auto& store = Skein::DataStore::Instance();
    store.Clear();
    StoredVariable::ForgetAllForTests();

    const std::vector<std::string_view> texts =
        Lines(std::string_view(reinterpret_cast<const char*>(data), size));
    auto settings = std::make_shared<engine::MemoryStoredSettings>();
    for (std::size_t i = 0; i < Vars::StoredVariables.size() && i < texts.size(); ++i) {
        settings->SetString(StoredVariable::kKeyPrefix + Vars::StoredVariables[i], texts[i]);
    }
    engine::Services::SetStoredSettings(settings);
    for (const std::string& path : Vars::StoredVariables) {
        StoredVariable::Register(path, "");
        ReadAsEveryType(store, path);
    }

    LevelVO level = SmallLevel();
    const std::shared_ptr<BoardState> board = LevelController::BuildBoard(level);
    Vars::SetColorsList(level.GetColorPalette());
    Vars::SetBoard(board);
    Vars::SetSpotStates(std::make_shared<SpotStateGrid>(board->Width(), board->Height()));
    BoardController::RestoreClickedSpots();
    const std::vector<std::int32_t>& kept = BoardController::clickedSpots;
    if (kept.size() % 2 != 0) {
        std::abort();
    }
    for (std::size_t i = 0; i < kept.size(); i += 2) {
        if (kept[i] < 0 || kept[i] >= board->Height() || kept[i + 1] < 0 ||
            kept[i + 1] >= board->Width()) {
            std::abort();
        }
    }
    // Let the replayed reveals run out.
    for (int frame = 0; frame < 30; ++frame) {
        clock->Advance(0.1);
        engine::Engine::Instance().Frame();
    }

    ResetRules();
    StoredVariable::ForgetAllForTests();
    store.Clear();
    engine::Services::SetStoredSettings(nullptr);
    return 0;
}
