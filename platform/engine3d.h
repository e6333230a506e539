// The 3D engine kit the program calls for its 3D View, over OpenGL: the 3D screen's device,
// clearing and presenting. Presenting draws only when something changed since the last frame and
// is paced to the display refresh (60 Hz where the platform gives no vertical synchronisation).
#pragma once

#include <cstdint>

#include "platform/toolkit.h"

// ---- Frames --------------------------------------------------------------------------------------

// Sets the colour (0x00RRGGBB, made opaque) the next frame clears the target to.
void dxClear(WindowRecord& screen, uint32_t color);
// Ends the frame: draws and presents it when anything changed, then waits for the next refresh.
void dxRender(WindowRecord& screen);
// Frames actually drawn and presented since the screen opened (for tests and measurements).
int64_t dxPresentedFrames(const WindowRecord& screen);
// Reads the last presented frame's pixel (0x00RRGGBB) at client (x, y); 0 when not available.
uint32_t dxReadPixel(WindowRecord& screen, int x, int y);
