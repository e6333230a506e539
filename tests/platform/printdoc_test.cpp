// The print-document library: handles and refusals, what the pages record, the one page renderer
// at a known resolution (positions, line widths, text placement, the serif face), the PDF it
// prints, and the preview's scripted answer.
#include "platform/printdoc.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>

#include "platform/printdoc_test_seam.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "tests/support/test_folder.h"

namespace {

int StartLetter(int units = DocInches, int orientation = DocPortrait) {
    return dpStartDoc(nullptr, "Test", "", units, DocActualSize, orientation, DocPaperLetter, 0);
}

// Ends a document without showing the preview.
void EndQuietly(int document) {
    PushScriptedAnswer({AnswerCancel, "", -1});
    dpEndDoc(document, 0);
}

bool IsInk(uint32_t rgb) { return (rgb & 0xFF) < 200 && ((rgb >> 8) & 0xFF) < 200; }

uint32_t At(const ImageHandle& image, int x, int y) {
    return image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
}

// The columns and rows that hold ink within a box of the image.
struct Ink {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
Ink InkIn(const ImageHandle& image, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (IsInk(At(image, x, y))) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(PrintDocTest, HandlesCountUpAndUnknownValuesAreRefused) {
    int first = StartLetter();
    int second = StartLetter(DocCentimetres, DocLandscape);
    EXPECT_GE(first, 1);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(OpenPrintDocuments(), 2);
    EXPECT_EQ(dpNewPage(first, DocActualSize, DocPortrait, DocPaperLetter), 2);
    EXPECT_EQ(dpNewPage(first, DocActualSize, DocLandscape, DocPaperLetter), 3);
    // Unknown units, orientation or paper make no document or page.
    EXPECT_EQ(dpStartDoc(nullptr, "T", "", 2, DocActualSize, DocPortrait, DocPaperLetter, 0), 0);
    EXPECT_EQ(dpStartDoc(nullptr, "T", "", DocInches, DocActualSize, 2, DocPaperLetter, 0), 0);
    EXPECT_EQ(dpStartDoc(nullptr, "T", "", DocInches, DocActualSize, DocPortrait, 9, 0), 0);
    EXPECT_EQ(dpNewPage(first, DocActualSize, DocPortrait, 9), 0);
    SetPrintDocumentsFail(true);
    EXPECT_EQ(StartLetter(), 0);
    SetPrintDocumentsFail(false);
    // Nothing is drawn into a document that does not exist or has ended.
    const int unknown = second + 100;
    EXPECT_EQ(dpLine(unknown, 0, 0, 1, 1, 0, 0), 0);
    EXPECT_EQ(dpText(unknown, 0, 0, 0, "x"), 0);
    EXPECT_EQ(dpEndDoc(unknown, 0), 0);
    EndQuietly(first);
    EndQuietly(second);
    EXPECT_EQ(OpenPrintDocuments(), 0);
    EXPECT_EQ(dpLine(first, 0, 0, 1, 1, 0, 0), 0);
    EXPECT_EQ(LastPrintDocument().handle, second);
    EXPECT_EQ(LastPrintDocument().units, DocCentimetres);
}

TEST(PrintDocTest, PagesRecordTheirOperationsWithTheFontOfTheMoment) {
    TestFolder folder;
    int doc = StartLetter();
    dpFont(doc, 0, 14, 0x0000FF, "Times New Roman");
    dpText(doc, 4.25f, 0.6f, 1, "Title");
    dpFont(doc, 1, 12, 0x555555, "Times New Roman");
    dpText(doc, 1, 2, 0, "Body");
    dpLine(doc, 1, 2, 3, 4, 3, 0xFF0000);
    // Numbers that are not finite are not drawn.
    EXPECT_EQ(dpLine(doc, NAN, 2, 3, 4, 3, 0), 0);
    EXPECT_EQ(dpText(doc, INFINITY, 2, 0, "x"), 0);
    // A picture is read when it is placed: changing its file afterwards leaves the page as it is.
    std::vector<uint8_t> red(size_t(BmpRowSize(2)) * 2, 0);
    for (int i = 0; i < 2; ++i) red[size_t(i) * 8 + 2] = red[size_t(i) * 8 + 5] = 0xFF;
    ASSERT_TRUE(WriteBmpFile(folder.path + "picture.bmp", 2, 2, red));
    dpNewPage(doc, DocActualSize, DocPortrait, DocPaperLetter);
    dpGraphic(doc, 1, 1, 3, 3, folder.path + "picture.bmp");
    dpGraphic(doc, 4, 4, 5, 5, folder.path + "missing.bmp");
    ASSERT_TRUE(WriteBmpFile(folder.path + "picture.bmp", 1, 1, std::vector<uint8_t>(4, 0)));
    dpSetScreenOptions(doc, 395, 50, 1080, 1030, 0);
    EndQuietly(doc);

    const PrintDocument& d = LastPrintDocument();
    ASSERT_EQ(d.pages.size(), 2u);
    const auto& ops = d.pages[0].operations;
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].kind, PrintTextOp);
    EXPECT_EQ(ops[0].text, "Title");
    EXPECT_EQ(ops[0].fontSize, 14);
    EXPECT_EQ(ops[0].color, 0x0000FFu);
    EXPECT_EQ(ops[0].alignment, 1);
    EXPECT_EQ(ops[1].fontSize, 12);
    EXPECT_EQ(ops[1].fontStyle, 1);
    EXPECT_EQ(ops[1].color, 0x555555u);
    EXPECT_EQ(ops[2].kind, PrintLineOp);
    EXPECT_EQ(ops[2].width, 3);
    const auto& pictures = d.pages[1].operations;
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].picture.width, 2);
    EXPECT_EQ(pictures[0].picture.pixels.at(0), 0xFF0000u);
    EXPECT_EQ(pictures[1].picture.width, 0);  // draws nothing
    EXPECT_TRUE(d.placed);
    EXPECT_EQ(d.screenX, 395);
    EXPECT_EQ(d.screenHeight, 1030);
}

TEST(PrintDocTest, RendererPlacesLinesAtTrueSizeInInchesAndCentimetres) {
    struct Case {
        int units, orientation;
        float x, y1, y2;  // a vertical line one inch from the left, from one to two inches down
        int width, height;
    } cases[] = {
        {DocInches, DocPortrait, 1, 1, 2, 850, 1100},
        {DocCentimetres, DocPortrait, 2.54f, 2.54f, 5.08f, 850, 1100},
        {DocInches, DocLandscape, 1, 1, 2, 1100, 850},
    };
    for (const Case& c : cases) {
        int doc = StartLetter(c.units, c.orientation);
        dpLine(doc, c.x, c.y1, c.x, c.y2, 30, 0x000000);  // 30/300 inch: 10 pixels at 100 dpi
        dpLine(doc, c.x + (c.units == DocInches ? 3 : 7.62f), c.y1,
               c.x + (c.units == DocInches ? 3 : 7.62f), c.y2, 0, 0x000000);  // the finest line
        EndQuietly(doc);
        ImageHandle page = RenderPrintPage(LastPrintDocument(), 0, 100);
        ASSERT_EQ(page.width, c.width) << c.units;
        ASSERT_EQ(page.height, c.height) << c.units;
        Ink wide = InkIn(page, 50, 120, 150, 180);
        EXPECT_EQ(wide.left, 95) << c.units;
        EXPECT_EQ(wide.right, 104) << c.units;
        Ink fine = InkIn(page, 350, 120, 450, 180);
        EXPECT_LE(fine.right - fine.left, 1) << c.units;
        EXPECT_NEAR(fine.left, 400, 1) << c.units;
        Ink ends = InkIn(page, 50, 50, 150, 250);
        EXPECT_NEAR(ends.top, 100, 5) << c.units;  // round caps reach half a width further
        EXPECT_NEAR(ends.bottom, 200, 5) << c.units;
    }
}

TEST(PrintDocTest, TextsStandBelowTheirPointAndCentreOnIt) {
    EXPECT_EQ(ResolvedFontFamily("Times New Roman"), "Liberation Serif");
    int doc = StartLetter();
    dpFont(doc, 0, 36, 0x000000, "Times New Roman");
    dpText(doc, 4.25f, 2, 1, "HHHH");  // centred on x
    dpText(doc, 1, 5, 0, "HHHH");      // starting at x
    EndQuietly(doc);
    ImageHandle page = RenderPrintPage(LastPrintDocument(), 0, 100);
    Ink centred = InkIn(page, 0, 150, 850, 300);
    EXPECT_NEAR((centred.left + centred.right) / 2.0, 425, 2);
    // The text's top edge is at y: capitals start a little below it, and a 36-point line (half an
    // inch) ends above y + 0.5 inch.
    EXPECT_GE(centred.top, 200);
    EXPECT_LE(centred.top, 215);
    EXPECT_LT(centred.bottom, 250);
    Ink started = InkIn(page, 0, 450, 850, 600);
    EXPECT_NEAR(started.left, 100, 4);
    EXPECT_EQ(started.right - started.left, centred.right - centred.left);
}

TEST(PrintDocTest, PdfHasTheLetterPagesAndTheScriptedPreviewPrintsIt) {
    TestFolder folder;
    int doc = StartLetter(DocInches, DocLandscape);
    dpLine(doc, 1, 1, 2, 2, 3, 0x0000FF);
    dpNewPage(doc, DocActualSize, DocLandscape, DocPaperLetter);
    dpText(doc, 1, 1, 0, "Second");
    // The preview answered with a path prints the document into that PDF file.
    PushScriptedAnswer({AnswerOk, folder.path + "sheet.pdf", -1});
    dpEndDoc(doc, 0);
    EXPECT_EQ(ScriptedAnswersLeft(), 0);
    std::string pdf = folder.Read("sheet.pdf");
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_EQ(Count(pdf, "/Type /Page") - Count(pdf, "/Type /Pages"), 2);
    EXPECT_NE(pdf.find("/MediaBox [0 0 792.0"), std::string::npos);
    // An empty answer closes the preview without printing.
    int other = StartLetter();
    PushScriptedAnswer({AnswerCancel, "", -1});
    dpEndDoc(other, 0);
    EXPECT_FALSE(folder.Exists("Spindora Print Preview.pdf"));
    EXPECT_TRUE(SavePrintPageImage(LastPrintDocument(), 0, 50, folder.path + "page.png"));
    QImage png(QString::fromStdString(folder.path + "page.png"));
    EXPECT_EQ(png.width(), 425);
    EXPECT_EQ(png.height(), 550);
}
