// The engine kit's OpenGL side: the shader pair, mesh and texture uploads, drawing the scene
// graph into the back-buffer target, showing the target scaled into the window, and reading the
// shown picture back.
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLShaderProgram>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "platform/engine3d_internal.h"
#include "platform/shaders.h"

namespace {

// Fixed attribute locations: PrepareDevice binds the shader's input names to them before linking,
// and DrawMesh points the same numbers at the vertex data, so the two sides must stay in step.
enum Attribute : GLuint { AttributePosition = 0, AttributeNormal, AttributeDiffuse, AttributeUv };

// Bytes from one vertex to the next: position 12, normal 12, packed colour 4, texture coordinates
// 8. DrawMesh's offsets 0, 12, 24 and 28 follow from this layout.
constexpr GLsizei VertexStride = 36;

// What stays the same for every mesh of one frame. DrawFrame fills it once, and viewProjection is
// view times projection in that order because vectors are rows.
struct FrameContext {
    glm::mat4 viewProjection;
    glm::vec3 eye;
};

// Looks the name up on each call. A name the linked program doesn't use gives -1, which the
// glUniform calls ignore silently, so a misspelt name shows no error.
int Uniform(ScreenWindow& device, const char* name) {
    return device.program->uniformLocation(name);
}

// The device's texture for an image key, uploaded at first use and kept until ReleaseDevice. When
// there is no image the result is 0 and nothing is stored, so the next draw looks for the image
// again.
GLuint TextureOf(ScreenWindow& device, const std::string& key) {
    auto found = device.textures.find(key);
    if (found != device.textures.end()) return found->second;
    const QImage* image = FindTextureImage(key);
    if (!image) return 0;
    QOpenGLFunctions_2_1* gl = device.gl;
    GLuint texture = 0;
    gl->glGenTextures(1, &texture);
    gl->glBindTexture(GL_TEXTURE_2D, texture);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Must be set before the upload: it makes glTexImage2D build the smaller levels, and without
    // them the mipmapped minifying filter would leave the texture incomplete.
    gl->glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    // The image's top row goes first, so v = 0 is the top of the picture as the program expects.
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width(), image->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image->constBits());
    device.textures[key] = texture;
    return texture;
}

// Copies the light into its device slot in world space. A later light with the same slot number
// replaces it for the meshes drawn after that; a slot outside 0 to 7 is ignored.
void SetLightSlot(ScreenWindow& device, const Node& node, const glm::mat4& world) {
    int slot = node.light.slot;
    if (slot < 0 || slot >= LightSlots) return;
    LightSlot& s = device.lightSlots[slot];
    s.on = true;
    s.light = node.light;
    // The vector stands on the left because matrices act on rows. With w = 1 it picks up the
    // translation, and with w = 0 below it doesn't: a light moved to (2, 3, 4) without rotation
    // gets that position and still points along (0, 0, 1).
    s.position = glm::vec3(glm::vec4(0, 0, 0, 1) * world);
    glm::vec3 direction(glm::vec4(0, 0, 1, 0) * world);
    float length = glm::length(direction);
    // A scaled node changes the direction's length, so it is brought back to 1; a zero length
    // would divide by zero and falls back to the z axis.
    s.direction = length > 0 ? direction / length : glm::vec3(0, 0, 1);
}

// Sends all the slots as flat arrays to the bound program. DrawMesh calls it for each mesh, since
// a light met between two meshes changes what the second one gets.
void SetLightUniforms(ScreenWindow& device) {
    GLint type[LightSlots];
    GLfloat position[LightSlots * 3], direction[LightSlots * 3], diffuse[LightSlots * 3],
        specular[LightSlots * 3], ambient[LightSlots * 3], range[LightSlots],
        attenuation[LightSlots * 3], spot[LightSlots * 3];
    for (int i = 0; i < LightSlots; ++i) {
        const LightSlot& s = device.lightSlots[i];
        const LightData& l = s.light;
        // Type 0 marks a slot as off; its other values are still sent, because each array goes up
        // whole.
        type[i] = s.on ? l.type : 0;
        range[i] = l.range;
        for (int c = 0; c < 3; ++c) {
            position[i * 3 + c] = s.position[c];
            direction[i * 3 + c] = s.direction[c];
            diffuse[i * 3 + c] = l.diffuse[c];
            specular[i * 3 + c] = l.specular[c];
            ambient[i * 3 + c] = l.ambient[c];
            attenuation[i * 3 + c] = l.attenuation[c];
        }
        // The cone angles are full angles, so the cosine is taken of the half. The default inner
        // pi/2 gives cos(pi/4), about 0.707, and the default outer pi gives cos(pi/2), about 0.
        spot[i * 3 + 0] = std::cos(l.inner / 2);
        spot[i * 3 + 1] = std::cos(l.outer / 2);
        spot[i * 3 + 2] = l.falloff;
    }
    QOpenGLFunctions_2_1* gl = device.gl;
    gl->glUniform1iv(Uniform(device, "lightType"), LightSlots, type);
    gl->glUniform3fv(Uniform(device, "lightPosition"), LightSlots, position);
    gl->glUniform3fv(Uniform(device, "lightDirection"), LightSlots, direction);
    gl->glUniform3fv(Uniform(device, "lightDiffuse"), LightSlots, diffuse);
    gl->glUniform3fv(Uniform(device, "lightSpecular"), LightSlots, specular);
    gl->glUniform3fv(Uniform(device, "lightAmbient"), LightSlots, ambient);
    gl->glUniform1fv(Uniform(device, "lightRange"), LightSlots, range);
    gl->glUniform3fv(Uniform(device, "lightAttenuation"), LightSlots, attenuation);
    gl->glUniform3fv(Uniform(device, "lightSpot"), LightSlots, spot);
}

// Draws one mesh with its own material, texture and modes and with the lights set so far. It sets
// all of these anew each time, so nothing carries over from the mesh drawn before.
void DrawMesh(ScreenWindow& device, Node& node, const glm::mat4& world, const FrameContext& frame) {
    MeshData& m = node.mesh;
    // Whole triangles only: 7 indices give 2 triangles, and the draw call below uses 6 of them.
    int triangles = m.indexCount / 3;
    // Indices past the vertex buffer would make the device read beyond it.
    if (triangles == 0 || m.maxIndex < 0 || m.maxIndex >= m.vertexCount) return;
    // Comes before the buffers are bound for drawing, because the upload leaves both buffer
    // bindings at 0.
    UploadMesh(device, node);
    QOpenGLFunctions_2_1* gl = device.gl;
    // The glUniform calls write to the program in use, so it has to be bound before the first of
    // them.
    device.program->bind();
    gl->glUniformMatrix4fv(Uniform(device, "world"), 1, GL_FALSE, glm::value_ptr(world));
    gl->glUniformMatrix4fv(Uniform(device, "viewProjection"), 1, GL_FALSE,
                           glm::value_ptr(frame.viewProjection));
    // Normals need the inverse transpose to stay at right angles to a surface scaled unevenly: a
    // scale of (2, 1, 1) halves a normal's x where it doubles a position's x.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
    gl->glUniformMatrix3fv(Uniform(device, "normalMatrix"), 1, GL_FALSE,
                           glm::value_ptr(normalMatrix));
    gl->glUniform3fv(Uniform(device, "eye"), 1, glm::value_ptr(frame.eye));
    gl->glUniform1i(Uniform(device, "lighting"), node.lighting);
    gl->glUniform1i(Uniform(device, "vertexColor"), node.vertexColor);
    gl->glUniform4fv(Uniform(device, "materialDiffuse"), 1, node.material);
    gl->glUniform4fv(Uniform(device, "materialAmbient"), 1, node.material + 4);
    gl->glUniform4fv(Uniform(device, "materialSpecular"), 1, node.material + 8);
    gl->glUniform4fv(Uniform(device, "materialEmissive"), 1, node.material + 12);
    gl->glUniform1f(Uniform(device, "materialPower"), node.material[16]);
    SetLightUniforms(device);

    // Texture 0 stands both for a mesh without a texture and for an image that wasn't found;
    // "textured" is then false.
    GLuint texture = node.textureKey.empty() ? 0 : TextureOf(device, node.textureKey);
    gl->glActiveTexture(GL_TEXTURE0);
    gl->glBindTexture(GL_TEXTURE_2D, texture);
    gl->glUniform1i(Uniform(device, "texture0"), 0);
    gl->glUniform1i(Uniform(device, "textured"), texture != 0);

    gl->glPolygonMode(GL_FRONT_AND_BACK, node.fill == FillPoints      ? GL_POINT
                                         : node.fill == FillWireframe ? GL_LINE
                                                                      : GL_FILL);
    gl->glShadeModel(node.shading == ShadeFlat ? GL_FLAT : GL_SMOOTH);

    gl->glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
    auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    gl->glVertexAttribPointer(AttributePosition, 3, GL_FLOAT, GL_FALSE, VertexStride, offset(0));
    gl->glVertexAttribPointer(AttributeNormal, 3, GL_FLOAT, GL_FALSE, VertexStride, offset(12));
    // The colour is four bytes scaled to 0 to 1. On a little-endian machine 0xAARRGGBB lies in
    // memory as blue, green, red, alpha, so the attribute's first component is blue.
    gl->glVertexAttribPointer(AttributeDiffuse, 4, GL_UNSIGNED_BYTE, GL_TRUE, VertexStride,
                              offset(24));
    gl->glVertexAttribPointer(AttributeUv, 2, GL_FLOAT, GL_FALSE, VertexStride, offset(28));
    for (GLuint a : {AttributePosition, AttributeNormal, AttributeDiffuse, AttributeUv})
        gl->glEnableVertexAttribArray(a);
    // With an index buffer bound, the last argument is an offset into it, so null means its start.
    gl->glDrawElements(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_SHORT, nullptr);
    for (GLuint a : {AttributePosition, AttributeNormal, AttributeDiffuse, AttributeUv})
        gl->glDisableVertexAttribArray(a);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    device.program->release();
}

// Lights set their slot when met, so the lights that come before a mesh light it.
void DrawNode(ScreenWindow& device, int32_t id, const glm::mat4& parentWorld,
              const FrameContext& frame) {
    // A hidden or missing node ends the walk here, so lights below it set no slot either.
    Node* node = FindNode(id);
    if (!node || !node->visible) return;
    glm::mat4 world = LocalMatrix(*node) * parentWorld;
    // A mesh or light made for another screen is passed over, but its children are still visited
    // with its matrix applied.
    if (node->device == device.deviceId) {
        if (node->kind == ObjectLight) SetLightSlot(device, *node, world);
        if (node->kind == ObjectMesh) DrawMesh(device, *node, world, frame);
    }
    for (int32_t child : node->children) DrawNode(device, child, world, frame);
}

// Makes the off-screen target match the wanted size and keeps it while the size is unchanged. The
// old one is freed first, so after a failure device.target is empty. The context must be current.
bool EnsureTarget(ScreenWindow& device, int width, int height) {
    if (device.target && device.target->size() == QSize(width, height)) return true;
    device.target.reset();
    auto target = std::make_unique<QOpenGLFramebufferObject>(QSize(width, height),
                                                             QOpenGLFramebufferObject::Depth);
    if (!target->isValid()) return false;
    QOpenGLFunctions_2_1* gl = device.gl;
    gl->glBindTexture(GL_TEXTURE_2D, target->texture());
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without clamping, linear filtering at the border would blend in pixels from the opposite
    // edge when the target is stretched.
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    device.target = std::move(target);
    return true;
}

}  // namespace

// The target scaled into the bound framebuffer's viewport, as a back buffer is presented into a
// window of another size.
void DrawTargetQuad(ScreenWindow& device) {
    // The caller makes the context current, binds the destination and sets the viewport;
    // device.target must exist.
    QOpenGLFunctions_2_1* gl = device.gl;
    // The quad goes through the fixed pipeline, so the program and the states left by the meshes
    // are undone first. Its corners run counter-clockwise, which DrawFrame's culling would drop,
    // and a wireframe mesh would leave only its outline.
    gl->glUseProgram(0);
    gl->glDisable(GL_DEPTH_TEST);
    gl->glDisable(GL_CULL_FACE);
    gl->glDisable(GL_BLEND);
    gl->glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // With both matrices at identity, the corners at -1 and 1 fill the viewport exactly.
    gl->glMatrixMode(GL_PROJECTION);
    gl->glLoadIdentity();
    gl->glMatrixMode(GL_MODELVIEW);
    gl->glLoadIdentity();
    gl->glActiveTexture(GL_TEXTURE0);
    gl->glEnable(GL_TEXTURE_2D);
    gl->glBindTexture(GL_TEXTURE_2D, device.target->texture());
    gl->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    gl->glBegin(GL_QUADS);
    gl->glTexCoord2f(0, 0);
    gl->glVertex2f(-1, -1);
    gl->glTexCoord2f(1, 0);
    gl->glVertex2f(1, -1);
    gl->glTexCoord2f(1, 1);
    gl->glVertex2f(1, 1);
    gl->glTexCoord2f(0, 1);
    gl->glVertex2f(-1, 1);
    gl->glEnd();
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    gl->glDisable(GL_TEXTURE_2D);
}

// Needs the context current. The program is handed to the device only once it has linked, so after
// a failure device.program stays empty.
bool PrepareDevice(ScreenWindow& device) {
    if (!QOpenGLFramebufferObject::hasOpenGLFramebufferObjects()) return false;
    auto program = std::make_unique<QOpenGLShaderProgram>();
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, LightingVertexShader) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, LightingFragmentShader))
        return false;
    // Locations take effect only at linking, so these calls must come before link().
    program->bindAttributeLocation("position", AttributePosition);
    program->bindAttributeLocation("normal", AttributeNormal);
    program->bindAttributeLocation("diffuse", AttributeDiffuse);
    program->bindAttributeLocation("texCoord", AttributeUv);
    if (!program->link()) return false;
    device.program = std::move(program);
    return true;
}

// Sends just the buffers whose changed flag is set, then clears the flag, so an unchanged mesh
// costs no upload in later frames. glBufferData replaces the whole store, so a buffer of a new
// size keeps its GL name.
void UploadMesh(ScreenWindow& device, Node& node) {
    MeshData& m = node.mesh;
    QOpenGLFunctions_2_1* gl = device.gl;
    if (m.verticesChanged) {
        if (!m.vertexBuffer) gl->glGenBuffers(1, &m.vertexBuffer);
        gl->glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
        gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.vertices.size()), m.vertices.data(),
                         GL_STATIC_DRAW);
        gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
        m.verticesChanged = false;
    }
    if (m.indicesChanged) {
        if (!m.indexBuffer) gl->glGenBuffers(1, &m.indexBuffer);
        gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
        gl->glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * 2),
                         m.indices.data(), GL_STATIC_DRAW);
        gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        m.indicesChanged = false;
    }
}

// Draws the recipe into the target, then shows the target in the window's back buffer; dxRender
// makes the context current before and swaps after.
void DrawFrame(ScreenWindow& device, const FrameRecipe& frame) {
    QOpenGLFunctions_2_1* gl = device.gl;
    // Buffer names can be deleted only with the context current, so those gathered in deadBuffers
    // wait for the next frame or for ReleaseDevice.
    if (!device.deadBuffers.empty()) {
        gl->glDeleteBuffers(GLsizei(device.deadBuffers.size()), device.deadBuffers.data());
        device.deadBuffers.clear();
    }
    if (!EnsureTarget(device, frame.targetWidth, frame.targetHeight)) return;

    device.target->bind();
    gl->glViewport(0, 0, frame.targetWidth, frame.targetHeight);
    uint32_t c = frame.clearColor;
    // Each colour byte becomes a fraction: 0x336699 clears to (0.2, 0.4, 0.6).
    gl->glClearColor(((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f,
                     1.0f);
    gl->glClearDepth(1.0);
    // glClear obeys the depth mask, so depth writing must be on for the depth buffer to be
    // cleared.
    gl->glDepthMask(GL_TRUE);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Without a camera the frame is just the clear colour.
    if (Camera* camera = FindCamera(frame.camera)) {
        gl->glEnable(GL_DEPTH_TEST);
        gl->glDepthFunc(GL_LEQUAL);
        gl->glDisable(GL_BLEND);
        // The projection keeps the picture the right way round, so the triangles that face the
        // viewer are the clockwise ones on the screen, as on the kit's other devices.
        gl->glEnable(GL_CULL_FACE);
        gl->glFrontFace(GL_CW);
        gl->glCullFace(GL_BACK);
        FrameContext context{ViewMatrix(*camera) * ProjectionMatrix(*camera), camera->eye};
        // All slots start off in each frame; otherwise a light hidden or freed since the last
        // frame would go on shining.
        for (LightSlot& slot : device.lightSlots) slot = LightSlot{};
        for (int32_t root : frame.roots) DrawNode(device, root, glm::mat4(1), context);
    }
    device.target->release();  // back to the window's framebuffer

    // The target may differ in size from the window: an 800 by 600 target in a 1600 by 1200 window
    // is drawn at twice its size.
    gl->glViewport(0, 0, frame.windowWidth, frame.windowHeight);
    DrawTargetQuad(device);
}

// Draws the kept target again at window size into a temporary framebuffer and reads that, because
// the window's own back buffer is undefined after a swap. The outputs are written only after the
// last check has passed.
bool ReadPresentedFrame(ScreenWindow& device, int& width, int& height, std::vector<uint8_t>& rows) {
    if (!device.target || device.presentedFrames == 0) return false;
    int w = device.PixelWidth(), h = device.PixelHeight();
    if (w <= 0 || h <= 0) return false;
    QOpenGLFramebufferObject shown(QSize(w, h));
    if (!shown.isValid()) return false;
    shown.bind();
    QOpenGLFunctions_2_1* gl = device.gl;
    gl->glViewport(0, 0, w, h);
    DrawTargetQuad(device);
    // Rows are rounded up to a multiple of 4 bytes, matching the pack alignment set below: a width
    // of 5 gives 15 bytes, padded to 16.
    size_t rowSize = (size_t(w) * 3 + 3) & ~size_t(3);
    rows.assign(rowSize * size_t(h), 0);
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glReadPixels(0, 0, w, h, GL_BGR, GL_UNSIGNED_BYTE, rows.data());
    shown.release();
    width = w;
    height = h;
    return true;
}

// Must run with the context current and before it is deleted. It also serves after a failed
// PrepareDevice, since empty lists and pointers are simply passed over.
void ReleaseDevice(ScreenWindow& device) {
    QOpenGLFunctions_2_1* gl = device.gl;
    for (auto& [key, texture] : device.textures) gl->glDeleteTextures(1, &texture);
    device.textures.clear();
    if (!device.deadBuffers.empty())
        gl->glDeleteBuffers(GLsizei(device.deadBuffers.size()), device.deadBuffers.data());
    device.deadBuffers.clear();
    device.target.reset();
    device.program.reset();
}
