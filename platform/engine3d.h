// The 3D engine kit the program calls for its 3D View, over OpenGL: the 3D screen in a frame of the
// toolkit, cameras, a scene graph of transforms, meshes and lights, per-vertex lighting in the
// Direct3D 9 fixed-function model, and frames that are drawn only when something changed and are
// paced to the display refresh. The library `engine3d`, over Qt's OpenGL module and the window
// toolkit; what only tests reach is in platform/engine3d_test_seam.h.
//
// Conventions: left-handed coordinates (x right, y up, z into the screen); matrices act on row
// vectors, so a node's local matrix is scale × rotation × translation and its world matrix is the
// local matrix times the parent's world matrix; angles are radians; triangles wound clockwise as
// seen by the viewer are front faces (counter-clockwise ones are culled).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/toolkit.h"

// ---- Handles and records ------------------------------------------------------------------------

// A node of the scene graph (scene root, transform, mesh or light); id 0 is no object. Handles of
// freed objects stay harmless: every operation on them does nothing.
struct Object3D {
    int32_t id = 0;
    bool operator==(const Object3D&) const = default;
};

// A camera; id 0 is no camera.
struct Camera3D {
    int32_t id = 0;
    bool operator==(const Camera3D&) const = default;
};

// Vertex format of the program's meshes: position, normal, diffuse colour (uint32 0xAARRGGBB),
// one pair of texture coordinates; 36 bytes a vertex.
constexpr uint32_t VertexFormatPositionNormalDiffuseUv = 0x152;

constexpr int LightPoint = 1;
constexpr int LightSpot = 2;
constexpr int LightSlots = 8;  // device slots 0 to 7

constexpr int FillPoints = 1;
constexpr int FillWireframe = 2;
constexpr int FillSolid = 3;

constexpr int ShadeFlat = 1;
constexpr int ShadeSmooth = 2;

// ---- The 3D screen ------------------------------------------------------------------------------

// Opens the 3D screen inside a frame; false when no 3D device could be attached.
bool OpenScreenWindow(WindowRecord& screen, WindowRecord* parent, int x, int y, int width,
                      int height, const std::string& title, bool verticalSync,
                      MessageHandler handler);
// Makes the 3D device's back buffer width × height (the picture is scaled into the window).
void ResetScreen(WindowRecord& screen, int width, int height);
// Releases the 3D device, the keyboard input and the 3D screen's window.
void CloseScreen(WindowRecord& screen);

// ---- Cameras ------------------------------------------------------------------------------------

// A camera at (0, 0, -5) looking at the origin, up +y, vertical field of view pi/4, near plane 1,
// far plane 100, with the aspect ratio of the screen's window (1 when the screen is not open),
// which it keeps following when the window is resized; the back buffer's size plays no part.
Camera3D dxCreateCamera(WindowRecord& screen);
// Moves the eye; the viewing direction stays.
void dxPositionCamera(Camera3D camera, float x, float y, float z);
// Points the camera along a direction with an up vector.
void dxOrientCamera(Camera3D camera, float dx, float dy, float dz, float ux, float uy, float uz);
// Sets the far clipping plane.
void dxSetBackPlane(Camera3D camera, float distance);
// Moves the camera along its own right vector (sideways) and its view vector (forward).
void dxMoveCamera(Camera3D camera, float sideways, float forward);
// Sets the eye's height; the look-at point moves with it, so the direction stays.
void dxSetCameraY(Camera3D camera, float height);

// ---- Scene graph --------------------------------------------------------------------------------

// An empty scene root.
Object3D dxCreateScene();
// A node that only carries a matrix for its children.
Object3D dxCreateTransform();
// Makes child the last child of parent (taking it from its previous parent). Refused when child
// is parent itself or one of its ancestors.
void dxAddChildObject(Object3D parent, Object3D child);
// Sets the translation of a node's local matrix.
void dxPositionObject(Object3D object, float x, float y, float z);
// Sets the rotation absolutely: roll z first, then pitch x, then yaw y (as yaw-pitch-roll).
void dxRotateObject(Object3D object, float x, float y, float z);
// Sets the rotation so the node's z axis points along direction and its y axis along up.
void dxOrientObject(Object3D object, float dx, float dy, float dz, float ux, float uy, float uz);
// Frees a node and everything below it; it leaves its parent's children.
void dxFreeObject(Object3D object);
// Shows (1) or hides (0) a node; a hidden node and everything below it is not drawn.
void dxSetObjectVisible(Object3D object, int visible);

// ---- Meshes -------------------------------------------------------------------------------------

// A hidden mesh of one triangle list with 16-bit indices, buffers zero-filled. Only format 0x152
// is known; another format gives no object. A screen that is not open gives a mesh that is kept
// but never drawn. A mesh whose indices reach past its vertices is not drawn.
Object3D dxCreateMesh(WindowRecord& screen, int vertexCount, int indexCount, uint32_t format);
// Buffers of new sizes, to be written whole (what they hold before is left over or zero);
// texture, material, drawing modes and place in the graph stay. An index buffer of the size it
// had keeps its indices, their check and the device's copy until it is unlocked again, so a
// caller whose triangles are unchanged need not write them anew.
void dxReallocateMesh(Object3D mesh, int vertexCount, int indexCount, uint32_t format);
// The whole vertex buffer (vertexCount × 36 bytes) or index buffer, to be written until unlocked.
void* dxLockVertexBuffer(Object3D mesh);
uint16_t* dxLockIndexBuffer(Object3D mesh);
// Hands the written buffer to the device.
void dxUnlockVertexBuffer(Object3D mesh);
void dxUnlockIndexBuffer(Object3D mesh);

// ---- Drawing modes and material -----------------------------------------------------------------

// 1 points, 2 wireframe, 3 solid.
void dxSetObjectFill(Object3D object, int mode);
// 1 flat, 2 smooth (Gouraud).
void dxSetObjectShading(Object3D object, int mode);
// Lighting on (1) or off (0: the vertex colours are drawn as they are).
void dxEnableObjectLighting(Object3D object, int enabled);
// Vertex colours as the lit diffuse colour (1) or the material's diffuse (0).
void dxUseVertexColor(Object3D object, int enabled);
// 17 floats: diffuse, ambient, specular, emissive (r, g, b, a each) and specular power.
void dxSetObjectMaterial(Object3D object, const float* material);
// Loads an image file (BMP, JPEG, GIF, PNG) as the texture of a stage (only stage 0 is drawn);
// pixels of colour key 0xAARRGGBB become transparent, key 0 keys nothing. Images are kept by
// file name. False, and the previous texture stays, when the file cannot be loaded.
bool dxLoadObjectTexture(Object3D object, int stage, const std::string& file, uint32_t colorKey);

// ---- Lights -------------------------------------------------------------------------------------

// A light (1 point, 2 spot) in a device slot (0 to 7): on, white diffuse, no specular or ambient,
// range 1000, attenuation (1, 0, 0), pointing along its node's z axis; spot cone inner pi/2,
// outer pi, fall-off 1. Its position and direction follow its node's world matrix.
Object3D dxCreateLight(WindowRecord& screen, int type, int slot);
void dxSetLightDiffuse(Object3D light, float r, float g, float b, float a);
void dxSetLightSpecular(Object3D light, float r, float g, float b, float a);
void dxSetLightAmbient(Object3D light, float r, float g, float b, float a);
// Beyond this distance the light gives nothing.
void dxSetLightRange(Object3D light, float range);
// Attenuation 1 / (a0 + a1·d + a2·d²).
void dxSetLightAttenuation(Object3D light, float a0, float a1, float a2);

// ---- Frames -------------------------------------------------------------------------------------

// Sets the colour (0x00RRGGBB, made opaque) the next frame clears the target to.
void dxClear(WindowRecord& screen, uint32_t color);
// Begins the scene of the next frame seen through a camera.
void dxBeginScene(WindowRecord& screen, Camera3D camera);
// Draws a node and everything below it into the scene that is begun: lights set from the nodes
// met before a mesh light that mesh.
void dxDrawObject(Object3D root);
// Ends the scene that is begun.
void dxEndScene(WindowRecord& screen);
// Ends the frame: draws and presents it when anything changed, then waits for the next refresh.
void dxRender(WindowRecord& screen);
// The last presented frame as shown in the client area: width, height and rows of blue, green,
// red bytes, the bottom row first, each row padded to a multiple of 4 bytes (the pixel rows of a
// 24-bit BMP file). False, and nothing filled, when there is no presented frame.
bool dxCaptureScreen(WindowRecord& screen, int& width, int& height,
                     std::vector<uint8_t>& bgrBottomUp);
