#include "game/views/BoardTouchControls.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "BoardInputTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/views/TouchInputForwarder.h"

namespace {

using BoardInputTesting::BoardInputTest;
using engine::InputEvent;
using engine::MouseButton;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

// ---- taps and drags -------------------------------------------------------------------------

struct TapCase {
    const char* name;
    bool finger;
    Vector2 moved;  // pixels between the press and the release
    bool guesses;
};

class TapTolerance : public BoardInputTest, public testing::WithParamInterface<TapCase> {};

TEST_P(TapTolerance, APressGuessesTheSpotUnderItUnlessItMovedMoreThan25Pixels) {
    const TapCase& c = GetParam();
    const Vector2 to = kMiddle + c.moved;
    const Vector3 from = user->position();
    if (c.finger) {
        Send({InputEvent::TouchDown(0, kMiddle)});
        Send({InputEvent::TouchMove(0, to)});
        Send({InputEvent::TouchUp(0, to)});
    } else {
        Send({InputEvent::MouseButtonDown(MouseButton::Left, kMiddle)});
        Send({InputEvent::MouseMotion(to)});
        Send({InputEvent::MouseButtonUp(MouseButton::Left, to)});
    }
    // The board followed the pointer, so the spot first pressed is still under it.
    ExpectNear(PannedPixels(from), c.moved);
    EXPECT_EQ(Guessed(), c.guesses ? kMiddleSpot : std::vector<std::int32_t>{});
    EXPECT_EQ(correctPlays, c.guesses ? 1 : 0);
    EXPECT_EQ(wrongPlays, 0);
}

INSTANTIATE_TEST_SUITE_P(BoardTouchControls, TapTolerance,
                         testing::Values(TapCase{"MouseStill", false, {0, 0}, true},
                                         TapCase{"MouseExactly25", false, {15, 20}, true},
                                         TapCase{"MouseJustBeyond25", false, {15, 20.01f}, false},
                                         TapCase{"FingerExactly25", true, {-20, -15}, true},
                                         TapCase{"FingerJustBeyond25", true, {-20.01f, -15}, false},
                                         TapCase{"FingerFar", true, {0, 200}, false}),
                         [](const auto& test) { return std::string(test.param.name); });

struct MouseDragCase {
    const char* name;
    std::vector<MouseButton> held;
    bool pans;
};

class MouseDrag : public BoardInputTest, public testing::WithParamInterface<MouseDragCase> {};

TEST_P(MouseDrag, TheLeftOrRightButtonPansOncePerMovementAndTheMiddleOneNot) {
    const MouseDragCase& c = GetParam();
    for (MouseButton button : c.held) {
        Send({InputEvent::MouseButtonDown(button, kMiddle)});
    }
    const Vector3 from = user->position();
    const Vector2 moved{30, -40};
    Send({InputEvent::MouseMotion(kMiddle + moved)});
    ExpectNear(PannedPixels(from), c.pans ? moved : Vector2{0, 0});
    for (MouseButton button : c.held) {
        Send({InputEvent::MouseButtonUp(button, kMiddle + moved)});
    }
    EXPECT_TRUE(Guessed().empty()) << "a drag is no tap";
}

INSTANTIATE_TEST_SUITE_P(
    BoardTouchControls, MouseDrag,
    testing::Values(MouseDragCase{"Left", {MouseButton::Left}, true},
                    MouseDragCase{"Right", {MouseButton::Right}, true},
                    MouseDragCase{"LeftAndRight", {MouseButton::Left, MouseButton::Right}, true},
                    MouseDragCase{"RightAndLeft", {MouseButton::Right, MouseButton::Left}, true},
                    MouseDragCase{"Middle", {MouseButton::Middle}, false}),
    [](const auto& test) { return std::string(test.param.name); });

// Both buttons drag at once; only the left one pans. The right one, pressed after the left
// began to drag, is still within its drag threshold when the left moves on.
TEST_F(BoardInputTest, WithBothMouseButtonsHeldOnlyTheLeftOnesDragPans) {
    const Vector2 dragged = kMiddle + Vector2{30, -40};
    Send({InputEvent::MouseButtonDown(MouseButton::Left, kMiddle)});
    Send({InputEvent::MouseMotion(dragged)});
    Send({InputEvent::MouseButtonDown(MouseButton::Right, dragged)});
    const Vector3 from = user->position();
    Send({InputEvent::MouseMotion(dragged + Vector2{3, 0})});
    ExpectNear(PannedPixels(from), {3, 0});
}

// ---- two fingers ----------------------------------------------------------------------------

TEST_F(BoardInputTest, APinchZoomsByTheFingersSpreadAndPansByTheirMidpoint) {
    const float startZoom = boardCamera->GetZoom();
    Send({InputEvent::TouchDown(0, {440, 960})});
    Send({InputEvent::TouchDown(1, {640, 960})});
    EXPECT_FLOAT_EQ(boardCamera->GetZoom(), startZoom) << "a second finger does not zoom";

    // Twice as far apart, the midpoint 50 px left and 50 px up.
    Vector3 from = user->position();
    Send({InputEvent::TouchMove(0, {290, 1010}), InputEvent::TouchMove(1, {690, 1010})});
    EXPECT_NEAR(boardCamera->GetZoom(), startZoom / 2, 0.01f);
    ExpectNear(PannedPixels(from), {-50, 50});

    // The second finger alone carries the pan on from where it is.
    Send({InputEvent::TouchUp(0, {290, 1010})});
    from = user->position();
    Send({InputEvent::TouchMove(1, {740, 1010})});
    ExpectNear(PannedPixels(from), {50, 0});
    EXPECT_NEAR(boardCamera->GetZoom(), startZoom / 2, 0.01f);

    // A new finger pinches with the one left down.
    Send({InputEvent::TouchDown(0, {540, 1010})});
    from = user->position();
    Send({InputEvent::TouchMove(0, {590, 1010})});
    EXPECT_NEAR(boardCamera->GetZoom(), startZoom / 2 * 200 / 150, 0.01f);
    ExpectNear(PannedPixels(from), {25, 0});

    Send({InputEvent::TouchUp(0, {590, 1010}), InputEvent::TouchUp(1, {740, 1010})});
    EXPECT_TRUE(Guessed().empty());
}

// One finger lifts and a new one goes down in the same frame under the same id: the frame
// lists both, and the pinch goes on from where the new finger is.
TEST_F(BoardInputTest, ANewFingerTakingALiftedFingersIdInOneFramePinchesFromWhereItIs) {
    Send({InputEvent::TouchDown(0, {440, 960})});
    Send({InputEvent::TouchDown(1, {640, 960})});
    Send({InputEvent::TouchUp(1, {640, 960}), InputEvent::TouchDown(1, {740, 960})});
    const float zoomBefore = boardCamera->GetZoom();
    const Vector3 from = user->position();
    // 300 px apart at the new finger's press, 600 now; the midpoint 150 px to the right.
    Send({InputEvent::TouchMove(1, {1040, 960})});
    EXPECT_NEAR(boardCamera->GetZoom(), zoomBefore / 2, 0.01f);
    ExpectNear(PannedPixels(from), {150, 0});
}

TEST_F(BoardInputTest, AThirdFingerChangesNeitherTheFingersTrackedNorThePanReference) {
    const float startZoom = boardCamera->GetZoom();
    Send({InputEvent::TouchDown(0, {440, 960})});
    Send({InputEvent::TouchDown(1, {640, 960})});
    Send({InputEvent::TouchMove(1, {680, 960})});
    EXPECT_NEAR(boardCamera->GetZoom(), startZoom * 200 / 240, 0.01f);

    // A third finger's tap is no new tap, and its drag neither pans nor zooms.
    const Vector3 from = user->position();
    Send({InputEvent::TouchDown(2, {100, 100})});
    Send({InputEvent::TouchUp(2, {100, 100})});
    Send({InputEvent::TouchDown(2, {100, 100})});
    Send({InputEvent::TouchMove(2, {150, 100})});
    Send({InputEvent::TouchUp(2, {150, 100})});
    EXPECT_EQ(user->position(), from);
    EXPECT_NEAR(boardCamera->GetZoom(), startZoom * 200 / 240, 0.01f);
    EXPECT_TRUE(Guessed().empty());

    // The pinch goes on from the first two fingers' midpoint.
    Send({InputEvent::TouchMove(1, {720, 960})});
    EXPECT_NEAR(boardCamera->GetZoom(), startZoom * 200 / 280, 0.01f);
    ExpectNear(PannedPixels(from), {20, 0});
    EXPECT_TRUE(Guessed().empty());
}

TEST_F(BoardInputTest, FingersAtOnePointPanButDoNotZoom) {
    // Fingers that start or end at one point have no spread to zoom by.
    struct Case {
        Vector2 first;
        Vector2 second;
        Vector2 firstTo;
        Vector2 secondTo;
    };
    for (const Case& c : {Case{{500, 960}, {500, 960}, {520, 980}, {520, 980}},
                          Case{{400, 960}, {600, 960}, {520, 980}, {520, 980}},
                          Case{{500, 960}, {500, 960}, {420, 980}, {620, 980}}}) {
        SCOPED_TRACE(testing::Message() << "from " << c.first.x << " and " << c.second.x << " to "
                                        << c.firstTo.x << " and " << c.secondTo.x);
        const float startZoom = boardCamera->GetZoom();
        Send({InputEvent::TouchDown(0, c.first)});
        Send({InputEvent::TouchDown(1, c.second)});
        const Vector3 from = user->position();
        const Vector2 midpoint = (c.first + c.second) / 2.0f;
        Send({InputEvent::TouchMove(0, c.firstTo), InputEvent::TouchMove(1, c.secondTo)});
        EXPECT_FLOAT_EQ(boardCamera->GetZoom(), startZoom);
        ExpectNear(PannedPixels(from), (c.firstTo + c.secondTo) / 2.0f - midpoint);
        Send({InputEvent::TouchUp(0, c.firstTo), InputEvent::TouchUp(1, c.secondTo)});
    }
}

// ---- where a click lands --------------------------------------------------------------------

// A board of 4 x 3 spots of 16 units centred on the origin, seen from straight in front.
class SmallBoard : public BoardInputTest {
protected:
    void SetUp() override {
        BoardInputTest::SetUp();
        board.BoardBounds = {{0, 0, 0}, {32, 24, 0}};
        board.SpotSize = {16, 16};
        board.Width = 4;
        board.Height = 3;
        Vars::SetBoardDimensions(board);
        Rules::BuildBoard({"rrrr", "rrrr", "rrrr"});
        Rules::UncoverBoard();
        boardCamera->Warp({0, 0, -100});
        Frame();
    }

    // Clicks with the left button where the world point lies on the screen.
    void ClickAt(Vector2 world) {
        const Vector3 screen = controls->boardCamera->WorldToScreenPoint({world, 0});
        Send({InputEvent::MouseButtonDown(MouseButton::Left, {screen.x, screen.y})});
        Send({InputEvent::MouseButtonUp(MouseButton::Left, {screen.x, screen.y})});
    }
    // The spot the wrong-guess burst was moved to, as (column, row).
    Vector2 BurstSpot() const {
        const Vector3 at = WrongParticleView::wrongParticlesStatic->transform().position();
        return board.GetSpotFromPosition({at.x, at.y});
    }

    BoardDimensions board;
};

TEST_F(SmallBoard, AClickGuessesTheSpotUnderItAndPlaysTheFeedbackOfTheVerdict) {
    ColorController::SetColor(1);  // green: every guess is wrong and changes nothing
    struct Case {
        Vector2 world;
        Vector2 spot;  // column, row
    };
    const Case cases[] = {
        {{0, 0}, {2, 1}},  // the board's centre
        {{-31.9f, 23.9f}, {0, 0}}, {{31.9f, 23.9f}, {3, 0}}, {{-31.9f, -23.9f}, {0, 2}},
        {{31.9f, -23.9f}, {3, 2}}, {{-8, 8.1f}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.world.x << ", " << c.world.y);
        const int before = wrongPlays;
        ClickAt(c.world);
        EXPECT_EQ(wrongPlays, before + 1);
        EXPECT_EQ(BurstSpot(), c.spot);
    }
    // Off the board: nothing is guessed and nothing plays.
    const int wrong = wrongPlays;
    for (Vector2 off : {Vector2{0, 24.5f}, Vector2{32.5f, 0}, Vector2{-40, -30}}) {
        ClickAt(off);
    }
    EXPECT_EQ(wrongPlays, wrong);

    ColorController::SetColor(0);
    ClickAt({0, 0});
    EXPECT_EQ(Guessed(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(correctPlays, 1);
    EXPECT_EQ(wrongPlays, wrong);
}

TEST_F(SmallBoard, AClickOnABoardWithoutSpotsGuessesNothing) {
    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Vector3 extents;
        std::int32_t width;
        std::int32_t height;
    };
    const Case cases[] = {
        {"before the first board", {0, 0, 0}, 0, 0},
        {"no size", {0, 0, 0}, 4, 3},
        {"spots far below a unit", {1e-30f, 1e-30f, 0}, 4, 3},
        {"infinite", {infinity, infinity, 0}, 4, 3},
        {"not a number", {nan, nan, 0}, 4, 3},
        // Rows counted from the top beyond int range below the board.
        {"more spots than int holds",
         {32, 8, 0},
         std::numeric_limits<std::int32_t>::max(),
         std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardDimensions degenerate;
        degenerate.BoardBounds = {{0, 0, 0}, c.extents};
        degenerate.Width = c.width;
        degenerate.Height = c.height;
        Vars::SetBoardDimensions(degenerate);
        for (Vector2 at : {Vector2{-31, -23}, Vector2{31, 23}, Vector2{0, -16}}) {
            ClickAt(at);
        }
    }
    EXPECT_TRUE(Guessed().empty());
    EXPECT_EQ(correctPlays, 0);
    EXPECT_EQ(wrongPlays, 0);
}

TEST_F(BoardInputTest, ThePanelSpansTenTimesTheBoardWheneverTheBoardHasASize) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform().SetLocalScale({2, 2, 1});
    controls->transform().SetParent(&parent->transform(), false);
    BoardDimensions board;
    board.BoardBounds = {{0, 0, 0}, {8, 6, 0}};
    board.Width = 1;
    Vars::SetBoardDimensions(board);
    EXPECT_EQ(controls->transform().localScale(), (Vector3{80, 60, 10}));

    for (Vector3 extents : {Vector3{0, 6, 0}, Vector3{8, 1e-39f, 0},
                            Vector3{std::numeric_limits<float>::infinity(), 6, 0}}) {
        board.BoardBounds.extents = extents;
        Vars::SetBoardDimensions(board);
        EXPECT_EQ(controls->transform().localScale(), (Vector3{80, 60, 10}));
    }
    parent->transform().SetLocalScale({0, 2, 1});
    board.BoardBounds.extents = {4, 4, 0};
    Vars::SetBoardDimensions(board);
    EXPECT_EQ(controls->transform().localScale(), (Vector3{80, 60, 10}));
}

// ---- the interface in front -----------------------------------------------------------------

// An overlay canvas with a 200 x 200 px element around the middle of the screen.
class InterfaceOverBoard : public BoardInputTest {
protected:
    void SetUp() override {
        BoardInputTest::SetUp();
        engine::Engine::Instance().hooks.layout = [] { engine::Canvas::LayoutAll(); };
        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("HUD");
        canvas->AddComponent<engine::Canvas>();
        element = engine::GameObject::Create<engine::RectTransform>("Element");
        auto& rect = *element->GetComponent<engine::RectTransform>();
        rect.SetParent(&canvas->transform(), false);
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition(kMiddle);
        rect.SetSizeDelta({200, 200});
        element->AddComponent<engine::Graphic>();
        world.EndConstruction();
        Frame();
    }

    engine::GameObject* element = nullptr;
};

TEST_F(InterfaceOverBoard, TheInterfaceTakesThePressAndTheBoardBehindItDoesNot) {
    Send({InputEvent::MouseButtonDown(MouseButton::Left, kMiddle)});
    Send({InputEvent::MouseButtonUp(MouseButton::Left, kMiddle)});
    EXPECT_TRUE(Guessed().empty());

    // Beside it the board takes the click: the spot 150 px right of the middle.
    Send({InputEvent::MouseButtonDown(MouseButton::Left, kMiddle + Vector2{150, 0})});
    Send({InputEvent::MouseButtonUp(MouseButton::Left, kMiddle + Vector2{150, 0})});
    EXPECT_EQ(Guessed(), (std::vector<std::int32_t>{15, 11}));
}

TEST_F(InterfaceOverBoard, AButtonOverTheBoardPassesItsDragsOnButNotItsTaps) {
    for (const bool withButton : {true, false}) {
        SCOPED_TRACE(withButton ? "with a button" : "without one");
        engine::GameObject* holder = engine::GameObject::Create<engine::RectTransform>("Holder");
        holder->transform().SetParent(&element->transform(), false);
        engine::Button* button = withButton ? holder->AddComponent<engine::Button>() : nullptr;
        holder->AddComponent<TouchInputForwarder>()->draggablePanel = controls;
        auto& rect = *holder->GetComponent<engine::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        holder->AddComponent<engine::Graphic>();
        Frame();

        // A tap presses the button's object and guesses nothing.
        Send({InputEvent::TouchDown(0, kMiddle)});
        Send({InputEvent::TouchUp(0, kMiddle)});
        EXPECT_TRUE(Guessed().empty());

        // A drag from it pans the board; past 25 px the button stops taking presses until the
        // drag ends.
        const Vector3 from = user->position();
        Send({InputEvent::TouchDown(0, kMiddle)});
        Send({InputEvent::TouchMove(0, kMiddle + Vector2{0, 20})});
        ExpectNear(PannedPixels(from), {0, 20});
        if (button != nullptr) {
            EXPECT_TRUE(button->interactable);
        }
        Send({InputEvent::TouchMove(0, kMiddle + Vector2{0, 60})});
        ExpectNear(PannedPixels(from), {0, 60});
        if (button != nullptr) {
            EXPECT_FALSE(button->interactable);
        }
        Send({InputEvent::TouchUp(0, kMiddle + Vector2{0, 60})});
        if (button != nullptr) {
            EXPECT_TRUE(button->interactable);
        }
        EXPECT_TRUE(Guessed().empty());

        // The finger's slot was given back: a new finger drags alone, it does not pinch.
        const Vector3 before = user->position();
        Send({InputEvent::TouchDown(1, {100, 1500})});
        Send({InputEvent::TouchMove(1, {130, 1500})});
        ExpectNear(PannedPixels(before), {30, 0});
        Send({InputEvent::TouchUp(1, {130, 1500})});
        engine::World::Instance().DestroyImmediate(holder);
    }
}

}  // namespace
