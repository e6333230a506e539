// The 3D scene as start-up sets it up (graph, camera, lights, textures), the navigation
// steps, the main loop's keys and the handlers of the "3D View" window and its 3D screen as they
// move the kit's camera and nodes, and the reset to the start view. The windows are not opened:
// no display is needed.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/defaults.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/engine3d_test_seam.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "tests/support/expect3d.h"
#include "tests/support/test_folder.h"
#include "tests/support/ui_driver.h"
#include "windows/windows.h"

namespace {

// p × M for a row vector p (w = 1 for points, 0 for directions).
Vector3D Transform(const Matrix3D& m, Vector3D p, float w) {
    // Row 3 of the matrix holds the translation, so w = 0 drops it. The fourth column is not read
    // and nothing is divided by w, so a caller that passes a projection has to do that division
    // itself, as the depth check below does.
    return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + w * m.m[3][0],
            p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + w * m.m[3][1],
            p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + w * m.m[3][2]};
}

// The scene, camera and window records are globals shared by the tests, so the fixture builds them
// anew for each test and detaches or frees them afterwards.
class SceneTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        InitDefaults();
        ClearScriptedAnswers();
        // The images go into the test's own folder, where the texture test reads the default JPEG
        // and expects LoadDefaultTexture to find it.
        CopyProgramImages(folder.path);
        SetUpScene();
        // With no window opened, the handlers are attached by hand; Send and Mouse reach them
        // through SendMessageTo.
        PreviewFrame.handler = PreviewFrameProc;
        PreviewScreen.handler = PreviewScreenProc;
    }
    void TearDown() override {
        dxFreeObject(SceneRoot);
        // The camera needs its own call because it is not in the graph: the root's only child is
        // ModelFrame.
        dxFreeCamera(PreviewCamera);
        PreviewFrame.handler = nullptr;
        PreviewScreen.handler = nullptr;
    }
    // A small cylinder, so that a mesh exists.
    void BuildCylinder() {
        BlockCount = 1;
        DesignBlocks[0].profileSegments = 1;
        PetalCount = 2;  // R = 4
        // Entries 0 to R inclusive, five in all. They are the 5 in the vertex counts that the
        // typed-character test expects.
        for (int j = 0; j <= 4; ++j)
            CrossSectionOutline[j].pairs[0][0] = CrossSectionOutline[j].pairs[0][1] = 100;
        OutlinePoints[1][0][OutlineFrontRight] = OutlinePoints[1][0][OutlineSideRight] = {10, 20};
        // Comes last, because the mesh is made from the values set above; later changes to them do
        // not show until the next rebuild.
        BuildModelMesh();
    }
    static void Send(WindowRecord& window, int id, int controlId = 0, int notifyCode = 0) {
        Message m;
        m.id = id;
        m.controlId = controlId;
        m.notifyCode = notifyCode;
        SendMessageTo(window, m);
    }
    static void Mouse(int id, int x, int y) {
        Message m;
        m.id = id;
        m.mouseX = x;
        m.mouseY = y;
        SendMessageTo(PreviewScreen, m);
    }
    TestFolder folder;
};

TEST_F(SceneTest, SetUpMakesTheGraphCameraAndLights) {
    ObjectInfo3D root = dxDescribeObject(SceneRoot);
    EXPECT_EQ(root.kind, ObjectScene);
    EXPECT_EQ(root.children, std::vector<Object3D>{ModelFrame});
    ObjectInfo3D frame = dxDescribeObject(ModelFrame);
    EXPECT_EQ(frame.kind, ObjectTransform);
    // The comparison includes the order. The lights hang under the model frame, not the root, so a
    // tilt carries them along. ModelMesh is absent because this test builds no mesh.
    EXPECT_EQ(frame.children, (std::vector<Object3D>{KeyLight, FillLight, UnderLight}));

    // Start-up places the camera at height 0 and z = -80, whereas ResetPreview uses height 40 and
    // z = -250. Tests that count from the second view call ResetPreview first.
    ExpectNear(dxCameraEye(PreviewCamera), {0, 0, -80}, "eye");
    ExpectNear(dxCameraLookAt(PreviewCamera), {0, 0, -79}, "look-at");
    // The far plane at 1000: a point that far ahead lies at the far end of the depth range.
    Matrix3D projection = dxCameraProjection(PreviewCamera);
    // Does the perspective divide for a point on the view axis: w comes from the fourth column,
    // which Transform leaves out. The near plane at 1 gives -1 and the far plane gives 1.
    auto depth = [&](float z) {
        Vector3D clip = Transform(projection, {0, 0, z}, 1);
        float w = z * projection.m[2][3] + projection.m[3][3];
        return clip.z / w;
    };
    EXPECT_NEAR(depth(1000), 1.0f, 1e-4);
    EXPECT_NEAR(depth(1), -1.0f, 1e-4);
    EXPECT_EQ(LightDistance, 400);
    EXPECT_FLOAT_EQ(LightIntensity, 1200);
    for (Object3D light : {KeyLight, FillLight, UnderLight})
        EXPECT_EQ(dxDescribeObject(light).kind, ObjectLight);
}

TEST_F(SceneTest, ColoursConvertFromTheWindowsLayout) {
    struct Case {
        // Red is in the lowest byte and blue in the third: 0xC89664 splits into red 0x64 = 100,
        // green 0x96 = 150 and blue 0xC8 = 200.
        uint32_t colorRef;
        float r, g, b;
    };
    for (Case c : {Case{0xFFFFFF, 1, 1, 1}, Case{0x0000FF, 1, 0, 0},
                   Case{0xC89664, 100.0f / 255, 150.0f / 255, 200.0f / 255}}) {
        ColorValue v = ColorFromRgb(c.colorRef);
        EXPECT_FLOAT_EQ(v.r, c.r) << std::hex << c.colorRef;
        EXPECT_FLOAT_EQ(v.g, c.g) << std::hex << c.colorRef;
        EXPECT_FLOAT_EQ(v.b, c.b) << std::hex << c.colorRef;
        // Alpha does not come from the input; it is 0.2 for every colour here.
        EXPECT_FLOAT_EQ(v.a, 0.2f);
    }
}

TEST_F(SceneTest, OpenTextureAsksForAnImageAndCancelKeepsTheOldOne) {
    // The loaded file is observed on ModelMesh, so a mesh has to exist before a texture is opened.
    BuildCylinder();
    std::string user = folder.path + "textures/grain.jpg";
    folder.Write("textures/grain.jpg", folder.Read("textures/defaultwoodtexture.jpg"));

    // The answer must be queued before the call, since nobody is there to answer the file dialog.
    PushScriptedAnswer({AnswerOk, user, -1});
    OpenTextureFile();
    ShownFileRequest request = LastFileRequest();
    EXPECT_EQ(request.kind, RequestOpen);
    EXPECT_EQ(request.title, "Load Bitmap");
    EXPECT_EQ(request.filter,
              "JPEG (*.jpg)|*.jpg|GIF (*.gif)|*.gif|BMP (*.bmp)|*.bmp|All Files (*.*)|*.*||");
    EXPECT_EQ(request.defaultExtension, "bmp");
    EXPECT_EQ(request.initialFolder, folder.path + "textures");
    EXPECT_EQ(dxDescribeObject(ModelMesh).textureFile, user);

    PushScriptedAnswer({AnswerOk, "", -1});
    OpenTextureFile();
    EXPECT_EQ(dxDescribeObject(ModelMesh).textureFile, user);

    LoadDefaultTexture();
    EXPECT_EQ(dxDescribeObject(ModelMesh).textureFile,
              folder.path + "textures/defaultwoodtexture.jpg");
}

TEST_F(SceneTest, TiltTurnsTheFrameAndSpinTurnsTheMeshInsideIt) {
    BuildCylinder();
    // The new angle is the base passed in plus the step count times 0.05, so two calls from the
    // current angle give 0 + 0.1 + 0.1 = 0.2. The spin below counts from 0 instead: 10 * 0.05 =
    // 0.5.
    StepModelTilt(ModelTiltAngle, 2);
    StepModelTilt(ModelTiltAngle, 2);
    EXPECT_FLOAT_EQ(ModelTiltAngle, 0.2f);
    StepModelSpin(0, 10);
    EXPECT_FLOAT_EQ(ModelSpinAngle, 0.5f);

    // The tilt leans the frame's up axis toward +z, lights and all.
    Matrix3D frame = dxObjectWorldMatrix(ModelFrame);
    ExpectNear(Transform(frame, {0, 1, 0}, 0), {0, std::cos(0.2f), std::sin(0.2f)}, "frame up");
    // The light keeps its place (-420, 240, -400) inside the frame, so its world position is that
    // point taken through the frame's matrix.
    ExpectNear(Transform(dxObjectWorldMatrix(KeyLight), {0, 0, 0}, 1),
               Transform(frame, {-420, 240, -400}, 1), "key light");
    // The mesh spins about its own axis, which follows the tilt.
    Matrix3D mesh = dxObjectWorldMatrix(ModelMesh);
    ExpectNear(Transform(mesh, {0, 1, 0}, 0), Transform(frame, {0, 1, 0}, 0), "mesh axis");
    ExpectNear(Transform(mesh, {1, 0, 0}, 0),
               Transform(frame, {std::cos(0.5f), 0, -std::sin(0.5f)}, 0), "mesh x");
    // The steps are absolute: the same call gives the same orientation again.
    StepModelSpin(0, 10);
    // If the kit's node were turned by the step instead of set to the angle, the mesh would now
    // stand at 1.0 rather than 0.5.
    ExpectNear(Transform(dxObjectWorldMatrix(ModelMesh), {1, 0, 0}, 0),
               Transform(frame, {std::cos(0.5f), 0, -std::sin(0.5f)}, 0), "again");
}

TEST_F(SceneTest, ToolBarButtonsMoveTheModelAndTheCamera) {
    BuildCylinder();
    ResetPreview();
    struct Case {
        int id;
        float spin, tilt;
        Vector3D eyeMove;
    };
    // The camera looks along +z with +x to its right.
    const Case cases[] = {
        {201, -0.25f, 0, {0, 0, 0}}, {202, 0.25f, 0, {0, 0, 0}}, {203, 0, -0.1f, {0, 0, 0}},
        {204, 0, 0.1f, {0, 0, 0}},   {205, 0, 0, {0, 0, 10}},    {206, 0, 0, {0, 0, -10}},
        {207, 0, 0, {0, -5, 0}},     {208, 0, 0, {0, 5, 0}},     {209, 0, 0, {2, 0, 0}},
        {210, 0, 0, {-2, 0, 0}},
    };
    // The view is not reset between cases, so each one is measured against the values read just
    // before its click. A spin button turns by 0.25 and a tilt button by 0.1, which is five and
    // two of the 0.05 steps the arrow keys make.
    for (const Case& c : cases) {
        float spin = ModelSpinAngle, tilt = ModelTiltAngle;
        Vector3D eye = dxCameraEye(PreviewCamera);
        Send(PreviewFrame, MsgControl, c.id, 0);
        std::string what = "button " + std::to_string(c.id);
        EXPECT_NEAR(ModelSpinAngle, spin + c.spin, 1e-6) << what;
        EXPECT_NEAR(ModelTiltAngle, tilt + c.tilt, 1e-6) << what;
        ExpectNear(dxCameraEye(PreviewCamera),
                   {eye.x + c.eyeMove.x, eye.y + c.eyeMove.y, eye.z + c.eyeMove.z}, what);
        // Any other notification of the same button does nothing.
        eye = dxCameraEye(PreviewCamera);
        spin = ModelSpinAngle;
        Send(PreviewFrame, MsgControl, c.id, 1);
        ExpectNear(dxCameraEye(PreviewCamera), eye, what + " notify 1");
        EXPECT_FLOAT_EQ(ModelSpinAngle, spin) << what;
    }
    EXPECT_FLOAT_EQ(CameraHeight, 40);  // down 5, up 5

    ResetPreview();
    for (int i = 0; i < 10; ++i) Send(PreviewFrame, MsgControl, 201, 0);
    EXPECT_NEAR(ModelSpinAngle, -2.5f, 1e-5);
    // The node must show the whole sum of ten turns, not just the last one. The local matrix is
    // used, so the frame's tilt plays no part.
    ExpectNear(Transform(dxObjectLocalMatrix(ModelMesh), {1, 0, 0}, 0),
               {std::cos(-2.5f), 0, -std::sin(-2.5f)}, "ten turns");
}

TEST_F(SceneTest, EachNavigationKeyMakesItsStep) {
    BuildCylinder();
    struct Case {
        int scanCode;
        float tilt, spin;
        Vector3D eyeMove;
    };
    // The rows stand in the order of NavigationKeys, because the loop pairs the two tables by
    // index.
    const Case cases[] = {
        {ScanUp, 0.05f, 0, {0, 0, 0}},     {ScanDown, -0.05f, 0, {0, 0, 0}},
        {ScanRight, 0, -0.05f, {0, 0, 0}}, {ScanLeft, 0, 0.05f, {0, 0, 0}},
        {ScanInsert, 0, 0, {0, 0, 1}},     {ScanDelete, 0, 0, {0, 0, -1}},
        {ScanHome, 0, 0, {0, -1, 0}},      {ScanEnd, 0, 0, {0, 1, 0}},
        {ScanPageUp, 0, 0, {1, 0, 0}},     {ScanPageDown, 0, 0, {-1, 0, 0}},
    };
    // Must stop the test on a mismatch: the loop indexes NavigationKeys by the size of this table
    // and could otherwise read past its end.
    ASSERT_EQ(std::size(NavigationKeys), std::size(cases));
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        ResetPreview();
        Vector3D eye = dxCameraEye(PreviewCamera);
        ASSERT_EQ(NavigationKeys[k].scanCode, c.scanCode) << k;
        // Stepping twice shows that steps add up; one that merely set a fixed value would fall
        // short of the doubled amounts below.
        NavigationKeys[k].step();
        NavigationKeys[k].step();
        std::string what = "key " + std::to_string(c.scanCode);
        EXPECT_NEAR(ModelTiltAngle, 2 * c.tilt, 1e-6) << what;
        EXPECT_NEAR(ModelSpinAngle, 2 * c.spin, 1e-6) << what;
        ExpectNear(dxCameraEye(PreviewCamera),
                   {eye.x + 2 * c.eyeMove.x, eye.y + 2 * c.eyeMove.y, eye.z + 2 * c.eyeMove.z},
                   what);
        // The kit's nodes follow the angles.
        ExpectNear(Transform(dxObjectWorldMatrix(ModelFrame), {0, 1, 0}, 0),
                   {0, std::cos(2 * c.tilt), std::sin(2 * c.tilt)}, what + " frame");
        ExpectNear(Transform(dxObjectLocalMatrix(ModelMesh), {1, 0, 0}, 0),
                   {std::cos(2 * c.spin), 0, -std::sin(2 * c.spin)}, what + " mesh");
    }
}

TEST_F(SceneTest, ResetPreviewRestoresTheStartViewFromAnyView) {
    BuildCylinder();
    StepModelTilt(0, 7);
    StepModelSpin(0, -3);
    dxMoveCamera(PreviewCamera, 13, 21);
    // Turns the camera off its start direction; otherwise the look-at check could pass on a reset
    // that restored the position alone.
    dxOrientCamera(PreviewCamera, 1, 0, 0, 0, 1, 0);
    StepCameraHeight(5, 5);
    Send(PreviewFrame, MsgControl, 211, 0);
    EXPECT_EQ(ModelTiltAngle, 0);
    EXPECT_EQ(ModelSpinAngle, 0);
    EXPECT_EQ(CameraHeight, 40);
    ExpectNear(dxCameraEye(PreviewCamera), {0, 40, -250}, "eye");
    ExpectNear(dxCameraLookAt(PreviewCamera), {0, 40, -249}, "look-at");
    // Two unturned axes are enough, since a rotation that keeps x and y also keeps z.
    for (Object3D node : {ModelFrame, ModelMesh}) {
        Matrix3D m = dxObjectLocalMatrix(node);
        ExpectNear(Transform(m, {1, 0, 0}, 0), {1, 0, 0}, "x axis");
        ExpectNear(Transform(m, {0, 1, 0}, 0), {0, 1, 0}, "y axis");
    }
}

TEST_F(SceneTest, DraggingOnTheScreenRaisesAndShiftsTheCameraOnceAMessage) {
    ResetPreview();
    Vector3D eye = dxCameraEye(PreviewCamera);
    // Moves with the button up only remember the position.
    Mouse(MsgMouseMove, 50, 50);
    Mouse(MsgMouseMove, 10, 90);
    ExpectNear(dxCameraEye(PreviewCamera), eye, "no button");
    EXPECT_EQ(LastMouseX, 10);
    EXPECT_EQ(LastMouseY, 90);

    // The press has to record its own position. The last one remembered is (10, 90), and measured
    // from there the next move to x = 100 would also shift the camera sideways.
    Mouse(MsgLeftDown, 100, 100);
    EXPECT_EQ(PreviewDragActive, 1);
    // Only the direction counts: 40 pixels up lower the camera by 0.3, to 39.7, and the single
    // pixel down in the next message brings it back to 40. Sideways, each message shifts it by
    // 0.5, against the mouse.
    Mouse(MsgMouseMove, 100, 60);  // straight up, however far
    EXPECT_NEAR(CameraHeight, 40 - 0.3f, 1e-5);
    Mouse(MsgMouseMove, 90, 61);  // left and down
    EXPECT_NEAR(CameraHeight, 40, 1e-5);
    ExpectNear(dxCameraEye(PreviewCamera), {eye.x + 0.5f, 40, eye.z}, "left");
    Mouse(MsgMouseMove, 95, 61);  // right only
    ExpectNear(dxCameraEye(PreviewCamera), {eye.x, 40, eye.z}, "right");
    Mouse(MsgLeftUp, 95, 61);
    EXPECT_EQ(PreviewDragActive, 0);
    Mouse(MsgMouseMove, 95, 20);
    EXPECT_NEAR(CameraHeight, 40, 1e-5);
}

TEST_F(SceneTest, TheWheelMovesTheCameraAlongItsView) {
    ResetPreview();
    struct Case {
        WindowRecord* window;
        uint32_t wParam;
        float forward;
    };
    // In the Windows layout the high word is the signed wheel delta: 0xFF88 is -120 and 0x0078 is
    // 120. The frame's cases carry no such delta and still move by 5, so the WheelTowardUser bits
    // choose the direction and the distance is fixed.
    const Case cases[] = {{&PreviewScreen, WheelTowardUser | 0xFF880000u, 5},
                          {&PreviewScreen, 0x00780000u, -5},
                          {&PreviewFrame, WheelTowardUser, 5},
                          {&PreviewFrame, 0, -5}};
    for (const Case& c : cases) {
        // Read afresh for each case, because the camera stays where the last one left it: -250,
        // -245, -250 and so on.
        float z = dxCameraEye(PreviewCamera).z;
        Message m;
        m.id = MsgMouseWheel;
        m.wParam = c.wParam;
        SendMessageTo(*c.window, m);
        EXPECT_NEAR(dxCameraEye(PreviewCamera).z, z + c.forward, 1e-4) << std::hex << c.wParam;
    }
}

TEST_F(SceneTest, ACharacterTypedIntoTheFrameRebuildsTheModelButNotOneIntoTheScreen) {
    BuildCylinder();
    ASSERT_EQ(MeshVertexCount, 5 * 2 + 8);
    // Changing the design after the build makes a rebuild visible in the vertex count, which is 5
    // * (segments + 1) + 8: 18 for one segment, 23 for two.
    DesignBlocks[0].profileSegments = 2;
    OutlinePoints[2][0][OutlineSideRight] = {10, 30};
    Message typed;
    typed.id = MsgChar;
    typed.wParam = typed.keyCode = 'x';
    // The screen goes first: after the frame's rebuild the count would already be 23, and a
    // rebuild by the screen could not be told apart.
    SendMessageTo(PreviewScreen, typed);
    EXPECT_EQ(MeshVertexCount, 5 * 2 + 8);
    SendMessageTo(PreviewFrame, typed);
    EXPECT_EQ(MeshVertexCount, 5 * 3 + 8);
}

}  // namespace
