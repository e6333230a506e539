// The handlers of the two view windows and what they hold: the "3D View" frame with its tool bar
// and 3D screen, the "Front View" frame with its tool bar and canvas. The mouse editing itself
// and the camera's moves live below; these handlers only route the messages, end each action
// that may change the design (a typed key, a tool-bar click, a pop-up pick) with its snapshot,
// and every message with the menu states.
#include "app/app.h"
#include "app/commands.h"
#include "app/toolbars.h"
#include "blocks/blocks.h"
#include "editing/editing.h"
#include "files/files.h"
#include "generation/generation.h"
#include "model/state.h"
#include "preview3d/preview3d.h"
#include "views/views.h"
#include "windows/windows.h"

namespace {

// The keys both views take as typed characters: space makes a new design (shown as asked from
// `view`), F or f flips the design.
void TypedViewKey(int32_t view) {
    int key = CurrentMessage.keyCode;
    if (key == ' ') NewDesignForView(view);
    if (key == 'F' || key == 'f') FlipDesign();
}

// A key pressed into a view's window reaches the shortcut table, as from the main window and the
// canvas, so the keys work wherever the user clicked last. F is left to its typed character
// (TypedViewKey): it would otherwise flip the design twice.
void ViewShortcutKey() {
    if (CurrentMessage.keyCode != 'F') HandleShortcutKey(CurrentMessage.keyCode);
}

// A frame's size message: its tool bar follows the new width and its client window fills the
// rest below it.
void LayOutFrame(ToolBarRecord& toolBar, WindowRecord& frame, WindowRecord& client) {
    ControlCommand(toolBar, ToolBarAutoSize, 0, 0, "");
    PlaceFrameClient(frame, client);
}

void ToolBarClick(const ToolBarTable& table) {
    if (CurrentMessage.notifyCode != 0) return;
    RunToolButton(table, CurrentMessage.controlId);
    SnapshotIfDesignChanged();
}

// The dialog places itself by the mouse position of the double click, kept as the last press.
void EditDotByDoubleClick() {
    LastMouseX = CurrentMessage.mouseX;
    LastMouseY = CurrentMessage.mouseY;
    HitTestDots(FrontViewCanvas);
    if (DraggedDot > 0) ShowModalDialog(DotLocationDialog, nullptr);
    DraggedDot = 0;
    Refresh(RefreshFrontAndSideTwice);
    SnapshotIfDesignChanged();
}

}  // namespace

int PreviewFrameProc() {
    switch (CurrentMessage.id) {
        case MsgKeyDown:
            ViewShortcutKey();
            break;
        case MsgChar:
            TypedViewKey(ViewFront);
            // Whatever was typed, both views show the design as it now is.
            Refresh(RefreshFront);
            SnapshotIfDesignChanged();
            break;
        case MsgSize:
            LayOutFrame(PreviewToolBar, PreviewFrame, PreviewScreen);
            break;
        case MsgMouseWheel:
            WheelCamera();
            break;
        case MsgControl:
            ToolBarClick(PreviewToolBarTable);
            break;
        default:
            break;
    }
    ShowMenuStates();
    return 0;
}

int PreviewScreenProc() {
    switch (CurrentMessage.id) {
        case MsgKeyDown:
            ViewShortcutKey();
            break;
        case MsgChar:
            TypedViewKey(ViewFront);
            SnapshotIfDesignChanged();
            break;
        case MsgSize:
            ResetScreen(PreviewScreen, GetWindowWidth(PreviewScreen),
                        GetWindowHeight(PreviewScreen));
            break;
        case MsgLeftDown:
            LastMouseX = CurrentMessage.mouseX;
            LastMouseY = CurrentMessage.mouseY;
            PreviewDragActive = 1;
            break;
        case MsgLeftUp:
            PreviewDragActive = 0;
            break;
        case MsgMouseMove:
            DragCamera();
            break;
        case MsgMouseWheel:
            WheelCamera();
            break;
        default:
            break;
    }
    ShowMenuStates();
    return 0;
}

int FrontViewFrameProc() {
    switch (CurrentMessage.id) {
        case MsgKeyDown:
            ViewShortcutKey();
            break;
        case MsgChar:
            TypedViewKey(ViewFront);
            Refresh(RefreshFront);
            SnapshotIfDesignChanged();
            break;
        case MsgSize:
            LayOutFrame(FrontViewToolBar, FrontViewFrame, FrontViewCanvas);
            break;
        case MsgControl:
            ToolBarClick(FrontToolBarTable);
            break;
        default:
            break;
    }
    ShowMenuStates();
    return 0;
}

int FrontViewCanvasProc() {
    switch (CurrentMessage.id) {
        case MsgKeyDown:
            HandleShortcutKey(CurrentMessage.keyCode);
            StepSelectionByKeypad();
            break;
        case MsgMenuPick:
            // A pick of the pop-up block menu; any other id only repaints and rebuilds.
            if (IsBlockMenuItem(CurrentMessage.menuId)) RunPopupCommand(CurrentMessage.menuId);
            Refresh(RefreshFrontAndSideTwice);
            SnapshotIfDesignChanged();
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
            ShowBlockMenu(CurrentMessage.mouseX, CurrentMessage.mouseY, PopupCaption);
            break;
        case MsgPaint:
            // Exposure and resize: the picture is made again from the design, and the model
            // with it.
            Refresh(RefreshFront);
            break;
        case MsgMouseWheel:
            // Toward the user zooms in; the view zooms about its origin, not the mouse.
            ZoomProfileView((CurrentMessage.wParam & WheelTowardUser) ? 1 : -1);
            Refresh(RefreshFrontAndSide);
            break;
        default:
            break;
    }
    ShowMenuStates();
    return 0;
}
