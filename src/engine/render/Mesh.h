#pragma once

#include <memory>

#include "DeviceResource.h"
#include "MeshData.h"
#include "RenderHandle.h"

namespace engine {

class IRenderDevice;

// Triangles kept on the CPU and made on the device when first drawn.
class Mesh {
public:
    explicit Mesh(MeshData data);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // A new 1 × 1 square centred on the origin, uv (0, 0) at the bottom left (MeshData::Quad).
    static std::shared_ptr<Mesh> Quad();

    const MeshData& data() const { return data_; }
    // Uploaded again before the next draw.
    void SetData(MeshData data);

    // Makes the device mesh on first use, or rewrites it after SetData.
    MeshHandle Prepare(IRenderDevice& device);

private:
    MeshData data_;
    bool changed_ = false;
    DeviceResource<MeshHandle> resource_;
};

}  // namespace engine
