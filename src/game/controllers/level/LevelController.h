#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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

// The level catalogue over the levels sheet of the content, as the content loader stores it
// ("content.levels" lists the row ids; "content.levels.<id>.<column>" holds each cell as
// text, pointer cells as links to the rows they name). Levels are numbered from 1 without
// gaps, the row id and the `number` cell being the same decimal number; a level id is valid
// exactly when its `filename` cell is not empty. Level ids given as text are used as they
// stand in store paths.
//
// The component belongs to the scenes that need the level count: it counts the levels
// before its first frame. In the game scene it also builds the board of the current level
// from the level's picture, once per visit, on the main thread.
class LevelController : public engine::Behaviour {
public:
    using LevelLoadedHandler = engine::Event<engine::Vector2>::Handler;

    // The scene in which a level is played.
    static constexpr const char* kGameScene = "game";
    // What a code that opens no level gives.
    static constexpr int kNoLevel = -1;

    // The last component created; absent once it is destroyed.
    static inline engine::Ref<LevelController> Instance;

    // Raised once per built board with the start offset: the upper-left corner of the start
    // spot, in spots from the board's centre, x to the right and y upward.
    static inline engine::Event<engine::Vector2> OnLevelLoaded;

    // The entry of `level` from its row; a level not in the sheet gives empty texts and
    // zeros.
    std::shared_ptr<LevelInfoVO> LoadLevelInfo(int level) const;
    // Vars::LevelFinal = the number of rows of the levels sheet, rows without a picture
    // included.
    void InitializeLevelList();

    static bool IsValidLevelID(std::string_view level);
    static bool HasPrevLevel(int level);
    // level - 1 when that is a valid id, otherwise Vars::LevelFinal: going back from the
    // first level wraps to the last.
    static int GetPreviousLevel(int level);
    // level + 1 when that is a valid id, otherwise 0.
    static int GetNextLevel(int level);

    // Sets the level's completion flag, which its stored setting keeps across runs (a level
    // without a registered flag keeps it for this run only), and logs it.
    void SetLevelCompleted(std::string_view level);
    bool IsLevelComplete(std::string_view level) const;

    // The `number` of the first row, in sheet order, whose `unlock` cell equals the code,
    // both compared in lower case without white space at either end; kNoLevel when none
    // does. A blank code matches the first blank cell: callers reject blank input first.
    static int GetLevelFromCode(std::string_view unlockCode);
    static bool IsValidCode(std::string_view unlockCode);
    // Makes the code's level the current one (kNoLevel when the code opens none: check it
    // with IsValidCode first) and loads the game scene.
    static void LoadLevelWithCode(std::string_view unlockCode);

    // The level's theme id, which is also the string id of the theme's display name.
    static std::string GetTheme(int level);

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
    std::shared_ptr<SpotData> SetRandomSpotToCorrect();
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
    // `rows` lists of `cols` newly constructed T.
    template <class T>
    static std::shared_ptr<std::vector<std::vector<std::shared_ptr<T>>>> Get2DArray(
        std::int32_t rows, std::int32_t cols) {
        auto grid = std::make_shared<std::vector<std::vector<std::shared_ptr<T>>>>(
            static_cast<std::size_t>(rows));
        for (auto& row : *grid) {
            row.reserve(static_cast<std::size_t>(cols));
            for (std::int32_t c = 0; c < cols; ++c) {
                row.push_back(std::make_shared<T>());
            }
        }
        return grid;
    }

protected:
    void Awake() override;
    void Start() override;

private:
    static constexpr const char* kCompletedLogPrefix = "Level ";
    static constexpr const char* kCompletedLogSuffix = " completed.";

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

    static constexpr const char* kLevelsPath = "content.levels";
    static constexpr const char* kNumberColumn = "number";
    static constexpr const char* kFilenameColumn = "filename";
    static constexpr const char* kLevelnameColumn = "levelname";
    static constexpr const char* kDifficultyColumn = "difficulty";
    static constexpr const char* kCollectionColumn = "collection";
    static constexpr const char* kXStartColumn = "xStart";
    static constexpr const char* kYStartColumn = "yStart";
    static constexpr const char* kThemeColumn = "theme";
    static constexpr const char* kUnlockColumn = "unlock";
    // The id cell of the row a pointer column names.
    static constexpr const char* kTargetId = "id";

    // "content.levels.<level>.<column>".
    static std::string CellPath(std::string_view level, std::string_view column);
    static std::string CellPath(int level, std::string_view column);
    // The id of the row that the level's pointer cell names.
    static std::string TargetId(int level, std::string_view pointerColumn);

    static std::string LevelDataText(const LevelInfoVO& info);
    // A spot that may start the level: coloured and not shown yet.
    static bool CanStart(const SpotData& spot);
};
