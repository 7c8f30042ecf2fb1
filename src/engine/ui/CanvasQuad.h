#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Mesh.h"

namespace engine {

// The quad a graphic draws in its rectangle's local space: an area, the part of the texture
// it shows and the graphic's colour as the vertex colour. The mesh is rewritten only when one
// of them changed, so that an unchanged graphic costs its draw call alone.
class CanvasQuad {
public:
    // `area` in local units; `uvs` in texture coordinates, (0, 0) at the bottom left.
    void Set(const Rect& area, const Rect& uvs, const Color& color);
    Mesh& mesh() { return mesh_; }

private:
    bool set_ = false;
    Rect area_;
    Rect uvs_;
    Color color_;
    Mesh mesh_{MeshData::Quad()};
};

}  // namespace engine
