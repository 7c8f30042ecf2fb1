#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "PngScreenshot.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/gl/GlRenderDevice.h"
#include "game/controllers/level/ShippedPalettes.h"
#include "game/views/board/BoardPalette.h"
#include "game/views/board/BoardStateTexel.h"

namespace {

using Look = BoardStateTexel::State;
using Rgb = std::array<int, 3>;

struct Spot {
    Look look;
    std::uint32_t index;
    std::int32_t count;
};

constexpr int kColumns = 6;
constexpr int kRows = 4;
constexpr int kSpotPixels = 64;

// The looks of the spots that are not coloured, as the shader draws their middles.
constexpr Rgb kCovered{75, 84, 103};
constexpr Rgb kEmpty{34, 37, 45};
constexpr Rgb kGrey{206, 209, 216};

// A palette of 20 colours whose colour 17 lies on the texture's second row.
std::vector<engine::Color> Palette() {
    std::vector<engine::Color> colors(20, {0.5f, 0.5f, 0.5f, 1});
    colors[0] = {217 / 255.0f, 72 / 255.0f, 56 / 255.0f, 1};    // red
    colors[3] = {250 / 255.0f, 214 / 255.0f, 64 / 255.0f, 1};   // yellow
    colors[5] = {26 / 255.0f, 89 / 255.0f, 51 / 255.0f, 1};     // dark green
    colors[17] = {51 / 255.0f, 115 / 255.0f, 217 / 255.0f, 1};  // blue
    return colors;
}

Rgb PaletteRgb(const std::vector<engine::Color>& colors, std::uint32_t index) {
    const engine::Color c = colors[index];
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
            static_cast<int>(c.b * 255 + 0.5f)};
}

// Row 0 is the top row. Every look, with and without a figure, light and dark colours; no
// two rows alike, so that a board drawn upside down or mirrored shows.
const Spot kBoard[kRows][kColumns] = {
    {{Look::Shown, 17, 0},
     {Look::Shown, 17, 0},
     {Look::Covered, 0, 3},
     {Look::Covered, 0, 0},
     {Look::Grey, 0, 2},
     {Look::Grey, 0, 0}},
    {{Look::Shown, 0, 0},
     {Look::Shown, 3, 5},
     {Look::Shown, 5, 4},
     {Look::Empty, 0, 0},
     {Look::Empty, 0, 1},
     {Look::Grey, 0, 8}},
    {{Look::Covered, 0, 0},
     {Look::Covered, 0, 0},
     {Look::Shown, 3, 0},
     {Look::Shown, 5, 0},
     {Look::Grey, 0, 0},
     {Look::Shown, 0, 7}},
    {{Look::Empty, 0, 0},
     {Look::Grey, 0, 6},
     {Look::Covered, 0, 0},
     {Look::Shown, 17, 1},
     {Look::Shown, 3, 2},
     {Look::Shown, 5, 0}},
};

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The board shader drawing a board on a quad in the lower left corner of a hidden window of
// SDL's offscreen driver. Skipped when no OpenGL context can be made.
class BoardShaderDrawing : public ::testing::Test {
protected:
    BoardShaderDrawing(int windowWidth, int windowHeight)
        : windowWidth_(windowWidth), windowHeight_(windowHeight) {}

    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        window_ = engine::SdlWindow::Open(
            {.title = "board test", .width = windowWidth_, .height = windowHeight_, .hidden = true},
            error);
        if (!window_) {
            GTEST_SKIP() << "No OpenGL context under the offscreen driver: " << error;
        }
        device_ = std::make_unique<engine::GlRenderDevice>();
        const std::filesystem::path folder = engine::Testing::TestOutputFolder() / "assets/Shaders";
        auto program = device_->CreateProgram(
            {"Board", ReadText(folder / "Board.vert"), ReadText(folder / "Board.frag")});
        ASSERT_TRUE(program) << program.Error();
        program_ = program.Value();
        mesh_ = device_->CreateMesh(engine::MeshData::Quad(), engine::MeshUsage::Static);
        properties.Set("_FadeNumbers", 1.0f);
        properties.Set("_NumberScale", 1.5f);
        properties.Set("_WaveIntensity", 0.0f);
    }
    void TearDown() override {
        device_.reset();
        window_.reset();
    }

    // Gives the shader a board of columns × rows spots, `spots` row by row from the top, and
    // its palette.
    void Show(int columns, int rows, const std::vector<Spot>& spots,
              const std::vector<engine::Color>& colors) {
        columns_ = columns;
        rows_ = rows;
        BoardPalette palette;
        palette.Rewrite(colors);
        const engine::TextureHandle paletteTexture = device_->CreateTexture(
            {BoardPalette::kSide, BoardPalette::kSide, engine::TextureFilter::Point});
        device_->UploadTexture(paletteTexture, palette.Texels());
        // Linear filtering on the state texture would blend the words of neighbouring
        // spots into other words: the shader must fetch them by index.
        const engine::TextureHandle state =
            device_->CreateTexture({columns, rows, engine::TextureFilter::Linear});
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(columns * rows) * 4, 0);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const Spot& spot = spots[static_cast<std::size_t>(r * columns + c)];
                const std::uint32_t word = BoardStateTexel::Pack(spot.index, spot.count, spot.look);
                const auto at =
                    static_cast<std::size_t>(BoardStateTexel::Index(r, c, columns, rows)) * 4;
                bytes[at] = static_cast<std::uint8_t>(word & 0xFF);
                bytes[at + 1] = static_cast<std::uint8_t>(word >> 8);
            }
        }
        device_->UploadTexture(state, bytes);
        properties.Set("_Pallet", paletteTexture);
        properties.Set("_State", state);
        properties.Set("_Width", static_cast<float>(columns));
        properties.Set("_Height", static_cast<float>(rows));
    }

    // The board drawn spotPixels a spot, and only the board, rows top first.
    engine::RgbaImage Draw(int spotPixels) {
        const int width = columns_ * spotPixels;
        const int height = rows_ * spotPixels;
        device_->SetView({{0, 0, windowWidth_, windowHeight_},
                          glm::mat4(1.0f),
                          glm::ortho(0.0f, static_cast<float>(windowWidth_), 0.0f,
                                     static_cast<float>(windowHeight_), -1.0f, 1.0f)});
        device_->Clear(engine::Color{0, 0, 0, 1}, true);
        engine::DrawCall call;
        call.mesh = mesh_;
        call.program = program_;
        call.properties = &properties;
        const glm::vec3 size(static_cast<float>(width), static_cast<float>(height), 1);
        call.objectToWorld =
            glm::scale(glm::translate(glm::mat4(1.0f), size * glm::vec3(0.5f, 0.5f, 0)), size);
        device_->Draw(call);
        return device_->ReadPixels({0, 0, width, height});
    }

    engine::ShaderProperties properties;

private:
    const int windowWidth_;
    const int windowHeight_;
    int columns_ = 0;
    int rows_ = 0;
    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<engine::GlRenderDevice> device_;
    engine::ProgramHandle program_;
    engine::MeshHandle mesh_;
};

// kBoard, kSpotPixels a spot, filling the window.
class BoardShader : public BoardShaderDrawing {
protected:
    static constexpr int kWidth = kColumns * kSpotPixels;
    static constexpr int kHeight = kRows * kSpotPixels;

    BoardShader() : BoardShaderDrawing(kWidth, kHeight) {}

    void SetUp() override {
        BoardShaderDrawing::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        std::vector<Spot> spots;
        for (const auto& row : kBoard) {
            spots.insert(spots.end(), std::begin(row), std::end(row));
        }
        Show(kColumns, kRows, spots, Palette());
    }

    engine::RgbaImage Draw() { return BoardShaderDrawing::Draw(kSpotPixels); }

    // The pixel at a point of spot (row, col): (0, 0) its middle, ±0.5 its edges, y up.
    static Rgb At(const engine::RgbaImage& image, int row, int col, float x, float y) {
        const int px = static_cast<int>((static_cast<float>(col) + 0.5f + x) * kSpotPixels);
        // Image rows run top first, like the board's.
        const int py = static_cast<int>((static_cast<float>(row) + 0.5f - y) * kSpotPixels);
        const std::size_t at = (static_cast<std::size_t>(py) * kWidth + px) * 4;
        return {image.bytes[at], image.bytes[at + 1], image.bytes[at + 2]};
    }

    // Whether a pixel of a figure's stroke differs from the face around it: by far more than
    // the faint hatch of an uncovered tile does.
    static bool IsInk(const Rgb& pixel, const Rgb& face) {
        constexpr int kInk = 90;
        return std::abs(pixel[0] - face[0]) + std::abs(pixel[1] - face[1]) +
                   std::abs(pixel[2] - face[2]) >
               kInk;
    }

    // Pixels of the spot's middle (a box of half its side) that are ink on its face.
    static int Ink(const engine::RgbaImage& image, int row, int col) {
        int ink = 0;
        const Rgb face = At(image, row, col, 0.3f, 0.3f);
        for (int y = -kSpotPixels / 4; y < kSpotPixels / 4; ++y) {
            for (int x = -kSpotPixels / 4; x < kSpotPixels / 4; ++x) {
                ink += IsInk(At(image, row, col, static_cast<float>(x) / kSpotPixels,
                                static_cast<float>(y) / kSpotPixels),
                             face)
                           ? 1
                           : 0;
            }
        }
        return ink;
    }

    // The rows of the spot's flat middle holding ink.
    static int InkHeight(const engine::RgbaImage& image, int row, int col) {
        const Rgb face = At(image, row, col, -0.35f, 0.0f);
        int top = kSpotPixels;
        int bottom = -1;
        for (int y = 0; y < kSpotPixels; ++y) {
            const float fy = 0.5f - (static_cast<float>(y) + 0.5f) / kSpotPixels;
            for (int x = 0; x < kSpotPixels; ++x) {
                const float fx = (static_cast<float>(x) + 0.5f) / kSpotPixels - 0.5f;
                if (std::abs(fx) < 0.25f && std::abs(fy) < 0.37f &&
                    IsInk(At(image, row, col, fx, fy), face)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        return bottom - top + 1;
    }
};

Rgb LookOf(const Spot& spot) {
    switch (spot.look) {
        case Look::Covered:
            return kCovered;
        case Look::Empty:
            return kEmpty;
        case Look::Grey:
            return kGrey;
        case Look::Shown:
            return PaletteRgb(Palette(), spot.index);
    }
    return {};
}

TEST_F(BoardShader, EverySpotShowsItsLookAndThePaletteColoursExactlyUpright) {
    const engine::RgbaImage image = Draw();
    EXPECT_EQ(
        engine::Testing::WritePng(image, engine::Testing::TestOutputFolder() / "board-states.png"),
        "");
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const Spot& spot = kBoard[r][c];
            if (spot.count != 0 && spot.look != Look::Covered) {
                continue;  // its middle holds a figure
            }
            // The middle and the flat of the tile around it: the spot's own look, not blended
            // with its neighbours'.
            for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {-0.3f, 0.3f}, {0.3f, -0.3f}}) {
                EXPECT_EQ(At(image, r, c, x, y), LookOf(spot))
                    << "row " << r << " column " << c << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(BoardShader, TheFourLooksAreFarApart) {
    const std::vector<Rgb> looks{kCovered, kEmpty, kGrey};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            int distance = 0;
            for (int k = 0; k < 3; ++k) {
                distance += std::abs(looks[i][k] - looks[j][k]);
            }
            EXPECT_GT(distance, 90) << i << " and " << j;
        }
    }
}

TEST_F(BoardShader, UncoveredSpotsShowTheirFigureInAColourThatStandsOut) {
    const engine::RgbaImage image = Draw();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const Spot& spot = kBoard[r][c];
            const bool figure = spot.count != 0 && spot.look != Look::Covered;
            const int ink = Ink(image, r, c);
            if (figure) {
                EXPECT_GT(ink, kSpotPixels * kSpotPixels / 40) << "row " << r << " column " << c;
            } else {
                EXPECT_EQ(ink, 0) << "row " << r << " column " << c;
            }
        }
    }
    // Dark figures on the yellow, light ones on the dark green.
    auto lightest = [&](int row, int col) {
        int most = 0;
        int least = 255 * 3;
        for (float y = -0.25f; y < 0.25f; y += 1.0f / kSpotPixels) {
            for (float x = -0.25f; x < 0.25f; x += 1.0f / kSpotPixels) {
                const Rgb p = At(image, row, col, x, y);
                most = std::max(most, p[0] + p[1] + p[2]);
                least = std::min(least, p[0] + p[1] + p[2]);
            }
        }
        return std::pair{least, most};
    };
    EXPECT_LT(lightest(1, 1).first, 200) << "dark on yellow";
    EXPECT_GT(lightest(1, 2).second, 600) << "light on dark green";
}

TEST_F(BoardShader, FiguresFollowTheirScaleAndFade) {
    properties.Set("_NumberScale", 1.0f);
    const int small = InkHeight(Draw(), 1, 5);
    properties.Set("_NumberScale", 1.5f);
    const int large = InkHeight(Draw(), 1, 5);
    EXPECT_NEAR(static_cast<double>(large) / small, 1.5, 0.1) << small << " " << large;

    properties.Set("_FadeNumbers", 0.0f);
    EXPECT_EQ(Ink(Draw(), 1, 5), 0);
}

TEST_F(BoardShader, TheWaveLightsTheBoard) {
    const engine::RgbaImage still = Draw();
    properties.Set("_WaveIntensity", 1.0f);
    const engine::RgbaImage lit = Draw();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const Rgb before = At(still, r, c, 0.3f, 0.3f);
            const Rgb after = At(lit, r, c, 0.3f, 0.3f);
            EXPECT_GT(after[0] + after[1] + after[2], before[0] + before[1] + before[2] + 30)
                << "row " << r << " column " << c;
        }
    }
}

// Every colour of the shipped levels shown on a spot, each beside an uncovered spot whose
// colour is still hidden, with and without a figure: 16 rows of 16 such pairs.
class UncoveredBesideShippedColours : public BoardShaderDrawing {
protected:
    static constexpr int kPairs = 16;
    static constexpr int kColumns = 2 * kPairs;
    static constexpr int kRows = 16;
    static constexpr int kNearest = 64;  // pixels a spot close up

    UncoveredBesideShippedColours() : BoardShaderDrawing(kColumns * kNearest, kRows * kNearest) {}

    // The share of the pixels of one spot that differ from the same pixels of another by at
    // least `apart` in some channel.
    static double ShareApart(const engine::RgbaImage& image, int spotPixels, int row, int col,
                             int otherCol, int apart) {
        int far = 0;
        for (int y = row * spotPixels; y < (row + 1) * spotPixels; ++y) {
            for (int dx = 0; dx < spotPixels; ++dx) {
                const auto at = [&](int column) {
                    return (static_cast<std::size_t>(y) * image.width + column * spotPixels + dx) *
                           4;
                };
                int most = 0;
                for (std::size_t k = 0; k < 3; ++k) {
                    most = std::max(
                        most, std::abs(image.bytes[at(col) + k] - image.bytes[at(otherCol) + k]));
                }
                far += most >= apart ? 1 : 0;
            }
        }
        return static_cast<double>(far) / (spotPixels * spotPixels);
    }
};

TEST_F(UncoveredBesideShippedColours, AnUncoveredSpotIsToldFromEveryShippedColourAtEveryZoom) {
    // A player tells two spots apart at a glance when a fifth of them differ by a quarter of
    // the range: a light colour and a plain pale tile of about the same brightness do not.
    constexpr int kApart = 64;
    constexpr double kFloor = 0.2;
    const std::vector<engine::Color> colours = LevelTesting::ShippedColours(TINTWAVE_ASSETS_DIR);
    ASSERT_LE(colours.size(), static_cast<std::size_t>(kPairs * kRows));
    for (const std::int32_t figure : {0, 3}) {
        std::vector<Spot> spots;
        for (std::uint32_t i = 0; i < kPairs * kRows; ++i) {
            const std::uint32_t index = i < colours.size() ? i : 0;
            spots.push_back({Look::Shown, index, figure});
            spots.push_back({Look::Grey, index, figure});
        }
        Show(kColumns, kRows, spots, colours);
        // Close up, the start's framing, the farthest zoom of the largest level on a screen
        // 720 pixels high and its victory view, each with the size its camera's distance
        // gives the figures.
        struct Zoom {
            int spotPixels;
            float numberScale;
        };
        for (const Zoom zoom :
             {Zoom{kNearest, 1.5f}, Zoom{24, 1.5f}, Zoom{12, 1.47f}, Zoom{10, 1.3f}}) {
            const int spotPixels = zoom.spotPixels;
            properties.Set("_NumberScale", zoom.numberScale);
            const engine::RgbaImage image = Draw(spotPixels);
            EXPECT_EQ(engine::Testing::WritePng(
                          image, engine::Testing::TestOutputFolder() /
                                     ("board-uncovered-beside-colours-" + std::to_string(figure) +
                                      "-" + std::to_string(spotPixels) + "px.png")),
                      "");
            for (std::size_t i = 0; i < colours.size(); ++i) {
                const int row = static_cast<int>(i) / kPairs;
                const int col = 2 * (static_cast<int>(i) % kPairs);
                const Rgb rgb = PaletteRgb(colours, static_cast<std::uint32_t>(i));
                EXPECT_GE(ShareApart(image, spotPixels, row, col, col + 1, kApart), kFloor)
                    << "colour " << rgb[0] << ", " << rgb[1] << ", " << rgb[2] << " with figure "
                    << figure << " at " << spotPixels << " pixels a spot";
            }
        }
    }
}

}  // namespace
