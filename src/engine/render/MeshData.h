#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// Whether a mesh is written once or rewritten often; a hint for where the device keeps it.
enum class MeshUsage { Static, Dynamic };

// Triangles: every three indices name the corners of one. `uvs` and `colors` are empty or
// hold one value per position; every index is below the number of positions.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;

    // A 1 × 1 square centred on the origin in the x-y plane, facing -z, in white; uv (0, 0)
    // at its bottom left corner.
    static MeshData Quad();

    bool operator==(const MeshData&) const = default;
};

}  // namespace engine
