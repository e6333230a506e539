// The print-document library: documents of pages recorded as texts, lines and pictures in sheet
// units (inches or centimetres from the page's top-left corner), one page renderer that draws them
// on the print preview, a printer, a PDF file and an image, and the preview window from which the
// user prints. Implemented over Qt PrintSupport in platform/.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/toolkit.h"

// ---- Values the callers pass --------------------------------------------------------------------

// Sheet units of a document.
constexpr int DocInches = 0;
constexpr int DocCentimetres = 1;
// Page orientation.
constexpr int DocPortrait = 0;
constexpr int DocLandscape = 1;
// Page mode: the page's coordinates are true lengths from the paper's corner (a sheet to measure
// from). Any other mode fits the whole paper into the printer's printable area.
constexpr int DocActualSize = 1;
// The paper: US Letter, 8.5 × 11 inches, the only paper the library knows.
constexpr int DocPaperLetter = 7;
// Preview options (bits): open with a whole page in view; show one page at a time.
constexpr int DocPreviewWholePage = 8;
constexpr int DocPreviewSinglePage = 128;
// Line widths are in 1/300 inch whatever the sheet units; 0 is the finest line the device draws.
constexpr float DocWidthUnitsPerInch = 300.0f;

// ---- Making a document --------------------------------------------------------------------------

// Starts a document and its first page; returns its handle (1, 2, ...), or 0 when it cannot be
// made (unknown units, orientation or paper).
int dpStartDoc(WindowRecord* parent, const std::string& title, const std::string& text, int units,
               int pageMode, int orientation, int paper, int previewOptions);
// Starts the next page; returns its number (from 1), or 0 for an unknown document.
int dpNewPage(int document, int pageMode, int orientation, int paper);
// The font of the texts that follow: style 0 regular, 1 bold, 2 italic, 3 both; size in points,
// colour COLORREF, face by family name (fontconfig finds the nearest installed family).
int dpFont(int document, int style, float size, uint32_t color, const std::string& face);
// A text whose top edge is at y: alignment 0 starts it at x, 1 centres it on x.
int dpText(int document, float x, float y, int alignment, const std::string& text);
// A line of the given width (1/300 inch) and colour.
int dpLine(int document, float x1, float y1, float x2, float y2, float width, uint32_t color);
// The picture of an image file (BMP, JPEG, PNG, GIF) scaled into the rectangle; the file is read
// now, so a later change of the file leaves the page as it is. A file that cannot be read draws
// nothing.
int dpGraphic(int document, float x1, float y1, float x2, float y2, const std::string& file);
// Where the preview window opens: screen pixels of its client area; state 1 maximizes it.
int dpSetScreenOptions(int document, int x, int y, int width, int height, int state);
// Ends the document and shows it in the preview window (modal) from which the user prints to any
// printer the system knows or to a PDF file; returns 1, or 0 for an unknown document.
int dpEndDoc(int document, int mode);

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

// ---- For tests ----------------------------------------------------------------------------------

// The last document dpEndDoc ended (an empty one before the first).
const PrintDocument& LastPrintDocument();
// Documents still being made (started and not yet ended).
int OpenPrintDocuments();
// The next dpStartDoc calls fail as if no document could be made.
void SetPrintDocumentsFail(bool fail);
// The preview answers a scripted answer (toolkit.h) instead of a person: a path prints the
// document into that PDF file, an empty path closes the preview without printing.
