// The value-entry dialogs opened through their menu commands and answered through their real
// edit boxes, radio buttons and buttons: what each shows, what OK stores, the values it clamps
// or refuses, and that Cancel and the close box store nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/app.h"
#include "editing/menu_ids.h"
#include "model/design.h"
#include "model/state.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/test_folder.h"
#include "tests/support/ui_driver.h"

namespace {

// Each test runs a menu command, answers the dialog it opens through the dialog's own controls,
// and then reads the global setting that OK should have written. Where a single answer is enough,
// Answer does all of this and also returns the texts the boxes held on opening, so one pass checks
// the way from setting to box and back. The settings outlive a case, so the table loops set their
// start values anew each time. An answer must be registered before its command runs, because a
// modal dialog is opened and closed again inside that command.
constexpr int CloseBox = 0;  // in place of a button: the dialog's close box

// The text goes into the box as a user would type it, so a case can hold words or numbers too
// large for a float.
struct Typed {
    int box;
    std::string text;
};

class ValueDialogTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        CreateDialogs();
    }
    void TearDown() override {
        // A failed assertion can end a test while its dialog is still open, and the dialog records
        // are global, so the next test would find it shown.
        for (DialogRecord* d : {&ScaleDialog, &FeatureSizeDialog, &WoodSizeDialog,
                                &TemplateLocationDialog, &DrillSizeDialog, &WallThicknessDialog})
            if (IsDialogShown(*d)) CloseDialog(*d, DialogCancel);
        DispatchPendingMessages();
    }
    // Opens the dialog with its menu command, notes what the boxes show, types into them and
    // presses a button (or the close box); returns the texts shown at the opening.
    std::vector<std::string> Answer(int command, DialogRecord& dialog,
                                    const std::vector<Typed>& typed, int button) {
        std::vector<std::string> shown;
        // The lambda works on this call's locals by reference, so it has to run before Answer
        // returns.
        auto ran = WhenShown(dialog, [&] {
            // All boxes are read before the first is typed into. The texts come back in the order
            // of the typed list, which the expected vectors must follow.
            for (const Typed& t : typed) shown.push_back(GetControlText(dialog, t.box));
            for (const Typed& t : typed) TypeIntoControl(dialog, t.box, t.text);
            // This works only as long as no button used here has the id 0.
            if (button == CloseBox) {
                PressDialogCloseBox(dialog);
            } else {
                ClickControl(dialog, button);
            }
        });
        RunMenuCommand(command);
        // A modeless dialog is answered from the loop that runs after its command returned.
        WaitUntil([&ran] { return *ran; }, 2000);
        // A fatal assertion cannot be used in a function that returns a value, so a case goes on
        // after a failure here and the title tells which dialog it was.
        EXPECT_TRUE(*ran) << dialog.title;
        EXPECT_FALSE(IsDialogShown(dialog)) << dialog.title;
        return shown;
    }
    TestFolder folder;
};

// Out of range values are clamped here, not refused: 7 becomes 5, and text that reads as 0 becomes
// 1 instead of leaving the old factor.
TEST_F(ValueDialogTest, ScaleKeepsTheFactorBetweenOneAndFive) {
    struct Case {
        std::string typed;
        int button;
        float factor;
    } cases[] = {
        {"7", ScaleOkButton, 5.0f},      {"0.5", ScaleOkButton, 1.0f},
        {"2.5", ScaleOkButton, 2.5f},    {"abc", ScaleOkButton, 1.0f},  // not a number reads 0
        {"3", ScaleCancelButton, 1.15f}, {"3", CloseBox, 1.15f},
    };
    for (const Case& c : cases) {
        // 1.15 lies inside the range and differs from each result expected after OK, so an
        // unchanged factor cannot pass for a stored one.
        GrowShrinkFactor = 1.15f;
        auto shown = Answer(CmdSetGrowShrinkScale, ScaleDialog, {{ScaleBox, c.typed}}, c.button);
        EXPECT_EQ(shown, std::vector<std::string>{" 1.15"});
        EXPECT_FLOAT_EQ(GrowShrinkFactor, c.factor) << c.typed << " " << c.button;
    }
}

TEST_F(ValueDialogTest, FeatureSizeRefusesSizesWithoutHeightOrBeyondTheLargestLength) {
    struct Case {
        int metric;
        std::string typed;
        float stored;
    } cases[] = {
        {0, "0.75", 0.75f},
        {0, "1000", 1000.0f},  // the largest length the dialogs take
        {0, "0", 0.5f},
        {0, "-1", 0.5f},
        {0, "abc", 0.5f},
        {0, "1000.5", 0.5f},
        {0, "99999999999999999999999999999999999999999999", 0.5f},  // beyond a float
        {1, "2540", 2540.0f},                                       // 1,000 inches in centimetres
        {1, "2541", 0.5f},
    };
    // A refused size leaves the 0.5 set before the answer. The upper limit follows the unit: 1000
    // inches × 2.54 = 2540 centimetres, so 2541 is refused.
    for (const Case& c : cases) {
        MetricUnits = c.metric;
        FeatureSize = 0.5f;
        auto shown = Answer(CmdSetFeatureSize, FeatureSizeDialog, {{FeatureSizeBox, c.typed}},
                            FeatureSizeOkButton);
        // The text is the same in both units, because the setting is a number in the current unit
        // and is shown without conversion.
        EXPECT_EQ(shown, std::vector<std::string>{" 0.50"});
        EXPECT_FLOAT_EQ(FeatureSize, c.stored) << c.typed;
    }
    // This starts from the 0.5 that the last row left behind by being refused; a row that stores a
    // size at the end of the table would break the check below.
    Answer(CmdSetFeatureSize, FeatureSizeDialog, {{FeatureSizeBox, "2"}}, FeatureSizeCancelButton);
    EXPECT_FLOAT_EQ(FeatureSize, 0.5f);
}

// Each size is clamped on its own to 0.25 through 1000, so an unreadable length becomes 0.25 while
// the width beside it is stored as typed.
TEST_F(ValueDialogTest, WoodSizeKeepsEachSizeInRangeAndDerivesRadiusAndAspect) {
    struct Case {
        int metric;
        std::string width, length;
        int button;
        float storedWidth, storedLength, radius;
    } cases[] = {
        {0, "0.1", "3", WoodSizeOkButton, 0.25f, 3.0f, 0.125f},
        {0, "8", "abc", WoodSizeOkButton, 8.0f, 0.25f, 4.0f},
        {1, "15.24", "20", WoodSizeOkButton, 15.24f, 20.0f, 3.0f},  // the radius is in inches
        {0, "99999999999999999999999999999999999999999999", "1001", WoodSizeOkButton, 1000.0f,
         1000.0f, 500.0f},
        {0, "1", "1", WoodSizeCancelButton, 6.0f, 2.0f, 3.0f},
        {0, "1", "1", CloseBox, 6.0f, 2.0f, 3.0f},
    };
    for (const Case& c : cases) {
        MetricUnits = c.metric;
        WoodWidth = 6.0f;
        WoodLength = 2.0f;
        // Radius and aspect are derived values. Without this call the Cancel rows would compare
        // against those of the previous case instead of 6 / 2 = 3.
        DeriveWoodRadiusAndAspect();
        auto shown = Answer(CmdSetWoodSize, WoodSizeDialog,
                            {{WoodWidthBox, c.width}, {WoodLengthBox, c.length}}, c.button);
        EXPECT_EQ(shown, (std::vector<std::string>{" 6", " 2"}));
        EXPECT_FLOAT_EQ(WoodWidth, c.storedWidth) << c.width;
        EXPECT_FLOAT_EQ(WoodLength, c.storedLength) << c.length;
        // The metric row divides by 2.54 as well, 15.24 / 2 / 2.54 = 3, so the radius is compared
        // with a tolerance.
        EXPECT_NEAR(WoodRadius, c.radius, 1e-5) << c.width;
        EXPECT_FLOAT_EQ(WoodAspect, c.storedLength / c.storedWidth) << c.width;
    }
}

TEST_F(ValueDialogTest, TemplateLocationIsInInchesAndRefusesValuesBeyondAThousand) {
    struct Case {
        int metric;
        std::string width, height;
        int button;
        // The origin is held in 80 units to the inch with the height's sign turned: 1.5 gives 120
        // and 2 gives -160.
        int x, y;
    } cases[] = {
        {0, "1.5", "2", TemplateLocationOkButton, 120, -160},
        {1, "1.5", "2", TemplateLocationOkButton, 120, -160},    // inches in metric mode too
        {0, "0.00625", "-3", TemplateLocationOkButton, 0, 240},  // 0.5 rounds to even 0
        {0, "abc", "1000", TemplateLocationOkButton, 0, -80000},
        {0, "1000.5", "-1001", TemplateLocationOkButton, 40, -80},  // both refused
        {0, "-1000", "99999999999999", TemplateLocationOkButton, -80000, -80},
        {0, "5", "5", TemplateLocationCancelButton, 40, -80},
        {0, "5", "5", CloseBox, 40, -80},
    };
    // Each box is judged alone. With -1000 and a huge height, x becomes -80000 while y keeps its
    // -80.
    for (const Case& c : cases) {
        MetricUnits = c.metric;
        TemplateOriginX = 40;
        TemplateOriginY = -80;
        auto shown = Answer(CmdMoveTemplateLocation, TemplateLocationDialog,
                            {{TemplateWidthBox, c.width}, {TemplateHeightBox, c.height}}, c.button);
        // The start origin read backwards: 40 / 80 = 0.50 and 80 / 80 = 1, a whole number being
        // shown without decimals.
        EXPECT_EQ(shown, (std::vector<std::string>{" 0.50", " 1"}));
        EXPECT_EQ(TemplateOriginX, c.x) << c.width;
        EXPECT_EQ(TemplateOriginY, c.y) << c.height;
    }
}

TEST_F(ValueDialogTest, WallThicknessTakesOnlyValuesThatGiveAWall) {
    struct Case {
        int metric;
        std::string typed;
        int button;
        // Stored in eightieths of the current unit, rounded: 39.9 × 80 = 3192. In metric the wall
        // in design units is that count divided by 2.54, so 0.01 gives 1 and then 0.39, no wall,
        // while 0.02 gives 2 and then 0.79, a wall of 1.
        int stored;
    } cases[] = {
        {0, "0.25", WallThicknessOkButton, 20},
        {0, "39.9", WallThicknessOkButton, 3192},
        {0, "40", WallThicknessOkButton, 51},
        {0, "0", WallThicknessOkButton, 51},
        {0, "-1", WallThicknessOkButton, 51},
        {0, "0.006", WallThicknessOkButton, 51},  // 0.48 design units: no wall
        {0, "0.007", WallThicknessOkButton, 1},
        {1, "0.01", WallThicknessOkButton, 51},  // 1/80 cm would hollow with a wall of 0 units
        {1, "0.02", WallThicknessOkButton, 2},   // 2/80 cm: a wall of 1 unit
        {0, "0.25", WallThicknessCancelButton, 51},
        {0, "0.25", CloseBox, 51},
    };
    for (const Case& c : cases) {
        MetricUnits = c.metric;
        // 51 / 80 = 0.6375, shown as 0.64.
        WallThickness = 51;
        auto shown =
            Answer(CmdWallThickness, WallThicknessDialog, {{WallThicknessBox, c.typed}}, c.button);
        EXPECT_EQ(shown, std::vector<std::string>{" 0.64"});
        EXPECT_EQ(WallThickness, c.stored) << c.metric << " " << c.typed;
    }
}

TEST_F(ValueDialogTest, WallThicknessWorksBesideTheMainWindow) {
    // No answer is registered beforehand, since this command returns with its dialog open and the
    // test can work the controls directly.
    RunMenuCommand(CmdWallThickness);
    // The command has returned and the dialog is still open.
    ASSERT_TRUE(IsDialogShown(WallThicknessDialog));
    // The thickness after a reset, 20 / 80.
    EXPECT_EQ(GetControlText(WallThicknessDialog, WallThicknessBox), " 0.25");
    TypeIntoControl(WallThicknessDialog, WallThicknessBox, "0.5");
    ClickControl(WallThicknessDialog, WallThicknessOkButton);
    EXPECT_FALSE(IsDialogShown(WallThicknessDialog));
    EXPECT_EQ(WallThickness, 40);
}

TEST_F(ValueDialogTest, DrillSizeStoresADiameterFromZeroAndADepthWithinTheLargestLength) {
    struct Case {
        std::string diameter, depth;
        int button;
        float storedDiameter, storedDepth;
    } cases[] = {
        {"0.75", "2", DrillSizeOkButton, 0.75f, 2.0f},
        {"0", "-2", DrillSizeOkButton, 0.0f, 1.0f},    // rings that reach the axis
        {"-1", "abc", DrillSizeOkButton, 0.0f, 1.0f},  // a negative diameter becomes 0
        {"1001", "1000", DrillSizeOkButton, 0.5f, 1000.0f},
        {"99999999999999999999999999999999999999999999", "0.25", DrillSizeOkButton, 0.5f, 0.25f},
        {"0.75", "2", DrillSizeCancelButton, 0.5f, 1.0f},
        {"0.75", "2", CloseBox, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        DrillDiameter = 0.5f;
        DrillDepth = 1.0f;
        int blocks = BlockCount;
        auto shown = Answer(CmdSetDrillSize, DrillSizeDialog,
                            {{DrillDiameterBox, c.diameter}, {DrillDepthBox, c.depth}}, c.button);
        EXPECT_EQ(shown, (std::vector<std::string>{" 0.50", " 1"}));
        EXPECT_FLOAT_EQ(DrillDiameter, c.storedDiameter) << c.diameter;
        EXPECT_FLOAT_EQ(DrillDepth, c.storedDepth) << c.depth;
        EXPECT_EQ(BlockCount, blocks);  // "Neither" was chosen: nothing is drilled
    }
}

TEST_F(ValueDialogTest, SizesThatRoundToNoDesignUnitAreRefusedInEitherUnit) {
    // A Bead/Cove/Groove/Block Size and a drill depth are used a quarter at a time, in whole
    // design units (and those divided by 2.54 in centimetres): one that rounds to 0 would build
    // blocks whose five dots coincide, and keeps the old size. A drill diameter of 0 is a hole
    // on the axis, and a negative one becomes 0.
    struct Dialog {
        const char* name;
        int command;
        DialogRecord* record;
        int box, ok;
        float* size;
        float start;
    };
    const Dialog dialogs[] = {
        {"Bead/Cove/Groove/Block Size", CmdSetFeatureSize, &FeatureSizeDialog, FeatureSizeBox,
         FeatureSizeOkButton, &FeatureSize, 0.5f},
        {"Drill Depth", CmdSetDrillSize, &DrillSizeDialog, DrillDepthBox, DrillSizeOkButton,
         &DrillDepth, 1.0f},
        {"Drill Diameter", CmdSetDrillSize, &DrillSizeDialog, DrillDiameterBox, DrillSizeOkButton,
         &DrillDiameter, 0.5f},
    };
    const Dialog &feature = dialogs[0], &depth = dialogs[1], &diameter = dialogs[2];
    struct Case {
        const Dialog& dialog;
        int metric;
        std::string typed;
        bool taken;
    } cases[] = {
        {feature, 0, "0.025", false},  // 0.025 × 80 / 4 = 0.5, which rounds to even 0
        {feature, 0, "0.03", true},    // 0.6 rounds to 1
        {feature, 0, "0.05", true},    // 1
        {feature, 1, "0.05", false},   // 1, and 1 / 2.54 rounds to 0
        {feature, 1, "0.07", false},   // 1.4 rounds to 1, and 1 / 2.54 to 0
        {feature, 1, "0.08", true},    // 1.6 rounds to 2, and 2 / 2.54 to 1
        {depth, 0, "0.025", false},    // the depth, a quarter at a time: 0.5 rounds to 0
        {depth, 0, "0.03", true},      // 0.6 rounds to 1
        {depth, 1, "0.05", false},     // 1 / 2.54 rounds to 0
        {depth, 1, "0.07", false},     // 1 / 2.54 again
        {depth, 1, "0.08", true},      // 2 / 2.54 rounds to 1
        {diameter, 0, "0", true},      // rings that reach the axis
        {diameter, 0, "0.001", true},  // a radius that rounds to 0: the same
        {diameter, 0, "-0.5", true},   // no hole has a negative size: 0
        {diameter, 1, "0", true},      // in centimetres too
        {diameter, 1, "-0.01", true},  // likewise
    };
    for (const Case& c : cases) {
        MetricUnits = c.metric;
        for (const Dialog& d : dialogs) *d.size = d.start;
        Answer(c.dialog.command, *c.dialog.record, {{c.dialog.box, c.typed}}, c.dialog.ok);
        float expected = c.taken ? std::max(0.0f, float(std::stod(c.typed))) : c.dialog.start;
        EXPECT_FLOAT_EQ(*c.dialog.size, expected)
            << c.dialog.name << (c.metric ? " in cm: " : " in inches: ") << c.typed;
    }
}

TEST_F(ValueDialogTest, UnitLabelsAreSpelledRight) {
    struct Case {
        int command;
        DialogRecord* dialog;
        int cancel, widthLabel, heightLabel;
        std::vector<std::string> labels;
    } cases[] = {
        {CmdSetWoodSize,
         &WoodSizeDialog,
         WoodSizeCancelButton,
         205,
         207,
         {"Enter Width in inches/cm:", "Enter Length in inches/cm:"}},
        {CmdMoveTemplateLocation,
         &TemplateLocationDialog,
         TemplateLocationCancelButton,
         230,
         232,
         {"at Width (in inches/cm):", "at Height (in inches/cm):"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> labels;
        auto ran = WhenShown(*c.dialog, [&] {
            labels = {GetControlText(*c.dialog, c.widthLabel),
                      GetControlText(*c.dialog, c.heightLabel)};
            ClickControl(*c.dialog, c.cancel);
        });
        RunMenuCommand(c.command);
        ASSERT_TRUE(*ran);
        EXPECT_EQ(labels, c.labels);
    }
}

TEST_F(ValueDialogTest, DrillChoiceStartsAtNeitherEachTime) {
    auto chooseTopThenCancel = WhenShown(DrillSizeDialog, [] {
        EXPECT_TRUE(GetButtonState(DrillSizeDialog, DrillNeitherRadio));
        ClickControl(DrillSizeDialog, DrillTopRadio);
        // The choice is written at the click, before OK or Cancel.
        EXPECT_EQ(DrillChoice, 2);
        ClickControl(DrillSizeDialog, DrillBottomRadio);
        EXPECT_EQ(DrillChoice, 1);
        // Top is left chosen when the dialog is cancelled, so the reopening has something to
        // forget.
        ClickControl(DrillSizeDialog, DrillTopRadio);
        ClickControl(DrillSizeDialog, DrillSizeCancelButton);
    });
    RunMenuCommand(CmdSetDrillSize);
    // No waiting is needed: this dialog is modal, so its answer has run by the time the command
    // returns.
    ASSERT_TRUE(*chooseTopThenCancel);
    int blocks = BlockCount;
    bool neitherShown = false;
    auto reopen = WhenShown(DrillSizeDialog, [&] {
        neitherShown = GetButtonState(DrillSizeDialog, DrillNeitherRadio) &&
                       !GetButtonState(DrillSizeDialog, DrillTopRadio);
        ClickControl(DrillSizeDialog, DrillSizeOkButton);
    });
    DrillChoice = 2;  // whatever was left, the opening shows and means "Neither"
    RunMenuCommand(CmdSetDrillSize);
    ASSERT_TRUE(*reopen);
    EXPECT_TRUE(neitherShown);
    EXPECT_EQ(DrillChoice, 0);
    EXPECT_EQ(BlockCount, blocks);
}

TEST_F(ValueDialogTest, DrillSizeOkDrillsTheChosenEndWithTheSizesJustEntered) {
    struct Case {
        int radio;
        int block, dot;  // a dot of the hole's wall, after the drilling
        DotPoint expected;
    } cases[] = {
        // Radius 0.75 × 80 / 2 = 30 and levels of 2 × 80 / 4 = 40: the wall ends 160 below the
        // top (at 0), or 160 above the bottom.
        {DrillTopRadio, 3, 4, {30, 0}},
        {DrillBottomRadio, 0, 0, {30, -160}},
    };
    for (const Case& c : cases) {
        // Drilling adds two blocks, so each case starts again from two.
        BlockCount = 2;
        // Two stacked blocks of radius 60, from 0 at the bottom to -160 at the top; up is
        // negative. The hole's radius of 30 stays under 95 % of that end, 57, so it is not cut
        // down.
        for (int b = 0; b < 2; ++b)
            for (int d = 0; d <= 4; ++d) SetDotCopies(b, d, 60, -80.0f * b - 20.0f * d);
        auto ran = WhenShown(DrillSizeDialog, [&c] {
            TypeIntoControl(DrillSizeDialog, DrillDiameterBox, "0.75");
            TypeIntoControl(DrillSizeDialog, DrillDepthBox, "2");
            ClickControl(DrillSizeDialog, c.radio);
            ClickControl(DrillSizeDialog, DrillSizeOkButton);
        });
        RunMenuCommand(CmdSetDrillSize);
        ASSERT_TRUE(*ran);
        EXPECT_EQ(BlockCount, 4) << c.radio;
        // A top drill appends its ring as block 2 and its wall as block 3, whose dot 4 is the
        // deepest. A bottom drill puts the wall in front as block 0, with the deepest dot first.
        const DotPoint& p = DesignBlocks[c.block].dots[c.dot][SideRight][ViewFront];
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.radio;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.radio;
        EXPECT_EQ(DrillChoice, 0);
    }
}

}  // namespace
