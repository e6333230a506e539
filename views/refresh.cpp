// The refreshes that follow a change of the design: which evaluations run and in which order,
// where the Front View is painted, the fit to the wood that a profile's evaluation may make, and
// the drop and the fits that follow a release in the Front View.
#include <cstddef>
#include <iterator>

#include "model/design.h"
#include "model/state.h"
#include "preview3d/preview3d.h"
#include "views/views.h"
#include "windows/windows.h"

namespace {

// One step of a refresh.
enum RefreshStep : int32_t {
    StepEnd = 0,  // the end of a row
    StepFront,    // EvaluateProfile(ViewFront): may refit the design
    StepSide,     // EvaluateProfile(ViewSide): may refit the design
    StepTopView,  // EvaluateTopView: the cross-section outlines, then the 3D model
    StepModel,    // BuildModelMesh
};

struct RefreshOrder {
    RefreshKind kind;
    RefreshStep steps[8];  // up to the first StepEnd
};

// Every refresh, written down once. The order is what the program's behaviour rests on, so a step
// that looks as if it did nothing must not be dropped:
// - Each profile step may refit the design to the wood, and the fit measures only the side
//   profile's outline as last evaluated (ComputeDesignExtents reads the side column). A front
//   step right after a change therefore fits from the side outline of before it, and the side
//   step that follows fits from the fresh one: the common refresh runs both twice so that the
//   front profile catches up, and a command that changed the side profile first evaluates it first.
// - The side step is the only place the side column of OutlinePoints is refilled; the design
//   extents (and with them the fit and the printed sheet), the hit test and the mesh read it.
// - The top view step rebuilds CrossSectionOutline (the template's and the design's), which the
//   mesh sweeps, and ends with a rebuild of the mesh itself.
// - The model step rebuilds the mesh from both profile columns and the cross-section outline.
// - The Front View is painted once, right after the last front step (RunRefresh): the picture is
//   of the design as that evaluation left it, outline and dots alike. A side step after it may
//   still refit the design; the next refresh shows that.
constexpr RefreshOrder RefreshOrders[] = {
    {RefreshFrontWithoutModel, {StepFront}},
    {RefreshProfilesWithoutModel, {StepFront, StepSide}},
    {RefreshFront, {StepFront, StepModel}},
    {RefreshFrontTwice, {StepFront, StepFront, StepModel}},
    {RefreshFrontAndSide, {StepFront, StepSide, StepModel}},
    {RefreshFrontAndSideTwice, {StepFront, StepSide, StepFront, StepSide, StepModel}},
    {RefreshSideAndFront, {StepSide, StepFront, StepModel}},
    {RefreshWithTopView, {StepFront, StepSide, StepTopView, StepModel}},
    {RefreshFlipped, {StepSide, StepFront, StepTopView, StepModel}},
    {RefreshCommon, {StepFront, StepSide, StepTopView, StepFront, StepSide, StepModel}},
};

// The index of a row's last front step, after which the Front View is painted; -1 for none.
constexpr int32_t LastFrontStep(const RefreshOrder& order) {
    int32_t last = -1;
    for (int32_t i = 0; order.steps[i] != StepEnd; ++i)
        if (order.steps[i] == StepFront) last = i;
    return last;
}

// The table is indexed by kind, and every refresh has a front step to paint from.
constexpr bool OrdersInPlace() {
    for (std::size_t k = 0; k < std::size(RefreshOrders); ++k)
        if (RefreshOrders[k].kind != static_cast<RefreshKind>(k) ||
            LastFrontStep(RefreshOrders[k]) < 0 ||
            RefreshOrders[k].steps[std::size(RefreshOrders[k].steps) - 1] != StepEnd)
            return false;
    return std::size(RefreshOrders) == RefreshCommon + 1;
}
static_assert(OrdersInPlace(), "one row per refresh kind, in the order of RefreshKind");

void RunStep(RefreshStep step) {
    switch (step) {
        case StepFront:
            EvaluateProfile(ViewFront);
            break;
        case StepSide:
            EvaluateProfile(ViewSide);
            break;
        case StepTopView:
            EvaluateTopView();
            break;
        case StepModel:
            BuildModelMesh();
            break;
        case StepEnd:
            break;
    }
}

void RunRefresh(RefreshKind kind, FrontViewPaint paint) {
    const RefreshOrder& order = RefreshOrders[kind];
    int32_t paintAfter = paint == FrontViewPainted ? LastFrontStep(order) : -1;
    for (int32_t i = 0; order.steps[i] != StepEnd; ++i) {
        RunStep(order.steps[i]);
        if (i == paintAfter) PaintProfileView(FrontViewCanvas, ViewFront);
    }
}

// One fit after a release: axis 0 the half width, 1 the height. The centimetre branch computes in
// double precision. The front profile is evaluated at once, then the release's passes follow.
void FitAfterRelease(int32_t axis, FrontViewPaint paint) {
    KeepDesignFittedToWood(axis, FitMetricInDouble);
    ComputeProfileOutlines(ViewFront);
    RunRefresh(RefreshFrontAndSideTwice, paint);
}

}  // namespace

void KeepFittedToWood() {
    // Both fits from the one measurement. A design that measures nothing in a direction cannot be
    // fitted in it and stays as it is.
    ComputeDesignExtents();
    if (FitToWoodLength == 1) KeepDesignFittedToWood(1, FitInSingle);
    if (FitToWoodWidth == 1) KeepDesignFittedToWood(0, FitInSingle);
}

void EvaluateProfile(int32_t view) {
    ComputeProfileOutlines(view);
    if (FitToWoodWidth > 0 || FitToWoodLength > 0) {
        KeepFittedToWood();
        ComputeProfileOutlines(view);
    }
}

void Refresh(RefreshKind kind) { RunRefresh(kind, FrontViewPainted); }

void DropDesignToBaseline(FrontViewPaint paint) {
    ComputeDesignExtents();
    if (DesignMinHeight == 0) return;
    float shift = static_cast<float>(DesignMinHeight);
    int32_t blocks = BlocksInUse();
    for (int32_t b = 0; b < blocks; ++b)
        for (int32_t dot = 0; dot <= 4; ++dot)
            for (int32_t side = SideLeft; side <= SideRight; ++side)
                for (int32_t view = ViewFront; view <= ViewSide; ++view)
                    DesignBlocks[b].dots[dot][side][view].y += shift;
    // Twice each, as the common refresh does: a fit to the wood may move the design again.
    RunRefresh(RefreshFrontAndSideTwice, paint);
}

void RefreshAfterRelease() {
    // Only the last of the drop and the fits paints: the pictures before it were never seen.
    bool width = FitToWoodWidth == 1, length = FitToWoodLength == 1;
    DropDesignToBaseline(width || length ? FrontViewUnpainted : FrontViewPainted);
    if (width) FitAfterRelease(0, length ? FrontViewUnpainted : FrontViewPainted);
    if (length) FitAfterRelease(1, FrontViewPainted);
}
