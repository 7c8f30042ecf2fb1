#include "game/views/colorwheel/ColorPickerWheelVB.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/TestHaptics.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTestSupport.h"
#include "game/controllers/ColorController.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/Vars.h"
#include "game/views/colorwheel/CircleRaycastFilter.h"
#include "game/views/colorwheel/LedColorView.h"
#include "game/views/colorwheel/LedHaloView.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::InputEvent;
using engine::MouseButton;
using engine::Vector2;

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kWhite{1, 1, 1, 1};
const std::vector<Color> kFour{kRed, kGreen, kBlue, kWhite};

// Where the wheel's centre is on the 800 × 600 screen, and the radius of its disc.
const Vector2 kCentre{400, 300};
constexpr float kRadius = 100;

// A point `distance` pixels from the wheel's centre at the screen angle `degrees`.
Vector2 At(float degrees, float distance = 80) {
    const float radians = degrees * 3.14159265f / 180;
    return kCentre + distance * Vector2{std::cos(radians), std::sin(radians)};
}

// The game's wheel on an overlay canvas of an 800 × 600 screen, with the real pointer
// dispatch: 4 colours, the selected sector at the top (90 degrees) on a landscape screen and
// at the right (0 degrees) on a portrait one, LEDs 80 pixels from the centre.
class ColorPickerWheelTest : public GameTesting::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Screen::Set(800, 600, 96);
        Vars::SetCurrentTutorialStep(TutorialSteps::complete);
        events.AddRaycaster(std::make_shared<engine::CanvasRaycaster>());
        engine::Engine::Instance().hooks.dispatchPointerEvents = [this] { events.Process(); };
        auto played = std::make_unique<engine::TestHaptics>();
        haptics = played.get();
        engine::Haptics::Install(std::move(played));
    }
    void TearDown() override {
        engine::Haptics::Install(nullptr);
        engine::Input::Reset();
        engine::Screen::Set(1280, 720, 96);
        GameTest::TearDown();
    }

    // Builds the wheel; the palette and selection stored before are shown at once.
    void Build() {
        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        GameObject* canvasObject = GameObject::Create<engine::RectTransform>("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        GameObject* ring = GameObject::Create<engine::RectTransform>("Wheel");
        auto& rect = dynamic_cast<engine::RectTransform&>(ring->transform());
        rect.SetParent(&canvasObject->transform(), false);
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetAnchoredPosition(kCentre);
        rect.SetSizeDelta({2 * kRadius, 2 * kRadius});
        ring->AddComponent<engine::Image>();
        ring->AddComponent<CircleRaycastFilter>();
        wheel = ring->AddComponent<ColorPickerWheelVB>();
        wheel->colorListPath = RuntimeGameDataPaths::COLOR_LIST;
        wheel->selectedColorPath = RuntimeGameDataPaths::COLOR_SELECTED;
        wheel->ledMaterial = std::make_shared<engine::Material>(nullptr);
        wheel->RotationOffsetLandscape = 90;
        wheel->RotationOffsetPortrait = 0;
        wheel->ledPrefab = engine::Prefab("LED", [](GameObject& led) {
            led.AddComponent<engine::Image>();
            led.AddComponent<LedColorView>();
            GameObject* glow = GameObject::Create("Halo");
            glow->transform().SetParent(&led.transform(), false);
            led.AddComponent<LedHaloView>()->halo = glow;
        });
        wheel->ledPrefab.localPosition = {0, 80, 0};
        wheel->ledPrefab.sizeDelta = {16, 16};
        world.EndConstruction();
    }

    // The palette stored, its first colour selected, the wheel built and turned to it.
    void BuildOnFourColours() {
        Vars::SetColorsList(std::make_shared<std::vector<Color>>(kFour));
        ColorController::SetColorIndex(0);
        Build();
        Settle();
        haptics->played.clear();
    }

    // Frames until the ring has turned to the selected colour.
    void Settle() {
        for (int i = 0; i < 40; ++i) {
            Frame(0.1);
        }
    }

    // Each entry is one frame's events, the frame lasting `seconds`: a drag's time runs from
    // the frame of its first move to that of its release.
    void Play(const std::vector<std::vector<InputEvent>>& frames, double seconds = 0.05) {
        for (const auto& frame : frames) {
            for (const InputEvent& event : frame) {
                engine::Input::Push(event);
            }
            Frame(seconds);
        }
    }

    static Color LedColor(const GameObject& led) {
        const engine::Material* material = led.GetComponent<engine::Image>()->material();
        return material ? material->GetColor("_Color") : Color{};
    }

    engine::EventSystem events;
    ColorPickerWheelVB* wheel = nullptr;
    engine::TestHaptics* haptics = nullptr;
};

using E = InputEvent;
constexpr MouseButton kLeft = MouseButton::Left;

TEST_F(ColorPickerWheelTest, BuildsOneRingOfLedsForThePaletteAndLightsTheSelectedColour) {
    BuildOnFourColours();
    ASSERT_EQ(wheel->leds().size(), 24u);
    for (int i = 0; i < 4; ++i) {
        const Color& color = kFour[static_cast<std::size_t>(i)];
        EXPECT_EQ(wheel->AngleOf(color), 45.0f - 90.0f * static_cast<float>(i));
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(testing::Message() << "colour " << i << " LED " << k);
            const GameObject& led = *wheel->leds()[static_cast<std::size_t>(6 * i + k)].get();
            EXPECT_EQ(led.name(), "LED (" + std::to_string(i) + ")");
            EXPECT_TRUE(led.activeSelf());
            const float degrees =
                7.5f + 90.0f * static_cast<float>(i) + 15.0f * static_cast<float>(k);
            const float radians = degrees * 3.14159265f / 180;
            EXPECT_NEAR(led.transform().localPosition().x, 80 * std::cos(radians), 1e-3f);
            EXPECT_NEAR(led.transform().localPosition().y, 80 * std::sin(radians), 1e-3f);
            // The LED stands on the ring pointing outwards.
            EXPECT_NEAR(led.transform().localEulerAngles().z, std::fmod(degrees + 270, 360.0f),
                        1e-3f);
            const Color expected = i == 0 ? kRed : Color{color.r / 2, color.g / 2, color.b / 2, 1};
            EXPECT_EQ(LedColor(led), expected);
        }
    }
    // The template stays a template.
    EXPECT_FALSE(wheel->ledPrefab.activeSelf());
    EXPECT_NEAR(wheel->RingAngle(), 45, 1e-3f);

    // A new selection lights its LEDs and dims the old ones.
    ColorController::SetColorIndex(2);
    EXPECT_EQ(LedColor(*wheel->leds()[0].get()), (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(LedColor(*wheel->leds()[12].get()), kBlue);
}

TEST_F(ColorPickerWheelTest, APaletteOfADifferentSizeOrColourRebuildsTheRing) {
    Build();
    EXPECT_TRUE(wheel->leds().empty()) << "no palette, no LEDs";
    int found = -1;
    EXPECT_FALSE(wheel->TryGetClosestColor(0, found));
    EXPECT_EQ(found, 0);

    Vars::SetColorsList(std::make_shared<std::vector<Color>>(kFour));
    const auto first = wheel->leds();
    const std::weak_ptr<engine::Material> oldMaterial = wheel->MaterialOf(kRed);
    ASSERT_EQ(first.size(), 24u);
    // The same colours again, as the game's equality sees them, keep the ring.
    std::vector<Color> same = kFour;
    same[3].b = 1 - 1e-6f;
    Vars::SetColorsList(std::make_shared<std::vector<Color>>(same));
    EXPECT_EQ(wheel->leds(), first);

    struct Case {
        const char* what;
        std::vector<Color> palette;
        std::size_t leds;
    };
    std::vector<Color> five = kFour;
    five.push_back({1, 1, 0, 1});
    std::vector<Color> changed = kFour;
    changed[3] = {1, 1, 0, 1};
    const std::vector<Case> cases{{"one more colour", five, 20},
                                  {"one colour changed", changed, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = wheel->leds();
        Vars::SetColorsList(std::make_shared<std::vector<Color>>(c.palette));
        EXPECT_EQ(wheel->leds().size(), c.leds);
        EXPECT_TRUE(wheel->MaterialOf(c.palette.back()));
        for (const auto& led : before) {
            ASSERT_TRUE(led.get()) << "destroyed at the end of the frame";
            EXPECT_FALSE(led->activeSelf()) << "but gone from the screen at once";
        }
        Frame();
        for (const auto& led : before) {
            EXPECT_FALSE(led.get());
        }
    }
    // The materials of a ring go with it.
    EXPECT_TRUE(oldMaterial.expired());

    Vars::SetColorsList(std::make_shared<std::vector<Color>>());
    EXPECT_TRUE(wheel->leds().empty());
    EXPECT_FALSE(wheel->AngleOf(kRed));
}

TEST_F(ColorPickerWheelTest, TheClosestColourSplitsTheRingAtTheSectorEdges) {
    BuildOnFourColours();
    struct Case {
        float angle;
        int index;
    };
    // Centres 45, -45, -135, -225 (= 135); a sector reaches 45 degrees to either side.
    const std::vector<Case> cases{
        {45, 0},
        {-45, 1},
        {-135, 2},
        {135, 3},
        {-225, 3},
        {495, 3},
        {405, 0},
        {80, 0},
        {100, 3},
        {-10, 1},
        {10, 0},
        {-80, 1},
        {-100, 2},
        {170, 3},
        {-170, 2},
        {190, 2},
        {-190, 3},
        {-315, 0},
        // On an edge the colour listed first wins.
        {0, 0},
        {-90, 1},
        {90, 0},
    };
    for (const Case& c : cases) {
        int index = -1;
        EXPECT_TRUE(wheel->TryGetClosestColor(c.angle, index));
        EXPECT_EQ(index, c.index) << "at " << c.angle << " degrees";
    }
}

// A press at `from` moved through `path`, one point a frame, and released at its end.
std::vector<std::vector<InputEvent>> Press(Vector2 from, const std::vector<Vector2>& path = {}) {
    std::vector<std::vector<InputEvent>> frames{{E::MouseButtonDown(kLeft, from)}};
    for (Vector2 point : path) {
        frames.push_back({E::MouseMotion(point)});
    }
    frames.push_back({E::MouseButtonUp(kLeft, path.empty() ? from : path.back())});
    return frames;
}

TEST_F(ColorPickerWheelTest, TapsDragsAndSwipesPickColours) {
    struct Case {
        const char* what;
        std::vector<std::vector<InputEvent>> frames;
        double frameSeconds;
        int index;
        int vibrations;
    };
    // Sectors on screen with red selected: red 45-135, green 135-225, blue 225-315, white
    // 315-45 degrees. A flick starts at the top and moves 6 px first, where its drag begins.
    const Vector2 top = At(90);
    const Vector2 left{-1, 0};
    const Vector2 right{1, 0};
    const std::vector<Case> cases{
        {"a tap on the selected sector", Press(top), 0.05, 0, 0},
        {"a tap on another sector", Press(At(180)), 0.05, 1, 1},
        {"a tap across the wrap", Press(At(-20)), 0.05, 3, 1},
        {"a tap that moved 20 px",
         Press(At(270), {At(270) + 10.0f * right, At(270) + 20.0f * right}), 0.05, 2, 1},
        {"a tap that moved 40 px",
         Press(At(180), {At(180) + Vector2{0, 6}, At(180) + Vector2{0, 40}}), 0.5, 0, 0},
        {"a 60 px counterclockwise flick in 0.2 s",
         Press(top, {top + 6.0f * left, top + 60.0f * left}), 0.1, 3, 1},
        {"a 60 px clockwise flick in 0.2 s", Press(top, {top + 6.0f * right, top + 60.0f * right}),
         0.1, 1, 1},
        {"the same flick in 0.35 s", Press(top, {top + 6.0f * right, top + 60.0f * right}), 0.175,
         0, 0},
        {"a 40 px flick in 0.2 s", Press(top, {top + 6.0f * right, top + 40.0f * right}), 0.1, 0,
         0},
        {"a drag that turns the ring a quarter", Press(top, {At(100), At(140), At(180)}), 0.5, 3,
         1},
        {"a fast drag that changed the colour is no swipe", Press(top, {At(100), At(150)}), 0.05, 3,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildOnFourColours();
        Play(c.frames, c.frameSeconds);
        EXPECT_EQ(Vars::colorPickerColorIndex, c.index);
        EXPECT_EQ(Vars::colorSelected(), kFour[static_cast<std::size_t>(c.index)]);
        EXPECT_EQ(haptics->played.size(), static_cast<std::size_t>(c.vibrations));
        // The ring comes to rest on the selection.
        Settle();
        EXPECT_NEAR(
            std::fmod(wheel->RingAngle() - *wheel->AngleOf(Vars::colorSelected()) + 720, 360.0f), 0,
            1e-2f);
        engine::World::Instance().Reset();
    }
}

TEST_F(ColorPickerWheelTest, TheColourStepOfTheTutorialEndsOnlyByTheWheelsOwnHand) {
    Vars::SetCurrentTutorialStep(TutorialSteps::selectcolor);
    BuildOnFourColours();
    // Selected from elsewhere: the step stays.
    ColorController::SetColorIndex(2);
    EXPECT_EQ(Vars::CurrentTutorialStep(), TutorialSteps::selectcolor);
    ColorController::SetColorIndex(0);
    Settle();
    Play({{E::MouseButtonDown(kLeft, At(180))}, {E::MouseButtonUp(kLeft, At(180))}});
    EXPECT_EQ(Vars::colorSelected(), kGreen);
    EXPECT_EQ(Vars::CurrentTutorialStep(), TutorialSteps::startingpoint);
}

TEST_F(ColorPickerWheelTest, TurningTheScreenRebuildsTheRingForTheOtherOffset) {
    BuildOnFourColours();
    const auto landscape = wheel->leds();
    engine::Screen::Set(600, 800, 96);
    Frame(0.1);
    EXPECT_NE(wheel->leds(), landscape);
    EXPECT_EQ(wheel->AngleOf(kRed), -45.0f);
    // From 45 to -45 degrees at 100 degrees a second.
    EXPECT_NEAR(wheel->RingAngle(), 35, 1e-2f);
    for (int i = 0; i < 8; ++i) {
        Frame(0.1);
    }
    EXPECT_NEAR(wheel->RingAngle(), 315, 1e-2f);
    Frame(0.1);
    EXPECT_NEAR(wheel->RingAngle(), 315, 1e-2f);
}

TEST_F(ColorPickerWheelTest, TheRingTurnsTheShortWayRound) {
    // Selected white at -225 degrees: from rest at 0 the short way is 135 degrees
    // counterclockwise.
    Vars::SetColorsList(std::make_shared<std::vector<Color>>(kFour));
    ColorController::SetColorIndex(3);
    Build();
    Frame(0.1);
    EXPECT_EQ(wheel->RingAngle(), 0) << "the first frame lasts no time";
    Frame(0.5);
    EXPECT_NEAR(wheel->RingAngle(), 50, 1e-2f);
}

// The win screen hides the wheel, possibly in the middle of a drag, whose end then never
// comes: shown again, the ring still turns to the selected colour.
TEST_F(ColorPickerWheelTest, AWheelHiddenInTheMiddleOfADragTurnsAgainOnceShown) {
    BuildOnFourColours();
    const Vector2 from = At(180);
    Play({{E::MouseButtonDown(kLeft, from)},
          {E::MouseMotion(from + Vector2{0, 10})},
          {E::MouseMotion(from + Vector2{0, 30})}});
    wheel->gameObject().SetActive(false);
    Play({{E::MouseButtonUp(kLeft, from + Vector2{0, 30})}});
    wheel->gameObject().SetActive(true);
    ColorController::SetColorIndex(2);
    Settle();
    EXPECT_NEAR(wheel->RingAngle(), *wheel->AngleOf(kFour[2]) + 360, 1e-2f);
}

// The glow around the LEDs follows the selection: on the selected colour's LEDs alone, also
// after the ring is rebuilt for a new palette.
TEST_F(ColorPickerWheelTest, OnlyTheSelectedColoursLedsGlow) {
    const auto glowing = [this] {
        std::vector<int> lit;
        for (std::size_t i = 0; i < wheel->leds().size(); ++i) {
            const auto* halo = wheel->leds()[i]->GetComponent<LedHaloView>();
            if (halo->halo->activeSelf()) {
                lit.push_back(static_cast<int>(i));
            }
        }
        return lit;
    };
    BuildOnFourColours();
    // Six LEDs a colour.
    EXPECT_EQ(glowing(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ColorController::SetColorIndex(2);
    Frame(0.1);
    EXPECT_EQ(glowing(), (std::vector<int>{12, 13, 14, 15, 16, 17}));

    // Three colours, the selected blue now the second: eight LEDs a colour.
    Vars::SetColorsList(
        std::make_shared<std::vector<Color>>(std::vector<Color>{kRed, kBlue, kWhite}));
    Frame(0.1);
    EXPECT_EQ(glowing(), (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15}));
}

}  // namespace
