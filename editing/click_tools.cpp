// The click tools: the next press in the Front View lines the dot it hits up with another dot of
// the design, vertically (V), horizontally (H) or along the neighbouring block's end segment (D).
#include <cmath>

#include "editing/editing.h"
#include "model/design.h"
#include "model/state.h"
#include "views/views.h"

namespace {

// The block and dot index that the hit test left grabbed; false when no dot was hit.
bool HitDot(int32_t& block, int32_t& dot) {
    block = SelectedBlock;
    dot = DraggedDot - 1;
    return DraggedDot >= 1 && DraggedDot <= 5 && block >= 0 && block < BlocksInUse();
}

DotPoint& At(int32_t block, int32_t dot, int32_t side = SideRight, int32_t view = ViewFront) {
    return DesignBlocks[block].dots[dot][side][view];
}

float& Part(DotPoint& p, DotCoordinate c) { return c == AlongX ? p.x : p.y; }

// The two alignments to a bottom dot (V and H), one coordinate each.
void AlignToBottom(DotCoordinate c) {
    int32_t b, dot;
    if (!HitDot(b, dot)) return;
    if (dot == 0) {
        if (b == 0) return;
        // Each copy from the same copy of the bottom end dot of the block below.
        for (int32_t side = SideLeft; side <= SideRight; ++side)
            for (int32_t view = ViewFront; view <= ViewSide; ++view)
                Part(At(b, 0, side, view), c) = Part(At(b - 1, 0, side, view), c);
        JoinBlockBelow(b);
    } else {
        SetDotCoordinate(b, dot, c, Part(At(b, 0), c));
    }
    Refresh(RefreshWithTopView);
}

// The two alignments to the block's top end dot (Ctrl+V and Ctrl+H).
void AlignToTop(DotCoordinate c) {
    int32_t b, dot;
    if (!HitDot(b, dot) || dot == 4) return;
    SetDotCoordinate(b, dot, c, Part(At(b, 4), c));
    if (dot == 0) JoinBlockBelow(b);
    Refresh(RefreshWithTopView);
}

}  // namespace

void AlignDotVerticalToBottom() {
    AlignVerticalArmed = 0;
    AlignToBottom(AlongX);
}

void AlignDotVerticalToTop() {
    AlignVerticalArmed = 0;
    AlignToTop(AlongX);
}

void AlignDotHorizontalToBottom() {
    AlignHorizontalArmed = 0;
    AlignToBottom(AlongY);
}

void AlignDotHorizontalToTop() {
    AlignHorizontalArmed = 0;
    AlignToTop(AlongY);
}

void AlignJoinTangent() {
    AlignTangentArmed = 0;
    int32_t b, dot;
    if (!HitDot(b, dot)) return;
    if (dot == 1 && b > 0) {
        // The dot next to the bottom joint onto the line of the lower block's last segment.
        const DotPoint p3 = At(b - 1, 3), p4 = At(b - 1, 4), q0 = At(b, 0), q1 = At(b, 1);
        if (p4.y - p3.y == 0.0f)
            SetDotCoordinate(b, 1, AlongY, std::nearbyint(p3.y));
        else
            SetDotCoordinate(b, 1, AlongX,
                             std::nearbyint(q0.x + (p4.x - p3.x) * (q1.y - q0.y) / (p4.y - p3.y)));
    } else if (dot == 3 && b < BlocksInUse() - 1) {
        // The dot next to the top joint onto the line of the upper block's first segment.
        const DotPoint a0 = At(b + 1, 0), a1 = At(b + 1, 1), q3 = At(b, 3), q4 = At(b, 4);
        if (a1.y - a0.y == 0.0f)
            SetDotCoordinate(b, 3, AlongY, std::nearbyint(a1.y));
        else
            SetDotCoordinate(b, 3, AlongX,
                             std::nearbyint(q4.x - (a1.x - a0.x) * (q4.y - q3.y) / (a1.y - a0.y)));
    } else {
        return;
    }
    Refresh(RefreshWithTopView);
}
