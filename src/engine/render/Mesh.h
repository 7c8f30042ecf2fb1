#pragma once

#include <memory>

#include "DeviceResource.h"
#include "MeshData.h"
#include "RenderHandle.h"

namespace engine {

class IRenderDevice;

// Triangles kept on the CPU and made on the device when first drawn. A mesh rewritten often
// (every frame) is made `MeshUsage::Dynamic`, so that the device keeps it where rewriting is
// cheap.
class Mesh {
public:
    explicit Mesh(MeshData data, MeshUsage usage = MeshUsage::Static);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // A new 1 × 1 square centred on the origin, uv (0, 0) at the bottom left (MeshData::Quad).
    static std::shared_ptr<Mesh> Quad();

    const MeshData& data() const { return data_; }
    // Uploaded again before the next draw.
    void SetData(MeshData data);
    // The data to rewrite in place, its storage kept; uploaded again before the next draw.
    MeshData& EditData();

    // Makes the device mesh on first use, or rewrites it after SetData or EditData.
    MeshHandle Prepare(IRenderDevice& device);

private:
    MeshData data_;
    MeshUsage usage_;
    bool changed_ = false;
    DeviceResource<MeshHandle> resource_;
};

}  // namespace engine
