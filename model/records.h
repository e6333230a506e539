// The records every part of Spindora shares: a dot, a block with its dot grid, a row of the curve
// tables, the pattern's per-row settings and groups, the colour set with its slots, the layout of
// the printed sheet, and the sizes of the fixed tables.
#pragma once

#include <cstdint>

// ---- Sizes of the tables ------------------------------------------------------------------------

constexpr int BlockSlots = 21;   // records of a design; MaxBlocks of them in use at most
constexpr int OutlineRows = 34;  // rows of OutlinePoints per block
constexpr int OutlineBlocks = 20;
constexpr int BezierRows = 100;
constexpr int CrossSectionRows = 3500;
constexpr int TextFieldMax = 255;  // characters of a text field read from a file
constexpr int UndoSlots = 100;     // files of the undo snapshots, slots 0 .. UndoLimit

// ---- Dots and blocks ----------------------------------------------------------------------------

// One dot of a design, in design units: x from the turning axis, y growing downward.
struct DotPoint {
    float x;
    float y;
};

enum ViewIndex : int32_t { ViewFront = 0, ViewSide = 1, ViewTop = 2 };
enum DotSide : int32_t { SideLeft = 0, SideRight = 1 };
enum OutlineColumn : int32_t {
    OutlineFrontRight = 0,
    OutlineSideRight = 1,
    OutlineFrontLeft = 2,
    OutlineSideLeft = 3
};

// What the Complex End Faces items know of a design: their marks (1 on) and the records of the
// faces they added (-1: none, or no longer the block at that end).
struct EndFaceMarks {
    int32_t top, bottom;
    int32_t topBlock, bottomBlock;
};

// What an item of the menu bar shows: enabled and checked, each 1 or 0, or -1 before the menu
// states were first shown on it. Menu ids run from 1 to 245.
struct MenuItemShown {
    int8_t enabled = -1;
    int8_t checked = -1;
};
constexpr int MenuIdSlots = 256;

// One block of a design, bottom block first; dots[dot][side][view].
struct BlockRecord {
    int32_t profileSegments;
    int32_t profileDotCount;
    int32_t crossSectionSegments;
    int32_t crossSectionDotCount;
    int32_t crossSectionType;  // 0 top view, 1 template, 2 circle, N >= 3 polygon
    DotPoint dots[7][2][3];
};

constexpr int32_t TopViewPolygon = 26;
constexpr int32_t TopViewPetal = 27;

// One row of the curve arrays: four (x, y) pairs (pair 0 the design's, pair 1 the template's, ...).
struct CurvePointRow {
    float pairs[4][2];
};

// ---- Patterns -----------------------------------------------------------------------------------

struct PatternBlockSetting {
    int32_t reserved1;
    int32_t fixedHeight;
    int32_t group;
    int32_t reserved2;
    int32_t alwaysPresent;
};

struct PatternGroup {
    int32_t lastBlock;
    int32_t fixedHeight;
    int32_t reserved;
    int32_t blockCount;
    int32_t alwaysPresentCount;
};

// ---- Colours ------------------------------------------------------------------------------------

// The 20 user colours (COLORREF 0x00BBGGRR) in the order of the settings file.
constexpr int ColorSlotCount = 20;
struct ColorSet {
    uint32_t colors[ColorSlotCount];
};

enum ColorSlot : int {
    SlotDesignOutline = 0,
    SlotSelectedBlock,
    SlotSquareDots,
    SlotHollowDots1,
    SlotHollowDots2,
    SlotHollowDots3,
    SlotMajorGrid,
    SlotMinorGrid,
    SlotViewText,
    SlotPreviewBackground,
    SlotWoodOutline,
    SlotTemplateOutline,
    SlotPrintOutline,
    SlotPrintAxis,
    SlotBlockGuideMarks,
    SlotContourGuideMarks,
    SlotPrintMajorGrid,
    SlotPrintMinorGrid,
    SlotPrintText,
    SlotPrintWarningText
};

// One colour slot: its caption in the Set Colors dialog and its factory value.
struct ColorSlotInfo {
    const char* caption;
    uint32_t factory;
};
inline constexpr ColorSlotInfo ColorSlotTable[ColorSlotCount] = {
    {"Design Outline", 0x646464},
    {"Selected Block", 0xFF0000},
    {"Square Dots", 0x0000FF},
    {"Hollow Dots 1", 0xCC00CC},
    {"Hollow Dots 2", 0x0000FF},
    {"Hollow Dots 3", 0x009900},
    {"Major Grid Lines", 0xAFAFAF},
    {"Minor Grid Lines", 0xE1E1E1},
    {"Text", 0x646464},
    {"3D Preview Background", 0x000000},
    {"Wood Outline", 0x96C850},
    {"Template Outline", 0x75BDFF},
    {"Print Outline", 0x0000FF},
    {"Print Axis", 0xFF0000},
    {"Block Guide Marks", 0x000000},
    {"Contour Guide Marks", 0xFF0000},
    {"Major Grid Lines", 0x000000},
    {"Minor Grid Lines", 0x9B9B9B},
    {"Print Text", 0x000000},
    {"Print Warning Text", 0x0000FF},
};

// The factory colours as a colour set.
constexpr ColorSet FactoryColors() {
    ColorSet set{};
    for (int slot = 0; slot < ColorSlotCount; ++slot)
        set.colors[slot] = ColorSlotTable[slot].factory;
    return set;
}

// ---- The printed sheet --------------------------------------------------------------------------

// The layout of one print: paper, margins and bands, the drawing area of a page, the scale, the
// tiles the outline is cut into, and the Print Design dialog's choices. Lengths are sheet units
// (inches, or centimetres on a metric sheet) unless a field says otherwise.
struct PrintLayout {
    int32_t documentHandle;                 // the print-preview document being drawn
    int32_t pagesStarted;                   // pages begun in this print
    float lineHeight;                       // step between text lines
    int32_t sheetUnits;                     // 0 inches, 1 centimetres
    float verticalMargin;                   // top and bottom page margin
    float sideMargin;                       // left and right page margin
    float pageHeight, pageWidth;            // the paper, after the orientation
    float printableHeight, printableWidth;  // the drawing area of one page
    float baseScale;                        // design units per sheet unit at full size
    float scale;                            // design units per sheet unit of this print
    int32_t axisLineWidth;                  // base line and axis, in the library's width unit
    int32_t gridLineWidth;                  // major grid lines
    int32_t outlineLineWidth;               // outline and guide marks
    float drawingBottom;                    // y of the drawing area's bottom edge
    float axisOffset;  // design units from the first tile column's left edge to the axis
    int32_t automaticOrientation;     // 1 while "Automatic" is chosen
    int32_t orientation;              // 0 automatic (still to be resolved), 1 portrait, 2 landscape
    float minorStep, majorStep;       // grid steps
    float gridOffset;                 // x of the first vertical grid line within the drawing area
    float footerBand, headerBand;     // between the drawing area and the bottom and top margins
    float rulerBand;                  // right of the drawing area, for the height labels
    int32_t pageCount;                // pages of the outline
    int32_t extraRows, extraColumns;  // tile rows and columns, each minus 1
    int32_t includeGuideMarks;        // "Include Guide Marks"
    int32_t fitsAtFullSize;           // the last layout needed one page at full size
    int32_t fitToOnePage;             // "Fit to 1 Page"
    float scalePercent;               // printed size in percent of full size
    int32_t include3DView;            // "Include 3D View"
    int32_t pictureSize;              // 0 Small, 1 Medium, 2 Large, 3 XLarge
    float pictureHalfSize;            // half the side of the square 3D picture
};
