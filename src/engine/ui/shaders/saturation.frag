#version 440
layout(location = 0) in vec2 qt_TexCoord0;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float saturation;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    // The layer is premultiplied: its grey of the premultiplied colour stays premultiplied.
    vec4 c = texture(source, qt_TexCoord0);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(vec3(grey), c.rgb, saturation), c.a) * qt_Opacity;
}
