// The top view's evaluation: the template's outline while it is shown, the design's closed
// cross-section outline, built from block 0's petal turned around the axis PetalCount times, and
// the rebuild of the 3D model that follows. Nothing of it is drawn.
#include <algorithm>
#include <cmath>

#include "model/cross_section.h"
#include "model/design.h"
#include "model/state.h"
#include "model/units.h"
#include "preview3d/preview3d.h"
#include "views/views.h"

namespace {

// Float index of a row: its four (x, y) pairs are eight floats in order.
float& RowFloat(CurvePointRow& row, int32_t index) { return row.pairs[index / 2][index % 2]; }

}  // namespace

void AppendCrossSectionPoints(int32_t column, int32_t reversed) {
    if (column < 0 || column > 6) return;
    int32_t s = CrossSectionSegmentsInUse();
    for (int32_t i = 0; i < s; ++i) {
        // The last row stays free for the copy that closes the loop.
        if (CrossSectionPointCount < 0 || CrossSectionPointCount >= CrossSectionRows - 1) return;
        const CurvePointRow& from = BezierPoints[reversed == 1 ? s - i : i];
        CurvePointRow& to = CrossSectionOutline[CrossSectionPointCount];
        RowFloat(to, column) = from.pairs[0][0];
        RowFloat(to, column + 1) = from.pairs[0][1];
        CrossSectionPointCount = CrossSectionPointCount + 1;
    }
}

void EvaluateTopView() {
    // The template's outline first, so that the rebuild at the end sweeps both.
    if (TemplateShown == 1 && TopViewMode == TopViewPetal) EvaluateTemplateTopView();
    if (TopViewMode == TopViewPetal) {
        int32_t d = DesignBlocks[0].crossSectionDotCount;
        int32_t s = CrossSectionSegmentsInUse();
        int32_t n = PetalCountInUse();
        float sector = 360.0f / static_cast<float>(n);
        CrossSectionPointCount = 0;
        EvaluateCrossSectionCurve(d, s, 0, SideRight);
        AppendCrossSectionPoints(0, 0);
        // Each petal's left edge meets the previous petal's right edge, so the rows run once
        // around the axis and every shared point appears once.
        for (int32_t i = 1; i < n; ++i) {
            RotatePetal(DesignBlocks, i, sector);
            EvaluateCrossSectionCurve(d, s, 2, SideLeft);
            AppendCrossSectionPoints(0, 1);
            EvaluateCrossSectionCurve(d, s, 2, SideRight);
            AppendCrossSectionPoints(0, 0);
        }
        EvaluateCrossSectionCurve(d, s, 0, SideLeft);
        AppendCrossSectionPoints(0, 1);
    }
    int32_t closing = std::clamp(CrossSectionPointCount, 0, CrossSectionRows - 1);
    CrossSectionOutline[closing].pairs[0][0] = CrossSectionOutline[0].pairs[0][0];
    CrossSectionOutline[closing].pairs[0][1] = CrossSectionOutline[0].pairs[0][1];
    BuildModelMesh();
}
