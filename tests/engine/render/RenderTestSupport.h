#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderDevice.h"
#include "engine/render/Renderer.h"

namespace engine::Testing {

// Draws one mesh with one program and its properties, at its object's transform.
class MeshDrawer final : public Renderer {
public:
    MeshDrawer(MeshHandle mesh, ProgramHandle program) : mesh_(mesh), program_(program) {}

    void Render(IRenderDevice& device, const Camera& /*camera*/) override {
        device.Draw({mesh_, program_, &properties, transform().localToWorldMatrix(), state});
    }

    ShaderProperties properties;
    RenderState state;

private:
    MeshHandle mesh_;
    ProgramHandle program_;
};

// Places the mesh by the engine's matrices and passes its uv and colour on.
inline constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToCamera;
uniform mat4 _Projection;
out vec2 texcoord;
out vec4 vertexColor;
void main() {
    texcoord = uv;
    vertexColor = color;
    gl_Position = _Projection * _WorldToCamera * _ObjectToWorld * vec4(position, 1.0);
})";

// The mesh's vertex colour times "_Color".
inline ShaderSource ColorShader() {
    return {"unlit colour", kVertexShader, R"(#version 330 core
in vec4 vertexColor;
uniform vec4 _Color;
out vec4 fragment;
void main() { fragment = vertexColor * _Color; })"};
}

// The texel of "_MainTex" at the mesh's uv.
inline ShaderSource TextureShader() {
    return {"unlit texture", kVertexShader, R"(#version 330 core
in vec2 texcoord;
uniform sampler2D _MainTex;
out vec4 fragment;
void main() { fragment = texture(_MainTex, texcoord); })"};
}

// A camera at `position` looking along +z, tagged as the main camera.
inline Camera* AddCamera(const std::string& name, Vector3 position) {
    GameObject* object = GameObject::Create(name);
    object->SetTag(Camera::kMainCameraTag);
    object->transform().SetPosition(position);
    return object->AddComponent<Camera>();
}

// The main camera of a pixel test: orthographic over opaque black, seeing one world unit a
// pixel of a screen `screenHeight` pixels high, with the world's origin at its centre.
inline Camera* AddPixelCamera(int screenHeight) {
    Camera* camera = AddCamera("main", {0, 0, -10});
    camera->orthographic = true;
    camera->orthographicSize = static_cast<float>(screenHeight) / 2.0f;
    camera->backgroundColor = {0, 0, 0, 1};
    return camera;
}

}  // namespace engine::Testing
