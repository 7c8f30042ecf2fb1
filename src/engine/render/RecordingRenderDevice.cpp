/*
 * Stands in for a GPU with three maps of resources, keyed by handle id, and one list of commands.
 * Creating and uploading copy the caller's data into the maps; SetView only changes the current
 * view, which each later clear or draw copies into its command. The lookups at the end give tests
 * a way to see what was stored.
 */
#include "RecordingRenderDevice.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace engine {
namespace {

constexpr std::size_t kBytesPerTexel = 4;

}  // namespace

TextureHandle RecordingRenderDevice::CreateTexture(const TextureSettings& settings) {
    // Textures, meshes and programs share one counter, so an id given to one kind is not given to
    // another.
    const TextureHandle handle{nextId_++};
    // Texels start as zeros, so those outside later region uploads read as transparent black.
    textures_[handle.id] = {
        settings,
        std::vector<std::uint8_t>(
            static_cast<std::size_t>(settings.width) * settings.height * kBytesPerTexel, 0),
        0,
        {}};
    return handle;
}

void RecordingRenderDevice::UploadTexture(TextureHandle handle,
                                          std::span<const std::uint8_t> rgba) {
    // `at` throws for a handle that was destroyed or never made, while the Destroy methods ignore
    // one.
    Texture& texture = textures_.at(handle.id);
    assert(rgba.size() == texture.texels.size() &&
           "RecordingRenderDevice::UploadTexture: not width × height texels");
    std::copy(rgba.begin(), rgba.end(), texture.texels.begin());
    ++texture.uploads;
}

void RecordingRenderDevice::UploadTextureRegion(TextureHandle handle, const PixelRect& region,
                                                std::span<const std::uint8_t> rgba) {
    Texture& texture = textures_.at(handle.id);
    assert(region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0 &&
           region.x + region.width <= texture.settings.width &&
           region.y + region.height <= texture.settings.height &&
           "RecordingRenderDevice::UploadTextureRegion: the region leaves the texture");
    // The source rows are packed: each starts right after the last, with no padding to the
    // texture's width.
    const std::size_t rowBytes = static_cast<std::size_t>(region.width) * kBytesPerTexel;
    assert(rgba.size() == rowBytes * region.height &&
           "RecordingRenderDevice::UploadTextureRegion: not the region's texels");
    for (int row = 0; row < region.height; ++row) {
        // Skips whole texture rows, then region.x texels. In a texture 8 wide, row 1 of a region
        // at (2, 3) starts at (4 × 8 + 2) × 4 = 136 bytes.
        const std::size_t to =
            (static_cast<std::size_t>(region.y + row) * texture.settings.width + region.x) *
            kBytesPerTexel;
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                    texture.texels.begin() + static_cast<std::ptrdiff_t>(to));
    }
    ++texture.uploads;
    texture.regionUploads.push_back(region);
}

void RecordingRenderDevice::DestroyTexture(TextureHandle handle) {
    textures_.erase(handle.id);
}

MeshHandle RecordingRenderDevice::CreateMesh(const MeshData& data, MeshUsage usage) {
    const MeshHandle handle{nextId_++};
    meshes_[handle.id] = {data, usage};
    return handle;
}

void RecordingRenderDevice::UpdateMesh(MeshHandle handle, const MeshData& data) {
    // The usage given at creation stays; only the data is replaced.
    meshes_.at(handle.id).data = data;
}

void RecordingRenderDevice::DestroyMesh(MeshHandle handle) {
    meshes_.erase(handle.id);
}

LoadResult<ProgramHandle> RecordingRenderDevice::CreateProgram(const ShaderSource& source) {
    const ProgramHandle handle{nextId_++};
    programs_[handle.id] = source;
    return LoadResult<ProgramHandle>::Success(handle);
}

void RecordingRenderDevice::DestroyProgram(ProgramHandle handle) {
    programs_.erase(handle.id);
}

void RecordingRenderDevice::SetView(const RenderView& view) {
    // Stays current until the next call; commands already recorded keep the view they were made
    // with.
    view_ = view;
}

void RecordingRenderDevice::Clear(const std::optional<Color>& color, bool depth) {
    // A clear of depth alone leaves the colour that ReadPixels reports unchanged.
    if (color) {
        lastClearColor_ = *color;
    }
    commands_.push_back(ClearCommand{view_, color, depth});
}

void RecordingRenderDevice::Draw(const DrawCall& call) {
    // The properties are copied because the caller may change them after the call; a draw without
    // them records an empty set.
    commands_.push_back(DrawCommand{view_, call.mesh, call.program,
                                    call.properties ? *call.properties : ShaderProperties{},
                                    call.objectToWorld, call.state});
}

RgbaImage RecordingRenderDevice::ReadPixels(const PixelRect& region) {
    RgbaImage image{region.width, region.height, {}};
    // Only the region's size matters, not its position: 2 × 3 pixels give 24 bytes, all from this
    // one colour.
    const std::array<std::uint8_t, 4> texel = ToBytes(lastClearColor_);
    image.bytes.reserve(static_cast<std::size_t>(region.width) * region.height * kBytesPerTexel);
    for (int i = 0; i < region.width * region.height; ++i) {
        image.bytes.insert(image.bytes.end(), std::begin(texel), std::end(texel));
    }
    return image;
}

const RecordingRenderDevice::Texture* RecordingRenderDevice::texture(TextureHandle handle) const {
    auto found = textures_.find(handle.id);
    // The pointer leads into the map, so it stays valid while other textures come and go, until
    // this one is destroyed.
    return found != textures_.end() ? &found->second : nullptr;
}

const RecordingRenderDevice::Mesh* RecordingRenderDevice::mesh(MeshHandle handle) const {
    auto found = meshes_.find(handle.id);
    return found != meshes_.end() ? &found->second : nullptr;
}

const ShaderSource* RecordingRenderDevice::program(ProgramHandle handle) const {
    auto found = programs_.find(handle.id);
    return found != programs_.end() ? &found->second : nullptr;
}

std::vector<RecordingRenderDevice::DrawCommand> RecordingRenderDevice::draws() const {
    std::vector<DrawCommand> draws;
    for (const Command& command : commands_) {
        // Clears are skipped and each draw is copied, so the result outlives ClearCommands.
        if (const auto* draw = std::get_if<DrawCommand>(&command)) {
            draws.push_back(*draw);
        }
    }
    return draws;
}

}  // namespace engine
