#pragma once

#include <cstdint>

namespace engine {

// Names a resource that a render device made; 0 names nothing. Handles of one device mean
// nothing to another.
template <class Tag>
struct RenderHandle {
    std::uint32_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const RenderHandle&) const = default;
};

using TextureHandle = RenderHandle<struct TextureTag>;
using MeshHandle = RenderHandle<struct MeshTag>;
using ProgramHandle = RenderHandle<struct ProgramTag>;

}  // namespace engine
