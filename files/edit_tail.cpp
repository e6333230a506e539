// What the Complex End Faces items know of a design: kept with its snapshots, given back with
// them, and forgotten when the design is replaced as a whole.
#include "files/files.h"
#include "model/records.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "windows/menu_ids.h"
#include "windows/windows.h"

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
