#version 330 core
// Unlit: the texel of _MainTex times _Color times the vertex colour. Both properties must be
// set (an unset uniform is zero): Texture2D::whiteTexture() for colour alone.
in vec2 texcoord;
in vec4 vertexColor;

uniform sampler2D _MainTex;
uniform vec4 _Color;

out vec4 fragment;

void main() {
    fragment = texture(_MainTex, texcoord) * _Color * vertexColor;
}
