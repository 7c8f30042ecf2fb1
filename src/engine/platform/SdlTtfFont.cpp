/*
 * Renders text to RGBA images and measures it with one TrueType font. The font object holds a
 * single current size, so Render, MeasureWidth and LineHeight each call Resize first and never
 * rely on the size an earlier call left. Failures come back as results with a message built by
 * Failure.
 */
#include "SdlTtfFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "SurfaceImage.h"

namespace engine {
namespace {

// The size the font is opened at; every render sets its own.
constexpr int kOpeningSize = 32;

std::string TtfError() {
    return TTF_GetError();
}

}  // namespace

std::unique_ptr<SdlTtfFont> SdlTtfFont::Open(const std::string& path, std::string& error) {
    // SDL_ttf counts its initialisations: each font holds one until it goes.
    if (TTF_Init() != 0) {
        error = "The font " + path + " cannot be opened: " + TtfError();
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), kOpeningSize);
    if (!font) {
        error = "The font " + path + " cannot be opened: " + TtfError();
        // No object exists yet whose destructor would give back the TTF_Init above, so it is done
        // here, after the error text has been read.
        TTF_Quit();
        return nullptr;
    }
    return std::unique_ptr<SdlTtfFont>(new SdlTtfFont(font, path));
}

SdlTtfFont::~SdlTtfFont() {
    // The font goes first, because the last TTF_Quit shuts down the library that owns its
    // resources.
    TTF_CloseFont(font_);
    TTF_Quit();
}

std::string SdlTtfFont::Failure(const std::string& text, int pixelSize,
                                const std::string& cause) const {
    return "the font " + path_ + " cannot render \"" + text + "\" at " + std::to_string(pixelSize) +
           " pixels: " + cause;
}

std::optional<std::string> SdlTtfFont::Resize(const std::string& text, int pixelSize) {
    if (pixelSize < 1) {
        return Failure(text, pixelSize, "the size must be 1 or more");
    }
    if (TTF_SetFontSize(font_, pixelSize) != 0) {
        return Failure(text, pixelSize, TtfError());
    }
    return std::nullopt;
}

LoadResult<RgbaImage> SdlTtfFont::Render(const std::string& text, int pixelSize) {
    // Resize returns an error or nothing, so a filled optional means failure.
    if (auto error = Resize(text, pixelSize)) {
        return LoadResult<RgbaImage>::Failure(std::move(*error));
    }
    // The colour is white throughout; the anti-aliased glyph shapes are in the alpha channel.
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) {
        return LoadResult<RgbaImage>::Failure(Failure(text, pixelSize, TtfError()));
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check, so that the failing path releases it too.
    SDL_FreeSurface(glyphs);
    if (!rgba) {
        return LoadResult<RgbaImage>::Failure(Failure(text, pixelSize, SDL_GetError()));
    }
    RgbaImage image = ImageFromSurface(rgba);
    SDL_FreeSurface(rgba);
    return LoadResult<RgbaImage>::Success(std::move(image));
}

LoadResult<int> SdlTtfFont::MeasureWidth(const std::string& text, int pixelSize) {
    if (auto error = Resize(text, pixelSize)) {
        return LoadResult<int>::Failure(std::move(*error));
    }
    int width = 0;
    if (TTF_SizeUTF8(font_, text.c_str(), &width, nullptr) != 0) {
        return LoadResult<int>::Failure(Failure(text, pixelSize, TtfError()));
    }
    return LoadResult<int>::Success(width);
}

LoadResult<int> SdlTtfFont::LineHeight(int pixelSize) {
    // The height depends on the size alone; the empty text only fills the place in the error
    // message.
    if (auto error = Resize("", pixelSize)) {
        return LoadResult<int>::Failure(std::move(*error));
    }
    return LoadResult<int>::Success(TTF_FontHeight(font_));
}

}  // namespace engine
