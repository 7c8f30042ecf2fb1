#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/GameTestSupport.h"
#include "game/controllers/level/LevelCatalogue.h"
#include "game/controllers/level/LevelController.h"
#include "game/model/LevelDataPaths.h"
#include "game/model/StoredVariable.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

namespace LevelTesting {

using GameTesting::ListenerScope;

// One row of the levels sheet; `levelname` and `theme` name rows of other sheets.
struct LevelRow {
    std::string id;
    std::string filename;
    std::string levelname;
    std::string difficulty;
    std::string collection;
    std::string xStart;
    std::string yStart;
    std::string theme;
    std::string unlock;
};

// Levels 1 to 3 of the warm and cool themes, a row without picture that separates them from
// a secret level that only its code opens. Codes: "abc" twice (rows 1 and 3, in other case
// and spacing), a blank cell in row 2 before the empty one of row 4.
inline const std::vector<LevelRow>& Levels() {
    static const std::vector<LevelRow> rows = {
        {"1", "level_01", "lvl_first", "easy", "basics", "3", "2", "theme_warm", "abc"},
        {"2", "level_02", "lvl_second", "medium", "basics", "0", "0", "theme_warm", "  "},
        {"3", "level_03", "lvl_third", "hard", "basics", "", "", "theme_cool", " Abc"},
        {"4", "", "", "", "", "", "", "theme_secret", ""},
        {"5", "secret_01", "lvl_secret", "hard", "hidden", "1", "1", "theme_secret", "Hidden"},
    };
    return rows;
}

struct StringRow {
    std::string id;
    std::string en;
    std::string de;
};

inline const std::vector<StringRow>& Strings() {
    static const std::vector<StringRow> rows = {
        {"lvl_first", "First Light", "Erstes Licht"},
        {"lvl_second", "Second Wind", "Zweiter Wind"},
        {"lvl_third", "Third Eye", ""},
        {"lvl_secret", "Hidden Garden", ""},
    };
    return rows;
}

inline const std::vector<std::string>& Themes() {
    static const std::vector<std::string> rows = {"theme_warm", "theme_cool", "theme_secret"};
    return rows;
}

// The game as it runs once the content is loaded, in English: the content in the default
// store as the content loader leaves it (cells as text, pointer cells as links to their
// rows, "LocalStrings.<id>" linked to the chosen language), the completion flag of every row
// registered over the stored settings, the current level 1 and no level counted.
class LevelContentTest : public GameTesting::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResetLevelValues();
        StartRun();
    }
    void TearDown() override {
        ResetLevelValues();
        GameTest::TearDown();
    }

    // The next run of the game over the same stored settings.
    void Restart() {
        engine::Engine::Instance().Reset(clock);
        StoredVariable::ForgetAllForTests();
        Skein::DataStore::Instance().Clear();
        ResetLevelValues();
        StartRun();
    }

    // A controller as a scene holds it; its level count is taken at the next frame.
    LevelController& AddController() {
        return *engine::GameObject::Create("levels")->AddComponent<LevelController>();
    }

    std::string Saved(const std::string& path) const {
        return settings->GetString(StoredVariable::kKeyPrefix + path, "<absent>");
    }

private:
    static void ResetLevelValues() {
        Vars::Level = 1;
        Vars::LevelFinal = 0;
    }

    static void StartRun() {
        auto& store = Skein::DataStore::Instance();
        std::vector<std::string> levelIds;
        for (const LevelRow& row : Levels()) {
            levelIds.push_back(row.id);
            const std::string cell = "content.levels." + row.id + ".";
            store.Set(cell + "id", row.id);
            store.Set(cell + "number", row.id);
            store.Set(cell + "filename", row.filename);
            if (!row.levelname.empty()) {  // an empty pointer cell links nowhere
                store.Link("content.strings." + row.levelname, cell + "levelname");
            }
            store.Set(cell + "difficulty", row.difficulty);
            store.Set(cell + "collection", row.collection);
            store.Set(cell + "xStart", row.xStart);
            store.Set(cell + "yStart", row.yStart);
            store.Link("content.themes." + row.theme, cell + "theme");
            store.Set(cell + "unlock", row.unlock);
        }
        store.Set("content.levels", levelIds);

        std::vector<std::string> stringIds;
        for (const StringRow& row : Strings()) {
            stringIds.push_back(row.id);
            store.Set("content.strings." + row.id + ".id", row.id);
            store.Set("content.strings." + row.id + ".en", row.en);
            store.Set("content.strings." + row.id + ".de", row.de);
            store.Link("content.strings." + row.id + ".en", "LocalStrings." + row.id);
        }
        store.Set("content.strings", stringIds);
        for (const std::string& theme : Themes()) {
            store.Set("content.themes." + theme + ".id", theme);
        }
        store.Set("content.themes", Themes());

        for (const std::string& id : levelIds) {
            StoredVariable::Register(LevelDataPaths::LevelCompleted(id), "False");
        }
    }
};

}  // namespace LevelTesting
