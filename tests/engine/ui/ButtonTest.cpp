#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/GameObject.h"

namespace engine::Testing {
namespace {

class ButtonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        button = GameObject::Create("button")->AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });
    }

    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, AClickReachesTheListenersOnlyWhenTheButtonCanBePressed) {
    struct Case {
        const char* name;
        bool interactable;
        bool enabled;
        bool active;
        bool pressed;
    };
    for (const Case& c : {Case{"pressable", true, true, true, true},
                          Case{"not interactable", false, true, true, false},
                          Case{"disabled", true, false, true, false},
                          Case{"inactive object", true, true, false, false}}) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        button->interactable = c.interactable;
        button->SetEnabled(c.enabled);
        button->gameObject().SetActive(c.active);
        EXPECT_EQ(button->Click(), c.pressed);
        EXPECT_EQ(clicks, c.pressed ? 1 : 0);
    }
}

}  // namespace
}  // namespace engine::Testing
