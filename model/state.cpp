// The one definition of every process-wide variable, the colour slot table and the reset that
// zeroes the whole state (the start values themselves are given by InitDefaults at start-up).
#include "model/state.h"

#include <cmath>
#include <cstring>

const ColorSlotInfo ColorSlotTable[ColorSlotCount] = {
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

BlockRecord DesignBlocks[BlockSlots];
BlockRecord TemplateBlocks[BlockSlots];
BlockRecord PatternRows[BlockSlots][2];
BlockRecord SwapBlocks[BlockSlots];
BlockRecord BlockBuffers[2];

int32_t BlockCount;
int32_t MaxBlocks;
int32_t SelectedBlock;
int32_t TopViewMode;
int32_t PetalCount;
int32_t CenterHole;
int32_t ComplexEndTop;
int32_t ComplexEndBottom;
std::string DesignPath;

DotPoint OutlinePoints[OutlineRows][OutlineBlocks][4];
CurvePointRow BezierPoints[BezierRows];
CurvePointRow CrossSectionOutline[CrossSectionRows];
int32_t BezierPointCount;
int32_t CrossSectionPointCount;

ColorSet CurrentColors;
ColorSet DefaultColors;
ColorSet SavedColors;

int32_t PixelsPerInch;
float MillimetresPerPixel;
int32_t MetricUnits;
float WoodLength;
float WoodWidth;
float WoodRadius;
float WoodAspect;
float FeatureSize;
float GrowShrinkFactor;
float DrillDiameter;
float DrillDepth;
int32_t DrillChoice;
int32_t WallThickness;
int32_t FitToWoodLength;
int32_t FitToWoodWidth;
int32_t AllowFlatSides;
int32_t ShowAllDesignDots;
int32_t ShowDimensions;
int32_t SettingsLoaded;
std::string DesignerName;

int32_t DesignRadius;
int32_t DesignHeight;
int32_t DesignMinHeight;

int32_t UndoLimit;
int32_t UndoCount;
int32_t UndoIndex;

int32_t RunFlag;

int32_t ProfileViewPanX;
int32_t ProfileViewPanY;
float ProfileViewZoomX;
float ProfileViewZoomY;
int32_t TopViewPanX;
int32_t TopViewPanY;
float TopViewZoomX;
float TopViewZoomY;
float GridMajorSpacing;
float GridMinorSpacing;
int32_t DraggedDot;
int32_t DraggedDotSide;
int32_t MirrorDotSide;
int32_t LastMouseX;
int32_t LastMouseY;
int32_t DimensionScaleMode;
int32_t AlignVerticalArmed;
int32_t AlignHorizontalArmed;
int32_t AlignTangentArmed;

float ModelTiltAngle;
float ModelSpinAngle;
float CameraHeight;
int32_t LightDistance;
float LightIntensity;
int32_t SavedLightDistance;
float SavedLightIntensity;
int32_t MeshCreated;
int32_t UserTextureLoaded;
int32_t ExampleShotCounter;
int32_t PreviewDragActive;

int32_t TemplateBlockCount;
int32_t TemplateShown;
int32_t TemplateOriginX;
int32_t TemplateOriginY;
std::string TemplatePath;
std::string PatternPath;
int32_t PatternRowCount;
PatternBlockSetting PatternBlockSettings[BlockSlots];
PatternGroup PatternGroups[BlockSlots];
int32_t PatternGroupCount;
int32_t PatternDialogStep;
int32_t PatternState;
int32_t PatternLoaded;
int32_t PatternDialogBaseId;
int32_t RandomBlockCount;
int32_t RandomBlockCountMode;
int32_t NewDesignSmoothness;
int32_t SmoothnessScope;
int32_t ApplyScope;

int32_t PrintState;
std::string PrintTextLine;
std::string DesignName;
std::string PrintDate;

template <typename T>
static void Zero(T& value) {
    std::memset(static_cast<void*>(&value), 0, sizeof(value));
}

void ResetProgramState() {
    Zero(DesignBlocks);
    Zero(TemplateBlocks);
    Zero(PatternRows);
    Zero(SwapBlocks);
    Zero(BlockBuffers);
    Zero(OutlinePoints);
    Zero(BezierPoints);
    Zero(CrossSectionOutline);
    Zero(CurrentColors);
    Zero(DefaultColors);
    Zero(SavedColors);
    Zero(PatternBlockSettings);
    Zero(PatternGroups);

    int32_t* ints[] = {&BlockCount,
                       &MaxBlocks,
                       &SelectedBlock,
                       &TopViewMode,
                       &PetalCount,
                       &CenterHole,
                       &ComplexEndTop,
                       &ComplexEndBottom,
                       &BezierPointCount,
                       &CrossSectionPointCount,
                       &PixelsPerInch,
                       &MetricUnits,
                       &DrillChoice,
                       &WallThickness,
                       &FitToWoodLength,
                       &FitToWoodWidth,
                       &AllowFlatSides,
                       &ShowAllDesignDots,
                       &ShowDimensions,
                       &SettingsLoaded,
                       &DesignRadius,
                       &DesignHeight,
                       &DesignMinHeight,
                       &UndoLimit,
                       &UndoCount,
                       &UndoIndex,
                       &RunFlag,
                       &ProfileViewPanX,
                       &ProfileViewPanY,
                       &TopViewPanX,
                       &TopViewPanY,
                       &DraggedDot,
                       &DraggedDotSide,
                       &MirrorDotSide,
                       &LastMouseX,
                       &LastMouseY,
                       &DimensionScaleMode,
                       &AlignVerticalArmed,
                       &AlignHorizontalArmed,
                       &AlignTangentArmed,
                       &LightDistance,
                       &SavedLightDistance,
                       &MeshCreated,
                       &UserTextureLoaded,
                       &ExampleShotCounter,
                       &PreviewDragActive,
                       &TemplateBlockCount,
                       &TemplateShown,
                       &TemplateOriginX,
                       &TemplateOriginY,
                       &PatternRowCount,
                       &PatternGroupCount,
                       &PatternDialogStep,
                       &PatternState,
                       &PatternLoaded,
                       &PatternDialogBaseId,
                       &RandomBlockCount,
                       &RandomBlockCountMode,
                       &NewDesignSmoothness,
                       &SmoothnessScope,
                       &ApplyScope,
                       &PrintState};
    for (int32_t* p : ints) *p = 0;

    float* floats[] = {
        &MillimetresPerPixel, &WoodLength,       &WoodWidth,        &WoodRadius,
        &WoodAspect,          &FeatureSize,      &GrowShrinkFactor, &DrillDiameter,
        &DrillDepth,          &ProfileViewZoomX, &ProfileViewZoomY, &TopViewZoomX,
        &TopViewZoomY,        &GridMajorSpacing, &GridMinorSpacing, &ModelTiltAngle,
        &ModelSpinAngle,      &CameraHeight,     &LightIntensity,   &SavedLightIntensity};
    for (float* p : floats) *p = 0.0f;

    std::string* texts[] = {&DesignPath,    &DesignerName, &TemplatePath, &PatternPath,
                            &PrintTextLine, &DesignName,   &PrintDate};
    for (std::string* p : texts) p->clear();
}

void ResetCurrentColors() { CurrentColors = DefaultColors; }

void DeriveWoodRadiusAndAspect() {
    WoodRadius = WoodWidth / 2.0f;
    if (MetricUnits) WoodRadius = WoodRadius / 2.54f;
    WoodAspect = WoodLength / WoodWidth;
}
