/*
 * Keeps edits cheap by only raising a flag; the next Prepare spends it on a single create or
 * update.
 */
#include "Mesh.h"

#include "IRenderDevice.h"

namespace engine {

Mesh::Mesh(MeshData data, MeshUsage usage) : data_(std::move(data)), usage_(usage) {}

std::shared_ptr<Mesh> Mesh::Quad() {
    return std::make_shared<Mesh>(MeshData::Quad());
}

void Mesh::SetData(MeshData data) {
    EditData() = std::move(data);
}

MeshData& Mesh::EditData() {
    // Call this again for each round of edits: writes through a reference kept past Prepare raise
    // no flag.
    changed_ = true;
    return data_;
}

MeshHandle Mesh::Prepare(IRenderDevice& device) {
    MeshHandle handle = resource_.On(device);
    if (!handle) {
        handle = device.CreateMesh(data_, usage_);
        resource_.Set(device, handle);
    } else if (changed_) {
        device.UpdateMesh(handle, data_);
    }
    changed_ = false;
    return handle;
}

}  // namespace engine
