// The block operations: the editing commands that change the design's blocks.
#pragma once

#include <cstdint>

// ---- Whole-design transforms ---------------------------------------------------------------------

// Multiplies (mode other than -1) or divides (mode -1) the widths (axis 0), heights (1) or both
// (2) of every profile dot by factor; no repaint, no snapshot. A factor that is zero when dividing
// or not a finite number leaves the design as it is.
void ScaleDesign(int32_t axis, int32_t mode, float factor);
