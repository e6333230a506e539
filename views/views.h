// The 2D views and what follows a change of the design: the evaluation of the blocks' Bezier
// curves into the outlines the mesh, the hit test and the sheet read, the Front View painter with
// its grid and the template's outline, the cross-section outlines, the Front View's geometry, and
// the refreshes that run them in order after a change.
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
void ComputeProfileOutlines(int32_t view);
// Evaluates one block's right-side profile of a view into its OutlinePoints column, in millimetres.
void EvaluateProfileCurve(int32_t view, int32_t dotCount, int32_t segments, int32_t block);
// Evaluates one side of a block's cross-section curve (its view-2 dots) into pair 0 of
// BezierPoints.
void EvaluateCrossSectionCurve(int32_t dotCount, int32_t segments, int32_t block, int32_t side);
// Evaluates one side of the cross-section curve of a block record into one pair (0 to 3) of
// BezierPoints, rows 0 to the segment count (kept within the table), x times sign.
void EvaluateCrossSectionInto(const BlockRecord& record, int32_t dotCount, int32_t segments,
                              int32_t side, int32_t pair, float sign);

// ---- Front View geometry ------------------------------------------------------------------------

// Where the turning axis meets the baseline on a profile canvas, in pixels (before the pan).
struct ViewOrigin {
    int32_t x, y;
};
ViewOrigin ProfileViewOrigin(const WindowRecord& window);
// The design point (design units, y downward) under a mouse position of a profile canvas.
DotPoint MouseToDesign(const WindowRecord& window, int32_t mouseX, int32_t mouseY);

// ---- Profile view painter -----------------------------------------------------------------------

// Paints a profile view (0 front, 1 side) into a canvas from its outline as last evaluated and
// the dots as they are: grid, template, wood blank, outline, centre hole, end squares, control
// dots. It evaluates nothing and changes nothing of the design.
void PaintProfileView(WindowRecord& window, int32_t view);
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
void EvaluateTemplateTopView();
// Evaluates one side of a template cross-section block (view 2) into pair 1 of BezierPoints, x
// times sign (petal mode only).
void EvaluateTemplateCrossSectionCurve(int32_t dotCount, int32_t segments, int32_t block,
                                       int32_t side, int32_t sign);
// Appends the last template cross-section curve to pair 1 of CrossSectionOutline without its
// shared end point: rows 0 .. N - 1 forward, N down to 1 reversed.
void AppendTemplateOutlinePoints(int32_t mode);

// ---- Top view -----------------------------------------------------------------------------------

// The top view's evaluation: the template's outline while it is shown, then the design's closed
// cross-section outline from block 0's petal (petal mode; polygon mode keeps the last one), then
// the 3D model rebuilt from them. Every caller relies on that rebuild.
void EvaluateTopView();
// Appends the last cross-section curve to CrossSectionOutline without its shared end point.
void AppendCrossSectionPoints(int32_t column, int32_t reversed);

// ---- Refreshes after a change -------------------------------------------------------------------

// A profile (0 front, 1 side) as every refresh evaluates it: its outline, then, while a fit to the
// wood is on, KeepFittedToWood and the outline again. The fit measures the side profile as last
// evaluated, so it may change the design.
void EvaluateProfile(int32_t view);
// The fit to the wood of every refresh: the design measured once from the side profile's outline
// as last evaluated, then its height brought to the wood's length and its half width to half the
// wood's width, as far as each fit is on and the design is not already within reach of it.
void KeepFittedToWood();

// What a refresh evaluates, in which order, and where it paints the Front View: one row each in
// the table of views/refresh.cpp.
enum RefreshKind : int32_t {
    RefreshFrontWithoutModel,     // the front profile (the keypad's change of the selection)
    RefreshProfilesWithoutModel,  // front and side (the profile dialogs' sliders)
    RefreshFront,                 // front, model
    RefreshFrontTwice,            // front, front, model (the tool bar's zoom)
    RefreshFrontAndSide,          // front, side, model
    RefreshFrontAndSideTwice,     // front, side, front, side, model
    RefreshSideAndFront,          // side, front, model
    RefreshWithTopView,           // front, side, top view, model (the click tools)
    RefreshFlipped,               // side, front, top view, model (Flip)
    RefreshCommon,                // front, side, top view, front, side, model (every menu pick)
};
// Runs the steps of a refresh in their order and paints the Front View once, from the last
// evaluation of the front profile.
void Refresh(RefreshKind kind);

// Whether the drop onto the baseline paints the Front View when it moves the design.
enum FrontViewPaint : int32_t { FrontViewUnpainted = 0, FrontViewPainted = 1 };
// Moves the design vertically so that its lowest outline point sits on the baseline; when it
// moved it, front, side, front, side and the model follow, and the Front View is painted when
// told. A design whose lowest point lies within half a millimetre of the baseline stays as it is,
// and nothing follows.
void DropDesignToBaseline(FrontViewPaint paint);
// What follows every left-button release in the Front View: the drop onto the baseline, then each
// fit to the wood that is on (width, then length), each with its own passes; the Front View is
// painted once, by the last of them.
void RefreshAfterRelease();
