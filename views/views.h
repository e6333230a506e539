// The 2D views: the evaluation of the blocks' Bezier curves, the Front View painter with its grid,
// the top view's cross-section outline, and the handlers of the "Front View" window and its canvas.
#pragma once

#include <cstdint>

#include "model/state.h"
#include "platform/toolkit.h"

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

// ---- Curve evaluation ---------------------------------------------------------------------------

// The point at parameter t of a block's profile curve (view 0 or 1, one side), in design units.
DotPoint ProfileCurvePoint(const BlockRecord& block, int32_t view, int32_t side, int32_t dotCount,
                           float t);
// The point at parameter t of a block's cross-section curve (view 2, one side), in design units.
DotPoint CrossSectionCurvePoint(const BlockRecord& block, int32_t side, int32_t dotCount, float t);
// Evaluates every block's profile of one view (0 front, 1 side) into OutlinePoints.
void ComputeProfileOutlines(WindowRecord& window, int32_t view);
// Evaluates one block's right-side profile of a view into its OutlinePoints column, in millimetres.
void EvaluateProfileCurve(WindowRecord& window, int32_t view, int32_t dotCount, int32_t segments,
                          int32_t block);
// Evaluates one side of a block's cross-section curve into pair 0 of BezierPoints.
void DrawCrossSectionCurve(WindowRecord& window, int32_t view, int32_t dotCount, int32_t segments,
                           int32_t block, int32_t side);
// Moves the design vertically so that its lowest outline point sits on the baseline.
void DropDesignToBaseline();

// ---- Profile view -------------------------------------------------------------------------------

// Repaints a profile view (0 front, 1 side), evaluating and fitting the design to the wood first.
void DrawProfileView(WindowRecord& window, int32_t view);
// The grid of a profile view with its axes and dimension numbers; spacings in design units.
void DrawGrid(WindowRecord& window, int32_t major, int32_t minor);

// ---- Top view -----------------------------------------------------------------------------------

// Builds the design's closed cross-section outline from block 0's petal, then rebuilds the model.
void DrawTopView(WindowRecord& window, int32_t view);
// Appends the last cross-section curve to CrossSectionOutline without its shared end point.
void AppendCrossSectionPoints(int32_t column, int32_t reversed);

// ---- Window handlers ----------------------------------------------------------------------------

// Handler of the "Front View" window: the tool bar and the canvas follow its size.
int FrontViewFrameProc();
// Handler of the Front View canvas.
int FrontViewCanvasProc();
