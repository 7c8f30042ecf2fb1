#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LevelVO.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/model/BoardState.h"
#include "game/model/LevelInfoVO.h"
#include "game/model/SpotData.h"

// The component belongs to the scenes that need the level count: it counts the levels of the
// catalogue (LevelCatalogue) before its first frame. In the game scene it also builds the
// board of the current level from the level's picture, once per visit, on the main thread.
class LevelController : public engine::Behaviour {
public:
    // The last component created; absent once it is destroyed.
    static inline engine::Ref<LevelController> Instance;

    // Raised once per built board with the start offset: the upper-left corner of the start
    // spot, in spots from the board's centre, x to the right and y upward.
    static inline engine::Event<engine::Vector2> OnLevelLoaded;
    // Raised by each built board right after OnLevelLoaded and before the saved progress is
    // replayed: the level flow starts the level from it.
    static inline engine::Event<> LevelStarted;

    // ---- the board of the current level ---------------------------------------------------

    // Builds the board of level Vars::Level from its picture. The level is stored as the one
    // whose progress is saved only when its board was built, so a failed build leaves the
    // saved progress with the level it belongs to.
    void LoadLevelData();
    // In game mode, ends the reveals still running on the previous board, replaces the
    // board, the palette and the spot states with the picture's, shows the start spot,
    // selects the first colour, announces the board and starts the level, then replays or
    // clears the saved progress; true when it built a board. In any other mode it changes
    // nothing.
    bool LoadLevelDetail(LevelVO& levelData);
    // Empties what lies below the board, the spot states and the highlights.
    void ClearExistingBoard();
    // Picks the start spot, shows it from game time 0 with its 3x3 block uncovered and
    // selects it. Up to ten picks skip empty and shown spots; when the eleventh is one of
    // those too, the start is drawn uniformly among the coloured spots not shown yet (a
    // board without any keeps the eleventh).
    SpotData SetRandomSpotToCorrect();
    // (row, column): the level's fixed start when it lies inside the board away from row 0
    // and column 0 (a 0 means the level has none), otherwise the spot at the flat index
    // row x width + column.
    std::pair<std::int32_t, std::int32_t> GetStartSpotLocation(std::int32_t index,
                                                               const BoardState& board) const;
    // Selects the first colour of a level: InitialColorIndex of the level's palette.
    void SelectInitialColor(const SpotData& spot, const BoardState& board) const;
    // The palette colour that the most coloured spots of the start spot's clipped 3x3 block
    // show, the earlier colour on ties and the first when none shows any.
    static std::int32_t InitialColorIndex(const SpotData& spot, const BoardState& board,
                                          const LevelVO::Palette& palette);
    // One spot per pixel of the picture, in rows from the top.
    static std::shared_ptr<BoardState> BuildBoard(const LevelVO& levelData);

protected:
    void Awake() override;
    void Start() override;

private:
    static constexpr const char* kLoadFailed = "Failed to load level data.";
    static constexpr const char* kLevelDataHeader = "Level Data:\n";
    static constexpr const char* kLevelNumberFormat = "Level Number: {0}\n";
    static constexpr const char* kLevelNamePrefix = "Level Name: ";
    static constexpr const char* kLevelDifficultyPrefix = "\nLevel Difficulty: ";
    static constexpr const char* kLevelFilenamePrefix = "\nLevel Filename: ";
    static constexpr const char* kLineBreak = "\n";
    static constexpr const char* kLevelXstartFormat = "Level Xstart: {0}\n";
    static constexpr const char* kLevelYstartFormat = "Level Ystart: {0}\n";
    // Level number, picture name, number of colours, kMaxPaletteColors.
    static constexpr const char* kTooManyColorsFormat =
        "Level {0} (picture \"{1}\") has {2} colours; a board draws {3}, the others in its "
        "first colour.";

    // The palette texture of the board holds this many colours.
    static constexpr std::size_t kMaxPaletteColors = 256;
    // Random start picks; when all of them are empty or shown, the start is drawn among the
    // spots that are neither.
    static constexpr int kStartPicks = 11;

    static std::string LevelDataText(const LevelInfoVO& info);
    // A spot that may start the level: coloured and not shown yet.
    static bool CanStart(const SpotData& spot);
};
