/*
 * Checks that a right guess starts the motors of a virtual gamepad, and that nothing rumbles with
 * haptics off or no pad. RumbleRun is called before each frame: it plugs in the pad, waits for the
 * board, makes one guess and later asks the game to quit. Meanwhile RecordRumble adds the motor
 * requests to a raw list, from which the next call copies the real starts into the public one that
 * the test reads after the run.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "GameRun.h"
#include "VirtualPad.h"
#include "app/GameApplication.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/controllers/BoardController.h"
#include "game/controllers/ColorController.h"
#include "game/controllers/HapticsController.h"
#include "game/model/ColorEquality.h"
#include "game/model/Vars.h"
#include "scenes/GameScenes.h"

namespace {

using AppTesting::GameRun;

struct Rumble {
    Uint16 low;
    Uint16 high;
    std::int64_t frame;
};

// SDL's virtual game controller: what the game asks of its motors is recorded.
int RecordRumble(void* userdata, Uint16 low, Uint16 high) {
    // userdata is the list handed to PlugIn. The frame is taken here, at the moment of the
    // request, because the list is not looked at until a later call.
    static_cast<std::vector<Rumble>*>(userdata)->push_back({low, high, engine::Time::frameCount()});
    // SDL takes 0 as success.
    return 0;
}

// Plays the real game until the board is up, then makes one right guess and lets the game
// run on a little before closing it. With `pad`, a virtual pad is plugged in first.
class RumbleRun {
public:
    // Once the pad is plugged in, it holds a pointer to all_, so the object must stay where it is;
    // the test passes it to the game by reference.
    RumbleRun(bool pad, bool hapticsOff) : pad_(pad), hapticsOff_(hapticsOff) {}

    std::vector<Rumble> rumbles;  // the motors started, not the stops SDL sends after
    std::int64_t guessedAt = -1;
    bool padSeen = false;
    std::string stuck;

    void operator()() {
        const std::int64_t frame = engine::Time::frameCount();
        if (pad_ && !attached_) {
            attached_ = true;
            virtualPad_.PlugIn(RecordRumble, &all_);
            stuck = virtualPad_.error;
        }
        padSeen = padSeen || !engine::Input::state().gamepads().empty();
        // Requests with both motors at zero are stops and are dropped. Clearing the raw list
        // afterwards keeps a request from being copied twice.
        std::copy_if(all_.begin(), all_.end(), std::back_inserter(rumbles),
                     [](const Rumble& r) { return r.low != 0 || r.high != 0; });
        all_.clear();
        if (engine::SceneManager::GetActiveScene().name != GameScenes::kGame || !Vars::Board()) {
            boardAt_ = -1;
            return;
        }
        if (boardAt_ < 0) {
            boardAt_ = frame;
            if (hapticsOff_) {
                HapticsController::DisableHaptics();
            }
        }
        // With the board first seen at frame 100, the guess falls on frame 130 and the quit on
        // frame 250. Haptics were switched off 30 frames before the guess, when that case asks for
        // it.
        if (guessedAt < 0 && frame - boardAt_ >= 30) {
            Guess();
            guessedAt = frame;
        }
        if (guessedAt >= 0 && frame - guessedAt >= 120) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }

private:
    // Goes straight to the controllers, without the mouse. It takes the first spot that is
    // uncovered but still lacks its colour, and selects that colour by its index in the palette,
    // so the third entry is 2.
    void Guess() {
        const auto grid = Vars::SpotStates();
        const auto palette = Vars::colorsList();
        for (const SpotData& spot : Vars::Board()->spots) {
            const SpotState& state = grid->At(spot.row, spot.col);
            if (spot.isEmpty || !state.isRevealed || state.showColor) {
                continue;
            }
            const auto found = std::find_if(palette->begin(), palette->end(), [&](const auto& c) {
                return ColorEquality::AreEqual(c, spot.color);
            });
            ColorController::SetColor(static_cast<std::int32_t>(found - palette->begin()));
            if (BoardController::GuessSpot(spot.row, spot.col) != GuessResult::Correct) {
                stuck = "the guess was not right";
            }
            return;
        }
        stuck = "no spot to guess";
    }

    bool pad_;
    bool hapticsOff_;
    bool attached_ = false;
    AppTesting::VirtualPad virtualPad_;
    std::int64_t boardAt_ = -1;
    std::vector<Rumble> all_;
};

// The gamepad rumbles for a right guess while haptics are on; switched off, or without a
// pad, nothing rumbles and nothing goes wrong.
TEST_F(GameRun, ARightGuessRumblesTheGamepadWhileHapticsAreOn) {
    // SDL also reads its hints from the environment. Without this one it drops gamepad events
    // while no window has the focus, and the window here is hidden.
    SetVariable("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1");
    struct Case {
        const char* what;
        bool pad;
        bool hapticsOff;
        bool rumbles;
    };
    for (const Case& test :
         {Case{"a pad, haptics on", true, false, true},
          Case{"a pad, haptics off", true, true, false}, Case{"no pad", false, false, false}}) {
        SCOPED_TRACE(test.what);
        RumbleRun run(test.pad, test.hapticsOff);
        const int exit = GameApplication::Run(
            {.maxFrames = 3000, .hiddenWindow = true, .beforeFrame = [&run] { run(); }});
        ASSERT_EQ(exit, 0);
        EXPECT_EQ(run.stuck, "");
        ASSERT_GE(run.guessedAt, 0);
        // Also guards the last case: a real pad seen by the game would make "no pad" fail.
        EXPECT_EQ(run.padSeen, test.pad);
        if (test.rumbles) {
            ASSERT_FALSE(run.rumbles.empty());
            EXPECT_GE(run.rumbles.front().frame, run.guessedAt) << "nothing rumbled before";
            EXPECT_EQ(run.rumbles.front().low, 0x3000);
            EXPECT_EQ(run.rumbles.front().high, 0x6000);
        } else {
            EXPECT_TRUE(run.rumbles.empty());
        }
        EXPECT_EQ(LoggedErrors(), std::vector<std::string>{});
        // Clears the process state so that the next case starts like a new run. gtest calls it
        // once more after the last case, so it has to bear being run twice.
        TearDown();
    }
}

}  // namespace
