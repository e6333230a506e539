// Geometry of the design itself: the counts the curve tables can hold, the extents of the
// evaluated outline, writing a profile dot into its four copies and keeping joints shared, what
// the end-face toggles know of it, scaling the whole design and the factor that fits it to the
// wood.
#pragma once

#include <cstdint>

#include "model/records.h"

// ---- Limits of the curve tables -----------------------------------------------------------------

// Blocks in use, BlockCount kept within the rows of OutlinePoints (0 to 20).
int32_t BlocksInUse();
// A profile segment count kept within the rows of OutlinePoints (1 to 33).
int32_t ProfileSegmentsInUse(int32_t segments);
// A dot count kept to those of the profile curves (2 to 5).
int32_t ProfileDotCountInUse(int32_t dotCount);
// A dot count kept to those of the cross-section curves (2 to 7).
int32_t CrossSectionDotCountInUse(int32_t dotCount);
// PetalCount kept so that one segment per half still fits CrossSectionOutline (1 to 1749).
int32_t PetalCountInUse();
// Block 0's cross-section segments kept within BezierPoints and CrossSectionOutline (1 to 99).
int32_t CrossSectionSegmentsInUse();
// The same for the template's cross-section (template block 0).
int32_t TemplateCrossSectionSegmentsInUse();

// ---- Extents ------------------------------------------------------------------------------------

// The radius, height and lowest point of the evaluated outline, in design units.
void ComputeDesignExtents();

// ---- Profile dots -------------------------------------------------------------------------------

// Writes a profile dot into its four copies: (x, y) on the right, (-x, y) on the left, both views.
void SetDotCopies(int32_t block, int32_t dot, float x, float y);
// Copies a profile dot's right-side front copy into its three other copies.
void MirrorFrontDot(int32_t block, int32_t dot);
// Sets the x (AlongX) or the height (AlongY) of a profile dot in its four copies.
enum DotCoordinate : int32_t { AlongX = 0, AlongY = 1 };
void SetDotCoordinate(int32_t block, int32_t dot, DotCoordinate coordinate, float value);
// The top end dot of the block below takes the four copies of the block's bottom end dot.
void JoinBlockBelow(int32_t block);

// ---- Parts of a block ---------------------------------------------------------------------------

// Copies the profile part of a block: its segment and dot counts and dots 0 to 4 of the front and
// side profiles, both sides. The cross-section part stays where it is.
void CopyProfilePart(BlockRecord& to, const BlockRecord& from);
// Copies the cross-section that block 0 carries: its segment and dot counts and its top-view dots
// 0 to 6, both sides (not its crossSectionType).
void CopyCrossSectionPart(BlockRecord& to, const BlockRecord& from);

// ---- Middle dots of a stretched block -----------------------------------------------------------

// Whether a middle dot standing at share s of its block's height (0 at the end measured from, 1 at
// the other) keeps that share when the block is stretched. A dot more than the block's height
// beyond either end leaves the block no height worth measuring by: a block a hair tall had shares
// in the tens of thousands, and its stretched middle dots went millions of units away. Such a dot
// is spaced evenly in the new height instead (middle dot m at m / 4 from the bottom).
constexpr bool KeepsHeightShare(float s) { return s >= -1.0f && s <= 2.0f; }

// ---- End faces ----------------------------------------------------------------------------------

// What the Complex End Faces items know now: their marks and the faces they added.
EndFaceMarks CurrentEndFaces();
// Puts back what the items knew of a design read back from a snapshot.
void RestoreEndFaces(const EndFaceMarks& marks);
// A new or opened design has no end faces: they are forgotten and both marks cleared.
void ClearEndFaces();

// ---- Whole-design scaling -----------------------------------------------------------------------

// Dots stay within a million design units (over 300 metres) of the origin: what the readers keep
// a coordinate to, and what a grow may not take a dot past, so that the screen positions, squares
// and differences the views and the mesh take of them stay within their number ranges.
constexpr float CoordinateLimit = 1.0e6f;

// Multiplies (mode other than -1) or divides (mode -1) the widths (axis 0), heights (1) or both
// (2) of every profile dot by factor; no repaint, no snapshot. A factor that is zero when dividing
// or not a finite number, or one that would take a dot further than CoordinateLimit from the
// origin than it is, leaves the design as it is.
void ScaleDesign(int32_t axis, int32_t mode, float factor);

// How the metric branch of a fit to the wood computes: the painter and the menu's toggle in
// single precision, the Front View's release in double.
enum FitPrecision : int32_t { FitInSingle = 0, FitMetricInDouble = 1 };
// The factor that brings the design's half width (axis 0) or height (axis 1), as last measured,
// to the wood's; 0 when the design has no extent in that direction.
float WoodFitFactor(int32_t axis, FitPrecision precision);
// Scales one direction of the design by its wood-fit factor; nothing when the factor is 0.
void FitDesignToWood(int32_t axis, FitPrecision precision);
// How far, in design units, a design's extent may lie from the wood and still count as fitted:
// the extents are measured in whole millimetres and then whole design units, so within about two
// units they cannot tell a fitted design from one beside it.
constexpr float FitSettleUnits = 2.5f;
// The refit that keeps a fitted design on the wood after an edit: FitDesignToWood, unless the
// design's extent, taken exactly from the evaluated outline, is already within FitSettleUnits of
// the wood. Refitting a fitted design from its rounded extents nudged it a hair every time, so
// it never came to rest and every action changed it.
void KeepDesignFittedToWood(int32_t axis, FitPrecision precision);
