#include "Mesh.h"

#include "IRenderDevice.h"

namespace engine {

Mesh::Mesh(MeshData data) : data_(std::move(data)) {}

std::shared_ptr<Mesh> Mesh::Quad() {
    return std::make_shared<Mesh>(MeshData::Quad());
}

void Mesh::SetData(MeshData data) {
    data_ = std::move(data);
    changed_ = true;
}

MeshHandle Mesh::Prepare(IRenderDevice& device) {
    MeshHandle handle = resource_.On(device);
    if (!handle) {
        handle = device.CreateMesh(data_, MeshUsage::Static);
        resource_.Set(device, handle);
    } else if (changed_) {
        device.UpdateMesh(handle, data_);
    }
    changed_ = false;
    return handle;
}

}  // namespace engine
