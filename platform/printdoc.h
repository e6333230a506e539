// The print-document library: documents of pages recorded as texts, lines and pictures in sheet
// units (inches or centimetres from the page's top-left corner), one page renderer that draws them
// on the print preview, a printer, a PDF file and an image, and the preview window from which the
// user prints. The library `printdoc`, over Qt PrintSupport and the window toolkit; what only tests
// reach (the documents as recorded, their pages drawn into images and PDF files) is in
// platform/printdoc_test_seam.h.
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
