#version 440
// A corner of a skeleton's or mesh's triangle: its place, its spot in the page and its colour
// (premultiplied), which tints the page.
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 color;

layout(location = 0) out vec2 vTexCoord;
layout(location = 1) out vec4 vColor;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    float opacity;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    vTexCoord = texCoord;
    vColor = color * opacity;
    gl_Position = matrix * position;
}
