// What only tests, benchmarks and fuzzers reach of the print-document library: the documents as
// recorded (pages of operations in sheet units), their pages drawn into images, PNG and PDF files
// by the one page renderer, the last document ended, and documents that cannot be made. Included
// by them and by the library itself, never by the program (tools/check-source refuses it there).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/printdoc.h"
#include "platform/toolkit.h"

// ---- Documents as recorded ----------------------------------------------------------------------

enum PrintOperationKind : int { PrintLineOp = 0, PrintTextOp = 1, PrintGraphicOp = 2 };

// One drawing operation of a page, in sheet units.
struct PrintOperation {
    PrintOperationKind kind = PrintLineOp;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, picture rectangle, text position (x1, y1)
    float width = 0;                       // lines
    uint32_t color = 0;                    // lines and texts
    int alignment = 0;                     // texts
    int fontStyle = 0;                     // texts
    float fontSize = 12;                   // texts, points
    std::string face;                      // texts
    std::string text;                      // texts; the file name of a picture
    ImageHandle picture;                   // pictures: the image as read
};

struct PrintPage {
    int pageMode = DocActualSize;
    int orientation = DocPortrait;
    std::vector<PrintOperation> operations;
};

struct PrintDocument {
    int handle = 0;
    std::string title, text;
    int units = DocInches;
    int paper = DocPaperLetter;
    int previewOptions = 0;
    std::vector<PrintPage> pages;
    // The font of the next text.
    int fontStyle = 0;
    float fontSize = 12;
    uint32_t fontColor = 0;
    std::string fontFace = "Times New Roman";
    // The preview window's place, when dpSetScreenOptions gave one.
    bool placed = false;
    int screenX = 0, screenY = 0, screenWidth = 0, screenHeight = 0, screenState = 0;
};

// Width and height of a page of the document in its sheet units.
void PrintPageSize(const PrintDocument& document, int page, float& width, float& height);

// ---- Rendering ----------------------------------------------------------------------------------

// The page drawn on white at the given resolution, as the printer would print it.
ImageHandle RenderPrintPage(const PrintDocument& document, int page, float dotsPerInch);
// The same written as a PNG file; false when it could not be written.
bool SavePrintPageImage(const PrintDocument& document, int page, float dotsPerInch,
                        const std::string& path);
// Every page printed into a PDF file, as the preview's printing to a PDF file does.
bool SavePrintDocumentPdf(const PrintDocument& document, const std::string& path);
// The family a face name resolves to on this system (for "Times New Roman", the metric-compatible
// serif the fonts package installs).
std::string ResolvedFontFamily(const std::string& face);

// ---- Documents made and ended -------------------------------------------------------------------

// The last document dpEndDoc ended (an empty one before the first).
const PrintDocument& LastPrintDocument();
// Documents still being made (started and not yet ended).
int OpenPrintDocuments();
// The next dpStartDoc calls fail as if no document could be made.
void SetPrintDocumentsFail(bool fail);
// The preview answers a scripted answer (PushScriptedAnswer, platform/toolkit_test_seam.h) instead
// of a person: a path prints the document into that PDF file, an empty path closes the preview
// without printing.
