#pragma once

#include <memory>
#include <type_traits>

#include "IRenderDevice.h"
#include "RenderHandle.h"

namespace engine {

// The device resource of a texture, mesh or shader: its handle and the device that made it.
// The rule between the two lifetimes: a device frees everything it made when it goes, so a
// resource that outlives its device only forgets the handle and is made again when it is
// next prepared; a resource prepared on a second device frees its handle on the first.
// Destroying the resource frees its handle on a device that is still there.
template <class Handle>
class DeviceResource {
public:
    DeviceResource() = default;
    DeviceResource(const DeviceResource&) = delete;
    DeviceResource& operator=(const DeviceResource&) = delete;
    ~DeviceResource() { Release(); }

    // The handle made on `device`, or none (0) when there is none on it yet.
    Handle On(IRenderDevice& device) {
        if (device_ != nullptr && (lifetime_.expired() || device_ != &device)) {
            Release();
        }
        return handle_;
    }

    // `handle` was just made on `device`.
    void Set(IRenderDevice& device, Handle handle) {
        Release();
        device_ = &device;
        lifetime_ = device.lifetime();
        handle_ = handle;
    }

    void Release() {
        if (handle_ && !lifetime_.expired()) {
            Destroy(*device_, handle_);
        }
        device_ = nullptr;
        lifetime_.reset();
        handle_ = {};
    }

private:
    static void Destroy(IRenderDevice& device, Handle handle) {
        if constexpr (std::is_same_v<Handle, TextureHandle>) {
            device.DestroyTexture(handle);
        } else if constexpr (std::is_same_v<Handle, MeshHandle>) {
            device.DestroyMesh(handle);
        } else {
            static_assert(std::is_same_v<Handle, ProgramHandle>);
            device.DestroyProgram(handle);
        }
    }

    IRenderDevice* device_ = nullptr;
    std::weak_ptr<const void> lifetime_;
    Handle handle_;
};

}  // namespace engine
