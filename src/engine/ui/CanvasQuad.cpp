/*
 * Writes a rectangle's corners, texture coordinates and colour into a four-vertex mesh, and skips
 * the work when the inputs equal those of the last call.
 */
#include "CanvasQuad.h"

#include <array>

namespace engine {

void CanvasQuad::Set(const Rect& area, const Rect& uvs, const Color& color) {
    // Without set_, a first call whose values equal the members' initial ones would leave the mesh
    // unwritten.
    if (set_ && area == area_ && uvs == uvs_ && color == color_) {
        return;
    }
    set_ = true;
    area_ = area;
    uvs_ = uvs;
    color_ = color;
    // In MeshData::Quad's order of corners: bottom left, bottom right, top right, top left.
    constexpr std::array<Vector2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    MeshData& data = mesh_.EditData();
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        const Vector2 corner = kCorners[i];
        // An area with x = -50 and width 100 puts the left corners at -50 and the right ones at
        // 50.
        data.positions[i] = {area.x + corner.x * area.width, area.y + corner.y * area.height, 0};
        data.uvs[i] = {uvs.x + corner.x * uvs.width, uvs.y + corner.y * uvs.height};
        data.colors[i] = color;
    }
}

}  // namespace engine
