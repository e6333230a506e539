// The construction sheet as a whole: the fit to one page, one page per tile column by column
// with its grid, outline, texts, notice and notes, the page with the picture of the 3D View, and
// the preview window it is shown in.
#include <cmath>
#include <string>

#include "model/design.h"
#include "model/state.h"
#include "model/units.h"
#include "platform/printdoc.h"
#include "platform/textfile.h"
#include "platform/toolkit.h"
#include "preview3d/preview3d.h"
#include "printing/printing.h"

namespace {

constexpr const char* DocumentTitle = "Spindora Print Preview";
constexpr uint32_t NoticeGrey = 0x555555;  // red, green and blue 85
// The sharing notice, in two lines.
constexpr const char* NoticeLines[2] = {
    "Designed with Spindora. Designs made with Spindora may be shared freely, but not sold in any",
    "way without the permission of Spindora's author. Spindora and more designs: "
    "https://spindora.example.org",
};

// Every page of the sheet is drawn at true size on Letter paper; the preview opens on one whole
// page at a time.
void StartPage() {
    PrintLayout& p = PrintState;
    if (p.pagesStarted == 0) {
        p.documentHandle =
            dpStartDoc(nullptr, DocumentTitle, "", p.sheetUnits, DocActualSize, p.orientation - 1,
                       DocPaperLetter, DocPreviewWholePage | DocPreviewSinglePage);
    } else {
        dpNewPage(p.documentHandle, DocActualSize, p.orientation - 1, DocPaperLetter);
    }
}

// The picture sits on a page of its own under the title, as large as a square of the chosen
// size holds it with the 3D View's proportions kept: the 3D screen is wider than tall, and drawn
// into the whole square its picture showed the model taller than it is.
void PrintPicturePage() {
    PrintLayout& p = PrintState;
    dpNewPage(p.documentHandle, DocActualSize, p.orientation - 1, DocPaperLetter);
    dpFont(p.documentHandle, 0, 14, CurrentColor(SlotPrintText), PrintFontFace);
    dpText(p.documentHandle, p.pageWidth / 2, p.verticalMargin + 0.5f * p.lineHeight, 1,
           PrintTitle());
    const std::string file = GetStartPath() + PreviewBitmapFile;
    float halfWidth = p.pictureHalfSize, halfHeight = p.pictureHalfSize;
    ImageHandle picture = LoadImageFile(file, false);
    if (picture.width > picture.height && picture.height > 0)
        halfHeight *= float(picture.height) / float(picture.width);
    if (picture.height > picture.width && picture.width > 0)
        halfWidth *= float(picture.width) / float(picture.height);
    float top = p.verticalMargin + p.headerBand;
    dpGraphic(p.documentHandle, p.pageWidth / 2 - halfWidth, top, p.pageWidth / 2 + halfWidth,
              top + 2 * halfHeight, file);
}

// Only this print's own capture, and only one that reads as a picture: a picture left by an
// earlier print would show another design, and an unreadable one an empty page.
bool PictureCanBeShown() {
    if (PreviewBitmapSaved != 1) return false;
    return !LoadImageFile(GetStartPath() + PreviewBitmapFile, false).pixels.empty();
}

// The sheet is shown without its picture page; the user is told why.
void TellPictureMissing() {
    std::string failed = PreviewBitmapSaved == 1 ? "read the picture of the 3D View from"
                                                 : "save the picture of the 3D View as";
    ShowMessageBox(nullptr,
                   "Spindora could not " + failed + "\n" + GetStartPath() + PreviewBitmapFile +
                       "\n\nThe sheet is printed without it.",
                   "Print Design", BoxOk | BoxIconWarning);
}

// A grown design can need millions of pages at full size: more than a hundred are made only
// when the user says so, more than a thousand not at all.
bool ManyPagesWanted() {
    if (PrintState.pageCount <= PagesWithoutAsking) return true;
    if (PrintState.pageCount > PagesAtMost) {
        ShowMessageBox(nullptr,
                       "At full size this sheet takes" + NumberToString(PrintState.pageCount) +
                           " pages, more than the" + NumberToString(PagesAtMost) +
                           " Spindora makes. Check \"Fit to 1 Page\" to print the design on one "
                           "page.",
                       "Print Design", BoxOk | BoxIconInformation);
        return false;
    }
    std::string question = "At full size this sheet takes" + NumberToString(PrintState.pageCount) +
                           " pages. Make them all? (\"Fit to 1 Page\" prints the design on one "
                           "page.)";
    return ShowMessageBox(nullptr, question, "Print Design", BoxOkCancel | BoxIconQuestion) ==
           AnswerOk;
}

// A sheet unit's word in the texts: inches or centimetres.
bool Metric() { return PrintState.sheetUnits == 1; }

// Decimals a printed size below one percent is written with at the most.
constexpr int MostPercentDecimals = 12;

// The printed size in percent as the note writes it: whole percents as they are; below one
// percent cut to two decimals or, where those read 0, to its first digit that is not 0.
std::string PercentText(float percent) {
    if (!(percent < 1) || !(percent > 0)) return NumberToString(percent);
    int decimals = 2;
    double shift = 100;
    while (decimals < MostPercentDecimals && std::trunc(percent * shift) == 0) {
        ++decimals;
        shift *= 10;
    }
    int written = GetPrecision();
    SetPrecision(decimals);
    std::string text = NumberToString(std::trunc(percent * shift) / shift);
    SetPrecision(written);
    return text;
}

}  // namespace

std::string PrintTitle() { return DesignName + " Design by " + DesignerName + " on " + PrintDate; }

void PrintConstructionSheet() {
    PrintLayout& p = PrintState;
    p.pagesStarted = 0;
    ComputePageLayout();
    p.baseScale = p.scale;
    p.scalePercent = 100;
    if (p.fitToOnePage == 1) {
        if (p.pageCount > 1) {
            float radius = static_cast<float>(DesignRadius),
                  height = static_cast<float>(DesignHeight);
            float sx = static_cast<float>(
                RoundHalfEven(2 * radius / (p.printableWidth - 2 * p.minorStep)));
            float sy =
                static_cast<float>(RoundHalfEven(height / (p.printableHeight - p.minorStep)));
            p.scale = sx > sy ? sx : sy;
        }
        p.extraColumns = 0;
        p.extraRows = 0;
        p.pageCount = 1;
        p.scalePercent = std::trunc(p.baseScale * 100 / p.scale);
        // Below one percent the whole number would read 0: the real figure instead.
        if (p.scalePercent < 1)
            p.scalePercent = static_cast<float>(double(p.baseScale) * 100 / double(p.scale));
    }
    ComputeAxisPosition();
    if (!ManyPagesWanted()) return;
    for (int32_t c = 0; c <= p.extraColumns; ++c) {
        for (int32_t r = 0; r <= p.extraRows; ++r) {
            StartPage();
            if (p.documentHandle < 1) {
                ShowMessageBox(nullptr, NumberToString(p.documentHandle),
                               "Initialise Document Error", BoxOk | BoxIconInformation);
                return;
            }
            PrintGridAndRulers(p.majorStep, p.minorStep, c, r);
            PrintDesignOutline(c, r);
            PrintPageTexts(c, r);
            PrintFooterNotice();
            PrintWoodNotes();
            ++p.pagesStarted;
        }
    }
    if (p.include3DView == 1) {
        if (PictureCanBeShown())
            PrintPicturePage();
        else
            TellPictureMissing();
    }
    int screenWidth = 0, screenHeight = 0;
    GetScreenSize(screenWidth, screenHeight);
    ScreenPlacement place = PreviewPlacement(screenWidth, screenHeight);
    dpSetScreenOptions(p.documentHandle, place.x, place.y, place.width, place.height, 0);
    dpEndDoc(p.documentHandle, 0);
}

void PrintPageTexts(int32_t column, int32_t row) {
    PrintLayout& p = PrintState;
    int doc = p.documentHandle;
    float x = p.pageWidth / 2;
    dpFont(doc, 0, 14, CurrentColor(SlotPrintText), PrintFontFace);
    dpText(doc, x, p.verticalMargin + 0.5f * p.lineHeight, 1, PrintTitle());
    std::string line;
    if (p.fitToOnePage == 1 && p.fitsAtFullSize == 0) {
        dpFont(doc, 0, 12, CurrentColor(SlotPrintWarningText), PrintFontFace);
        line = "Note: Size reduced to" + PercentText(p.scalePercent) + "% to fit one page";
    } else {
        dpFont(doc, 0, 12, CurrentColor(SlotPrintText), PrintFontFace);
        double page = (double(p.extraRows) + 1) * double(column) + double(row) + 1;
        line = NumberToString(page) + " of " + NumberToString(p.pageCount) + " pages";
    }
    dpText(doc, x, p.verticalMargin + 3 * p.lineHeight, 1, line);
    dpFont(doc, 0, 12, CurrentColor(SlotPrintText), PrintFontFace);
    // Full size also on a reduced sheet.
    line = "Overall Dimensions are " + NumberToString(2.0 * DesignRadius / p.baseScale) +
           (Metric() ? " cm wide and " : " inches wide and ") +
           NumberToString(double(DesignHeight) / p.baseScale) +
           (Metric() ? " cm tall" : " inches tall");
    dpText(doc, x, p.verticalMargin + 2 * p.lineHeight, 1, line);
}

void PrintFooterNotice() {
    PrintLayout& p = PrintState;
    dpFont(p.documentHandle, 0, 12, NoticeGrey, PrintFontFace);
    for (int k = 0; k < 2; ++k) {
        PrintTextLine = NoticeLines[k];
        float y = p.pageHeight - p.verticalMargin - static_cast<float>(2 - k) * p.lineHeight;
        dpText(p.documentHandle, p.pageWidth / 2, y, 1, PrintTextLine);
    }
}

void PrintWoodNotes() {
    PrintLayout& p = PrintState;
    dpFont(p.documentHandle, 0, 12, CurrentColor(SlotPrintText), PrintFontFace);
    int written = 0;
    auto write = [&] {
        float y = p.verticalMargin + 6.2f * p.lineHeight +
                  1.3f * static_cast<float>(written) * p.lineHeight;
        dpText(p.documentHandle, p.pageWidth / 2, y, 1, PrintTextLine);
        ++written;
    };
    // The hole as Drill Through cut it, whatever was added at the ends since; none when the
    // design holds no drilled hole.
    if (CenterHole == 1 && CenterHoleRadius >= 0) {
        PrintTextLine = "Drill hole " + NumberToString(2.0 * CenterHoleRadius / p.baseScale) +
                        (MetricUnits == 1 ? " cm through center" : " inch through center");
        write();
    }
    if (FitToWoodWidth == 1 || AllowFlatSides == 1) {
        PrintTextLine = "Use wood that is " + NumberToString(WoodWidth) +
                        (MetricUnits == 1 ? " cm wide" : " inches wide");
        write();
    }
    if (FitToWoodLength == 1) {
        PrintTextLine = "Use wood that is " + NumberToString(WoodLength) +
                        (MetricUnits == 1 ? " cm long" : " inches long");
        write();
    }
}
