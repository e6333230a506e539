// The design's cross-section seen along the turning axis: one petal of block 0's top-view dots,
// its mirror image and polar form, the sector edge its dots keep to, and the start-up shape.
#include <cmath>
#include <numbers>

#include "generation/generation.h"
#include "generation/random.h"
#include "model/state.h"
#include "model/windows.h"
#include "views/views.h"

namespace {

constexpr double DegreesToRadians = std::numbers::pi / 180.0;
constexpr float RadiansToDegrees = static_cast<float>(180.0 / std::numbers::pi);

float CosDegrees(float a) { return static_cast<float>(std::cos(a * DegreesToRadians)); }
float SinDegrees(float a) { return static_cast<float>(std::sin(a * DegreesToRadians)); }

// The point at angle a (degrees, counted towards the top of the view) and radius r.
DotPoint PointAt(float a, float r) { return {r * CosDegrees(a), -r * SinDegrees(a)}; }

float Radius(const DotPoint& p) { return std::sqrt(p.y * p.y + p.x * p.x); }

DotPoint& TopDot(int32_t block, int32_t side, int32_t dot) {
    return DesignBlocks[block].dots[dot][side][ViewTop];
}

// The angle of the right edge of petal 0's sector, which is centred straight up.
float SectorEdgeAngle() { return 90.0f - (360.0f / static_cast<float>(PetalCountInUse())) / 2.0f; }

// A random top-view dot between the given lowest y and the end dot's row, snapped onto the
// sector edge when it lies outside petal 0's sector.
void RandomMiddleDot(int32_t dot, float endY, float span) {
    DotPoint& p = TopDot(0, SideRight, dot);
    p.x = RandomFloat(100.0f);
    p.y = endY - RandomFloat(endY + span);
    float angle = std::atan(p.y / p.x) * RadiansToDegrees;
    if (std::fabs(angle) < SectorEdgeAngle()) SnapDotToSectorEdge(0, SideRight, dot + 1);
}

}  // namespace

float PointAngle(float x, float y, float cx, float cy) {
    float dx = x - cx;
    float dy = y - cy;
    // Straight above or below the centre: a tiny run instead of a division by zero.
    float t = std::atan(dy / (dx == 0.0f ? 0.0000001f : dx)) * RadiansToDegrees;
    t = x < cx ? t + 180.0f : t + 360.0f;
    if (t > 360.0f) t = t - 360.0f;
    return t;
}

void MirrorCrossSectionDots(int32_t block) {
    if (block < 0 || block + 1 >= BlockSlots) return;
    for (int32_t k = 0; k <= 6; ++k) {
        const DotPoint& right = TopDot(block, SideRight, k);
        DotPoint& left = TopDot(block, SideLeft, k);
        left = {-right.x, right.y};
        TopDot(block + 1, SideRight, k) = {Radius(right), PointAngle(right.x, right.y, 0, 0)};
        TopDot(block + 1, SideLeft, k) = {Radius(left), PointAngle(left.x, left.y, 0, 0)};
    }
}

void SnapDotToSectorEdge(int32_t block, int32_t side, int32_t dotNumber) {
    int32_t dot = dotNumber - 1;
    if (block < 0 || block >= BlockSlots || side < SideLeft || side > SideRight || dot < 0 ||
        dot > 6)
        return;
    DotPoint& p = TopDot(block, side, dot);
    p = PointAt(SectorEdgeAngle(), Radius(p));
}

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

void NewCrossSection() {
    float petals = static_cast<float>(PetalCountInUse());
    if (TopViewMode == TopViewPetal) {
        // A random petal; with two dots only its ends shape the curve, but the middle dots are
        // kept in design files and undo snapshots with the others.
        float r = RandomFloat(100.0f);
        DotPoint& end = TopDot(0, SideRight, 6);
        end = PointAt(SectorEdgeAngle(), r);
        float endY = std::nearbyint(end.y);
        RandomMiddleDot(1, endY, 150.0f);
        for (int32_t dot = 2; dot <= 5; ++dot) RandomMiddleDot(dot, endY, 100.0f);
        TopDot(0, SideRight, 0) = {0.0f, -100.0f};
        MirrorCrossSectionDots(0);
    }
    // The straight side from the top corner of the regular polygon of radius 100 to the middle of
    // its first side.
    float b = 90.0f - 360.0f / petals;
    TopDot(0, SideRight, 6) = {100.0f * CosDegrees(b) / 2.0f,
                               (-100.0f - 100.0f * SinDegrees(b)) / 2.0f};
    DesignBlocks[0].crossSectionDotCount = 2;
    MirrorCrossSectionDots(0);
    DrawTopView(TopViewWindow, 2);
}
