// The blocks' Bezier curves: the profiles of the front and side views evaluated into
// OutlinePoints, one half of the cross-section evaluated into BezierPoints.
#include <algorithm>
#include <cmath>

#include "model/design.h"
#include "model/state.h"
#include "views/views.h"

namespace {

// The control dots of a curve and the binomial weights of its Bernstein form.
struct CurveForm {
    int32_t degree;
    int32_t dots[7];
    float weights[7];
};

// Indexed by dot count: which dots a profile curve (dots 0 to 4) draws towards.
const CurveForm ProfileForms[6] = {
    {},
    {},
    {1, {0, 4}, {1, 1}},
    {2, {0, 2, 4}, {1, 2, 1}},
    {3, {0, 1, 3, 4}, {1, 3, 3, 1}},
    {4, {0, 1, 2, 3, 4}, {1, 4, 6, 4, 1}},
};

// Indexed by dot count: which dots a cross-section curve (dots 0 to 6) draws towards.
const CurveForm CrossSectionForms[8] = {
    {},
    {},
    {1, {0, 6}, {1, 1}},
    {2, {0, 3, 6}, {1, 2, 1}},
    {3, {0, 2, 4, 6}, {1, 3, 3, 1}},
    {4, {0, 1, 3, 5, 6}, {1, 4, 6, 4, 1}},
    {5, {0, 1, 2, 4, 5, 6}, {1, 5, 10, 10, 5, 1}},
    {6, {0, 1, 2, 3, 4, 5, 6}, {1, 6, 15, 20, 15, 6, 1}},
};

// One point of a Bernstein curve. Every step is a single-precision float, the powers of a = 1 - t
// are repeated products and those of t from the third on come from pow in double, so that the
// outlines, the extents measured on them and the mesh are the same on every run and machine.
DotPoint BernsteinPoint(const CurveForm& form, const BlockRecord& block, int32_t side, int32_t view,
                        float t) {
    float a = 1.0f - t;
    float aPowers[7];
    float tPowers[7];
    aPowers[0] = 1.0f;
    tPowers[0] = 1.0f;
    for (int32_t k = 1; k <= form.degree; ++k) {
        aPowers[k] = k == 1 ? a : aPowers[k - 1] * a;
        if (k == 1)
            tPowers[k] = t;
        else if (k == 2)
            tPowers[k] = t * t;
        else
            tPowers[k] = static_cast<float>(std::pow(static_cast<double>(t), k));
    }
    float x = 0.0f, y = 0.0f;
    for (int32_t k = 0; k <= form.degree; ++k) {
        const DotPoint& p = block.dots[form.dots[k]][side][view];
        float wx = form.weights[k] * p.x;
        float wy = form.weights[k] * p.y;
        wx = wx * tPowers[k];
        wy = wy * tPowers[k];
        wx = wx * aPowers[form.degree - k];
        wy = wy * aPowers[form.degree - k];
        x = x + wx;
        y = y + wy;
    }
    return {x, y};
}

}  // namespace

DotPoint ProfileCurvePoint(const BlockRecord& block, int32_t view, int32_t side, int32_t dotCount,
                           float t) {
    return BernsteinPoint(ProfileForms[ProfileDotCountInUse(dotCount)], block, side, view, t);
}

DotPoint CrossSectionCurvePoint(const BlockRecord& block, int32_t side, int32_t dotCount, float t) {
    return BernsteinPoint(CrossSectionForms[CrossSectionDotCountInUse(dotCount)], block, side,
                          ViewTop, t);
}

void ComputeProfileOutlines(int32_t view) {
    int32_t blocks = BlocksInUse();
    for (int32_t b = 0; b < blocks; ++b) {
        const BlockRecord& block = DesignBlocks[b];
        EvaluateProfileCurve(view, block.profileDotCount, block.profileSegments, b);
    }
}

void EvaluateProfileCurve(int32_t view, int32_t dotCount, int32_t segments, int32_t block) {
    if (view < ViewFront || view > ViewSide || block < 0 || block >= OutlineBlocks) return;
    int32_t s = ProfileSegmentsInUse(segments);
    // The corner radius of a square blank as wide as the wood: no outline reaches past it.
    bool limited = AllowFlatSides == 1;
    float limit = static_cast<float>(PixelsPerInch) * std::sqrt(2.0f * WoodRadius * WoodRadius);
    float u = 1.0f / static_cast<float>(s);
    float t = 0.0f;
    const BlockRecord& record = DesignBlocks[block];
    for (int32_t i = 0; i <= s; ++i) {
        DotPoint p = ProfileCurvePoint(record, view, SideRight, dotCount, t);
        if (limited) {
            if (p.x > limit && p.x > 0) p.x = limit;
            if (std::fabs(p.x) > limit && p.x < 0) p.x = -limit;
        }
        OutlinePoints[i][block][view] = {p.x * MillimetresPerPixel, -p.y * MillimetresPerPixel};
        t = t + u;
    }
}

void EvaluateCrossSectionInto(const BlockRecord& record, int32_t dotCount, int32_t segments,
                              int32_t side, int32_t pair, float sign) {
    if (side < SideLeft || side > SideRight || pair < 0 || pair > 3) return;
    int32_t s = std::clamp(segments, 1, static_cast<int32_t>(BezierRows - 1));
    float u = 1.0f / static_cast<float>(s);
    float t = 0.0f;
    for (int32_t i = 0; i <= s; ++i) {
        DotPoint p = CrossSectionCurvePoint(record, side, dotCount, t);
        BezierPoints[i].pairs[pair][0] = p.x * sign;
        BezierPoints[i].pairs[pair][1] = p.y;
        t = t + u;
    }
}

void EvaluateCrossSectionCurve(int32_t dotCount, int32_t segments, int32_t block, int32_t side) {
    if (block < 0 || block >= BlockSlots) return;
    EvaluateCrossSectionInto(DesignBlocks[block], dotCount, segments, side, 0, 1.0f);
}
