// Shaping the design with the mouse in the Front View: the press with its click tools and
// dimension handles, dragging a dot under the mirror and chain rules, panning with the
// background, the release that drops, fits and records the design, zooming and the keypad's
// change of the selected block.
#include "editing/editing.h"

#include <cmath>

#include "blocks/blocks.h"
#include "files/files.h"
#include "model/design.h"
#include "model/state.h"
#include "model/units.h"
#include "platform/toolkit.h"
#include "views/views.h"
#include "windows/windows.h"

namespace {

bool Held(int virtualKey) { return GetAsyncKeyState(virtualKey) != 0; }

DotPoint& DraggedFrontDot() {
    return DesignBlocks[SelectedBlock].dots[DraggedDot - 1][DraggedDotSide][ViewFront];
}

// Moves the grabbed dot of SelectedBlock to (x, y) by the rule its place and the held keys choose.
void MoveGrabbedDot(float x, float y) {
    int32_t block = SelectedBlock;
    int32_t side = DraggedDotSide;
    DotPoint& p = DraggedFrontDot();
    float oldX = p.x, oldY = p.y;
    bool hasBelow = block > 0;
    if (DraggedDot >= 2 && DraggedDot <= 4) {
        if (!Held(VkControl)) {
            p = {x, y};
        } else {
            // The three middle dots move together by whole units and keep their spacing.
            float dx = std::nearbyint(x - oldX), dy = std::nearbyint(y - oldY);
            for (int32_t d = 1; d <= 3; ++d) {
                DotPoint& m = DesignBlocks[block].dots[d][side][ViewFront];
                m.x += dx;
                m.y += dy;
                MirrorFrontDot(block, d);
            }
        }
    } else if (DraggedDot == 1) {
        // Shift does what Alt does: most desktops take Alt+drag to move the whole window, so
        // the Alt drag would never reach the canvas there.
        if (Held(VkMenu) || Held(VkShift)) {
            // The block and all above it follow the mouse rigidly; the block below stretches.
            float dx = std::nearbyint(x - oldX), dy = std::nearbyint(y - oldY);
            if (hasBelow) DesignBlocks[block - 1].dots[4][side][ViewFront] = {x, y};
            OffsetHeightsAbove(block - 1, dy);
            SpreadSidesAbove(block - 1, dx);
            if (hasBelow) StretchBlockBelowAlt(block, oldY);
        } else if (Held(VkControl)) {
            p = {x, y};
        } else {
            p = {x, y};
            if (hasBelow) StretchBlockBelow(block, oldY);
            RescaleOnBottomDotMove(block, oldX, oldY);
        }
    } else if (DraggedDot == 5 && block == BlockCount - 1) {
        p = {x, y};
        if (!Held(VkControl)) RescaleOnTopDotMove(block, oldX, oldY);
    }
}

void DragGrabbedDot() {
    if (SelectedBlock < 0 || SelectedBlock >= BlocksInUse() || DraggedDot > 5) return;
    if (DraggedDotSide != SideRight) return;  // only right-side dots are grabbed
    DotPoint mouse = MouseToDesign(FrontViewCanvas, CurrentMessage.mouseX, CurrentMessage.mouseY);
    MoveGrabbedDot(mouse.x, mouse.y);

    int32_t block = SelectedBlock, dot = DraggedDot - 1;
    DotPoint& p = DraggedFrontDot();
    // End dots cannot cross the axis; middle dots can.
    if ((DraggedDot == 1 || DraggedDot == 5) && p.x < 0) p.x = 0;
    MirrorFrontDot(block, dot);
    // The joint stays shared with the block below.
    if (DraggedDot == 1) JoinBlockBelow(block);
    Refresh(RefreshFrontAndSide);
}

void PanView() {
    ProfileViewPanX += CurrentMessage.mouseX - LastMouseX;
    ProfileViewPanY += CurrentMessage.mouseY - LastMouseY;
    LastMouseX = CurrentMessage.mouseX;
    LastMouseY = CurrentMessage.mouseY;
    Refresh(RefreshFrontAndSide);
}

}  // namespace

void FrontViewPress() {
    LastMouseX = CurrentMessage.mouseX;
    LastMouseY = CurrentMessage.mouseY;
    HitTestDots(FrontViewCanvas);
    // Each armed tool acts on this press only, whether or not it hit a dot.
    if (AlignVerticalArmed == 1) {
        if (Held(VkControl))
            AlignDotVerticalToTop();
        else
            AlignDotVerticalToBottom();
    }
    if (AlignHorizontalArmed == 1) {
        if (Held(VkControl))
            AlignDotHorizontalToTop();
        else
            AlignDotHorizontalToBottom();
    }
    if (AlignTangentArmed == 1) AlignJoinTangent();
    if (DimensionScaleMode > 0) {
        DotPoint click =
            MouseToDesign(FrontViewCanvas, CurrentMessage.mouseX, CurrentMessage.mouseY);
        ResizeByDimensionHandle(RoundHalfEven(click.x), RoundHalfEven(click.y));
        Refresh(RefreshFrontAndSide);
    }
    Refresh(RefreshFrontAndSide);
}

void FrontViewDrag() {
    if (DraggedDot > 0)
        DragGrabbedDot();
    else if (DraggedDot == -1)
        PanView();
}

void FrontViewRelease() {
    RefreshAfterRelease();
    // The press, the drag and the release are one action: one snapshot when it changed the
    // design, none after a plain click or a pan.
    SnapshotIfDesignChanged();
    DraggedDot = 0;
}

// The view stops zooming where it stops being of use. Below a quarter the minor grid lines (20
// units apart, 16 in centimetres) come closer than four pixels and soon fill every pixel, and a
// zoom run away to 0 would make every later drag divide by it; above tenfold a single inch fills
// most of the view. From 1.0 the steps of 1.2 end at 0.28 and 8.9.
constexpr double SmallestZoom = 0.25, LargestZoom = 10.0;

void ZoomProfileView(int32_t direction) {
    for (float* zoom : {&ProfileViewZoomX, &ProfileViewZoomY}) {
        double z = static_cast<double>(*zoom);
        double next = direction > 0 ? z * 1.2 : z / 1.2;
        if (next < SmallestZoom || next > LargestZoom) continue;
        *zoom = static_cast<float>(next);
    }
}

void StepSelectionByKeypad() {
    if (Held(VkAdd)) {
        SelectedBlock = SelectedBlock + 1 > BlockCount - 1 ? BlockCount - 1 : SelectedBlock + 1;
        Refresh(RefreshFrontWithoutModel);
    }
    if (Held(VkSubtract)) {
        SelectedBlock = SelectedBlock - 1 < 0 ? 0 : SelectedBlock - 1;
        Refresh(RefreshFrontWithoutModel);
    }
}
