// The engine kit on a real OpenGL context (Xvfb and Mesa): clearing, the captured picture's
// layout, which triangles face the viewer, fill modes, the fixed-function lighting model,
// textures, frames that are presented only when something changed, and a camera that keeps the
// window's proportions.
#include "platform/engine3d.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

#include "platform/engine3d_test_seam.h"
#include "tests/support/pictures.h"
#include "tests/support/test_folder.h"
#include "tests/support/ui_driver.h"

namespace {

// The program's vertex layout (format 0x152).
struct TestVertex {
    float x, y, z, nx, ny, nz;
    uint32_t diffuse;
    float u, v;
};
static_assert(sizeof(TestVertex) == 36);

constexpr uint32_t Background = 0x6496C8;  // red 100, green 150, blue 200
constexpr int ScreenWidth = 301, ScreenHeight = 250;

WindowRecord Main, Frame, Screen;

int QuietProc() { return 0; }

// A capture of the screen as the kit hands it out: the pixel rows of a 24-bit BMP file.
struct Capture {
    int width = 0, height = 0;
    std::vector<uint8_t> rows;
};

class EngineTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ASSERT_TRUE(OpenWindow(Main, nullptr, 0, 0, 800, 600, "Main", WindowMain, QuietProc));
        ASSERT_TRUE(
            OpenWindow(Frame, &Main, 0, 0, 340, 320, "3D View", WindowToolFrame, QuietProc));
        ASSERT_TRUE(OpenScreenWindow(Screen, &Frame, 0, 45, ScreenWidth, ScreenHeight, "3D View",
                                     true, QuietProc));
        ShowMaximized(Main);
        ASSERT_TRUE(WaitUntilExposed(Screen));
        root = dxCreateScene();
        camera = dxCreateCamera(Screen);
    }
    void TearDown() override {
        dxFreeObject(root);
        dxFreeCamera(camera);
        CloseWindow(Main);
        DispatchPendingMessages();
    }

    // One frame as the program draws it; true when it was presented.
    bool Render() {
        int64_t before = dxPresentedFrames(Screen);
        dxClear(Screen, clear);
        dxBeginScene(Screen, camera);
        dxDrawObject(root);
        dxEndScene(Screen);
        dxRender(Screen);
        return dxPresentedFrames(Screen) > before;
    }
    // Renders until the screen has shown a frame (the window may take a moment to be exposed).
    Capture ShowCapture() {
        for (int i = 0; i < 120 && !Render(); ++i) DispatchPendingMessages();
        Capture capture;
        EXPECT_TRUE(dxCaptureScreen(Screen, capture.width, capture.height, capture.rows));
        return capture;
    }
    Picture Show() {
        for (int i = 0; i < 120 && !Render(); ++i) DispatchPendingMessages();
        Picture picture = CaptureOfScreen(Screen);
        EXPECT_GT(picture.width, 0) << "no frame was presented";
        return picture;
    }
    Object3D Mesh(const std::vector<TestVertex>& vertices, const std::vector<uint16_t>& indices) {
        Object3D mesh = dxCreateMesh(Screen, int(vertices.size()), int(indices.size()),
                                     VertexFormatPositionNormalDiffuseUv);
        std::memcpy(dxLockVertexBuffer(mesh), vertices.data(), vertices.size() * 36);
        std::memcpy(dxLockIndexBuffer(mesh), indices.data(), indices.size() * 2);
        dxUnlockIndexBuffer(mesh);
        dxUnlockVertexBuffer(mesh);
        dxAddChildObject(root, mesh);
        dxSetObjectVisible(mesh, 1);
        return mesh;
    }
    // A sphere made as the program makes its model: rings from the bottom up, vertex j of a ring
    // at angle 360 j / R (x = cos, z = sin), joined by the program's ring strips.
    Object3D Sphere(float radius) {
        const int around = 32, rings = 16;
        std::vector<TestVertex> vertices;
        std::vector<uint16_t> indices;
        for (int k = 0; k <= rings; ++k) {
            float latitude = std::numbers::pi_v<float> * (float(k) / rings - 0.5f);
            for (int j = 0; j <= around; ++j) {
                float angle = 2 * std::numbers::pi_v<float> * float(j) / around;
                float nx = std::cos(latitude) * std::cos(angle), ny = std::sin(latitude),
                      nz = std::cos(latitude) * std::sin(angle);
                vertices.push_back({radius * nx, radius * ny, radius * nz, nx, ny, nz, 0xFFFFFFFF,
                                    float(j) / around, float(k) / rings});
            }
            if (k == 0) continue;
            auto current = uint16_t(k * (around + 1)), previous = uint16_t((k - 1) * (around + 1));
            for (uint16_t i = 0; i < around; ++i) {
                indices.insert(indices.end(), {uint16_t(current + i), uint16_t(current + i + 1),
                                               uint16_t(previous + i)});
                indices.insert(indices.end(), {uint16_t(current + i + 1),
                                               uint16_t(previous + i + 1), uint16_t(previous + i)});
            }
        }
        return Mesh(vertices, indices);
    }
    // A square facing the camera, a fan of four triangles around a vertex at the origin, so the
    // colour in the middle of the screen is that vertex's own.
    Object3D FacingSquare(uint32_t diffuse) {
        std::vector<TestVertex> v = {
            {0, 0, 0, 0, 0, -1, diffuse, 0.5f, 0.5f}, {-1, 1, 0, 0, 0, -1, diffuse, 0, 0},
            {1, 1, 0, 0, 0, -1, diffuse, 1, 0},       {1, -1, 0, 0, 0, -1, diffuse, 1, 1},
            {-1, -1, 0, 0, 0, -1, diffuse, 0, 1},
        };
        return Mesh(v, {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1});
    }

    Object3D root;
    Camera3D camera;
    uint32_t clear = Background;
};

TEST_F(EngineTest, BackgroundClearsToExactlyItsColourInBottomUpBgrRows) {
    // A back buffer larger than the window is scaled into it.
    ResetScreen(Screen, 2 * ScreenWidth, 2 * ScreenHeight);
    // Lighting off: the top half of the view shows the quad's own red.
    Object3D top = Mesh({{-20, 0, 0, 0, 0, -1, 0xFFFF0000, 0, 0},
                         {20, 0, 0, 0, 0, -1, 0xFFFF0000, 0, 0},
                         {-20, 20, 0, 0, 0, -1, 0xFFFF0000, 0, 0},
                         {20, 20, 0, 0, 0, -1, 0xFFFF0000, 0, 0}},
                        {2, 3, 0, 3, 1, 0});
    dxEnableObjectLighting(top, 0);
    Capture capture = ShowCapture();
    EXPECT_EQ(capture.width, ScreenWidth);
    EXPECT_EQ(capture.height, ScreenHeight);
    ASSERT_EQ(capture.rows.size(), 904u * ScreenHeight);  // 903 bytes padded to 904
    // The first row stored is the bottom one: background, blue byte first.
    EXPECT_EQ(capture.rows[0], 200);
    EXPECT_EQ(capture.rows[1], 150);
    EXPECT_EQ(capture.rows[2], 100);
    Picture picture = PictureOfBmpRows(capture.width, capture.height, capture.rows.data());
    for (int x = 0; x < ScreenWidth; ++x) {
        EXPECT_EQ(picture.At(x, ScreenHeight - 1), Background) << x;
        EXPECT_EQ(picture.At(x, 0), 0xFF0000u) << x;
    }
    int background = 0;
    for (int y = ScreenHeight / 2 + 2; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) background += picture.At(x, y) == Background;
    EXPECT_EQ(background, ScreenWidth * (ScreenHeight - ScreenHeight / 2 - 2));
    EXPECT_EQ(dxReadPixel(Screen, 20, ScreenHeight - 20), Background);
}

struct WindingCase {
    const char* name;
    std::vector<uint16_t> indices;
    bool drawn;
};

TEST_F(EngineTest, TrianglesWoundAsTheProgramsMeshFaceTheViewer) {
    // Vertices on the screen: 0 upper left, 1 upper right, 2 lower left. The program's ring
    // strips write (this ring i, this ring i + 1, ring below i): clockwise as seen.
    std::vector<TestVertex> corners = {{-1, 1, 0, 0, 0, -1, 0xFFFFFFFF, 0, 0},
                                       {1, 1, 0, 0, 0, -1, 0xFFFFFFFF, 0, 0},
                                       {-1, -1, 0, 0, 0, -1, 0xFFFFFFFF, 0, 0}};
    const WindingCase cases[] = {
        {"as the program winds", {0, 1, 2}, true},
        {"the other way round", {0, 2, 1}, false},
        {"indices past the vertices", {0, 1, 5}, false},
    };
    for (const WindingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Object3D triangle = Mesh(corners, c.indices);
        dxEnableObjectLighting(triangle, 0);
        EXPECT_EQ(Show().CountDifferentFrom(Background) > 1000, c.drawn);
        dxFreeObject(triangle);
    }
    // A new mesh is hidden until it is shown.
    Object3D hidden = dxCreateMesh(Screen, 3, 3, VertexFormatPositionNormalDiffuseUv);
    std::memcpy(dxLockVertexBuffer(hidden), corners.data(), 3 * 36);
    uint16_t* indices = dxLockIndexBuffer(hidden);
    indices[0] = 0, indices[1] = 1, indices[2] = 2;
    dxUnlockIndexBuffer(hidden);
    dxUnlockVertexBuffer(hidden);
    dxAddChildObject(root, hidden);
    dxEnableObjectLighting(hidden, 0);
    EXPECT_EQ(Show().CountDifferentFrom(Background), 0);
}

TEST_F(EngineTest, NewBuffersOfTheSameIndexCountKeepTheirTriangles) {
    std::vector<TestVertex> corners = {{-1, 1, 0, 0, 0, -1, 0xFFFFFFFF, 0, 0},
                                       {1, 1, 0, 0, 0, -1, 0xFFFFFFFF, 0, 0},
                                       {-1, -1, 0, 0, 0, -1, 0xFFFFFFFF, 0, 0},
                                       {1, -1, 0, 0, 0, -1, 0xFFFFFFFF, 0, 0}};
    Object3D mesh = Mesh({corners[0], corners[1], corners[2]}, {0, 1, 2});
    dxEnableObjectLighting(mesh, 0);
    int drawn = Show().CountDifferentFrom(Background);
    ASSERT_GT(drawn, 1000);
    auto writeVertices = [&](int count) {
        std::memcpy(dxLockVertexBuffer(mesh), corners.data(), size_t(count) * 36);
        dxUnlockVertexBuffer(mesh);
    };
    // More vertices, the same three indices: only the vertices are written and the triangle is
    // drawn from the indices it had.
    dxReallocateMesh(mesh, 4, 3, VertexFormatPositionNormalDiffuseUv);
    writeVertices(4);
    EXPECT_EQ(std::vector<uint16_t>(dxLockIndexBuffer(mesh), dxLockIndexBuffer(mesh) + 3),
              (std::vector<uint16_t>{0, 1, 2}));
    EXPECT_EQ(Show().CountDifferentFrom(Background), drawn);
    // Fewer vertices than the kept indices reach: not drawn.
    dxReallocateMesh(mesh, 2, 3, VertexFormatPositionNormalDiffuseUv);
    writeVertices(2);
    EXPECT_EQ(Show().CountDifferentFrom(Background), 0);
    // Another index count: nothing is drawn until the new indices are written and checked.
    dxReallocateMesh(mesh, 4, 6, VertexFormatPositionNormalDiffuseUv);
    writeVertices(4);
    EXPECT_EQ(Show().CountDifferentFrom(Background), 0);
    const uint16_t square[6] = {0, 1, 2, 1, 3, 2};
    std::memcpy(dxLockIndexBuffer(mesh), square, sizeof square);
    dxUnlockIndexBuffer(mesh);
    EXPECT_GT(Show().CountDifferentFrom(Background), drawn);
}

TEST_F(EngineTest, LitSphereIsBrighterOnTheKeyLightSide) {
    Object3D light = dxCreateLight(Screen, LightPoint, 0);
    dxPositionObject(light, -6, 0, -4);
    dxAddChildObject(root, light);
    Object3D sphere = Sphere(1.5f);
    dxUseVertexColor(sphere, 0);
    Picture picture = Show();
    int64_t left = 0, right = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            uint32_t c = picture.At(x, y);
            if (c == Background) continue;
            (x < picture.width / 2 ? left : right) += Brightness(c);
        }
    EXPECT_GT(left, 2 * right);
    EXPECT_GT(right, 0);
}

TEST_F(EngineTest, FillModesGivePointsFewerPixelsThanWireframeFewerThanSolid) {
    Object3D sphere = Sphere(1.5f);
    dxEnableObjectLighting(sphere, 0);
    int counts[3] = {};
    for (int mode : {FillPoints, FillWireframe, FillSolid}) {
        dxSetObjectFill(sphere, mode);
        counts[mode - 1] = Show().CountDifferentFrom(Background);
    }
    EXPECT_GT(counts[0], 0);
    EXPECT_LT(counts[0], counts[1]);
    EXPECT_LT(counts[1], counts[2]);
}

struct LightingCase {
    const char* name;
    int type = LightPoint;
    bool pointingAway = false;
    float diffuse = 0.4f, ambient = 0, specular = 0;
    float range = 1000;
    float attenuation[3] = {1, 0, 0};
    float materialAmbient = 0, materialSpecular = 0, materialEmissive = 0, power = 0;
    bool lighting = true, vertexColor = false;
    uint32_t expected;
};

TEST_F(EngineTest, LightingFollowsTheFixedFunctionModel) {
    // A light 4 in front of the square's middle (the camera 5 in front), diffuse 0.4 by default.
    const LightingCase cases[] = {
        {.name = "diffuse of a point light", .expected = 0x666666},
        {.name = "linear attenuation", .attenuation = {0, 0.5f, 0}, .expected = 0x333333},
        {.name = "out of range", .range = 3, .expected = 0},
        {.name = "spot light toward the square", .type = LightSpot, .expected = 0x666666},
        {.name = "spot light pointing away",
         .type = LightSpot,
         .pointingAway = true,
         .expected = 0},
        {.name = "ambient, attenuated like the rest",
         .diffuse = 0,
         .ambient = 0.8f,
         .attenuation = {0, 0.5f, 0},
         .materialAmbient = 1,
         .expected = 0x666666},
        {.name = "emissive without light",
         .diffuse = 0,
         .materialEmissive = 0.2f,
         .expected = 0x333333},
        {.name = "specular highlight",
         .diffuse = 0,
         .specular = 0.4f,
         .materialSpecular = 1,
         .power = 4,
         .expected = 0x666666},
        {.name = "vertex colour as diffuse",
         .diffuse = 1,
         .vertexColor = true,
         .expected = 0x336699},
        {.name = "unlit vertex colour", .lighting = false, .expected = 0x336699},
    };
    for (const LightingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Object3D light = dxCreateLight(Screen, c.type, 0);
        dxPositionObject(light, 0, 0, -4);
        if (c.pointingAway) dxOrientObject(light, 0, 0, -1, 0, 1, 0);
        dxSetLightDiffuse(light, c.diffuse, c.diffuse, c.diffuse, 1);
        dxSetLightAmbient(light, c.ambient, c.ambient, c.ambient, 1);
        dxSetLightSpecular(light, c.specular, c.specular, c.specular, 1);
        dxSetLightRange(light, c.range);
        dxSetLightAttenuation(light, c.attenuation[0], c.attenuation[1], c.attenuation[2]);
        dxAddChildObject(root, light);
        Object3D square = FacingSquare(0xFF336699);
        float a = c.materialAmbient, s = c.materialSpecular, e = c.materialEmissive;
        const float material[17] = {1, 1, 1, 1, a, a, a, 1, s, s, s, 1, e, e, e, 1, c.power};
        dxSetObjectMaterial(square, material);
        dxEnableObjectLighting(square, c.lighting);
        dxUseVertexColor(square, c.vertexColor);
        uint32_t middle = Show().At(ScreenWidth / 2, ScreenHeight / 2);
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(Channel(middle, shift), Channel(c.expected, shift), 2)
                << std::hex << middle;
        dxFreeObject(square);
        dxFreeObject(light);
    }
}

TEST_F(EngineTest, TextureIsModulatedAndKeptByFileName) {
    TestFolder folder;
    std::string file = folder.path + "green.bmp";
    QImage green(4, 4, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    ASSERT_TRUE(green.save(QString::fromStdString(file)));
    Object3D square = FacingSquare(0xFF808080);  // half grey times the texture
    dxEnableObjectLighting(square, 0);
    ASSERT_TRUE(dxLoadObjectTexture(square, 0, file, 0));
    EXPECT_NEAR(Channel(Show().At(ScreenWidth / 2, ScreenHeight / 2), 8), 100, 2);
    // A file that cannot be loaded leaves the texture as it was.
    EXPECT_FALSE(dxLoadObjectTexture(square, 0, folder.path + "missing.jpg", 0));
    EXPECT_EQ(dxDescribeObject(square).textureFile, file);
    // The same name again is the image already loaded, whatever the file holds now.
    QImage blue(4, 4, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 200));
    ASSERT_TRUE(blue.save(QString::fromStdString(file)));
    ASSERT_TRUE(dxLoadObjectTexture(square, 0, file, 0));
    dxPositionObject(square, 0, 0, 0.5f);  // something changed, so the frame is drawn again
    uint32_t middle = Show().At(ScreenWidth / 2, ScreenHeight / 2);
    EXPECT_NEAR(Channel(middle, 8), 100, 2);
    EXPECT_EQ(Channel(middle, 0), 0);
}

TEST_F(EngineTest, FramesArePresentedOnlyWhenSomethingChanged) {
    Object3D light = dxCreateLight(Screen, LightPoint, 0);
    dxAddChildObject(root, light);
    Object3D square = FacingSquare(0xFFFFFFFF);
    Show();
    // A newly shown window is redrawn for a few passes while a window manager may still map it.
    for (int i = 0; i < 200 && Render(); ++i) DispatchPendingMessages();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Render()) << "unchanged frame " << i;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"object moved", [&] { dxPositionObject(square, 0.1f, 0, 0); }},
        {"fill mode", [&] { dxSetObjectFill(square, FillWireframe); }},
        {"light colour", [&] { dxSetLightDiffuse(light, 0.5f, 0.5f, 0.5f, 1); }},
        {"camera moved", [&] { dxMoveCamera(camera, 0, 1); }},
        {"back buffer size", [&] { ResetScreen(Screen, 200, 200); }},
        {"clear colour", [&] { clear = 0x000000; }},
        {"object hidden", [&] { dxSetObjectVisible(square, 0); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        EXPECT_TRUE(Render());
        EXPECT_FALSE(Render());
    }
}

}  // namespace

namespace {

// The aspect a camera's projection draws with: its vertical scale over its horizontal one.
float AspectOf(Camera3D camera) {
    Matrix3D p = dxCameraProjection(camera);
    return p.m[1][1] / p.m[0][0];
}

}  // namespace

TEST_F(EngineTest, TheCameraKeepsTheWindowsProportionsWhateverTheBackBuffer) {
    // A square back buffer presented into a wider window, as the program's layout makes it: a
    // camera made now still draws a square as a square.
    ResetScreen(Screen, 400, 400);
    dxFreeCamera(camera);
    camera = dxCreateCamera(Screen);
    Object3D square = FacingSquare(0xFFFF0000);
    dxEnableObjectLighting(square, 0);
    struct Case {
        const char* what;
        int width, height;  // the window's
    } cases[] = {
        {"as created", ScreenWidth, ScreenHeight},
        {"narrower", 200, ScreenHeight},
        {"wider", ScreenWidth, 150},
    };
    for (const Case& c : cases) {
        SetControlRect(Screen, 0, 45, c.width, c.height);
        float aspect = float(c.width) / float(c.height);
        ASSERT_TRUE(WaitUntil([&] {
            return GetWindowWidth(Screen) == c.width && GetWindowHeight(Screen) == c.height &&
                   std::fabs(AspectOf(camera) - aspect) < 1e-5f;
        })) << c.what
            << ": the camera follows the window";
        Picture picture = Show();
        ASSERT_EQ(picture.width, c.width) << c.what;
        Rect shown = picture.BoundsDifferentFrom(Background);
        // The square's half side 1, five units in front of the eye: on the screen 1 / 5 of the
        // projection's vertical scale times half the window's height.
        float side = float(c.height) * dxCameraProjection(camera).m[1][1] / 5;
        EXPECT_NEAR(shown.height, side, 2) << c.what;
        EXPECT_NEAR(shown.width, side, 2) << c.what << ": as wide as it is tall";
    }
}
