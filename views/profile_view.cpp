// The profile view painter: from the outline as last evaluated and the dots as they are, it draws
// the grid, the template, the wood blank, the outline with the selected block in its own colour,
// the centre hole, the end squares and the control dots of a front or side profile.
#include <cmath>
#include <string>

#include "model/design.h"
#include "model/state.h"
#include "model/units.h"
#include "views/views.h"

namespace {

constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Black = 0x000000;

// Where the turning axis meets the baseline, and the view's size.
struct ProfileGeometry {
    int32_t w, h;
    int32_t ox, oy;  // origin
    float ax, by;    // the origin moved by the pan: the axis and the baseline
};

ProfileGeometry GeometryOf(const WindowRecord& window) {
    ProfileGeometry g;
    g.w = GetWindowWidth(window);
    g.h = GetWindowHeight(window);
    ViewOrigin origin = ProfileViewOrigin(window);
    g.ox = origin.x;
    g.oy = origin.y;
    g.ax = static_cast<float>(g.ox + ProfileViewPanX);
    g.by = static_cast<float>(g.oy + ProfileViewPanY);
    return g;
}

// Screen position of a dot (design units, y downward).
float DotX(const ProfileGeometry& g, float x) { return g.ax + ProfileViewZoomX * x; }
float DotY(const ProfileGeometry& g, float y) { return g.by + ProfileViewZoomY * y; }
// Screen position of an outline point (millimetres, height upward).
float OutlineX(const ProfileGeometry& g, float x) {
    return g.ax + ProfileViewZoomX * x / MillimetresPerPixel;
}
float OutlineY(const ProfileGeometry& g, float height) {
    return g.by - ProfileViewZoomY * height / MillimetresPerPixel;
}

void MoveToPoint(WindowRecord& window, float x, float y) {
    MoveTo(window, RoundHalfEven(x), RoundHalfEven(y));
}
void LineToPoint(WindowRecord& window, float x, float y) {
    LineTo(window, RoundHalfEven(x), RoundHalfEven(y));
}

// A dashed vertical line drawn as a chain of 5-unit lines alternating between a colour and the
// white background, upward from the current point to the heights k above the baseline; the first
// dash is always drawn and the chain stops once the next dash would reach the end.
// Only the dashes that can reach the canvas are drawn (the others are stepped over): the chain of
// a tall design can be hundreds of thousands of dashes long, and drawing each off the canvas made
// a repaint take seconds.
void DashedUpward(WindowRecord& window, const ProfileGeometry& g, float x, uint32_t color,
                  float end) {
    constexpr float Margin = 16.0f;  // wider than any pen
    const float below = static_cast<float>(GetWindowHeight(window)) + Margin, above = -Margin;
    bool coloured = true;
    float from = g.by;
    for (int32_t k = 5;; k += 5) {
        float to = g.by - ProfileViewZoomY * static_cast<float>(k);
        if (std::fmax(from, to) < above || std::fmin(from, to) > below) {
            MoveToPoint(window, x, to);
        } else {
            SetPenColor(window, coloured ? color : White);
            LineToPoint(window, x, to);
        }
        from = to;
        if (static_cast<float>(k + 5) >= end) break;
        coloured = !coloured;
    }
}

void DrawWoodBlank(WindowRecord& window, const ProfileGeometry& g) {
    SetPenStyle(window, PenSolid, 2);
    uint32_t wood = CurrentColor(SlotWoodOutline);
    SetPenColor(window, wood);
    float ppi = static_cast<float>(PixelsPerInch);
    float length = Inches(WoodLength);
    float half =
        FitToWoodWidth > 0 ? WoodRadius * ppi : ppi * std::sqrt(2.0f * WoodRadius * WoodRadius);
    float right = g.ax + ProfileViewZoomX * half, left = g.ax - ProfileViewZoomX * half;
    float top = g.by - ProfileViewZoomY * length * ppi;
    MoveToPoint(window, right, g.by);
    LineToPoint(window, right, top);
    LineToPoint(window, left, top);
    LineToPoint(window, left, g.by);
    LineToPoint(window, right, g.by);
    if (AllowFlatSides != 1) return;
    MoveToPoint(window, g.ax, g.by);
    LineToPoint(window, g.ax, top);
    // The flat sides of a square blank, at half the wood width either side of the axis.
    float end = static_cast<float>(RoundHalfEven(length * ppi));
    for (float sign : {1.0f, -1.0f}) {
        float x = g.ax + sign * ProfileViewZoomX * WoodRadius * ppi;
        MoveToPoint(window, x, g.by);
        DashedUpward(window, g, x, wood, end);
    }
}

// One half of the outline; sign -1 mirrors the right column into the left half.
void DrawOutlineHalf(WindowRecord& window, const ProfileGeometry& g, int32_t view, float sign) {
    int32_t blocks = BlocksInUse();
    uint32_t outline = CurrentColor(SlotDesignOutline);
    uint32_t selected = CurrentColor(SlotSelectedBlock);
    const DotPoint& bottom = OutlinePoints[0][0][view];
    MoveToPoint(window, g.ax, OutlineY(g, bottom.y));
    SetPenColor(window, outline);
    LineToPoint(window, OutlineX(g, sign * bottom.x), OutlineY(g, bottom.y));
    DotPoint top = bottom;
    for (int32_t b = 0; b < blocks; ++b) {
        int32_t rows = ProfileSegmentsInUse(DesignBlocks[b].profileSegments);
        SetPenColor(window, b == SelectedBlock ? selected : outline);
        for (int32_t r = 1; r <= rows; ++r) {
            top = OutlinePoints[r][b][view];
            LineToPoint(window, OutlineX(g, sign * top.x), OutlineY(g, top.y));
        }
    }
    SetPenColor(window, outline);
    LineToPoint(window, g.ax, OutlineY(g, top.y));
}

// Dashed lines up from the bottom of the outline at the bottom point's radius on both sides.
void DrawCenterHole(WindowRecord& window, const ProfileGeometry& g, int32_t view) {
    int32_t blocks = BlocksInUse();
    const DotPoint& bottom = OutlinePoints[0][0][view];
    const BlockRecord& last = DesignBlocks[blocks - 1];
    const DotPoint& top =
        OutlinePoints[ProfileSegmentsInUse(last.profileSegments)][blocks - 1][view];
    int32_t depth = RoundHalfEven(OutlineY(g, bottom.y) - OutlineY(g, top.y));
    float end = static_cast<float>(depth) / ProfileViewZoomY;
    for (float sign : {-1.0f, 1.0f}) {
        float x = OutlineX(g, sign * bottom.x);
        MoveToPoint(window, x, OutlineY(g, bottom.y));
        DashedUpward(window, g, x, CurrentColor(SlotDesignOutline), end);
    }
}

void DrawEndSquares(WindowRecord& window, const ProfileGeometry& g, int32_t view) {
    uint32_t color = CurrentColor(SlotSquareDots);
    int32_t blocks = BlocksInUse();
    for (int32_t b = 0; b < blocks; ++b)
        for (int32_t dot : {0, 4}) {
            const DotPoint& p = DesignBlocks[b].dots[dot][SideRight][view];
            int32_t x = RoundHalfEven(DotX(g, p.x)), y = RoundHalfEven(DotY(g, p.y));
            DrawFilledRect(window, x - 3, y - 3, 6, 6, color, color);
        }
}

// One control dot of the table below: which dot, its colour slot and its label ("" for none).
struct ControlDot {
    int32_t dot;
    ColorSlot slot;
    const char* label;
};
struct ControlDotSet {
    int32_t count;
    ControlDot dots[3];
};

// Indexed by dot count. The selected block alone shows its four-dot controls in the reverse
// colours of the display of every block's dots.
const ControlDotSet SelectedControls[6] = {
    {},
    {},
    {},
    {1, {{2, SlotHollowDots2, ""}}},
    {2, {{1, SlotHollowDots3, ""}, {3, SlotHollowDots1, ""}}},
    {3, {{1, SlotHollowDots3, "3"}, {2, SlotHollowDots2, "2"}, {3, SlotHollowDots1, "1"}}},
};
const ControlDotSet AllControls[6] = {
    {},
    {},
    {},
    {1, {{2, SlotHollowDots2, ""}}},
    {2, {{1, SlotHollowDots1, ""}, {3, SlotHollowDots3, ""}}},
    {3, {{1, SlotHollowDots3, "3"}, {2, SlotHollowDots2, "2"}, {3, SlotHollowDots1, "1"}}},
};

void DrawControlDots(WindowRecord& window, const ProfileGeometry& g, int32_t view, int32_t block,
                     const ControlDotSet* table) {
    const BlockRecord& record = DesignBlocks[block];
    const ControlDotSet& set = table[ProfileDotCountInUse(record.profileDotCount)];
    for (int32_t i = 0; i < set.count; ++i) {
        const ControlDot& c = set.dots[i];
        const DotPoint& p = record.dots[c.dot][SideRight][view];
        int32_t x = RoundHalfEven(DotX(g, p.x)), y = RoundHalfEven(DotY(g, p.y));
        DrawCircle(window, x, y, 3, CurrentColor(c.slot));
        if (c.label[0] != '\0') {
            MoveTo(window, x + 9, y - 9);
            DrawText(window, c.label);
        }
    }
}

}  // namespace

void PaintProfileView(WindowRecord& window, int32_t view) {
    ProfileGeometry g = GeometryOf(window);
    DrawFilledRect(window, 0, 0, g.w, g.h, White, White);
    DrawGrid(window, RoundHalfEven(GridMajorSpacing), RoundHalfEven(GridMinorSpacing));
    if (TemplateShown == 1) DrawTemplateProfile(window, view);
    if (FitToWoodWidth > 0 || AllowFlatSides == 1 || FitToWoodLength > 0) DrawWoodBlank(window, g);

    int32_t blocks = BlocksInUse();
    if (blocks == 0) return;
    // This pen stays for the rest of the repaint.
    SetPenStyle(window, PenSolid, 3);
    DrawOutlineHalf(window, g, view, 1.0f);
    DrawOutlineHalf(window, g, view, -1.0f);
    if (CenterHole == 1) DrawCenterHole(window, g, view);
    DrawEndSquares(window, g, view);

    SetPenColor(window, Black);
    if (ShowAllDesignDots == 0) {
        if (SelectedBlock >= 0 && SelectedBlock < blocks)
            DrawControlDots(window, g, view, SelectedBlock, SelectedControls);
    } else {
        for (int32_t b = 0; b < blocks; ++b) DrawControlDots(window, g, view, b, AllControls);
    }
}
