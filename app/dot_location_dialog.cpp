// The "Enter New Location" dialog that a double click on a dot of the Front View opens: the dot's
// width and height in inches, and OK moves the dot, its mirrored copies and the joint below.
#include <cmath>
#include <iterator>

#include "app/dialogs.h"
#include "model/design.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "windows/windows.h"

DialogRecord DotLocationDialog;

namespace {

const ControlLayout DotLocationControls[] = {
    {213, ControlStatic, "W Location in inches/cm:", 12, 14, 120, 20},
    {DotWidthBox, ControlEdit, "Edit1", 12, 35, 86, 20},
    {215, ControlStatic, "H Location in inches/cm:", 152, 14, 120, 20},
    {DotHeightBox, ControlEdit, "Edit1", 152, 35, 86, 20},
    {DotLocationOkButton, ControlButton, "OK", 102, 75, 70, 20},
    {DotLocationCancelButton, ControlButton, "Cancel", 185, 75, 70, 20},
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
    ShowNumber(DotLocationDialog, DotWidthBox, dot->x / ppi);
    ShowNumber(DotLocationDialog, DotHeightBox, std::fabs(dot->y) / ppi);
}

// Values outside 0 to 15 inches leave their coordinate as it was.
void StoreDot() {
    DotPoint* dot = EditedDot();
    if (!dot) return;
    float ppi = static_cast<float>(PixelsPerInch);
    double w = ReadNumber(DotLocationDialog, DotWidthBox);
    double h = ReadNumber(DotLocationDialog, DotHeightBox);
    if (w >= 0 && w < 15) dot->x = static_cast<float>(w) * ppi;
    if (h >= 0 && h < 15) dot->y = -(static_cast<float>(h) * ppi);
    MirrorFrontDot(SelectedBlock, DraggedDot - 1);
    // A bottom end dot is also the top end dot of the block below: the two stay joined.
    if (DraggedDot == 1) JoinBlockBelow(SelectedBlock);
}

const ValueDialog DotLocationValues = {&DotLocationDialog, DotLocationOkButton,
                                       DotLocationCancelButton, ShowDot, StoreDot};

}  // namespace

const DialogLayout DotLocationLayout = {"Enter New Location",
                                        280,
                                        105,
                                        &MainWindow,
                                        DotLocationDialogProc,
                                        DotLocationControls,
                                        int(std::size(DotLocationControls))};

int DotLocationDialogProc() { return HandleValueDialog(DotLocationValues); }
