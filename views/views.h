// The painters of the 2D views: the evaluation of the blocks' Bezier curves, the Front View painter
// with its grid and the template's outline, the top view's cross-section outline, the Front View's
// geometry, and the repaints that follow a change of the design.
#pragma once

#include <cstdint>

#include "model/records.h"
#include "platform/toolkit.h"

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
// Evaluates one side of a block's cross-section curve into pair 0 of BezierPoints. The top view's
// window is never open, so despite its name it draws nothing: only the points matter.
void DrawCrossSectionCurve(WindowRecord& window, int32_t view, int32_t dotCount, int32_t segments,
                           int32_t block, int32_t side);
// Moves the design vertically so that its lowest outline point sits on the baseline, then
// repaints the front view and side profile twice and rebuilds the model.
void DropDesignToBaseline();

// ---- Front View geometry ------------------------------------------------------------------------

// Where the turning axis meets the baseline on a profile canvas, in pixels (before the pan).
struct ViewOrigin {
    int32_t x, y;
};
ViewOrigin ProfileViewOrigin(const WindowRecord& window);
// The design point (design units, y downward) under a mouse position of a profile canvas.
DotPoint MouseToDesign(const WindowRecord& window, int32_t mouseX, int32_t mouseY);

// ---- Profile view -------------------------------------------------------------------------------

// Repaints a profile view (0 front, 1 side), evaluating and fitting the design to the wood first.
void DrawProfileView(WindowRecord& window, int32_t view);
// The grid of a profile view with its axes and dimension numbers; spacings in design units.
void DrawGrid(WindowRecord& window, int32_t major, int32_t minor);

// ---- Template outline ---------------------------------------------------------------------------

// Draws the template's outline into a profile view (0 front, 1 side) at the template's location.
void DrawTemplateProfile(WindowRecord& window, int32_t view);
// Evaluates and draws one side of a template block with its screen origin and x sign.
void DrawTemplateBlockCurve(WindowRecord& window, int32_t view, int32_t dotCount, int32_t segments,
                            int32_t block, int32_t side, int32_t originX, int32_t originY,
                            int32_t sign);

// How a template cross-section curve is appended to the template's outline.
enum TemplateCurveMode : int32_t { TemplateCurveForward = 2, TemplateCurveReversed = 3 };
// Builds the template's closed cross-section outline into pair 1 of CrossSectionOutline (petal
// mode only); TemplateOutlinePointCount rows and the closing copy of row 0.
void DrawTemplateTopView(WindowRecord& window, int32_t view);
// Evaluates one side of a template cross-section block (view 2) into pair 1 of BezierPoints, x
// times sign, and draws it about the top view's origin.
void DrawTemplateCrossSectionCurve(WindowRecord& window, int32_t view, int32_t dotCount,
                                   int32_t segments, int32_t block, int32_t side, int32_t originX,
                                   int32_t originY, int32_t sign);
// Appends the last template cross-section curve to pair 1 of CrossSectionOutline without its
// shared end point: rows 0 .. N - 1 forward, N down to 1 reversed.
void AppendTemplateOutlinePoints(int32_t mode);

// ---- Top view -----------------------------------------------------------------------------------

// Builds the template's outline when it is shown, then the design's closed cross-section outline
// from block 0's petal, then rebuilds the model. The top view's window is never open: it
// computes, it shows nothing.
void DrawTopView(WindowRecord& window, int32_t view);
// Appends the last cross-section curve to CrossSectionOutline without its shared end point.
void AppendCrossSectionPoints(int32_t column, int32_t reversed);

// ---- Repaints after a change --------------------------------------------------------------------

// The front view, then the 3D model.
void RepaintFront();
// The front view and the side profile, `passes` times over, then the 3D model.
void RepaintFrontAndSide(int32_t passes = 1);
// The side profile first, then the front view, then the 3D model: after a command that changed
// the side profile's dots first (each painter fits the design to the wood from that outline).
void RepaintSideAndFront();
// The refresh after every menu pick: front and side views, the top view (with its own rebuild),
// front and side again, the 3D model.
void CommonRefresh();
// The front view and the side profile, the top view, then the 3D model: after a click tool.
void RepaintWithTopView();
