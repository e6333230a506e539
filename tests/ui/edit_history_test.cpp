// The edit history in the running program: every command of the menus, every shortcut key, every
// pop-up entry and the tool-bar buttons either change the design and leave exactly one snapshot,
// which one Ctrl+Z takes back and one Ctrl+Y brings back byte for byte, or change nothing and leave
// none; a click on a dot, a pan and the wheel leave none, a drag and a double click's new location
// one; Undo and Redo stop at the ends of the line, greyed there, and never load a snapshot of an
// earlier run.
#include <gtest/gtest.h>

#include <Qt>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/dialogs.h"
#include "editing/menu_ids.h"
#include "files/files.h"
#include "generation/generation.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "printing/printing.h"
#include "tests/support/running_program.h"
#include "tests/support/test_folder.h"
#include "tests/support/ui_driver.h"
#include "views/views.h"
#include "windows/windows.h"

namespace {

// Most tests here are tables: each entry pairs a stage with one user action, and RunRows plays the
// entries in order against the design's text, the two undo counters and the snapshot file on disk.
// The small helpers turn menu picks, key presses, typed characters and pop-up choices into calls
// on the running program. All entries of one table share a single run, so options, typed sizes and
// armed tools carry over from entry to entry unless a stage sets them again. The tests after the
// tables drive undo, redo and the mouse step by step, because what they check depends on the order
// of several actions.
enum Effect { Changes, Unchanged };

// One user action: what sets the stage (a new design of five blocks with block 1 selected when
// empty), the action itself, and whether it changes the design. `beforeUndo`, when given, runs
// between the action and the Ctrl+Z and must change nothing (a toggle switched off again).
struct Row {
    std::string name;
    // A given stage replaces FreshDesign instead of adding to it, so one that needs the five
    // blocks has to call FreshDesign itself. Whatever it changes must already be recorded when it
    // returns, or RunRows stops there.
    std::function<void()> setUp;
    std::function<void()> act;
    Effect effect;
    // The default lets an entry end after its effect. An action stored here runs while the new
    // snapshot is current, and must leave both the design and the undo position as they are.
    std::function<void()> beforeUndo = nullptr;
};

void Pick(int id) { PickMenuItem(MainWindow, id); }

// Ctrl goes down through the canvas so that the program sees it held, while the letter is sent
// straight to the main window. The last call is made for its side effect, its result being
// dropped: with the latch still set, a later plain key could be taken for a Ctrl shortcut, for
// example V, which arms a tool, for Ctrl+V, which pastes.
void CtrlKey(int key) {
    PressKey(FrontViewCanvas, Qt::Key_Control);
    SendKeyDown(MainWindow, key);
    ReleaseKey(FrontViewCanvas, Qt::Key_Control, Qt::ControlModifier);
    GetAsyncKeyState(VkControl);  // the "pressed since" latch
}

// Sends the bare key code to the main window with no modifier and no character. A test that wants
// the whole way of a key through the canvas uses PressKey instead.
void Key(int key) { SendKeyDown(MainWindow, key); }

// Delivers a character message with no key-down before it, so only the window's handling of
// characters is exercised. Upper and lower case are different values here: the rows send both 'f'
// and 'F'.
void TypeInto(WindowRecord& window, char character) {
    Message m;
    m.id = MsgChar;
    m.keyCode = character;
    SendMessageTo(window, m);
}

// A new random design of five blocks from the menu, with no template or pattern behind it.
void FreshDesign(uint32_t seed = 21) {
    // A pattern or template left by an earlier row would still be there for the next one, since
    // the rows share a run, so both are closed before the new design is made.
    Pick(CmdClosePattern);
    Pick(CmdCloseTemplate);
    // Seeding directly before the design is generated makes the stage repeatable. A stage that
    // needs a second, different design passes another seed, as the Open Design row does with 22.
    SeedRandom(seed);
    // The count and its mode are set on every call because other rows change them: the Number of
    // Blocks row types 8, and the drill row with no room uses 19. Rows that name block 4 as the
    // top one rely on exactly five blocks, 0 to 4.
    RandomBlockCount = 5;
    RandomBlockCountMode = 2;
    Pick(CmdNewDesign);
    // Block 1 of 0 to 4 has a neighbour on either side, so moving it up and moving it down both
    // have something to do. The selection is set after the pick and records no snapshot.
    SelectedBlock = 1;
}

void SaveAs(const std::string& path) {
    // The answer has to be queued before the pick, as the file prompt takes it while the command
    // runs. The path is what the user would choose, and an empty one, used further down, stands
    // for a cancelled prompt.
    PushScriptedAnswer({AnswerOk, path, -1});
    Pick(CmdSaveDesignAs);
}

// A template behind the design, and the design grown away from it.
void DesignBesideTemplate() {
    // Growing the design matters: a template just made from it has the same shape, and swapping
    // two equal shapes would not count as a change. The grow is recorded as a snapshot, so the
    // stage matches the current undo state.
    FreshDesign();
    Pick(CmdMakeTemplateFromDesign);
    Pick(CmdGrowBoth);
}

// A modal dialog answered through its controls once the pick shows it.
std::function<void()> PickAnswered(int id, DialogRecord& dialog, std::function<void()> answer) {
    // The answer is registered before the pick because a modal dialog keeps the pick from
    // returning until it is closed, so the answer must close it. The dialog is captured by
    // reference and the rest by copy: the closure is stored in a row and runs long after this
    // function has returned.
    return [id, &dialog, answer] {
        auto shown = WhenShown(dialog, answer);
        Pick(id);
        EXPECT_TRUE(*shown) << "the dialog of command " << id;
    };
}

// The path names the entries level by level, split by '>', as in "Insert>Bead>Above"; an empty
// path closes the menu without a choice. The answer object has to exist before the right click,
// which is what opens the menu.
void PopUp(const std::string& path) {
    PopupMenuAnswer answer([path] { PickShownPopupMenuItem(path); });
    RightClickAt(FrontViewCanvas, 20, 20);
    EXPECT_TRUE(answer.answered()) << path;
}

// Googletest builds a new fixture object for each test, so the undo counters carry over between
// the rows of one table but not from one test to the next.
class EditHistoryTest : public RunningProgram {
   protected:
    void SetUp() override {
        RunningProgram::SetUp();
        // No Ctrl left held or latched by the start-up.
        ReleaseKey(FrontViewCanvas, Qt::Key_Control);
        // The read comes after the release: releasing ends the held state, and the read then
        // clears the latch that remembers an earlier press.
        GetAsyncKeyState(VkControl);
    }
    void TearDown() override {
        // These dialogs stay open beside the running loop, so a row that stops halfway can leave
        // one on screen. They are cancelled before the base class ends the program, while their
        // records still belong to a live run.
        for (DialogRecord* d : {&BlockCountDialog, &ProfileSmoothnessDialog, &WallThicknessDialog,
                                &LightControlsDialog})
            if (IsDialogShown(*d)) CloseDialog(*d, DialogCancel);
        ClosePatternDesignDialog();
        RunningProgram::TearDown();
    }

    // Positions are compared with the one read at the start of each row, as earlier rows have
    // already moved along the line. A failed ASSERT leaves this function and so skips the
    // remaining rows of the table, while a failed EXPECT lets the row go on.
    void RunRows(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            // Adds the row's name to every failure reported until the end of this pass, including
            // those from inside the row's own functions.
            SCOPED_TRACE(row.name);
            if (row.setUp)
                row.setUp();
            else
                FreshDesign();
            std::string before = DesignText();
            // If the stage held a change not yet recorded, the action's snapshot would contain
            // that change as well, and one undo would take back more than the action.
            ASSERT_EQ(before, UndoStateText) << "the stage set is the current state";
            const int32_t position = UndoPosition;
            row.act();
            std::string after = DesignText();
            if (row.effect == Unchanged) {
                EXPECT_EQ(after, before) << "the design stays";
                EXPECT_EQ(UndoPosition, position) << "no snapshot";
                // The newest position is checked as well as the current one, since a stage ends on
                // the newest state. It would show a snapshot that was written and then stepped
                // back from.
                EXPECT_EQ(UndoNewest, position) << "no snapshot";
                continue;
            }
            ASSERT_NE(after, before) << "the action changes the design";
            // This stops the row because the undo below relies on it: with no snapshot written,
            // Ctrl+Z would step back into the stage itself, and with two it would stop between
            // them.
            ASSERT_EQ(UndoPosition, position + 1) << "exactly one snapshot";
            EXPECT_EQ(UndoNewest, position + 1) << "exactly one snapshot";
            // The file is found through the slot index, not the position. Comparing it with the
            // design's text shows that what was written to disk is the state after the action, not
            // the one before it.
            EXPECT_EQ(ReadWholeFile(UndoSlotPath(UndoIndex)), after) << "the snapshot holds it";
            if (row.beforeUndo) {
                row.beforeUndo();
                EXPECT_EQ(UndoPosition, position + 1) << "switching back writes nothing";
            }
            CtrlKey('Z');
            EXPECT_EQ(DesignText(), before) << "one Ctrl+Z restores the state before it";
            EXPECT_EQ(UndoPosition, position);
            // Besides testing redo, this puts the row back on its newest state, so the next row
            // again starts at the end of the line with nothing left to redo.
            CtrlKey('Y');
            EXPECT_EQ(DesignText(), after) << "one Ctrl+Y brings it back";
            EXPECT_EQ(UndoPosition, position + 1);
        }
    }

    // The canvas pixel of a dot of the front view's right side.
    static std::pair<int, int> DotPixel(int block, int dot) {
        // Block and dot count from 0. The result holds only for the view's present pan and zoom,
        // so it has to be asked for again after either changes. With an origin of 100, a pan of
        // 30, a zoom of 2 and a dot at 40, the pixel is 100 + 30 + 80 = 210.
        const DotPoint& p = DesignBlocks[block].dots[dot][SideRight][ViewFront];
        ViewOrigin o = ProfileViewOrigin(FrontViewCanvas);
        return {int(std::nearbyint(o.x + ProfileViewPanX + ProfileViewZoomX * p.x)),
                int(std::nearbyint(o.y + ProfileViewPanY + ProfileViewZoomY * p.y))};
    }
};

}  // namespace

TEST_F(EditHistoryTest, ActionsMenu) {
    // Nineteen blocks are the stage for a drill that finds no room. FreshDesign runs first for its
    // block count mode, which the second pick still uses, and the next row's FreshDesign puts the
    // count back to five.
    auto fullDesign = [] {
        FreshDesign();
        SeedRandom(3);
        RandomBlockCount = 19;
        Pick(CmdNewDesign);
    };
    RunRows({
        {"New Design", nullptr, [] { Pick(CmdNewDesign); }, Changes},
        {"New Cylinder", nullptr, [] { Pick(CmdNewCylinder); }, Changes},
        {"New Cylinder on the cylinder", [] { Pick(CmdNewCylinder); }, [] { Pick(CmdNewCylinder); },
         Unchanged},
        {"Flip Design", nullptr, [] { Pick(CmdFlipDesign); }, Changes},
        {"Straighten Sides: Vertical with Top Square", nullptr,
         [] { Pick(CmdStraightenVerticalTop); }, Changes},
        {"Straighten Sides: Vertical with Bottom Square", nullptr,
         [] { Pick(CmdStraightenVerticalBottom); }, Changes},
        {"Straighten Sides: Between Bottom and Top Square", nullptr,
         [] { Pick(CmdStraightenBetweenSquares); }, Changes},
        {"Straighten Sides on a side already straight",
         [] {
             // The stage straightens once, so the action is the second identical pick. It must
             // find nothing left to move and therefore record nothing.
             FreshDesign();
             Pick(CmdStraightenVerticalBottom);
         },
         [] { Pick(CmdStraightenVerticalBottom); }, Unchanged},
        {"Wall Thickness and its OK", nullptr,
         [] {
             // The pick returns with this dialog still open, so its controls are driven directly.
             // OK only stores the thickness, and the design's text stays as it was until a command
             // such as Hollow Model changes it.
             Pick(CmdWallThickness);
             TypeIntoControl(WallThicknessDialog, WallThicknessBox, "0.4");
             ClickControl(WallThicknessDialog, WallThicknessOkButton);
         },
         Unchanged},
        {"Hollow Model", nullptr, [] { Pick(CmdHollowModel); }, Changes},
        {"Set Drill Size, Drill Top", nullptr,
         PickAnswered(CmdSetDrillSize, DrillSizeDialog,
                      [] {
                          // Choosing Drill Top makes OK drill the design as well as keep the size.
                          // The row after this one presses OK alone and expects no change, so the
                          // choice made here must not still be set when the dialog opens again.
                          ClickControl(DrillSizeDialog, DrillTopRadio);
                          ClickControl(DrillSizeDialog, DrillSizeOkButton);
                      }),
         Changes},
        {"Set Drill Size, Neither", nullptr,
         PickAnswered(CmdSetDrillSize, DrillSizeDialog,
                      [] { ClickControl(DrillSizeDialog, DrillSizeOkButton); }),
         Unchanged},
        {"Drill Top", nullptr, [] { Pick(CmdDrillTop); }, Changes},
        {"Drill Bottom", nullptr, [] { Pick(CmdDrillBottom); }, Changes},
        {"Drill Through", nullptr, [] { Pick(CmdDrillThrough); }, Changes},
        {"Drill Through with no room", fullDesign, [] { Pick(CmdDrillThrough); }, Unchanged},
        {"Dish Top", nullptr, [] { Pick(CmdDishTop); }, Changes},
        {"Dish Bottom", nullptr, [] { Pick(CmdDishBottom); }, Changes},
        {"Step/Dish Top", nullptr, [] { Pick(CmdStepDishTop); }, Changes},
        {"Step/Dish Bottom", nullptr, [] { Pick(CmdStepDishBottom); }, Changes},
        {"Set Bead/Cove/Groove/Block Size", nullptr,
         PickAnswered(CmdSetFeatureSize, FeatureSizeDialog,
                      [] {
                          // The size is an option and not part of the design's text. FreshDesign
                          // does not set it, so what is typed here is still in force when the
                          // insert rows below run.
                          TypeIntoControl(FeatureSizeDialog, FeatureSizeBox, "0.75");
                          ClickControl(FeatureSizeDialog, FeatureSizeOkButton);
                      }),
         Unchanged},
        {"Insert Bead Above", nullptr, [] { Pick(CmdInsertBeadAbove); }, Changes},
        {"Insert Bead Below", nullptr, [] { Pick(CmdInsertBeadBelow); }, Changes},
        {"Insert Cove Above", nullptr, [] { Pick(CmdInsertCoveAbove); }, Changes},
        {"Insert Cove Below", nullptr, [] { Pick(CmdInsertCoveBelow); }, Changes},
        {"Insert Groove Above", nullptr, [] { Pick(CmdInsertGrooveAbove); }, Changes},
        {"Insert Groove Below", nullptr, [] { Pick(CmdInsertGrooveBelow); }, Changes},
        {"Insert Block Above", nullptr, [] { Pick(CmdInsertBlockAbove); }, Changes},
        {"Insert Block Below", nullptr, [] { Pick(CmdInsertBlockBelow); }, Changes},
        {"Set Scale for Grow/Shrink", nullptr,
         PickAnswered(CmdSetGrowShrinkScale, ScaleDialog,
                      [] {
                          // As with the feature size, only the option changes here. The grow and
                          // shrink rows that follow start from whatever scale this row leaves
                          // behind.
                          TypeIntoControl(ScaleDialog, ScaleBox, "1.3");
                          ClickControl(ScaleDialog, ScaleOkButton);
                      }),
         Unchanged},
        {"Grow Height", nullptr, [] { Pick(CmdGrowHeight); }, Changes},
        {"Grow Width", nullptr, [] { Pick(CmdGrowWidth); }, Changes},
        {"Grow Both", nullptr, [] { Pick(CmdGrowBoth); }, Changes},
        {"Shrink Height", nullptr, [] { Pick(CmdShrinkHeight); }, Changes},
        {"Shrink Width", nullptr, [] { Pick(CmdShrinkWidth); }, Changes},
        {"Shrink Both", nullptr, [] { Pick(CmdShrinkBoth); }, Changes},
        {"Complex End Faces: Top", nullptr, [] { Pick(CmdComplexEndFaceTop); }, Changes},
        {"Complex End Faces: Bottom", nullptr, [] { Pick(CmdComplexEndFaceBottom); }, Changes},
        {"Complex End Faces: Top off again",
         [] {
             // The first pick switches the complex face on within the stage, so the row measures
             // switching it off. That is a change of the design in its own right, and undo must
             // bring the complex face back.
             FreshDesign();
             Pick(CmdComplexEndFaceTop);
         },
         [] { Pick(CmdComplexEndFaceTop); }, Changes},
    });
}

TEST_F(EditHistoryTest, BlockActionsMenu) {
    // The copy comes after the new design, so the pasted block is one of that design's own.
    // Copying writes no snapshot, as the first row below shows, so the stage still ends on a
    // recorded state.
    auto copied = [] {
        FreshDesign();
        Pick(CmdCopyBlock);
    };
    RunRows({
        {"Copy Block", nullptr, [] { Pick(CmdCopyBlock); }, Unchanged},
        {"Paste Copied Block Above", copied, [] { Pick(CmdPasteBlockAbove); }, Changes},
        {"Paste Copied Block Below", copied, [] { Pick(CmdPasteBlockBelow); }, Changes},
        {"Delete Block", nullptr, [] { Pick(CmdDeleteBlock); }, Changes},
        {"Delete Block of a one-block design", [] { Pick(CmdNewCylinder); },
         [] { Pick(CmdDeleteBlock); }, Unchanged},
        {"Convert Block to Bead", nullptr, [] { Pick(CmdConvertBlockToBead); }, Changes},
        {"Convert Block to Cove", nullptr, [] { Pick(CmdConvertBlockToCove); }, Changes},
        {"Move Block Up", nullptr, [] { Pick(CmdMoveBlockUp); }, Changes},
        {"Move Block Down", nullptr, [] { Pick(CmdMoveBlockDown); }, Changes},
        {"Move Block Up on the top block",
         [] {
             FreshDesign();
             // With five blocks the top one has index 4, so there is nothing above it to change
             // places with.
             SelectedBlock = 4;
         },
         [] { Pick(CmdMoveBlockUp); }, Unchanged},
        {"Randomize Block", nullptr, [] { Pick(CmdRandomizeBlock); }, Changes},
        {"Straighten Dots", nullptr, [] { Pick(CmdStraightenDots); }, Changes},
        {"Straighten Dots on a straight block",
         [] {
             FreshDesign();
             Pick(CmdStraightenDots);
         },
         [] { Pick(CmdStraightenDots); }, Unchanged},
        {"Level Dots", nullptr, [] { Pick(CmdLevelDots); }, Changes},
    });
}

TEST_F(EditHistoryTest, FileAndViewMenus) {
    const std::string saved = folder.path + "designs/saved.spd";
    RunRows({
        {"New", nullptr, [] { Pick(CmdNewDesign); }, Changes},
        {"Save Design As", nullptr, [&] { SaveAs(saved); }, Unchanged},
        {"Save", nullptr, [] { Pick(CmdSaveDesign); }, Unchanged},
        {"Open Design",
         [&] {
             // The file holds the design of seed 21, and seed 22 then puts a different one on
             // screen. With the same design still shown, opening the file would change nothing and
             // the row could not tell that it was loaded.
             FreshDesign();
             SaveAs(saved);
             FreshDesign(22);
         },
         [&] {
             PushScriptedAnswer({AnswerOk, saved, -1});
             Pick(CmdOpenDesign);
         },
         Changes},
        {"Open Design cancelled", nullptr,
         [] {
             // OK with an empty path is how the script expresses a prompt closed without a file.
             // The design on screen must survive it.
             PushScriptedAnswer({AnswerOk, "", -1});
             Pick(CmdOpenDesign);
         },
         Unchanged},
        {"Open Texture cancelled", nullptr,
         [] {
             PushScriptedAnswer({AnswerOk, "", -1});
             Pick(CmdOpenTexture);
         },
         Unchanged},
        {"Close Texture", nullptr, [] { Pick(CmdCloseTexture); }, Unchanged},
        {"Print, cancelled", nullptr,
         [] {
             // The click is armed before the pick and waits until the dialog is shown, so it does
             // not depend on the pick returning first. Cancelling ends the command before anything
             // is printed.
             RunWhen([] { return IsDialogShown(PrintDesignDialog); },
                     [] { ClickControl(PrintDesignDialog, PrintCancelButton); });
             Pick(CmdPrint);
         },
         Unchanged},
        {"Quit, cancelled", nullptr,
         [] {
             // Answering Cancel keeps the program running, which the rows after this one need,
             // since they use the same run.
             PushScriptedAnswer({AnswerCancel, "", -1});
             Pick(CmdQuit);
         },
         Unchanged},
        {"Solid", nullptr, [] { Pick(CmdShowSolid); }, Unchanged},
        {"Wireframe", nullptr, [] { Pick(CmdShowWireframe); }, Unchanged},
        {"Point", nullptr, [] { Pick(CmdShowPoints); }, Unchanged},
        {"Adjust Light", nullptr,
         [] {
             Pick(CmdAdjustLight);
             ClickControl(LightControlsDialog, LightCancelButton);
         },
         Unchanged},
        {"About", nullptr,
         [] {
             PushScriptedAnswer({AnswerOk, "", -1});
             Pick(CmdShowAbout);
         },
         Unchanged},
    });
}

// Several entries are switches whose setting outlives the row. Allow Flat Sides and the metric
// dimensions are therefore picked twice, in two rows, which tests both directions and leaves the
// setting as it was found.
TEST_F(EditHistoryTest, PreferencesMenu) {
    RunRows({
        {"Number of Blocks and its OK", nullptr,
         [] {
             Pick(CmdNumberOfBlocks);
             ClickControl(BlockCountDialog, ExactlyRadio);
             TypeIntoControl(BlockCountDialog, BlockCountBox, "8");
             ClickControl(BlockCountDialog, ProfileDialogOkButton);
             // OK makes a new design at once, so the block count is already 8 when the dialog
             // closes. That new design is the one change the row records.
             EXPECT_EQ(BlockCount, 8);
         },
         Changes},
        {"Number of Blocks cancelled", nullptr,
         [] {
             Pick(CmdNumberOfBlocks);
             ClickControl(BlockCountDialog, ProfileDialogCancelButton);
         },
         Unchanged},
        {"Profile Smoothness and its OK", nullptr,
         [] {
             Pick(CmdProfileSmoothness);
             TypeIntoControl(ProfileSmoothnessDialog, SmoothnessBox, "9");
             // Typing alone already changes the design, before OK is pressed. At this point the
             // design differs from the recorded state, and OK is what turns the preview into a
             // single snapshot.
             EXPECT_EQ(DesignBlocks[1].profileSegments, 9) << "the preview";
             EXPECT_NE(DesignText(), UndoStateText) << "the preview writes no snapshot";
             ClickControl(ProfileSmoothnessDialog, ProfileDialogOkButton);
         },
         Changes},
        {"Profile Smoothness cancelled after a preview", nullptr,
         [] {
             Pick(CmdProfileSmoothness);
             // The preview has changed the design by the time Cancel is clicked. Cancel must put
             // the old smoothness back exactly, as the row compares the whole text with the one
             // from before the dialog.
             TypeIntoControl(ProfileSmoothnessDialog, SmoothnessBox, "9");
             ClickControl(ProfileSmoothnessDialog, ProfileDialogCancelButton);
         },
         Unchanged},
        {"Set Wood Size", nullptr,
         PickAnswered(CmdSetWoodSize, WoodSizeDialog,
                      [] {
                          // Only the size of the wood is stored. FreshDesign does not reset it, so
                          // the two fit rows below fit their designs to the wood as this row
                          // leaves it.
                          TypeIntoControl(WoodSizeDialog, WoodWidthBox, "5");
                          ClickControl(WoodSizeDialog, WoodSizeOkButton);
                      }),
         Unchanged},
        // With the fit on the design is fitted again after every repaint, the reloaded one
        // too: it is switched off before the undo.
        {"Fit to Wood Width", nullptr, [] { Pick(CmdFitToWoodWidth); }, Changes,
         [] { Pick(CmdFitToWoodWidth); }},
        {"Fit to Wood Length", nullptr, [] { Pick(CmdFitToWoodLength); }, Changes,
         [] { Pick(CmdFitToWoodLength); }},
        {"Allow Flat Sides", nullptr, [] { Pick(CmdAllowFlatSides); }, Unchanged},
        {"Allow Flat Sides off", nullptr, [] { Pick(CmdAllowFlatSides); }, Unchanged},
        {"Set Colors, cancelled", nullptr,
         PickAnswered(CmdSetColors, ColorsDialog,
                      [] { ClickControl(ColorsDialog, ColorsCancelButton); }),
         Unchanged},
        {"Show All Design Dots", nullptr, [] { Pick(CmdShowAllDesignDots); }, Unchanged},
        {"Hide Dimensions", nullptr, [] { Pick(CmdHideDimensions); }, Unchanged},
        {"Use Metric Dimensions", nullptr, [] { Pick(CmdUseMetricDimensions); }, Unchanged},
        {"Use Metric Dimensions off", nullptr, [] { Pick(CmdUseMetricDimensions); }, Unchanged},
    });
}

TEST_F(EditHistoryTest, TemplateAndPatternMenus) {
    const std::string templateFile = folder.path + "designs/template.spd";
    const std::string patternFile = folder.path + "patterns/pattern.spt";
    // A quick pattern is made from a design and a template together, so both are set up first.
    // Making it writes no snapshot, and the state recorded last is still the grown design.
    auto quickPattern = [] {
        DesignBesideTemplate();
        Pick(CmdMakeQuickPattern);
    };
    RunRows({
        {"Open Template",
         [&] {
             FreshDesign();
             SaveAs(templateFile);
         },
         [&] {
             PushScriptedAnswer({AnswerOk, templateFile, -1});
             Pick(CmdOpenTemplate);
             // An open that failed would leave the design unchanged too, so the row checks
             // separately that the template really appeared.
             EXPECT_EQ(TemplateShown, 1);
         },
         Unchanged},
        {"Make Template from Design", nullptr, [] { Pick(CmdMakeTemplateFromDesign); }, Unchanged},
        {"Close Template", DesignBesideTemplate, [] { Pick(CmdCloseTemplate); }, Unchanged},
        {"Swap Template with Design", DesignBesideTemplate, [] { Pick(CmdSwapTemplateWithDesign); },
         Changes},
        {"Move Template Location", DesignBesideTemplate,
         PickAnswered(CmdMoveTemplateLocation, TemplateLocationDialog,
                      [] {
                          TypeIntoControl(TemplateLocationDialog, TemplateWidthBox, "1");
                          ClickControl(TemplateLocationDialog, TemplateLocationOkButton);
                      }),
         Unchanged},
        {"Make Quick Pattern", DesignBesideTemplate, [] { Pick(CmdMakeQuickPattern); }, Unchanged},
        {"Make Quick Pattern without a template", nullptr,
         [] {
             PushScriptedAnswer({AnswerOk, "", -1});
             Pick(CmdMakeQuickPattern);
         },
         Unchanged},
        {"Save Pattern", quickPattern,
         [&] {
             PushScriptedAnswer({AnswerOk, patternFile, -1});
             Pick(CmdSavePattern);
         },
         Unchanged},
        {"Close Pattern", quickPattern, [] { Pick(CmdClosePattern); }, Unchanged},
        {"Open Pattern",
         [&] {
             DesignBesideTemplate();
             Pick(CmdMakeQuickPattern);
             PushScriptedAnswer({AnswerOk, patternFile, -1});
             Pick(CmdSavePattern);
             // This closes the pattern and the template and shows a design of another seed, so the
             // pattern has to come from the file and the design it brings differs from the one on
             // screen.
             FreshDesign(23);
         },
         [&] {
             PushScriptedAnswer({AnswerOk, patternFile, -1});
             Pick(CmdOpenPattern);
             EXPECT_EQ(PatternLoaded, 1);
         },
         Changes},
        {"Make Standard Pattern and its two OKs", DesignBesideTemplate,
         [] {
             Pick(CmdMakeStandardPattern);
             // An ASSERT here leaves only this lambda, not RunRows, which goes on to compare the
             // design and reports the row as well.
             ASSERT_TRUE(IsDialogShown(PatternDesignDialog));
             // The dialog needs OK twice: the first press keeps it open with its group rows added,
             // the second makes the pattern and closes it. Only one snapshot may come out of the
             // two presses.
             ClickControl(PatternDesignDialog, PatternDesignOkButton);
             EXPECT_NE(DesignText(), "") << "the first OK only adds the group rows";
             ClickControl(PatternDesignDialog, PatternDesignOkButton);
             EXPECT_FALSE(IsDialogShown(PatternDesignDialog));
         },
         Changes},
        {"Design and Template from Pattern",
         [=] {
             quickPattern();
             // Without another design in between, the one on screen would still be the one the
             // pattern was made from, and taking it from the pattern could leave the text as it
             // was.
             Key('N');  // a design between the two
         },
         [] { Pick(CmdDesignAndTemplateFromPattern); }, Changes},
    });
}

TEST_F(EditHistoryTest, ShortcutKeys) {
    auto copied = [] {
        FreshDesign();
        CtrlKey('C');
    };
    RunRows({
        {"Ctrl+C", nullptr, [] { CtrlKey('C'); }, Unchanged},
        {"Ctrl+V", copied, [] { CtrlKey('V'); }, Changes},
        {"Ctrl+X", nullptr, [] { CtrlKey('X'); }, Changes},
        {"Ctrl+P, cancelled", nullptr,
         [] {
             RunWhen([] { return IsDialogShown(PrintDesignDialog); },
                     [] { ClickControl(PrintDesignDialog, PrintCancelButton); });
             CtrlKey('P');
         },
         Unchanged},
        {"U", nullptr, [] { Key('U'); }, Changes},
        {"W", nullptr, [] { Key('W'); }, Changes},
        {"W on block 0",
         [] {
             FreshDesign();
             SelectedBlock = 0;
         },
         [] { Key('W'); }, Unchanged},
        {"N", nullptr, [] { Key('N'); }, Changes},
        {"Q", nullptr, [] { Key('Q'); }, Unchanged},
        {"F", nullptr, [] { Key('F'); }, Changes},
        {"S", nullptr, [] { Key('S'); }, Changes},
        {"S again",
         [] {
             // The first S belongs to the stage, so the second one finds the side already done.
             // The repeated menu pick in the Actions table checks the same rule.
             FreshDesign();
             Key('S');
         },
         [] { Key('S'); }, Unchanged},
        {"I", nullptr, [] { Key('I'); }, Changes},
        {"L", nullptr, [] { Key('L'); }, Changes},
        {"V, H and D arm their tools", nullptr,
         [] {
             Key('V');
             Key('H');
             Key('D');
             // The three flags are cleared by hand because an armed tool waits for a later press,
             // and the following rows use the same run.
             AlignVerticalArmed = AlignHorizontalArmed = AlignTangentArmed = 0;
         },
         Unchanged},
        {"a key without a command", nullptr, [] { Key('K'); }, Unchanged},
        {"N typed into the Front View", nullptr,
         [] {
             // This key takes the way a user's key does, through the canvas and with both its code
             // and its text. If both led to a new design there would be two snapshots, and the row
             // allows exactly one.
             PressKey(FrontViewCanvas, Qt::Key_N, 0, "n");
             ReleaseKey(FrontViewCanvas, Qt::Key_N);
         },
         Changes},
        {"space in the 3D View", nullptr, [] { TypeInto(PreviewScreen, ' '); }, Changes},
        {"F in the 3D View", nullptr, [] { TypeInto(PreviewScreen, 'f'); }, Changes},
        {"space in the 3D View's frame", nullptr, [] { TypeInto(PreviewFrame, ' '); }, Changes},
        {"F in the Front View's frame", nullptr, [] { TypeInto(FrontViewFrame, 'F'); }, Changes},
        {"another character in the Front View's frame", nullptr,
         [] { TypeInto(FrontViewFrame, 'k'); }, Unchanged},
    });
}

TEST_F(EditHistoryTest, PopUpEntries) {
    RunRows({
        {"New Design", nullptr, [] { PopUp("New Design"); }, Changes},
        {"Flip", nullptr, [] { PopUp("Flip"); }, Changes},
        {"Insert Bead Above", nullptr, [] { PopUp("Insert>Bead>Above"); }, Changes},
        {"Insert Bead Below", nullptr, [] { PopUp("Insert>Bead>Below"); }, Changes},
        {"Insert Cove Above", nullptr, [] { PopUp("Insert>Cove>Above"); }, Changes},
        {"Insert Cove Below", nullptr, [] { PopUp("Insert>Cove>Below"); }, Changes},
        {"Insert Groove Above", nullptr, [] { PopUp("Insert>Groove>Above"); }, Changes},
        {"Insert Groove Below", nullptr, [] { PopUp("Insert>Groove>Below"); }, Changes},
        {"Insert Block Above", nullptr, [] { PopUp("Insert>Block>Above"); }, Changes},
        {"Insert Block Below", nullptr, [] { PopUp("Insert>Block>Below"); }, Changes},
        {"Convert to Bead", nullptr, [] { PopUp("Convert Selected Block To...>Bead"); }, Changes},
        {"Convert to Cove", nullptr, [] { PopUp("Convert Selected Block To...>Cove"); }, Changes},
        {"Convert to Flat", nullptr, [] { PopUp("Convert Selected Block To...>Flat"); }, Changes},
        {"Move Up", nullptr, [] { PopUp("Move Selected Block...>Up"); }, Changes},
        {"Move Down", nullptr, [] { PopUp("Move Selected Block...>Down"); }, Changes},
        {"Move Down on block 0",
         [] {
             // Block 0 is the lowest, so the entry can be picked but has nothing to change places
             // with.
             FreshDesign();
             SelectedBlock = 0;
         },
         [] { PopUp("Move Selected Block...>Down"); }, Unchanged},
        {"Randomize Selected Block", nullptr, [] { PopUp("Randomize Selected Block"); }, Changes},
        {"Straighten Dots in Selected Block", nullptr,
         [] { PopUp("Straighten Dots in Selected Block"); }, Changes},
        {"Delete Selected Block", nullptr, [] { PopUp("Delete Selected Block"); }, Changes},
        {"closed without a pick", nullptr, [] { PopUp(""); }, Unchanged},
    });
}

TEST_F(EditHistoryTest, ToolBarButtons) {
    // The table is a variable here because the loops below add to it. Buttons 0 and 1 change the
    // design and are written out, so the first loop starts at 2.
    std::vector<Row> rows = {
        {"Generate New Design", nullptr, [] { ClickToolBarButton(FrontViewToolBar, 0); }, Changes},
        {"Flip Design", nullptr, [] { ClickToolBarButton(FrontViewToolBar, 1); }, Changes},
    };
    // The scale buttons only arm the next press; the view's and the camera's buttons move
    // nothing of the design.
    for (int index = 2; index < 12; ++index)
        rows.push_back({"Front View button " + std::to_string(index), nullptr,
                        [index] { ClickToolBarButton(FrontViewToolBar, index); }, Unchanged});
    // The index is captured by value, as the clicks happen only in RunRows, after the loop
    // variable is gone.
    for (int index = 0; index < 11; ++index)
        rows.push_back({"3D View button " + std::to_string(index), nullptr,
                        [index] { ClickToolBarButton(PreviewToolBar, index); }, Unchanged});
    RunRows(rows);
    // The scale buttons clicked above leave the resize armed, because no press on the canvas
    // followed to use it up. It is disarmed here before the program is closed.
    DimensionScaleMode = 0;
}

TEST_F(EditHistoryTest, TheEditMenuWalksTheLineWithoutWriting) {
    FreshDesign();
    std::string start = DesignText();
    Pick(CmdGrowBoth);
    std::string grown = DesignText();
    const int32_t newest = UndoNewest;
    Pick(CmdUndo);
    EXPECT_EQ(DesignText(), start);
    EXPECT_EQ(UndoNewest, newest) << "Undo writes nothing";
    Pick(CmdRedo);
    EXPECT_EQ(DesignText(), grown);
    EXPECT_EQ(UndoNewest, newest) << "Redo writes nothing";
    // Undo and Redo again and again come back to the very same design.
    for (int i = 0; i < 5; ++i) {
        // Each pass goes one step back and one forward. A reload that altered the design even
        // slightly, for instance by rounding, would add up over the five passes and show in the
        // comparison after them.
        CtrlKey('Z');
        CtrlKey('Y');
    }
    EXPECT_EQ(DesignText(), grown);
    CtrlKey('Z');
    EXPECT_EQ(DesignText(), start);
    // A new edit after an undo is the newest state: the grown design is no longer reached.
    Pick(CmdShrinkBoth);
    std::string shrunk = DesignText();
    // The shrink was made from the start state, so it took the place of the grown design and
    // became the newest position. Redo is greyed because nothing lies beyond it, and Ctrl+Y must
    // respect the same limit.
    EXPECT_FALSE(IsMenuItemEnabled(MainWindow, CmdRedo));
    CtrlKey('Y');
    EXPECT_EQ(DesignText(), shrunk);
    CtrlKey('Z');
    EXPECT_EQ(DesignText(), start);

    // With the fit on, the refresh after every pick fits the design again: the one after Undo
    // belongs to the state it brought back, and Redo is still there.
    Pick(CmdFitToWoodWidth);
    Pick(CmdGrowHeight);
    // Undo is followed by a refresh that fits the reloaded design. If that refit were recorded as
    // a new edit, it would move the newest position and cut off Redo, which the next checks look
    // for.
    const int32_t fitted = UndoNewest;
    Pick(CmdUndo);
    EXPECT_EQ(UndoNewest, fitted);
    EXPECT_TRUE(IsMenuItemEnabled(MainWindow, CmdRedo));
    Pick(CmdRedo);
    EXPECT_EQ(UndoNewest, fitted);
    EXPECT_EQ(UndoPosition, fitted);
}

// A design fitted to the wood is fitted again by every repaint: it must come to rest, or every
// pick and click (a change of what is shown, a plain click on a dot) would record a new state.
TEST_F(EditHistoryTest, WithTheFitsOnActionsThatChangeNothingWriteNothing) {
    FreshDesign();
    Pick(CmdFitToWoodWidth);
    Pick(CmdFitToWoodLength);
    const std::string fitted = DesignText();
    const int32_t position = UndoPosition;
    // Each pick leads to another repaint and so to another fit. Four in a row would reveal a fit
    // that moves the design a little every time, and the even count leaves the option as it was.
    for (int pick = 0; pick < 4; ++pick) Pick(CmdShowAllDesignDots);
    Pick(CmdHideDimensions);
    Pick(CmdHideDimensions);
    auto [x, y] = DotPixel(1, 2);
    // Press and release on the same pixel grab the dot without dragging it, so the only thing that
    // could change the design here is the fit.
    PressAt(FrontViewCanvas, x, y);
    ReleaseAt(FrontViewCanvas, x, y);
    EXPECT_EQ(DesignText(), fitted);
    EXPECT_EQ(UndoPosition, position);
}

TEST_F(EditHistoryTest, MouseActionsRecordOnlyAChange) {
    FreshDesign();
    const std::string start = DesignText();
    const int32_t position = UndoPosition;
    // A plain click on a dot grabs it and moves nothing.
    auto [x, y] = DotPixel(1, 2);
    PressAt(FrontViewCanvas, x, y);
    // The dot asked for has index 2 and DraggedDot reads 3 for it, so the two numbers are one
    // apart. The check makes sure the press really hit a dot; otherwise the click would prove
    // nothing about grabbing one.
    ASSERT_EQ(DraggedDot, 3);
    ReleaseAt(FrontViewCanvas, x, y);
    EXPECT_EQ(DesignText(), start);
    EXPECT_EQ(UndoPosition, position) << "a click writes no snapshot";
    // A pan moves the view, not the design.
    PressAt(FrontViewCanvas, 10, 10);
    // Minus one means that the press hit no dot, so the movement that follows pans the view.
    ASSERT_EQ(DraggedDot, -1);
    DragTo(FrontViewCanvas, 40, 25);
    ReleaseAt(FrontViewCanvas, 40, 25);
    // The mouse went from 10 to 40 across, so the pan is 30.
    EXPECT_EQ(ProfileViewPanX, 30);
    EXPECT_EQ(DesignText(), start);
    EXPECT_EQ(UndoPosition, position) << "a pan writes no snapshot";
    WheelAt(FrontViewCanvas, 300, 300, true);
    EXPECT_EQ(UndoPosition, position) << "nor does the wheel";

    // A drag writes one snapshot, at the release.
    std::tie(x, y) = DotPixel(1, 2);
    // The pixel was worked out again just before this, since the pan and the wheel have moved the
    // view and the old one need no longer lie on the dot.
    PressAt(FrontViewCanvas, x, y);
    DragTo(FrontViewCanvas, x + 12, y - 3);
    // The second move makes the drag a real sequence, 24 pixels across and 6 up in all. Recording
    // each move instead of the release would give several snapshots.
    DragTo(FrontViewCanvas, x + 24, y - 6);
    EXPECT_EQ(UndoPosition, position) << "nothing while the mouse moves";
    ReleaseAt(FrontViewCanvas, x + 24, y - 6);
    const std::string dragged = DesignText();
    ASSERT_NE(dragged, start);
    EXPECT_EQ(UndoPosition, position + 1);
    CtrlKey('Z');
    EXPECT_EQ(DesignText(), start);
    CtrlKey('Y');
    EXPECT_EQ(DesignText(), dragged);

    // A double click's Enter New Location: one snapshot for the whole double click.
    std::tie(x, y) = DotPixel(2, 2);
    // The answer is armed before the double click, because the dialog opens while the click is
    // being handled.
    auto shown = WhenShown(DotLocationDialog, [] {
        TypeIntoControl(DotLocationDialog, DotWidthBox, "0.3");
        ClickControl(DotLocationDialog, DotLocationOkButton);
    });
    DoubleClickAt(FrontViewCanvas, x, y);
    ASSERT_TRUE(*shown);
    // The typed 0.3 is stored in the design's own units, 80 to one typed unit: 0.3 × 80 = 24.
    EXPECT_EQ(DesignBlocks[2].dots[2][SideRight][ViewFront].x, 24.0f);
    // The redo after the drag left the position at one past the start, so this allows one more for
    // the whole double click, although it consists of two presses and two releases.
    EXPECT_EQ(UndoPosition, position + 2);
    CtrlKey('Z');
    EXPECT_EQ(DesignText(), dragged);

    // A scale button, then a click: the resize is one snapshot.
    ClickToolBarButton(FrontViewToolBar, 2);  // Scale All
    ClickAt(FrontViewCanvas, 450, 100);
    EXPECT_NE(DesignText(), dragged);
    // The undo before this went back to position + 1, so the resize is recorded at position + 2,
    // the place the new location held. The count is the same as before but the state is another.
    EXPECT_EQ(UndoPosition, position + 2);
    EXPECT_EQ(UndoNewest, position + 2) << "the resize replaced the new location";
}

TEST_F(EditHistoryTest, UndoAndRedoStopAtTheEndsAndNeverLoadAnEarlierRun) {
    // A run that leaves a design in slot 1, then a new run, which starts again at slot 0.
    Pick(CmdNewDesign);
    // Slot 0 holds the state the program starts with, so the first edit of the run goes to slot 1.
    // Its text is kept to recognise the file after the restart.
    const std::string earlier = folder.Read("undo/undo_01.spd");
    ASSERT_FALSE(earlier.empty());
    ShutDown();
    // Both runs happen in one process, so the program's state has to be cleared between them.
    // Otherwise the second start would still see the counters of the first.
    ResetProgramState();
    ASSERT_TRUE(StartUp());
    ASSERT_EQ(UndoIndex, 0);
    // The old file must still be on disk, or the checks below would pass simply because there was
    // nothing to load.
    ASSERT_EQ(folder.Read("undo/undo_01.spd"), earlier);
    const std::string start = DesignText();
    EXPECT_FALSE(IsMenuItemEnabled(MainWindow, CmdUndo));
    EXPECT_FALSE(IsMenuItemEnabled(MainWindow, CmdRedo));

    // At either end nothing is reloaded or redrawn: the outlines keep a mark put in them.
    auto markOutlines = [] { OutlinePoints[0][0][OutlineFrontRight] = {-999.0f, -999.0f}; };
    // A repaint works out the outline points anew and so removes the mark. The value -999 is exact
    // in a float, which makes the plain comparison reliable.
    auto marked = [] { return OutlinePoints[0][0][OutlineFrontRight].x == -999.0f; };
    markOutlines();
    CtrlKey('Y');
    CtrlKey('Z');
    EXPECT_TRUE(marked()) << "no repaint at the ends";
    EXPECT_EQ(DesignText(), start);
    EXPECT_EQ(UndoIndex, 0);
    // The mark is not checked after these picks, because a menu pick is followed by a refresh even
    // when the command does nothing. Only the design is compared.
    Pick(CmdRedo);
    Pick(CmdUndo);
    EXPECT_EQ(DesignText(), start) << "the earlier run's design is not loaded";

    // This edit goes to slot 1 and replaces the file of the earlier run there, which is why the
    // next step puts an old file in slot 2 instead.
    Pick(CmdGrowBoth);
    const std::string grown = DesignText();
    EXPECT_TRUE(IsMenuItemEnabled(MainWindow, CmdUndo));
    EXPECT_FALSE(IsMenuItemEnabled(MainWindow, CmdRedo));
    folder.Write("undo/undo_02.spd", earlier);  // a slot past the newest, left by that run
    markOutlines();
    // The current state is the newest one, so redo has to stop by the counter of this run, even
    // though a readable file lies in the next slot.
    CtrlKey('Y');
    EXPECT_TRUE(marked());
    EXPECT_EQ(DesignText(), grown);
    CtrlKey('Z');
    EXPECT_EQ(DesignText(), start);
    EXPECT_FALSE(IsMenuItemEnabled(MainWindow, CmdUndo));
    EXPECT_TRUE(IsMenuItemEnabled(MainWindow, CmdRedo));
    markOutlines();
    // A second undo at the start of the line must do nothing at all, and in particular must not
    // reload the first state, which would repaint the outlines.
    CtrlKey('Z');
    EXPECT_TRUE(marked());
    EXPECT_EQ(DesignText(), start);
    // The undo that was refused must not have harmed the line: the grown design is still one step
    // ahead.
    CtrlKey('Y');
    EXPECT_EQ(DesignText(), grown);
    EXPECT_FALSE(IsMenuItemEnabled(MainWindow, CmdRedo));
    EXPECT_EQ(folder.Read("undo/undo_02.spd"), earlier) << "it stays on disk";
}
