// The handlers of the "Front View" window and its canvas: the tool bar's view and scale buttons,
// the space and F keys, the layout on resize, and the canvas's mouse, wheel, keys and pop-up
// block menu, which it builds anew on every right-button release.
#include <vector>

#include "app/app.h"
#include "app/menu_commands.h"
#include "blocks/blocks.h"
#include "generation/random.h"
#include "model/state.h"
#include "model/windows.h"
#include "preview3d/preview3d.h"
#include "views/views.h"

namespace {

// ---- Tool bar -----------------------------------------------------------------------------------

void FrontAndModel() {
    DrawProfileView(FrontViewCanvas, ViewFront);
    BuildModelMesh();
}

void Zoom(int32_t direction) {
    ZoomProfileView(direction);
    DrawProfileView(FrontViewCanvas, ViewFront);
    FrontAndModel();
}

void Pan(int32_t dx, int32_t dy) {
    ProfileViewPanX += dx;
    ProfileViewPanY += dy;
    FrontAndModel();
}

struct FrontButton {
    int id;
    void (*action)();
};

// A scale button only arms its mode: the next press in the canvas performs it.
const FrontButton FrontButtons[] = {
    {221, [] { NewDesignForView(1); }},  // Generate New Design
    {222, FlipDesign},                   // Flip Design
    {223, [] { DimensionScaleMode = 3; }},
    {224, [] { DimensionScaleMode = 2; }},
    {225, [] { DimensionScaleMode = 1; }},
    {226, [] { Zoom(1); }},
    {227, [] { Zoom(-1); }},
    {228, [] { Pan(0, -20); }},  // Move Up
    {229, [] { Pan(0, 20); }},   // Move Down
    {230, [] { Pan(-20, 0); }},  // Move Left
    {231, [] { Pan(20, 0); }},   // Move Right
    {232,
     [] {
         ProfileViewPanX = ProfileViewPanY = 0;
         ProfileViewZoomX = ProfileViewZoomY = 1.0f;
         FrontAndModel();
     }},
};

// ---- Pop-up block menu --------------------------------------------------------------------------

constexpr int BlockMenuFlat = 51;

const MenuLine BlockMenuLines[] = {
    {Item, "New Design", CmdNewDesign},
    {Item, "Flip", CmdFlipDesign},
    {Separator, "", 0},
    {SubMenu, "Insert", 0},
    {SubMenu, "Bead", 0},
    {Item, "Above", CmdInsertBeadAbove},
    {Item, "Below", CmdInsertBeadBelow},
    {EndSubMenu, "", 0},
    {SubMenu, "Cove", 0},
    {Item, "Above", CmdInsertCoveAbove},
    {Item, "Below", CmdInsertCoveBelow},
    {EndSubMenu, "", 0},
    {SubMenu, "Groove", 0},
    {Item, "Above", CmdInsertGrooveAbove},
    {Item, "Below", CmdInsertGrooveBelow},
    {EndSubMenu, "", 0},
    {SubMenu, "Block", 0},
    {Item, "Above", CmdInsertBlockAbove},
    {Item, "Below", CmdInsertBlockBelow},
    {EndSubMenu, "", 0},
    {EndSubMenu, "", 0},
    {SubMenu, "Convert Selected Block To...", 0},
    {Item, "Bead", CmdConvertBlockToBead},
    {Item, "Cove", CmdConvertBlockToCove},
    {Item, "Flat", BlockMenuFlat},
    {EndSubMenu, "", 0},
    {SubMenu, "Move Selected Block...", 0},
    {Item, "Up", CmdMoveBlockUp},
    {Item, "Down", CmdMoveBlockDown},
    {EndSubMenu, "", 0},
    {Item, "Randomize Selected Block", CmdRandomizeBlock},
    {Item, "Straighten Dots in Selected Block", CmdStraightenDots},
    {Item, "Delete Selected Block", CmdDeleteBlock},
};

struct BlockCommand {
    int id;
    void (*run)();
};

// The picks whose commands exist; any other pick only repaints and rebuilds.
const BlockCommand BlockCommands[] = {
    {CmdNewDesign, [] { NewDesignForView(1); }},
    {CmdFlipDesign, FlipDesign},
    {CmdRandomizeBlock, [] { RandomizeBlock(ViewSide, SideRight, 1, SelectedBlock); }},
};

MenuHandle BuildBlockMenu() { return BuildMenus(BlockMenuLines).front().menu; }

// No hit test: the menu acts on the block selected before.
void ShowBlockMenu(int x, int y) {
    MenuHandle menu = BuildBlockMenu();
    TrackPopupMenu(menu, FrontViewCanvas, x, y);
    DestroyMenuHandle(menu);
}

void RunBlockCommand(int id) {
    for (const BlockCommand& command : BlockCommands)
        if (command.id == id) {
            command.run();
            break;
        }
}

// ---- Canvas -------------------------------------------------------------------------------------

// The dialog places itself by the mouse position of the double click, kept as the last press.
void EditDotByDoubleClick() {
    LastMouseX = CurrentMessage.mouseX;
    LastMouseY = CurrentMessage.mouseY;
    HitTestDots(FrontViewCanvas);
    if (DraggedDot > 0) ShowModalDialog(DotLocationDialog, nullptr);
    DraggedDot = 0;
    RepaintFrontAndSideTwice();
}

}  // namespace

int FrontViewFrameProc() {
    switch (CurrentMessage.id) {
        case MsgChar:
            if (CurrentMessage.keyCode == ' ') NewDesignForView(0);
            if (CurrentMessage.keyCode == 'F' || CurrentMessage.keyCode == 'f') FlipDesign();
            FrontAndModel();
            break;
        case MsgSize: {
            // The tool bar follows the new width; the canvas fills the rest below it.
            ControlCommand(FrontViewToolBar, ToolBarAutoSize, 0, 0, "");
            Rect frame = GetControlRect(FrontViewFrame);
            int w = frame.width, h = frame.height;
            SetControlRect(FrontViewCanvas, 0, 45, w - 15, h - 80);
            break;
        }
        case MsgControl:
            if (CurrentMessage.notifyCode != 0) break;
            for (const FrontButton& button : FrontButtons)
                if (button.id == CurrentMessage.controlId) button.action();
            break;
        default:
            break;
    }
    return 0;
}

int FrontViewCanvasProc() {
    switch (CurrentMessage.id) {
        case MsgKeyDown:
            HandleShortcutKey(CurrentMessage.keyCode);
            StepSelectionByKeypad();
            break;
        case MsgMenuPick:
            RunBlockCommand(CurrentMessage.menuId);
            RepaintFrontAndSideTwice();
            break;
        case MsgLeftDown:
            FrontViewPress();
            break;
        case MsgMouseMove:
            FrontViewDrag();
            break;
        case MsgLeftUp:
            FrontViewRelease();
            break;
        case MsgLeftDoubleClick:
            EditDotByDoubleClick();
            break;
        case MsgRightUp:
            ShowBlockMenu(CurrentMessage.mouseX, CurrentMessage.mouseY);
            break;
        case MsgPaint:
            // Exposure and resize: the picture is made again from the design, and the model
            // with it.
            DrawProfileView(FrontViewCanvas, ViewFront);
            BuildModelMesh();
            break;
        case MsgMouseWheel:
            // Toward the user zooms in; the view zooms about its origin, not the mouse.
            ZoomProfileView((CurrentMessage.wParam & WheelTowardUser) ? 1 : -1);
            DrawProfileView(FrontViewCanvas, ViewFront);
            DrawProfileView(SideViewWindow, ViewSide);
            BuildModelMesh();
            break;
        default:
            break;
    }
    return 0;
}
