// What every block command ends with (the repaint of both profiles and the rebuild of the 3D
// model), and what the Complex End Faces items know of a design: kept with its snapshots, given
// back with them, and forgotten when the design is replaced as a whole.
#include "files/files.h"
#include "model/records.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "preview3d/preview3d.h"
#include "views/views.h"
#include "windows/menu_ids.h"
#include "windows/windows.h"

void FinishBlockEdit(PaintOrder order) {
    // The side profile is never shown, but painting it evaluates the outline the mesh reads; each
    // painter may also fit the design to the wood first.
    if (order == FrontViewFirst)
        RepaintFrontAndSide();
    else
        RepaintSideAndFront();
}

EndFaceMarks CurrentEndFaces() {
    return {ComplexEndTop, ComplexEndBottom, EndFaceTopBlock, EndFaceBottomBlock};
}

void RestoreEndFaces(const EndFaceMarks& marks) {
    ComplexEndTop = marks.top;
    ComplexEndBottom = marks.bottom;
    EndFaceTopBlock = marks.topBlock;
    EndFaceBottomBlock = marks.bottomBlock;
    SetMenuItemChecked(MainWindow, CmdComplexEndFaceTop, ComplexEndTop != 0);
    SetMenuItemChecked(MainWindow, CmdComplexEndFaceBottom, ComplexEndBottom != 0);
}

void ClearEndFaces() { RestoreEndFaces({0, 0, -1, -1}); }
