// Printing in the running program: File > Print and Ctrl+P capture the 3D View and open the Print
// Design dialog; OK shows the real print preview with the sheet's pages and the picture page; a
// sheet printed to a PDF file and rendered by pdftoppm measures true inches, and its outline is the
// Front View's design at full size; the drill note after Drill Through and what follows it, and a
// picture of the 3D View gone before OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QWidget>
#include <Qt>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "editing/menu_ids.h"
#include "model/state.h"
#include "platform/printdoc.h"
#include "platform/printdoc_test_seam.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "printing/printing.h"
#include "tests/support/running_program.h"
#include "tests/support/ui_driver.h"
#include "windows/windows.h"

namespace {

QPrintPreviewDialog* ShownPreview() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(w); preview && preview->isVisible())
            return preview;
    return nullptr;
}

class PrintProgramTest : public RunningProgram {
   protected:
    // Answers the Print Design dialog when it shows: notes that it did, then presses a button.
    void AnswerDialog(int button) {
        RunWhen([] { return IsDialogShown(PrintDesignDialog); },
                [this, button] {
                    dialogShown = true;
                    ClickControl(PrintDesignDialog, button);
                });
    }
    bool dialogShown = false;
};

bool IsBlue(QRgb c) { return qBlue(c) > 180 && qRed(c) < 100 && qGreen(c) < 100; }
bool IsRed(QRgb c) { return qRed(c) > 180 && qGreen(c) < 100 && qBlue(c) < 100; }
bool IsDark(QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100; }
// The base line, where the outline's own bottom line does not cover it.
bool IsBase(QRgb c) { return IsBlue(c) || IsRed(c); }

// The middles of the runs of columns (or rows) in which most pixels of a band pass a test.
std::vector<double> Runs(const QImage& image, bool columns, int from, int to, bool (*test)(QRgb)) {
    std::vector<double> out;
    int length = columns ? image.width() : image.height();
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        int hits = 0;
        if (i < length)
            for (int j = from; j < to; ++j)
                hits += test(columns ? image.pixel(i, j) : image.pixel(j, i));
        bool on = i < length && hits > (to - from) * 8 / 10;
        if (on && start < 0) start = i;
        if (!on && start >= 0) {
            out.push_back((start + i - 1) / 2.0);
            start = -1;
        }
    }
    return out;
}

}  // namespace

TEST_F(PrintProgramTest, FilePrintOpensTheDialogAndOkShowsThePagesInThePreview) {
    int shownPages = -1;
    QString title;
    QRect placed;
    RunWhen([] { return IsDialogShown(PrintDesignDialog); },
            [&] {
                dialogShown = true;
                // The preview opens inside OK's handling, so it is looked for before OK is
                // pressed; it closes as its close box would close it.
                RunWhen([] { return ShownPreview() != nullptr; },
                        [&] {
                            QPrintPreviewDialog* preview = ShownPreview();
                            if (auto* pages = preview->findChild<QPrintPreviewWidget*>())
                                shownPages = pages->pageCount();
                            title = preview->windowTitle();
                            placed = preview->geometry();
                            preview->reject();
                        });
                ClickControl(PrintDesignDialog, PrintOkButton);
            });
    PickMenuItem(MainWindow, CmdPrint);
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(PreviewBitmapSaved, 1);
    const PrintDocument& doc = LastPrintDocument();
    ASSERT_GE(doc.pages.size(), 2u);
    EXPECT_EQ(shownPages, int(doc.pages.size()));
    EXPECT_EQ(title, "Spindora Print Preview");
    // The sheet's pages, then the picture of the 3D View as it was captured for this print.
    EXPECT_EQ(int(doc.pages.size()), PrintState.pageCount + 1);
    const PrintOperation& picture = doc.pages.back().operations.back();
    EXPECT_EQ(picture.kind, PrintGraphicOp);
    EXPECT_GT(picture.picture.width, 100);
    // On the 1920 × 1080 screen of the tests, beside the middle.
    EXPECT_EQ(placed.x(), 395);
    EXPECT_EQ(placed.width(), 1080);
    EXPECT_FALSE(IsDialogShown(PrintDesignDialog));
}

TEST_F(PrintProgramTest, CtrlPCapturesAndOpensTheDialog) {
    PreviewBitmapSaved = 0;
    AnswerDialog(PrintCancelButton);
    PressKey(FrontViewCanvas, Qt::Key_Control);
    SendKeyDown(MainWindow, 'P');
    ReleaseKey(FrontViewCanvas, Qt::Key_Control, Qt::ControlModifier);
    GetAsyncKeyState(VkControl);
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(PreviewBitmapSaved, 1);
    EXPECT_EQ(DesignName, "Object");
}

TEST_F(PrintProgramTest, APrintedPdfMeasuresTrueInchesAndTheOutlineIsFullSize) {
    std::string pdf = folder.path + "sheet.pdf";
    PushScriptedAnswer({AnswerOk, pdf, -1});  // the preview prints to a PDF file
    AnswerDialog(PrintOkButton);
    PickMenuItem(MainWindow, CmdPrint);
    ASSERT_TRUE(dialogShown);
    ASSERT_FALSE(folder.Read("sheet.pdf").empty());
    // The page that holds the axis.
    const PrintDocument& doc = LastPrintDocument();
    int axisPage = -1;
    for (size_t i = 0; i < doc.pages.size() && axisPage < 0; ++i)
        for (const PrintOperation& op : doc.pages[i].operations)
            if (op.kind == PrintLineOp && op.color == CurrentColor(SlotPrintAxis) && op.x1 == op.x2)
                axisPage = int(i) + 1;
    ASSERT_GT(axisPage, 0);
    ASSERT_EQ(PrintState.pageCount, 1);  // the start-up design fits the wood and one page
    // At 300 dots per inch the finest major line (1/300 inch) is a whole pixel.
    const int dpi = 300;
    std::string page = std::to_string(axisPage);
    std::string command = "pdftoppm -r " + std::to_string(dpi) + " -png -singlefile -f " + page +
                          " -l " + page + " '" + pdf + "' '" + folder.path + "page'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    QImage image(QString::fromStdString(folder.path + "page.png"));
    ASSERT_FALSE(image.isNull());
    const PrintLayout& p = PrintState;
    bool landscape = p.orientation == 2;
    EXPECT_EQ(image.width(), landscape ? 3300 : 2550);
    EXPECT_EQ(image.height(), landscape ? 2550 : 3300);

    // The axis and the base line, where the layout puts them.
    int top = int((p.verticalMargin + p.headerBand) * dpi), bottom = int(p.drawingBottom * dpi);
    std::vector<double> axis = Runs(image, true, top + 5, bottom - 5, IsBlue);
    ASSERT_EQ(axis.size(), 1u);
    EXPECT_NEAR(axis[0], (p.sideMargin + p.axisOffset / p.scale) * dpi, 1.0);
    int left = int(p.sideMargin * dpi), right = int((p.sideMargin + p.printableWidth) * dpi);
    std::vector<double> base = Runs(image, false, left + 5, right - 5, IsBase);
    ASSERT_FALSE(base.empty());
    EXPECT_NEAR(base.back(), p.drawingBottom * dpi, 1.0);
    // Major grid lines every inch from the axis: a ruler distance of 5 inches is 1500 pixels.
    std::vector<double> majors = Runs(image, true, top + 5, bottom - 5, IsDark);
    majors.push_back(axis[0]);  // the axis stands on a major line of its own colour
    std::sort(majors.begin(), majors.end());
    ASSERT_GE(majors.size(), 6u);
    for (size_t k = 0; k + 5 < majors.size(); ++k)
        EXPECT_NEAR(majors[k + 5] - majors[k], 5.0 * dpi, 1.0) << k;
    std::vector<double> rows = Runs(image, false, left + 5, right - 5, IsDark);
    ASSERT_GE(rows.size(), 5u);
    EXPECT_NEAR(base.back() - rows[rows.size() - 5], 5.0 * dpi, 1.0);

    // The outline: as wide and as tall as the Front View's evaluated outline, at full size.
    float widest = 0, tallest = 0;
    for (int b = 0; b < BlockCount; ++b)
        for (int r = 0; r <= DesignBlocks[b].profileSegments; ++r) {
            widest = std::max(widest, OutlinePoints[r][b][OutlineFrontRight].x);
            tallest = std::max(tallest, OutlinePoints[r][b][OutlineFrontRight].y);
        }
    int redLeft = image.width(), redRight = -1, redTop = image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsRed(image.pixel(x, y))) {
                redLeft = std::min(redLeft, x);
                redRight = std::max(redRight, x);
                redTop = std::min(redTop, y);
            }
    ASSERT_GE(redRight, 0);
    const double inch = 25.4;  // millimetres
    const double slack = 3;    // pixels: half the outline's width (3/300 inch) and the pixel grid
    EXPECT_NEAR(redRight - axis[0], widest / inch * dpi, slack);
    EXPECT_NEAR(axis[0] - redLeft, widest / inch * dpi, slack);
    EXPECT_NEAR(base.back() - redTop, tallest / inch * dpi, slack);
}

// Drill Through, then a dish on top and a block under the design: every page still tells the hole
// the drill cut. The note was read from the design's top end, which the dish takes to the axis,
// and said "Drill hole 0 inch through center". A design opened from its file knows no hole.
TEST_F(PrintProgramTest, TheDrillNoteTellsTheHoleDrillThroughCut) {
    PickMenuItem(MainWindow, CmdNewCylinder);  // an inch across: room for the 0.5-inch drill
    PickMenuItem(MainWindow, CmdDrillThrough);
    PickMenuItem(MainWindow, CmdDishTop);
    SelectedBlock = 0;
    PickMenuItem(MainWindow, CmdInsertBlockBelow);
    auto notes = [] {
        std::vector<std::string> out;
        const PrintDocument& doc = LastPrintDocument();
        for (int i = 0; i < PrintState.pageCount && i < int(doc.pages.size()); ++i)
            for (const PrintOperation& op : doc.pages[size_t(i)].operations)
                if (op.kind == PrintTextOp && op.text.find("Drill") != std::string::npos)
                    out.push_back(op.text);
        return out;
    };
    PushScriptedAnswer({AnswerCancel, "", -1});  // the preview
    AnswerDialog(PrintOkButton);
    PickMenuItem(MainWindow, CmdPrint);
    ASSERT_TRUE(dialogShown);
    EXPECT_EQ(notes(), std::vector<std::string>(size_t(PrintState.pageCount),
                                                "Drill hole  0.50 inch through center"));
    PushScriptedAnswer({AnswerOk, folder.path + "designs/drilled.spd", -1});
    PickMenuItem(MainWindow, CmdSaveDesignAs);
    PushScriptedAnswer({AnswerOk, folder.path + "designs/drilled.spd", -1});
    PickMenuItem(MainWindow, CmdOpenDesign);
    PushScriptedAnswer({AnswerCancel, "", -1});
    dialogShown = false;
    AnswerDialog(PrintOkButton);
    PickMenuItem(MainWindow, CmdPrint);
    ASSERT_TRUE(dialogShown);
    EXPECT_TRUE(notes().empty());
}

// The picture of the 3D View gone before OK is pressed: the sheet is shown without its picture
// page, and a message says which file could not be read (the page was made empty before).
TEST_F(PrintProgramTest, AMissingPictureIsToldAndTheSheetStillPrints) {
    std::string pdf = folder.path + "sheet.pdf";
    PushScriptedAnswer({AnswerOk, "", -1});   // the message box
    PushScriptedAnswer({AnswerOk, pdf, -1});  // the preview prints to a PDF file
    RunWhen([] { return IsDialogShown(PrintDesignDialog); },
            [&] {
                dialogShown = true;
                std::remove((GetStartPath() + PreviewBitmapFile).c_str());
                ClickControl(PrintDesignDialog, PrintOkButton);
            });
    PickMenuItem(MainWindow, CmdPrint);
    ASSERT_TRUE(dialogShown);
    EXPECT_EQ(ScriptedAnswersLeft(), 0);
    ShownBox box = LastMessageBox();
    EXPECT_EQ(box.caption, "Print Design");
    EXPECT_EQ(box.text, "Spindora could not read the picture of the 3D View from\n" +
                            GetStartPath() + PreviewBitmapFile +
                            "\n\nThe sheet is printed without it.");
    const PrintDocument& doc = LastPrintDocument();
    EXPECT_EQ(int(doc.pages.size()), PrintState.pageCount);
    for (const PrintPage& page : doc.pages)
        for (const PrintOperation& op : page.operations) EXPECT_NE(op.kind, PrintGraphicOp);
    EXPECT_FALSE(folder.Read("sheet.pdf").empty());
}
