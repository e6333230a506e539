// The grid behind a profile view: minor and major lines in inches or centimetres, the axes through
// the profile origin, and the dimension numbers along the bottom and the right edge.
#include <cmath>
#include <string>

#include "model/state.h"
#include "model/units.h"
#include "platform/textfile.h"
#include "views/views.h"

namespace {

void VerticalLine(WindowRecord& window, int32_t x, int32_t h, uint32_t color) {
    SetPenColor(window, color);
    MoveTo(window, x, 0);
    LineTo(window, x, h);
}

void HorizontalLine(WindowRecord& window, int32_t y, int32_t w, uint32_t color) {
    SetPenColor(window, color);
    MoveTo(window, 0, y);
    LineTo(window, w, y);
}

// One family of lines (vertical or horizontal) from the origin to the far edge, then back to the
// near edge: a major line every majorStep pixels with minor lines every minorStep pixels after it
// (before it on the way back). A minor step below one pixel leaves only the major lines.
template <typename Line>
void LineFamily(int32_t origin, int32_t extent, int32_t majorStep, int32_t minorStep, Line line) {
    uint32_t major = CurrentColor(SlotMajorGrid), minor = CurrentColor(SlotMinorGrid);
    for (int32_t at = origin; at <= extent; at += majorStep)
        for (int32_t k = 0; k <= majorStep - minorStep + 1; k += minorStep) {
            line(at + k, k == 0 ? major : minor);
            if (minorStep < 1) break;
        }
    for (int32_t at = origin; at >= 0; at -= majorStep)
        for (int32_t k = 0; k >= -majorStep + minorStep - 1; k -= minorStep) {
            line(at + k, k == 0 ? major : minor);
            if (minorStep < 1) break;
        }
}

void DrawNumber(WindowRecord& window, int32_t x, int32_t y, int32_t value) {
    MoveTo(window, x, y);
    DrawText(window, FormatNumber(value) + " ");
}

}  // namespace

void DrawGrid(WindowRecord& window, int32_t major, int32_t minor) {
    int32_t w = GetWindowWidth(window), h = GetWindowHeight(window);
    if (MetricUnits == 1) {
        // Centimetres on the same 80-per-inch canvas: a round 2.5, not 2.54.
        major = RoundHalfEven(static_cast<float>(major) / 2.5f);
        minor = 16;
    }
    // The axes through the panned origin.
    ViewOrigin origin = ProfileViewOrigin(window);
    int32_t axisX = origin.x + ProfileViewPanX;
    int32_t baseY = origin.y + ProfileViewPanY;
    SetPenStyle(window, PenSolid, 1);
    SetTextTransparent(window, true);

    int32_t majorStep = RoundHalfEven(ProfileViewZoomX * static_cast<float>(major));
    int32_t minorStep = RoundHalfEven(static_cast<float>(minor) / static_cast<float>(major) *
                                      ProfileViewZoomX * static_cast<float>(major));
    // At a zoom where the major spacing rounds below a pixel only the axes are drawn.
    if (majorStep >= 1) {
        LineFamily(axisX, w, majorStep, minorStep,
                   [&](int32_t x, uint32_t color) { VerticalLine(window, x, h, color); });
        LineFamily(baseY, h, majorStep, minorStep,
                   [&](int32_t y, uint32_t color) { HorizontalLine(window, y, w, color); });
    }
    VerticalLine(window, axisX, h, CurrentColor(SlotMajorGrid));
    HorizontalLine(window, baseY, w, CurrentColor(SlotMajorGrid));

    if (ShowDimensions != 1 || majorStep < 1) return;
    SetPenColor(window, CurrentColor(SlotViewText));
    // Whole units along the bottom edge, both ways from the axis, as far as half the width goes.
    int32_t across = w / (2 * majorStep) - 1;
    for (int32_t i = 0; i <= across; ++i) DrawNumber(window, axisX + majorStep * i - 4, h - 60, i);
    for (int32_t i = 1; i <= across; ++i) DrawNumber(window, axisX - majorStep * i - 4, h - 60, -i);
    // Heights along the right edge: above the baseline over 80 % of the view, below over 20 %.
    float hf = static_cast<float>(h), stepf = static_cast<float>(majorStep);
    int32_t above = RoundHalfEven(0.8f * hf / stepf);
    for (int32_t i = -above; i <= 0; ++i)
        DrawNumber(window, w - 38, baseY + majorStep * i - 7, std::abs(i));
    int32_t below = RoundHalfEven(0.2f * hf / stepf - 1.0f) - 1;
    for (int32_t i = 1; i <= below; ++i) DrawNumber(window, w - 38, baseY + majorStep * i - 7, -i);
}
