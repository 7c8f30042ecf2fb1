#pragma once

#include <memory>
#include <vector>

#include "UiTestSupport.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine::Testing {

// An overlay canvas at scale 1 on a 1280 × 720 screen (canvas units are pixels), with an
// event system that reads scripted input each frame.
class WidgetTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        events.AddRaycaster(std::make_shared<CanvasRaycaster>());
        Engine::Instance().hooks.dispatchPointerEvents = [this] { events.Process(); };
        canvas = &MakeCanvas("canvas");
    }
    void TearDown() override {
        Input::Reset();
        UiTest::TearDown();
    }

    // One frame with these events.
    void Play(const std::vector<InputEvent>& frame) {
        for (const InputEvent& event : frame) {
            Input::Push(event);
        }
        Frame();
    }
    // One frame in which each key goes down and up.
    void Press(const std::vector<KeyCode>& keys) {
        std::vector<InputEvent> frame;
        for (KeyCode key : keys) {
            frame.push_back(InputEvent::KeyDown(key));
            frame.push_back(InputEvent::KeyUp(key));
        }
        Play(frame);
    }
    // A click of the left mouse button at `at`, in one frame.
    void Click(Vector2 at) {
        Play({InputEvent::MouseMotion(at), InputEvent::MouseButtonDown(MouseButton::Left, at),
              InputEvent::MouseButtonUp(MouseButton::Left, at)});
    }

    // An object with an image at (x, y)-(x + width, y + height) of `parent` (the canvas when
    // null).
    GameObject& AddImageObject(const char* name, float x, float y, float width, float height,
                               Transform* parent = nullptr) {
        GameObject& object =
            MakePanel(name, parent ? *parent : canvas->transform(), x, y, width, height)
                .gameObject();
        object.AddComponent<Image>();
        return object;
    }
    Button& AddButton(const char* name, float x, float y, float width, float height) {
        return *AddImageObject(name, x, y, width, height).AddComponent<Button>();
    }

    const char* SelectedName() const {
        const GameObject* selected = events.currentSelectedGameObject();
        return selected ? selected->name().c_str() : "";
    }

    EventSystem events;
    Canvas* canvas = nullptr;
};

}  // namespace engine::Testing
