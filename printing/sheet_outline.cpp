// The design's outline on the pages of the sheet: the whole front profile laid out at the print's
// scale on one large sheet, cut into tiles of one page's drawing area each. Every line is clipped
// to the tile, so an outline crossing a page edge meets itself on the next page and nothing is
// drawn over the margins or the footer. Guide marks at the grid's left edge show where each block
// ends and where the profile turns.
#include <algorithm>
#include <cmath>

#include "model/design.h"
#include "model/state.h"
#include "platform/printdoc.h"
#include "printing/printing.h"
#include "views/views.h"

namespace {

// The outline reaches past the measured extents by the rounding of the extents to whole
// millimetres (under 2 design units): that much beyond the sheet's outer edges is drawn on the
// edge instead of being cut off.
constexpr float EdgeSlack = 2.0f;
constexpr float BlockMarkLength = 0.35f;
constexpr float ContourMarkLength = 0.17f;
constexpr int32_t MostContourMarks = 5;

// A point of the large sheet in design units: x from the first column's left edge, y the height
// above the base line.
struct SheetPoint {
    float x, y;
};

// The tile of one page in design units of the large sheet, and the slack of its outer edges.
struct Tile {
    float left, bottom, width, height;
    float slackLeft, slackRight, slackBottom, slackTop;
    int32_t column;
};

Tile TileOf(int32_t column, int32_t row) {
    const PrintLayout& p = PrintState;
    Tile t;
    t.width = p.scale * p.printableWidth;
    t.height = p.scale * p.printableHeight;
    t.left = t.width * static_cast<float>(column);
    t.bottom = t.height * static_cast<float>(row);
    t.slackLeft = column == 0 ? EdgeSlack : 0;
    t.slackRight = column == p.extraColumns ? EdgeSlack : 0;
    t.slackBottom = row == 0 ? EdgeSlack : 0;
    t.slackTop = row == p.extraRows ? EdgeSlack : 0;
    t.column = column;
    return t;
}

SheetPoint OnSheet(DotPoint p) { return {p.x + PrintState.axisOffset, -p.y}; }

// Cuts the segment a-b to the tile (Liang-Barsky); false when no part of it lies on the tile.
// The ends are then kept within the tile itself, so the slack of an outer edge lands on it.
bool ClipToTile(const Tile& t, SheetPoint& a, SheetPoint& b) {
    float x0 = t.left - t.slackLeft, x1 = t.left + t.width + t.slackRight;
    float y0 = t.bottom - t.slackBottom, y1 = t.bottom + t.height + t.slackTop;
    float dx = b.x - a.x, dy = b.y - a.y;
    float enter = 0, leave = 1;
    const float edges[4][2] = {{-dx, a.x - x0}, {dx, x1 - a.x}, {-dy, a.y - y0}, {dy, y1 - a.y}};
    for (const auto& edge : edges) {
        float q = edge[0], room = edge[1];
        if (q == 0) {
            if (room < 0) return false;  // parallel to this edge and outside it
            continue;
        }
        float at = room / q;
        if (q < 0)
            enter = std::max(enter, at);
        else
            leave = std::min(leave, at);
        if (enter > leave) return false;
    }
    SheetPoint from{a.x + enter * dx, a.y + enter * dy};
    SheetPoint to{a.x + leave * dx, a.y + leave * dy};
    auto keep = [&t](SheetPoint& p) {
        p.x = std::clamp(p.x, t.left, t.left + t.width);
        p.y = std::clamp(p.y, t.bottom, t.bottom + t.height);
    };
    keep(from);
    keep(to);
    a = from;
    b = to;
    return true;
}

// Sheet units on the page of a tile: from the drawing area's left and bottom edges.
float PageX(const Tile& t, float x) {
    return PrintState.sideMargin + (x - t.left) / PrintState.scale;
}
float PageY(const Tile& t, float y) {
    return PrintState.drawingBottom - (y - t.bottom) / PrintState.scale;
}

void OutlineLine(const Tile& t, SheetPoint a, SheetPoint b) {
    const PrintLayout& p = PrintState;
    dpLine(p.documentHandle, PageX(t, a.x), PageY(t, a.y), PageX(t, b.x), PageY(t, b.y),
           float(p.outlineLineWidth), CurrentColor(SlotPrintOutline));
}

// A guide mark at a page height (sheet units above the drawing area's bottom), on the pages of
// the first column only, and only when the user wants them.
void GuideMark(const Tile& t, float height, float length, ColorSlot color) {
    const PrintLayout& p = PrintState;
    if (t.column != 0 || p.includeGuideMarks != 1) return;
    float x = p.sideMargin + p.gridOffset, y = p.drawingBottom - height;
    dpLine(p.documentHandle, x, y, x + length, y, float(p.outlineLineWidth), CurrentColor(color));
}

// True when a height belongs to the tile's row: from its bottom up to, not including, the next
// row's bottom; the outer edges of the sheet take their slack.
bool InTileRow(const Tile& t, float y) {
    float top = t.bottom + t.height;
    return y >= t.bottom - t.slackBottom && (y < top || (t.slackTop > 0 && y <= top + t.slackTop));
}

void BlockMark(const Tile& t, float sheetY) {
    GuideMark(t, (sheetY - t.bottom) / PrintState.scale, BlockMarkLength, SlotBlockGuideMarks);
}

// The line between the left and right copies of an end dot (the base or the top of the design),
// with a block guide mark at the right end's height on the tile row that holds it.
void PrintEndLine(const Tile& t, int32_t block, int32_t dot) {
    const BlockRecord& record = DesignBlocks[block];
    SheetPoint a = OnSheet(record.dots[dot][SideLeft][ViewFront]);
    SheetPoint b = OnSheet(record.dots[dot][SideRight][ViewFront]);
    float markY = b.y;
    if (ClipToTile(t, a, b)) OutlineLine(t, a, b);
    if (InTileRow(t, markY)) BlockMark(t, std::clamp(markY, t.bottom, t.bottom + t.height));
}

}  // namespace

void PrintDesignOutline(int32_t column, int32_t row) {
    int32_t blocks = BlocksInUse();
    if (blocks == 0) return;
    Tile t = TileOf(column, row);
    PrintEndLine(t, 0, 0);
    for (int32_t b = 0; b < blocks; ++b) {
        const BlockRecord& record = DesignBlocks[b];
        PrintBlockSide(record.profileDotCount, record.profileSegments, b, SideRight, column, row);
        PrintBlockSide(record.profileDotCount, record.profileSegments, b, SideLeft, column, row);
    }
    PrintEndLine(t, blocks - 1, 4);
}

void PrintBlockSide(int32_t dotCount, int32_t segments, int32_t block, int32_t side, int32_t column,
                    int32_t row) {
    if (block < 0 || block >= BlockSlots) return;
    const BlockRecord& record = DesignBlocks[block];
    Tile t = TileOf(column, row);
    int32_t s = ProfileSegmentsInUse(segments);
    float u = 1.0f / static_cast<float>(s);
    float turns[MostContourMarks];
    int32_t turnCount = 0;
    int32_t direction = 0;  // of the last segment on this tile; 0 before the first
    SheetPoint previous{};
    float param = 0;
    for (int32_t i = 0; i <= s; ++i) {
        SheetPoint point = OnSheet(ProfileCurvePoint(record, ViewFront, side, dotCount, param));
        param = param + u;
        SheetPoint a = previous, b = point, from = previous;
        previous = point;
        if (i == 0 || !ClipToTile(t, a, b)) continue;
        // A segment that only touches the tile (a curve point on its edge) leaves a piece of no
        // length: nothing to draw, and no direction of its own but that of its whole segment.
        bool touches = a.x == b.x && a.y == b.y;
        if (!touches) OutlineLine(t, a, b);
        if (i == s) BlockMark(t, b.y);
        // Where the profile turns from outward to inward or back, the contour gets a mark.
        float dx = b.x - a.x, dy = b.y - a.y;
        if (touches) {
            dx = point.x - from.x;
            dy = point.y - from.y;
            if (dx == 0 && dy == 0) continue;  // two curve points in one place turn nowhere
        }
        float slope = dx == 0 ? 1000.0f : dy / dx;
        int32_t now = slope > 0 ? 1 : -1;
        if (direction != 0 && now != direction && i > 1 && i < s && turnCount < MostContourMarks)
            turns[turnCount++] = (a.y - t.bottom) / PrintState.scale;
        direction = now;
    }
    for (int32_t k = 0; k < turnCount; ++k)
        GuideMark(t, turns[k], ContourMarkLength, SlotContourGuideMarks);
}
