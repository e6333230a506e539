// The "Enter New Location" dialog that a double click on a dot of the Front View opens: the dot's
// width and height in inches, and OK moves the dot, its mirrored copies and the joint below.
#include <cmath>

#include "app/app.h"
#include "model/design.h"
#include "model/state.h"
#include "platform/textfile.h"
#include "platform/toolkit.h"
#include "windows/windows.h"

DialogRecord DotLocationDialog;

namespace {

constexpr int WidthBox = 214;
constexpr int HeightBox = 216;
constexpr int OkButton = 217;
constexpr int CancelButton = 218;

const ControlLayout DotLocationControls[] = {
    {213, ControlStatic, "W Location in inches/cm:", 12, 14, 120, 20},
    {WidthBox, ControlEdit, "Edit1", 12, 35, 86, 20},
    {215, ControlStatic, "H Location in inches/cm:", 152, 14, 120, 20},
    {HeightBox, ControlEdit, "Edit1", 152, 35, 86, 20},
    {OkButton, ControlButton, "OK", 102, 75, 70, 20},
    {CancelButton, ControlButton, "Cancel", 185, 75, 70, 20},
};

// The dot the Front View's hit test left grabbed, or none when nothing valid is grabbed.
DotPoint* EditedDot() {
    if (DraggedDot < 1 || DraggedDot > 5 || SelectedBlock < 0 || SelectedBlock >= BlockSlots)
        return nullptr;
    return &DesignBlocks[SelectedBlock].dots[DraggedDot - 1][SideRight][ViewFront];
}

// Beside the double click: the frame's screen corner plus the mouse position plus 50 pixels.
void PlaceBesideMouse() {
    Rect frame = GetScreenRect(FrontViewFrame);
    MoveDialog(DotLocationDialog, frame.x + LastMouseX + 50, frame.y + LastMouseY + 50);
}

void ShowDot() {
    PlaceBesideMouse();
    const DotPoint* dot = EditedDot();
    if (!dot) return;
    float ppi = static_cast<float>(PixelsPerInch);
    SetControlText(DotLocationDialog, WidthBox, NumberToString(dot->x / ppi));
    SetControlText(DotLocationDialog, HeightBox, NumberToString(std::fabs(dot->y) / ppi));
}

// Values outside 0 to 15 inches leave their coordinate as it was.
void StoreDot() {
    DotPoint* dot = EditedDot();
    if (!dot) return;
    float ppi = static_cast<float>(PixelsPerInch);
    double w = StringToNumber(GetControlText(DotLocationDialog, WidthBox));
    double h = StringToNumber(GetControlText(DotLocationDialog, HeightBox));
    if (w >= 0 && w < 15) dot->x = static_cast<float>(w) * ppi;
    if (h >= 0 && h < 15) dot->y = -(static_cast<float>(h) * ppi);
    MirrorFrontDot(SelectedBlock, DraggedDot - 1);
    // A bottom end dot is also the top end dot of the block below: the two stay joined.
    if (DraggedDot == 1) JoinBlockBelow(SelectedBlock);
}

}  // namespace

void CreateDotLocationDialog() {
    CreateDialogRecord(DotLocationDialog, 0, 0, 280, 105, 0, &MainWindow, "Enter New Location",
                       DotLocationDialogProc);
    AddControls(DotLocationDialog, DotLocationControls);
}

int DotLocationDialogProc() {
    switch (CurrentMessage.id) {
        case MsgInitDialog:
            ShowDot();
            break;
        case MsgClose:
            CloseDialog(DotLocationDialog, DialogCancel);
            break;
        case MsgControl:
            if (CurrentMessage.notifyCode != 0) break;
            if (CurrentMessage.controlId == OkButton) {
                StoreDot();
                CloseDialog(DotLocationDialog, DialogOk);
            } else if (CurrentMessage.controlId == CancelButton) {
                CloseDialog(DotLocationDialog, DialogCancel);
            }
            break;
        default:
            break;
    }
    return 0;
}
