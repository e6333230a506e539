// The Front View: the handlers of the "Front View" window and of its drawing canvas.
#pragma once

// ---- Window handlers -----------------------------------------------------------------------------

int FrontViewFrameProc();
int FrontViewCanvasProc();
