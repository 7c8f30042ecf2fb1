/*
 * Forwards resource work to the target at once and queues each frame's commands until EndFrame,
 * which replays or drops them. Each resource call also sets `invalid_`, forcing the next replay.
 * Two command lists, the frame being recorded and the last one shown, are compared and then
 * swapped.
 */
#include "FrameRecorder.h"

namespace engine {

TextureHandle FrameRecorder::CreateTexture(const TextureSettings& settings) {
    invalid_ = true;
    return target_.CreateTexture(settings);
}

void FrameRecorder::UploadTexture(TextureHandle texture, std::span<const std::uint8_t> rgba) {
    // Commands compare handles, not texels, so without this flag new contents behind the same
    // handle would pass as an unchanged frame.
    invalid_ = true;
    target_.UploadTexture(texture, rgba);
}

void FrameRecorder::UploadTextureRegion(TextureHandle texture, const PixelRect& region,
                                        std::span<const std::uint8_t> rgba) {
    invalid_ = true;
    target_.UploadTextureRegion(texture, region, rgba);
}

void FrameRecorder::DestroyTexture(TextureHandle texture) {
    invalid_ = true;
    target_.DestroyTexture(texture);
}

MeshHandle FrameRecorder::CreateMesh(const MeshData& data, MeshUsage usage) {
    invalid_ = true;
    return target_.CreateMesh(data, usage);
}

void FrameRecorder::UpdateMesh(MeshHandle mesh, const MeshData& data) {
    invalid_ = true;
    target_.UpdateMesh(mesh, data);
}

void FrameRecorder::DestroyMesh(MeshHandle mesh) {
    invalid_ = true;
    target_.DestroyMesh(mesh);
}

LoadResult<ProgramHandle> FrameRecorder::CreateProgram(const ShaderSource& source) {
    invalid_ = true;
    return target_.CreateProgram(source);
}

void FrameRecorder::DestroyProgram(ProgramHandle program) {
    invalid_ = true;
    target_.DestroyProgram(program);
}

void FrameRecorder::SetView(const RenderView& view) {
    frame_.emplace_back(view);
}

void FrameRecorder::Clear(const std::optional<Color>& color, bool depth) {
    frame_.emplace_back(ClearCommand{color, depth});
}

void FrameRecorder::Draw(const DrawCall& call) {
    // The properties are copied because the caller may change or free them before EndFrame; a null
    // pointer stays an empty optional.
    DrawCommand command{call.mesh, call.program, std::nullopt, call.objectToWorld, call.state};
    if (call.properties != nullptr) {
        command.properties = *call.properties;
    }
    frame_.emplace_back(std::move(command));
}

RgbaImage FrameRecorder::ReadPixels(const PixelRect& region) {
    // Commands recorded since the last EndFrame are not in these pixels yet.
    return target_.ReadPixels(region);
}

bool FrameRecorder::EndFrame() {
    const bool draw = invalid_ || frame_ != drawn_;
    if (draw) {
        // Replay keeps the recorded order, since a view governs the clears and draws after it.
        for (const Command& command : frame_) {
            if (const auto* view = std::get_if<RenderView>(&command)) {
                target_.SetView(*view);
            } else if (const auto* clear = std::get_if<ClearCommand>(&command)) {
                target_.Clear(clear->color, clear->depth);
            } else {
                const auto& drawCommand = std::get<DrawCommand>(command);
                // The pointer leads into `frame_`, which doesn't change during the loop, so it
                // holds for the call.
                target_.Draw({drawCommand.mesh, drawCommand.program,
                              drawCommand.properties ? &*drawCommand.properties : nullptr,
                              drawCommand.objectToWorld, drawCommand.state});
            }
        }
        invalid_ = false;
    }
    // The recorded frame is what the target shows now (drawn now or equal to what it shows);
    // its storage is reused for the next one.
    std::swap(frame_, drawn_);
    // After the swap this list holds the older frame; clearing drops its commands but keeps the
    // capacity.
    frame_.clear();
    return draw;
}

}  // namespace engine
