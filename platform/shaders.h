// The GLSL 1.20 shader pair of the engine kit: Direct3D 9's fixed-function per-vertex lighting and
// texture stage 0 modulated by the lit colour.
#pragma once

// Vertex shader: row-vector transforms, point and spot lights of the device slots, material.
extern const char* const LightingVertexShader;
// Fragment shader: lit colour times the stage-0 texture, plus the specular colour.
extern const char* const LightingFragmentShader;
