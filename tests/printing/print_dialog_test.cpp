// The Print Design dialog driven through its real controls: what it shows when it opens, the
// choices that last from one opening to the next, the guide marks shown and drawn again at every
// opening, the close box that keeps the names and prints nothing, and OK that prints with the
// texts typed.
#include <functional>

#include "platform/printdoc_test_seam.h"
#include "platform/toolkit_test_seam.h"
#include "tests/printing/sheet_fixture.h"
#include "tests/support/ui_driver.h"

namespace {

class PrintDialogTest : public SheetTest {
   protected:
    // The dialog's own start values, and the capture the Print command makes before it opens.
    void SetUp() override {
        SheetTest::SetUp();
        CreatePrintDesignDialog();
        WriteCapture();
    }
    // Opens the dialog through the Print command; `answer` runs inside the dialog's own loop.
    void Open(std::function<void()> answer) {
        bool ran = false;
        RunWhen([] { return IsDialogShown(PrintDesignDialog); },
                [&] {
                    ran = true;
                    answer();
                    if (IsDialogShown(PrintDesignDialog))
                        ClickControl(PrintDesignDialog, PrintCancelButton);
                });
        PrintDesign();
        ASSERT_TRUE(ran);
        EXPECT_FALSE(IsDialogShown(PrintDesignDialog));
    }
    static bool Checked(int id) { return GetButtonState(PrintDesignDialog, id); }
    static std::string Text(int id) { return GetControlText(PrintDesignDialog, id); }
};

}  // namespace

TEST_F(PrintDialogTest, OpensWithTheNamesTheDateAndTheChoices) {
    SetBox(3, 5);
    DesignerName = "Pat Turner";
    DesignName = "Goblet";  // every print starts as "Object"
    // Set to 0 so that the 1 expected after the opening can only come from the dialog.
    PrintState.includeGuideMarks = 0;
    Open([] {
        EXPECT_EQ(Text(PrintDesignerBox), "Pat Turner");
        EXPECT_EQ(Text(PrintNameBox), "Object");
        EXPECT_EQ(Text(PrintDateBox), DateText());
        EXPECT_TRUE(Checked(PrintAutomaticRadio));
        EXPECT_FALSE(Checked(PrintPortraitRadio));
        EXPECT_FALSE(Checked(PrintFitCheck));
        EXPECT_TRUE(Checked(PrintGuideMarksCheck));
        EXPECT_TRUE(Checked(Print3DViewCheck));
        // The size buttons have consecutive ids. Offset 1 stands for a half size of 2.25, offset 2
        // for 3.0 and offset 3 for 3.75.
        EXPECT_TRUE(Checked(PrintSmallRadio + 1));
    });
    EXPECT_EQ(PrintDesignDialog.title, "Print Design");
    EXPECT_EQ(PrintDesignDialog.width, 335);
    EXPECT_EQ(PrintState.includeGuideMarks, 1);  // as the box shows it
    EXPECT_EQ(PrintState.pictureHalfSize, 2.25f);
    EXPECT_EQ(PrintState.sheetUnits, 0);
    EXPECT_EQ(PrintState.gridLineWidth, 1);
    EXPECT_EQ(PrintState.axisLineWidth, 2);
    EXPECT_EQ(PrintState.outlineLineWidth, 3);
    // The box is 3 inches wide, so its radius is 1.5 * 80 = 120 design units.
    EXPECT_EQ(DesignRadius, 120);  // the Print command measured the design
    // The units are read anew at each opening: the sheet turns metric and the line widths go from
    // 1, 2 and 3 to 3, 6 and 8.
    MetricUnits = 1;
    Open([] {});
    EXPECT_EQ(PrintState.sheetUnits, 1);
    EXPECT_EQ(PrintState.gridLineWidth, 3);
    EXPECT_EQ(PrintState.axisLineWidth, 6);
    EXPECT_EQ(PrintState.outlineLineWidth, 8);
}

TEST_F(PrintDialogTest, ChoicesLastUntilTheNextOpeningAndCancelKeepsThem) {
    SetBox(3, 5);
    Open([] {
        // A click toggles a check box, so the results depend on the state at opening: 3D view and
        // guide marks go from on to off, and fit goes from off to on.
        ClickControl(PrintDesignDialog, Print3DViewCheck);
        ClickControl(PrintDesignDialog, PrintSmallRadio + 2);
        ClickControl(PrintDesignDialog, PrintLandscapeRadio);
        ClickControl(PrintDesignDialog, PrintFitCheck);
        ClickControl(PrintDesignDialog, PrintGuideMarksCheck);
    });
    // Open has closed the dialog with Cancel by now, yet the choices stand: cancelling stops the
    // print but does not undo them.
    EXPECT_EQ(PrintState.include3DView, 0);
    EXPECT_EQ(PrintState.pictureSize, 2);
    EXPECT_EQ(PrintState.pictureHalfSize, 3.0f);
    EXPECT_EQ(PrintState.orientation, 2);
    EXPECT_EQ(PrintState.automaticOrientation, 0);
    EXPECT_EQ(PrintState.fitToOnePage, 1);
    EXPECT_EQ(PrintState.includeGuideMarks, 0);
    EXPECT_FALSE(Printed());
    Open([] {
        EXPECT_FALSE(Checked(Print3DViewCheck));
        EXPECT_TRUE(Checked(PrintSmallRadio + 2));
        EXPECT_FALSE(Checked(PrintSmallRadio + 1));
        EXPECT_TRUE(Checked(PrintLandscapeRadio));
        EXPECT_FALSE(Checked(PrintAutomaticRadio));
        EXPECT_TRUE(Checked(PrintFitCheck));
        // Guide marks are the exception among the choices: they were switched off last time and
        // are on again.
        EXPECT_TRUE(Checked(PrintGuideMarksCheck));
        ClickControl(PrintDesignDialog, PrintSmallRadio + 3);
        ClickControl(PrintDesignDialog, PrintAutomaticRadio);
    });
    EXPECT_EQ(PrintState.pictureHalfSize, 3.75f);
    EXPECT_EQ(PrintState.orientation, 0);
    EXPECT_EQ(PrintState.automaticOrientation, 1);
}

TEST_F(PrintDialogTest, TheCloseBoxKeepsTheNamesAndPrintsNothing) {
    SetBox(3, 5);
    PrintDate = "earlier";
    Open([] {
        TypeIntoControl(PrintDesignDialog, PrintDesignerBox, "Sam");
        TypeIntoControl(PrintDesignDialog, PrintNameBox, "Candlestick");
        TypeIntoControl(PrintDesignDialog, PrintDateBox, "today");
        PressDialogCloseBox(PrintDesignDialog);
    });
    // The close box gives the same result as OK, so the result alone does not tell whether
    // anything was printed. Printed compares document handles instead.
    EXPECT_EQ(PrintDesignDialog.result, DialogOk);
    EXPECT_EQ(DesignerName, "Sam");
    EXPECT_EQ(DesignName, "Candlestick");
    // Of the three typed texts, the date is the one that the close box does not store.
    EXPECT_EQ(PrintDate, "earlier");
    EXPECT_FALSE(Printed());
}

TEST_F(PrintDialogTest, OkPrintsWithTheTypedTexts) {
    SetBox(3, 5);
    // The preview opens inside PrintDesign once OK is clicked, so its answer must be waiting
    // beforehand.
    PushScriptedAnswer({AnswerCancel, "", -1});  // the preview
    std::string longName(300, 'n');
    Open([&] {
        TypeIntoControl(PrintDesignDialog, PrintDesignerBox, "Sam");
        TypeIntoControl(PrintDesignDialog, PrintNameBox, "Vase");
        TypeIntoControl(PrintDesignDialog, PrintDateBox, "1/2/27");
        ClickControl(PrintDesignDialog, PrintOkButton);
    });
    ASSERT_TRUE(Printed());
    EXPECT_EQ(PrintDate, "1/2/27");
    EXPECT_TRUE(HasText(LastPrintDocument().pages[0], "Vase Design by Sam on 1/2/27"));
    // The design is 5 * 80 = 400 units tall with a radius of 120. As 400 is at least 2 * 120, the
    // automatic choice settles on portrait.
    EXPECT_EQ(PrintState.orientation, 1);  // resolved for the print...
    Open([&] {
        EXPECT_TRUE(Checked(PrintAutomaticRadio));  // ...and Automatic again at the next opening
        TypeIntoControl(PrintDesignDialog, PrintDesignerBox, longName);
        PressDialogCloseBox(PrintDesignDialog);
    });
    // Of the 300 characters typed, the first 255 are kept.
    EXPECT_EQ(DesignerName, std::string(255, 'n'));
}

// A fixed date stands in for today's wherever the program asks for the date, so that a script of
// edits prints the same pages on any day; cleared, today's date comes back.
TEST_F(PrintDialogTest, AFixedDateIsTheOneTheDialogShowsAndTheSheetPrints) {
    SetBox(3, 5);
    const std::string today = DateText();
    SetDateText("7/8/09");
    PushScriptedAnswer({AnswerCancel, "", -1});  // the preview
    Open([] {
        EXPECT_EQ(Text(PrintDateBox), "7/8/09");
        ClickControl(PrintDesignDialog, PrintOkButton);
    });
    SetDateText("");
    ASSERT_TRUE(Printed());
    EXPECT_TRUE(HasText(LastPrintDocument().pages[0], "Object Design by  on 7/8/09"));
    EXPECT_EQ(DateText(), today);
    EXPECT_NE(today, "7/8/09");
}
