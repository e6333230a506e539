// The cross-section start-up makes: a random petal of block 0's top-view dots inside petal 0's
// sector, then the straight side of the regular polygon.
#include "model/cross_section.h"

#include <cmath>

#include "generation/generation.h"
#include "model/state.h"
#include "model/units.h"
#include "views/views.h"

namespace {

DotPoint& TopDot(int32_t block, int32_t side, int32_t dot) {
    return DesignBlocks[block].dots[dot][side][ViewTop];
}

// A random top-view dot between the given lowest y and the end dot's row, snapped onto the
// sector edge when it lies outside petal 0's sector. A dot drawn on the axis (x exactly 0) lies
// on the sector's middle line, inside it whatever the petal count: it stays where it is, without
// working out its angle, which would divide by that 0.
void RandomMiddleDot(int32_t dot, float endY, float span) {
    DotPoint& p = TopDot(0, SideRight, dot);
    p.x = RandomFloat(100.0f);
    p.y = endY - RandomFloat(endY + span);
    if (p.x != 0.0f && std::fabs(AtanDegrees(p.y / p.x)) < SectorEdgeAngle())
        SnapDotToSectorEdge(0, SideRight, dot + 1);
}

}  // namespace

void NewCrossSection() {
    if (TopViewMode == TopViewPetal) {
        // A random petal; with two dots only its ends shape the curve, but the middle dots are
        // kept in design files and undo snapshots with the others.
        float r = RandomFloat(100.0f);
        DotPoint& end = TopDot(0, SideRight, 6);
        end = PolarPoint(SectorEdgeAngle(), r);
        float endY = std::nearbyint(end.y);
        RandomMiddleDot(1, endY, 150.0f);
        for (int32_t dot = 2; dot <= 5; ++dot) RandomMiddleDot(dot, endY, 100.0f);
        TopDot(0, SideRight, 0) = {0.0f, -100.0f};
        MirrorCrossSectionDots(0);
    }
    // The end dot then goes to the straight side of the regular polygon.
    TopDot(0, SideRight, 6) = PolygonSideEnd();
    DesignBlocks[0].crossSectionDotCount = 2;
    MirrorCrossSectionDots(0);
    EvaluateTopView();
}
