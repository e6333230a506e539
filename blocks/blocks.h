// The block operations: the editing commands that change the design's blocks.
#pragma once

#include <cstdint>

// CopyProfilePart, which the block operations copy records with, is design geometry.
#include "model/design.h"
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
// The same for a Bead/Cove/Groove/Block Size in the user's unit.
float FeatureGapOf(float featureSize);

// Which profile a block command evaluates first.
enum PaintOrder : int32_t { SideProfileFirst = 0, FrontViewFirst = 1 };
// The end of every block command that changed the design: its refresh, both profiles in that
// order (each may fit the design to the wood), the 3D model rebuilt and the Front View painted.
// The snapshot is the user action's, not the command's.
void FinishBlockEdit(PaintOrder order);

// One profile column: a side and a view (Front or Side).
struct ProfileColumn {
    int32_t side, view;
};
// The four columns in the order the four-column commands visit them: right front, right side,
// left front, left side.
extern const ProfileColumn ProfileColumns[4];

// ---- Block list primitives ----------------------------------------------------------------------

// Copies each record's profile part one record up, from BlockCount down to from + 1.
void ShiftBlocksUp(int32_t from);
// Adds dy to the heights of every profile dot of records block + 1 .. BlockCount.
void OffsetHeightsAbove(int32_t block, float dy);
// Widens records block + 1 .. BlockCount by dx on each side (right x + dx, left x - dx).
void SpreadSidesAbove(int32_t block, float dx);

// ---- Plain blocks, beads, coves and grooves -----------------------------------------------------

// A straight block 4g tall above the block (the blocks above rise by 4g); snapshot.
void InsertBlockAbove(int32_t block);
// A straight block 4g tall below the block (the block and those above rise by 4g); snapshot.
void InsertBlockBelow(int32_t block);
// A bead (middle dots 2g out from the end) above or below the block; snapshot.
void InsertBeadAbove(int32_t block);
void InsertBeadBelow(int32_t block);
// A cove (middle dots 2g in toward the axis, never past x = 1) above or below; snapshot.
void InsertCoveAbove(int32_t block);
void InsertCoveBelow(int32_t block);
// A groove (square sides, a floor 15 units in) above or below the block; snapshot.
void InsertGrooveAbove(int32_t block);
void InsertGrooveBelow(int32_t block);
// The block's middle dots pushed out (bead) or in (cove, never past x = 1) by 0.7 of its height
// from its top end's radius; no repaint, no snapshot.
void ConvertBlockToBead(int32_t block);
void ConvertBlockToCove(int32_t block);
// The design becomes one straight block one inch tall and across; no snapshot.
void NewCylinder();
// Removes the block and closes the gap; a design of one block keeps it. No snapshot.
void DeleteBlock(int32_t block);

// ---- Drills and dishes (no snapshot; each needs room for two blocks) ----------------------------

// A flat ring from the top rim in to the hole and the hole's wall down, of the drill size.
void DrillTop();
// The same at the bottom: a ring from the hole out to the rim and the wall up.
void DrillBottom();
// A ring of the drill's radius at each end, and the centre hole through.
void DrillThrough();
// The depth S of one of the four levels of a hole's wall, in design units, for a Drill Depth in
// the user's unit (a quarter of it, whole units, halves to even).
float DrillLevelOf(float depth);
// A shallow log-curve dish about 10 units deep on top.
void DishTop();
// A shallow cubic-curve dish about 10 units deep at the bottom.
void DishBottom();
// A flat step in to 0.9 of the top radius, with the top dish inside it.
void StepDishTop();
// A flat step in to 0.9 of the bottom radius, with the bottom dish inside it.
void StepDishBottom();

// ---- Moving, copying, straightening and levelling -----------------------------------------------

// Swaps the block with the one above (MoveBlockUp) or below (MoveBlockDown); the selection
// follows it. Snapshot.
void MoveBlockUp(int32_t block);
void MoveBlockDown(int32_t block);
// Copies the block into BlockClipboard, heights relative to its bottom; nothing else changes.
void CopyBlock(int32_t block);
// Pastes the clipboard's block above or below the block; nothing while it is empty. Snapshot.
void PasteBlockAbove(int32_t block);
void PasteBlockBelow(int32_t block);
// One column of the block: the middle dots onto the line between its end dots. Snapshot.
void StraightenDots(int32_t block, int32_t side, int32_t view, int32_t flag);
// One column of the design: every dot at the radius of the bottom (fromTop 0) or top (fromTop 1)
// end dot, times factor. Snapshot.
void StraightenSides(int32_t side, int32_t view, int32_t factor, int32_t fromTop);
// One column of the design: every dot onto the straight line from the bottom end dot to the top
// end dot, times factor; nothing when the two ends lie at one height. Snapshot.
void StraightenSidesBetween(int32_t side, int32_t view, int32_t factor);
// One column of the block: flat at the height of its bottom, the block above reaching down to
// it. Snapshot.
void LevelDots(int32_t block, int32_t side, int32_t view, int32_t flag);
// The four-column commands of the menus: each column operation once per column, so each writes
// four snapshots.
void StraightenDotsInColumns(int32_t block);
void LevelDotsInColumns(int32_t block);
void StraightenSidesInColumns(int32_t fromTop);
void StraightenSidesBetweenInColumns();

// ---- Hollowing and end faces --------------------------------------------------------------------

// Turns the profile into a vessel with walls t design units thick: a rim on top and the outline
// run back down the inside to a floor t above the bottom (n blocks become 2n + 1). Snapshot.
void HollowModel(int32_t thickness);
// A flat disc from the rim to the axis closing the top (1) or the bottom (0); no snapshot.
void AddEndFaceBlock(int32_t top);
// The Complex End Faces toggle of the top (1) or the bottom (0): on adds a face and marks it when
// the face was added; off removes the face, when that end's block is still it, and clears the
// mark. The menu item's check mark shows the mark.
void ToggleComplexEndFace(int32_t top);

// ---- Whole-design transforms --------------------------------------------------------------------

// Turns the design upside down about its measured height; repaints, rebuilds, writes a snapshot.
void FlipDesign();
// Scales the design so its half width (DimensionScaleMode 1), height (2) or both (3) reach the
// clicked point (design units); no repaint, no snapshot. Leaves DimensionScaleMode at 0.
void ResizeByDimensionHandle(int32_t x, int32_t y);
