#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/controllers/OptionsController.h"

// When an options button binds its click: before its first frame, or as soon as it is
// created.
enum class OptionsButtonHook { BeforeFirstFrame, WhenCreated };

// The on-screen button on its own object, each click calling one options operation.
template <void (*Operation)(), OptionsButtonHook Hook = OptionsButtonHook::BeforeFirstFrame>
class OptionsButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;

protected:
    void Awake() override {
        button = this->gameObject().template GetComponent<engine::Button>();
        if (Hook == OptionsButtonHook::WhenCreated) {
            Bind();
        }
    }
    void Start() override {
        if (Hook == OptionsButtonHook::BeforeFirstFrame) {
            Bind();
        }
    }

private:
    void Bind() {
        if (engine::Button* found = button.get()) {
            found->onClick.Add(Operation);
        }
    }
};

using AudioOptionsButton = OptionsButton<&OptionsController::ShowAudioOptions>;
using GraphicsOptionsButton = OptionsButton<&OptionsController::ShowGraphicsOptions>;
using ToggleOptionsButton = OptionsButton<&OptionsController::ToggleOptions>;
using CodesOptionButton =
    OptionsButton<&OptionsController::ShowCodesOptions, OptionsButtonHook::WhenCreated>;
