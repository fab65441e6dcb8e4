#version 440
// A sprite corner: its place, its spot in the picture and the sprite's own opacity, which fades a
// particle without a node or a draw call of its own.
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in float spriteOpacity;

layout(location = 0) out vec2 vTexCoord;
layout(location = 1) out float vOpacity;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    float opacity;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    vTexCoord = texCoord;
    vOpacity = spriteOpacity * opacity;
    gl_Position = matrix * position;
}
