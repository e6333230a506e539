// The main window's handler and the commands behind the menu bar and the keyboard shortcuts:
// every pick runs its command, then the common refresh of the views and the 3D model; every pick
// and every key ends with the one undo snapshot of what it changed.
#include <cmath>

#include "app/app.h"
#include "blocks/blocks.h"
#include "editing/editing.h"
#include "files/files.h"
#include "generation/generation.h"
#include "model/design.h"
#include "model/lookup.h"
#include "model/state.h"
#include "model/units.h"
#include "platform/engine3d.h"
#include "platform/toolkit.h"
#include "preview3d/preview3d.h"
#include "printing/printing.h"
#include "views/views.h"
#include "windows/menu_ids.h"
#include "windows/windows.h"

namespace {

void EnableItems(std::initializer_list<int> ids, bool enabled) {
    for (int id : ids) SetMenuItemEnabled(MainWindow, id, enabled);
}

// Fit to Wood Width (axis 0) or Length (axis 1): switched on, the design is scaled once so that
// its half width or height meets the wood; every refresh keeps it fitted after an edit.
void ToggleFitToWood(int32_t axis) {
    int32_t& flag = axis == 0 ? FitToWoodWidth : FitToWoodLength;
    int id = axis == 0 ? CmdFitToWoodWidth : CmdFitToWoodLength;
    flag = !flag;
    SetMenuItemChecked(MainWindow, id, flag != 0);
    if (!flag) return;
    if (axis == 0) {
        AllowFlatSides = 0;
        SetMenuItemChecked(MainWindow, CmdAllowFlatSides, false);
    }
    ComputeDesignExtents();
    // A design without width or height gives no finite factor: it is then left as it is.
    FitDesignToWood(axis, FitInSingle);
    ComputeProfileOutlines(ViewFront);
    Refresh(RefreshFrontAndSide);
}

void ToggleAllowFlatSides() {
    AllowFlatSides = !AllowFlatSides;
    SetMenuItemChecked(MainWindow, CmdAllowFlatSides, AllowFlatSides != 0);
    if (AllowFlatSides) {
        FitToWoodWidth = 0;
        SetMenuItemChecked(MainWindow, CmdFitToWoodWidth, false);
    }
}

void ToggleMetric() {
    MetricUnits = !MetricUnits;
    SetMenuItemChecked(MainWindow, CmdUseMetricDimensions, MetricUnits != 0);
    for (float* value : {&DrillDiameter, &DrillDepth, &FeatureSize, &WoodWidth, &WoodLength})
        *value = MetricUnits ? *value * CentimetresPerInch : *value / CentimetresPerInch;
    WallThickness = RoundHalfEven(MetricUnits ? float(WallThickness) * CentimetresPerInch
                                              : float(WallThickness) / CentimetresPerInch);
}

void SetTemplateItems(bool shown) {
    TemplateShown = shown ? 1 : 0;
    EnableItems({CmdCloseTemplate, CmdMakeQuickPattern, CmdMakeStandardPattern,
                 CmdMoveTemplateLocation, CmdSwapTemplateWithDesign},
                shown);
}

// A modal dialog, then the front view and the side profile redrawn and the 3D model rebuilt,
// whether the dialog was left with OK or not.
void ShowModalThenRepaint(DialogRecord& dialog) {
    ShowModalDialog(dialog, nullptr);
    Refresh(RefreshFrontAndSide);
}

// The items that need a stored or opened pattern.
void SetPatternItems(bool enabled) {
    EnableItems({CmdDesignAndTemplateFromPattern, CmdClosePattern, CmdSavePattern}, enabled);
}

void KeepSelectionInDesign() {
    if (SelectedBlock > BlockCount - 1) SelectedBlock = BlockCount - 1;
}

// A pattern pairs the design with the template, so it needs one; without it nothing changes.
bool TemplateForPattern() {
    if (TemplateShown == 1) return true;
    ShowMessageBox(&MainWindow, "Need to Open or Create Template first", "Warning",
                   BoxOk | BoxIconWarning);
    return false;
}

// A refused pattern (no template, different block counts) changes nothing, not even the
// settings of a pattern loaded before.
void MakeQuickPattern() {
    if (!TemplateForPattern() || !StorePattern()) return;
    ResetPatternSettings();
    SetPatternItems(true);
}

void MakeStandardPattern() {
    if (!TemplateForPattern()) return;
    // A pattern loaded before keeps its settings: the window starts from them.
    bool fresh = PatternLoaded == 0;
    if (!StorePattern()) return;
    if (fresh) ResetPatternSettings();
    StartStandardPattern();
    SetPatternItems(true);
}

// The file's rows come back as design and template, and a new design is drawn between them. A
// cancelled or refused file leaves design and template as they were.
void OpenPatternFile() {
    if (!OpenPattern()) return;
    NewDesign();
    // The template carries the design's cross-section; its blocks come from the file below.
    MakeTemplateFromDesign();
    TemplateShown = 1;
    EnableItems({CmdCloseTemplate, CmdSavePattern, CmdMoveTemplateLocation,
                 CmdSwapTemplateWithDesign, CmdClosePattern, CmdMakeQuickPattern,
                 CmdMakeStandardPattern, CmdDesignAndTemplateFromPattern},
                true);
    CopyPatternToDesignAndTemplate();
    NewDesign();
}

void ClosePattern() {
    PatternLoaded = 0;
    PatternState = 0;
    ResetPatternSettings();
    EnableItems({CmdClosePattern, CmdDesignAndTemplateFromPattern, CmdMakeQuickPattern,
                 CmdMakeStandardPattern, CmdSavePattern},
                false);
}

// Copy Block from the menu or Ctrl+C: the clipboard is filled, so both paste items can be used.
void CopySelectedBlock() {
    CopyBlock(SelectedBlockInUse());
    EnableItems({CmdPasteBlockAbove, CmdPasteBlockBelow}, true);
}

struct CommandEntry {
    int id;
    void (*run)();
};

const CommandEntry Commands[] = {
    {CmdNewDesign, [] { NewDesign(); }},
    {CmdOpenDesign,
     [] {
         OpenDesign();
         SetMenuItemEnabled(MainWindow, CmdSaveDesign, true);
     }},
    {CmdSaveDesign, [] { SaveDesign(0); }},
    {CmdSaveDesignAs,
     [] {
         SaveDesign(1);
         SetMenuItemEnabled(MainWindow, CmdSaveDesign, true);
     }},
    {CmdOpenTexture,
     [] {
         UserTextureLoaded = 0;
         SetMenuItemEnabled(MainWindow, CmdCloseTexture, true);
         OpenTextureFile();
     }},
    {CmdCloseTexture,
     [] {
         UserTextureLoaded = 0;
         SetMenuItemEnabled(MainWindow, CmdCloseTexture, false);
         LoadDefaultTexture();
     }},
    {CmdPrint,
     [] {
         RenderFrame();
         SavePreviewBitmap();
         PrintDesign();
     }},
    {CmdQuit, [] { ConfirmQuit(); }},
    {CmdUndo, [] { Undo(); }},
    {CmdRedo, [] { Redo(); }},
    {CmdFitToWoodWidth, [] { ToggleFitToWood(0); }},
    {CmdFitToWoodLength, [] { ToggleFitToWood(1); }},
    {CmdAllowFlatSides, ToggleAllowFlatSides},
    {CmdShowAllDesignDots,
     [] {
         ShowAllDesignDots = !ShowAllDesignDots;
         SetMenuItemChecked(MainWindow, CmdShowAllDesignDots, ShowAllDesignDots != 0);
     }},
    {CmdHideDimensions,
     [] {
         ShowDimensions = !ShowDimensions;
         SetMenuItemChecked(MainWindow, CmdHideDimensions, ShowDimensions == 0);
     }},
    {CmdUseMetricDimensions, ToggleMetric},
    {CmdOpenTemplate,
     [] {
         // Only a file that gave the template its blocks shows it.
         if (OpenTemplate()) SetTemplateItems(true);
     }},
    {CmdCloseTemplate, [] { SetTemplateItems(false); }},
    {CmdMakeTemplateFromDesign,
     [] {
         MakeTemplateFromDesign();
         SetTemplateItems(true);
     }},
    {CmdSwapTemplateWithDesign,
     [] {
         if (TemplateShown == 1) SwapTemplateWithDesign();
         KeepSelectionInDesign();
     }},
    {CmdOpenPattern, OpenPatternFile},
    {CmdClosePattern, ClosePattern},
    {CmdMakeQuickPattern, MakeQuickPattern},
    {CmdMakeStandardPattern, MakeStandardPattern},
    {CmdSavePattern,
     [] {
         if (PatternLoaded == 1) SavePattern();
     }},
    {CmdDesignAndTemplateFromPattern,
     [] {
         CopyPatternToDesignAndTemplate();
         KeepSelectionInDesign();
     }},
    {CmdRandomizeBlock, [] { RandomizeBlock(ViewSide, SideRight, 1, SelectedBlockInUse()); }},
    {CmdCopyBlock, CopySelectedBlock},
    {CmdNewCylinder,
     [] {
         NewCylinder();
         StraightenDotsInColumns(0);
     }},
    {CmdStraightenVerticalTop, [] { StraightenSidesInColumns(1); }},
    {CmdStraightenVerticalBottom, [] { StraightenSidesInColumns(0); }},
    {CmdStraightenBetweenSquares, StraightenSidesBetweenInColumns},
    {CmdHollowModel, [] { HollowModel(WallThicknessInDesignUnits(WallThickness)); }},
    {CmdDrillTop, DrillTop},
    {CmdDrillBottom, DrillBottom},
    {CmdDrillThrough, DrillThrough},
    {CmdDishTop, DishTop},
    {CmdDishBottom, DishBottom},
    {CmdStepDishTop, StepDishTop},
    {CmdStepDishBottom, StepDishBottom},
    {CmdComplexEndFaceTop, [] { ToggleComplexEndFace(1); }},
    {CmdComplexEndFaceBottom, [] { ToggleComplexEndFace(0); }},
    {CmdGrowHeight, [] { ScaleDesign(1, 1, GrowShrinkFactor); }},
    {CmdGrowWidth, [] { ScaleDesign(0, 1, GrowShrinkFactor); }},
    {CmdGrowBoth, [] { ScaleDesign(2, 1, GrowShrinkFactor); }},
    {CmdShrinkHeight, [] { ScaleDesign(1, -1, GrowShrinkFactor); }},
    {CmdShrinkWidth, [] { ScaleDesign(0, -1, GrowShrinkFactor); }},
    {CmdShrinkBoth, [] { ScaleDesign(2, -1, GrowShrinkFactor); }},
    {CmdFlipDesign, FlipDesign},
    {CmdShowSolid, [] { dxSetObjectFill(ModelMesh, FillSolid); }},
    {CmdShowWireframe, [] { dxSetObjectFill(ModelMesh, FillWireframe); }},
    {CmdShowPoints, [] { dxSetObjectFill(ModelMesh, FillPoints); }},
    {CmdAdjustLight, [] { ShowModelessDialog(LightControlsDialog, &MainWindow); }},
    {CmdNumberOfBlocks, [] { ShowModelessDialog(BlockCountDialog, &MainWindow); }},
    {CmdProfileSmoothness, [] { ShowModelessDialog(ProfileSmoothnessDialog, &MainWindow); }},
    {CmdWallThickness, [] { ShowModelessDialog(WallThicknessDialog, &MainWindow); }},
    {CmdSetGrowShrinkScale, [] { ShowModalDialog(ScaleDialog, nullptr); }},
    {CmdSetFeatureSize, [] { ShowModalDialog(FeatureSizeDialog, nullptr); }},
    {CmdSetDrillSize,
     [] {
         RenderFrame();
         ShowModalDialog(DrillSizeDialog, nullptr);
     }},
    // These three change what the Front View draws, so it is redrawn before the common refresh.
    {CmdSetWoodSize, [] { ShowModalThenRepaint(WoodSizeDialog); }},
    {CmdMoveTemplateLocation, [] { ShowModalThenRepaint(TemplateLocationDialog); }},
    {CmdSetColors, [] { ShowModalThenRepaint(ColorsDialog); }},
    {CmdShowHelp, ShowHelpBox},
    {CmdShowAbout, ShowAboutBox},
};

// A key with the commands it runs with Ctrl held and without, and the menu-bar items that run the
// same commands (0 for none): those items show the key beside their captions.
struct ShortcutEntry {
    int key;
    void (*withCtrl)();
    void (*withoutCtrl)();
    int withCtrlItem = 0;
    int withoutCtrlItem = 0;
};

const ShortcutEntry Shortcuts[] = {
    {'P',
     [] {
         SavePreviewBitmap();
         PrintDesign();
     },
     nullptr, CmdPrint},
    {'C', CopySelectedBlock, nullptr, CmdCopyBlock},
    {'V', [] { RunSelectedBlockCommand(CmdPasteBlockAbove); }, [] { AlignVerticalArmed = 1; },
     CmdPasteBlockAbove},
    // Cut: the paste items keep their state.
    {'X',
     [] {
         int32_t block = SelectedBlockInUse();
         CopyBlock(block);
         DeleteBlock(block);
     },
     nullptr},
    {'Z', [] { Undo(); }, nullptr, CmdUndo},
    {'Y', [] { Redo(); }, nullptr, CmdRedo},
    {'U', nullptr, [] { RunSelectedBlockCommand(CmdMoveBlockUp); }, 0, CmdMoveBlockUp},
    {'W', nullptr, [] { RunSelectedBlockCommand(CmdMoveBlockDown); }, 0, CmdMoveBlockDown},
    {'N', nullptr, [] { NewDesign(); }, 0, CmdNewDesign},
    {'Q', nullptr, [] { SaveExampleBitmap(); }},
    {'F', nullptr, FlipDesign, 0, CmdFlipDesign},
    {'S', nullptr, [] { RunSelectedBlockCommand(CmdStraightenDots); }, 0, CmdStraightenDots},
    // As "Vertical with Bottom Square".
    {'I', nullptr, [] { StraightenSidesInColumns(0); }, 0, CmdStraightenVerticalBottom},
    {'L', nullptr, [] { RunSelectedBlockCommand(CmdLevelDots); }, 0, CmdLevelDots},
    {'H', nullptr, [] { AlignHorizontalArmed = 1; }},
    {'D', nullptr, [] { AlignTangentArmed = 1; }},
};

}  // namespace

void RunMenuCommand(int id) {
    if (RunSelectedBlockCommand(id)) return;
    if (const CommandEntry* command = FindRow(Commands, id)) command->run();
}

void HandleShortcutKey(int key) {
    bool ctrl = GetAsyncKeyState(VkControl) != 0;
    for (const ShortcutEntry& entry : Shortcuts) {
        if (entry.key != key) continue;
        void (*run)() = ctrl ? entry.withCtrl : entry.withoutCtrl;
        if (run) run();
        break;
    }
    // Every window's keys end here, so this is where a key's change of the design is recorded.
    SnapshotIfDesignChanged();
}

void ShowShortcutKeysInMenuBar() {
    for (const ShortcutEntry& entry : Shortcuts) {
        std::string key(1, char(entry.key));
        if (entry.withCtrlItem) SetMenuItemKeyText(MainWindow, entry.withCtrlItem, "Ctrl+" + key);
        if (entry.withoutCtrlItem) SetMenuItemKeyText(MainWindow, entry.withoutCtrlItem, key);
    }
}

void ShowAboutBox() {
    ShowMessageBox(&MainWindow,
                   "Spindora 1.0 (2026), a designer for objects turned on a wood lathe.\n"
                   "https://spindora.example.org",
                   "About", BoxOk | BoxIconInformation);
}

void ShowHelpBox() {
    ShowMessageBox(&MainWindow,
                   "Tutorials, examples and downloads: https://spindora.example.org\n\n"
                   "Help with Spindora: https://help.spindora.example.org",
                   "Help", BoxOk | BoxIconInformation);
}

int MainWindowProc() {
    switch (CurrentMessage.id) {
        case MsgEnterIdle:
            break;
        case CloseRequest:
            ConfirmQuit();
            break;
        case MsgKeyDown:
            HandleShortcutKey(CurrentMessage.keyCode);
            break;
        case MsgSize:
            ArrangeViewWindows();
            break;
        case MenuPick:
            RunMenuCommand(CurrentMessage.menuId);
            Refresh(RefreshCommon);
            // After the refresh, which may fit the design to the wood. Undo and Redo walk the
            // history instead of adding to it: what the refresh fitted belongs to the state
            // they brought back.
            if (CurrentMessage.menuId == CmdUndo || CurrentMessage.menuId == CmdRedo)
                KeepShownDesignAsCurrent();
            else
                SnapshotIfDesignChanged();
            break;
        default:
            break;
    }
    return 0;
}
