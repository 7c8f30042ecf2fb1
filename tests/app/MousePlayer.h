#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "ScriptedInput.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/model/ColorEquality.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"
#include "game/views/colorwheel/ColorPickerWheelVB.h"
#include "scenes/GameScenes.h"

namespace AppTesting {

// A player with a mouse: looks at the screen before each frame, as the game draws it, and
// answers with SDL's own mouse events. Asked about analytics over the board, it clicks its
// answer. It picks the colour of an uncovered grey spot on the wheel, clicks the spot, drags
// the board to bring spots into view, turns the mouse wheel once, and stops when the win
// screen shows.
class MousePlayer {
public:
    // The button it answers the consent question with.
    std::string consentAnswer = "DenyButton";
    bool answeredConsent = false;
    int guesses = 0;
    int wheelPicks = 0;
    int drags = 0;
    int scrolls = 0;
    bool won = false;
    bool winScreenShown = false;
    std::string stuck;  // why the player gave up, if it did

    void operator()() {
        const std::int64_t frame = engine::Time::frameCount();
        input_.Pump();
        if (frame < busyUntil_ || !stuck.empty()) {
            return;
        }
        if (engine::SceneManager::GetActiveScene().name != GameScenes::kGame || !Vars::Board() ||
            !engine::Camera::main()) {
            return;
        }
        if (!settled_) {
            // The cameras settle on the level's start first.
            settled_ = true;
            Wait(90);
            return;
        }
        if (const engine::GameObject* answer = engine::World::Instance().Find(consentAnswer)) {
            input_.Click(engine::RectTransformUtility::WorldToScreenPoint(
                nullptr, answer->transform().position()));
            answeredConsent = true;
            Wait(15);
            return;
        }
        if (Vars::mode() == GameScreen::kWin) {
            Finish();
            return;
        }
        if (drags == 0 && guesses >= 1) {
            Drag(Centre(), {60, -20});
            return;
        }
        if (scrolls == 0 && guesses >= 2) {
            Scroll(Centre());
            return;
        }
        Play();
    }

private:
    static engine::Vector2 Centre() {
        return {static_cast<float>(engine::Screen::width()) * 0.4f,
                static_cast<float>(engine::Screen::height()) * 0.5f};
    }

    static ColorPickerWheelVB* Wheel() {
        for (engine::GameObject* root : engine::World::Instance().RootObjects()) {
            if (auto* wheel = root->GetComponentInChildren<ColorPickerWheelVB>()) {
                return wheel;
            }
        }
        return nullptr;
    }

    // The screen point of a world position seen by the main camera.
    static engine::Vector2 OnScreen(engine::Vector2 world) {
        const engine::Vector3 at =
            engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {at.x, at.y};
    }

    // Whether the player can click there: well inside the window and clear of the wheel.
    static bool Clickable(engine::Vector2 at, ColorPickerWheelVB* wheel) {
        const auto width = static_cast<float>(engine::Screen::width());
        const auto height = static_cast<float>(engine::Screen::height());
        constexpr float kMargin = 24;
        if (at.x < kMargin || at.y < kMargin || at.x > width - kMargin || at.y > height - kMargin) {
            return false;
        }
        if (wheel != nullptr) {
            const auto& ring = static_cast<const engine::RectTransform&>(wheel->transform());
            const engine::Vector2 centre =
                engine::RectTransformUtility::WorldToScreenPoint(nullptr, ring.position());
            const float reach = ring.rect().width * 0.5f * ring.lossyScale().x + kMargin;
            if (glm::distance(at, centre) < reach) {
                return false;
            }
        }
        return true;
    }

    void Play() {
        const auto grid = Vars::SpotStates();
        const auto palette = Vars::colorsList();
        const BoardDimensions dimensions = Vars::BoardDimensions();
        ColorPickerWheelVB* wheel = Wheel();
        if (!grid || !palette || wheel == nullptr) {
            stuck = "no spot states, palette or wheel";
            return;
        }
        std::optional<std::pair<const SpotData*, engine::Vector2>> inView;
        std::optional<engine::Vector2> outOfView;
        for (const SpotData& spot : Vars::Board()->spots) {
            const SpotState state = grid->At(spot.row, spot.col);
            if (spot.isEmpty || !state.isRevealed || state.showColor) {
                continue;
            }
            const engine::Vector2 at = OnScreen(dimensions.GetPositionFromSpot(
                {static_cast<float>(spot.col), static_cast<float>(spot.row)}));
            if (Clickable(at, wheel)) {
                inView = {&spot, at};
                break;
            }
            outOfView = at;
        }
        if (!inView) {
            if (outOfView) {
                // The board follows the drag: pull the spot towards the middle.
                engine::Vector2 pull = Centre() - *outOfView;
                const float length = glm::length(pull);
                Drag(Centre(), length > 250 ? pull * (250 / length) : pull);
            } else {
                Wait(10);  // waves still running, or the win on its way
            }
            return;
        }
        // Not a structured binding: clang 14 cannot capture one in the lambda below.
        const SpotData* spot = inView->first;
        const engine::Vector2 at = inView->second;
        const auto found = std::find_if(palette->begin(), palette->end(), [&](const auto& color) {
            return ColorEquality::AreEqual(color, spot->color);
        });
        if (found == palette->end()) {
            stuck = "a spot's colour is not in the palette";
            return;
        }
        if (!ColorEquality::AreEqual(Vars::colorSelected(), spot->color)) {
            if (++picksForThisSpot_ > 3) {
                stuck = "the wheel did not select the colour clicked on it";
                return;
            }
            const auto index = static_cast<std::size_t>(found - palette->begin());
            const std::size_t perColour = wheel->leds().size() / palette->size();
            const engine::GameObject* led =
                wheel->leds().at(index * perColour + perColour / 2).get();
            Click(engine::RectTransformUtility::WorldToScreenPoint(nullptr,
                                                                   led->transform().position()));
            ++wheelPicks;
            return;
        }
        picksForThisSpot_ = 0;
        if (++guesses > 400) {
            stuck = "the board never completes";
            return;
        }
        Click(at);
    }

    // The win screen follows the win after a moment: wait for it, then close the window.
    void Finish() {
        if (!won) {
            won = true;
            wonAt_ = engine::Time::frameCount();
        }
        // The win screen's layer, found only while it is shown.
        winScreenShown = engine::World::Instance().Find("Win") != nullptr;
        if (!winScreenShown && engine::Time::frameCount() - wonAt_ < 900) {
            return;
        }
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        Wait(1000);
    }

    void Wait(int frames) { busyUntil_ = engine::Time::frameCount() + frames; }

    void Click(engine::Vector2 at) {
        input_.Click(at);
        Wait(15);
    }

    void Drag(engine::Vector2 from, engine::Vector2 by) {
        input_.Schedule(0, ScriptedInput::MouseEvent(SDL_MOUSEMOTION, from));
        input_.Schedule(1, ScriptedInput::MouseEvent(SDL_MOUSEBUTTONDOWN, from));
        constexpr int kSteps = 4;
        for (int step = 1; step <= kSteps; ++step) {
            const engine::Vector2 at = from + by * (static_cast<float>(step) / kSteps);
            input_.Schedule(1 + step, ScriptedInput::MouseEvent(SDL_MOUSEMOTION, at));
        }
        input_.Schedule(2 + kSteps, ScriptedInput::MouseEvent(SDL_MOUSEBUTTONUP, from + by));
        ++drags;
        Wait(20);
    }

    // One notch up over the board: the next colour of the palette.
    void Scroll(engine::Vector2 at) {
        input_.Schedule(0, ScriptedInput::MouseEvent(SDL_MOUSEMOTION, at));
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = 1;
        wheel.wheel.preciseY = 1;
        wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        input_.Schedule(1, wheel);
        ++scrolls;
        Wait(10);
    }

    ScriptedInput input_;
    std::int64_t busyUntil_ = 0;
    bool settled_ = false;
    int picksForThisSpot_ = 0;
    std::int64_t wonAt_ = 0;
};

}  // namespace AppTesting
