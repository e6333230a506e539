// The template's outlines: in a profile view every template block's curve on both sides, drawn
// behind the design at the template's own bottom centre with closing lines at the bottom and top;
// and, evaluated without being drawn, its cross-section's petal turned around the axis into pair
// 1 of CrossSectionOutline, the outline the 3D model takes for blocks of the template's kind.
#include <algorithm>
#include <cmath>

#include "model/cross_section.h"
#include "model/design.h"
#include "model/state.h"
#include "model/units.h"
#include "views/views.h"

namespace {

// Screen position of a template dot about the template's screen origin.
int32_t TemplateX(int32_t originX, float x) {
    return RoundHalfEven(static_cast<float>(originX) + ProfileViewZoomX * x);
}
int32_t TemplateY(int32_t originY, float y) {
    return RoundHalfEven(static_cast<float>(originY) + ProfileViewZoomY * y);
}

}  // namespace

void DrawTemplateBlockCurve(WindowRecord& window, int32_t view, int32_t dotCount, int32_t segments,
                            int32_t block, int32_t side, int32_t originX, int32_t originY,
                            int32_t sign) {
    if (block < 0 || block >= BlockSlots || view < ViewFront || view > ViewSide) return;
    const BlockRecord& record = TemplateBlocks[block];
    float fsign = static_cast<float>(sign);
    SetPenStyle(window, PenSolid, 3);
    SetPenColor(window, CurrentColor(SlotTemplateOutline));
    if (view == ViewFront) {
        const DotPoint& first = record.dots[0][side][view];
        MoveTo(window, TemplateX(originX, first.x * fsign), TemplateY(originY, first.y));
    }
    // The same parameter steps as the design's outline; nothing is stored, and Allow Flat Sides
    // never clips the template.
    int32_t s = ProfileSegmentsInUse(segments);
    float u = 1.0f / static_cast<float>(s);
    float t = 0.0f;
    for (int32_t i = 0; i <= s; ++i) {
        DotPoint p = ProfileCurvePoint(record, view, side, dotCount, t);
        LineTo(window, TemplateX(originX, p.x * fsign), TemplateY(originY, p.y));
        t = t + u;
    }
}

void DrawTemplateProfile(WindowRecord& window, int32_t view) {
    int32_t blocks = std::clamp(TemplateBlockCount, 0, static_cast<int32_t>(OutlineBlocks));
    if (blocks == 0 || view < ViewFront || view > ViewSide) return;
    ViewOrigin origin = ProfileViewOrigin(window);
    int32_t ox = RoundHalfEven(static_cast<float>(origin.x + ProfileViewPanX) +
                               ProfileViewZoomX * static_cast<float>(TemplateOriginX));
    int32_t oy = RoundHalfEven(static_cast<float>(origin.y) +
                               ProfileViewZoomY * static_cast<float>(TemplateOriginY) +
                               static_cast<float>(ProfileViewPanY));
    SetPenStyle(window, PenSolid, 3);
    SetPenColor(window, CurrentColor(SlotTemplateOutline));

    const DotPoint& bottomRight = TemplateBlocks[0].dots[0][SideRight][view];
    const DotPoint& bottomLeft = TemplateBlocks[0].dots[0][SideLeft][view];
    MoveTo(window, ox, TemplateY(oy, bottomRight.y));
    LineTo(window, TemplateX(ox, bottomRight.x), TemplateY(oy, bottomRight.y));
    LineTo(window, TemplateX(ox, bottomLeft.x), TemplateY(oy, bottomLeft.y));

    for (int32_t block = 0; block < blocks; ++block) {
        const BlockRecord& record = TemplateBlocks[block];
        // The left dots carry their own negative x, so both sides are drawn with sign +1.
        for (int32_t side : {SideRight, SideLeft})
            DrawTemplateBlockCurve(window, view, record.profileDotCount, record.profileSegments,
                                   block, side, ox, oy, 1);
    }

    const DotPoint& topRight = TemplateBlocks[blocks - 1].dots[4][SideRight][view];
    const DotPoint& topLeft = TemplateBlocks[blocks - 1].dots[4][SideLeft][view];
    MoveTo(window, TemplateX(ox, topRight.x), TemplateY(oy, topRight.y));
    LineTo(window, TemplateX(ox, topLeft.x), TemplateY(oy, topLeft.y));
}

void EvaluateTemplateCrossSectionCurve(int32_t dotCount, int32_t segments, int32_t block,
                                       int32_t side, int32_t sign) {
    if (TopViewMode != TopViewPetal || block < 0 || block >= BlockSlots) return;
    EvaluateCrossSectionInto(TemplateBlocks[block], dotCount, segments, side, 1,
                             static_cast<float>(sign));
}

void AppendTemplateOutlinePoints(int32_t mode) {
    if (mode != TemplateCurveForward && mode != TemplateCurveReversed) return;
    int32_t n = TemplateCrossSectionSegmentsInUse();
    for (int32_t i = 0; i < n; ++i) {
        // The last row stays free for the copy that closes the loop.
        if (TemplateOutlinePointCount < 0 || TemplateOutlinePointCount >= CrossSectionRows - 1)
            return;
        const CurvePointRow& from = BezierPoints[mode == TemplateCurveReversed ? n - i : i];
        CurvePointRow& to = CrossSectionOutline[TemplateOutlinePointCount];
        to.pairs[1][0] = from.pairs[1][0];
        to.pairs[1][1] = from.pairs[1][1];
        TemplateOutlinePointCount = TemplateOutlinePointCount + 1;
    }
}

void EvaluateTemplateTopView() {
    if (TopViewMode != TopViewPetal) return;
    int32_t n = PetalCountInUse();
    float sector = 360.0f / static_cast<float>(n);
    int32_t dots = TemplateBlocks[0].crossSectionDotCount;
    int32_t s = TemplateCrossSectionSegmentsInUse();
    auto half = [&](int32_t block, int32_t side, int32_t mode) {
        EvaluateTemplateCrossSectionCurve(dots, s, block, side, 1);
        AppendTemplateOutlinePoints(mode);
    };
    TemplateOutlinePointCount = 0;
    half(0, SideRight, TemplateCurveForward);
    // The same walk once around the axis as the design's outline: every sector edge point and
    // every centre-line point once.
    for (int32_t i = 1; i < n; ++i) {
        RotatePetal(TemplateBlocks, i, sector);
        half(2, SideLeft, TemplateCurveReversed);
        half(2, SideRight, TemplateCurveForward);
    }
    half(0, SideLeft, TemplateCurveReversed);
    int32_t closing = std::clamp(TemplateOutlinePointCount, 0, CrossSectionRows - 1);
    CrossSectionOutline[closing].pairs[1][0] = CrossSectionOutline[0].pairs[1][0];
    CrossSectionOutline[closing].pairs[1][1] = CrossSectionOutline[0].pairs[1][1];
}
