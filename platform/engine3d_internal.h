// What the engine kit's own files share: the row-vector matrix helpers, the nodes and cameras of
// the scene, the 3D screen window that is the device, and the OpenGL side's entry points.
// Included only inside platform/.
#pragma once

#include <QImage>
#include <QWindow>
#include <chrono>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine3d.h"
#include "platform/engine3d_test_seam.h"
#include "platform/toolkit_internal.h"

class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLFunctions_2_1;
class QOpenGLShaderProgram;

// ---- Matrices -----------------------------------------------------------------------------------
// A glm::mat4 here holds the mathematical matrix of the kit's row-vector convention (p' = p × M),
// so composition reads as the kit states it: local = S × R × T, world = local × parent's world.
// glm's own builders are column-vector ones and are transposed once.

glm::mat4 TranslationMatrix(const glm::vec3& t);
glm::mat4 ScalingMatrix(const glm::vec3& s);
// Roll about z first, then pitch about x, then yaw about y.
glm::mat4 YawPitchRollMatrix(float yaw, float pitch, float roll);
// Rotation whose z axis is direction and y axis up (both in the parent's frame).
glm::mat4 OrientationMatrix(const glm::vec3& direction, const glm::vec3& up);
glm::mat4 LookAtMatrix(const glm::vec3& eye, const glm::vec3& at, const glm::vec3& up);
// Left-handed perspective mapping depth near .. far to OpenGL's -1 .. 1.
glm::mat4 PerspectiveMatrix(float fovY, float aspect, float nearPlane, float farPlane);
Matrix3D ToMatrix3D(const glm::mat4& m);

// ---- Scene --------------------------------------------------------------------------------------

struct MeshData {
    int32_t vertexCount = 0, indexCount = 0;
    std::vector<uint8_t> vertices;
    std::vector<uint16_t> indices;
    int32_t maxIndex = -1;        // largest index written; the mesh is drawn only when valid
    bool verticesChanged = true;  // not yet in the device's buffers
    bool indicesChanged = true;
    uint32_t vertexBuffer = 0, indexBuffer = 0;  // GL names on the node's device
};

struct LightData {
    int type = LightPoint, slot = 0;
    glm::vec4 diffuse{1, 1, 1, 1}, specular{0}, ambient{0};
    float range = 1000;
    glm::vec3 attenuation{1, 0, 0};
    float inner = 1.5707964f, outer = 3.1415927f, falloff = 1;
};

struct Node {
    ObjectKind3D kind = ObjectNone;
    int32_t parent = 0;
    std::vector<int32_t> children;
    glm::vec3 position{0}, scale{1};
    glm::mat4 rotation{1};
    bool visible = true;
    int32_t device = 0;  // screen of a mesh or light; 0 none
    int fill = FillSolid, shading = ShadeSmooth;
    bool lighting = true, vertexColor = true;
    float material[17] = {1, 1, 1, 1};  // white diffuse, nothing else
    std::string textureFile, textureKey;
    MeshData mesh;
    LightData light;
};

struct Camera {
    glm::vec3 eye{0, 0, -5}, direction{0, 0, 1}, up{0, 1, 0};
    float fovY = 0.7853982f, aspect = 1, nearPlane = 1, farPlane = 100;
    int32_t device = 0;  // the screen whose window the aspect follows; 0 none
};

Node* FindNode(int32_t id);
Camera* FindCamera(int32_t id);
glm::mat4 LocalMatrix(const Node& node);
glm::mat4 ViewMatrix(const Camera& camera);
glm::mat4 ProjectionMatrix(const Camera& camera);
// Every change of anything a frame draws counts here; frames compare it.
void NoteSceneChange();
int64_t SceneChanges();
// A loaded texture image (RGBA, top row first) by its cache key; nullptr when none.
const QImage* FindTextureImage(const std::string& key);
// Forgets the device buffers of every mesh on a device that goes away.
void ForgetDeviceBuffers(int32_t device);
// Gives the cameras made on a device the aspect of its window's new size (nothing for an empty
// window).
void FollowWindowAspect(int32_t device, int width, int height);

// ---- The device: the 3D screen's window ---------------------------------------------------------

// What a frame shows; a frame equal to the presented one is not drawn again.
struct FrameRecipe {
    uint32_t clearColor = 0;
    int32_t camera = 0;
    std::vector<int32_t> roots;
    int targetWidth = 0, targetHeight = 0, windowWidth = 0, windowHeight = 0;
    int64_t changes = -1;
    bool operator==(const FrameRecipe&) const = default;
};

struct LightSlot {
    bool on = false;
    LightData light;
    glm::vec3 position{0}, direction{0, 0, 1};
};

class ScreenWindow : public QWindow {
   public:
    explicit ScreenWindow(WindowImpl* impl);
    ~ScreenWindow() override;

    int32_t deviceId = 0;
    QOpenGLContext* context = nullptr;
    QOpenGLFunctions_2_1* gl = nullptr;
    int bufferWidth = 0, bufferHeight = 0;  // back buffer of ResetScreen; 0 follows the window
    FrameRecipe building, presented;
    bool sceneOpen = false;
    // The next pass draws whatever changed: set when the window is exposed or resized.
    bool forceDraw = true;
    int64_t presentedFrames = 0;
    std::chrono::steady_clock::time_point nextTick{};

    // OpenGL resources of this context.
    std::unique_ptr<QOpenGLShaderProgram> program;
    std::unique_ptr<QOpenGLFramebufferObject> target;
    std::map<std::string, uint32_t> textures;  // by cache key
    std::vector<uint32_t> deadBuffers;         // of freed meshes, deleted at the next frame
    LightSlot lightSlots[LightSlots];

    int PixelWidth() const;
    int PixelHeight() const;

   protected:
    void exposeEvent(QExposeEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

   private:
    Message Mouse(int id, QMouseEvent* e);
    void Send(const Message& m);
    WindowImpl* impl_;
};

ScreenWindow* FindDevice(int32_t id);
ScreenWindow* DeviceOf(const WindowRecord& screen);

// ---- OpenGL side (the context is current) -------------------------------------------------------

// Compiles the shader pair; false when the context cannot run it.
bool PrepareDevice(ScreenWindow& device);
// Renders a frame into the back-buffer target and shows the target scaled into the window.
void DrawFrame(ScreenWindow& device, const FrameRecipe& frame);
// Shows the last drawn back buffer in the window again, scaled to it.
void DrawTargetQuad(ScreenWindow& device);
// Copies a mesh's changed buffers into the device's buffers.
void UploadMesh(ScreenWindow& device, Node& node);
// The target as shown in the window, read back as BMP pixel rows.
bool ReadPresentedFrame(ScreenWindow& device, int& width, int& height, std::vector<uint8_t>& rows);
// Frees this context's resources (before the context goes).
void ReleaseDevice(ScreenWindow& device);
