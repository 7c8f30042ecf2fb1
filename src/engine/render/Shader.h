#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "DeviceResource.h"
#include "RenderHandle.h"
#include "ShaderSource.h"

namespace engine {

class IRenderDevice;

// A GLSL 3.30 core program (see ShaderSource for its inputs and the uniforms every draw
// sets), read from the resources "Shaders/<name>.vert" and "Shaders/<name>.frag" and
// compiled on first `Prepare`. Shader text is content: a missing file or a compile error is
// logged once, naming the shader, and the shader draws nothing.
class Shader {
public:
    explicit Shader(ShaderSource source);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // The shader of this name, read through Services::Resources() on the first call and kept
    // from then on; nullptr (and one error, on the first call) when a file cannot be read.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Forgets every shader found, so that the next Find reads the resources again (tests).
    static void ClearCache();

    const std::string& name() const { return source_.name; }

    // The program on `device`, compiled on first use; none when it does not compile.
    std::optional<ProgramHandle> Prepare(IRenderDevice& device);

private:
    ShaderSource source_;
    bool failed_ = false;
    DeviceResource<ProgramHandle> resource_;
};

}  // namespace engine
