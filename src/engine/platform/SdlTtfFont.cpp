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
        TTF_Quit();
        return nullptr;
    }
    return std::unique_ptr<SdlTtfFont>(new SdlTtfFont(font, path));
}

SdlTtfFont::~SdlTtfFont() {
    TTF_CloseFont(font_);
    TTF_Quit();
}

LoadResult<RgbaImage> SdlTtfFont::Render(const std::string& text, int pixelSize) {
    const auto fail = [&](const std::string& cause) {
        return LoadResult<RgbaImage>::Failure("the font " + path_ + " cannot render \"" + text +
                                              "\" at " + std::to_string(pixelSize) +
                                              " pixels: " + cause);
    };
    if (pixelSize < 1) {
        return fail("the size must be 1 or more");
    }
    if (TTF_SetFontSize(font_, pixelSize) != 0) {
        return fail(TtfError());
    }
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) {
        return fail(TtfError());
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) {
        return fail(SDL_GetError());
    }
    RgbaImage image = ImageFromSurface(rgba);
    SDL_FreeSurface(rgba);
    return LoadResult<RgbaImage>::Success(std::move(image));
}

}  // namespace engine
