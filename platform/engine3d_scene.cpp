// The engine kit's scene without OpenGL: row-vector matrices, cameras, the node graph, the CPU
// copies of mesh buffers, materials, light settings and the texture image cache.
#include <QOpenGLContext>
#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <limits>
#include <unordered_map>

#include "platform/engine3d_internal.h"

namespace {

// Nodes and cameras live in maps keyed by integer ids, and the handles given to callers carry just
// the id. Each call looks the id up again, so a freed or unknown handle is ignored or answered
// with a default. Parents and children refer to each other by id too, with 0 for no parent.
// Setters write CPU-side state and count a scene change. Mesh data goes through reallocation, lock
// and unlock to an upload, at the unlock or with a later frame. Matrices are for row vectors, so
// products apply from left to right.
std::unordered_map<int32_t, Node> Nodes;
std::unordered_map<int32_t, Camera> Cameras;
// Keyed by file name and colour key. Entries are neither replaced nor removed, so pointers from
// FindTextureImage stay valid, and a file changed on disk after its first load keeps its old
// pixels.
std::map<std::string, QImage> TextureImages;
// Counts up from 1, so 0 can mean no node and a freed node's id does not come to name a newer one.
int32_t NextNodeId = 1;
int32_t NextCameraId = 1;
int64_t Changes = 0;

constexpr int VertexSize = 36;

Object3D NewNode(ObjectKind3D kind, int32_t device) {
    int32_t id = NextNodeId++;
    Node& node = Nodes[id];
    node.kind = kind;
    node.device = device;
    NoteSceneChange();
    return {id};
}

Node* FindMesh(Object3D mesh) {
    Node* node = FindNode(mesh.id);
    return node && node->kind == ObjectMesh ? node : nullptr;
}

Node* FindLight(Object3D light) {
    Node* node = FindNode(light.id);
    return node && node->kind == ObjectLight ? node : nullptr;
}

Vector3D Vec(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// Removes the link at both ends. For a root, parent 0 finds no node and just the assignment runs.
void Detach(Node& node, int32_t id) {
    if (Node* parent = FindNode(node.parent)) std::erase(parent->children, id);
    node.parent = 0;
}

// Frees a node's subtree; the device buffers of meshes are deleted with the next frame.
void FreeSubtree(int32_t id) {
    // The starting node's parent is left untouched, so the caller detaches that node first. Links
    // inside the subtree need no upkeep because both ends go.
    auto found = Nodes.find(id);
    if (found == Nodes.end()) return;
    std::vector<int32_t> children = found->second.children;
    for (int32_t child : children) FreeSubtree(child);
    Node& node = Nodes.at(id);
    // The names are queued because deleting buffers needs the device's context to be current.
    // Without a device just the CPU copy goes.
    if (ScreenWindow* device = FindDevice(node.device)) {
        if (node.mesh.vertexBuffer) device->deadBuffers.push_back(node.mesh.vertexBuffer);
        if (node.mesh.indexBuffer) device->deadBuffers.push_back(node.mesh.indexBuffer);
    }
    Nodes.erase(id);
}

void SetColor(glm::vec4& color, float r, float g, float b, float a) {
    color = {r, g, b, a};
    NoteSceneChange();
}

// The device buffers take the data at once when the screen's context can be made current;
// otherwise the next frame uploads it.
void UploadWhenPossible(Node& node) {
    ScreenWindow* device = FindDevice(node.device);
    if (device && device->context && device->gl && device->context->makeCurrent(device))
        UploadMesh(*device, node);
}

}  // namespace

// ---- Matrices -----------------------------------------------------------------------------------

glm::mat4 TranslationMatrix(const glm::vec3& t) {
    // GLM builds matrices for column vectors, with the translation in the last column. The
    // transpose moves it to the last row, as row vectors need.
    return glm::transpose(glm::translate(glm::mat4(1), t));
}

glm::mat4 ScalingMatrix(const glm::vec3& s) { return glm::scale(glm::mat4(1), s); }

// Angles are in radians, as glm::rotate takes them. The leftmost factor acts first: roll about z,
// then pitch about x, then yaw about y. Another order gives another orientation once several
// angles are non-zero.
glm::mat4 YawPitchRollMatrix(float yaw, float pitch, float roll) {
    auto rotation = [](float angle, const glm::vec3& axis) {
        return glm::transpose(glm::rotate(glm::mat4(1), angle, axis));
    };
    return rotation(roll, {0, 0, 1}) * rotation(pitch, {1, 0, 0}) * rotation(yaw, {0, 1, 0});
}

// The cross products make up perpendicular, so it need not be so already, but neither vector may
// be zero or parallel to the other. Example: direction (0, 0, 2) and up (0, 1, 0) give z = (0, 0,
// 1), x = (1, 0, 0) and y = (0, 1, 0), the identity.
glm::mat4 OrientationMatrix(const glm::vec3& direction, const glm::vec3& up) {
    glm::vec3 z = glm::normalize(direction);
    glm::vec3 x = glm::normalize(glm::cross(up, z));
    glm::vec3 y = glm::cross(z, x);
    // Row-vector rotation: its rows are the node's axes in the parent's frame.
    glm::mat4 m(1);
    for (int c = 0; c < 3; ++c) {
        m[c][0] = x[c];
        m[c][1] = y[c];
        m[c][2] = z[c];
    }
    return m;
}

glm::mat4 LookAtMatrix(const glm::vec3& eye, const glm::vec3& at, const glm::vec3& up) {
    return glm::transpose(glm::lookAtLH(eye, at, up));
}

glm::mat4 PerspectiveMatrix(float fovY, float aspect, float nearPlane, float farPlane) {
    return glm::transpose(glm::perspectiveLH_NO(fovY, aspect, nearPlane, farPlane));
}

// Swaps the indexing, not the matrix: GLM names the column first, Matrix3D the row. A
// translation's x is read from m[0][3] and lands in out.m[3][0].
Matrix3D ToMatrix3D(const glm::mat4& m) {
    Matrix3D out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.m[r][c] = m[c][r];
    return out;
}

// ---- Shared lookups -----------------------------------------------------------------------------

Node* FindNode(int32_t id) {
    // The pointer survives adding or freeing other nodes and ends when this node is erased. Id 0
    // is not in the map, which stops walks up the parents.
    auto found = Nodes.find(id);
    return found == Nodes.end() ? nullptr : &found->second;
}

Camera* FindCamera(int32_t id) {
    auto found = Cameras.find(id);
    return found == Cameras.end() ? nullptr : &found->second;
}

// Scales about the node's own origin, rotates, then moves. With the scale last, the position would
// be multiplied as well.
glm::mat4 LocalMatrix(const Node& node) {
    return ScalingMatrix(node.scale) * node.rotation * TranslationMatrix(node.position);
}

glm::mat4 ViewMatrix(const Camera& camera) {
    return LookAtMatrix(camera.eye, camera.eye + camera.direction, camera.up);
}

glm::mat4 ProjectionMatrix(const Camera& camera) {
    return PerspectiveMatrix(camera.fovY, camera.aspect, camera.nearPlane, camera.farPlane);
}

// Most setters call this even when the new value equals the old one, so a higher count means that
// something may have changed, not that it did.
void NoteSceneChange() { ++Changes; }

int64_t SceneChanges() { return Changes; }

const QImage* FindTextureImage(const std::string& key) {
    auto found = TextureImages.find(key);
    return found == TextureImages.end() ? nullptr : &found->second;
}

// Drops the buffer names without queueing them for deletion and marks the data as changed, so that
// new buffers can be filled from the CPU copies.
void ForgetDeviceBuffers(int32_t device) {
    for (auto& [id, node] : Nodes) {
        if (node.device != device) continue;
        node.mesh.vertexBuffer = node.mesh.indexBuffer = 0;
        node.mesh.verticesChanged = node.mesh.indicesChanged = true;
    }
}

// ---- Cameras ------------------------------------------------------------------------------------

Camera3D dxCreateCamera(WindowRecord& screen) {
    Camera camera;
    if (ScreenWindow* device = DeviceOf(screen)) {
        // The window's own proportions, not the back buffer's: the buffer is scaled into the
        // window when presented, so a square buffer in a wider window would stretch the
        // picture sideways.
        QWidget* client = screen.impl->client;
        int width = client ? client->width() : device->PixelWidth();
        int height = client ? client->height() : device->PixelHeight();
        // A side of 0 gives no usable ratio, so the camera keeps its default until
        // FollowWindowAspect brings a real size. 800 x 600 gives 1.333.
        if (width > 0 && height > 0) camera.aspect = float(width) / float(height);
        camera.device = device->deviceId;
    }
    int32_t id = NextCameraId++;
    Cameras[id] = camera;
    NoteSceneChange();
    return {id};
}

// Device 0 stands for none, so cameras made without a screen are left alone. Exact comparison is
// enough here: 800 x 600 and 1024 x 768 both divide to the same float, and no change is counted.
void FollowWindowAspect(int32_t device, int width, int height) {
    if (device == 0 || width <= 0 || height <= 0) return;
    float aspect = float(width) / float(height);
    for (auto& [id, camera] : Cameras)
        if (camera.device == device && camera.aspect != aspect) {
            camera.aspect = aspect;
            NoteSceneChange();
        }
}

void dxPositionCamera(Camera3D camera, float x, float y, float z) {
    if (Camera* c = FindCamera(camera.id)) {
        c->eye = {x, y, z};
        NoteSceneChange();
    }
}

// The direction must not be zero. It is stored with length 1 because dxMoveCamera multiplies it by
// a distance; up may have any length, since the cross products made from it are normalised.
void dxOrientCamera(Camera3D camera, float dx, float dy, float dz, float ux, float uy, float uz) {
    if (Camera* c = FindCamera(camera.id)) {
        c->direction = glm::normalize(glm::vec3(dx, dy, dz));
        c->up = {ux, uy, uz};
        NoteSceneChange();
    }
}

void dxSetBackPlane(Camera3D camera, float distance) {
    if (Camera* c = FindCamera(camera.id)) {
        c->farPlane = distance;
        NoteSceneChange();
    }
}

void dxMoveCamera(Camera3D camera, float sideways, float forward) {
    Camera* c = FindCamera(camera.id);
    if (!c) return;
    // Points right in this left-handed system. With up (0, 1, 0) and direction (0, 0, 1) it is (1,
    // 0, 0), so sideways 2 and forward 3 add (2, 0, 3) to the eye.
    glm::vec3 right = glm::normalize(glm::cross(c->up, c->direction));
    c->eye += right * sideways + c->direction * forward;
    NoteSceneChange();
}

void dxSetCameraY(Camera3D camera, float height) {
    if (Camera* c = FindCamera(camera.id)) {
        c->eye.y = height;  // the direction is kept, so the look-at point rises with the eye
        NoteSceneChange();
    }
}

void dxFreeCamera(Camera3D camera) {
    if (Cameras.erase(camera.id)) NoteSceneChange();
}

Vector3D dxCameraEye(Camera3D camera) {
    Camera* c = FindCamera(camera.id);
    return c ? Vec(c->eye) : Vector3D{};
}

Vector3D dxCameraLookAt(Camera3D camera) {
    Camera* c = FindCamera(camera.id);
    return c ? Vec(c->eye + c->direction) : Vector3D{};
}

Matrix3D dxCameraView(Camera3D camera) {
    Camera* c = FindCamera(camera.id);
    return ToMatrix3D(c ? ViewMatrix(*c) : glm::mat4(1));
}

Matrix3D dxCameraProjection(Camera3D camera) {
    Camera* c = FindCamera(camera.id);
    return ToMatrix3D(c ? ProjectionMatrix(*c) : glm::mat4(1));
}

// ---- Scene graph --------------------------------------------------------------------------------

Object3D dxCreateScene() { return NewNode(ObjectScene, 0); }

Object3D dxCreateTransform() { return NewNode(ObjectTransform, 0); }

void dxAddChildObject(Object3D parent, Object3D child) {
    Node* p = FindNode(parent.id);
    Node* c = FindNode(child.id);
    if (!p || !c) return;
    // A node under its own descendant would make the graph a loop.
    for (int32_t up = parent.id; up; up = FindNode(up)->parent)
        if (up == child.id) return;
    // Comes after the checks, so a refused call leaves the child where it was. The walk starts at
    // the parent itself, which also refuses a node as its own child. With A above B above C,
    // putting A under C visits C, B, A and returns.
    Detach(*c, child.id);
    c->parent = parent.id;
    p->children.push_back(child.id);
    NoteSceneChange();
}

void dxPositionObject(Object3D object, float x, float y, float z) {
    if (Node* node = FindNode(object.id)) {
        node->position = {x, y, z};
        NoteSceneChange();
    }
}

// Replaces the earlier rotation, also one set by dxOrientObject. The matrix takes yaw first, so y
// is passed before x.
void dxRotateObject(Object3D object, float x, float y, float z) {
    if (Node* node = FindNode(object.id)) {
        node->rotation = YawPitchRollMatrix(y, x, z);
        NoteSceneChange();
    }
}

void dxOrientObject(Object3D object, float dx, float dy, float dz, float ux, float uy, float uz) {
    if (Node* node = FindNode(object.id)) {
        node->rotation = OrientationMatrix({dx, dy, dz}, {ux, uy, uz});
        NoteSceneChange();
    }
}

void dxScaleObject(Object3D object, float x, float y, float z) {
    if (Node* node = FindNode(object.id)) {
        node->scale = {x, y, z};
        NoteSceneChange();
    }
}

// Detaching first keeps the surviving parent from listing an erased id. Freeing the whole subtree
// means that a remaining node's non-zero parent is always in the map, which the walk in
// dxAddChildObject relies on when it dereferences FindNode.
void dxFreeObject(Object3D object) {
    Node* node = FindNode(object.id);
    if (!node) return;
    Detach(*node, object.id);
    FreeSubtree(object.id);
    NoteSceneChange();
}

void dxSetObjectVisible(Object3D object, int visible) {
    if (Node* node = FindNode(object.id)) {
        node->visible = visible != 0;
        NoteSceneChange();
    }
}

Matrix3D dxObjectLocalMatrix(Object3D object) {
    Node* node = FindNode(object.id);
    return ToMatrix3D(node ? LocalMatrix(*node) : glm::mat4(1));
}

// Climbs to the root, multiplying each parent on the right so that it acts later. A node at (1, 0,
// 0) under an unrotated, unscaled parent at (0, 2, 0) gets the translation (1, 2, 0). An unknown
// object gives the identity.
Matrix3D dxObjectWorldMatrix(Object3D object) {
    glm::mat4 world(1);
    for (Node* node = FindNode(object.id); node; node = FindNode(node->parent))
        world = world * LocalMatrix(*node);
    return ToMatrix3D(world);
}

ObjectInfo3D dxDescribeObject(Object3D object) {
    ObjectInfo3D info;
    Node* node = FindNode(object.id);
    if (!node) return info;
    info.kind = node->kind;
    info.parent = {node->parent};
    for (int32_t child : node->children) info.children.push_back({child});
    info.position = Vec(node->position);
    info.scale = Vec(node->scale);
    info.visible = node->visible;
    info.fill = node->fill;
    info.shading = node->shading;
    info.lighting = node->lighting;
    info.vertexColor = node->vertexColor;
    std::copy(std::begin(node->material), std::end(node->material), info.material);
    info.textureFile = node->textureFile;
    info.vertexCount = node->mesh.vertexCount;
    info.indexCount = node->mesh.indexCount;
    if (node->kind == ObjectLight) {
        const LightData& l = node->light;
        info.lightType = l.type;
        info.lightSlot = l.slot;
        for (int i = 0; i < 4; ++i) {
            info.lightDiffuse[i] = l.diffuse[i];
            info.lightSpecular[i] = l.specular[i];
            info.lightAmbient[i] = l.ambient[i];
        }
        info.lightRange = l.range;
        for (int i = 0; i < 3; ++i) info.lightAttenuation[i] = l.attenuation[i];
        info.spotInner = l.inner;
        info.spotOuter = l.outer;
        info.spotFalloff = l.falloff;
    }
    return info;
}

// ---- Meshes -------------------------------------------------------------------------------------

Object3D dxCreateMesh(WindowRecord& screen, int vertexCount, int indexCount, uint32_t format) {
    if (format != VertexFormatPositionNormalDiffuseUv) return {};
    ScreenWindow* device = DeviceOf(screen);
    Object3D mesh = NewNode(ObjectMesh, device ? device->deviceId : 0);
    FindNode(mesh.id)->visible = false;
    dxReallocateMesh(mesh, vertexCount, indexCount, format);
    return mesh;
}

// Negative counts become 0. The byte size is computed in size_t, since an int would overflow
// beyond about 59 million vertices of 36 bytes. Resizing can move the data, so pointers from an
// earlier lock must not be used afterwards.
void dxReallocateMesh(Object3D mesh, int vertexCount, int indexCount, uint32_t format) {
    Node* node = FindMesh(mesh);
    if (!node || format != VertexFormatPositionNormalDiffuseUv) return;
    MeshData& m = node->mesh;
    m.vertexCount = std::max(vertexCount, 0);
    // The program writes the whole vertex buffer after every reallocation, so memory of the
    // same size is reused as it is instead of being cleared first.
    m.vertices.resize(size_t(m.vertexCount) * VertexSize);
    m.verticesChanged = true;
    // Indices of an unchanged count stay as they are, checked and uploaded, until the next
    // unlock checks what was written. The draw compares the largest with the new vertex count.
    if (std::max(indexCount, 0) != m.indexCount) {
        m.indexCount = std::max(indexCount, 0);
        m.indices.resize(size_t(m.indexCount));
        // Until the new indices are unlocked and checked, the mesh counts as reaching past
        // its vertices and is not drawn.
        m.maxIndex = std::numeric_limits<int>::max();
        m.indicesChanged = true;
    }
    NoteSceneChange();
}

// Hands out the CPU copy itself and blocks nothing. The pointer lasts until the mesh is
// reallocated or freed; dxUnlockVertexBuffer reports what was written.
void* dxLockVertexBuffer(Object3D mesh) {
    Node* node = FindMesh(mesh);
    return node ? node->mesh.vertices.data() : nullptr;
}

uint16_t* dxLockIndexBuffer(Object3D mesh) {
    Node* node = FindMesh(mesh);
    return node ? node->mesh.indices.data() : nullptr;
}

void dxUnlockVertexBuffer(Object3D mesh) {
    Node* node = FindMesh(mesh);
    if (!node) return;
    // Set before the upload is tried, so data that cannot go to the device now stays marked for a
    // later frame.
    node->mesh.verticesChanged = true;
    NoteSceneChange();
    UploadWhenPossible(*node);
}

// The largest index of a buffer (-1 when empty). The baseline x86-64 vector set compares only
// signed 16-bit lanes, so the indices are shifted into the signed range for the loop to vectorise:
// 10 us against 20 us for a plain unsigned loop over the largest design's 246,144 indices.
static int32_t LargestIndex(const std::vector<uint16_t>& indices) {
    if (indices.empty()) return -1;
    // INT16_MIN is index 0 after the shift, so a buffer of zeros gives 0. Flipping the top bit
    // keeps the order: 5 becomes -32763 and 40000 becomes 7232, which wins and flips back to
    // 40000.
    int16_t largest = INT16_MIN;
    for (uint16_t index : indices) {
        int16_t shifted = int16_t(index ^ 0x8000u);
        largest = shifted > largest ? shifted : largest;
    }
    return int32_t(uint16_t(largest) ^ 0x8000u);
}

void dxUnlockIndexBuffer(Object3D mesh) {
    Node* node = FindMesh(mesh);
    if (!node) return;
    MeshData& m = node->mesh;
    // Replaces the limit dxReallocateMesh sets when the count changes. It has to follow every
    // write, or the draw would compare an outdated maximum.
    m.maxIndex = LargestIndex(m.indices);
    m.indicesChanged = true;
    NoteSceneChange();
    UploadWhenPossible(*node);
}

// ---- Drawing modes and material -----------------------------------------------------------------

void dxSetObjectFill(Object3D object, int mode) {
    Node* node = FindNode(object.id);
    if (!node || mode < FillPoints || mode > FillSolid) return;
    node->fill = mode;
    NoteSceneChange();
}

void dxSetObjectShading(Object3D object, int mode) {
    Node* node = FindNode(object.id);
    if (!node) return;
    node->shading = mode == ShadeFlat ? ShadeFlat : ShadeSmooth;
    NoteSceneChange();
}

void dxEnableObjectLighting(Object3D object, int enabled) {
    if (Node* node = FindNode(object.id)) {
        node->lighting = enabled != 0;
        NoteSceneChange();
    }
}

void dxUseVertexColor(Object3D object, int enabled) {
    if (Node* node = FindNode(object.id)) {
        node->vertexColor = enabled != 0;
        NoteSceneChange();
    }
}

// Reads 17 floats, so the caller's array must hold at least that many.
void dxSetObjectMaterial(Object3D object, const float* material) {
    Node* node = FindNode(object.id);
    if (!node || !material) return;
    std::copy(material, material + 17, node->material);
    NoteSceneChange();
}

// On false the object keeps its earlier texture. A repeat with the same file and colour key takes
// the cached image without reading the file.
bool dxLoadObjectTexture(Object3D object, int stage, const std::string& file, uint32_t colorKey) {
    Node* node = FindNode(object.id);
    if (!node || stage != 0) return false;
    std::string key = file + '\n' + std::to_string(colorKey);
    if (!FindTextureImage(key)) {
        QImage image(QString::fromStdString(file));
        if (image.isNull()) return false;
        image = image.convertToFormat(QImage::Format_ARGB32);
        // The alpha byte takes part in the comparison. An image without alpha gets 0xFF there, so
        // its black matches 0xFF000000. Matches become fully transparent, and a colour key of 0
        // turns this off.
        if (colorKey != 0) {
            for (int y = 0; y < image.height(); ++y) {
                auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    if (row[x] == colorKey) row[x] = 0;
            }
        }
        // RGBA8888 has the same byte order on every processor, unlike ARGB32. A failed read
        // returns before this, so it is not cached and the next call tries again.
        TextureImages[key] = image.convertToFormat(QImage::Format_RGBA8888);
    }
    node->textureFile = file;
    node->textureKey = key;
    NoteSceneChange();
    return true;
}

// ---- Lights -------------------------------------------------------------------------------------

Object3D dxCreateLight(WindowRecord& screen, int type, int slot) {
    ScreenWindow* device = DeviceOf(screen);
    Object3D light = NewNode(ObjectLight, device ? device->deviceId : 0);
    Node* node = FindNode(light.id);
    // Any type other than LightSpot becomes a point light, while the slot is stored as given.
    node->light.type = type == LightSpot ? LightSpot : LightPoint;
    node->light.slot = slot;
    return light;
}

void dxSetLightDiffuse(Object3D light, float r, float g, float b, float a) {
    if (Node* node = FindLight(light)) SetColor(node->light.diffuse, r, g, b, a);
}

void dxSetLightSpecular(Object3D light, float r, float g, float b, float a) {
    if (Node* node = FindLight(light)) SetColor(node->light.specular, r, g, b, a);
}

void dxSetLightAmbient(Object3D light, float r, float g, float b, float a) {
    if (Node* node = FindLight(light)) SetColor(node->light.ambient, r, g, b, a);
}

void dxSetLightRange(Object3D light, float range) {
    if (Node* node = FindLight(light)) {
        node->light.range = range;
        NoteSceneChange();
    }
}

void dxSetLightAttenuation(Object3D light, float a0, float a1, float a2) {
    if (Node* node = FindLight(light)) {
        node->light.attenuation = {a0, a1, a2};
        NoteSceneChange();
    }
}
