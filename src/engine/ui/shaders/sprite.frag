#version 440
layout(location = 0) in vec2 vTexCoord;
layout(location = 1) in float vOpacity;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    float opacity;
};

layout(binding = 1) uniform sampler2D picture;

void main()
{
    // The picture is premultiplied, so the whole colour takes the opacity.
    fragColor = texture(picture, vTexCoord) * vOpacity;
}
