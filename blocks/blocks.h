// The block operations: the editing commands that change the design's blocks.
#pragma once

#include <cstdint>

#include "model/records.h"

// ---- Rules every block command keeps ------------------------------------------------------------

// True when block is a block of the design (0 .. BlockCount - 1); a command given any other index
// does nothing.
bool IsBlockInUse(int32_t block);
// True when the design can take `added` more blocks (at most MaxBlocks, 20); a command that cannot
// add what it adds does nothing at all.
bool HasRoomFor(int32_t added);
// The selected block as a command's block argument: a selection left past the top block (by
// deleting the top block, a new cylinder or a smaller design) is first brought back to the top.
int32_t SelectedBlockInUse();
// The level spacing g of the blocks the inserts build, in design units: FeatureSize a quarter at a
// time (whole units, halves to even), so an inserted block is 4g tall.
float FeatureGap();

// One profile column: a side and a view (Front or Side).
struct ProfileColumn {
    int32_t side, view;
};
// The four columns in the order the four-column commands visit them: right front, right side,
// left front, left side.
extern const ProfileColumn ProfileColumns[4];

// ---- Block list primitives ----------------------------------------------------------------------

// Copies a record's profile part (its segment and dot counts and the dots 0..4 of the four profile
// columns) into another; the cross-section stays in its record.
void CopyProfilePart(BlockRecord& to, const BlockRecord& from);
// Copies each record's profile part one record up, from BlockCount down to from + 1.
void ShiftBlocksUp(int32_t from);
// Adds dy to the heights of every profile dot of records block + 1 .. BlockCount.
void OffsetHeightsAbove(int32_t block, float dy);
// Widens records block + 1 .. BlockCount by dx on each side (right x + dx, left x - dx).
void SpreadSidesAbove(int32_t block, float dx);

// ---- Drills and dishes (no snapshot; each needs room for two blocks) ----------------------------

// A flat ring from the top rim in to the hole and the hole's wall down, of the drill size.
void DrillTop();
// The same at the bottom: a ring from the hole out to the rim and the wall up.
void DrillBottom();
// A ring of the drill's radius at each end, and the centre hole through.
void DrillThrough();
// A shallow log-curve dish about 10 units deep on top.
void DishTop();
// A shallow cubic-curve dish about 10 units deep at the bottom.
void DishBottom();
// A flat step in to 0.9 of the top radius, with the top dish inside it.
void StepDishTop();
// A flat step in to 0.9 of the bottom radius, with the bottom dish inside it.
void StepDishBottom();

// ---- Whole-design transforms --------------------------------------------------------------------

// Turns the design upside down about its measured height; repaints, rebuilds, writes a snapshot.
void FlipDesign();
// Scales the design so its half width (DimensionScaleMode 1), height (2) or both (3) reach the
// clicked point (design units); no repaint, no snapshot. Leaves DimensionScaleMode at 0.
void ResizeByDimensionHandle(int32_t x, int32_t y);
