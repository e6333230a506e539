// What every block command ends with: the repaint of both profiles and the rebuild of the 3D
// model.
#include "files/files.h"
#include "views/views.h"

void FinishBlockEdit(PaintOrder order) {
    // The side profile is never shown, but painting it evaluates the outline the mesh reads; each
    // painter may also fit the design to the wood first.
    if (order == FrontViewFirst)
        RepaintFrontAndSide();
    else
        RepaintSideAndFront();
}
