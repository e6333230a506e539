// The whole program in-process under Xvfb: start-up opens the windows as laid out for the
// screen, the tool bars carry their tips, the quit question decides whether the program ends and
// writes its settings, a missing 3D screen ends it at once without settings, the navigation keys
// act only while the program, and no menu or modal dialog, has the keyboard, and a wood size far
// beyond the Wood Size dialog's range in the settings file starts as the largest it takes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <Qt>
#include <cmath>
#include <string>

#include "app/app.h"
#include "editing/menu_ids.h"
#include "files/settings.h"
#include "model/design.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/engine3d_test_seam.h"
#include "platform/toolkit.h"
#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/design_checks.h"
#include "tests/support/running_program.h"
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
    ASSERT_TRUE(
        RunPassesUntil([] { return IsExposed(FrontViewCanvas) && IsExposed(PreviewScreen); }));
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
    EXPECT_TRUE(RunPassesUntilPresentedAfter(before));
    // Nothing changes: once the windows have settled, passes present nothing new.
    int quietPasses = 0;
    for (int pass = 0; pass < 300 && quietPasses < 20; ++pass) {
        int64_t frames = dxPresentedFrames(PreviewScreen);
        RunOnePass();
        quietPasses = dxPresentedFrames(PreviewScreen) == frames ? quietPasses + 1 : 0;
    }
    EXPECT_EQ(quietPasses, 20);
}

// Start-up draws what the user sees as soon as the 3D screen is shown, not blindly over many
// passes: the first picture (presented once more, as a new window's first swap may be dropped)
// shows the model, and then the loop presents nothing until something changes.
TEST_F(ProgramTest, StartUpPresentsTheModelOnceTheScreenIsShownThenIdles) {
    ASSERT_TRUE(StartUp());
    EXPECT_TRUE(RunPassesUntilPresentedAfter(0));
    for (int pass = 0; pass < 40; ++pass) RunOnePass();
    EXPECT_LE(dxPresentedFrames(PreviewScreen), 4) << "no redraws without a change";
    int w = GetWindowWidth(PreviewScreen), h = GetWindowHeight(PreviewScreen);
    int lit = 0;
    for (int y = h / 4; y < 3 * h / 4; y += 4)
        lit += dxReadPixel(PreviewScreen, w / 2, y) != 0 ? 1 : 0;
    EXPECT_GT(lit, 0) << "the model is in the presented frame";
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

TEST_F(ProgramTest, NavigationKeysDoNothingWhileAMenuOrAModalDialogHasTheKeyboard) {
    ASSERT_TRUE(StartUp());
    SetApplicationActive(true);
    RunOnePass();
    auto send = [](QObject* to, QEvent::Type type, int key) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(to, &event);
    };

    // Right is held, then the File menu of the menu bar opens: the held key waits, and Left,
    // which walks through the menus, does not turn the model either.
    PressKey(FrontViewCanvas, Qt::Key_Right);
    RunOnePass();
    float spin = ModelSpinAngle;
    QMenuBar* bar = MainWindow.impl->menuBar;
    ASSERT_NE(bar, nullptr);
    bar->setActiveAction(bar->actions().first());
    WaitUntil([] { return QApplication::activePopupWidget() != nullptr; });
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    RunOnePass();
    EXPECT_FLOAT_EQ(ModelSpinAngle, spin);
    send(menu, QEvent::KeyPress, Qt::Key_Left);
    RunOnePass();
    EXPECT_FLOAT_EQ(ModelSpinAngle, spin);
    QWidget* open = QApplication::activePopupWidget();
    ASSERT_NE(open, nullptr);
    open->close();
    WaitUntil([] { return QApplication::activePopupWidget() == nullptr; });
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    // Closed again: the key pressed into the menu stays the menu's, the held one acts again.
    RunOnePass();
    EXPECT_NEAR(ModelSpinAngle, spin - 0.05f, 1e-5);
    ReleaseKey(FrontViewCanvas, Qt::Key_Right);

    // A modal box is up (the quit question) while a handler renders a frame.
    spin = ModelSpinAngle;
    float spinWhileAsked = NAN;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        send(box, QEvent::KeyPress, Qt::Key_Left);
        RunOnePass();
        spinWhileAsked = ModelSpinAngle;
        send(box, QEvent::KeyRelease, Qt::Key_Left);
        send(box, QEvent::KeyPress, Qt::Key_Escape);  // Cancel
    });
    ConfirmQuit();
    EXPECT_FLOAT_EQ(spinWhileAsked, spin);
    EXPECT_EQ(RunFlag, 1);
    RunOnePass();
    EXPECT_FLOAT_EQ(ModelSpinAngle, spin);
}

// A settings file with a wood of 1e30 inches starts the program with the largest wood the Wood Size
// dialog takes, and Fit to Wood Width fits the design to it with every dot within the coordinates
// the program keeps to.
TEST_F(ProgramTest, AWoodOf1e30InchesIsTheLargestWoodAndFitsTheDesignToIt) {
    std::string ini = "spindora001 1\r\n";
    for (const ColorSlotInfo& slot : ColorSlotTable)
        ini.append(" ").append(std::to_string(slot.factory)).append(" ");
    ini += " 0  2  1" + std::string(30, '0') + " Tester\r\n";
    folder.Write("spindora.ini", ini);
    ASSERT_TRUE(StartUp());
    ASSERT_TRUE(RunPassesUntilPresentedAfter(0));
    EXPECT_EQ(WoodWidth, 1000.0f);
    EXPECT_EQ(WoodRadius, 500.0f);

    PickMenuItem(MainWindow, CmdFitToWoodWidth);
    RunOnePass();
    // The design reaches the wood's half width, 500 inches, as near as a fit comes to rest (its
    // extent, measured in whole millimetres and then whole units, within FitSettleUnits and two
    // more units of it), and stays a sound design.
    EXPECT_NEAR(DesignRadius, 500 * PixelsPerInch, FitSettleUnits + 2.1f);
    EXPECT_TRUE(IsSoundDesign());
    for (int b = 0; b < BlockCount; ++b)
        for (int d = 0; d <= 4; ++d)
            EXPECT_LE(std::fabs(DesignBlocks[b].dots[d][SideRight][ViewFront].x), CoordinateLimit);
}
