/*
 * Builds the quad from four corners, counter-clockwise from the bottom left, split into two
 * triangles along the 0–2 diagonal.
 */
#include "MeshData.h"

namespace engine {

MeshData MeshData::Quad() {
    const Color white{1, 1, 1, 1};
    return {
        .positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}},
        .uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        .colors = {white, white, white, white},
        .indices = {0, 1, 2, 0, 2, 3},
    };
}

}  // namespace engine
