// The 3D View of the whole program under Xvfb: the start view, the model lit and shown in the
// captures (example pictures and "3dpreview.bmp" of the screen's client size, in the screen's
// proportions whatever the back buffer's), the tool-bar buttons, dragging, the wheel and the
// space key on the 3D screen, and the Light Controls changing the picture while the loop keeps
// rendering.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "model/design.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/engine3d_internal.h"
#include "platform/engine3d_test_seam.h"
#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "tests/support/expect3d.h"
#include "tests/support/pictures.h"
#include "tests/support/running_program.h"
#include "tests/support/test_folder.h"
#include "tests/support/ui_driver.h"
#include "views/views.h"
#include "windows/windows.h"

namespace {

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
    // The model goes round in 64 vertices a ring: 32 petals of two halves of one segment each.
    EXPECT_EQ(VerticesPerRing, 64);
}

TEST_F(PreviewProgramTest, TheStartDesignIsShownInThePrintCapture) {
    ASSERT_EQ(MeshCreated, 1);
    SavePreviewBitmap();
    int width = GetWindowWidth(PreviewScreen), height = GetWindowHeight(PreviewScreen);
    Picture picture = ReadBmp(folder.Read("3dpreview.bmp"));
    ASSERT_EQ(picture.width, width);
    ASSERT_EQ(picture.height, height);
    // The turning axis runs down the middle of the picture, and the model sits on it below the
    // camera's height whatever the random design is.
    uint32_t background = RgbOfColorRef(CurrentColor(SlotPreviewBackground));
    int model = 0;
    for (int y = 0; y < height; ++y) model += picture.At(width / 2, y) != background;
    EXPECT_GT(model, height / 10);
}

TEST_F(PreviewProgramTest, CapturesShowTheModelAtTheScreensClientSize) {
    int64_t frames = dxPresentedFrames(PreviewScreen);
    BuildCylinderModel();
    ASSERT_TRUE(RunPassesUntilPresentedAfter(frames));
    int width = GetWindowWidth(PreviewScreen), height = GetWindowHeight(PreviewScreen);
    ASSERT_GT(width, 100);

    ExampleShotCounter = 0;
    SaveExampleBitmap();
    EXPECT_EQ(ExampleShotCounter, 1);
    Picture picture = ReadBmp(folder.Read("undo/example_00.bmp"));
    ASSERT_EQ(picture.width, width);
    ASSERT_EQ(picture.height, height);

    // Not one flat colour: the background around, the lit wood in the middle.
    uint32_t background = RgbOfColorRef(CurrentColor(SlotPreviewBackground));
    EXPECT_EQ(picture.At(2, 2), background);
    uint32_t middle = picture.At(width / 2, height / 2);
    EXPECT_NE(middle, background);
    EXPECT_GT(Brightness(middle), 60);
    std::set<uint32_t> colours;
    for (int x = width / 2 - 20; x < width / 2 + 20; ++x) colours.insert(picture.At(x, height / 2));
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

// A one-block cylinder 80 design units in radius and 240 tall, round, built through the painters.
void BuildOneBlockCylinder() {
    FitToWoodWidth = FitToWoodLength = AllowFlatSides = 0;
    BlockCount = 1;
    TopViewMode = TopViewPetal;
    PetalCount = 32;
    CenterHole = 0;
    DesignBlocks[0].profileSegments = 16;
    DesignBlocks[0].profileDotCount = 5;
    DesignBlocks[0].crossSectionSegments = 1;
    DesignBlocks[0].crossSectionType = 0;
    for (int d = 0; d <= 4; ++d) SetDotCopies(0, d, 80, -60.0f * float(d));
    for (int j = 0; j <= 64; ++j) {
        float a = 2 * 3.14159265f * float(j) / 64;
        CrossSectionOutline[j].pairs[0][0] = 100 * std::cos(a);
        CrossSectionOutline[j].pairs[0][1] = 100 * std::sin(a);
    }
    Refresh(RefreshFrontAndSide);
}

// Where the cylinder's sides fall on a screen of width × height pixels, in pixels from the left,
// seen from where the camera now stands through the projection the 3D View's camera is made
// with: a vertical field of view of pi / 4 and the aspect of the 3D screen. The sides are those
// of the ring of 64 vertices the mesh builder writes, 25.4 mm from the axis.
std::pair<double, double> ProjectedSides(int width, int height) {
    Matrix3D view = dxCameraView(PreviewCamera);
    double scale = 1 / (std::tan(std::numbers::pi / 8) * double(width) / double(height));
    double left = width, right = 0;
    for (int j = 0; j < 64; ++j) {
        double a = 2 * std::numbers::pi * j / 64;
        double x = 80 * 0.3175 * std::cos(a), y = 0, z = 80 * 0.3175 * std::sin(a);
        double cx = x * view.m[0][0] + y * view.m[1][0] + z * view.m[2][0] + view.m[3][0];
        double cz = x * view.m[0][2] + y * view.m[1][2] + z * view.m[2][2] + view.m[3][2];
        double px = (1 + scale * cx / cz) * width / 2;
        left = std::min(left, px);
        right = std::max(right, px);
    }
    return {left, right};
}

TEST_F(PreviewProgramTest, CapturesShowTheModelInTheProportionsOfTheScreen) {
    BuildOneBlockCylinder();
    ExampleShotCounter = 0;
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"start view", [] {}},
        {"Move Left", [] { ClickToolBarButton(PreviewToolBar, 8); }},
        {"a screen of another shape with a square back buffer",
         [] {
             // Once the screen's own size message has set the back buffer to the window's size,
             // it is made square again, as the layout of the two views makes it.
             SetControlRect(PreviewScreen, 0, 45, 600, 380);
             ASSERT_TRUE(RunPassesUntil([] {
                 Matrix3D p = dxCameraProjection(PreviewCamera);
                 return std::fabs(p.m[1][1] / p.m[0][0] - 600.0f / 380.0f) < 1e-4f;
             })) << "the camera follows the screen's new shape";
             ResetScreen(PreviewScreen, 700, 700);
         }},
    };
    int shot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        int width = GetWindowWidth(PreviewScreen), height = GetWindowHeight(PreviewScreen);
        ASSERT_NE(width, height) << "a square screen would hide a stretch";
        Matrix3D projection = dxCameraProjection(PreviewCamera);
        EXPECT_NEAR(projection.m[1][1] / projection.m[0][0], double(width) / height, 1e-4);
        auto [left, right] = ProjectedSides(width, height);
        // The picture's middle row lies at the eye's height, so at every depth it crosses the
        // cylinder's side where the ring lies.
        SaveExampleBitmap();
        SavePreviewBitmap();
        char example[32];
        std::snprintf(example, sizeof example, "undo/example_%02d.bmp", shot++);
        for (const std::string& file : {std::string(example), std::string("3dpreview.bmp")}) {
            Picture picture = ReadBmp(folder.Read(file));
            ASSERT_EQ(picture.width, width) << file;
            uint32_t background = RgbOfColorRef(CurrentColor(SlotPreviewBackground));
            Rect shown = picture.BoundsDifferentFrom(background, height / 2, height / 2);
            EXPECT_NEAR(shown.x, left, 2) << file;
            EXPECT_NEAR(shown.x + shown.width, right, 2) << file;
            EXPECT_NEAR(shown.width, right - left, 2) << file;
        }
    }
}

TEST_F(PreviewProgramTest, APrintCaptureOfA301By200ScreenIs180854Bytes) {
    BuildCylinderModel();
    SetControlRect(PreviewScreen, 0, 45, 301, 200);
    int64_t frames = dxPresentedFrames(PreviewScreen);
    ASSERT_TRUE(RunPassesUntil([&] {
        return GetWindowWidth(PreviewScreen) == 301 && GetWindowHeight(PreviewScreen) == 200 &&
               dxPresentedFrames(PreviewScreen) > frames;
    }));
    SavePreviewBitmap();
    std::string bytes = folder.Read("3dpreview.bmp");
    EXPECT_EQ(bytes.size(), 180854u);
    EXPECT_EQ(LittleEndianField(bytes, 2, 4), 180854u);
    Picture picture = ReadBmp(bytes);
    EXPECT_EQ(picture.width, 301);
    EXPECT_EQ(picture.height, 200);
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
    int64_t shown = dxPresentedFrames(PreviewScreen);
    BuildCylinderModel();
    ASSERT_TRUE(RunPassesUntilPresentedAfter(shown));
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

// The brightness of the model's pixels along the 3D screen's middle row, left to right, once a
// frame after the first `frames` is shown.
std::vector<int> ModelRowAfter(int64_t frames) {
    EXPECT_TRUE(RunPassesUntilPresentedAfter(frames));
    Picture picture = CaptureOfScreen(PreviewScreen);
    const uint32_t background = RgbOfColorRef(CurrentColor(SlotPreviewBackground));
    std::vector<int> row;
    for (int x = 0; x < picture.width; ++x)
        if (uint32_t c = picture.At(x, picture.height / 2); c != background)
            row.push_back(Brightness(c));
    return row;
}

// The same row with the key light moved to `distance` as the Light Controls move it.
std::vector<int> ModelRowWithTheKeyLightAt(int distance) {
    int64_t frames = dxPresentedFrames(PreviewScreen);
    LightDistance = distance;
    UpdateKeyLight();
    return ModelRowAfter(frames);
}

TEST_F(PreviewProgramTest, TheKeyLightAndTheMaterialAsTheModelShowsThem) {
    // A white texture, so that only the light changes the model's pixels.
    ASSERT_TRUE(SavePng({4, 4, std::vector<uint32_t>(16, 0xFFFFFF)}, folder.path + "white.png"));
    PushScriptedAnswer({AnswerOk, folder.path + "white.png", -1});
    OpenTextureFile();
    int64_t frames = dxPresentedFrames(PreviewScreen);
    BuildCylinderModel();

    // The key light as start-up placed it comes from the front left: the left half is the
    // brighter, and where the light is full the white material shows the texture's own white.
    std::vector<int> start = ModelRowAfter(frames);
    ASSERT_GT(start.size(), 100u);
    const size_t half = start.size() / 2;
    const int64_t left = std::accumulate(start.begin(), start.begin() + long(half), int64_t(0));
    const int64_t right = std::accumulate(start.end() - long(half), start.end(), int64_t(0));
    EXPECT_GT(left, right);
    EXPECT_EQ(start.front(), 3 * 255);
    EXPECT_LT(start.back(), start.front() / 2);

    // The lit spot follows the distance: a near light shines from the side, a far one from the
    // front, and the brightest column moves from the left edge toward the middle.
    auto brightest = [](const std::vector<int>& row) {
        return std::max_element(row.begin(), row.end()) - row.begin();
    };
    std::vector<int> near = ModelRowWithTheKeyLightAt(100), far = ModelRowWithTheKeyLightAt(1500);
    ASSERT_EQ(near.size(), start.size());
    ASSERT_EQ(far.size(), start.size());
    EXPECT_LT(brightest(near), long(start.size()) / 10);
    EXPECT_GT(brightest(far), brightest(near) + long(start.size()) / 5);
    EXPECT_LT(brightest(far), long(half));

    // Level with the model the key light's cone points past it: what is left is the material's
    // own dim glow, its ambient colour under the lights' ambient and its emissive colour, the
    // same all round.
    std::vector<int> unlit = ModelRowWithTheKeyLightAt(1);
    ASSERT_EQ(unlit.size(), start.size());
    const auto [dimmest, brightestUnlit] = std::minmax_element(unlit.begin(), unlit.end());
    EXPECT_LE(*brightestUnlit - *dimmest, 3);
    EXPECT_GT(*dimmest, 30);
    EXPECT_LT(*brightestUnlit, 300);
}

TEST_F(PreviewProgramTest, LightControlsChangeThePictureWhileTheLoopRenders) {
    int64_t frames = dxPresentedFrames(PreviewScreen);
    BuildCylinderModel();
    CreateDialogFromLayout(LightControlsDialog, LightControlsLayout);
    ASSERT_TRUE(RunPassesUntilPresentedAfter(frames));
    int cx = GetWindowWidth(PreviewScreen) / 2, cy = GetWindowHeight(PreviewScreen) / 2;
    uint32_t before = dxReadPixel(PreviewScreen, cx, cy);

    ShowModelessDialog(LightControlsDialog, &MainWindow);
    ASSERT_TRUE(IsDialogShown(LightControlsDialog));
    QList<QScrollBar*> bars = DialogWidget(LightControlsDialog)->findChildren<QScrollBar*>();
    ASSERT_EQ(bars.size(), 2);
    // The intensity down to its least: the key light falls off fast and the model darkens.
    for (int i = 0; i < 240; ++i) bars[1]->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_FLOAT_EQ(LightIntensity, 2);
    frames = dxPresentedFrames(PreviewScreen);
    EXPECT_TRUE(RunPassesUntilPresentedAfter(frames)) << "the change is drawn";
    uint32_t after = dxReadPixel(PreviewScreen, cx, cy);
    EXPECT_LT(Brightness(after) + 30, Brightness(before)) << std::hex << before << " " << after;

    frames = dxPresentedFrames(PreviewScreen);
    ClickControl(LightControlsDialog, LightCancelButton);
    EXPECT_TRUE(RunPassesUntilPresentedAfter(frames));
    EXPECT_FLOAT_EQ(LightIntensity, 1200);
    EXPECT_EQ(dxReadPixel(PreviewScreen, cx, cy), before);
}

}  // namespace
