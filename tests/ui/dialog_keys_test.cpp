// Return and Escape in the running program's dialogs, pressed in the first edit box as a user
// presses them: Return stores what was typed there as OK does, in every value dialog and in
// Print Design, which then prints; Escape closes each of them as Cancel does, storing nothing.
#include <gtest/gtest.h>

#include <Qt>
#include <cmath>
#include <functional>
#include <string>

#include "app/app.h"
#include "editing/menu_ids.h"
#include "generation/generation.h"
#include "model/design.h"
#include "model/state.h"
#include "platform/printdoc.h"
#include "platform/printdoc_test_seam.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "printing/printing.h"
#include "tests/support/running_program.h"
#include "tests/support/ui_driver.h"
#include "views/views.h"
#include "windows/windows.h"

namespace {

// The right-side front dot that Enter New Location edits here: block 1's bottom end dot.
DotPoint& EditedDot() { return DesignBlocks[1].dots[0][SideRight][ViewFront]; }

// Opens Enter New Location as a user does: a double click on that dot in the Front View.
void DoubleClickTheDot() {
    ViewOrigin origin = ProfileViewOrigin(FrontViewCanvas);
    int x = origin.x + ProfileViewPanX + int(std::nearbyint(ProfileViewZoomX * EditedDot().x));
    int y = origin.y + ProfileViewPanY + int(std::nearbyint(ProfileViewZoomY * EditedDot().y));
    DoubleClickAt(FrontViewCanvas, x, y);
}

struct KeyCase {
    const char* name;
    DialogRecord* dialog;
    int box;  // its first edit box
    std::function<void()> open;
    const char* typed;
    std::function<bool()> stored;  // whether the typed value is in the program's state
    bool prints = false;           // OK prints the sheet
};

class DialogKeysTest : public RunningProgram {
   protected:
    void SetUp() override {
        RunningProgram::SetUp();
        RandomBlockCount = 3;
        RandomBlockCountMode = 2;
        NewDesign();
        // Enter New Location must have something to store: the dot it edits starts off the width
        // typed there (the joint moves as one, both of its dots).
        if (EditedDot().x == 40) {
            float y = EditedDot().y;
            SetDotCopies(1, 0, 44, y);
            SetDotCopies(0, 4, 44, y);
            Refresh(RefreshCommon);
        }
        // Locate Bottom Center of Template is reached through a template.
        PickMenuItem(MainWindow, CmdMakeTemplateFromDesign);
        RunOnePass();
    }
    void TearDown() override {
        ClearScriptedAnswers();
        RunningProgram::TearDown();
    }
    static std::function<void()> Command(int id) {
        return [id] { PickMenuItem(MainWindow, id); };
    }
    // Types into the first edit box and presses the key there; tells whether the dialog was
    // shown and the key closed it (a dialog the key left open is closed, so the test goes on).
    static bool Answer(const KeyCase& c, Qt::Key key) {
        bool closedByKey = false;
        auto pressed = WhenShown(*c.dialog, [&c, key, &closedByKey] {
            TypeIntoControl(*c.dialog, c.box, c.typed);
            PressKeyInControl(*c.dialog, c.box, key);
            closedByKey = !IsDialogShown(*c.dialog);
            if (!closedByKey) CloseDialog(*c.dialog, 0);
        });
        c.open();
        // A modeless dialog is answered from the loop that runs after its command returned.
        return WaitUntil([&] { return *pressed; }) && closedByKey;
    }
};

}  // namespace

TEST_F(DialogKeysTest, ReturnInTheFirstBoxIsOkAndEscapeIsCancel) {
    const KeyCase cases[] = {
        {"Scale", &ScaleDialog, ScaleBox, Command(CmdSetGrowShrinkScale), "2.5",
         [] { return GrowShrinkFactor == 2.5f; }},
        {"Bead/Cove/Groove Size", &FeatureSizeDialog, FeatureSizeBox, Command(CmdSetFeatureSize),
         "0.75", [] { return FeatureSize == 0.75f; }},
        {"Wood Size", &WoodSizeDialog, WoodWidthBox, Command(CmdSetWoodSize), "3.5",
         [] { return WoodWidth == 3.5f; }},
        {"Locate Bottom Center of Template", &TemplateLocationDialog, TemplateWidthBox,
         Command(CmdMoveTemplateLocation), "2", [] { return TemplateOriginX == 160; }},
        {"Enter New Location", &DotLocationDialog, DotWidthBox, DoubleClickTheDot, "0.5",
         [] { return EditedDot().x == 40; }},
        {"Drill Size", &DrillSizeDialog, DrillDiameterBox, Command(CmdSetDrillSize), "0.8",
         [] { return DrillDiameter == 0.8f; }},
        {"Wall Thickness", &WallThicknessDialog, WallThicknessBox, Command(CmdWallThickness), "0.5",
         [] { return WallThickness == 40; }},
        {"Print Design", &PrintDesignDialog, PrintDesignerBox, Command(CmdPrint), "Jane Turner",
         [] { return DesignerName == "Jane Turner"; }, true},
    };
    for (const KeyCase& c : cases) {
        ASSERT_FALSE(c.stored()) << c.name;
        ASSERT_TRUE(Answer(c, Qt::Key_Escape)) << c.name;
        EXPECT_EQ(c.dialog->result, DialogCancel) << c.name;
        EXPECT_FALSE(c.stored()) << c.name;

        int pages = int(LastPrintDocument().pages.size());
        // The sheet goes to no file and no preview.
        if (c.prints) PushScriptedAnswer({AnswerOk, "", -1});
        ASSERT_TRUE(Answer(c, Qt::Key_Return)) << c.name;
        EXPECT_EQ(c.dialog->result, DialogOk) << c.name;
        EXPECT_TRUE(c.stored()) << c.name;
        if (c.prints) {
            EXPECT_EQ(ScriptedAnswersLeft(), 0) << c.name;
            EXPECT_GT(int(LastPrintDocument().pages.size()), 0) << c.name;
        } else {
            EXPECT_EQ(int(LastPrintDocument().pages.size()), pages) << c.name;
        }
    }
}
