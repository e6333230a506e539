// Tidying the profile one column at a time: a block's middle dots onto the line between its ends,
// the whole side vertical or a straight taper, a block levelled flat; and the menu commands that
// run each once per profile column.
#include <algorithm>
#include <cmath>

#include "blocks/blocks.h"
#include "model/design.h"
#include "model/state.h"

namespace {

bool IsProfileColumn(int32_t side, int32_t view) {
    return (side == SideLeft || side == SideRight) && (view == ViewFront || view == ViewSide);
}

DotPoint& ColumnDot(int32_t block, int32_t dot, int32_t side, int32_t view) {
    return DesignBlocks[block].dots[dot][side][view];
}

// Every profile dot of the design in one column.
template <typename Change>
void ForEveryDot(int32_t side, int32_t view, Change change) {
    for (int32_t b = 0; b < BlockCount && b < BlockSlots; ++b)
        for (int32_t d = 0; d <= 4; ++d) change(ColumnDot(b, d, side, view));
}

// Each column command works on one column from that column's own dots, and repaints after every
// column. So that no repaint ever shows a design whose four copies disagree (a 3D model unlike
// the Front View), the column just done is copied into the other three, left x mirrored, before
// the repaint.
void CopyColumnToOthers(int32_t side, int32_t view, int32_t firstBlock, int32_t lastBlock) {
    for (int32_t b = std::max(firstBlock, 0); b <= lastBlock && b < BlockSlots; ++b)
        for (int32_t d = 0; d <= 4; ++d) {
            DotPoint p = ColumnDot(b, d, side, view);
            float rightX = side == SideRight ? p.x : -p.x;
            for (int32_t s = SideLeft; s <= SideRight; ++s)
                for (int32_t v = ViewFront; v <= ViewSide; ++v)
                    ColumnDot(b, d, s, v) = {s == SideRight ? rightX : -rightX, p.y};
        }
}

void EndColumnEdit(int32_t side, int32_t view, int32_t firstBlock, int32_t lastBlock) {
    CopyColumnToOthers(side, view, firstBlock, lastBlock);
    FinishBlockEdit(FrontViewFirst);
}

template <typename ColumnOperation>
void InEveryColumn(ColumnOperation operation) {
    for (const ProfileColumn& c : ProfileColumns) operation(c.side, c.view);
}

}  // namespace

void StraightenDots(int32_t block, int32_t side, int32_t view, int32_t) {
    if (!IsBlockInUse(block) || !IsProfileColumn(side, view)) return;
    DotPoint p0 = ColumnDot(block, 0, side, view), p4 = ColumnDot(block, 4, side, view);
    for (int32_t i = 1; i <= 3; ++i) {
        float k = static_cast<float>(i);
        ColumnDot(block, i, side, view) = {p0.x + (p4.x - p0.x) * k / 4.0f,
                                           p0.y + (p4.y - p0.y) * k / 4.0f};
    }
    EndColumnEdit(side, view, block, block);
}

void StraightenSides(int32_t side, int32_t view, int32_t factor, int32_t fromTop) {
    if (BlockCount < 1 || !IsProfileColumn(side, view)) return;
    const DotPoint& end =
        fromTop == 1 ? ColumnDot(BlockCount - 1, 4, side, view) : ColumnDot(0, 0, side, view);
    float x = end.x * static_cast<float>(factor);
    ForEveryDot(side, view, [x](DotPoint& p) { p.x = x; });
    EndColumnEdit(side, view, 0, BlockCount - 1);
}

void StraightenSidesBetween(int32_t side, int32_t view, int32_t factor) {
    if (BlockCount < 1 || !IsProfileColumn(side, view)) return;
    DotPoint bottom = ColumnDot(0, 0, side, view);
    DotPoint top = ColumnDot(BlockCount - 1, 4, side, view);
    // Two ends at one height have no line between them; the column stays as it is.
    if (bottom.y == top.y) return;
    float f = static_cast<float>(factor);
    // Ends less than a design unit apart in height make the line nearly level: a dot above the
    // top square or below the bottom one, carried along it, went as far out as the ends were
    // close (hundreds of millions of units). Such a dot, and one the line would take past the
    // coordinate limit, takes the width of the square it lies beyond instead.
    bool nearlyLevel = std::fabs(bottom.y - top.y) < 1.0f;
    ForEveryDot(side, view, [&](DotPoint& p) {
        float x = (bottom.x + (p.y - bottom.y) * (bottom.x - top.x) / (bottom.y - top.y)) * f;
        float t = (p.y - bottom.y) / (top.y - bottom.y);
        bool beyondEnds = !(t >= 0.0f && t <= 1.0f);
        if (beyondEnds && (nearlyLevel || !(std::fabs(x) <= CoordinateLimit)))
            x = (t > 1.0f ? top.x : bottom.x) * f;
        p.x = x;
    });
    EndColumnEdit(side, view, 0, BlockCount - 1);
}

void LevelDots(int32_t block, int32_t side, int32_t view, int32_t) {
    if (!IsBlockInUse(block) || !IsProfileColumn(side, view)) return;
    float y = ColumnDot(block, 0, side, view).y;
    for (int32_t d = 1; d <= 4; ++d) ColumnDot(block, d, side, view).y = y;
    // The block above stretches down to the levelled top.
    if (block < BlockCount - 1) ColumnDot(block + 1, 0, side, view).y = y;
    EndColumnEdit(side, view, block, std::min(block + 1, BlockCount - 1));
}

void StraightenDotsInColumns(int32_t block) {
    InEveryColumn([block](int32_t side, int32_t view) { StraightenDots(block, side, view, 1); });
}

void LevelDotsInColumns(int32_t block) {
    InEveryColumn([block](int32_t side, int32_t view) { LevelDots(block, side, view, 1); });
}

void StraightenSidesInColumns(int32_t fromTop) {
    InEveryColumn(
        [fromTop](int32_t side, int32_t view) { StraightenSides(side, view, 1, fromTop); });
}

void StraightenSidesBetweenInColumns() {
    InEveryColumn([](int32_t side, int32_t view) { StraightenSidesBetween(side, view, 1); });
}
