// What every block command ends with (the repaint of both profiles, the rebuild of the 3D model
// and, for most, an undo snapshot), and what a design replaced as a whole forgets of its end faces.
#include "files/files.h"
#include "model/records.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "preview3d/preview3d.h"
#include "views/views.h"
#include "windows/menu_ids.h"
#include "windows/windows.h"

void FinishBlockEdit(PaintOrder order, SnapshotChoice snapshot) {
    // The side profile is never shown, but painting it evaluates the outline the mesh reads; each
    // painter may also fit the design to the wood first.
    if (order == FrontViewFirst)
        RepaintFrontAndSide();
    else
        RepaintSideAndFront();
    if (snapshot == WithSnapshot) WriteUndoSnapshot();
}

void ForgetEndFaces() {
    EndFaceTopBlock = -1;
    EndFaceBottomBlock = -1;
}

void ClearEndFaces() {
    ForgetEndFaces();
    ComplexEndTop = 0;
    ComplexEndBottom = 0;
    SetMenuItemChecked(MainWindow, CmdComplexEndFaceTop, false);
    SetMenuItemChecked(MainWindow, CmdComplexEndFaceBottom, false);
}
