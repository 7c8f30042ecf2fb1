/*
 * Implements the render device by keeping OpenGL objects in maps under its own ids and turning
 * each request into GL calls. `SetView` stores the camera matrices and sets the viewport; `Draw`
 * then combines them with a mesh, a program, the call's properties and its render state. The
 * context's state is shared by these methods, so each one binds what it needs before using it, and
 * `Draw` sets blending and depth state anew. Failures to build a shader come back as results,
 * while wrong sizes or indices are caught by asserts.
 */
#include "GlRenderDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <type_traits>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// Nothing here binds attribute names to locations, so a vertex shader has to declare its inputs at
// these numbers itself.
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kUvAttribute = 1;
constexpr GLuint kColorAttribute = 2;
// The texture units that OpenGL 3.3 promises to a fragment shader.
constexpr int kTextureUnits = 16;

constexpr std::size_t kBytesPerTexel = 4;

// Only the minifying filter can use mipmaps; magnification takes plain nearest or linear. With
// mipmaps, Linear also blends between two levels, while Point picks a single texel from the
// nearest level.
GLint MinFilter(const TextureSettings& settings) {
    if (settings.filter == TextureFilter::Point) {
        return settings.mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    }
    return settings.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
}

// The info log of a shader or a program, read with that kind's two query functions.
template <class GetLength, class GetLog>
std::string InfoLog(GLuint object, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        getLog(object, length, nullptr, log.data());
    }
    // The reported length counts the terminating null, so the string is cut back to the text
    // before it. An empty log stays empty.
    log.resize(std::strlen(log.c_str()));
    return log;
}

// Compiles one stage; on failure returns 0 with the compiler's log in `log`.
GLuint CompileStage(GLenum stage, const std::string& text, std::string& log) {
    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    // A null length array means the text is null-terminated. OpenGL copies it during this call, so
    // the pointer need not outlive it.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) {
        return shader;
    }
    log = InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
    // The log has to be read before this, as it belongs to the shader object. Returning 0 is
    // unambiguous because OpenGL does not use 0 as a shader name.
    glDeleteShader(shader);
    return 0;
}

// Replaces the buffer's whole storage, so a mesh may grow or shrink between writes. An empty
// vector leaves a buffer of zero bytes.
template <class T>
void WriteBuffer(GLenum target, GLuint buffer, const std::vector<T>& values, MeshUsage usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(),
                 usage == MeshUsage::Static ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
}

// Feeds `attribute` from `buffer` when the mesh has values for it; otherwise the shader reads
// the attribute's constant value set when the device was made.
void BindAttribute(GLuint attribute, GLuint buffer, GLint components, bool present) {
    if (!present) {
        glDisableVertexAttribArray(attribute);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this moment, which is why the
    // bind comes first. A stride of 0 means tightly packed values: with 3 components, vertex 2
    // starts at byte 24.
    glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(attribute);
}

}  // namespace

GlRenderDevice::GlRenderDevice() {
    // Read by meshes without uvs or colours; these values are the context's, not a mesh's.
    glVertexAttrib2f(kUvAttribute, 0.0f, 0.0f);
    glVertexAttrib4f(kColorAttribute, 1.0f, 1.0f, 1.0f, 1.0f);
    // Rows of texels are passed and read without padding between them, and an alignment of 1 tells
    // OpenGL so in both directions.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // A fragment at exactly the depth already stored still passes, so a surface can be drawn again
    // over itself.
    glDepthFunc(GL_LEQUAL);
    // Set once here; `ApplyState` only switches blending on or off. A source alpha of 0.25 gives a
    // quarter of the new colour and three quarters of the old.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

GlRenderDevice::~GlRenderDevice() {
    for (const auto& [id, texture] : textures_) {
        glDeleteTextures(1, &texture.name);
    }
    // `DestroyMesh` erases the entry it is given, which would invalidate a range loop's iterator,
    // so the first entry is taken until none are left.
    while (!meshes_.empty()) {
        DestroyMesh({meshes_.begin()->first});
    }
    for (const auto& [id, program] : programs_) {
        glDeleteProgram(program.name);
    }
}

TextureHandle GlRenderDevice::CreateTexture(const TextureSettings& settings) {
    assert(settings.width > 0 && settings.height > 0 &&
           "GlRenderDevice::CreateTexture: a texture has at least one texel");
    Texture texture{0, settings};
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    const GLint wrap = settings.wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(settings));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    settings.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
    // Only level 0 is ever filled for such a texture, so its range of levels ends there.
    if (!settings.mipmaps) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    }
    // Passing null to glTexImage2D would leave the texels undefined. `Texture2D::Prepare` counts
    // on zeros here: it skips the upload when nothing has been applied yet.
    const std::vector<std::uint8_t> zeros(
        static_cast<std::size_t>(settings.width) * settings.height * kBytesPerTexel, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, settings.srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, settings.width,
                 settings.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, zeros.data());
    if (settings.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // Textures, meshes and programs draw ids from the same counter, so a handle's id is separate
    // from the GL name stored beside it.
    const TextureHandle handle{nextId_++};
    textures_[handle.id] = texture;
    return handle;
}

void GlRenderDevice::UploadTexture(TextureHandle handle, std::span<const std::uint8_t> rgba) {
    // `at` throws std::out_of_range for an id this device does not hold, unlike the destroy
    // methods, which ignore one.
    const TextureSettings& settings = textures_.at(handle.id).settings;
    UploadTextureRegion(handle, {0, 0, settings.width, settings.height}, rgba);
}

void GlRenderDevice::UploadTextureRegion(TextureHandle handle, const PixelRect& region,
                                         std::span<const std::uint8_t> rgba) {
    const Texture& texture = textures_.at(handle.id);
    assert(region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0 &&
           region.x + region.width <= texture.settings.width &&
           region.y + region.height <= texture.settings.height &&
           "GlRenderDevice::UploadTextureRegion: the region leaves the texture");
    // OpenGL receives only a pointer and reads as many bytes as the region needs, so a shorter
    // span would be read past its end. A region of 8 × 2 texels takes exactly 64 bytes.
    assert(rgba.size() == static_cast<std::size_t>(region.width) * region.height * kBytesPerTexel &&
           "GlRenderDevice::UploadTextureRegion: not the region's texels");
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, rgba.data());
    // The upload changes level 0 alone; without this the smaller levels would keep showing the old
    // texels.
    if (texture.settings.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void GlRenderDevice::DestroyTexture(TextureHandle handle) {
    auto found = textures_.find(handle.id);
    if (found == textures_.end()) {
        return;
    }
    glDeleteTextures(1, &found->second.name);
    textures_.erase(found);
}

MeshHandle GlRenderDevice::CreateMesh(const MeshData& data, MeshUsage usage) {
    Mesh mesh;
    mesh.usage = usage;
    glGenVertexArrays(1, &mesh.vertexArray);
    GLuint buffers[4];
    // Each mesh gets four buffers even when it has no uvs or colours, so a later `UpdateMesh` can
    // add them without creating objects.
    glGenBuffers(4, buffers);
    mesh.positions = buffers[0];
    mesh.uvs = buffers[1];
    mesh.colors = buffers[2];
    mesh.indices = buffers[3];
    WriteMesh(mesh, data);
    const MeshHandle handle{nextId_++};
    meshes_[handle.id] = mesh;
    return handle;
}

void GlRenderDevice::UpdateMesh(MeshHandle handle, const MeshData& data) {
    WriteMesh(meshes_.at(handle.id), data);
}

// Shared by creation and update: it refills the buffers and sets up the attributes again, because
// an update may add or drop uvs and colours.
void GlRenderDevice::WriteMesh(Mesh& mesh, const MeshData& data) {
    assert((data.uvs.empty() || data.uvs.size() == data.positions.size()) &&
           (data.colors.empty() || data.colors.size() == data.positions.size()) &&
           "GlRenderDevice: a mesh has one uv and one colour per position, or none");
    // An index past the last position would make the draw read outside the vertex buffers; with 4
    // positions the indices run from 0 to 3. An empty index list passes.
    assert(std::all_of(data.indices.begin(), data.indices.end(),
                       [&data](std::uint32_t index) { return index < data.positions.size(); }) &&
           "GlRenderDevice: a mesh's indices name its positions");
    // The colour buffer is described to OpenGL as four consecutive floats per vertex, which holds
    // only while `Color` has this size and layout.
    static_assert(std::is_standard_layout_v<Color> && sizeof(Color) == 4 * sizeof(float));
    // Bound before the writes because the vertex array records the attribute setup and the index
    // buffer binding made below.
    glBindVertexArray(mesh.vertexArray);
    WriteBuffer(GL_ARRAY_BUFFER, mesh.positions, data.positions, mesh.usage);
    BindAttribute(kPositionAttribute, mesh.positions, 3, true);
    WriteBuffer(GL_ARRAY_BUFFER, mesh.uvs, data.uvs, mesh.usage);
    BindAttribute(kUvAttribute, mesh.uvs, 2, !data.uvs.empty());
    WriteBuffer(GL_ARRAY_BUFFER, mesh.colors, data.colors, mesh.usage);
    BindAttribute(kColorAttribute, mesh.colors, 4, !data.colors.empty());
    WriteBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, data.indices, mesh.usage);
    // `Draw` takes its count from here, so it must follow each rewrite of the indices.
    mesh.indexCount = static_cast<int>(data.indices.size());
    // Unbinding keeps a later index buffer binding from being recorded in this mesh.
    glBindVertexArray(0);
}

void GlRenderDevice::DestroyMesh(MeshHandle handle) {
    auto found = meshes_.find(handle.id);
    if (found == meshes_.end()) {
        return;
    }
    const Mesh& mesh = found->second;
    const GLuint buffers[] = {mesh.positions, mesh.uvs, mesh.colors, mesh.indices};
    glDeleteBuffers(4, buffers);
    glDeleteVertexArrays(1, &mesh.vertexArray);
    // Erased last, since `mesh` refers into this entry.
    meshes_.erase(found);
}

// Compiles both stages, links them and stores the program only when everything succeeded. Each
// failing path deletes the GL objects made up to that point and returns the log with the shader's
// name.
LoadResult<ProgramHandle> GlRenderDevice::CreateProgram(const ShaderSource& source) {
    std::string log;
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, source.vertex, log);
    if (!vertex) {
        return LoadResult<ProgramHandle>::Failure("Shader '" + source.name +
                                                  "': the vertex stage does not compile: " + log);
    }
    const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, source.fragment, log);
    if (!fragment) {
        // The vertex stage has compiled by now but no program owns it yet, so it has to be deleted
        // here.
        glDeleteShader(vertex);
        return LoadResult<ProgramHandle>::Failure("Shader '" + source.name +
                                                  "': the fragment stage does not compile: " + log);
    }
    Program program;
    program.name = glCreateProgram();
    glAttachShader(program.name, vertex);
    glAttachShader(program.name, fragment);
    glLinkProgram(program.name);
    // A shader still attached to a program survives its deletion until it is detached. Detaching
    // first frees both stages now, and doing so before the link check covers success and failure
    // alike.
    glDetachShader(program.name, vertex);
    glDetachShader(program.name, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program.name, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        const std::string linkLog = InfoLog(program.name, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program.name);
        return LoadResult<ProgramHandle>::Failure("Shader '" + source.name +
                                                  "': the stages do not link: " + linkLog);
    }
    // These three are set on every draw, so their locations are looked up once here. A uniform the
    // program does not use gives -1, which the glUniform calls silently ignore.
    program.objectToWorld = glGetUniformLocation(program.name, "_ObjectToWorld");
    program.worldToCamera = glGetUniformLocation(program.name, "_WorldToCamera");
    program.projection = glGetUniformLocation(program.name, "_Projection");
    const ProgramHandle handle{nextId_++};
    programs_[handle.id] = std::move(program);
    return LoadResult<ProgramHandle>::Success(handle);
}

void GlRenderDevice::DestroyProgram(ProgramHandle handle) {
    auto found = programs_.find(handle.id);
    if (found == programs_.end()) {
        return;
    }
    glDeleteProgram(found->second.name);
    programs_.erase(found);
}

void GlRenderDevice::SetView(const RenderView& view) {
    // Kept because the matrices go to whichever program each later `Draw` uses; a view therefore
    // has to be set before the draws that depend on it.
    view_ = view;
    glViewport(view.viewport.x, view.viewport.y, view.viewport.width, view.viewport.height);
    // Clears reach the whole framebuffer whatever the viewport; the scissor keeps them in it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(view.viewport.x, view.viewport.y, view.viewport.width, view.viewport.height);
}

// An absent colour leaves the colour buffer as it is, and with `depth` false as well nothing is
// cleared. The area cleared is the viewport of the last `SetView`.
void GlRenderDevice::Clear(const std::optional<Color>& color, bool depth) {
    GLbitfield mask = 0;
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // A draw without depth writes leaves the mask off, which would keep the clear out.
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask != 0) {
        glClear(mask);
    }
}

int GlRenderDevice::UniformLocation(Program& program, const std::string& name) {
    auto found = program.locations.find(name);
    if (found == program.locations.end()) {
        // A result of -1 is stored too, so a name the program lacks is asked of OpenGL only once.
        found =
            program.locations.emplace(name, glGetUniformLocation(program.name, name.c_str())).first;
    }
    return found->second;
}

// Sets each switch both ways, so nothing carries over from the previous draw's state.
void GlRenderDevice::ApplyState(const RenderState& state) {
    if (state.blend == BlendMode::Alpha) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    if (state.depthTest) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
}

void GlRenderDevice::Draw(const DrawCall& call) {
    auto mesh = meshes_.find(call.mesh.id);
    auto program = programs_.find(call.program.id);
    assert(mesh != meshes_.end() && program != programs_.end() &&
           "GlRenderDevice::Draw: the mesh or the program is not this device's");
    // Where asserts are compiled out, a stale handle skips the draw instead of dereferencing an
    // end iterator.
    if (mesh == meshes_.end() || program == programs_.end()) {
        return;
    }
    Program& shader = program->second;
    // The glUniform calls below write into the program in use, so this has to come before them.
    glUseProgram(shader.name);
    glUniformMatrix4fv(shader.objectToWorld, 1, GL_FALSE, glm::value_ptr(call.objectToWorld));
    glUniformMatrix4fv(shader.worldToCamera, 1, GL_FALSE, glm::value_ptr(view_.worldToCamera));
    glUniformMatrix4fv(shader.projection, 1, GL_FALSE, glm::value_ptr(view_.projection));
    if (call.properties) {
        // Counts the textures bound in this draw; the first goes to unit 0, the next to unit 1,
        // whatever other properties lie between them.
        int unit = 0;
        for (const ShaderProperties::Property& property : call.properties->properties()) {
            const GLint location = UniformLocation(shader, property.name);
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, float>) {
                        glUniform1f(location, value);
                    } else if constexpr (std::is_same_v<T, Vector2>) {
                        glUniform2fv(location, 1, glm::value_ptr(value));
                    } else if constexpr (std::is_same_v<T, Vector3>) {
                        glUniform3fv(location, 1, glm::value_ptr(value));
                    } else if constexpr (std::is_same_v<T, Vector4>) {
                        glUniform4fv(location, 1, glm::value_ptr(value));
                    } else if constexpr (std::is_same_v<T, Color>) {
                        glUniform4f(location, value.r, value.g, value.b, value.a);
                    } else if constexpr (std::is_same_v<T, glm::mat4>) {
                        glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
                    } else {
                        // The remaining kind of value is a texture handle, recognised by having an
                        // id to look up.
                        assert(unit < kTextureUnits &&
                               "GlRenderDevice::Draw: more textures than a draw binds");
                        // This leaves only the visitor, so a texture beyond the limit is skipped
                        // while later properties are still set and the mesh is still drawn.
                        if (unit == kTextureUnits) {
                            return;
                        }
                        auto texture = textures_.find(value.id);
                        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
                        // An unknown handle binds 0, so the unit does not keep a texture from an
                        // earlier draw.
                        glBindTexture(GL_TEXTURE_2D,
                                      texture != textures_.end() ? texture->second.name : 0);
                        // A sampler uniform takes the unit's plain number, 0 or 1, not the
                        // GL_TEXTURE0 constant used to select it.
                        glUniform1i(location, unit);
                        ++unit;
                    }
                },
                property.value);
        }
    }
    ApplyState(call.state);
    glBindVertexArray(mesh->second.vertexArray);
    // With an index buffer recorded in the vertex array, the last argument is a byte offset into
    // it; null starts at the first index. Every three indices make one triangle.
    glDrawElements(GL_TRIANGLES, mesh->second.indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

RgbaImage GlRenderDevice::ReadPixels(const PixelRect& region) {
    RgbaImage image{region.width, region.height,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(region.width) *
                                              region.height * kBytesPerTexel)};
    // A region with a width or height of 0 has no bytes, so there is nothing to read.
    if (image.bytes.empty()) {
        return image;
    }
    glReadPixels(region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.bytes.data());
    // OpenGL gives the bottom row first; an image starts at the top.
    const std::size_t rowBytes = static_cast<std::size_t>(region.width) * kBytesPerTexel;
    // Swaps rows from both ends towards the middle, in place: with 5 rows, 0 trades with 4 and 1
    // with 3, and row 2 stays put.
    for (int top = 0, bottom = region.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.bytes.begin() + static_cast<std::ptrdiff_t>(top * rowBytes),
                         image.bytes.begin() + static_cast<std::ptrdiff_t>((top + 1) * rowBytes),
                         image.bytes.begin() + static_cast<std::ptrdiff_t>(bottom * rowBytes));
    }
    return image;
}

}  // namespace engine
