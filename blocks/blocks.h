// The block operations: the editing commands that change the design's blocks.
#pragma once

#include <cstdint>

// ---- Block list primitives ----------------------------------------------------------------------

// Copies each record's profile part one record up, from BlockCount down to from + 1.
void ShiftBlocksUp(int32_t from);
// Adds dy to the heights of every profile dot of records block + 1 .. BlockCount.
void OffsetHeightsAbove(int32_t block, float dy);
// Widens records block + 1 .. BlockCount by dx on each side (right x + dx, left x - dx).
void SpreadSidesAbove(int32_t block, float dx);

// ---- Whole-design transforms --------------------------------------------------------------------

// Turns the design upside down about its measured height; repaints, rebuilds, writes a snapshot.
void FlipDesign();
// Scales the design so its half width (DimensionScaleMode 1), height (2) or both (3) reach the
// clicked point (design units); no repaint, no snapshot. Leaves DimensionScaleMode at 0.
void ResizeByDimensionHandle(int32_t x, int32_t y);
