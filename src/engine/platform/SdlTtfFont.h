#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/IFont.h"

struct _TTF_Font;

namespace engine {

// The interface's font from a TrueType file, rendered by SDL_ttf with anti-aliased glyphs.
class SdlTtfFont final : public IFont {
public:
    // The game's fonts, from Debian's fonts-dejavu-core: DejaVu Sans for its texts and
    // DejaVu Sans Mono for those whose characters must line up.
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kMonoPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

    // Null, with `error` naming the file and the cause, when it cannot be read as a font.
    static std::unique_ptr<SdlTtfFont> Open(const std::string& path, std::string& error);
    SdlTtfFont(const SdlTtfFont&) = delete;
    SdlTtfFont& operator=(const SdlTtfFont&) = delete;
    ~SdlTtfFont() override;

    LoadResult<RgbaImage> Render(const std::string& text, int pixelSize) override;
    LoadResult<int> MeasureWidth(const std::string& text, int pixelSize) override;
    LoadResult<int> LineHeight(int pixelSize) override;

private:
    SdlTtfFont(_TTF_Font* font, std::string path) : font_(font), path_(std::move(path)) {}
    // Sets the font to `pixelSize`; the error names the font, `text` and the size.
    std::optional<std::string> Resize(const std::string& text, int pixelSize);
    std::string Failure(const std::string& text, int pixelSize, const std::string& cause) const;

    _TTF_Font* font_;
    std::string path_;
};

}  // namespace engine
