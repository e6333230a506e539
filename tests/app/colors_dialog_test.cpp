// The Set Colors dialog opened through its menu command and worked through its swatches and
// buttons, with the colour requests answered by scripted answers: a pick takes effect at once,
// Cancel and the close box put the opening colours back, Restore Default Colors the factory set.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "app/app.h"
#include "editing/menu_ids.h"
#include "model/state.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/test_folder.h"
#include "tests/support/ui_driver.h"

namespace {

// Drives the real dialog and compares three places a colour can show up: the program's current
// set, the copy in SavedColors, and the background of each swatch's control record. The fixture
// starts each test from a set of recognisable colours. Work queues a test's steps, runs the menu
// command and expects the dialog to be closed once the command returns, so the steps themselves
// must press a button that closes it. Colour requests take their answers from a queue, which has
// to be filled before the click that asks.
const ControlRecord* Control(int id) {
    for (const ControlRecord& c : ColorsDialog.controls)
        if (c.id == id) return &c;
    return nullptr;
}

const ColorSwatchRow& RowOf(ColorSlot slot) {
    // The search result is dereferenced unchecked, so the slot passed in must have a row in the
    // swatch table.
    return *std::find_if(std::begin(ColorSwatchRows), std::end(ColorSwatchRows),
                         [slot](const ColorSwatchRow& row) { return row.slot == slot; });
}

// Reads the control's own record rather than the current set, so a test that checks both also
// proves that the swatch was repainted.
uint32_t SwatchShows(ColorSlot slot) { return Control(RowOf(slot).id)->background; }

bool SameColors(const ColorSet& a, const ColorSet& b) {
    return std::equal(std::begin(a.colors), std::end(a.colors), std::begin(b.colors));
}

// Every slot a colour of its own, none a factory colour.
ColorSet OwnColors() {
    ColorSet set{};
    // Slot 0 gets 0x010203, slot 1 gets 0x020406 and so on, so a colour that lands in the wrong
    // slot shows up in a comparison.
    for (int slot = 0; slot < ColorSlotCount; ++slot) set.colors[slot] = 0x010203u * (slot + 1);
    return set;
}

class ColorsDialogTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        ClearScriptedAnswers();
        CreateDialogs();
        // Set last, so that neither the reset nor the creation of the dialogs can replace these
        // colours.
        CurrentColors = OwnColors();
    }
    void TearDown() override {
        // A test that stops early may leave the dialog open; it is closed here so the next test
        // can open it afresh.
        if (IsDialogShown(ColorsDialog)) CloseDialog(ColorsDialog, DialogCancel);
        ClearScriptedAnswers();
        DispatchPendingMessages();
    }
    // Opens Set Colors from its menu item and works it while it is shown.
    void Work(std::function<void()> steps) {
        // Queued before the command runs, because afterwards the dialog is already gone. The flag
        // matters: if the steps never ran, their expectations would silently count as passed.
        auto ran = WhenShown(ColorsDialog, std::move(steps));
        RunMenuCommand(CmdSetColors);
        EXPECT_TRUE(*ran);
        EXPECT_FALSE(IsDialogShown(ColorsDialog));
    }
    TestFolder folder;
};

TEST_F(ColorsDialogTest, OpeningShowsEveryCurrentColourUnderItsCaption) {
    Work([] {
        for (const ColorSwatchRow& row : ColorSwatchRows) {
            EXPECT_EQ(SwatchShows(row.slot), CurrentColor(row.slot)) << row.id;
            EXPECT_EQ(GetControlText(ColorsDialog, row.labelId), ColorSlotTable[row.slot].caption);
        }
        EXPECT_EQ(GetControlText(ColorsDialog, 326), "");  // a swatch, no caption
        EXPECT_EQ(GetControlText(ColorsDialog, 327), "3D Preview Background");
        EXPECT_EQ(Control(RestoreColorsButton)->background, 0xAFAFAFu);
        EXPECT_EQ(Control(ColorsOkButton)->background, 0xC8C8C8u);
        EXPECT_EQ(Control(ColorsCancelButton)->background, 0xC8C8C8u);
        EXPECT_EQ(Control(ColorsCancelButton)->textColor, 0u);
        EXPECT_TRUE(SameColors(SavedColors, OwnColors()));
        ClickControl(ColorsDialog, ColorsOkButton);
    });
    EXPECT_EQ(ColorsDialog.result, DialogOk);
    EXPECT_TRUE(SameColors(CurrentColors, OwnColors()));
}

TEST_F(ColorsDialogTest, APickTakesEffectAtOnceAndCancelOrTheCloseBoxPutsItBack) {
    for (bool closeBox : {false, true}) {
        // Set again on each pass, so the close box pass does not depend on Cancel having restored
        // the colours.
        CurrentColors = OwnColors();
        Work([closeBox] {
            PushScriptedAnswer({AnswerOk, "", 0x123456});
            ClickControl(ColorsDialog, RowOf(SlotViewText).id);
            EXPECT_EQ(CurrentColor(SlotViewText), 0x123456u);
            EXPECT_EQ(SwatchShows(SlotViewText), 0x123456u);
            // A cancelled request changes nothing.
            PushScriptedAnswer({AnswerOk, "", -1});
            ClickControl(ColorsDialog, RowOf(SlotDesignOutline).id);
            EXPECT_EQ(CurrentColor(SlotDesignOutline), OwnColors().colors[SlotDesignOutline]);
            // Both clicks must have used up their answers; otherwise a swatch that never asked for
            // a colour would pass as unchanged.
            EXPECT_EQ(ScriptedAnswersLeft(), 0);
            if (closeBox) {
                PressDialogCloseBox(ColorsDialog);
            } else {
                ClickControl(ColorsDialog, ColorsCancelButton);
            }
        });
        EXPECT_EQ(ColorsDialog.result, DialogCancel);
        EXPECT_TRUE(SameColors(CurrentColors, OwnColors())) << closeBox;
    }
}

TEST_F(ColorsDialogTest, APickKeptWithOk) {
    Work([] {
        PushScriptedAnswer({AnswerOk, "", 0x00FF00});
        ClickControl(ColorsDialog, RowOf(SlotPrintWarningText).id);
        ClickControl(ColorsDialog, ColorsOkButton);
    });
    // Comparing the whole set also shows that the pick touched no other slot.
    ColorSet expected = OwnColors();
    expected.colors[SlotPrintWarningText] = 0x00FF00;
    EXPECT_TRUE(SameColors(CurrentColors, expected));
}

TEST_F(ColorsDialogTest, RestoreDefaultColorsThenOkKeepsTheFactorySet) {
    Work([] {
        ClickControl(ColorsDialog, RestoreColorsButton);
        EXPECT_TRUE(IsDialogShown(ColorsDialog));
        // Checked before OK is pressed: the factory set is already current while the dialog is
        // still open.
        EXPECT_TRUE(SameColors(CurrentColors, FactoryColors()));
        for (const ColorSwatchRow& row : ColorSwatchRows)
            EXPECT_EQ(SwatchShows(row.slot), ColorSlotTable[row.slot].factory) << row.id;
        ClickControl(ColorsDialog, ColorsOkButton);
    });
    EXPECT_TRUE(SameColors(CurrentColors, FactoryColors()));
    // Cancel after Restore Default Colors goes back to the colours of the opening.
    CurrentColors = OwnColors();
    Work([] {
        ClickControl(ColorsDialog, RestoreColorsButton);
        ClickControl(ColorsDialog, ColorsCancelButton);
    });
    EXPECT_TRUE(SameColors(CurrentColors, OwnColors()));
}

}  // namespace
