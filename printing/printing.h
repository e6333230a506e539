// The printed construction sheet: the Print command and its "Print Design" dialog, the page
// layout with the tiles the full-size outline is cut into and the place of the turning axis, and
// the drawing of every page (grid, rulers, axis, outline, guide marks, texts, notes, the picture
// of the 3D View) through the print-document library.
#pragma once

#include <cstdint>
#include <string>

struct DialogRecord;

// ---- The Print command and its dialog -----------------------------------------------------------

extern DialogRecord PrintDesignDialog;

// Control ids of the Print Design dialog.
constexpr int PrintDesignerBox = 301;
constexpr int PrintNameBox = 304;
constexpr int PrintDateBox = 306;
constexpr int PrintAutomaticRadio = 307;
constexpr int PrintPortraitRadio = 308;
constexpr int PrintLandscapeRadio = 309;
constexpr int PrintFitCheck = 310;
constexpr int PrintOkButton = 314;
constexpr int PrintCancelButton = 315;
constexpr int PrintGuideMarksCheck = 316;
constexpr int Print3DViewCheck = 319;
constexpr int PrintSmallRadio = 320;  // then Medium, Large, XLarge

// The Print command: names the design "Object", takes the sheet units, measures the design and
// shows the dialog, whose OK prints.
void PrintDesign();
// Sets up the dialog record and the start values of its choices; once at start-up.
void CreatePrintDesignDialog();
// Its handler: the texts and choices; OK draws the sheet and shows it in the preview.
int PrintDesignDialogProc();

// ---- Page layout --------------------------------------------------------------------------------

// Paper, margins, bands, drawing area and scale for the sheet units, the orientation resolved
// when automatic, then the tiles at full size.
void ComputePageLayout();
// Tile columns and rows for a design of this width and height (sheet units at full size).
void ComputePrintTiles(float width, float height);
// The distance from the first tile column's left edge to the turning axis, for the tiles and the
// scale of this print.
void ComputeAxisPosition();

// Where the preview window opens on a screen of that size: on the screen also when the screen is
// taller than wide.
struct ScreenPlacement {
    int x, y, width, height;
};
ScreenPlacement PreviewPlacement(int screenWidth, int screenHeight);

// Sheets of more pages than this ask before they are made.
constexpr int32_t PagesWithoutAsking = 100;
// Full-size sheets of more pages than this are not made (a design that large prints fitted to
// one page): their pages would take gigabytes before the preview showed the first.
constexpr int32_t PagesAtMost = 1000;

// ---- The sheet ----------------------------------------------------------------------------------

// Draws every page of the sheet and the picture page, then shows the document in the preview.
void PrintConstructionSheet();
// Grid, base line, axis and ruler numbers of the page of tile (column, row).
void PrintGridAndRulers(float major, float minor, int32_t column, int32_t row);
// Base and top lines and both sides of every block, on the page of tile (column, row).
void PrintDesignOutline(int32_t column, int32_t row);
// One side (1 right, 0 left) of a block's front profile on the page of tile (column, row).
void PrintBlockSide(int32_t dotCount, int32_t segments, int32_t block, int32_t side, int32_t column,
                    int32_t row);
// Title, page number or reduction note, and the overall dimensions.
void PrintPageTexts(int32_t column, int32_t row);
// The sharing notice at the foot of the page.
void PrintFooterNotice();
// The drilling and wood-size notes.
void PrintWoodNotes();

// The title line: design name, designer and date.
std::string PrintTitle();
// The face of every text of the sheet.
constexpr const char* PrintFontFace = "Times New Roman";
