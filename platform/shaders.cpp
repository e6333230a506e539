// The GLSL sources of the engine kit's shader pair. Lighting follows Direct3D 9's fixed-function
// model: ambient = Ca × sum(Atten × Spot × La), diffuse = Cd × sum(Ld × N·L × Atten × Spot),
// specular = Cs × sum(Ls × (N·H)^P × Atten × Spot) with the local viewer, plus emissive; no
// global ambient. The colours go through gl_Color and gl_SecondaryColor so flat shading works.
#include "platform/shaders.h"

// Lights each vertex and hands the result to the fragment shader as two colours, the lit surface
// and the highlight. Vectors stand left of matrices, so the uniforms must hold row-vector
// matrices. With lighting off, the packed colour passes straight through and the highlight is
// zero. Each slot that is off, out of range or outside its outer cone is skipped. Between the
// cones a spot fades: with cosines 0.9 and 0.7, fall-off 1 and rho 0.8, the factor is halved.
// Front and back colours are equal, so winding does not change the lighting.
const char* const LightingVertexShader = R"(#version 120
attribute vec3 position;
attribute vec3 normal;
attribute vec4 diffuse;   // bytes of the packed colour: blue, green, red, alpha
attribute vec2 texCoord;

uniform mat4 world;          // row vectors: p * M
uniform mat4 viewProjection;
uniform mat3 normalMatrix;   // inverse transpose of world's rotation and scale
uniform vec3 eye;
uniform bool lighting;
uniform bool vertexColor;
uniform vec4 materialDiffuse;
uniform vec4 materialAmbient;
uniform vec4 materialSpecular;
uniform vec4 materialEmissive;
uniform float materialPower;

const int Slots = 8;
uniform int lightType[Slots];   // 0 off, 1 point, 2 spot
uniform vec3 lightPosition[Slots];
uniform vec3 lightDirection[Slots];
uniform vec3 lightDiffuse[Slots];
uniform vec3 lightSpecular[Slots];
uniform vec3 lightAmbient[Slots];
uniform float lightRange[Slots];
uniform vec3 lightAttenuation[Slots];
uniform vec3 lightSpot[Slots];  // cos(inner / 2), cos(outer / 2), fall-off

varying vec2 uv;

void main() {
    vec4 worldPosition = vec4(position, 1.0) * world;
    gl_Position = worldPosition * viewProjection;
    uv = texCoord;
    vec4 vertexDiffuse = diffuse.bgra;
    if (!lighting) {
        gl_FrontColor = vertexDiffuse;
        gl_BackColor = vertexDiffuse;
        gl_FrontSecondaryColor = vec4(0.0);
        gl_BackSecondaryColor = vec4(0.0);
        return;
    }
    vec4 surfaceDiffuse = vertexColor ? vertexDiffuse : materialDiffuse;
    vec3 n = normal * normalMatrix;
    float length0 = length(n);
    if (length0 > 0.0) n /= length0;  // a zero normal stays zero: no diffuse, no specular
    vec3 p = worldPosition.xyz;
    vec3 toEye = normalize(eye - p);
    vec3 ambientSum = vec3(0.0);
    vec3 diffuseSum = vec3(0.0);
    vec3 specularSum = vec3(0.0);
    for (int i = 0; i < Slots; ++i) {
        if (lightType[i] == 0) continue;
        vec3 toLight = lightPosition[i] - p;
        float d = length(toLight);
        if (d > lightRange[i]) continue;
        vec3 l = d > 0.0 ? toLight / d : vec3(0.0);
        vec3 a = lightAttenuation[i];
        float factor = 1.0 / max(a.x + a.y * d + a.z * d * d, 1e-20);
        if (lightType[i] == 2) {
            vec3 cone = lightSpot[i];
            float rho = dot(-l, lightDirection[i]);
            if (rho <= cone.y) continue;
            if (rho <= cone.x && cone.x > cone.y)
                factor *= pow((rho - cone.y) / (cone.x - cone.y), cone.z);
        }
        ambientSum += factor * lightAmbient[i];
        float nl = dot(n, l);
        if (nl > 0.0) {
            diffuseSum += factor * nl * lightDiffuse[i];
            float nh = max(dot(n, normalize(toEye + l)), 0.0);
            float highlight = materialPower > 0.0 ? pow(nh, materialPower) : 1.0;
            specularSum += factor * highlight * lightSpecular[i];
        }
    }
    vec3 color = materialAmbient.rgb * ambientSum + surfaceDiffuse.rgb * diffuseSum +
                 materialEmissive.rgb;
    vec4 front = vec4(clamp(color, 0.0, 1.0), surfaceDiffuse.a);
    vec4 highlight = vec4(clamp(materialSpecular.rgb * specularSum, 0.0, 1.0), 0.0);
    gl_FrontColor = front;
    gl_BackColor = front;
    gl_FrontSecondaryColor = highlight;
    gl_BackSecondaryColor = highlight;
}
)";

// Combines the interpolated colours with the texture. The texel multiplies the lit colour but
// replaces its alpha, so a textured surface takes its transparency from the texture alone, and an
// untextured one from the vertex or material. The highlight is added after the texture, so a dark
// texel does not dim it: red 0.8 with texel 0.5 and highlight 0.7 gives 0.4 + 0.7, capped at 1.
// The varying uv must keep the same name and type as in the vertex shader, or the pair will not
// link.
const char* const LightingFragmentShader = R"(#version 120
uniform sampler2D texture0;
uniform bool textured;
varying vec2 uv;

void main() {
    vec4 color = gl_Color;
    if (textured) {
        vec4 texel = texture2D(texture0, uv);
        color = vec4(color.rgb * texel.rgb, texel.a);
    }
    gl_FragColor = vec4(min(color.rgb + gl_SecondaryColor.rgb, 1.0), color.a);
}
)";
