// The 3D scene of the 3D View, set up once at start-up: a scene root over the model frame that
// carries the three lights and the model mesh, the camera, the mesh's material and textures, and
// the render of one frame (every handler of the program runs inside its message dispatch).
#include <cmath>

#include "model/state.h"
#include "platform/engine3d.h"
#include "preview3d/preview3d.h"
#include "windows/windows.h"

Camera3D PreviewCamera;
Object3D SceneRoot;
Object3D ModelFrame;
Object3D KeyLight;
Object3D FillLight;
Object3D UnderLight;
Object3D ModelMesh;
float ModelMaterial[17];

namespace {

// One light of the scene as it is created; the key light's place and fall-off follow the Light
// Controls settings.
struct LightSetup {
    Object3D* light;
    int type, slot;
    float x, y, z;
    float diffuse[4];
    float specular[4];
    bool hasAmbient;
    float ambient[4];
    float linearAttenuation;
};

void CopyColor(float* out, const ColorValue& c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

}  // namespace

ColorValue ColorFromRgb(uint32_t color) {
    return {float(color & 0xFF) / 255.0f, float((color >> 8) & 0xFF) / 255.0f,
            float((color >> 16) & 0xFF) / 255.0f, 0.2f};
}

void SetUpScene() {
    CreateSceneGraph();
    CreatePreviewCamera();
    CreateLights();
}

void CreateSceneGraph() {
    SceneRoot = dxCreateScene();
    ModelFrame = dxCreateTransform();
    dxAddChildObject(SceneRoot, ModelFrame);
}

void CreatePreviewCamera() {
    PreviewCamera = dxCreateCamera(PreviewScreen);
    dxPositionCamera(PreviewCamera, 0, 0, -80);
    dxOrientCamera(PreviewCamera, 0, 0, 1, 0, 1, 0);
    dxSetBackPlane(PreviewCamera, 1000);
}

void CreateLights() {
    LightDistance = DefaultLightDistance;
    LightIntensity = DefaultLightIntensity;
    // The under light's colours are white at full alpha, not the converted colour's 0.2.
    ColorValue white = ColorFromRgb(0xFFFFFF);
    // clang-format off
    const LightSetup lights[] = {
        {&KeyLight, LightSpot, 0, -420, 240, -float(LightDistance), {1, 1, 1, 1},
         {0.5f, 0.5f, 0.5f, 1}, false, {}, 1.0f / LightIntensity},
        {&FillLight, LightSpot, 2, 420, 400, 240, {0.5f, 0.5f, 0.5f, 1},
         {0.5f, 0.5f, 0.5f, 1}, false, {}, 1.0f / LightIntensity},
        {&UnderLight, LightPoint, 3, 0, -150, 0, {white.r, white.g, white.b, 1},
         {0.5f, 0.5f, 0.5f, 1}, true, {white.r, white.g, white.b, 1}, 1.0f / 775.0f},
    };
    // clang-format on
    for (const LightSetup& s : lights) {
        Object3D light = dxCreateLight(PreviewScreen, s.type, s.slot);
        *s.light = light;
        dxPositionObject(light, s.x, s.y, s.z);
        dxSetLightSpecular(light, s.specular[0], s.specular[1], s.specular[2], s.specular[3]);
        dxSetLightRange(light, 4000);
        dxSetLightAttenuation(light, 0, s.linearAttenuation, 0);
        dxSetLightDiffuse(light, s.diffuse[0], s.diffuse[1], s.diffuse[2], s.diffuse[3]);
        if (s.hasAmbient)
            dxSetLightAmbient(light, s.ambient[0], s.ambient[1], s.ambient[2], s.ambient[3]);
        dxAddChildObject(ModelFrame, light);
    }
}

void ApplyModelMaterial() {
    CopyColor(ModelMaterial + 0, ColorFromRgb(0xFFFFFF));   // diffuse
    CopyColor(ModelMaterial + 4, ColorFromRgb(0x0F0F0F));   // ambient
    CopyColor(ModelMaterial + 8, {0, 0, 0, 0});             // specular
    CopyColor(ModelMaterial + 12, ColorFromRgb(0x050505));  // emissive
    ModelMaterial[16] = 0;                                  // power
    dxSetObjectMaterial(ModelMesh, ModelMaterial);
}

void RenderFrame() {
    ColorValue c = ColorFromRgb(CurrentColor(SlotPreviewBackground));
    auto byte = [](float v) { return uint32_t(std::nearbyint(v * 255.0f)); };
    dxClear(PreviewScreen, (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b));
    dxBeginScene(PreviewScreen, PreviewCamera);
    dxDrawObject(SceneRoot);
    dxEndScene(PreviewScreen);
    dxRender(PreviewScreen);
    DispatchPendingMessages();
}

void OpenTextureFile() {
    std::string path = FileRequest(RequestOpen, "Load Bitmap", &MainWindow,
                                   "JPEG (*.jpg)|*.jpg|GIF (*.gif)|*.gif|BMP (*.bmp)|*.bmp|"
                                   "All Files (*.*)|*.*||",
                                   "bmp", GetProgramFilesPath() + "textures", "");
    if (!path.empty()) dxLoadObjectTexture(ModelMesh, 0, path, 0);
}

void LoadDefaultTexture() {
    dxLoadObjectTexture(ModelMesh, 0, GetProgramFilesPath() + DefaultTextureFile, 0);
}
