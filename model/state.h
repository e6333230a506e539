// The whole process-wide state of Spindora: the block records, the curve arrays, the colours and
// every state variable, grouped as the program uses them. One instance of each, defined in
// state.cpp.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

// ---- Records ------------------------------------------------------------------------------------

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

// One block of a design, bottom block first; dots[dot][side][view].
struct BlockRecord {
    int32_t profileSegments;
    int32_t profileDotCount;
    int32_t crossSectionSegments;
    int32_t crossSectionDotCount;
    int32_t crossSectionType;  // 0 top view, 1 template, 2 circle, N >= 3 polygon
    DotPoint dots[7][2][3];
};

// One row of the curve arrays: four (x, y) pairs (pair 0 the design's, pair 1 the template's, ...).
struct CurvePointRow {
    float pairs[4][2];
};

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
extern const ColorSlotInfo ColorSlotTable[ColorSlotCount];

// ---- Sizes and constants ------------------------------------------------------------------------

constexpr int BlockSlots = 21;   // records of a design; MaxBlocks of them in use at most
constexpr int OutlineRows = 34;  // rows of OutlinePoints per block
constexpr int OutlineBlocks = 20;
constexpr int BezierRows = 100;
constexpr int CrossSectionRows = 3500;
constexpr int TextFieldMax = 255;  // characters of a text field read from a file

// ---- Rounding -----------------------------------------------------------------------------------

// A real turned into a whole number: to the nearest, halves to the even neighbour.
inline int32_t RoundHalfEven(float v) { return static_cast<int32_t>(std::nearbyint(v)); }

// ---- Design and selection -----------------------------------------------------------------------

extern BlockRecord DesignBlocks[BlockSlots];
extern BlockRecord TemplateBlocks[BlockSlots];
extern BlockRecord PatternRows[BlockSlots][2];
extern BlockRecord SwapBlocks[BlockSlots];
extern BlockRecord BlockBuffers[2];
#define BlockClipboard (BlockBuffers[1])

extern int32_t BlockCount;
extern int32_t MaxBlocks;
extern int32_t SelectedBlock;
extern int32_t TopViewMode;  // 26 polygon, 27 petal
extern int32_t PetalCount;
extern int32_t CenterHole;
extern int32_t ComplexEndTop;
extern int32_t ComplexEndBottom;
extern std::string DesignPath;

constexpr int32_t TopViewPolygon = 26;
constexpr int32_t TopViewPetal = 27;

// ---- Curves -------------------------------------------------------------------------------------

extern DotPoint OutlinePoints[OutlineRows][OutlineBlocks][4];
extern CurvePointRow BezierPoints[BezierRows];
extern CurvePointRow CrossSectionOutline[CrossSectionRows];
extern int32_t BezierPointCount;
extern int32_t CrossSectionPointCount;

// ---- Colours ------------------------------------------------------------------------------------

extern ColorSet CurrentColors;
extern ColorSet DefaultColors;
extern ColorSet SavedColors;

inline uint32_t& CurrentColor(ColorSlot slot) { return CurrentColors.colors[slot]; }

// ---- Units, wood and feature settings -----------------------------------------------------------

extern int32_t PixelsPerInch;
extern float MillimetresPerPixel;
extern int32_t MetricUnits;
extern float WoodLength;
extern float WoodWidth;
extern float WoodRadius;  // inches, whatever the unit setting
extern float WoodAspect;
extern float FeatureSize;
extern float GrowShrinkFactor;
extern float DrillDiameter;
extern float DrillDepth;
extern int32_t DrillChoice;
extern int32_t WallThickness;  // eightieths of the user unit
extern int32_t FitToWoodLength;
extern int32_t FitToWoodWidth;
extern int32_t AllowFlatSides;
extern int32_t ShowAllDesignDots;
extern int32_t ShowDimensions;
extern int32_t SettingsLoaded;
extern std::string DesignerName;

// ---- Design extents (design units) --------------------------------------------------------------

extern int32_t DesignRadius;
extern int32_t DesignHeight;
extern int32_t DesignMinHeight;

// ---- Undo ---------------------------------------------------------------------------------------

extern int32_t UndoLimit;
extern int32_t UndoCount;
extern int32_t UndoIndex;

// ---- Application --------------------------------------------------------------------------------

extern int32_t RunFlag;

// ---- 2D views -----------------------------------------------------------------------------------

extern int32_t ProfileViewPanX;
extern int32_t ProfileViewPanY;
extern float ProfileViewZoomX;
extern float ProfileViewZoomY;
extern int32_t TopViewPanX;
extern int32_t TopViewPanY;
extern float TopViewZoomX;
extern float TopViewZoomY;
extern float GridMajorSpacing;
extern float GridMinorSpacing;
extern int32_t DraggedDot;
extern int32_t DraggedDotSide;
extern int32_t MirrorDotSide;
extern int32_t LastMouseX;
extern int32_t LastMouseY;
extern int32_t DimensionScaleMode;
extern int32_t AlignVerticalArmed;
extern int32_t AlignHorizontalArmed;
extern int32_t AlignTangentArmed;

// ---- 3D preview ---------------------------------------------------------------------------------

extern float ModelTiltAngle;  // radians
extern float ModelSpinAngle;  // radians
extern float CameraHeight;
extern int32_t LightDistance;
extern float LightIntensity;
extern int32_t SavedLightDistance;
extern float SavedLightIntensity;
extern int32_t MeshCreated;
extern int32_t UserTextureLoaded;
extern int32_t ExampleShotCounter;
extern int32_t PreviewDragActive;

// ---- Templates, patterns and generation ---------------------------------------------------------

extern int32_t TemplateBlockCount;
extern int32_t TemplateShown;
extern int32_t TemplateOriginX;
extern int32_t TemplateOriginY;
extern std::string TemplatePath;
extern std::string PatternPath;
extern int32_t PatternRowCount;
extern PatternBlockSetting PatternBlockSettings[BlockSlots];
extern PatternGroup PatternGroups[BlockSlots];
extern int32_t PatternGroupCount;
extern int32_t PatternDialogStep;
extern int32_t PatternState;
extern int32_t PatternLoaded;
extern int32_t PatternDialogBaseId;
extern int32_t RandomBlockCount;
extern int32_t RandomBlockCountMode;  // 0 maximum, 1 minimum, 2 exactly
extern int32_t NewDesignSmoothness;
extern int32_t SmoothnessScope;
extern int32_t ApplyScope;

// ---- Printing -----------------------------------------------------------------------------------

extern int32_t PrintState;
extern std::string PrintTextLine;
extern std::string DesignName;
extern std::string PrintDate;

// ---- Start values -------------------------------------------------------------------------------

// Zeroes every variable above; tests call it to start from a clean state.
void ResetProgramState();
// Copies the factory colours into the current colours.
void ResetCurrentColors();
// Derives WoodRadius (inches) and WoodAspect from the wood size; keeps both finite.
void DeriveWoodRadiusAndAspect();
