// The grid behind a profile view: minor and major lines in inches or centimetres, the axes through
// the profile origin, and the dimension numbers along the bottom and the right edge.
#include <cmath>
#include <string>

#include "model/state.h"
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
// near edge: a major line every MP pixels with minor lines every mp pixels after it (before it on
// the way back). A minor spacing below one pixel leaves only the major lines.
template <typename Line>
void LineFamily(int32_t origin, int32_t extent, int32_t MP, int32_t mp, Line line) {
    uint32_t major = CurrentColor(SlotMajorGrid), minor = CurrentColor(SlotMinorGrid);
    for (int32_t at = origin; at <= extent; at += MP)
        for (int32_t k = 0; k <= MP - mp + 1; k += mp) {
            line(at + k, k == 0 ? major : minor);
            if (mp < 1) break;
        }
    for (int32_t at = origin; at >= 0; at -= MP)
        for (int32_t k = 0; k >= -MP + mp - 1; k -= mp) {
            line(at + k, k == 0 ? major : minor);
            if (mp < 1) break;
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
    int32_t GX = ProfileViewPanX + w / 2;
    int32_t GY = RoundHalfEven(0.8f * static_cast<float>(h) + static_cast<float>(ProfileViewPanY));
    SetPenStyle(window, PenSolid, 1);
    SetTextTransparent(window, true);

    int32_t MP = RoundHalfEven(ProfileViewZoomX * static_cast<float>(major));
    int32_t mp = RoundHalfEven(static_cast<float>(minor) / static_cast<float>(major) *
                               ProfileViewZoomX * static_cast<float>(major));
    // At a zoom where the major spacing rounds below a pixel only the axes are drawn.
    if (MP >= 1) {
        LineFamily(GX, w, MP, mp,
                   [&](int32_t x, uint32_t color) { VerticalLine(window, x, h, color); });
        LineFamily(GY, h, MP, mp,
                   [&](int32_t y, uint32_t color) { HorizontalLine(window, y, w, color); });
    }
    VerticalLine(window, GX, h, CurrentColor(SlotMajorGrid));
    HorizontalLine(window, GY, w, CurrentColor(SlotMajorGrid));

    if (ShowDimensions != 1 || MP < 1) return;
    SetPenColor(window, CurrentColor(SlotViewText));
    int32_t N = w / (2 * MP) - 1;
    for (int32_t i = 0; i <= N; ++i) DrawNumber(window, GX + MP * i - 4, h - 60, i);
    for (int32_t i = 1; i <= N; ++i) DrawNumber(window, GX - MP * i - 4, h - 60, -i);
    float hf = static_cast<float>(h), MPf = static_cast<float>(MP);
    int32_t above = RoundHalfEven(0.8f * hf / MPf);
    for (int32_t i = -above; i <= 0; ++i) DrawNumber(window, w - 38, GY + MP * i - 7, std::abs(i));
    int32_t below = RoundHalfEven(0.2f * hf / MPf - 1.0f) - 1;
    for (int32_t i = 1; i <= below; ++i) DrawNumber(window, w - 38, GY + MP * i - 7, -i);
}
