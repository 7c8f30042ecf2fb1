/*
 * Checks that store listeners tied to a component stop being called once it is destroyed. One
 * listener is a bound member function and the other a wrapped lambda with the component as its
 * owner; both write to one shared list. Each pass sets a value while the component lives and two
 * more after its destruction, so only the first value may be heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class Listening : public engine::Behaviour {
public:
    void OnValue(int value) { Heard().push_back("bound " + std::to_string(value)); }
};

static_assert(Skein::ListenerOwner<Listening>, "a component owns the store listeners bound to it");

class ComponentListeners : public engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Heard().clear();
    }
    Skein::DataStore store{"component-listeners-test"};
};

// A component's listeners go with it, whichever way it is destroyed: never called again, and
// dropped from the store, also once the component's memory is gone.
TEST_F(ComponentListeners, AreDeadOnceTheComponentIsDestroyed) {
    for (const bool immediately : {true, false}) {
        SCOPED_TRACE(immediately ? "DestroyImmediate" : "Destroy");
        Heard().clear();
        auto* listening = engine::GameObject::Create("listener")->AddComponent<Listening>();
        const auto bound = Skein::Bind<&Listening::OnValue>(listening);
        // With false the listener is not called for the value already stored. In the second pass
        // that value is 3, and "bound 3" must not appear.
        store.AddListener("score", bound, false);
        store.AddListener(
            "score",
            Skein::Callback<int>::Wrap(
                [](int value) { Heard().push_back("wrapped " + std::to_string(value)); },
                listening),
            false);
        store.Set("score", 1);
        if (immediately) {
            engine::DestroyImmediate(listening);
        } else {
            engine::Destroy(listening);
            // Destroy, unlike DestroyImmediate, is given a frame to take effect.
            Frame();
        }
        store.Set("score", 2);
        Frame();
        store.Set("score", 3);
        EXPECT_EQ(Heard(), (std::vector<std::string>{"bound 1", "wrapped 1"}));
        EXPECT_FALSE(store.HasListener("score", bound));
    }
}

}  // namespace
