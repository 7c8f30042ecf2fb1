#pragma once

namespace engine {

enum class TextureFilter { Point, Linear };
enum class TextureWrap { Clamp, Repeat };

// A texture of 8-bit red, green, blue and alpha channels. Texel (x, y) has y = 0 in the
// first row uploaded, which is drawn at the bottom where a mesh's uv (0, 0) is.
struct TextureSettings {
    int width = 1;
    int height = 1;
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    // Mipmaps are rebuilt after every upload.
    bool mipmaps = false;
    // True: the texels are sRGB-encoded colours, which the shader reads converted to linear
    // values. False: the bytes reach the shader as stored. The engine renders in gamma
    // space, so its colour textures, like its data textures, are made with false.
    bool srgb = false;

    bool operator==(const TextureSettings&) const = default;
};

}  // namespace engine
