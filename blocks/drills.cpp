// Shaping an end of the object with blocks added on top or at the bottom: a drilled hole of the
// drill size, a shallow dish, and a dish inside a narrow flat step. None writes a snapshot.
#include <cmath>

#include "blocks/blocks.h"
#include "model/design.h"
#include "model/state.h"
#include "model/units.h"

float DrillLevelOf(float depth) {
    int32_t s = RoundHalfEven(depth * static_cast<float>(PixelsPerInch) / 4.0f);
    if (MetricUnits) s = RoundHalfEven(static_cast<double>(s) / 2.54);
    return static_cast<float>(s);
}

namespace {

// The hole's radius r and the depth S of one of its wall's four levels, in design units.
struct DrillSize {
    float r, s;
};

// The drill size for an end of radius endX: the diameter and depth in single precision, the
// limits and the metric conversion in double, as the sizes have always been worked out.
DrillSize DrillSizeFor(float endX) {
    float ppi = static_cast<float>(PixelsPerInch);
    int32_t r = RoundHalfEven(DrillDiameter * ppi / 2.0f);
    // While the design is fitted to the blank the hole stays inside 99 % of it.
    if ((FitToWoodWidth || AllowFlatSides) && static_cast<float>(r) > WoodWidth * ppi / 2.0f)
        r = RoundHalfEven(static_cast<double>(PixelsPerInch) *
                          (static_cast<double>(WoodWidth) * 0.99) / 2.0);
    if (MetricUnits) r = RoundHalfEven(static_cast<double>(r) / 2.54);
    // And inside 95 % of the end it is drilled into.
    if (static_cast<float>(r) > endX) r = RoundHalfEven(static_cast<double>(endX) * 0.95);
    return {static_cast<float>(r), DrillLevelOf(DrillDepth)};
}

DotPoint ReferenceDot(int32_t block, int32_t dot) {
    return DesignBlocks[block].dots[dot][SideRight][ViewSide];
}
DotPoint TopEnd() { return ReferenceDot(BlockCount - 1, 4); }
DotPoint BottomEnd() { return ReferenceDot(0, 0); }

// A new record on top of the design, its dot 0 on the top end dot, dots 1..4 from dotAt(d).
template <typename DotAt>
void AddBlockOnTop(DotAt dotAt) {
    int32_t slot = BlockCount;
    DotPoint t = TopEnd();
    SetDotCopies(slot, 0, t.x, t.y);
    for (int32_t d = 1; d <= 4; ++d) {
        DotPoint p = dotAt(d);
        SetDotCopies(slot, d, p.x, p.y);
    }
    DesignBlocks[slot].profileSegments = 16;
    DesignBlocks[slot].profileDotCount = 5;
    BlockCount += 1;
}

// A new block 0 under the design, its dot 4 on the former bottom end dot, dots 3..0 from
// dotAt(d).
template <typename DotAt>
void AddBlockAtBottom(DotAt dotAt) {
    ShiftBlocksUp(0);
    DotPoint b = ReferenceDot(1, 0);
    SetDotCopies(0, 4, b.x, b.y);
    for (int32_t d = 3; d >= 0; --d) {
        DotPoint p = dotAt(d);
        SetDotCopies(0, d, p.x, p.y);
    }
    DesignBlocks[0].profileSegments = 16;
    DesignBlocks[0].profileDotCount = 5;
    BlockCount += 1;
}

// The flat ring on top from the rim in to radius r.
void TopRing(float r) {
    DotPoint t = TopEnd();
    AddBlockOnTop([&](int32_t d) -> DotPoint {
        return {r + (t.x - r) * static_cast<float>(4 - d) / 4.0f, t.y};
    });
}

// The flat ring at the bottom from radius r out to the rim.
void BottomRing(float r) {
    DotPoint b = BottomEnd();
    AddBlockAtBottom([&](int32_t d) -> DotPoint {
        return {r + (b.x - r) * static_cast<float>(d) / 4.0f, b.y};
    });
}

// The top dish: in to the axis in quarters of the radius x, the surface dropping along a log
// curve to about 10 units below the top.
void TopDish(float x) {
    float y = TopEnd().y;
    AddBlockOnTop([&](int32_t d) -> DotPoint {
        double drop = 2.7 * std::log(static_cast<double>(d)) + 6.3;
        return {(1.0f - 0.25f * static_cast<float>(d)) * x,
                static_cast<float>(static_cast<double>(y) + drop)};
    });
}

// The bottom dish: out from the axis in quarters of the radius x, rising along a cubic to about
// 10 units above the bottom on the axis.
void BottomDish(float x) {
    float y = BottomEnd().y;
    AddBlockAtBottom([&](int32_t d) -> DotPoint {
        double e = d;
        double rise = -0.21 * e * e * e + 0.44 * e * e - 0.93 * e + 10.1;
        return {0.25f * static_cast<float>(d) * x,
                static_cast<float>(static_cast<double>(y) - rise)};
    });
}

void EndDrillEdit() { FinishBlockEdit(SideProfileFirst); }

}  // namespace

void DrillTop() {
    if (!HasRoomFor(2)) return;
    DrillSize size = DrillSizeFor(TopEnd().x);
    TopRing(size.r);
    // The wall goes down into the object from the ring's inner edge; the mesh's top cap closes
    // it into the hole's flat bottom.
    float y = TopEnd().y;
    AddBlockOnTop([&](int32_t d) -> DotPoint {
        return {size.r, y + static_cast<float>(d) * size.s};
    });
    EndDrillEdit();
}

void DrillBottom() {
    if (!HasRoomFor(2)) return;
    DrillSize size = DrillSizeFor(BottomEnd().x);
    BottomRing(size.r);
    float y = BottomEnd().y;
    AddBlockAtBottom([&](int32_t d) -> DotPoint {
        return {size.r, y - static_cast<float>(4 - d) * size.s};
    });
    EndDrillEdit();
}

void DrillThrough() {
    if (!HasRoomFor(2)) return;
    // The top end alone limits the radius; the bottom ring takes the same one.
    DrillSize size = DrillSizeFor(TopEnd().x);
    TopRing(size.r);
    BottomRing(size.r);
    // The mesh joins the two rings through the centre instead of closing the ends; set only when
    // the rings are there. Its size is kept apart from the rings, which a dish or a block added
    // at an end later no longer leaves at the design's ends.
    CenterHole = 1;
    CenterHoleRadius = size.r;
    EndDrillEdit();
}

void DishTop() {
    if (!HasRoomFor(2)) return;
    TopDish(TopEnd().x);
    EndDrillEdit();
}

void DishBottom() {
    if (!HasRoomFor(2)) return;
    BottomDish(BottomEnd().x);
    EndDrillEdit();
}

void StepDishTop() {
    if (!HasRoomFor(2)) return;
    DotPoint t = TopEnd();
    AddBlockOnTop([&](int32_t d) -> DotPoint {
        return {(1.0f - 0.025f * static_cast<float>(d)) * t.x, t.y};
    });
    // The dish starts at the step's inner edge.
    TopDish(TopEnd().x);
    EndDrillEdit();
}

void StepDishBottom() {
    if (!HasRoomFor(2)) return;
    DotPoint b = BottomEnd();
    AddBlockAtBottom([&](int32_t d) -> DotPoint {
        return {(0.9f + 0.025f * static_cast<float>(d)) * b.x, b.y};
    });
    BottomDish(BottomEnd().x);
    EndDrillEdit();
}
