// The grid of a sheet's page: minor and major lines at full-size steps from the turning axis and
// the base line, the base line and the axis themselves, and the ruler numbers along the bottom and
// the right edge. On a reduced sheet the steps shrink with the design, and the numbers still give
// full-size distances; reduced so far that its lines would run together, the grid takes tenfold
// steps.
#include <algorithm>
#include <cmath>

#include "model/state.h"
#include "model/units.h"
#include "platform/printdoc.h"
#include "platform/textfile.h"
#include "printing/printing.h"

namespace {

// Float noise on the way to a grid position, well under any step of a sheet.
constexpr float GridSlack = 1e-4f;
// How near (full size, sheet units) a line must lie to a whole step to count as on it.
constexpr float StepTolerance = 0.05f;
// The closest two grid lines are printed, in inches: closer, the finest lines of a printer run
// into one another and the grid prints as one grey or black area.
constexpr float ClosestGridLines = 0.02f;
// Coarser grids are tenfold steps, at most this many times (a sheet reduced that far is below
// anything a design can reach).
constexpr int32_t MostCoarserGrids = 12;
// Room, in inches, that a bottom ruler number of a coarser grid (" -3000") takes beside the next.
constexpr float BottomNumberRoom = 0.5f;

// The steps a page's grid is drawn in, full size in sheet units: the minor and major lines, the
// bottom ruler's numbers, and how near a line must lie to a step to count as on it.
struct GridSteps {
    float minor, major, numbered, tolerance;
    bool coarser;  // steps of a coarser grid than the sheet's own
};

// The sheet's own steps while their lines print apart; on a sheet reduced further, the major
// step becomes the minor one and ten of them the major one, until they do. The numbers then
// stand on the major lines only, along the bottom on as many of them as leave room between.
GridSteps StepsOnThisSheet(float major, float minor) {
    const PrintLayout& p = PrintState;
    const float shrink = p.baseScale / p.scale;  // sheet units of one full-size sheet unit
    const float inch = p.sheetUnits == 1 ? CentimetresPerInch : 1.0f;
    GridSteps steps{minor, major, 1.0f, StepTolerance, false};
    for (int32_t k = 0; k < MostCoarserGrids && steps.minor * shrink < ClosestGridLines * inch;
         ++k) {
        steps.tolerance = StepTolerance * steps.major / minor;
        steps.minor = steps.major;
        steps.major *= 10;
        steps.coarser = true;
    }
    if (steps.coarser)
        steps.numbered =
            steps.major *
            std::max(1.0f, std::ceil(BottomNumberRoom * inch / (steps.major * shrink)));
    return steps;
}

// True when a full-size distance lies on a whole multiple of the step.
bool OnStep(float distance, float step, float tolerance) {
    float nearest = std::nearbyint(distance / step) * step;
    return std::fabs(distance - nearest) < tolerance;
}

// A ruler number: the full-size length moved 0.01 away from zero, then cut to a whole number.
std::string RulerNumber(float length) {
    float moved = length + (length < 0 ? -0.01f : 0.01f);
    return NumberToString(std::trunc(moved));
}

void GridLine(float x1, float y1, float x2, float y2, bool major) {
    const PrintLayout& p = PrintState;
    dpLine(p.documentHandle, x1, y1, x2, y2, major ? float(p.gridLineWidth) : 0.0f,
           CurrentColor(major ? SlotPrintMajorGrid : SlotPrintMinorGrid));
}

}  // namespace

void PrintGridAndRulers(float major, float minor, int32_t column, int32_t row) {
    PrintLayout& p = PrintState;
    const int doc = p.documentHandle;
    const GridSteps steps = StepsOnThisSheet(major, minor);
    major = steps.major;
    minor = steps.minor;
    const float fullSize = p.scale / p.baseScale;   // full-size length of one sheet unit
    const float d = p.baseScale * minor / p.scale;  // a full-size minor step on this sheet
    const float axisX = p.axisOffset / p.scale;     // from the first column's left edge
    const float columnLeft = p.printableWidth * static_cast<float>(column);
    const float rowBottom = p.printableHeight * static_cast<float>(row);
    const float left = p.sideMargin, top = p.verticalMargin + p.headerBand;

    // Vertical lines on whole steps from the axis, on every column (a centimetre page is not a
    // whole number of steps wide, so each column finds its own first line).
    float fromLeft = axisX - columnLeft;
    p.gridOffset = std::max(0.0f, fromLeft - std::floor(fromLeft / d + GridSlack) * d);
    int32_t m = static_cast<int32_t>((p.printableWidth - p.gridOffset) / d + GridSlack);
    for (int32_t k = 0; k <= m; ++k) {
        float xk = p.gridOffset + static_cast<float>(k) * d;
        float v = std::fabs((columnLeft + xk - axisX) * fullSize);
        GridLine(left + xk, p.drawingBottom, left + xk, top, OnStep(v, major, steps.tolerance));
    }
    // Horizontal lines on whole steps from the base line, likewise on every row.
    float y0 = std::max(0.0f, std::ceil(rowBottom / d - GridSlack) * d - rowBottom);
    int32_t n = static_cast<int32_t>((p.printableHeight - y0) / d + GridSlack);
    float gridRight = left + p.gridOffset + static_cast<float>(m) * d;
    for (int32_t k = 0; k <= n; ++k) {
        float yk = y0 + static_cast<float>(k) * d;
        float v = (rowBottom + yk) * fullSize;
        GridLine(left + p.gridOffset, p.drawingBottom - yk, gridRight, p.drawingBottom - yk,
                 OnStep(v, major, steps.tolerance));
    }
    if (row == 0)
        dpLine(doc, left + p.gridOffset, p.drawingBottom, gridRight, p.drawingBottom,
               float(p.axisLineWidth), CurrentColor(SlotPrintAxis));
    // An axis exactly on a column boundary belongs to the left column.
    int32_t axisColumn = static_cast<int32_t>((p.axisOffset - 1) / (p.scale * p.printableWidth));
    if (column == axisColumn) {
        float x = left + axisX - p.printableWidth * static_cast<float>(axisColumn);
        dpLine(doc, x, top, x, p.drawingBottom, float(p.axisLineWidth),
               CurrentColor(SlotPrintAxis));
    }

    dpFont(doc, 0, 12, CurrentColor(SlotPrintText), PrintFontFace);
    // The bottom ruler: 0 at the axis, whole sheet units outward (on a coarser grid its major
    // steps), negative to the left.
    if (row == 0) {
        for (int32_t k = 0; k <= m; ++k) {
            float xk = p.gridOffset + static_cast<float>(k) * d;
            float s = (columnLeft + xk - axisX) * fullSize;
            float f = std::fabs(s) - std::trunc(std::fabs(s));
            if (f > 0.95f) f = 0;
            bool numbered =
                steps.coarser ? OnStep(std::fabs(s), steps.numbered, steps.tolerance) : f < 0.05f;
            if (numbered) dpText(doc, left + xk - 0.1f, p.drawingBottom, 0, RulerNumber(s));
        }
    }
    // The right ruler: the height above the base every major step.
    float e = p.baseScale * major / p.scale;
    int32_t count = static_cast<int32_t>(p.printableHeight / e);
    if (p.orientation == 2 && row > 0) --count;
    float h0 = std::ceil(rowBottom);
    for (int32_t k = 0; k <= count; ++k) {
        float height = h0 + static_cast<float>(k) * e;
        float y = p.drawingBottom - static_cast<float>(k) * e - 0.1f - (h0 - rowBottom);
        dpText(doc, p.pageWidth - p.sideMargin - 0.1f, y, 0, RulerNumber(height * fullSize));
    }
}
