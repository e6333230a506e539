// The 3D View of the whole program under Xvfb: the start view, the model lit and shown in the
// captures (example pictures and "3dpreview.bmp" of the screen's client size), the tool-bar
// buttons, dragging, the wheel and the space key on the 3D screen, and the Light Controls
// changing the picture while the loop keeps rendering.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/engine3d_internal.h"
#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "tests/support/expect3d.h"
#include "tests/support/running_program.h"
#include "tests/support/test_folder.h"
#include "tests/support/ui_driver.h"
#include "windows/windows.h"

namespace {

uint32_t Field32(const std::string& bytes, size_t offset) {
    return uint32_t(uint8_t(bytes[offset])) | uint32_t(uint8_t(bytes[offset + 1])) << 8 |
           uint32_t(uint8_t(bytes[offset + 2])) << 16 | uint32_t(uint8_t(bytes[offset + 3])) << 24;
}

// A plain cylinder, 30 mm in radius and 100 mm high, in five blocks.
void BuildCylinderModel() {
    BlockCount = 5;
    TopViewMode = TopViewPetal;
    PetalCount = 32;
    CenterHole = 0;
    for (int b = 0; b < BlockCount; ++b) {
        DesignBlocks[b].profileSegments = 16;
        DesignBlocks[b].crossSectionSegments = 1;
        DesignBlocks[b].crossSectionType = 0;
        for (int r = 0; r <= 16; ++r) {
            float y = 20.0f * float(b) + 1.25f * float(r);
            OutlinePoints[r][b][OutlineFrontRight] = {30, y};
            OutlinePoints[r][b][OutlineSideRight] = {30, y};
        }
    }
    for (int j = 0; j <= 64; ++j) {
        float a = 2 * 3.14159265f * float(j) / 64;
        CrossSectionOutline[j].pairs[0][0] = 100 * std::cos(a);
        CrossSectionOutline[j].pairs[0][1] = 100 * std::sin(a);
    }
    BuildModelMesh();
    ApplyModelMaterial();
}

QWindow* ScreenWindowOf(WindowRecord& screen) {
    return screen.impl ? screen.impl->screen : nullptr;
}

using PreviewProgramTest = RunningProgram;

TEST_F(PreviewProgramTest, StartUpSetsTheStartView) {
    ExpectNear(dxCameraEye(PreviewCamera), {0, 43.6f, -250}, "eye", 1e-3);
    ExpectNear(dxCameraLookAt(PreviewCamera), {0, 43.6f, -249}, "look-at", 1e-3);
    EXPECT_FLOAT_EQ(CameraHeight, 43.6f);
    EXPECT_EQ(ModelTiltAngle, 0);
    EXPECT_EQ(dxDescribeObject(SceneRoot).children, std::vector<Object3D>{ModelFrame});
    std::vector<Object3D> lights = dxDescribeObject(ModelFrame).children;
    ASSERT_GE(lights.size(), 3u);
    EXPECT_EQ(lights[0], KeyLight);
    EXPECT_EQ(lights[2], UnderLight);
}

TEST_F(PreviewProgramTest, TheStartDesignIsShownInThePrintCapture) {
    ASSERT_EQ(MeshCreated, 1);
    SavePreviewBitmap();
    int width = GetWindowWidth(PreviewScreen), height = GetWindowHeight(PreviewScreen);
    std::string bytes = folder.Read("3dpreview.bmp");
    ASSERT_EQ(bytes.size(), 54 + size_t(BmpRowSize(width)) * size_t(height));
    // The turning axis runs down the middle of the picture, and the model sits on it below the
    // camera's height whatever the random design is.
    uint32_t background = CurrentColor(SlotPreviewBackground);
    int model = 0;
    for (int row = 0; row < height; ++row) {
        size_t at = 54 + size_t(row) * BmpRowSize(width) + size_t(width / 2) * 3;
        uint32_t colorRef = uint32_t(uint8_t(bytes[at + 2])) |
                            uint32_t(uint8_t(bytes[at + 1])) << 8 |
                            uint32_t(uint8_t(bytes[at])) << 16;
        model += colorRef != background;
    }
    EXPECT_GT(model, height / 10);
}

TEST_F(PreviewProgramTest, CapturesShowTheModelAtTheScreensClientSize) {
    BuildCylinderModel();
    for (int i = 0; i < 3; ++i) RunOnePass();
    int width = GetWindowWidth(PreviewScreen), height = GetWindowHeight(PreviewScreen);
    ASSERT_GT(width, 100);

    ExampleShotCounter = 0;
    SaveExampleBitmap();
    EXPECT_EQ(ExampleShotCounter, 1);
    std::string bytes = folder.Read("undo/example_00.bmp");
    ASSERT_EQ(bytes.size(), 54 + size_t(BmpRowSize(width)) * size_t(height));
    EXPECT_EQ(Field32(bytes, 18), uint32_t(width));
    EXPECT_EQ(Field32(bytes, 22), uint32_t(height));

    // Not one flat colour: the background around, the lit wood in the middle.
    auto pixel = [&](int x, int y) {  // y from the top
        size_t at = 54 + size_t(height - 1 - y) * BmpRowSize(width) + size_t(x) * 3;
        return uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 1])) << 8 |
               uint32_t(uint8_t(bytes[at]));
    };
    uint32_t background = CurrentColor(SlotPreviewBackground);
    uint32_t backgroundRgb =
        (background & 0xFF) << 16 | (background & 0xFF00) | (background >> 16 & 0xFF);
    EXPECT_EQ(pixel(2, 2), backgroundRgb);
    uint32_t middle = pixel(width / 2, height / 2);
    EXPECT_NE(middle, backgroundRgb);
    EXPECT_GT((middle >> 16 & 0xFF) + (middle >> 8 & 0xFF) + (middle & 0xFF), 60u);
    std::set<uint32_t> colours;
    for (int x = width / 2 - 20; x < width / 2 + 20; ++x) colours.insert(pixel(x, height / 2));
    EXPECT_GT(colours.size(), 3u);

    // Idle with the model shown, passes present nothing new.
    int quiet = 0;
    for (int pass = 0; pass < 300 && quiet < 20; ++pass) {
        int64_t frames = dxPresentedFrames(PreviewScreen);
        RunOnePass();
        quiet = dxPresentedFrames(PreviewScreen) == frames ? quiet + 1 : 0;
    }
    EXPECT_EQ(quiet, 20);
}

TEST_F(PreviewProgramTest, APrintCaptureOfA301By200ScreenIs180854Bytes) {
    BuildCylinderModel();
    SetControlRect(PreviewScreen, 0, 45, 301, 200);
    for (int i = 0; i < 5; ++i) RunOnePass();
    ASSERT_EQ(GetWindowWidth(PreviewScreen), 301);
    ASSERT_EQ(GetWindowHeight(PreviewScreen), 200);
    SavePreviewBitmap();
    std::string bytes = folder.Read("3dpreview.bmp");
    EXPECT_EQ(bytes.size(), 180854u);
    EXPECT_EQ(Field32(bytes, 2), 180854u);
    EXPECT_EQ(Field32(bytes, 18), 301u);
    EXPECT_EQ(Field32(bytes, 22), 200u);
}

TEST_F(PreviewProgramTest, ToolBarButtonsTurnTheModelAndMoveTheCamera) {
    BuildCylinderModel();
    for (int i = 0; i < 10; ++i) ClickToolBarButton(PreviewToolBar, 0);  // Rotate to Right
    EXPECT_NEAR(ModelSpinAngle, -2.5f, 1e-5);
    Matrix3D mesh = dxObjectLocalMatrix(ModelMesh);
    EXPECT_NEAR(mesh.m[0][0], std::cos(-2.5f), 1e-5);

    ClickToolBarButton(PreviewToolBar, 3);  // Tilt Back
    EXPECT_NEAR(ModelTiltAngle, 0.1f, 1e-6);
    Matrix3D frame = dxObjectWorldMatrix(ModelFrame);
    EXPECT_NEAR(frame.m[1][1], std::cos(0.1f), 1e-5);
    EXPECT_NEAR(frame.m[1][2], std::sin(0.1f), 1e-5);

    Vector3D eye = dxCameraEye(PreviewCamera);
    ClickToolBarButton(PreviewToolBar, 4);  // Zoom In
    ClickToolBarButton(PreviewToolBar, 6);  // Move Up: the camera goes down
    ClickToolBarButton(PreviewToolBar, 8);  // Move Left: the camera goes right
    ExpectNear(dxCameraEye(PreviewCamera), {eye.x + 2, eye.y - 5, eye.z + 10}, "moved", 1e-3);

    int64_t frames = dxPresentedFrames(PreviewScreen);
    RunOnePass();
    EXPECT_GT(dxPresentedFrames(PreviewScreen), frames);  // the change is drawn

    ClickToolBarButton(PreviewToolBar, 10);  // Reset Camera to Default
    ExpectNear(dxCameraEye(PreviewCamera), {0, 40, -250}, "reset", 1e-3);
    EXPECT_EQ(ModelSpinAngle, 0);
    EXPECT_EQ(ModelTiltAngle, 0);
}

TEST_F(PreviewProgramTest, DraggingAndTheWheelOnTheScreenMoveTheCamera) {
    QWindow* screen = ScreenWindowOf(PreviewScreen);
    ASSERT_NE(screen, nullptr);
    auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(type, at, screen->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(screen, &e);
    };
    float height = CameraHeight;
    Vector3D eye = dxCameraEye(PreviewCamera);
    mouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
    for (int y = 95; y >= 80; y -= 5) mouse(QEvent::MouseMove, {100, y}, Qt::LeftButton);
    EXPECT_NEAR(CameraHeight, height - 4 * 0.3f, 1e-4);  // the model rises on the screen
    mouse(QEvent::MouseMove, {60, 80}, Qt::LeftButton);
    EXPECT_NEAR(dxCameraEye(PreviewCamera).x, eye.x + 0.5f, 1e-4);
    mouse(QEvent::MouseButtonRelease, {60, 80}, Qt::NoButton);
    mouse(QEvent::MouseMove, {60, 20}, Qt::NoButton);
    EXPECT_NEAR(CameraHeight, height - 4 * 0.3f, 1e-4);

    float z = dxCameraEye(PreviewCamera).z;
    QPointF at(50, 50);
    QWheelEvent toward(at, screen->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(screen, &toward);
    EXPECT_NEAR(dxCameraEye(PreviewCamera).z, z + 5, 1e-4);
    QWheelEvent away(at, screen->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(screen, &away);
    QApplication::sendEvent(screen, &away);
    EXPECT_NEAR(dxCameraEye(PreviewCamera).z, z - 5, 1e-4);
}

TEST_F(PreviewProgramTest, SpaceOnTheScreenMakesANewDesignAndShowsIt) {
    QWindow* screen = ScreenWindowOf(PreviewScreen);
    ASSERT_NE(screen, nullptr);
    BuildCylinderModel();
    for (int i = 0; i < 3; ++i) RunOnePass();
    // Block 0 exists in every design, however many blocks the new one has.
    auto block0 = [] {
        std::vector<float> points;
        for (int r = 0; r <= 16; ++r) {
            points.push_back(OutlinePoints[r][0][OutlineSideRight].x);
            points.push_back(OutlinePoints[r][0][OutlineSideRight].y);
        }
        return points;
    };
    std::vector<float> before = block0();
    int64_t frames = dxPresentedFrames(PreviewScreen);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(screen, &space);
    // The new design is rendered inside the key's handler.
    EXPECT_GT(dxPresentedFrames(PreviewScreen), frames);
    EXPECT_NE(block0(), before);
    EXPECT_EQ(VerticesPerRing, 64);
    EXPECT_EQ(MeshVertexCount, ComputeMeshCounts().vertexCount);
    EXPECT_FLOAT_EQ(dxDescribeObject(ModelMesh).material[4], 15.0f / 255);
}

TEST_F(PreviewProgramTest, LightControlsChangeThePictureWhileTheLoopRenders) {
    BuildCylinderModel();
    CreateLightControlsDialog();
    for (int i = 0; i < 3; ++i) RunOnePass();
    int cx = GetWindowWidth(PreviewScreen) / 2, cy = GetWindowHeight(PreviewScreen) / 2;
    uint32_t before = dxReadPixel(PreviewScreen, cx, cy);

    ShowModelessDialog(LightControlsDialog, &MainWindow);
    ASSERT_TRUE(IsDialogShown(LightControlsDialog));
    QList<QScrollBar*> bars = DialogWidget(LightControlsDialog)->findChildren<QScrollBar*>();
    ASSERT_EQ(bars.size(), 2);
    // The intensity down to its least: the key light falls off fast and the model darkens.
    for (int i = 0; i < 240; ++i) bars[1]->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_FLOAT_EQ(LightIntensity, 2);
    int64_t frames = dxPresentedFrames(PreviewScreen);
    for (int i = 0; i < 3; ++i) RunOnePass();
    EXPECT_GT(dxPresentedFrames(PreviewScreen), frames);
    uint32_t after = dxReadPixel(PreviewScreen, cx, cy);
    auto sum = [](uint32_t c) { return (c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF); };
    EXPECT_LT(sum(after) + 30, sum(before)) << std::hex << before << " " << after;

    ClickControl(LightControlsDialog, LightCancelButton);
    for (int i = 0; i < 3; ++i) RunOnePass();
    EXPECT_FLOAT_EQ(LightIntensity, 1200);
    EXPECT_EQ(dxReadPixel(PreviewScreen, cx, cy), before);
}

}  // namespace
