/*
 * Checks how Vars keeps the level entry in play and the level list in the data store. The first
 * test sets entry 1, then entry 3, and reads the members back as text from their own paths,
 * counting listener calls for the second write. The other stores a list and expects the same
 * pointer back.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LevelContentTest.h"
#include "game/controllers/level/LevelController.h"
#include "game/model/LevelInfoVO.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

class LevelEntryInStore : public LevelTesting::LevelContentTest {};
using Texts = std::vector<std::string>;

// The order matters: GetElementIds is compared with this list as it stands, and the expected texts
// match it by position, so the seventh text, "3", is Xstart.
const Texts kMembers = {"Number",     "Name",   "Difficulty", "Filename",      "Levelname",
                        "Collection", "Xstart", "Ystart",     "LevelCompleted"};

// The entry's members as the store holds them below "level.info".
Texts StoredMembers() {
    Texts values;
    for (const std::string& member : kMembers) {
        values.push_back(Skein::DataStore::Instance().Get<std::string>("level.info." + member));
    }
    return values;
}

TEST_F(LevelEntryInStore, TheEntryInPlayIsSpreadIntoOnePathPerMember) {
    auto& store = Skein::DataStore::Instance();
    AddController();
    const auto first = LevelCatalogue::LoadLevelInfo(1);
    Vars::SetLevelInfo(first);
    EXPECT_EQ(store.GetElementIds("level.info"), kMembers);
    EXPECT_EQ(Vars::LevelInfo(), first) << "the entry itself is kept, not a copy";
    EXPECT_EQ(StoredMembers(), (Texts{"1", "First Light", "easy", "level_01", "First Light",
                                      "basics", "3", "2", "False"}));
    EXPECT_EQ(store.Get<int>("level.info.Xstart"), 3);

    std::map<std::string, int> calls;
    // Declared after calls, so it is destroyed first, while the map that the callbacks refer to
    // still exists.
    const LevelTesting::ListenerScope owner;
    for (const std::string& member : kMembers) {
        const std::string path = "level.info." + member;
        store.AddListener(path, Skein::Callback<>::Wrap([&calls, path] { ++calls[path]; }, &owner),
                          false);
    }
    Vars::SetLevelInfo(LevelCatalogue::LoadLevelInfo(3));
    EXPECT_EQ(StoredMembers(), (Texts{"3", "Third Eye", "hard", "level_03", "Third Eye", "basics",
                                      "0", "0", "False"}));
    // Collection stays "basics" and LevelCompleted stays "False" from entry 1 to entry 3, yet
    // their listeners must run too: setting an entry notifies on each member's write, not on a
    // changed value.
    for (const std::string& member : kMembers) {
        EXPECT_EQ(calls["level.info." + member], 1) << member;
    }
    EXPECT_EQ(Vars::LevelInfo()->Filename, "level_03");
}

TEST_F(LevelEntryInStore, TheLevelListIsSharedByReference) {
    EXPECT_TRUE(Vars::LevelList()->empty()) << "nothing stored reads as an empty list";
    auto levels = std::make_shared<std::map<int, std::shared_ptr<LevelInfoVO>>>();
    (*levels)[1] = LevelCatalogue::LoadLevelInfo(1);
    Vars::SetLevelList(levels);
    EXPECT_EQ(Vars::LevelList(), levels);
}

}  // namespace
