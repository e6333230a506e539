// The whole program in-process under Xvfb: start-up opens the windows as laid out for the
// screen, the tool bars carry their tips, the quit question decides whether the program ends and
// writes its settings, and a missing 3D screen ends it at once without settings.
#include <gtest/gtest.h>

#include <Qt>

#include "app/app.h"
#include "files/settings.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/test_folder.h"
#include "tests/support/ui_driver.h"
#include "windows/windows.h"

class ProgramTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        ClearScriptedAnswers();
        CopyProgramImages(folder.path);
    }
    void TearDown() override {
        if (IsWindowOpen(MainWindow)) ShutDown();
        SetScreenCreationFails(false);
    }
    TestFolder folder;
};

TEST_F(ProgramTest, StartUpOpensTheViewsSideBySide) {
    ASSERT_TRUE(StartUp());
    for (int i = 0; i < 5; ++i) RunOnePass();
    int sw = 0, sh = 0;
    GetScreenSize(sw, sh);
    Rect outer = GetControlRect(MainWindow);
    int s = SquareViewSide(outer.width, outer.height);
    ASSERT_GT(s, 100);

    EXPECT_EQ(MainWindow.title, "Spindora");
    EXPECT_EQ(PreviewFrame.title, "3D View");
    EXPECT_EQ(FrontViewFrame.title, "Front View");
    Rect preview = GetControlRect(PreviewFrame);
    Rect front = GetControlRect(FrontViewFrame);
    EXPECT_EQ(preview.x, 0);
    EXPECT_EQ(preview.width, s);
    EXPECT_EQ(preview.height, s);
    EXPECT_EQ(front.x, s);
    EXPECT_EQ(front.width, s);
    Rect canvas = GetControlRect(FrontViewCanvas);
    Rect screen = GetControlRect(PreviewScreen);
    EXPECT_EQ(canvas.y, 45);
    EXPECT_EQ(canvas.width, s - 15);
    EXPECT_EQ(canvas.height, s - 80);
    EXPECT_EQ(screen.width, s - 15);
    EXPECT_EQ(screen.height, s - 80);
    if (sw == 1920 && sh == 1080 && outer.width == 1920 && outer.height == 1080) {
        EXPECT_EQ(s, 944);
    }
}

TEST_F(ProgramTest, ToolBarsCarryTheirTipsInOrder) {
    ASSERT_TRUE(StartUp());
    RunOnePass();
    EXPECT_EQ(ToolBarToolTip(PreviewToolBar, 0), "Rotate to Right");
    EXPECT_EQ(ToolBarToolTip(PreviewToolBar, 10), "Reset Camera to Default");
    EXPECT_EQ(ToolBarToolTip(PreviewToolBar, 11), "");
    EXPECT_EQ(ToolBarToolTip(FrontViewToolBar, 0), "Generate New Design");
    EXPECT_EQ(ToolBarToolTip(FrontViewToolBar, 11), "Reset View to Default");
    Rect button = ToolBarButtonRect(FrontViewToolBar, 3);
    EXPECT_EQ(button.width, 39);
    EXPECT_EQ(button.height, 39);
}

TEST_F(ProgramTest, AChangedBackgroundIsPresentedThenTheLoopIdles) {
    ASSERT_TRUE(StartUp());
    CurrentColor(SlotPreviewBackground) = 0xC89664;  // red 100, green 150, blue 200
    int64_t before = dxPresentedFrames(PreviewScreen);
    for (int i = 0; i < 5; ++i) RunOnePass();
    EXPECT_GT(dxPresentedFrames(PreviewScreen), before);
    // Nothing changes: once the windows have settled, passes present nothing new.
    int quietPasses = 0;
    for (int pass = 0; pass < 300 && quietPasses < 20; ++pass) {
        int64_t frames = dxPresentedFrames(PreviewScreen);
        RunOnePass();
        quietPasses = dxPresentedFrames(PreviewScreen) == frames ? quietPasses + 1 : 0;
    }
    EXPECT_EQ(quietPasses, 20);
}

TEST_F(ProgramTest, CancelInTheQuitQuestionKeepsTheProgramRunning) {
    ASSERT_TRUE(StartUp());
    RunOnePass();
    PushScriptedAnswer({AnswerCancel, "", -1});
    PressCloseBox(MainWindow);
    EXPECT_EQ(RunFlag, 1);
    EXPECT_TRUE(IsWindowOpen(MainWindow));
    ShownBox box = LastMessageBox();
    EXPECT_EQ(box.text, QuitQuestion);
    EXPECT_EQ(box.caption, "Close Program");
    EXPECT_EQ(box.flags, BoxOkCancel | BoxIconQuestion);
    EXPECT_FALSE(folder.Exists("spindora.ini"));
}

TEST_F(ProgramTest, OkEndsTheLoopAndWritesTheSettings) {
    ASSERT_TRUE(StartUp());
    DesignerName = "Ann Turner 1987";
    PushScriptedAnswer({AnswerOk, "", -1});
    PressCloseBox(MainWindow);
    EXPECT_EQ(RunFlag, 0);
    ShutDown();
    EXPECT_FALSE(IsWindowOpen(MainWindow));
    std::string ini = folder.Read("spindora.ini");
    EXPECT_EQ(ini.substr(0, 15), "spindora001 1\r\n");
    EXPECT_NE(ini.find(" 2  6 Ann Turner 1987\r\n"), std::string::npos) << ini;

    // The next run reads it back.
    ResetProgramState();
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(DesignerName, "Ann Turner 1987");
    EXPECT_EQ(SettingsLoaded, 1);
}

TEST_F(ProgramTest, WithoutA3DScreenTheProgramEndsWithoutSettings) {
    SetScreenCreationFails(true);
    PushScriptedAnswer({AnswerOk, "", -1});
    EXPECT_EQ(ProgramMain(), 0);
    ShownBox box = LastMessageBox();
    EXPECT_EQ(box.text, "Couldn't attach 3D screen");
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.flags & 0xF0, BoxIconWarning);
    EXPECT_TRUE(box.hadOwner);
    EXPECT_FALSE(IsWindowOpen(MainWindow));
    EXPECT_FALSE(folder.Exists("spindora.ini"));
}

TEST_F(ProgramTest, NavigationKeysActOnlyWhileHeldAndActive) {
    ASSERT_TRUE(StartUp());
    SetApplicationActive(true);
    RunOnePass();
    float tilt = ModelTiltAngle, spin = ModelSpinAngle, height = CameraHeight;

    PressKey(FrontViewCanvas, Qt::Key_Up);
    PressKey(FrontViewCanvas, Qt::Key_Down);
    RunOnePass();
    EXPECT_FLOAT_EQ(ModelTiltAngle, tilt);  // both steps applied
    ReleaseKey(FrontViewCanvas, Qt::Key_Down);
    RunOnePass();
    RunOnePass();
    EXPECT_NEAR(ModelTiltAngle, tilt + 0.10f, 1e-5);
    ReleaseKey(FrontViewCanvas, Qt::Key_Up);

    PressKey(FrontViewCanvas, Qt::Key_Left);
    PressKey(FrontViewCanvas, Qt::Key_End);
    RunOnePass();
    EXPECT_NEAR(ModelSpinAngle, spin + 0.05f, 1e-5);
    EXPECT_NEAR(CameraHeight, height + 1.0f, 1e-5);

    // Another program takes the focus: the held keys no longer act.
    SetApplicationActive(false);
    float spinNow = ModelSpinAngle;
    RunOnePass();
    EXPECT_FLOAT_EQ(ModelSpinAngle, spinNow);
}
