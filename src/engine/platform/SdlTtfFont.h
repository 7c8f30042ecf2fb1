#pragma once

#include <memory>
#include <string>

#include "engine/ui/IFont.h"

struct _TTF_Font;

namespace engine {

// The interface's font from a TrueType file, rendered by SDL_ttf with anti-aliased glyphs.
class SdlTtfFont final : public IFont {
public:
    // The game's font: DejaVu Sans, from Debian's fonts-dejavu-core.
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Null, with `error` naming the file and the cause, when it cannot be read as a font.
    static std::unique_ptr<SdlTtfFont> Open(const std::string& path, std::string& error);
    SdlTtfFont(const SdlTtfFont&) = delete;
    SdlTtfFont& operator=(const SdlTtfFont&) = delete;
    ~SdlTtfFont() override;

    LoadResult<RgbaImage> Render(const std::string& text, int pixelSize) override;

private:
    SdlTtfFont(_TTF_Font* font, std::string path) : font_(font), path_(std::move(path)) {}

    _TTF_Font* font_;
    std::string path_;
};

}  // namespace engine
