// What only tests, benchmarks and fuzzers reach of the 3D engine kit: the scene as built (what a
// node holds, its matrices, a camera's eye and matrices), the kit's operations the program itself
// never calls (freeing a camera, scaling a node), the frames presented and their pixels, a screen
// that cannot attach and frames that do not wait for the refresh. Included by them and by the kit
// itself, never by the program (tools/check-source refuses it there).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine3d.h"

// ---- The scene as built -------------------------------------------------------------------------

struct Vector3D {
    float x = 0, y = 0, z = 0;
};

// A matrix in the kit's row-vector layout: m[3][0..2] is the translation.
struct Matrix3D {
    float m[4][4] = {};
};

enum ObjectKind3D : int { ObjectNone = 0, ObjectScene, ObjectTransform, ObjectMesh, ObjectLight };

// What a node holds, for tests and for code that checks the scene.
struct ObjectInfo3D {
    ObjectKind3D kind = ObjectNone;  // ObjectNone: no such object (never made or freed)
    Object3D parent;
    std::vector<Object3D> children;
    Vector3D position;
    Vector3D scale{1, 1, 1};
    bool visible = true;
    int fill = FillSolid;
    int shading = ShadeSmooth;
    bool lighting = true;
    bool vertexColor = true;
    float material[17] = {};  // diffuse, ambient, specular, emissive (r, g, b, a each), power
    std::string textureFile;  // stage 0; "" when none
    int vertexCount = 0, indexCount = 0;
    // Lights only.
    int lightType = 0, lightSlot = 0;
    float lightDiffuse[4] = {}, lightSpecular[4] = {}, lightAmbient[4] = {};
    float lightRange = 0;
    float lightAttenuation[3] = {};
    float spotInner = 0, spotOuter = 0, spotFalloff = 0;
};

// Everything a node holds (kind ObjectNone when it does not exist).
ObjectInfo3D dxDescribeObject(Object3D object);
// Local and world matrices of a node.
Matrix3D dxObjectLocalMatrix(Object3D object);
Matrix3D dxObjectWorldMatrix(Object3D object);
// Sets the scale of a node's local matrix.
void dxScaleObject(Object3D object, float x, float y, float z);

// ---- Cameras ------------------------------------------------------------------------------------

// The eye and the look-at point (eye + unit view direction).
Vector3D dxCameraEye(Camera3D camera);
Vector3D dxCameraLookAt(Camera3D camera);
// View and projection matrices (the projection maps depth to OpenGL's -1 .. 1).
Matrix3D dxCameraView(Camera3D camera);
Matrix3D dxCameraProjection(Camera3D camera);
// Releases a camera.
void dxFreeCamera(Camera3D camera);

// ---- Frames -------------------------------------------------------------------------------------

// Frames actually drawn and presented since the screen opened.
int64_t dxPresentedFrames(const WindowRecord& screen);
// Reads the last presented frame's pixel (0x00RRGGBB) at client (x, y); 0 when not available.
uint32_t dxReadPixel(WindowRecord& screen, int x, int y);
// Whether presenting a frame waits for the next refresh (on by default); the soak turns it off to
// make its thousands of actions as fast as the program can.
void SetRefreshWait(bool wait);
// The next OpenScreenWindow fails as if no 3D device could be attached.
void SetScreenCreationFails(bool fails);
