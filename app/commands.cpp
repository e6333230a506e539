// The command table, one row for every command of the menu bar, the shortcut keys and the Front
// View's pop-up block menu, and the main window's handler: every pick runs its command, then the
// common refresh of the views and the 3D model; every pick and every key ends with the one undo
// snapshot of what it changed.
#include "app/commands.h"

#include <cmath>

#include "app/app.h"
#include "blocks/blocks.h"
#include "editing/editing.h"
#include "editing/menu_ids.h"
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
#include "windows/windows.h"

namespace {

// ---- What the commands run ----------------------------------------------------------------------

// A block command on the selected block (the one in use), as the Block Actions menu, the keys and
// the pop-up block menu run it.
template <void (*Operation)(int32_t block)>
void OnSelectedBlock() {
    Operation(SelectedBlockInUse());
}

// Fit to Wood Width (axis 0) or Length (axis 1): switched on, the design is scaled once so that
// its half width or height meets the wood; every refresh keeps it fitted after an edit.
void ToggleFitToWood(int32_t axis) {
    int32_t& flag = axis == 0 ? FitToWoodWidth : FitToWoodLength;
    flag = !flag;
    if (!flag) return;
    if (axis == 0) AllowFlatSides = 0;
    ComputeDesignExtents();
    // A design without width or height gives no finite factor: it is then left as it is.
    FitDesignToWood(axis, FitInSingle);
    ComputeProfileOutlines(ViewFront);
    Refresh(RefreshFrontAndSide);
}

void ToggleAllowFlatSides() {
    AllowFlatSides = !AllowFlatSides;
    if (AllowFlatSides) FitToWoodWidth = 0;
}

void ToggleMetric() {
    MetricUnits = !MetricUnits;
    for (float* value : {&DrillDiameter, &DrillDepth, &FeatureSize, &WoodWidth, &WoodLength})
        *value = MetricUnits ? *value * CentimetresPerInch : *value / CentimetresPerInch;
    WallThickness = RoundHalfEven(MetricUnits ? float(WallThickness) * CentimetresPerInch
                                              : float(WallThickness) / CentimetresPerInch);
}

// The template shown or hidden; the two Make Pattern items are offered with it.
void ShowTemplate(bool shown) {
    TemplateShown = shown ? 1 : 0;
    PatternMakingOffered = TemplateShown;
}

// A modal dialog, then the front view and the side profile redrawn and the 3D model rebuilt,
// whether the dialog was left with OK or not.
void ShowModalThenRepaint(DialogRecord& dialog) {
    ShowModalDialog(dialog, nullptr);
    Refresh(RefreshFrontAndSide);
}

// A stored or opened pattern offers the items that need one.
void OfferPattern() { PatternOffered = ClosePatternOffered = 1; }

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
    OfferPattern();
}

void MakeStandardPattern() {
    if (!TemplateForPattern()) return;
    // A pattern loaded before keeps its settings: the window starts from them.
    bool fresh = PatternLoaded == 0;
    if (!StorePattern()) return;
    if (fresh) ResetPatternSettings();
    StartStandardPattern();
    OfferPattern();
}

// The file's rows come back as design and template, and a new design is drawn between them. A
// cancelled or refused file leaves design and template as they were.
void OpenPatternFile() {
    if (!OpenPattern()) return;
    NewDesign();
    // The template carries the design's cross-section; its blocks come from the file below.
    MakeTemplateFromDesign();
    ShowTemplate(true);
    OfferPattern();
    CopyPatternToDesignAndTemplate();
    NewDesign();
}

void ClosePattern() {
    PatternLoaded = 0;
    PatternState = 0;
    ResetPatternSettings();
    PatternMakingOffered = PatternOffered = ClosePatternOffered = 0;
}

// Copy Block from the menu or Ctrl+C: the clipboard is filled, so both paste items can be used.
void CopySelectedBlock() {
    CopyBlock(SelectedBlockInUse());
    PasteOffered = 1;
}

// Ctrl+X: the paste items keep their state.
void CutSelectedBlock() {
    int32_t block = SelectedBlockInUse();
    CopyBlock(block);
    DeleteBlock(block);
}

// The Print item renders a frame first; Ctrl+P does not, since the capture renders one itself.
void PrintDesignWithPicture() {
    SavePreviewBitmap();
    PrintDesign();
}

// ---- When the items are enabled and checked -----------------------------------------------------

bool TemplateIsShown() { return TemplateShown != 0; }
bool PatternMakingIsOffered() { return PatternMakingOffered != 0; }
bool PatternIsOffered() { return PatternOffered != 0; }
bool PasteIsOffered() { return PasteOffered != 0; }

// ---- The table ----------------------------------------------------------------------------------

// The menu bar's order and submenus are its layout (app/menus.cpp), the pop-up's its own
// (editing/block_menu.cpp); both name the rows by id.
const Command Commands[] = {
    // File
    {.id = CmdNewDesign,
     .caption = "New Design",
     .key = PlainKey('N'),
     .run = [] { NewDesign(); },
     // Shown as asked from the Front View, with its own frame rendered.
     .popupRun = [] { NewDesignForView(ViewSide); }},
    {.id = CmdOpenDesign,
     .caption = "&Open Design",
     .run =
         [] {
             OpenDesign();
             SaveOffered = 1;
         }},
    {.id = CmdOpenTexture,
     .caption = "&Open Texture",
     .run =
         [] {
             UserTextureLoaded = 0;
             CloseTextureOffered = 1;
             OpenTextureFile();
         }},
    {.id = CmdCloseTexture,
     .caption = "&Close Texture",
     .run =
         [] {
             UserTextureLoaded = 0;
             CloseTextureOffered = 0;
             LoadDefaultTexture();
         },
     .enabled = [] { return CloseTextureOffered != 0; }},
    {.id = CmdSaveDesign,
     .caption = "Save",
     .run = [] { SaveDesign(0); },
     .enabled = [] { return SaveOffered != 0; }},
    {.id = CmdSaveDesignAs,
     .caption = "&Save Design As...",
     .run =
         [] {
             SaveDesign(1);
             SaveOffered = 1;
         }},
    {.id = CmdPrint,
     .caption = "&Print",
     .key = CtrlKey('P'),
     .run =
         [] {
             RenderFrame();
             PrintDesignWithPicture();
         },
     .keyRun = PrintDesignWithPicture},
    {.id = CmdQuit, .caption = "&Quit", .run = [] { ConfirmQuit(); }},

    // Edit: offered while there is a snapshot to go to; the keys go whether or not.
    {.id = CmdUndo,
     .caption = "Undo",
     .key = CtrlKey('Z'),
     .run = [] { Undo(); },
     .enabled = UndoPossible},
    {.id = CmdRedo,
     .caption = "&Redo",
     .key = CtrlKey('Y'),
     .run = [] { Redo(); },
     .enabled = RedoPossible},

    // Preferences
    {.id = CmdNumberOfBlocks,
     .caption = "Number of Blocks",
     .run = [] { ShowModelessDialog(BlockCountDialog, &MainWindow); }},
    {.id = CmdProfileSmoothness,
     .caption = "Profile Smoothness",
     .run = [] { ShowModelessDialog(ProfileSmoothnessDialog, &MainWindow); }},
    // These three change what the Front View draws, so it is redrawn before the common refresh.
    {.id = CmdSetWoodSize,
     .caption = "Set Wood Size",
     .run = [] { ShowModalThenRepaint(WoodSizeDialog); }},
    {.id = CmdFitToWoodWidth,
     .caption = "Fit to Wood Width",
     .run = [] { ToggleFitToWood(0); },
     .checked = [] { return FitToWoodWidth != 0; }},
    {.id = CmdFitToWoodLength,
     .caption = "Fit to Wood Length",
     .run = [] { ToggleFitToWood(1); },
     .checked = [] { return FitToWoodLength != 0; }},
    {.id = CmdAllowFlatSides,
     .caption = "Allow Flat Sides",
     .run = ToggleAllowFlatSides,
     .checked = [] { return AllowFlatSides != 0; }},
    {.id = CmdSetColors,
     .caption = "Set Colors",
     .run = [] { ShowModalThenRepaint(ColorsDialog); }},
    {.id = CmdShowAllDesignDots,
     .caption = "Show All Design Dots",
     .run = [] { ShowAllDesignDots = !ShowAllDesignDots; },
     .checked = [] { return ShowAllDesignDots != 0; }},
    {.id = CmdHideDimensions,
     .caption = "Hide Dimensions",
     .run = [] { ShowDimensions = !ShowDimensions; },
     .checked = [] { return ShowDimensions == 0; }},
    {.id = CmdUseMetricDimensions,
     .caption = "Use Metric Dimensions",
     .run = ToggleMetric,
     .checked = [] { return MetricUnits != 0; }},

    // Template
    {.id = CmdOpenTemplate,
     .caption = "&Open Template",
     .run =
         [] {
             // Only a file that gave the template its blocks shows it; it also offers Close
             // Pattern.
             if (!OpenTemplate()) return;
             ClosePatternOffered = 1;
             ShowTemplate(true);
         }},
    {.id = CmdCloseTemplate,
     .caption = "Close Template",
     .run = [] { ShowTemplate(false); },
     .enabled = TemplateIsShown},
    {.id = CmdMakeTemplateFromDesign,
     .caption = "Make Template from Design",
     .run =
         [] {
             MakeTemplateFromDesign();
             ShowTemplate(true);
         }},
    {.id = CmdSwapTemplateWithDesign,
     .caption = "Swap Template with Design",
     .run =
         [] {
             if (TemplateShown == 1) SwapTemplateWithDesign();
             KeepSelectionInDesign();
         },
     .enabled = TemplateIsShown},
    {.id = CmdMoveTemplateLocation,
     .caption = "Move Template Location",
     .run = [] { ShowModalThenRepaint(TemplateLocationDialog); },
     .enabled = TemplateIsShown},

    // Pattern
    {.id = CmdOpenPattern, .caption = "&Open Pattern", .run = OpenPatternFile},
    {.id = CmdClosePattern,
     .caption = "&Close Pattern",
     .run = ClosePattern,
     .enabled = [] { return ClosePatternOffered != 0; }},
    {.id = CmdMakeQuickPattern,
     .caption = "Make &Quick Pattern",
     .run = MakeQuickPattern,
     .enabled = PatternMakingIsOffered},
    {.id = CmdMakeStandardPattern,
     .caption = "Make &Standard Pattern",
     .run = MakeStandardPattern,
     .enabled = PatternMakingIsOffered},
    {.id = CmdSavePattern,
     .caption = "&Save Pattern",
     .run =
         [] {
             if (PatternLoaded == 1) SavePattern();
         },
     .enabled = PatternIsOffered},
    {.id = CmdDesignAndTemplateFromPattern,
     .caption = "Design and Template from Pattern",
     .run =
         [] {
             CopyPatternToDesignAndTemplate();
             KeepSelectionInDesign();
         },
     .enabled = PatternIsOffered},

    // Actions
    {.id = CmdNewCylinder,
     .caption = "New Cylinder",
     .run =
         [] {
             NewCylinder();
             StraightenDotsInColumns(0);
         }},
    {.id = CmdFlipDesign,
     .caption = "&Flip Design",
     .popupCaption = "Flip",
     .key = PlainKey('F'),
     .run = FlipDesign},
    {.id = CmdStraightenVerticalTop,
     .caption = "Vertical with Top Square",
     .run = [] { StraightenSidesInColumns(1); }},
    {.id = CmdStraightenVerticalBottom,
     .caption = "Vertical with Bottom Square",
     .key = PlainKey('I'),
     .run = [] { StraightenSidesInColumns(0); }},
    {.id = CmdStraightenBetweenSquares,
     .caption = "Between Bottom and Top Square",
     .run = StraightenSidesBetweenInColumns},
    {.id = CmdWallThickness,
     .caption = "Wall Thickness",
     .run = [] { ShowModelessDialog(WallThicknessDialog, &MainWindow); }},
    {.id = CmdHollowModel,
     .caption = "Hollow Model",
     .run = [] { HollowModel(WallThicknessInDesignUnits(WallThickness)); }},
    {.id = CmdSetDrillSize,
     .caption = "Set Drill Size",
     .run =
         [] {
             RenderFrame();
             ShowModalDialog(DrillSizeDialog, nullptr);
         }},
    {.id = CmdDrillTop, .caption = "Top", .run = DrillTop},
    {.id = CmdDrillBottom, .caption = "Bottom", .run = DrillBottom},
    {.id = CmdDrillThrough, .caption = "Through", .run = DrillThrough},
    {.id = CmdDishTop, .caption = "Top", .run = DishTop},
    {.id = CmdDishBottom, .caption = "Bottom", .run = DishBottom},
    {.id = CmdStepDishTop, .caption = "Top", .run = StepDishTop},
    {.id = CmdStepDishBottom, .caption = "Bottom", .run = StepDishBottom},
    {.id = CmdSetFeatureSize,
     .caption = "Set Bead/Cove/Groove/Block Size",
     .run = [] { ShowModalDialog(FeatureSizeDialog, nullptr); }},
    {.id = CmdInsertBeadAbove, .caption = "Above", .run = OnSelectedBlock<InsertBeadAbove>},
    {.id = CmdInsertBeadBelow, .caption = "Below", .run = OnSelectedBlock<InsertBeadBelow>},
    {.id = CmdInsertCoveAbove, .caption = "Above", .run = OnSelectedBlock<InsertCoveAbove>},
    {.id = CmdInsertCoveBelow, .caption = "Below", .run = OnSelectedBlock<InsertCoveBelow>},
    {.id = CmdInsertGrooveAbove, .caption = "Above", .run = OnSelectedBlock<InsertGrooveAbove>},
    {.id = CmdInsertGrooveBelow, .caption = "Below", .run = OnSelectedBlock<InsertGrooveBelow>},
    {.id = CmdInsertBlockAbove, .caption = "Above", .run = OnSelectedBlock<InsertBlockAbove>},
    {.id = CmdInsertBlockBelow, .caption = "Below", .run = OnSelectedBlock<InsertBlockBelow>},
    {.id = CmdSetGrowShrinkScale,
     .caption = "Set Scale for Grow/Shrink",
     .run = [] { ShowModalDialog(ScaleDialog, nullptr); }},
    {.id = CmdGrowHeight, .caption = "Height", .run = [] { ScaleDesign(1, 1, GrowShrinkFactor); }},
    {.id = CmdGrowWidth, .caption = "Width", .run = [] { ScaleDesign(0, 1, GrowShrinkFactor); }},
    {.id = CmdGrowBoth, .caption = "Both", .run = [] { ScaleDesign(2, 1, GrowShrinkFactor); }},
    {.id = CmdShrinkHeight,
     .caption = "Height",
     .run = [] { ScaleDesign(1, -1, GrowShrinkFactor); }},
    {.id = CmdShrinkWidth, .caption = "Width", .run = [] { ScaleDesign(0, -1, GrowShrinkFactor); }},
    {.id = CmdShrinkBoth, .caption = "Both", .run = [] { ScaleDesign(2, -1, GrowShrinkFactor); }},
    {.id = CmdComplexEndFaceTop,
     .caption = "Top",
     .run = [] { ToggleComplexEndFace(1); },
     .checked = [] { return ComplexEndTop != 0; }},
    {.id = CmdComplexEndFaceBottom,
     .caption = "Bottom",
     .run = [] { ToggleComplexEndFace(0); },
     .checked = [] { return ComplexEndBottom != 0; }},

    // Block Actions
    {.id = CmdCopyBlock, .caption = "Copy Block", .key = CtrlKey('C'), .run = CopySelectedBlock},
    // Ctrl+V pastes whether the items are offered or not.
    {.id = CmdPasteBlockAbove,
     .caption = "Paste Copied Block Above",
     .key = CtrlKey('V'),
     .run = OnSelectedBlock<PasteBlockAbove>,
     .enabled = PasteIsOffered},
    {.id = CmdPasteBlockBelow,
     .caption = "Paste Copied Block Below",
     .run = OnSelectedBlock<PasteBlockBelow>,
     .enabled = PasteIsOffered},
    {.id = CmdDeleteBlock,
     .caption = "Delete Block",
     .popupCaption = "Delete Selected Block",
     .run = OnSelectedBlock<DeleteBlock>},
    {.id = CmdConvertBlockToBead,
     .caption = "Convert Block to Bead",
     .popupCaption = "Bead",
     .run = OnSelectedBlock<ConvertBlockToBead>},
    {.id = CmdConvertBlockToCove,
     .caption = "Convert Block to Cove",
     .popupCaption = "Cove",
     .run = OnSelectedBlock<ConvertBlockToCove>},
    // Flat is the pop-up's name for straightening the block's dots.
    {.id = CmdConvertBlockToFlat,
     .popupCaption = "Flat",
     .run = OnSelectedBlock<StraightenDotsInColumns>},
    {.id = CmdMoveBlockUp,
     .caption = "Move Block Up",
     .popupCaption = "Up",
     .key = PlainKey('U'),
     .run = OnSelectedBlock<MoveBlockUp>},
    {.id = CmdMoveBlockDown,
     .caption = "Move Block Down",
     .popupCaption = "Down",
     .key = PlainKey('W'),
     .run = OnSelectedBlock<MoveBlockDown>},
    {.id = CmdRandomizeBlock,
     .caption = "Randomize Block",
     .popupCaption = "Randomize Selected Block",
     .run = [] { RandomizeBlock(ViewSide, SideRight, 1, SelectedBlockInUse()); }},
    {.id = CmdStraightenDots,
     .caption = "Straighten Dots",
     .popupCaption = "Straighten Dots in Selected Block",
     .key = PlainKey('S'),
     .run = OnSelectedBlock<StraightenDotsInColumns>},
    {.id = CmdLevelDots,
     .caption = "Level Dots",
     .key = PlainKey('L'),
     .run = OnSelectedBlock<LevelDotsInColumns>},

    // View
    {.id = CmdShowSolid, .caption = "Solid", .run = [] { dxSetObjectFill(ModelMesh, FillSolid); }},
    {.id = CmdShowWireframe,
     .caption = "&Wireframe",
     .run = [] { dxSetObjectFill(ModelMesh, FillWireframe); }},
    {.id = CmdShowPoints,
     .caption = "&Point",
     .run = [] { dxSetObjectFill(ModelMesh, FillPoints); }},
    {.id = CmdAdjustLight,
     .caption = "Adjust Light",
     .run = [] { ShowModelessDialog(LightControlsDialog, &MainWindow); }},

    // Help
    {.id = CmdShowHelp, .caption = "&Help", .run = ShowHelpBox},
    {.id = CmdShowAbout, .caption = "&About", .run = ShowAboutBox},

    // Keys of their own: the cut, the example picture, and the click tools they arm.
    {.key = CtrlKey('X'), .run = CutSelectedBlock},
    {.key = PlainKey('Q'), .run = [] { SaveExampleBitmap(); }},
    {.key = PlainKey('V'), .run = [] { AlignVerticalArmed = 1; }},
    {.key = PlainKey('H'), .run = [] { AlignHorizontalArmed = 1; }},
    {.key = PlainKey('D'), .run = [] { AlignTangentArmed = 1; }},
};

}  // namespace

std::span<const Command> AllCommands() { return Commands; }

const Command* FindCommand(int id) { return id == 0 ? nullptr : FindRow(Commands, id); }

const char* PopupCaption(int id) {
    const Command* command = FindCommand(id);
    if (!command) return "";
    if (command->popupCaption) return command->popupCaption;
    return command->caption ? command->caption : "";
}

void RunPopupCommand(int id) {
    const Command* command = FindCommand(id);
    if (!command) return;
    void (*run)() = command->popupRun ? command->popupRun : command->run;
    if (run) run();
}

void RunMenuCommand(int id) {
    const Command* command = FindCommand(id);
    if (command && command->run) command->run();
}

void HandleShortcutKey(int key) {
    bool ctrl = GetAsyncKeyState(VkControl) != 0;
    for (const Command& command : Commands) {
        if (command.key.key != key || command.key.ctrl != ctrl) continue;
        void (*run)() = command.keyRun ? command.keyRun : command.run;
        if (run) run();
        break;
    }
    // Every window's keys end here, so this is where a key's change of the design is recorded.
    SnapshotIfDesignChanged();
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
    ShowMenuStates();
    return 0;
}
