#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <glm/trigonometric.hpp>

#include "GameSceneDrawing.h"
#include "OffscreenGlTest.h"
#include "PngScreenshot.h"
#include "VideoTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/TestHaptics.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/GlRenderDevice.h"
#include "engine/services/ResourcePaths.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "game/TockIntroVideo.h"
#include "game/VideoManager.h"
#include "game/controllers/BoardController.h"
#include "game/controllers/ColorController.h"
#include "game/controllers/level/ShippedPalettes.h"
#include "game/model/ColorEquality.h"
#include "game/model/ControlsType.h"
#include "game/model/TutorialSteps.h"
#include "game/model/Vars.h"
#include "game/tutorial/TutorialManager.h"
#include "game/views/GameScreen.h"
#include "game/views/camera/BoardCameraView.h"
#include "game/views/colorwheel/ColorPickerWheelVB.h"
#include "game/views/markers/WrongParticleView.h"
#include "scenes/GameScenes.h"

namespace {

using engine::SceneManager;
using Pixel = std::array<std::uint8_t, 4>;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The scenery around the board is dark: away from its solder points, no channel differs from
// the background by more than this; a covered tile of the board does.
constexpr int kSceneryContrast = 48;

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(channel * 255.0f + 0.5f);
}

Pixel PixelOf(const engine::Color& color) {
    return {Byte(color.r), Byte(color.g), Byte(color.b), 255};
}

bool IsScenery(const Pixel& pixel) {
    const Pixel background = PixelOf(GameScenes::kBackground);
    for (std::size_t channel = 0; channel < 3; ++channel) {
        if (std::abs(pixel[channel] - background[channel]) > kSceneryContrast) {
            return false;
        }
    }
    return true;
}

// The shipped game drawn as a player sees it, into a hidden window of SDL's offscreen driver,
// 1280 × 720 unless a test sets another size.
class GameSceneLook : public SceneTesting::GameSceneDrawing {
protected:
    GameSceneLook() = default;
    GameSceneLook(int screenWidth, int screenHeight) : width_(screenWidth), height_(screenHeight) {}

    int width() const override { return width_; }
    int height() const override { return height_; }

    // Level 1 on screen, its new player past the tutorial's first two steps (turning the wheel
    // and finding the starting point), whose veil and vignette would cover the board's look.
    void OpenLevelOne() {
        ASSERT_TRUE(RunUntil([] {
            return SceneManager::GetActiveScene().name == GameScenes::kGame && Vars::Board();
        }));
        TutorialManager::CompleteStep(TutorialSteps::selectcolor);
        TutorialManager::CompleteStep(TutorialSteps::startingpoint);
        // The mouse off the window, so that its cursor dot is in none of the pictures.
        engine::Input::Push(engine::InputEvent::MouseMotion({-100, -100}));
    }

    static Pixel At(const engine::RgbaImage& image, int x, int y) {
        return engine::Testing::OffscreenGlTest::PixelAt(image, x, y);
    }

    // Guesses `spot` with its own colour.
    static void GuessRight(const SpotData& spot) {
        const auto palette = Vars::colorsList();
        for (std::size_t i = 0; i < palette->size(); ++i) {
            if (ColorEquality::AreEqual((*palette)[i], spot.color)) {
                ColorController::SetColor(static_cast<std::int32_t>(i));
                ASSERT_EQ(BoardController::GuessSpot(spot.row, spot.col), GuessResult::Correct);
                return;
            }
        }
        FAIL() << "no palette colour for the spot at " << spot.row << ", " << spot.col;
    }

    // The spot (column, row) under the player's camera.
    static engine::Vector2 CentreSpot() {
        const auto* camera = engine::World::Instance().Find("User Camera");
        return camera->GetComponent<BoardCameraView>()->GetTargetSpot();
    }

    static int ChangedPixels(const engine::RgbaImage& before, const engine::RgbaImage& after) {
        int changed = 0;
        for (std::size_t i = 0; i < before.bytes.size(); i += 4) {
            changed += std::equal(before.bytes.begin() + i, before.bytes.begin() + i + 4,
                                  after.bytes.begin() + i)
                           ? 0
                           : 1;
        }
        return changed;
    }

    // The spots whose colour shows by now, and those whose colour is scheduled later.
    static int ColoursSoFar() { return CountColours(true); }
    static int ColoursToCome() { return CountColours(false); }
    static int CountColours(bool shownByNow) {
        const auto grid = Vars::SpotStates();
        const double now = Vars::GameCurrentTime();
        int count = 0;
        for (const SpotData& spot : Vars::Board()->spots) {
            const SpotState& state = grid->At(spot.row, spot.col);
            if (state.showColor && (state.showColorTime <= now) == shownByNow) {
                ++count;
            }
        }
        return count;
    }

    // How many pixels of a grid over the whole image show one of the level's colours.
    static int PaletteSamples(const engine::RgbaImage& image) {
        const auto palette = Vars::colorsList();
        int found = 0;
        for (int y = 4; y < kHeight; y += 8) {
            for (int x = 4; x < kWidth; x += 8) {
                for (const engine::Color& color : *palette) {
                    if (At(image, x, y) == PixelOf(color)) {
                        ++found;
                        break;
                    }
                }
            }
        }
        return found;
    }

private:
    int width_ = kWidth;
    int height_ = kHeight;
};

TEST_F(GameSceneLook, LevelOneFromItsStartThroughAFloodToTheVictoryView) {
    ASSERT_NO_FATAL_FAILURE(OpenLevelOne());
    // The board alone: the heads-up card's scrolling sign would change the pictures compared.
    engine::World::Instance().Find("HudCanvas")->SetActive(false);
    // The level opens framed on its start spot, the camera settled.
    Frames(90);
    const engine::RgbaImage start = Screenshot("game-level1-start.png");
    EXPECT_FALSE(IsScenery(At(start, kWidth / 2, kHeight / 2))) << "the board is at the centre";
    EXPECT_TRUE(IsScenery(At(start, 2, 2)));
    EXPECT_TRUE(IsScenery(At(start, kWidth - 3, kHeight - 3)));

    // Played by gamepad, the reticle outlines the spot under the camera: its left border
    // lies about 60 pixels left of the centre, the reticle's colour over the board's gap.
    Vars::SetControls(ControlsType::Gamepad);
    Frames(2);
    const engine::RgbaImage reticle = Screenshot("game-level1-gamepad.png");
    const engine::Color tint = GameScenes::kReticleColor;
    const Pixel outline = At(reticle, kWidth / 2 - 60, kHeight / 2);
    const Pixel gap = At(start, kWidth / 2 - 60, kHeight / 2);
    const std::array<float, 3> tinted{tint.r, tint.g, tint.b};
    for (std::size_t channel = 0; channel < tinted.size(); ++channel) {
        const float expected =
            tinted[channel] * 255.0f * tint.a + static_cast<float>(gap[channel]) * (1 - tint.a);
        EXPECT_NEAR(outline[channel], expected, 2) << "channel " << channel;
    }
    EXPECT_EQ(At(reticle, kWidth / 2, kHeight / 2), At(start, kWidth / 2, kHeight / 2))
        << "the spot inside shows through";
    Vars::SetControls(ControlsType::Mouse);

    // A wrong guess on the spot under the camera bursts in the selected colour around it.
    ColorController::SetColor(0);
    const engine::Vector2 centre = CentreSpot();
    WrongParticleView::PlayAt(static_cast<int>(centre.y), static_cast<int>(centre.x));
    Frames(6);
    const engine::RgbaImage burst = Screenshot("game-level1-wrong-burst.png");
    EXPECT_GT(ChangedPixels(reticle, burst), 500) << "the burst shows";
    Frames(60);
    EXPECT_EQ(ChangedPixels(start, Screenshot("game-level1-after-burst.png")), 0)
        << "the burst is gone";

    // A correct guess floods its region in waves: a few frames on, some are still arriving.
    const SpotData* first = NextGuess();
    ASSERT_NE(first, nullptr);
    GuessRight(*first);
    Frames(1);
    for (int frame = 0; frame < 60 && ColoursSoFar() < 2; ++frame) {
        Frames(1);
    }
    Frames(2);
    EXPECT_GT(ColoursSoFar(), 1) << "the flood has started";
    EXPECT_GT(ColoursToCome(), 0) << "the flood is still spreading";
    const engine::RgbaImage flood = Screenshot("game-level1-midflood.png");
    EXPECT_GT(PaletteSamples(flood), 0) << "the guessed colour shows";

    PlayTheBoard();
    ASSERT_TRUE(RunUntil([] { return Vars::mode() == GameScreen::kWin; }, 5));
    // The victory camera has taken over, well before the win screen opens.
    Frames(90);
    ASSERT_FALSE(Vars::modeCode->layerWin->activeSelf());
    const engine::RgbaImage won = Screenshot("game-level1-won.png");
    // The whole board is in view: the middle of every edge of the screen is scenery.
    for (const auto& [x, y] : {std::pair{2, kHeight / 2}, std::pair{kWidth - 3, kHeight / 2},
                               std::pair{kWidth / 2, 2}, std::pair{kWidth / 2, kHeight - 3}}) {
        EXPECT_TRUE(IsScenery(At(won, x, y))) << "at " << x << ", " << y;
    }
    EXPECT_GT(PaletteSamples(won), PaletteSamples(flood)) << "the whole picture is coloured";

    for (const auto& line : console->Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.message;
    }
}

// The win screen opens with one of the mascot's celebrations in a frame over the won board;
// the frame goes when the video ends.
TEST_F(GameSceneLook, ACelebrationPlaysOverTheWonBoardWhenTheWinScreenOpens) {
    ASSERT_TRUE(RunUntil(
        [] { return SceneManager::GetActiveScene().name == GameScenes::kGame && Vars::Board(); }));
    const engine::GameObject* surface = engine::World::Instance().Find("CelebrationVideo");
    ASSERT_NE(surface, nullptr);
    const engine::GameObject* canvas = surface->GetComponent<VideoManager>()->videoCanvas.get();
    const auto* player = surface->GetComponent<engine::VideoPlayer>();
    ASSERT_TRUE(canvas && player);
    PlayTheBoard();
    ASSERT_TRUE(RunUntil([] { return Vars::mode() == GameScreen::kWin; }, 5));
    Frames(90);
    EXPECT_FALSE(canvas->activeSelf()) << "nothing plays before the win screen";
    const engine::RgbaImage won = Screenshot("game-level1-won-before-celebration.png");

    ASSERT_TRUE(RunUntil([] { return Vars::modeCode->layerWin->activeSelf(); }, 6));
    Frames(1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(canvas->activeSelf());
    Frames(45);
    const engine::RgbaImage celebration = Screenshot("game-level1-celebration.png");
    Frames(30);
    Screenshot("game-level1-celebration-later.png");

    // The frame is white around the picture, a little above the screen's middle; the board
    // shows on both sides of it.
    const auto frameEdges = [](const engine::RgbaImage& image) {
        int white = 0;
        for (const int x : {kWidth / 2 - 190, kWidth / 2 + 190}) {
            const Pixel edge = At(image, x, kHeight / 2 + 28);
            white += std::min({edge[0], edge[1], edge[2]}) > 235 ? 1 : 0;
        }
        return white;
    };
    EXPECT_EQ(frameEdges(celebration), 2);
    EXPECT_GT(ChangedPixels(won, celebration), 368 * 368 * 9 / 10);

    ASSERT_TRUE(engine::Testing::PollFrames([this] { Frames(1); },
                                            [player] { return !player->isPlaying(); }));
    Frames(2);
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_EQ(frameEdges(Screenshot("game-level1-after-celebration.png")), 0)
        << "the frame is gone with the video";
    for (const auto& line : console->Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.message;
    }
}

// The circuit board behind the board and the board's frame take the selected colour; the
// board itself does not change.
TEST_F(GameSceneLook, TheSceneryTakesTheSelectedColourAroundAnUnchangedBoard) {
    ASSERT_NO_FATAL_FAILURE(OpenLevelOne());
    // The victory view: the whole board in view, every spot showing its colour.
    PlayTheBoard();
    ASSERT_TRUE(RunUntil([] { return Vars::mode() == GameScreen::kWin; }, 5));
    Frames(90);
    Vars::SetColorSelected({1, 0, 0, 1});
    Frames(2);
    const engine::RgbaImage red = Screenshot("game-level1-scenery-red.png");
    Vars::SetColorSelected({0, 0, 1, 1});
    Frames(2);
    const engine::RgbaImage blue = Screenshot("game-level1-scenery-blue.png");
    ASSERT_FALSE(Vars::modeCode->layerWin->activeSelf());

    const engine::Camera* camera = engine::Camera::main();
    const BoardDimensions board = Vars::BoardDimensions();
    const auto onScreen = [camera, &board](engine::Vector2 world) {
        const engine::Vector3 screen =
            camera->WorldToScreenPoint({world.x, world.y, board.BoardBounds.center.z});
        return std::pair{static_cast<int>(screen.x), static_cast<int>(screen.y)};
    };
    // Every spot keeps its exact colour, sampled off its centre to miss its figure.
    for (const SpotData& spot : Vars::Board()->spots) {
        const engine::Vector2 centre =
            board.GetPositionFromSpot({static_cast<float>(spot.col), static_cast<float>(spot.row)});
        const auto [x, y] = onScreen(centre + 0.3f * board.SpotSize);
        EXPECT_EQ(At(red, x, y), PixelOf(spot.color)) << "spot " << spot.row << ", " << spot.col;
        EXPECT_EQ(At(blue, x, y), PixelOf(spot.color)) << "spot " << spot.row << ", " << spot.col;
    }

    // Around the board and its frame (a spot's width), the traces turn from red to blue and
    // nothing else changes; the scenery stays dark.
    const engine::Vector2 centre{board.BoardBounds.center.x, board.BoardBounds.center.y};
    const engine::Vector2 reach =
        engine::Vector2{board.BoardBounds.extents.x, board.BoardBounds.extents.y} + board.SpotSize;
    const auto [left, bottom] = onScreen(centre - reach);
    const auto [right, top] = onScreen(centre + reach);
    int samples = 0;
    int turnedBlue = 0;
    int otherChanges = 0;
    int bright = 0;
    for (int y = 2; y < kHeight; y += 4) {
        for (int x = 2; x < kWidth; x += 4) {
            if (x >= left && x <= right && y >= bottom && y <= top) {
                continue;
            }
            const Pixel before = At(red, x, y);
            const Pixel after = At(blue, x, y);
            ++samples;
            if (before != after) {
                const bool towardsBlue =
                    after[0] <= before[0] && after[2] >= before[2] && after[1] == before[1];
                ++(towardsBlue ? turnedBlue : otherChanges);
            }
            bright += IsScenery(before) && IsScenery(after) ? 0 : 1;
        }
    }
    EXPECT_GT(turnedBlue, samples / 50) << "the traces show the colour";
    EXPECT_EQ(otherChanges, 0);
    EXPECT_LT(bright, samples / 100) << "only the solder points stand out";
}

TEST_F(GameSceneLook, ASpotComingIntoColourPopsOverItsEdgesAndSettles) {
    ASSERT_NO_FATAL_FAILURE(OpenLevelOne());
    Frames(90);
    const SpotData* next = NextGuess();
    ASSERT_NE(next, nullptr);
    const SpotData spot = *next;
    // A point on the screen a tenth of a spot left of the spot's edge, over the gap or the
    // neighbour.
    const BoardDimensions board = Vars::BoardDimensions();
    const engine::Vector2 centre =
        board.GetPositionFromSpot({static_cast<float>(spot.col), static_cast<float>(spot.row)});
    const auto GapPixel = [&](const engine::RgbaImage& image) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(
            {centre.x - 0.6f * board.SpotSize.x, centre.y, 0});
        return At(image, static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    const engine::RgbaImage before = Screenshot("game-level1-before-reveal.png");
    const Pixel colour = PixelOf(spot.color);
    ASSERT_NE(GapPixel(before), colour);

    auto haptics = std::make_unique<engine::TestHaptics>();
    const engine::TestHaptics* ticks = haptics.get();
    engine::Haptics::Install(std::move(haptics));
    GuessRight(spot);
    const std::string name =
        "RevealBurst (" + std::to_string(spot.col) + ", " + std::to_string(spot.row) + ")";
    for (int frame = 0; frame < 60 && !engine::World::Instance().Find(name); ++frame) {
        Frames(1);
    }
    ASSERT_NE(engine::World::Instance().Find(name), nullptr) << "the spot gets its effect";
    // At its widest the pop covers the gap in the spot's colour.
    Frames(5);
    EXPECT_EQ(GapPixel(Screenshot("game-level1-reveal-pop.png")), colour);

    // Then it settles and goes back to its pool: beside the spot is its neighbour again.
    Frames(60);
    EXPECT_EQ(engine::World::Instance().Find(name), nullptr);
    const SpotData& left = Vars::Board()->At(spot.row, spot.col - 1);
    const bool leftColoured = Vars::SpotStates()->At(spot.row, spot.col - 1).showColor;
    ASSERT_FALSE(leftColoured && left.color == spot.color) << "pick a spot with another left";
    EXPECT_NE(GapPixel(Screenshot("game-level1-after-reveal.png")), colour);
    // The waves of the flood ticked the controller as they came.
    EXPECT_FALSE(ticks->played.empty());
    engine::Haptics::Install(nullptr);
}

TEST_F(GameSceneLook, TheColourWheelLightsTheSelectedColourAtTheTopAndDimsTheRest) {
    ASSERT_TRUE(RunUntil(
        [] { return SceneManager::GetActiveScene().name == GameScenes::kGame && Vars::Board(); }));
    const auto* ring = engine::World::Instance().Find("ColorWheel");
    ASSERT_NE(ring, nullptr);
    const auto* wheel = ring->GetComponent<ColorPickerWheelVB>();
    const auto palette = Vars::colorsList();
    ASSERT_FALSE(wheel->leds().empty());

    // Every LED shows its palette colour, lit for the selected colour and at half otherwise;
    // the lit ones gather at the top of the ring.
    const auto expectLeds = [&](const engine::RgbaImage& image) {
        const engine::Color selected = Vars::colorSelected();
        const engine::Vector3 centre = ring->transform().position();
        const float sector = 360.0f / static_cast<float>(palette->size());
        int lit = 0;
        for (const auto& led : wheel->leds()) {
            const std::string& name = led->name();
            const auto index = std::stoul(name.substr(name.find('(') + 1));
            const engine::Color color = palette->at(index);
            const bool isSelected = ColorEquality::AreEqual(color, selected);
            const engine::Color shown =
                isSelected ? color : engine::Color{color.r / 2, color.g / 2, color.b / 2, 1};
            const engine::Vector3 at = led->transform().position();
            EXPECT_EQ(At(image, static_cast<int>(at.x), static_cast<int>(at.y)), PixelOf(shown))
                << name << " at " << at.x << ", " << at.y;
            if (isSelected) {
                ++lit;
                const float degrees = glm::degrees(std::atan2(at.y - centre.y, at.x - centre.x));
                EXPECT_LT(std::abs(degrees - 90), sector / 2) << name << " is off the top";
            }
        }
        EXPECT_GT(lit, 0);
    };

    Frames(90);
    const engine::RgbaImage start = Screenshot("game-level1-wheel.png");
    expectLeds(start);
    // The ring's band shows between the LEDs and its rim.
    const engine::Vector3 centre = ring->transform().position();
    EXPECT_NE(At(start, static_cast<int>(centre.x) + 106, static_cast<int>(centre.y)),
              PixelOf(GameScenes::kBackground));

    // Another colour turns the ring until its sector is at the top.
    ColorController::SetColor(static_cast<std::int32_t>(palette->size() / 2));
    Frames(4 * 60);
    expectLeds(Screenshot("game-level1-wheel-turned.png"));
}

// For every palette of the shipped levels and each of its colours, the LEDs of that colour
// lit (it is selected) and dimmed (another is): the lit ones stand out from the dimmed ones
// at once, whatever the colour, the dark ones too.
TEST_F(GameSceneLook, LitLampsStandOutFromDimmedOnesForEveryShippedColour) {
    // Pixels of a lamp's footprint (its bezel and what lies just around it) that differ by a
    // quarter of the range, at least a fifth of them.
    constexpr int kApart = 64;
    constexpr double kFloor = 0.2;
    constexpr int kFootprint = 20;  // pixels from the lamp's centre
    ASSERT_TRUE(RunUntil(
        [] { return SceneManager::GetActiveScene().name == GameScenes::kGame && Vars::Board(); }));
    Frames(30);
    const auto* wheel =
        engine::World::Instance().Find("ColorWheel")->GetComponent<ColorPickerWheelVB>();
    // The lamps of colour `index` as (centre x, centre y) on the screen.
    const auto lampsOf = [wheel](std::size_t index) {
        std::vector<std::pair<int, int>> lamps;
        for (const auto& led : wheel->leds()) {
            const std::string& name = led->name();
            if (std::stoul(name.substr(name.find('(') + 1)) == index) {
                const engine::Vector3 at = led->transform().position();
                lamps.emplace_back(static_cast<int>(at.x), static_cast<int>(at.y));
            }
        }
        return lamps;
    };
    const auto footprint = [&](const engine::RgbaImage& image, std::pair<int, int> centre) {
        std::vector<Pixel> pixels;
        for (int dy = -kFootprint; dy <= kFootprint; ++dy) {
            for (int dx = -kFootprint; dx <= kFootprint; ++dx) {
                if (dx * dx + dy * dy <= kFootprint * kFootprint) {
                    pixels.push_back(At(image, centre.first + dx, centre.second + dy));
                }
            }
        }
        return pixels;
    };
    for (const LevelTesting::ShippedPalette& level :
         LevelTesting::ShippedPalettes(engine::ResourcePaths::BesideExecutable())) {
        const auto palette = std::make_shared<std::vector<engine::Color>>(level.colors);
        Vars::SetColorsList(palette);
        // Level 1's wheel with each colour selected is kept as screenshots.
        const auto frame = [&](std::size_t selected) {
            return level.picture == "animal_ladybird"
                       ? Screenshot("wheel-ladybird-" + std::to_string(selected) + ".png")
                       : LastFrame();
        };
        for (std::size_t i = 0; i < palette->size(); ++i) {
            Vars::SetColorSelected((*palette)[i]);
            Frames(1);
            const engine::RgbaImage lit = frame(i);
            const auto litLamps = lampsOf(i);
            const std::size_t other = (i + 1) % palette->size();
            Vars::SetColorSelected((*palette)[other]);
            Frames(1);
            const engine::RgbaImage dimmed = frame(other);
            const auto dimmedLamps = lampsOf(i);
            ASSERT_EQ(litLamps.size(), dimmedLamps.size());
            for (std::size_t k = 0; k < litLamps.size(); ++k) {
                const std::vector<Pixel> on = footprint(lit, litLamps[k]);
                const std::vector<Pixel> off = footprint(dimmed, dimmedLamps[k]);
                int apart = 0;
                for (std::size_t p = 0; p < on.size(); ++p) {
                    int most = 0;
                    for (std::size_t channel = 0; channel < 3; ++channel) {
                        most = std::max(most, std::abs(on[p][channel] - off[p][channel]));
                    }
                    apart += most >= kApart ? 1 : 0;
                }
                const Pixel rgb = PixelOf((*palette)[i]);
                EXPECT_GE(static_cast<double>(apart) / static_cast<double>(on.size()), kFloor)
                    << level.picture << " colour " << int(rgb[0]) << ", " << int(rgb[1]) << ", "
                    << int(rgb[2]) << " lamp " << k;
            }
        }
    }
}

// Level 1 seen on a landscape and a portrait screen, close up and from the farthest zoom,
// with one of the ladybird's white eyes coloured beside the spots still grey and the dark
// grey selected on the wheel; then a wrong and a right guess with the same colour side by
// side. The screenshots are the record of how the board reads.
struct ScreenShape {
    const char* name;
    int width;
    int height;

    friend void PrintTo(const ScreenShape& shape, std::ostream* out) {
        *out << shape.name << " " << shape.width << " x " << shape.height;
    }
};

class GameSceneLookOnScreen : public GameSceneLook,
                              public ::testing::WithParamInterface<ScreenShape> {
protected:
    GameSceneLookOnScreen() : GameSceneLook(GetParam().width, GetParam().height) {}

    std::string Named(const std::string& what) const {
        return std::string("game-level1-") + GetParam().name + "-" + what + ".png";
    }

    static BoardCameraView* PlayerCamera() {
        return engine::World::Instance().Find("User Camera")->GetComponent<BoardCameraView>();
    }

    // The player's camera jumps over the spot at that zoom (clamped to its limits).
    void LookAt(int row, int col, float zoom) {
        BoardCameraView* camera = PlayerCamera();
        const engine::Vector2 at = Vars::BoardDimensions().GetPositionFromSpot(
            {static_cast<float>(col), static_cast<float>(row)});
        camera->Warp({at.x, at.y, 0});
        camera->SetZoom(zoom);
        Frames(30);
    }

    static std::int32_t PaletteIndexOf(const engine::Color& color) {
        const auto palette = Vars::colorsList();
        for (std::size_t i = 0; i < palette->size(); ++i) {
            if (ColorEquality::AreEqual((*palette)[i], color)) {
                return static_cast<std::int32_t>(i);
            }
        }
        ADD_FAILURE() << "no such palette colour";
        return 0;
    }
};

TEST_P(GameSceneLookOnScreen, TheBoardTheWheelAndTheGuessesCloseUpAndFromAfar) {
    ASSERT_TRUE(RunUntil(
        [] { return SceneManager::GetActiveScene().name == GameScenes::kGame && Vars::Board(); }));
    Frames(90);
    const float startZoom = PlayerCamera()->GetZoom();
    const BoardState& board = *Vars::Board();
    // The left eye, uncovered at the start beside the start spot, and the dark grey and red
    // of the ladybird.
    const SpotData eye = board.At(1, 3);
    const engine::Color darkGrey = board.At(0, 3).color;
    const engine::Color red = board.At(2, 2).color;
    ASSERT_TRUE(Vars::SpotStates()->At(1, 3).isRevealed);
    GuessRight(eye);
    Frames(60);
    ColorController::SetColor(PaletteIndexOf(darkGrey));
    Frames(4 * 60);

    LookAt(1, 3, startZoom);
    Screenshot(Named("close"));
    LookAt(4, 4, PlayerCamera()->MaxZoom());
    Screenshot(Named("far"));

    // A wrong guess with red on the dark grey spot right of the start, and a right one on the
    // red spot left of it, in the same frame; seen at their height.
    LookAt(2, 3, startZoom);
    ColorController::SetColor(PaletteIndexOf(red));
    ASSERT_EQ(BoardController::GuessSpot(2, 4), GuessResult::Incorrect);
    WrongParticleView::PlayAt(2, 4);
    ASSERT_EQ(BoardController::GuessSpot(2, 2), GuessResult::Correct);
    Frames(6);
    Screenshot(Named("guesses"));
}

// The mascot's celebration over the won board and its welcome in the menu's corner: on either
// screen each frame lies wholly on the screen, white at its edges, and the welcome leaves the
// menu's buttons as they are.
TEST_P(GameSceneLookOnScreen, TheMascotsVideosStandWhollyOnTheScreen) {
    const auto frameOnScreen = [this](const engine::GameObject* canvas,
                                      const engine::RgbaImage& image) {
        const auto& rect =
            static_cast<const engine::RectTransform&>(*canvas->transform().GetChild(0));
        const std::array<engine::Vector3, 4> corners = rect.GetWorldCorners();
        const int left = static_cast<int>(corners[0].x);
        const int bottom = static_cast<int>(corners[0].y);
        const int right = static_cast<int>(corners[2].x);
        const int top = static_cast<int>(corners[2].y);
        EXPECT_GE(left, 0);
        EXPECT_GE(bottom, 0);
        EXPECT_LE(right, width());
        EXPECT_LE(top, height());
        const Pixel edge = At(image, (left + right) / 2, bottom + 4);
        EXPECT_GT(std::min({edge[0], edge[1], edge[2]}), 235);
    };
    const auto videoOf = [](const char* name) {
        const engine::GameObject* surface = engine::World::Instance().Find(name);
        EXPECT_NE(surface, nullptr) << name;
        return surface;
    };

    ASSERT_TRUE(RunUntil(
        [] { return SceneManager::GetActiveScene().name == GameScenes::kGame && Vars::Board(); }));
    const engine::GameObject* celebration = videoOf("CelebrationVideo");
    ASSERT_NE(celebration, nullptr);
    PlayTheBoard();
    ASSERT_TRUE(RunUntil([] { return Vars::modeCode->layerWin->activeSelf(); }, 10));
    Frames(45);
    ASSERT_TRUE(celebration->GetComponent<engine::VideoPlayer>()->isPlaying());
    frameOnScreen(celebration->GetComponent<VideoManager>()->videoCanvas.get(),
                  Screenshot(std::string("mascot-") + GetParam().name + "-celebration.png"));

    Vars::SetCurrentTutorialStep(TutorialSteps::complete);
    SceneManager::LoadScene(GameScenes::kIntro);
    Frames(40);
    const engine::GameObject* welcome = videoOf("IntroVideo");
    ASSERT_NE(welcome, nullptr);
    const auto* player = welcome->GetComponent<engine::VideoPlayer>();
    ASSERT_TRUE(player->isPlaying());
    const engine::RgbaImage shown =
        Screenshot(std::string("mascot-") + GetParam().name + "-welcome.png");
    frameOnScreen(welcome->GetComponent<TockIntroVideo>()->videoCanvas.get(), shown);
    ASSERT_TRUE(engine::Testing::PollFrames([this] { Frames(1); },
                                            [player] { return !player->isPlaying(); }));
    // Clear of the menu in the middle.
    const auto corners = [](const engine::GameObject* object) {
        return static_cast<const engine::RectTransform&>(object->transform()).GetWorldCorners();
    };
    const auto frame = corners(&welcome->GetComponent<TockIntroVideo>()
                                    ->videoCanvas->transform()
                                    .GetChild(0)
                                    ->gameObject());
    const engine::GameObject* menuPanel =
        engine::World::Instance().Find(GameScenes::kMainMenuPanel);
    ASSERT_NE(menuPanel, nullptr);
    const auto menu = corners(menuPanel);
    EXPECT_TRUE(frame[2].x < menu[0].x || frame[2].y < menu[0].y)
        << "the welcome's frame reaches into the menu";
}

INSTANTIATE_TEST_SUITE_P(Screens, GameSceneLookOnScreen,
                         ::testing::Values(ScreenShape{"landscape", 1280, 720},
                                           ScreenShape{"portrait", 720, 1280}),
                         [](const auto& screen) { return std::string(screen.param.name); });

}  // namespace
