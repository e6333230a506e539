// The design's own geometry: table limits, extents, the four copies of a dot and its joint, what
// the end-face toggles know of the design, and the scaling of the whole design with the fit to
// the wood.
#include "model/design.h"

#include <algorithm>
#include <cmath>

#include "model/state.h"
#include "model/units.h"

namespace {

bool IsBlock(int32_t block) { return block >= 0 && block < BlockSlots; }
bool IsProfileDot(int32_t dot) { return dot >= 0 && dot <= 4; }

}  // namespace

int32_t BlocksInUse() { return std::clamp(BlockCount, 0, static_cast<int32_t>(OutlineBlocks)); }

int32_t ProfileSegmentsInUse(int32_t segments) {
    return std::clamp(segments, 1, static_cast<int32_t>(OutlineRows - 1));
}

int32_t ProfileDotCountInUse(int32_t dotCount) { return std::clamp(dotCount, 2, 5); }

int32_t CrossSectionDotCountInUse(int32_t dotCount) { return std::clamp(dotCount, 2, 7); }

int32_t PetalCountInUse() {
    // Two halves of at least one row per petal, and the closing row.
    return std::clamp(PetalCount, 1, static_cast<int32_t>((CrossSectionRows - 1) / 2));
}

namespace {

// Segments of one half petal that BezierPoints holds and that the whole outline, two halves per
// petal and the closing row, leaves room for.
int32_t SegmentsWithinOutline(int32_t segments) {
    int32_t petals = PetalCountInUse();
    int32_t most = std::min(static_cast<int32_t>(BezierRows - 1),
                            static_cast<int32_t>((CrossSectionRows - 1) / (2 * petals)));
    return std::clamp(segments, 1, most);
}

}  // namespace

int32_t CrossSectionSegmentsInUse() {
    return SegmentsWithinOutline(DesignBlocks[0].crossSectionSegments);
}

int32_t TemplateCrossSectionSegmentsInUse() {
    return SegmentsWithinOutline(TemplateBlocks[0].crossSectionSegments);
}

void CopyProfilePart(BlockRecord& to, const BlockRecord& from) {
    to.profileSegments = from.profileSegments;
    to.profileDotCount = from.profileDotCount;
    for (int32_t d = 0; d <= 4; ++d)
        for (int32_t side = SideLeft; side <= SideRight; ++side)
            for (int32_t view = ViewFront; view <= ViewSide; ++view)
                to.dots[d][side][view] = from.dots[d][side][view];
}

void CopyCrossSectionPart(BlockRecord& to, const BlockRecord& from) {
    to.crossSectionSegments = from.crossSectionSegments;
    to.crossSectionDotCount = from.crossSectionDotCount;
    for (int32_t d = 0; d <= 6; ++d)
        for (int32_t side = SideLeft; side <= SideRight; ++side)
            to.dots[d][side][ViewTop] = from.dots[d][side][ViewTop];
}

EndFaceMarks CurrentEndFaces() {
    return {ComplexEndTop, ComplexEndBottom, EndFaceTopBlock, EndFaceBottomBlock};
}

void RestoreEndFaces(const EndFaceMarks& marks) {
    ComplexEndTop = marks.top;
    ComplexEndBottom = marks.bottom;
    EndFaceTopBlock = marks.topBlock;
    EndFaceBottomBlock = marks.bottomBlock;
}

void ClearEndFaces() { RestoreEndFaces({0, 0, -1, -1}); }

void ComputeDesignExtents() {
    // The running values are whole millimetres; only the results become design units.
    float radius = 0, highest = 0, lowest = 1000;
    int32_t blocks = BlocksInUse();
    for (int32_t b = 0; b < blocks; ++b) {
        int32_t rows = std::clamp(DesignBlocks[b].profileSegments, 0, OutlineRows - 1);
        for (int32_t r = 0; r <= rows; ++r) {
            const DotPoint& p = OutlinePoints[r][b][OutlineSideRight];
            if (p.x > radius) radius = std::nearbyint(p.x);
            if (std::fabs(p.y) > highest) highest = std::nearbyint(std::fabs(p.y));
            if (p.y < lowest) lowest = std::nearbyint(p.y);
        }
    }
    DesignRadius = RoundHalfEven(radius / MillimetresPerDesignUnit);
    DesignHeight = RoundHalfEven(highest / MillimetresPerDesignUnit);
    DesignMinHeight = RoundHalfEven(lowest / MillimetresPerDesignUnit);
}

void SetDotCopies(int32_t block, int32_t dot, float x, float y) {
    if (!IsBlock(block) || !IsProfileDot(dot)) return;
    for (int32_t view = ViewFront; view <= ViewSide; ++view) {
        DesignBlocks[block].dots[dot][SideRight][view] = {x, y};
        DesignBlocks[block].dots[dot][SideLeft][view] = {-x, y};
    }
}

void MirrorFrontDot(int32_t block, int32_t dot) {
    if (!IsBlock(block) || !IsProfileDot(dot)) return;
    DotPoint p = DesignBlocks[block].dots[dot][SideRight][ViewFront];
    SetDotCopies(block, dot, p.x, p.y);
}

void SetDotCoordinate(int32_t block, int32_t dot, DotCoordinate coordinate, float value) {
    if (!IsBlock(block) || !IsProfileDot(dot)) return;
    for (int32_t view = ViewFront; view <= ViewSide; ++view) {
        DotPoint& right = DesignBlocks[block].dots[dot][SideRight][view];
        DotPoint& left = DesignBlocks[block].dots[dot][SideLeft][view];
        if (coordinate == AlongX) {
            right.x = value;
            left.x = -value;
        } else {
            right.y = value;
            left.y = value;
        }
    }
}

void JoinBlockBelow(int32_t block) {
    if (block < 1 || !IsBlock(block)) return;
    for (int32_t side = SideLeft; side <= SideRight; ++side)
        for (int32_t view = ViewFront; view <= ViewSide; ++view)
            DesignBlocks[block - 1].dots[4][side][view] = DesignBlocks[block].dots[0][side][view];
}

void ScaleDesign(int32_t axis, int32_t mode, float factor) {
    if (mode == -1) {
        if (factor == 0.0f) return;
        factor = 1.0f / factor;
    }
    // Every dot must stay a finite number, whatever divisor brought the factor here.
    if (!std::isfinite(factor)) return;
    const bool widths = axis == 0 || axis == 2, heights = axis == 1 || axis == 2;
    const int32_t blocks = std::clamp(BlockCount, 0, BlockSlots);
    // Grow after grow would otherwise take the design past any screen or number range; a grow
    // that would carry a dot past the limit is not made (a shrink always is).
    auto tooFar = [factor](float v) {
        float scaled = std::fabs(v * factor);
        return scaled > CoordinateLimit && scaled > std::fabs(v);
    };
    auto eachDot = [blocks](auto&& visit) {
        for (int32_t b = 0; b < blocks; ++b)
            for (int32_t d = 0; d <= 4; ++d)
                for (int32_t side = SideLeft; side <= SideRight; ++side)
                    for (int32_t view = ViewFront; view <= ViewSide; ++view)
                        if (!visit(DesignBlocks[b].dots[d][side][view])) return false;
        return true;
    };
    if (!eachDot([&](const DotPoint& p) {
            return !(widths && tooFar(p.x)) && !(heights && tooFar(p.y));
        }))
        return;
    eachDot([&](DotPoint& p) {
        if (widths) p.x *= factor;
        if (heights) p.y *= factor;
        return true;
    });
    // The drilled hole widens and narrows with the design it runs through.
    if (widths && CenterHoleRadius > 0) CenterHoleRadius *= factor;
}

float WoodFitFactor(int32_t axis, FitPrecision precision) {
    int32_t extent = axis == 0 ? DesignRadius : DesignHeight;
    // A design without width or height gives no finite factor.
    if (extent == 0) return 0.0f;
    float wood = axis == 0 ? WoodWidth : WoodLength;
    int32_t perInch = axis == 0 ? PixelsPerInch / 2 : PixelsPerInch;
    if (MetricUnits != 0 && precision == FitMetricInDouble) {
        double target = static_cast<double>(wood) / 2.54 * static_cast<double>(perInch);
        return static_cast<float>(std::fabs(target / static_cast<double>(extent)));
    }
    return std::fabs(Inches(wood) * static_cast<float>(perInch) / static_cast<float>(extent));
}

void FitDesignToWood(int32_t axis, FitPrecision precision) {
    float factor = WoodFitFactor(axis, precision);
    if (factor != 0.0f) ScaleDesign(axis, 1, factor);
}

void KeepDesignFittedToWood(int32_t axis, FitPrecision precision) {
    // The extent as ComputeDesignExtents measures it, but without its roundings.
    float extent = 0;
    int32_t blocks = BlocksInUse();
    for (int32_t b = 0; b < blocks; ++b) {
        int32_t rows = std::clamp(DesignBlocks[b].profileSegments, 0, OutlineRows - 1);
        for (int32_t r = 0; r <= rows; ++r) {
            const DotPoint& p = OutlinePoints[r][b][OutlineSideRight];
            extent = std::fmax(extent, axis == 0 ? p.x : std::fabs(p.y));
        }
    }
    extent /= MillimetresPerDesignUnit;
    float wood = Inches(axis == 0 ? WoodWidth : WoodLength) *
                 static_cast<float>(axis == 0 ? PixelsPerInch / 2 : PixelsPerInch);
    if (std::fabs(extent - wood) <= FitSettleUnits) return;
    FitDesignToWood(axis, precision);
}
