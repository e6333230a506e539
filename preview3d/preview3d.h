// The 3D View: the scene with its camera, lights and material, the render of one frame, the Light
// Controls dialog, the mesh of the turned object built from the evaluated outline, the navigation
// steps of the model and the camera, the handlers of the "3D View" window and of its 3D screen,
// and the captures of the 3D screen into BMP files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine3d.h"
#include "platform/toolkit.h"

// ---- Scene objects (process-wide; id 0 until made) ----------------------------------------------

extern Camera3D PreviewCamera;
extern Object3D SceneRoot;   // scene root, parent of ModelFrame
extern Object3D ModelFrame;  // tilts the lights and the mesh together
extern Object3D KeyLight;
extern Object3D FillLight;
extern Object3D UnderLight;
extern Object3D ModelMesh;  // made by the first BuildModelMesh
// Diffuse, ambient, specular, emissive (r, g, b, a each) and power of ModelMesh.
extern float ModelMaterial[17];

// ---- Scene and render ---------------------------------------------------------------------------

// A colour value: red, green, blue and alpha from 0 to 1.
struct ColorValue {
    float r, g, b, a;
};
// Converts a COLORREF (0x00BBGGRR) into a colour value with alpha 0.2.
ColorValue ColorFromRgb(uint32_t color);

// The wood texture below the program folder that a new mesh and Close Texture load.
constexpr const char* DefaultTextureFile = "textures/defaultwoodtexture.jpg";

// Once at start-up, after the 3D screen is attached: scene graph, camera, lights.
void SetUpScene();
// SceneRoot with ModelFrame as its child.
void CreateSceneGraph();
// PreviewCamera at (0, 0, -80) looking along +z, far plane 1000.
void CreatePreviewCamera();
// The Light Controls' settings at start-up and after Restore Default Lights.
constexpr int32_t DefaultLightDistance = 400;
constexpr float DefaultLightIntensity = 1200.0f;
// Key, fill and under light under ModelFrame, at the default distance and intensity.
void CreateLights();
// Fills ModelMaterial and sets it on ModelMesh.
void ApplyModelMaterial();
// Clears to the background colour, draws the scene through PreviewCamera, presents, then
// dispatches every waiting window message.
void RenderFrame();
// Asks for an image file and puts it on ModelMesh; a cancelled request changes nothing.
void OpenTextureFile();
// Puts the default wood texture back on ModelMesh.
void LoadDefaultTexture();

// ---- Light Controls dialog ----------------------------------------------------------------------

extern DialogRecord LightControlsDialog;

constexpr int LightDistanceSlider = 351;
constexpr int LightDistanceBox = 352;
constexpr int LightIntensitySlider = 354;
constexpr int LightIntensityBox = 355;
constexpr int LightOkButton = 356;
constexpr int LightCancelButton = 357;
constexpr int LightRestoreButton = 358;

// The layout of the modeless "Light Controls" dialog: its caption, size and controls.
extern const DialogLayout LightControlsLayout;
// Its handler: the sliders move the key light and change its fall-off at once.
int LightControlsDialogProc();
// Puts KeyLight at (-420, 240, -LightDistance) with linear attenuation 1 / LightIntensity.
void UpdateKeyLight();

// ---- Model mesh ---------------------------------------------------------------------------------

// One vertex of ModelMesh in the kit's vertex format 0x152.
struct MeshVertex {
    float x, y, z;
    float nx, ny, nz;
    uint32_t diffuse;
    float u, v;
};
static_assert(sizeof(MeshVertex) == 36, "the kit's vertex format is 36 bytes");

// Most vertices a mesh may have: its indices are 16 bits.
constexpr int32_t MeshVertexLimit = 65535;

// Build state of the last BuildModelMesh.
extern int32_t VerticesPerRing;  // R
extern int32_t MeshVertexCount;
extern int32_t MeshIndexCount;
extern MeshVertex* MeshVertices;  // locked buffers while a build writes them
extern uint16_t* MeshIndices;
extern int32_t RingBaseVertex;
extern int32_t MeshIndexPos;
extern float ModelHeight;  // millimetres

// Lanes the rings are written with: 8 where the processor has AVX2, else 4. Both give the same
// vertices; tests limit the lanes to 4 to compare the two.
int32_t MeshRingLanes();
void LimitMeshRingLanes(int32_t lanes);

// The next build writes the mesh's triangles even when their layout is unchanged.
void ForgetMeshTriangles();

// The sizes a build of the current design gives its mesh.
struct MeshCounts {
    int32_t ringSize;    // R, after fitting the limits
    int32_t sourceRing;  // the ring the design asks for, before fitting
    int32_t vertexCount;
    int32_t indexCount;
};
MeshCounts ComputeMeshCounts();

// Rebuilds ModelMesh from OutlinePoints and CrossSectionOutline; the first call makes the mesh.
void BuildModelMesh();
// count vertices on the turning axis at a height.
void WriteAxisRing(int32_t base, float height, int32_t count);
// count + 1 vertices of one profile row; sections select pairs of CrossSectionOutline.
void WriteProfileRing(int32_t block, int32_t row, int32_t base, int32_t count, float blend,
                      int32_t sectionA, int32_t sectionB);
// Triangle writers appending to MeshIndices at MeshIndexPos.
void WriteBottomCap(int32_t ring, int32_t axis, int32_t count);
void WriteTopCap(int32_t axis, int32_t ring, int32_t count);
void WriteRingStrip(int32_t current, int32_t previous, int32_t count);
void WriteClosingStrip(int32_t first, int32_t last, int32_t count);

// ---- Navigation ---------------------------------------------------------------------------------

// Tilts ModelFrame to angle + 0.05 × step radians about x.
void StepModelTilt(float angle, float step);
// Spins ModelMesh to angle + 0.05 × step radians about y.
void StepModelSpin(float angle, float step);
// Raises PreviewCamera (eye and look-at point together) to height + step.
void StepCameraHeight(float height, float step);

// Puts the 3D View back to its start view: no tilt or spin, the camera back and at height 40.
void ResetPreview();
// The wheel on the 3D View: toward the user the camera moves forward, away from the user back.
void WheelCamera();
// A mouse move over the 3D screen while its left button is held: one height step and one
// sideways step per message, whatever the distance moved.
void DragCamera();

// ---- Captures -----------------------------------------------------------------------------------

// Below the program folder: the capture the printed sheet shows.
constexpr const char* PreviewBitmapFile = "3dpreview.bmp";

// Renders, lets the frame reach the screen, and writes "3dpreview.bmp"; PreviewBitmapSaved tells
// whether the file was written.
void SavePreviewBitmap();
// The same into the next undo/example_NN.bmp (00 to 99, then 00 again).
void SaveExampleBitmap();
// The path of example picture n: undo/example_NN.bmp below the program folder.
std::string ExampleBitmapFile(int32_t counter);
// Writes a window's client area as a 24-bit BMP file; beeps when the window is not open. False
// when nothing was written.
bool SaveWindowBitmap(WindowRecord& window, const std::string& path);
// Writes a 24-bit bottom-up BMP of rows as dxCaptureScreen gives them; false when the file
// cannot be written.
bool WriteBmpFile(const std::string& path, int width, int height,
                  const std::vector<uint8_t>& bgrBottomUp);
// Bytes of one padded pixel row of a 24-bit BMP.
int BmpRowSize(int width);
