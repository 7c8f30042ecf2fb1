/*
 * Turns a name into a shared shader, and a shader into a device program, each at most once while
 * it is remembered. Failures are remembered as well, so drawing every frame with a broken shader
 * does not repeat the error.
 */
#include "Shader.h"

#include <map>

#include "IRenderDevice.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

// Found shaders by name; null for a name whose files could not be read.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Cache() {
    // std::less<> lets Find search by string_view without building a string.
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> cache;
    return cache;
}

std::shared_ptr<Shader> Load(std::string_view name) {
    const std::string path = "Shaders/" + std::string(name);
    LoadResult<std::string> vertex = Services::Resources().LoadText(path + ".vert");
    LoadResult<std::string> fragment = Services::Resources().LoadText(path + ".frag");
    // Both files are read first, but only the first failure is logged, the vertex stage before the
    // fragment stage.
    for (const LoadResult<std::string>* stage : {&vertex, &fragment}) {
        if (!*stage) {
            Services::Console().Error("Shader '" + std::string(name) +
                                      "' is not loaded: " + stage->Error());
            return nullptr;
        }
    }
    return std::make_shared<Shader>(
        ShaderSource{std::string(name), std::move(vertex).Value(), std::move(fragment).Value()});
}

}  // namespace

Shader::Shader(ShaderSource source) : source_(std::move(source)) {}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto found = Cache().find(name);
    if (found == Cache().end()) {
        // A null result is stored too, so a missing file is not read again until ClearCache.
        found = Cache().emplace(std::string(name), Load(name)).first;
    }
    return found->second;
}

void Shader::ClearCache() {
    // Materials that hold a shader keep it; only later Finds get a new one.
    Cache().clear();
}

std::optional<ProgramHandle> Shader::Prepare(IRenderDevice& device) {
    // One failed compile counts for every device.
    if (failed_) {
        return std::nullopt;
    }
    if (const ProgramHandle handle = resource_.On(device)) {
        return handle;
    }
    LoadResult<ProgramHandle> program = device.CreateProgram(source_);
    if (!program) {
        failed_ = true;
        Services::Console().Error(program.Error());
        return std::nullopt;
    }
    resource_.Set(device, program.Value());
    return program.Value();
}

}  // namespace engine
