// The modeless Profile Smoothness and Number of Blocks dialogs worked through their real
// sliders, digits-only boxes, radio buttons and buttons: the preview at once, the range of the
// number, OK with its scopes, and what Cancel, Escape and the close box keep.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

#include "app/defaults.h"
#include "generation/generation.h"
#include "model/state.h"
#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/test_folder.h"
#include "windows/windows.h"

namespace {

// Drives the two modeless dialogs through their widgets and checks the global state they write.
// The fixture builds a seeded design of five blocks with block 2 selected, and creates both
// dialogs without showing them. A test then opens one, changes the slider, number box or radio
// buttons, and reads back the box text, the slider and the globals. Smoothness edits reach the
// selected block at once, while a block count edit changes only the number used by the next
// design. The tests end by leaving through OK, Cancel, Escape or the close box, which differ in
// what they keep.
class ProfileDialogTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        InitDefaults();
        SeedRandom(13);
        // Mode 2 makes exactly RandomBlockCount blocks, so every test starts from the same count.
        // The mode goes back to 0 only after the design exists; set earlier, it would allow
        // anything from 1 to 5 blocks and the tests could not rely on block 4.
        RandomBlockCount = 5;
        RandomBlockCountMode = 2;
        NewDesign();
        ASSERT_EQ(BlockCount, 5);
        RandomBlockCountMode = 0;
        SelectedBlock = 2;
        CreateDialogFromLayout(ProfileSmoothnessDialog, ProfileSmoothnessLayout);
        CreateDialogFromLayout(BlockCountDialog, BlockCountLayout);
    }
    void TearDown() override {
        // A failed ASSERT leaves a test early with its dialog still shown, so both are checked
        // here and closed before the next test resets the state.
        for (DialogRecord* d : {&ProfileSmoothnessDialog, &BlockCountDialog})
            if (IsDialogShown(*d)) CloseDialog(*d, DialogCancel);
        // Events still queued are handled while the test folder exists, since the members of the
        // fixture are destroyed only after TearDown.
        QApplication::processEvents();
    }
    // Opens a dialog as its menu command does and finds its slider.
    QScrollBar* Open(DialogRecord& dialog) {
        ShowModelessDialog(dialog, &MainWindow);
        EXPECT_TRUE(IsDialogShown(dialog));
        // ASSERT macros cannot be used in a function that returns a value, so a failed opening is
        // reported by the EXPECT and passed on as a null pointer. An empty list also gives null
        // through value(0), which is why callers assert the result before using the slider.
        if (!IsDialogShown(dialog)) return nullptr;
        return DialogWidget(dialog)->findChildren<QScrollBar*>().value(0);
    }
    static int Segments(int block) { return DesignBlocks[block].profileSegments; }
    // Height (millimetres) of the last evaluated row of a block's front outline: the block's top
    // end once the outline has been evaluated with `rows` segments.
    static float OutlineHeight(int block, int row) {
        // Rows count from 0, so an outline of 8 segments ends at row 8, and the segment count
        // itself serves as the row index.
        return OutlinePoints[row][block][OutlineFrontRight].y;
    }
    static float TopHeight(int block) {
        // Design y grows downwards, so the sign is turned to get a height, and the factor brings
        // it to the outline's millimetres: a top dot at y -480 gives 152.4.
        return -DesignBlocks[block].dots[4][SideRight][ViewFront].y * 0.3175f;
    }
    TestFolder folder;
};

TEST_F(ProfileDialogTest, SmoothnessOpensOnTheSelectedBlockWithTheFirstButtonsChecked) {
    DesignBlocks[2].profileSegments = 12;
    // Both scopes start away from 0, so the zeros expected below can only come from opening the
    // dialog.
    ApplyScope = 3;
    SmoothnessScope = 1;
    QScrollBar* slider = Open(ProfileSmoothnessDialog);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 32);
    EXPECT_EQ(slider->value(), 12);
    // A number written by the program carries a leading space; text typed by the user and left
    // alone does not.
    EXPECT_EQ(GetControlText(ProfileSmoothnessDialog, SmoothnessBox), " 12");
    EXPECT_EQ(GetControlText(ProfileSmoothnessDialog, ApplyToLabel), "APPLY TO:");
    EXPECT_TRUE(GetButtonState(ProfileSmoothnessDialog, SelectedBlockOnlyRadio));
    EXPECT_TRUE(GetButtonState(ProfileSmoothnessDialog, CurrentDesignOnlyRadio));
    EXPECT_EQ(ApplyScope, 0);
    EXPECT_EQ(SmoothnessScope, 0);
}

TEST_F(ProfileDialogTest, TypedSmoothnessIsKeptInRangeAndPreviewedAtOnce) {
    // Only a number out of range is rewritten, hence the space in " 32" for 40 and " 1" for 0,
    // while 8 stays as typed. An empty box counts as below the range and becomes 1. The
    // digits-only box drops the letter of "4a", which leaves a valid 4.
    struct Case {
        const char* typed;
        const char* shown;
        int segments;
    } cases[] = {{"40", " 32", 32}, {"0", " 1", 1}, {"8", "8", 8}, {"", " 1", 1}, {"4a", "4", 4}};
    QScrollBar* slider = Open(ProfileSmoothnessDialog);
    ASSERT_NE(slider, nullptr);
    for (const Case& c : cases) {
        TypeIntoControl(ProfileSmoothnessDialog, SmoothnessBox, c.typed);
        EXPECT_EQ(GetControlText(ProfileSmoothnessDialog, SmoothnessBox), c.shown) << c.typed;
        EXPECT_EQ(Segments(2), c.segments) << c.typed;
        EXPECT_EQ(slider->value(), c.segments) << c.typed;
        // The Front View was redrawn: the outline is evaluated with the new segments, so its
        // last row is the block's top end.
        EXPECT_NEAR(OutlineHeight(2, c.segments), TopHeight(2), 1e-3) << c.typed;
    }
    // The neighbours keep the default 16, because the preview touches the selected block alone
    // whatever scope OK may use later.
    EXPECT_EQ(Segments(1), 16);
    EXPECT_EQ(Segments(3), 16);
}

TEST_F(ProfileDialogTest, SmoothnessSliderStepsWithinItsRange) {
    // A page is 4 segments and a single step is 1, both stopped at the ends of 1 to 32: 2 - 4
    // would be -2 and gives 1, 30 + 4 would be 34 and gives 32.
    struct Case {
        int start;
        QAbstractSlider::SliderAction action;
        int segments;
    } cases[] = {{16, QAbstractSlider::SliderPageStepAdd, 20},
                 {2, QAbstractSlider::SliderPageStepSub, 1},
                 {16, QAbstractSlider::SliderSingleStepSub, 15},
                 {31, QAbstractSlider::SliderSingleStepAdd, 32},
                 {30, QAbstractSlider::SliderPageStepAdd, 32}};
    for (const Case& c : cases) {
        // The start value must be in the block before the dialog opens, because opening is what
        // sets the slider from it.
        DesignBlocks[2].profileSegments = c.start;
        QScrollBar* slider = Open(ProfileSmoothnessDialog);
        ASSERT_NE(slider, nullptr);
        slider->triggerAction(c.action);
        EXPECT_EQ(slider->value(), c.segments) << c.start;
        EXPECT_EQ(Segments(2), c.segments) << c.start;
        std::string shown = " ";
        shown += std::to_string(c.segments);
        EXPECT_EQ(GetControlText(ProfileSmoothnessDialog, SmoothnessBox), shown);
        EXPECT_NEAR(OutlineHeight(2, c.segments), TopHeight(2), 1e-3) << c.start;
        // Closing the dialog lets the next pass open it afresh with its own start value.
        ClickControl(ProfileSmoothnessDialog, ProfileDialogOkButton);
    }
}

TEST_F(ProfileDialogTest, SmoothnessCancelRestoresWhatThePreviewChanged) {
    QScrollBar* slider = Open(ProfileSmoothnessDialog);
    ASSERT_NE(slider, nullptr);
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(Segments(2), 20);
    // Another block selected before Cancel is left as it was, and the block of the opening gets
    // its segments back.
    SelectedBlock = 0;
    // The 9 differs from both the old 16 and the previewed 20, so a Cancel that wrote to the block
    // selected now, instead of the one previewed, would show.
    DesignBlocks[0].profileSegments = 9;
    ClickControl(ProfileSmoothnessDialog, ProfileDialogCancelButton);
    EXPECT_FALSE(IsDialogShown(ProfileSmoothnessDialog));
    EXPECT_EQ(ProfileSmoothnessDialog.result, DialogCancel);
    EXPECT_EQ(Segments(2), 16);
    EXPECT_EQ(Segments(0), 9);

    // A block that the preview reached after a change of selection is restored too.
    SelectedBlock = 2;
    slider = Open(ProfileSmoothnessDialog);
    ASSERT_NE(slider, nullptr);
    // One page down previews 12 in block 2. After the selection moves, the typed 3 goes to block
    // 4, so a single opening has changed two blocks and Cancel has to restore both.
    slider->triggerAction(QAbstractSlider::SliderPageStepSub);
    SelectedBlock = 4;
    TypeIntoControl(ProfileSmoothnessDialog, SmoothnessBox, "3");
    EXPECT_EQ(Segments(4), 3);
    ClickControl(ProfileSmoothnessDialog, ProfileDialogCancelButton);
    EXPECT_EQ(Segments(2), 16);
    EXPECT_EQ(Segments(4), 16);
}

// Escape means Cancel: every block the preview changed gets its segments back.
TEST_F(ProfileDialogTest, SmoothnessEscapeRestoresWhatThePreviewChanged) {
    QScrollBar* slider = Open(ProfileSmoothnessDialog);
    ASSERT_NE(slider, nullptr);
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    SelectedBlock = 4;
    TypeIntoControl(ProfileSmoothnessDialog, SmoothnessBox, "3");
    // These two are asserted first because the 16s expected after Escape would prove nothing if
    // the preview had never changed the blocks.
    ASSERT_EQ(Segments(2), 20);
    ASSERT_EQ(Segments(4), 3);
    // The key goes to the number box, so this also covers Escape getting past the digits-only
    // input to the dialog.
    PressKeyInControl(ProfileSmoothnessDialog, SmoothnessBox, Qt::Key_Escape);
    EXPECT_FALSE(IsDialogShown(ProfileSmoothnessDialog));
    EXPECT_EQ(ProfileSmoothnessDialog.result, DialogCancel);
    EXPECT_EQ(Segments(2), 16);
    EXPECT_EQ(Segments(4), 16);
}

TEST_F(ProfileDialogTest, SmoothnessCloseBoxKeepsThePreviewWithoutApplyingIt) {
    QScrollBar* slider = Open(ProfileSmoothnessDialog);
    ASSERT_NE(slider, nullptr);
    ClickControl(ProfileSmoothnessDialog, AllBlocksRadio);
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    PressDialogCloseBox(ProfileSmoothnessDialog);
    EXPECT_FALSE(IsDialogShown(ProfileSmoothnessDialog));
    // The close box reports the same result as OK although the scope is not applied, so the result
    // alone does not tell the two apart.
    EXPECT_EQ(ProfileSmoothnessDialog.result, DialogOk);
    EXPECT_EQ(Segments(2), 17);
    EXPECT_EQ(Segments(1), 16);  // "All Blocks" was not applied
}

TEST_F(ProfileDialogTest, SmoothnessOkAppliesToTheChosenBlocks) {
    // Block 2 is selected, so "above" covers blocks 2 to 4 and "below" blocks 0 to 2; the selected
    // block belongs to both.
    struct Case {
        int radio;
        std::vector<int> segments;
    } cases[] = {
        {SelectedBlockOnlyRadio, {16, 16, 8, 16, 16}},
        {AllBlocksRadio, {8, 8, 8, 8, 8}},
        {SelectedAndAboveRadio, {16, 16, 8, 8, 8}},
        {SelectedAndBelowRadio, {8, 8, 8, 16, 16}},
    };
    for (const Case& c : cases) {
        // The previous pass left some blocks at 8, which would hide a scope that reaches too few.
        for (int b = 0; b < BlockCount; ++b) DesignBlocks[b].profileSegments = 16;
        Open(ProfileSmoothnessDialog);
        ClickControl(ProfileSmoothnessDialog, c.radio);
        // The scope is the radio button's distance from the first one, so the four control numbers
        // must stay consecutive.
        EXPECT_EQ(ApplyScope, c.radio - SelectedBlockOnlyRadio);
        TypeIntoControl(ProfileSmoothnessDialog, SmoothnessBox, "8");
        ClickControl(ProfileSmoothnessDialog, ProfileDialogOkButton);
        EXPECT_FALSE(IsDialogShown(ProfileSmoothnessDialog));
        std::vector<int> segments;
        for (int b = 0; b < BlockCount; ++b) segments.push_back(Segments(b));
        EXPECT_EQ(segments, c.segments) << c.radio;
        // Opening checks "current design only" again, so none of these passes sets a smoothness
        // for later designs.
        EXPECT_EQ(NewDesignSmoothness, 0);
    }
}

TEST_F(ProfileDialogTest, SmoothnessForAllDesignsMakesANewDesignAndLaterOnesUseIt) {
    // The bottom width is drawn at random for each design, which makes a changed value the sign
    // that a new one was made.
    float bottom = DesignBlocks[0].dots[0][SideRight][ViewFront].x;
    Open(ProfileSmoothnessDialog);
    ClickControl(ProfileSmoothnessDialog, AllBlocksRadio);
    ClickControl(ProfileSmoothnessDialog, AllDesignsRadio);
    EXPECT_EQ(SmoothnessScope, 1);
    TypeIntoControl(ProfileSmoothnessDialog, SmoothnessBox, "8");
    ClickControl(ProfileSmoothnessDialog, ProfileDialogOkButton);
    EXPECT_EQ(NewDesignSmoothness, 8);
    EXPECT_NE(DesignBlocks[0].dots[0][SideRight][ViewFront].x, bottom);  // a new design
    // The count is read afresh because mode 0 with a count of 5 may give the new design fewer
    // blocks.
    for (int b = 0; b < BlockCount; ++b) EXPECT_EQ(Segments(b), 8) << b;
    NewDesign();
    for (int b = 0; b < BlockCount; ++b) EXPECT_EQ(Segments(b), 8) << b;

    // "Apply to Current Design Only" sends new designs back to the default smoothness.
    SelectedBlock = 0;
    Open(ProfileSmoothnessDialog);
    // Plain OK is enough here, as opening has already moved the choice back from all designs to
    // the current one.
    ClickControl(ProfileSmoothnessDialog, ProfileDialogOkButton);
    // Zero means that no smoothness is set, and new blocks then get the default 16.
    EXPECT_EQ(NewDesignSmoothness, 0);
    NewDesign();
    for (int b = 0; b < BlockCount; ++b) EXPECT_EQ(Segments(b), 16) << b;
}

TEST_F(ProfileDialogTest, BlockCountIsKeptInRangeAndTakenAtOnce) {
    // The fixture left 5 here, so a 7 on the slider shows that the count is read at each opening.
    RandomBlockCount = 7;
    QScrollBar* slider = Open(BlockCountDialog);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 20);
    EXPECT_EQ(slider->value(), 7);
    EXPECT_EQ(GetControlText(BlockCountDialog, BlockCountBox), " 7");
    struct Case {
        const char* typed;
        const char* shown;
        int count;
    } cases[] = {{"25", " 20", 20}, {"0", " 1", 1}, {"12", "12", 12}};
    for (const Case& c : cases) {
        TypeIntoControl(BlockCountDialog, BlockCountBox, c.typed);
        EXPECT_EQ(GetControlText(BlockCountDialog, BlockCountBox), c.shown) << c.typed;
        EXPECT_EQ(slider->value(), c.count) << c.typed;
        EXPECT_EQ(RandomBlockCount, c.count) << c.typed;
    }
    // The last typed value was 12, so a page of 4 gives 16, and the box is rewritten with the
    // leading space.
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(RandomBlockCount, 16);
    EXPECT_EQ(GetControlText(BlockCountDialog, BlockCountBox), " 16");
    EXPECT_EQ(BlockCount, 5);  // the design waits for OK
}

TEST_F(ProfileDialogTest, BlockCountExactlyTwelveThenOkMakesATwelveBlockDesign) {
    Open(BlockCountDialog);
    ClickControl(BlockCountDialog, ExactlyRadio);
    // The radio button sets the mode as soon as it is clicked, before OK.
    EXPECT_EQ(RandomBlockCountMode, 2);
    TypeIntoControl(BlockCountDialog, BlockCountBox, "12");
    ClickControl(BlockCountDialog, ProfileDialogOkButton);
    EXPECT_FALSE(IsDialogShown(BlockCountDialog));
    EXPECT_EQ(BlockCountDialog.result, DialogOk);
    EXPECT_EQ(BlockCount, 12);
    // Under the maximum mode one design could reach 12 by chance; repeating shows that the exact
    // count holds for later designs too.
    for (int i = 0; i < 3; ++i) {
        NewDesign();
        EXPECT_EQ(BlockCount, 12);
    }
}

TEST_F(ProfileDialogTest, BlockCountCancelRestoresTheCountAndReopeningStartsAtMaximum) {
    RandomBlockCount = 7;
    QScrollBar* slider = Open(BlockCountDialog);
    ASSERT_NE(slider, nullptr);
    ClickControl(BlockCountDialog, ExactlyRadio);
    // One page down from 7 is 3, a count that Cancel must take back.
    slider->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(RandomBlockCount, 3);
    ClickControl(BlockCountDialog, ProfileDialogCancelButton);
    EXPECT_EQ(BlockCountDialog.result, DialogCancel);
    EXPECT_EQ(RandomBlockCount, 7);
    EXPECT_EQ(RandomBlockCountMode, 2);  // the radio choice made stays
    EXPECT_EQ(BlockCount, 5);

    Open(BlockCountDialog);
    EXPECT_TRUE(GetButtonState(BlockCountDialog, MaximumRadio));
    EXPECT_FALSE(GetButtonState(BlockCountDialog, ExactlyRadio));
    EXPECT_EQ(RandomBlockCountMode, 0);
    // A radio button takes the slider's count along with its mode.
    slider = DialogWidget(BlockCountDialog)->findChildren<QScrollBar*>().value(0);
    // Reopening set the slider to the restored 7, so one step makes it 8.
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The global is put out of step with the slider on purpose: the 8 found after the click can
    // then come only from the slider.
    RandomBlockCount = 2;
    ClickControl(BlockCountDialog, MinimumRadio);
    EXPECT_EQ(RandomBlockCountMode, 1);
    EXPECT_EQ(RandomBlockCount, 8);
    // The close box keeps what was chosen and makes no new design.
    float bottom = DesignBlocks[0].dots[0][SideRight][ViewFront].x;
    PressDialogCloseBox(BlockCountDialog);
    EXPECT_EQ(BlockCountDialog.result, DialogOk);
    EXPECT_EQ(RandomBlockCount, 8);
    EXPECT_EQ(BlockCount, 5);
    // Exact comparison of floats is right here, since an untouched design keeps the very same
    // value.
    EXPECT_EQ(DesignBlocks[0].dots[0][SideRight][ViewFront].x, bottom);
}

}  // namespace

// Escape means Cancel: the count of the opening comes back, and no design is made.
TEST_F(ProfileDialogTest, BlockCountEscapeRestoresTheCount) {
    RandomBlockCount = 7;
    QScrollBar* slider = Open(BlockCountDialog);
    ASSERT_NE(slider, nullptr);
    slider->triggerAction(QAbstractSlider::SliderPageStepSub);
    // Without the preview in place, a 7 after Escape would not show that anything was restored.
    ASSERT_EQ(RandomBlockCount, 3);
    PressKeyInControl(BlockCountDialog, BlockCountBox, Qt::Key_Escape);
    EXPECT_FALSE(IsDialogShown(BlockCountDialog));
    EXPECT_EQ(BlockCountDialog.result, DialogCancel);
    EXPECT_EQ(RandomBlockCount, 7);
    EXPECT_EQ(BlockCount, 5);
}
