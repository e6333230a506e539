// Which dot or block of the design lies under the mouse in the Front View, and the reshaping that
// keeps a block's middle dots in proportion while one of its end dots is dragged.
#include <cmath>

#include "editing/editing.h"
#include "model/design.h"
#include "model/state.h"
#include "model/units.h"
#include "views/views.h"

namespace {

constexpr float Tolerance = 6.0f;
constexpr int32_t PixelTolerance = 6;

bool IsBlock(int32_t block) { return block >= 0 && block < BlockSlots; }

DotPoint& FrontRight(int32_t block, int32_t dot) {
    return DesignBlocks[block].dots[dot][SideRight][ViewFront];
}

// Pixel positions of an outline row: its right point, the mirrored left point and their height.
struct OutlinePixels {
    int32_t right, left, y;
};

OutlinePixels OutlineRowPixels(int32_t ax, int32_t by, int32_t block, int32_t row) {
    const DotPoint& p = OutlinePoints[row][block][OutlineSideRight];
    float offsetX = ProfileViewZoomX * p.x / MillimetresPerPixel;
    float offsetY = ProfileViewZoomY * p.y / MillimetresPerPixel;
    return {RoundHalfEven(static_cast<float>(ax) + offsetX),
            RoundHalfEven(static_cast<float>(ax) - offsetX),
            RoundHalfEven(static_cast<float>(by) - offsetY)};
}

bool NearHeight(const OutlinePixels& row, int32_t my) {
    return row.y - PixelTolerance < my && my < row.y + PixelTolerance;
}

// Anywhere across an end face, from its left end to its right end.
bool AcrossFace(const OutlinePixels& row, int32_t mx, int32_t my) {
    return NearHeight(row, my) && row.left - PixelTolerance < mx && mx < row.right + PixelTolerance;
}

}  // namespace

void HitTestDots(WindowRecord& window) {
    ViewOrigin o = ProfileViewOrigin(window);
    int32_t ax = o.x + ProfileViewPanX, by = o.y + ProfileViewPanY;
    int32_t mx = CurrentMessage.mouseX, my = CurrentMessage.mouseY;
    float fx = static_cast<float>(mx), fy = static_cast<float>(my);
    DraggedDot = -1;
    int32_t blocks = BlocksInUse();

    // Later hits win: the highest block with a dot under the mouse and, in it, the lowest dot,
    // so a joint belongs to the block above it.
    for (int32_t b = 0; b < blocks; ++b)
        for (int32_t d = 4; d >= 0; --d) {
            const DotPoint& p = FrontRight(b, d);
            float sx = ProfileViewZoomX * p.x + static_cast<float>(ax);
            float sy = ProfileViewZoomY * p.y + static_cast<float>(by);
            if (sx - Tolerance < fx && fx < sx + Tolerance && sy - Tolerance < fy &&
                fy < sy + Tolerance) {
                DraggedDotSide = SideRight;
                DraggedDot = d + 1;
                SelectedBlock = b;
            }
        }
    if (DraggedDot != -1 || blocks == 0) return;

    for (int32_t b = 0; b < blocks; ++b) {
        int32_t rows = ProfileSegmentsInUse(DesignBlocks[b].profileSegments);
        for (int32_t r = 0; r <= rows; ++r) {
            OutlinePixels row = OutlineRowPixels(ax, by, b, r);
            bool nearRight = row.right - PixelTolerance < mx && mx < row.right + PixelTolerance;
            bool nearLeft = row.left - PixelTolerance < mx && mx < row.left + PixelTolerance;
            if (NearHeight(row, my) && (nearRight || nearLeft)) SelectedBlock = b;
        }
    }
    if (AcrossFace(OutlineRowPixels(ax, by, 0, 0), mx, my)) SelectedBlock = 0;
    int32_t top = blocks - 1;
    int32_t topRow = ProfileSegmentsInUse(DesignBlocks[top].profileSegments);
    if (AcrossFace(OutlineRowPixels(ax, by, top, topRow), mx, my)) SelectedBlock = top;
}

namespace {

// The middle dots of the block below follow its moved top end dot, from height o to n.
void StretchBelow(int32_t block, float n, float o) {
    if (block < 1 || !IsBlock(block)) return;
    int32_t below = block - 1;
    float b = FrontRight(below, 0).y;
    if (o == b) return;  // a block of no height has no proportions to keep
    for (int32_t d = 1; d <= 3; ++d) {
        float y = FrontRight(below, d).y;
        float even = b + (n - b) * static_cast<float>(d) / 4.0f;
        SetDotCoordinate(
            below, d, AlongY,
            KeepsHeightShare((y - b) / (o - b)) ? b + (y - b) * (n - b) / (o - b) : even);
    }
}

}  // namespace

void StretchBlockBelow(int32_t block, float oldJointY) {
    if (block < 1 || !IsBlock(block)) return;
    StretchBelow(block, FrontRight(block, 0).y, oldJointY);
}

void StretchBlockBelowAlt(int32_t block, float oldJointY) {
    if (block < 1 || !IsBlock(block)) return;
    StretchBelow(block, FrontRight(block - 1, 4).y, oldJointY);
}

void RescaleOnBottomDotMove(int32_t block, float oldX, float oldY) {
    if (!IsBlock(block) || oldX < 1.0f) return;
    float t = FrontRight(block, 4).y;
    DotPoint moved = FrontRight(block, 0);
    float k = oldY == t ? 1.0f : (moved.y - t) / (oldY - t);
    // Widths scale about a centre 50 units left of the axis, so a bottom dot near the axis
    // still moves the middle dots by a sensible amount.
    float r = (moved.x + 50.0f) / (oldX + 50.0f);
    for (int32_t d = 1; d <= 3; ++d) {
        DotPoint p = FrontRight(block, d);
        // Shares measured from the top end.
        bool keeps = oldY == t || KeepsHeightShare((p.y - t) / (oldY - t));
        float y = keeps ? (p.y - t) * k + t : t + (moved.y - t) * static_cast<float>(4 - d) / 4.0f;
        // Drag after drag multiplies the widths: past the coordinate limit a width stays.
        float x = std::fabs((p.x + 50.0f) * r - 50.0f);
        SetDotCopies(block, d, x <= CoordinateLimit ? x : p.x, y);
    }
}

void RescaleOnTopDotMove(int32_t block, float oldX, float oldY) {
    if (!IsBlock(block) || oldX < 1.0f) return;
    float b = FrontRight(block, 0).y;
    float y4 = FrontRight(block, 4).y;
    float k = oldY == b ? 1.0f : (y4 - b) / (oldY - b);
    for (int32_t d = 1; d <= 3; ++d) {
        float y = FrontRight(block, d).y;
        bool keeps = oldY == b || KeepsHeightShare((y - b) / (oldY - b));
        SetDotCoordinate(block, d, AlongY,
                         keeps ? (y - b) * k + b : b + (y4 - b) * static_cast<float>(d) / 4.0f);
    }
}
