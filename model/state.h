// The whole process-wide state of Spindora in one record with the start value of every variable:
// the design, template and pattern, the curve tables, the colours, the units and settings, the
// views and the 3D preview. Each variable is also reachable by its own name, an alias of its
// field, so the program reads `BlockCount`, never `State.BlockCount`.
#pragma once

#include <cstdint>
#include <string>

#include "model/records.h"

namespace StartValues {

// Block records 0..19 of a fresh design: 16 segments, 5 dots, a two-dot cross-section of one
// segment drawn from the design's own top view, and zero dots. The spare 21st record is zero.
constexpr BlockRecord FreshBlock = {16, 5, 1, 2, 0, {}};
struct DesignTable {
    BlockRecord blocks[BlockSlots];
};
constexpr DesignTable FreshDesign() {
    DesignTable table{};
    for (int block = 0; block < BlockSlots - 1; ++block) table.blocks[block] = FreshBlock;
    return table;
}

}  // namespace StartValues

struct ProgramState {
    // ---- Design and selection ---------------------------------------------------------------
    StartValues::DesignTable Design = StartValues::FreshDesign();
    BlockRecord TemplateBlocks[BlockSlots] = {};
    BlockRecord PatternRows[BlockSlots][2] = {};
    BlockRecord SwapBlocks[BlockSlots] = {};
    BlockRecord BlockBuffers[2] = {};  // [1] is the block clipboard
    int32_t BlockCount = 5;
    int32_t MaxBlocks = 20;
    int32_t SelectedBlock = 0;
    int32_t TopViewMode = TopViewPetal;
    int32_t PetalCount = 32;
    int32_t CenterHole = 0;
    // The radius (design units) of the hole the last Drill Through cut, scaled with the widths
    // since; -1 before any. The sheet's drill note tells it while CenterHole is set.
    float CenterHoleRadius = -1;
    int32_t ComplexEndTop = 0;
    int32_t ComplexEndBottom = 0;
    // The records of the faces those toggles added, following their blocks through the edits;
    // -1 when no face was added or the design was replaced since.
    int32_t EndFaceTopBlock = -1;
    int32_t EndFaceBottomBlock = -1;
    std::string DesignPath;

    // ---- Curves -----------------------------------------------------------------------------
    DotPoint OutlinePoints[OutlineRows][OutlineBlocks][4] = {};
    CurvePointRow BezierPoints[BezierRows] = {};
    CurvePointRow CrossSectionOutline[CrossSectionRows] = {};
    int32_t BezierPointCount = 0;
    int32_t CrossSectionPointCount = 0;

    // ---- Colours ----------------------------------------------------------------------------
    ColorSet CurrentColors = FactoryColors();
    ColorSet DefaultColors = FactoryColors();
    ColorSet SavedColors = {};

    // ---- Units, wood and feature settings ---------------------------------------------------
    int32_t PixelsPerInch = 80;
    float MillimetresPerPixel = 0.3175f;
    int32_t MetricUnits = 0;
    float WoodLength = 2.0f;  // user units
    float WoodWidth = 6.0f;   // user units
    float WoodRadius = 3.0f;  // inches, whatever the unit setting
    float WoodAspect = 2.0f / 6.0f;
    float FeatureSize = 0.5f;
    float GrowShrinkFactor = 1.15f;
    float DrillDiameter = 0.5f;
    float DrillDepth = 1.0f;
    int32_t DrillChoice = 0;
    int32_t WallThickness = 20;  // eightieths of the user unit
    int32_t FitToWoodLength = 0;
    int32_t FitToWoodWidth = 0;
    int32_t AllowFlatSides = 0;
    int32_t ShowAllDesignDots = 0;
    int32_t ShowDimensions = 1;
    int32_t SettingsLoaded = 0;
    std::string DesignerName;

    // ---- Design extents (design units) ------------------------------------------------------
    int32_t DesignRadius = 0;
    int32_t DesignHeight = 0;
    int32_t DesignMinHeight = 0;

    // ---- Undo -------------------------------------------------------------------------------
    // The snapshots of a run are numbered from 0 in the order they are written; number n lives
    // in slot n % 100. Undo and Redo walk the numbers from UndoOldest to UndoNewest, never past
    // either end; -1 before the first snapshot.
    int32_t UndoLimit = 99;
    int32_t UndoPosition = -1;  // the snapshot that holds the current state
    int32_t UndoOldest = -1;  // the oldest one Undo can still reach (at most 99 before the newest)
    int32_t UndoNewest = -1;  // the newest one, which Redo reaches last
    int32_t UndoIndex = -1;   // the slot of UndoPosition
    // 1 for a slot whose snapshot could not be written in this run: it holds an older design.
    int32_t UndoSlotUnwritten[UndoSlots] = {};
    // Beside each slot, what the Complex End Faces items knew of its design, and a digest of the
    // text written into it: a file found as it was written is this run's own snapshot.
    EndFaceMarks UndoSlotEndFaces[UndoSlots] = {};
    uint64_t UndoSlotDigest[UndoSlots] = {};
    // The design's text (as a snapshot holds it) of the state UndoPosition names: an action that
    // leaves the design at this text writes no snapshot.
    std::string UndoStateText;
    // 1 once the user has been told that a snapshot could not be written.
    int32_t UndoFailureReported = 0;

    // ---- Application ------------------------------------------------------------------------
    int32_t RunFlag = 1;

    // ---- Menu bar ---------------------------------------------------------------------------
    // Items a command offers, enabled from then on until another command takes them back; each
    // item's rule is a line of the command table (app/commands.cpp).
    int32_t SaveOffered = 0;          // Save: since Open Design or Save Design As
    int32_t CloseTextureOffered = 0;  // Close Texture: from Open Texture to Close Texture
    int32_t PasteOffered = 0;         // the paste items: since Copy Block or Ctrl+C
    // The Make Pattern items: with the template shown, until Close Pattern.
    int32_t PatternMakingOffered = 0;
    // Save Pattern, Design and Template from Pattern: since a pattern was made or opened, until
    // Close Pattern; Close Pattern the same, and also since a template was read.
    int32_t PatternOffered = 0;
    int32_t ClosePatternOffered = 0;
    // What each item of the menu bar shows, by menu id, as the menu states were last shown, so
    // that bringing them up to date touches only the items that change.
    MenuItemShown ShownMenuItems[MenuIdSlots] = {};

    // ---- 2D views ---------------------------------------------------------------------------
    int32_t ProfileViewPanX = 0;
    int32_t ProfileViewPanY = 0;
    float ProfileViewZoomX = 1.0f;
    float ProfileViewZoomY = 1.0f;
    int32_t TopViewPanX = 0;
    int32_t TopViewPanY = 0;
    float TopViewZoomX = 1.0f;
    float TopViewZoomY = 1.0f;
    float GridMajorSpacing = 80.0f;
    float GridMinorSpacing = 20.0f;
    int32_t DraggedDot = 0;
    int32_t DraggedDotSide = 0;
    int32_t MirrorDotSide = 0;
    int32_t LastMouseX = 0;
    int32_t LastMouseY = 0;
    int32_t DimensionScaleMode = 0;
    int32_t AlignVerticalArmed = 0;
    int32_t AlignHorizontalArmed = 0;
    int32_t AlignTangentArmed = 0;

    // ---- 3D preview (camera and lights are placed by the scene set-up) ----------------------
    float ModelTiltAngle = 0;  // radians
    float ModelSpinAngle = 0;  // radians
    float CameraHeight = 0;
    int32_t LightDistance = 0;
    float LightIntensity = 0;
    int32_t SavedLightDistance = 0;
    float SavedLightIntensity = 0;
    int32_t MeshCreated = 0;
    int32_t UserTextureLoaded = 0;
    int32_t ExampleShotCounter = 0;
    int32_t PreviewDragActive = 0;
    int32_t PreviewBitmapSaved = 0;  // the last print's capture of the 3D View was written

    // ---- Templates, patterns and generation -------------------------------------------------
    int32_t TemplateBlockCount = 0;
    int32_t TemplateShown = 0;
    int32_t TemplateOriginX = 0;
    int32_t TemplateOriginY = 0;
    int32_t TemplateOutlinePointCount = 0;
    std::string TemplatePath;
    std::string PatternPath;
    int32_t PatternRowCount = 0;
    PatternBlockSetting PatternBlockSettings[BlockSlots] = {};
    PatternGroup PatternGroups[BlockSlots] = {};
    int32_t PatternRowOfBlock[BlockSlots] = {};  // the pattern row each design block came from
    int32_t PatternGroupCount = 0;
    int32_t PatternDialogStep = 0;
    int32_t PatternDialogRows = 0;    // block rows of the open Pattern Design window
    int32_t PatternDialogGroups = 0;  // group rows it shows in its second step
    int32_t PatternState = 0;
    int32_t PatternLoaded = 0;
    int32_t PatternDialogBaseId = 600;
    int32_t RandomBlockCount = 7;
    int32_t RandomBlockCountMode = 0;  // 0 maximum, 1 minimum, 2 exactly
    int32_t NewDesignSmoothness = 0;
    int32_t SmoothnessScope = 0;
    int32_t ApplyScope = 0;
    // What Cancel of Profile Smoothness and Number of Blocks puts back, kept while they are open:
    // each block's segments from before the preview first changed it (-1 where it never did),
    // and the block count of new designs from the opening.
    int32_t SavedProfileSegments[BlockSlots] = {};
    int32_t SavedRandomBlockCount = 0;

    // ---- Printing ---------------------------------------------------------------------------
    PrintLayout PrintState = {};
    std::string PrintTextLine;
    std::string DesignName;
    std::string PrintDate;
};

// The one instance.
extern ProgramState State;

// Every variable back at its start value (the settings file is not read); tests start from it.
void ResetProgramState();
// Copies the factory colours into the current colours.
void ResetCurrentColors();
// Derives WoodRadius (inches) and WoodAspect from the wood size.
void DeriveWoodRadiusAndAspect();

// ---- The variables by name ----------------------------------------------------------------------

inline constexpr auto& DesignBlocks = State.Design.blocks;
inline constexpr auto& TemplateBlocks = State.TemplateBlocks;
inline constexpr auto& PatternRows = State.PatternRows;
inline constexpr auto& SwapBlocks = State.SwapBlocks;
inline constexpr auto& BlockBuffers = State.BlockBuffers;
inline constexpr auto& BlockClipboard = State.BlockBuffers[1];
inline constexpr auto& BlockCount = State.BlockCount;
inline constexpr auto& MaxBlocks = State.MaxBlocks;
inline constexpr auto& SelectedBlock = State.SelectedBlock;
inline constexpr auto& TopViewMode = State.TopViewMode;
inline constexpr auto& PetalCount = State.PetalCount;
inline constexpr auto& CenterHole = State.CenterHole;
inline constexpr auto& CenterHoleRadius = State.CenterHoleRadius;
inline constexpr auto& ComplexEndTop = State.ComplexEndTop;
inline constexpr auto& ComplexEndBottom = State.ComplexEndBottom;
inline constexpr auto& EndFaceTopBlock = State.EndFaceTopBlock;
inline constexpr auto& EndFaceBottomBlock = State.EndFaceBottomBlock;
inline constexpr auto& DesignPath = State.DesignPath;

inline constexpr auto& OutlinePoints = State.OutlinePoints;
inline constexpr auto& BezierPoints = State.BezierPoints;
inline constexpr auto& CrossSectionOutline = State.CrossSectionOutline;
inline constexpr auto& BezierPointCount = State.BezierPointCount;
inline constexpr auto& CrossSectionPointCount = State.CrossSectionPointCount;

inline constexpr auto& CurrentColors = State.CurrentColors;
inline constexpr auto& DefaultColors = State.DefaultColors;
inline constexpr auto& SavedColors = State.SavedColors;
inline uint32_t& CurrentColor(ColorSlot slot) { return CurrentColors.colors[slot]; }

inline constexpr auto& PixelsPerInch = State.PixelsPerInch;
inline constexpr auto& MillimetresPerPixel = State.MillimetresPerPixel;
inline constexpr auto& MetricUnits = State.MetricUnits;
inline constexpr auto& WoodLength = State.WoodLength;
inline constexpr auto& WoodWidth = State.WoodWidth;
inline constexpr auto& WoodRadius = State.WoodRadius;
inline constexpr auto& WoodAspect = State.WoodAspect;
inline constexpr auto& FeatureSize = State.FeatureSize;
inline constexpr auto& GrowShrinkFactor = State.GrowShrinkFactor;
inline constexpr auto& DrillDiameter = State.DrillDiameter;
inline constexpr auto& DrillDepth = State.DrillDepth;
inline constexpr auto& DrillChoice = State.DrillChoice;
inline constexpr auto& WallThickness = State.WallThickness;
inline constexpr auto& FitToWoodLength = State.FitToWoodLength;
inline constexpr auto& FitToWoodWidth = State.FitToWoodWidth;
inline constexpr auto& AllowFlatSides = State.AllowFlatSides;
inline constexpr auto& ShowAllDesignDots = State.ShowAllDesignDots;
inline constexpr auto& ShowDimensions = State.ShowDimensions;
inline constexpr auto& SettingsLoaded = State.SettingsLoaded;
inline constexpr auto& DesignerName = State.DesignerName;

inline constexpr auto& DesignRadius = State.DesignRadius;
inline constexpr auto& DesignHeight = State.DesignHeight;
inline constexpr auto& DesignMinHeight = State.DesignMinHeight;

inline constexpr auto& UndoLimit = State.UndoLimit;
inline constexpr auto& UndoPosition = State.UndoPosition;
inline constexpr auto& UndoOldest = State.UndoOldest;
inline constexpr auto& UndoNewest = State.UndoNewest;
inline constexpr auto& UndoIndex = State.UndoIndex;
inline constexpr auto& UndoSlotUnwritten = State.UndoSlotUnwritten;
inline constexpr auto& UndoSlotEndFaces = State.UndoSlotEndFaces;
inline constexpr auto& UndoSlotDigest = State.UndoSlotDigest;
inline constexpr auto& UndoStateText = State.UndoStateText;
inline constexpr auto& UndoFailureReported = State.UndoFailureReported;

inline constexpr auto& RunFlag = State.RunFlag;

inline constexpr auto& SaveOffered = State.SaveOffered;
inline constexpr auto& CloseTextureOffered = State.CloseTextureOffered;
inline constexpr auto& PasteOffered = State.PasteOffered;
inline constexpr auto& PatternMakingOffered = State.PatternMakingOffered;
inline constexpr auto& PatternOffered = State.PatternOffered;
inline constexpr auto& ClosePatternOffered = State.ClosePatternOffered;
inline constexpr auto& ShownMenuItems = State.ShownMenuItems;

inline constexpr auto& ProfileViewPanX = State.ProfileViewPanX;
inline constexpr auto& ProfileViewPanY = State.ProfileViewPanY;
inline constexpr auto& ProfileViewZoomX = State.ProfileViewZoomX;
inline constexpr auto& ProfileViewZoomY = State.ProfileViewZoomY;
inline constexpr auto& TopViewPanX = State.TopViewPanX;
inline constexpr auto& TopViewPanY = State.TopViewPanY;
inline constexpr auto& TopViewZoomX = State.TopViewZoomX;
inline constexpr auto& TopViewZoomY = State.TopViewZoomY;
inline constexpr auto& GridMajorSpacing = State.GridMajorSpacing;
inline constexpr auto& GridMinorSpacing = State.GridMinorSpacing;
inline constexpr auto& DraggedDot = State.DraggedDot;
inline constexpr auto& DraggedDotSide = State.DraggedDotSide;
inline constexpr auto& MirrorDotSide = State.MirrorDotSide;
inline constexpr auto& LastMouseX = State.LastMouseX;
inline constexpr auto& LastMouseY = State.LastMouseY;
inline constexpr auto& DimensionScaleMode = State.DimensionScaleMode;
inline constexpr auto& AlignVerticalArmed = State.AlignVerticalArmed;
inline constexpr auto& AlignHorizontalArmed = State.AlignHorizontalArmed;
inline constexpr auto& AlignTangentArmed = State.AlignTangentArmed;

inline constexpr auto& ModelTiltAngle = State.ModelTiltAngle;
inline constexpr auto& ModelSpinAngle = State.ModelSpinAngle;
inline constexpr auto& CameraHeight = State.CameraHeight;
inline constexpr auto& LightDistance = State.LightDistance;
inline constexpr auto& LightIntensity = State.LightIntensity;
inline constexpr auto& SavedLightDistance = State.SavedLightDistance;
inline constexpr auto& SavedLightIntensity = State.SavedLightIntensity;
inline constexpr auto& MeshCreated = State.MeshCreated;
inline constexpr auto& UserTextureLoaded = State.UserTextureLoaded;
inline constexpr auto& ExampleShotCounter = State.ExampleShotCounter;
inline constexpr auto& PreviewDragActive = State.PreviewDragActive;
inline constexpr auto& PreviewBitmapSaved = State.PreviewBitmapSaved;

inline constexpr auto& TemplateBlockCount = State.TemplateBlockCount;
inline constexpr auto& TemplateShown = State.TemplateShown;
inline constexpr auto& TemplateOriginX = State.TemplateOriginX;
inline constexpr auto& TemplateOriginY = State.TemplateOriginY;
inline constexpr auto& TemplateOutlinePointCount = State.TemplateOutlinePointCount;
inline constexpr auto& TemplatePath = State.TemplatePath;
inline constexpr auto& PatternPath = State.PatternPath;
inline constexpr auto& PatternRowCount = State.PatternRowCount;
inline constexpr auto& PatternBlockSettings = State.PatternBlockSettings;
inline constexpr auto& PatternGroups = State.PatternGroups;
inline constexpr auto& PatternRowOfBlock = State.PatternRowOfBlock;
inline constexpr auto& PatternGroupCount = State.PatternGroupCount;
inline constexpr auto& PatternDialogStep = State.PatternDialogStep;
inline constexpr auto& PatternDialogRows = State.PatternDialogRows;
inline constexpr auto& PatternDialogGroups = State.PatternDialogGroups;
inline constexpr auto& PatternState = State.PatternState;
inline constexpr auto& PatternLoaded = State.PatternLoaded;
inline constexpr auto& PatternDialogBaseId = State.PatternDialogBaseId;
inline constexpr auto& RandomBlockCount = State.RandomBlockCount;
inline constexpr auto& RandomBlockCountMode = State.RandomBlockCountMode;
inline constexpr auto& NewDesignSmoothness = State.NewDesignSmoothness;
inline constexpr auto& SmoothnessScope = State.SmoothnessScope;
inline constexpr auto& ApplyScope = State.ApplyScope;
inline constexpr auto& SavedProfileSegments = State.SavedProfileSegments;
inline constexpr auto& SavedRandomBlockCount = State.SavedRandomBlockCount;

inline constexpr auto& PrintState = State.PrintState;
inline constexpr auto& PrintTextLine = State.PrintTextLine;
inline constexpr auto& DesignName = State.DesignName;
inline constexpr auto& PrintDate = State.PrintDate;
