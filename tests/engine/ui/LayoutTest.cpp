/*
 * Checks where grid and row layouts place their children, in screen pixels. Each test builds
 * panels on a canvas, runs a frame so that the layout hook arranges them, and compares the
 * resulting rectangles with ones worked out by hand. Later steps change children, sizes or the
 * screen and run another frame, which shows that the layouts follow such changes without being
 * told. Expected boxes are listed in the order the test holds the children, which need not be
 * their order on screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RowLayout.h"

namespace engine::Testing {
namespace {

// A screen rectangle in pixels: lower left corner and size.
struct Box {
    float x, y, width, height;
    // Compares the floats exactly, which suits these tests because the expected positions and
    // sizes are whole pixels.
    bool operator==(const Box&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Box;
// failed comparisons then print readable rectangles.
void PrintTo(const Box& box, std::ostream* out) {
    *out << "(" << box.x << ", " << box.y << ", " << box.width << " x " << box.height << ")";
}

Box ScreenBox(const RectTransform& rect) {
    // Corners 0 and 2 are opposite each other, lower left and upper right, so their difference is
    // the size.
    const auto corners = rect.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

// An overlay canvas on a 1280 × 720 screen, laid out in each frame's layout phase.
class Layouts : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Layout happens inside Frame() through this hook, so a test has to run a frame between a
        // change and reading the boxes.
        Engine::Instance().hooks.layout = [] { Canvas::LayoutAll(); };
        canvas = &MakeCanvas("canvas");
    }

    // `count` children of `parent`, each `width` × `height` placed anywhere.
    static std::vector<RectTransform*> AddChildren(RectTransform& parent, int count, float width,
                                                   float height) {
        std::vector<RectTransform*> children;
        for (int i = 0; i < count; ++i) {
            children.push_back(
                &MakePanel(("child" + std::to_string(i)).c_str(), parent, 3, 7, width, height));
        }
        return children;
    }

    // Keeps the order of the list passed in, not the sibling order, so a box can be matched to its
    // child after a reordering.
    static std::vector<Box> Boxes(const std::vector<RectTransform*>& children) {
        std::vector<Box> boxes;
        for (const RectTransform* child : children) {
            boxes.push_back(ScreenBox(*child));
        }
        return boxes;
    }

    Canvas* canvas = nullptr;
};

TEST_F(Layouts, AGridFillsRowsOfCellsFromTheTopAndFollowsItsChildrenAndItsRectangle) {
    // 500 × 300 from (100, 100): four 100 × 50 columns 10 apart fit (430 wide, centred 35 in);
    // rows 20 apart from the top edge at 400 down.
    RectTransform& area = MakePanel("grid", canvas->transform(), 100, 100, 500, 300);
    auto& grid = *area.gameObject().AddComponent<GridLayout>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 20};
    std::vector<RectTransform*> cells = AddChildren(area, 6, 30, 30);
    // A pivot in the upper left corner must not shift the cell: the grid has to allow for it when
    // it sets the position.
    cells[1]->SetPivot({0, 1});

    // A cell's lower edge: 400 - 50 = 350 in the first row, and 350 - 20 - 50 = 280 in the second.
    // Columns step by 100 + 10 = 110.
    const auto row0 = [](float x) { return Box{x, 350, 100, 50}; };
    const auto row1 = [](float x) { return Box{x, 280, 100, 50}; };
    // The steps build on one another, and each list of boxes is in order of creation, from
    // cells[0] to cells[5].
    const struct {
        const char* name;
        std::function<void()> change;
        std::vector<Box> boxes;
    } steps[] = {
        {"six cells, whatever their pivots",
         {},
         {row0(135), row0(245), row0(355), row0(465), row1(135), row1(245)}},
        {"a cell deactivated: the later ones move up, it stays where it was",
         [&] { cells[1]->gameObject().SetActive(false); },
         {row0(135), row0(245), row0(245), row0(355), row0(465), row1(135)}},
        {"a new order",
         [&] {
             cells[1]->gameObject().SetActive(true);
             // The last cell becomes the first sibling and takes 135, and the others each move on
             // one place: the third goes to 465 and the fourth starts the second row.
             cells[5]->SetSiblingIndex(0);
         },
         {row0(245), row0(355), row0(465), row1(135), row1(245), row0(135)}},
        {"a narrower rectangle: two columns, centred",
         [&] {
             // Three columns would need 320. Two take 210, which leaves 40, so they start 20 in,
             // at 120 and 230.
             area.SetSizeDelta({250, 300});
         },
         {Box{230, 350, 100, 50}, Box{120, 280, 100, 50}, Box{230, 280, 100, 50},
          Box{120, 210, 100, 50}, Box{230, 210, 100, 50}, Box{120, 350, 100, 50}}},
        {"narrower than a cell: one column, past both edges",
         [&] {
             // One column is kept though it is wider than the area: (50 - 100) / 2 = -25, so it
             // starts at 75. Six rows 70 apart run from 350 down to 0, past the lower edge at 100.
             area.SetSizeDelta({50, 300});
         },
         {Box{75, 280, 100, 50}, Box{75, 210, 100, 50}, Box{75, 140, 100, 50}, Box{75, 70, 100, 50},
          Box{75, 0, 100, 50}, Box{75, 350, 100, 50}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // The first step has no change, and calling an empty std::function would throw.
        if (step.change) {
            step.change();
        }
        Frame();
        EXPECT_EQ(Boxes(cells), step.boxes);
    }
}

TEST_F(Layouts, AStretchedGridIsLaidOutAgainWhenTheWindowIsResized) {
    // Across the whole canvas, 100 in from each edge; 200 × 100 cells 40 apart.
    RectTransform& area = MakePanel("grid", canvas->transform(), 0, 0, 0, 0);
    // With the anchors in opposite corners of the canvas the offsets are margins, so the size
    // follows the screen: 1280 - 200 = 1080 by 720 - 200 = 520.
    area.SetAnchorMax({1, 1});
    area.SetOffsetMin({100, 100});
    area.SetOffsetMax({-100, -100});
    auto& grid = *area.gameObject().AddComponent<GridLayout>();
    grid.cellSize = {200, 100};
    grid.spacing = {40, 40};
    std::vector<RectTransform*> cells = AddChildren(area, 5, 10, 10);
    Frame();
    // 1080 wide: four columns of 920, from 180; the top edge at 620.
    EXPECT_EQ(Boxes(cells), (std::vector<Box>{{180, 520, 200, 100},
                                              {420, 520, 200, 100},
                                              {660, 520, 200, 100},
                                              {900, 520, 200, 100},
                                              {180, 380, 200, 100}}));

    // Portrait, 720 × 1280: 520 wide, two columns of 440, from 140; the top edge at 1180.
    Screen::Set(720, 1280, 96);
    Frame();
    EXPECT_EQ(Boxes(cells), (std::vector<Box>{{140, 1080, 200, 100},
                                              {380, 1080, 200, 100},
                                              {140, 940, 200, 100},
                                              {380, 940, 200, 100},
                                              {140, 800, 200, 100}}));
}

TEST_F(Layouts, ARowCentresItsChildrenAtTheirOwnSizesAndNestsInAGridCell) {
    // A 400 × 100 row from (100, 100) holding 100 × 40, 60 × 60 and 80 × 20, 10 apart:
    // 260 wide, from 70 in.
    RectTransform& area = MakePanel("row", canvas->transform(), 100, 100, 400, 100);
    area.gameObject().AddComponent<RowLayout>()->spacing = 10;
    std::vector<RectTransform*> children{&MakePanel("wide", area, 0, 0, 100, 40),
                                         &MakePanel("square", area, 0, 0, 60, 60),
                                         &MakePanel("low", area, 0, 0, 80, 20)};
    Frame();
    // Across: 170, then 170 + 100 + 10 = 280, then 280 + 60 + 10 = 350. Upwards each child is
    // centred on 150, so the one 40 high starts at 130.
    EXPECT_EQ(Boxes(children),
              (std::vector<Box>{{170, 130, 100, 40}, {280, 120, 60, 60}, {350, 140, 80, 20}}));
    // An inactive child takes neither width nor spacing: 100 + 10 + 80 = 190 is left, which starts
    // (400 - 190) / 2 = 105 in.
    children[1]->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(Boxes({children[0], children[2]}),
              (std::vector<Box>{{205, 130, 100, 40}, {315, 140, 80, 20}}));

    // A row in a grid's cell is arranged in the cell the grid gives it, in the same frame.
    RectTransform& gridArea = MakePanel("grid", canvas->transform(), 600, 100, 300, 300);
    auto& grid = *gridArea.gameObject().AddComponent<GridLayout>();
    // One column fills the 300 wide area, so the cell's lower edge is at 400 - 100 = 300, and the
    // row shrinks from 400 to 300 wide.
    grid.cellSize = {300, 100};
    area.SetParent(&gridArea, false);
    Frame();
    EXPECT_EQ(ScreenBox(area), (Box{600, 300, 300, 100}));
    // The grid has to act before the row inside it. In the new width the children start (300 -
    // 190) / 2 = 55 in, at 655; worked out from the old width it would be 105.
    EXPECT_EQ(Boxes({children[0], children[2]}),
              (std::vector<Box>{{655, 330, 100, 40}, {765, 340, 80, 20}}));
}

}  // namespace
}  // namespace engine::Testing
