// The dialogs in the running program, opened from the menu bar: Number of Blocks set to Exactly
// 12 gives 12-block designs from then on, also from the N key; Set Colors redraws the Front View
// in a picked outline colour at once, and the colour outlives the run in the settings file; a
// dialog of coloured buttons shown again and again leaves no memory behind.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>
#include <Qt>

#include "app/app.h"
#include "editing/menu_ids.h"
#include "generation/generation.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/running_program.h"
#include "tests/support/ui_driver.h"
#include "windows/windows.h"

namespace {

// Notes every widget painted while it lives, so that a test can wait for a dialog to be drawn as
// a user would see it.
class PaintWatch : public QObject {
   public:
    PaintWatch() { QApplication::instance()->installEventFilter(this); }
    ~PaintWatch() override { QApplication::instance()->removeEventFilter(this); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;
    // True once every button the shown dialog shows has been painted.
    bool ButtonsPainted(const DialogRecord& dialog) const {
        QWidget* widget = DialogWidget(dialog);
        if (!widget) return false;
        for (QAbstractButton* button : widget->findChildren<QAbstractButton*>())
            if (button->isVisible() && !painted.contains(button)) return false;
        return true;
    }

   protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted.insert(object);
        return false;
    }

   private:
    QSet<QObject*> painted;
};

class DialogProgramTest : public RunningProgram {
   protected:
    void TearDown() override {
        for (DialogRecord* d : {&BlockCountDialog, &ColorsDialog})
            if (IsDialogShown(*d)) CloseDialog(*d, DialogCancel);
        RunningProgram::TearDown();
    }
    static void Pick(int id) { ASSERT_TRUE(PickMenuBarItem(MainWindow, id)) << id; }
    int PixelsOfColor(uint32_t color) {
        int count = 0;
        for (int y = 0; y < GetWindowHeight(FrontViewCanvas); ++y)
            for (int x = 0; x < GetWindowWidth(FrontViewCanvas); ++x)
                count += GetPixelColor(FrontViewCanvas, x, y) == color;
        return count;
    }
};

}  // namespace

TEST_F(DialogProgramTest, NumberOfBlocksExactlyTwelveThenTheNKey) {
    Pick(CmdNumberOfBlocks);
    ASSERT_TRUE(IsDialogShown(BlockCountDialog));
    RunOnePass();  // the dialog works beside the running loop
    ClickControl(BlockCountDialog, ExactlyRadio);
    TypeIntoControl(BlockCountDialog, BlockCountBox, "12");
    ClickControl(BlockCountDialog, ProfileDialogOkButton);
    EXPECT_FALSE(IsDialogShown(BlockCountDialog));
    EXPECT_EQ(BlockCount, 12);
    for (int i = 0; i < 3; ++i) {
        PressKey(FrontViewCanvas, Qt::Key_N, 0, "n");
        RunOnePass();
        EXPECT_EQ(BlockCount, 12);
    }
}

TEST_F(DialogProgramTest, SetColorsRedrawsTheOutlineAtOnceAndTheColourIsKeptAfterQuitting) {
    // Several blocks, so that the outline shows more than the selected block.
    RandomBlockCount = 5;
    RandomBlockCountMode = 2;
    Pick(CmdNewDesign);
    const uint32_t green = 0x00FF00;
    ASSERT_EQ(PixelsOfColor(green), 0);
    int grey = PixelsOfColor(CurrentColor(SlotDesignOutline));

    PushScriptedAnswer({AnswerOk, "", green});
    auto picked = WhenShown(ColorsDialog, [] {
        ClickControl(ColorsDialog, 309);  // the "Design Outline" swatch
        ClickControl(ColorsDialog, ColorsOkButton);
    });
    Pick(CmdSetColors);
    ASSERT_TRUE(*picked);
    EXPECT_EQ(CurrentColor(SlotDesignOutline), green);
    // Redrawn before the next frame, in the new colour.
    EXPECT_GT(PixelsOfColor(green), 200);
    EXPECT_LT(PixelsOfColor(0x646464), grey);

    PushScriptedAnswer({AnswerOk, "", -1});
    Pick(CmdQuit);
    ASSERT_EQ(RunFlag, 0);
    ShutDown();
    std::string ini = folder.Read("spindora.ini");
    EXPECT_EQ(ini.substr(0, 22), "spindora001 1\r\n 65280 ") << ini;

    ResetProgramState();
    ASSERT_TRUE(StartUp());
    EXPECT_EQ(CurrentColor(SlotDesignOutline), green);
    EXPECT_GT(PixelsOfColor(green), 200);
}

// Each showing gives the dialog's coloured buttons palettes of their own, and the style keeps a
// picture of every button it paints under its palette: without a bound those pictures piled up
// for as long as the program ran (about 13 MB over the soak's 100,000 actions).
TEST_F(DialogProgramTest, ShowingSetColorsAgainAndAgainLeavesNoMemoryBehind) {
    auto showAndCancel = [] {
        PaintWatch watch;
        bool painted = false;
        auto shown = WhenShown(ColorsDialog, [&] {
            // Painted, as a user would see it: the style keeps its pictures of the buttons then.
            painted = WaitUntil([&] { return watch.ButtonsPainted(ColorsDialog); });
            ClickControl(ColorsDialog, ColorsCancelButton);
        });
        Pick(CmdSetColors);
        ASSERT_TRUE(*shown);
        ASSERT_TRUE(painted);
        ASSERT_FALSE(IsDialogShown(ColorsDialog));
    };
    auto heapInUse = [] { return HeapInUseKilobytes() / 1024.0; };
    for (int i = 0; i < 10; ++i) showAndCancel();
    double before = heapInUse();
    for (int i = 0; i < 150; ++i) showAndCancel();
    double grown = heapInUse() - before;
    EXPECT_LT(grown, 3.0);
}
