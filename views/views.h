// The 2D views: the evaluation of the blocks' Bezier curves, the Front View painter with its grid,
// the top view's cross-section outline, hit testing and dragging of the Front View's dots, the
// click tools, and the handlers of the "Front View" window and its canvas.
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

// ---- Front View geometry and dots ---------------------------------------------------------------

// Where the turning axis meets the baseline on a profile canvas, in pixels (before the pan).
struct ViewOrigin {
    int32_t x, y;
};
ViewOrigin ProfileViewOrigin(const WindowRecord& window);
// The design point (design units, y downward) under a mouse position of a profile canvas.
DotPoint MouseToDesign(const WindowRecord& window, int32_t mouseX, int32_t mouseY);
// Writes a profile dot into its four copies: (x, y) on the right, (-x, y) on the left, both views.
void SetDotCopies(int32_t block, int32_t dot, float x, float y);
// Copies a profile dot's right-side front copy into its three other copies.
void MirrorFrontDot(int32_t block, int32_t dot);

// ---- Hit testing and dot-drag reshaping ---------------------------------------------------------

// Finds the dot or block under the current message's mouse position; sets DraggedDot (-1 for
// none) and, when something is hit, SelectedBlock and DraggedDotSide.
void HitTestDots(WindowRecord& window);
// Block's bottom end dot has moved from height oldJointY: the middle dots below follow it.
void StretchBlockBelow(int32_t block, float oldJointY);
// The same, the joint's new height read from the top end dot of the block below.
void StretchBlockBelowAlt(int32_t block, float oldJointY);
// Block's bottom end dot has moved from (oldX, oldY): its middle dots keep their proportions.
void RescaleOnBottomDotMove(int32_t block, float oldX, float oldY);
// Block's top end dot has moved from (oldX, oldY): its middle dots keep their relative heights.
void RescaleOnTopDotMove(int32_t block, float oldX, float oldY);

// ---- Front View editing -------------------------------------------------------------------------

// Left-button press: hit test, armed click tools and dimension handle, repaint.
void FrontViewPress();
// Mouse move with the left button held: drags the grabbed dot or pans the view.
void FrontViewDrag();
// Left-button release: drop to the baseline, fit to the wood, undo snapshot, nothing grabbed.
void FrontViewRelease();
// Zooms the Front View in (direction 1: both factors × 1.2) or out (-1: ÷ 1.2), in double.
void ZoomProfileView(int32_t direction);
// Numeric plus or minus held: the selection moves one block up or down.
void StepSelectionByKeypad();

// ---- Click tools --------------------------------------------------------------------------------

// V: the grabbed dot's x onto the x of a bottom dot.
void AlignDotVerticalToBottom();
// Ctrl+V: the grabbed dot's x onto the x of its block's top end dot.
void AlignDotVerticalToTop();
// H: the grabbed dot's height onto the height of a bottom dot.
void AlignDotHorizontalToBottom();
// Ctrl+H: the grabbed dot's height onto the height of its block's top end dot.
void AlignDotHorizontalToTop();
// D: the dot next to a joint onto the line of the neighbouring block's end segment.
void AlignJoinTangent();

// ---- Front View editing repaint -----------------------------------------------------------------

// Front view and side profile twice over, then the 3D model: the repaint after a mouse edit.
void RepaintFrontAndSideTwice();

// ---- Window handlers ----------------------------------------------------------------------------

// Handler of the "Front View" window: the tool bar and the canvas follow its size.
int FrontViewFrameProc();
// Handler of the Front View canvas: selecting, dragging, panning, zooming, the pop-up menu.
int FrontViewCanvasProc();
