/*
 * Checks how texels edited on the CPU reach the device. Writing texels changes only the CPU copy;
 * Apply() or ApplyRows() marks what is to go up, and the next Prepare() makes the device texture
 * if needed, uploads the marked part and returns the handle. The tests stamp each row with its own
 * red value, so the rows read back from the recording device tell which ones were uploaded.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RecordingRenderDevice.h"

namespace engine {
namespace {

// Width and height differ, so an offset computed with the axes swapped lands on another texel.
// DeviceRows() uses these constants and suits only textures of this size.
constexpr int kWidth = 3;
constexpr int kHeight = 4;
constexpr TextureSettings kSettings{.filter = TextureFilter::Point, .wrap = TextureWrap::Repeat};

// Every texel of row y on the CPU is y + 1 + `stamp` in red.
void StampRows(Texture2D& texture, int stamp) {
    // Writes through pixels(), which marks nothing: without an Apply() or ApplyRows() afterwards
    // the device keeps its old rows.
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            texture.pixels()[(static_cast<std::size_t>(y) * texture.width() + x) * 4] =
                static_cast<std::uint8_t>(y + 1 + stamp);
        }
    }
}

// The red byte of each row's first texel on the device.
std::vector<int> DeviceRows(const RecordingRenderDevice& device, TextureHandle handle) {
    std::vector<int> rows;
    // The handle must belong to a texture that still exists on this device, since the result is
    // dereferenced unchecked.
    const RecordingRenderDevice::Texture* texture = device.texture(handle);
    for (int y = 0; y < kHeight; ++y) {
        rows.push_back(texture->texels[static_cast<std::size_t>(y) * kWidth * 4]);
    }
    return rows;
}

TEST(Texture2D, TexelsAreKeptRowZeroFirstAndRoundedToBytes) {
    Texture2D texture(kWidth, kHeight, kSettings);
    EXPECT_EQ(texture.pixels().size(), std::size_t{kWidth * kHeight * 4});
    EXPECT_EQ(texture.GetPixel(2, 3), (Color{0, 0, 0, 0})) << "texels start transparent black";
    EXPECT_EQ(texture.settings(), (TextureSettings{kWidth, kHeight, TextureFilter::Point,
                                                   TextureWrap::Repeat, false, false}));

    // Values are clamped, scaled by 255 and rounded: 0.5 gives 127.5 and so 128, 1.5 gives 255, -1
    // gives 0 and 0.2 gives 51.
    texture.SetPixel(1, 2, {0.5f, 1.5f, -1.0f, 0.2f});
    // Texel (1, 2) is the eighth of the texture, so its four bytes start at (2 * 3 + 1) * 4 = 28.
    const std::size_t offset = (2 * kWidth + 1) * 4;
    EXPECT_EQ(std::vector<std::uint8_t>(texture.pixels().begin() + offset,
                                        texture.pixels().begin() + offset + 4),
              (std::vector<std::uint8_t>{128, 255, 0, 51}));
    // Read back from the bytes, so red is 128/255, about 0.502, and no longer the 0.5 that was
    // set.
    EXPECT_EQ(texture.GetPixel(1, 2), (Color{128 / 255.0f, 1, 0, 0.2f}));
}

TEST(Texture2D, ANewDeviceTextureGetsTheAppliedTexelsWhole) {
    RecordingRenderDevice device;
    Texture2D untouched(kWidth, kHeight, kSettings);
    const TextureHandle blank = untouched.Prepare(device);
    ASSERT_NE(device.texture(blank), nullptr);
    EXPECT_EQ(device.texture(blank)->settings, untouched.settings());
    EXPECT_EQ(device.texture(blank)->uploads, 0) << "a texture never applied is all zeros";

    Texture2D applied(kWidth, kHeight, kSettings);
    StampRows(applied, 0);
    // Marks row 1 alone, yet all four rows must arrive: a new device texture holds nothing yet
    // that a partial upload could build on.
    applied.ApplyRows(1, 1);
    const TextureHandle handle = applied.Prepare(device);
    EXPECT_EQ(device.texture(handle)->uploads, 1);
    EXPECT_TRUE(device.texture(handle)->regionUploads.empty()) << "one whole upload";
    EXPECT_EQ(DeviceRows(device, handle), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(applied.Prepare(device), handle) << "made once";
}

// After a first whole upload, every row changes on the CPU; then `mark` marks some.
struct MarkCase {
    // Also becomes the test's name suffix, so it has to be unique and made of letters and digits.
    std::string name;
    std::function<void(Texture2D&)> mark;
    std::vector<PixelRect> regions;  // the region uploads it makes
    // Counts whole and region uploads together, without the first one. A whole upload shows as 1
    // here with no regions.
    int uploads;
    std::vector<int> rows;  // the device's rows after the next Prepare
};

class Texture2DMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(Texture2DMarks, OnlyTheMarkedRowsAreUploaded) {
    const MarkCase& marks = GetParam();
    RecordingRenderDevice device;
    Texture2D texture(kWidth, kHeight, kSettings);
    StampRows(texture, 0);
    texture.Apply();
    const TextureHandle handle = texture.Prepare(device);
    // The device still holds 1 to 4 while the CPU now holds 11 to 14, so each row on the device
    // shows whether it was sent again.
    StampRows(texture, 10);

    marks.mark(texture);
    EXPECT_EQ(texture.Prepare(device), handle);
    EXPECT_EQ(device.texture(handle)->uploads, 1 + marks.uploads);
    EXPECT_EQ(device.texture(handle)->regionUploads, marks.regions);
    EXPECT_EQ(DeviceRows(device, handle), marks.rows);

    // Nothing was marked since the last call, so the count must stay as it was.
    texture.Prepare(device);
    EXPECT_EQ(device.texture(handle)->uploads, 1 + marks.uploads) << "marks are cleared";
}

INSTANTIATE_TEST_SUITE_P(
    Marks, Texture2DMarks,
    ::testing::Values(
        MarkCase{"Nothing", [](Texture2D&) {}, {}, 0, {1, 2, 3, 4}},
        MarkCase{"OneRow",
                 [](Texture2D& marked) { marked.ApplyRows(2, 1); },
                 {{0, 2, kWidth, 1}},
                 1,
                 {1, 2, 13, 4}},
        MarkCase{"NoRows", [](Texture2D& marked) { marked.ApplyRows(3, 0); }, {}, 0, {1, 2, 3, 4}},
        MarkCase{"BandsJoin",
                 [](Texture2D& marked) {
                     // Rows 2 and 0 are marked, and one band from 0 to 2 goes up. Row 1 lies
                     // between them and is sent too, hence the 12.
                     marked.ApplyRows(2, 1);
                     marked.ApplyRows(0, 1);
                 },
                 {{0, 0, kWidth, 3}},
                 1,
                 {11, 12, 13, 4}},
        MarkCase{"Apply", [](Texture2D& marked) { marked.Apply(); }, {}, 1, {11, 12, 13, 14}},
        MarkCase{"BandsCoveringAllRows",
                 [](Texture2D& marked) {
                     // Rows 0 to 1 and 2 to 3 join into all four, which goes up as a whole upload
                     // and not as a region.
                     marked.ApplyRows(0, 2);
                     marked.ApplyRows(2, 2);
                 },
                 {},
                 1,
                 {11, 12, 13, 14}}),
    [](const auto& test) { return test.param.name; });

TEST(Texture2D, TheDeviceTextureGoesWithItsTextureOrItsDevice) {
    RecordingRenderDevice device;
    auto texture = std::make_unique<Texture2D>(kWidth, kHeight, kSettings);
    const TextureHandle first = texture->Prepare(device);
    texture.reset();
    EXPECT_EQ(device.texture(first), nullptr) << "freed with the texture";

    Texture2D moving(kWidth, kHeight, kSettings);
    StampRows(moving, 0);
    moving.Apply();
    const TextureHandle onFirst = moving.Prepare(device);
    {
        RecordingRenderDevice second;
        // Moving to another device frees the texture on the first and uploads the applied texels
        // again, with no new Apply().
        const TextureHandle onSecond = moving.Prepare(second);
        EXPECT_EQ(device.texture(onFirst), nullptr) << "one device at a time";
        EXPECT_EQ(DeviceRows(second, onSecond), (std::vector<int>{1, 2, 3, 4}));
    }
    // The second device is gone: it freed its texture, and the texture is made again.
    const TextureHandle again = moving.Prepare(device);
    EXPECT_EQ(DeviceRows(device, again), (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace engine
