// The cross-section's petal: its mirror image and polar form, the sector its dots keep to, and
// the polygon side a loaded design starts from.
#include "model/cross_section.h"

#include <cmath>

#include "model/design.h"
#include "model/state.h"
#include "model/units.h"

namespace {

float Radius(const DotPoint& p) { return std::sqrt(p.y * p.y + p.x * p.x); }

DotPoint& TopDot(BlockRecord* blocks, int32_t block, int32_t side, int32_t dot) {
    return blocks[block].dots[dot][side][ViewTop];
}

// Mirrors block's right top-view dots to the left and keeps the polar form of both sides in
// the next block.
void MirrorAndKeepPolarForm(BlockRecord* blocks, int32_t block,
                            float (*angleOf)(float, float, float, float)) {
    for (int32_t k = 0; k <= 6; ++k) {
        const DotPoint& right = TopDot(blocks, block, SideRight, k);
        DotPoint& left = TopDot(blocks, block, SideLeft, k);
        left = {-right.x, right.y};
        // In the polar copy x holds the radius and y the angle in degrees. It overwrites the
        // top-view dots of block + 1, so that slot must exist.
        TopDot(blocks, block + 1, SideRight, k) = {Radius(right), angleOf(right.x, right.y, 0, 0)};
        TopDot(blocks, block + 1, SideLeft, k) = {Radius(left), angleOf(left.x, left.y, 0, 0)};
    }
}

}  // namespace

// Angles run counterclockwise on a canvas whose y grows downward, hence the minus: angle 90 with
// radius 100 gives (0, -100).
DotPoint PolarPoint(float angle, float radius) {
    return {radius * CosDegrees(angle), -radius * SinDegrees(angle)};
}

float PointAngle(float x, float y, float cx, float cy) {
    float dx = x - cx;
    float dy = y - cy;
    // Straight above or below the centre: a tiny run instead of a division by zero.
    float t = AtanDegrees(dy / (dx == 0.0f ? 0.0000001f : dx));
    // The arctangent cannot tell opposite directions apart, so points left of the centre get half
    // a turn more. The result lies above 0 and up to 360: (100, 0) about the origin gives 360, not
    // 0.
    t = x < cx ? t + 180.0f : t + 360.0f;
    if (t > 360.0f) t = t - 360.0f;
    return t;
}

float TemplatePointAngle(float x, float y, float cx, float cy) { return PointAngle(x, y, cx, cy); }

void MirrorCrossSectionDots(int32_t block) {
    if (block < 0 || block + 1 >= BlockSlots) return;
    MirrorAndKeepPolarForm(DesignBlocks, block, PointAngle);
}

void MirrorTemplateCrossSectionDots() {
    MirrorAndKeepPolarForm(TemplateBlocks, 0, TemplatePointAngle);
}

// Reads the polar form in block 1, so the mirroring must have run for block 0 first. Each call
// overwrites the petal left in block 2 by the one before.
void RotatePetal(BlockRecord* blocks, int32_t petal, float sector) {
    for (int32_t j = 0; j <= 6; ++j)
        for (int32_t side = SideLeft; side <= SideRight; ++side) {
            const DotPoint& polar = TopDot(blocks, 1, side, j);
            float r = std::nearbyint(polar.x);
            float a = polar.y + sector * static_cast<float>(petal);
            if (a > 360.0f) a = a - 360.0f;
            // No minus on y here, unlike PolarPoint, because PointAngle measured these angles with
            // y growing downward.
            TopDot(blocks, 2, side, j) = {r * CosDegrees(a), r * SinDegrees(a)};
        }
}

// The sector is centred on 90 degrees, straight up; six petals give 90 - 60 / 2 = 60.
float SectorEdgeAngle() { return 90.0f - (360.0f / static_cast<float>(PetalCountInUse())) / 2.0f; }

// dotNumber counts from 1 to 7. The dot keeps its radius and only its angle changes; the polar
// copy is not refreshed here.
void SnapDotToSectorEdge(int32_t block, int32_t side, int32_t dotNumber) {
    int32_t dot = dotNumber - 1;
    if (block < 0 || block >= BlockSlots || side < SideLeft || side > SideRight || dot < 0 ||
        dot > 6)
        return;
    DotPoint& p = TopDot(DesignBlocks, block, side, dot);
    p = PolarPoint(SectorEdgeAngle(), Radius(p));
}

// Dot 4 must already stand at its new place, with x and y its old one: from 10 to 14, the middle
// dots move by 4 too.
void ShiftCrossSectionMiddleDots(int32_t block, int32_t view, int32_t flag, float x, float y) {
    (void)flag;
    if (block < 0 || block >= BlockSlots || view < ViewFront || view > ViewTop) return;
    BlockRecord& record = DesignBlocks[block];
    const DotPoint end = record.dots[4][SideRight][view];
    for (int32_t j = 1; j <= 3; ++j) {
        DotPoint& p = record.dots[j][SideRight][view];
        p.x = p.x - (x - end.x);
        p.y = p.y - (y - end.y);
    }
}

// Midpoint of the chord between two corners at radius 100, one straight up and one a sector away:
// four petals give (50, -50).
DotPoint PolygonSideEnd() {
    float b = 90.0f - 360.0f / static_cast<float>(PetalCountInUse());
    return {100.0f * CosDegrees(b) / 2.0f, (-100.0f - 100.0f * SinDegrees(b)) / 2.0f};
}
