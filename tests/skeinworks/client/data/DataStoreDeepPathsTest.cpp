#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "skeinworks/client/data/StorageNode.h"

namespace Skein {
namespace {

using Testing::StoreTest;

// Deep enough that one stack frame per piece overflows any thread's stack, and that work
// repeated per piece for every piece would not finish.
constexpr int kPieces = 200000;

// A path as outside input can make it: a content sheet cell or an id full of dots.
std::string DeepPath() {
    std::string path = "a";
    for (int i = 1; i < kPieces; ++i) {
        path += ".a";
    }
    return path;
}

class DataStoreDeepPaths : public StoreTest {};

TEST_F(DataStoreDeepPaths, AVeryDeepPathIsStoredListenedToLinkedEmptiedAndDestroyed) {
    const std::string path = DeepPath();
    std::vector<int> heard;
    const auto recorder = Callback<int>::Wrap([&heard](int value) { heard.push_back(value); });
    {
        DataStore deep("deep");
        deep.Set(path, 1);
        EXPECT_EQ(deep.Get<int>(path), 1);
        deep.AddListener(path, recorder, false);
        deep.Link(path, "short");
        EXPECT_EQ(deep.Get<int>("short"), 1);
        deep.Set("short", 2);
        EXPECT_EQ(deep.Get<int>(path), 2) << "the alias writes the deep source";

        deep.DeleteTree("a");
        EXPECT_EQ(deep.Get<int>(path), 0);
        deep.Set(path, 3);
        EXPECT_EQ(deep.Get<int>("short"), 3) << "the link survives emptying the tree below a";

        deep.Clear();
        EXPECT_EQ(deep.Get<int>(path), 0);
        EXPECT_FALSE(deep.GetInfo("short").IsLink);
        EXPECT_EQ(heard, (std::vector<int>{2, 0, 3, 0}));

        deep.RemoveListener(path, recorder);
        EXPECT_TRUE(deep.List("").empty()) << "the emptied chain is pruned to the root";

        // The store goes with a full chain, a listener and a link on it.
        deep.Set(path, 4);
        deep.AddListener(path, recorder, true);
        deep.Link(path, "short");
        EXPECT_EQ(deep.Get<int>("short"), 4);
    }
    EXPECT_EQ(heard, (std::vector<int>{2, 0, 3, 0, 4}));
    EXPECT_TRUE(Log().exceptions.empty());
}

TEST_F(DataStoreDeepPaths, DestroyingALongChainSparesTheNodesHeldElsewhere) {
    constexpr int kHeldDepth = kPieces / 2;
    auto root = std::make_shared<StorageNode>(DataStore::kRootName, nullptr);
    std::shared_ptr<StorageNode> held;
    std::weak_ptr<StorageNode> aboveHeld;
    StorageNode* node = root.get();
    for (int depth = 1; depth <= kPieces; ++depth) {
        auto child = std::make_shared<StorageNode>("a", node);
        if (depth == kHeldDepth - 1) {
            aboveHeld = child;
        }
        if (depth == kHeldDepth) {
            held = child;
        }
        node = node->children.Insert("a", std::move(child)).get();
    }

    root.reset();
    EXPECT_TRUE(aboveHeld.expired());
    int below = 0;
    for (const StorageNode* at = held.get(); !at->children.Empty();
         at = at->children.begin()->value.get()) {
        ++below;
    }
    EXPECT_EQ(below, kPieces - kHeldDepth) << "a held node keeps all of its subtree";
    held.reset();
}

}  // namespace
}  // namespace Skein
