// The layout of the construction sheet: paper, margins, bands and drawing area for inch and
// centimetre sheets, the tiles the full-size outline is cut into, where the turning axis stands on
// them, and where the preview window opens.
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/state.h"
#include "model/units.h"
#include "printing/printing.h"

namespace {

// One sheet unit's layout: inches, centimetres. The centimetre sizes are 2.5 times the inch
// sizes; the paper and the scale use 2.54 centimetres to the inch.
struct SheetLayout {
    float lineHeight, margin, majorStep, minorStep, rulerBand, headerBand, footerBand;
    float paperShort, paperLong;
};
constexpr SheetLayout SheetLayouts[2] = {
    {0.17f, 0.5f, 1.0f, 0.25f, 0.25f, 0.75f, 0.5f, 8.5f, 11.0f},
    {0.425f, 1.25f, 2.0f, 1.0f, 0.625f, 1.875f, 1.875f, 21.59f, 27.94f},
};

// A tile count from a quotient, truncated; kept within what the counts can hold, however far a
// grown design reaches.
int32_t TileCount(float quotient) {
    if (!(quotient > 0)) return 0;
    return static_cast<int32_t>(
        std::min<double>(quotient, std::numeric_limits<int32_t>::max() - 1));
}

}  // namespace

void ComputePageLayout() {
    PrintLayout& p = PrintState;
    if (p.orientation == 0) p.orientation = DesignHeight >= 2 * DesignRadius ? 1 : 2;
    const SheetLayout& s = SheetLayouts[p.sheetUnits == 1 ? 1 : 0];
    p.lineHeight = s.lineHeight;
    p.scale = static_cast<float>(PixelsPerInch);
    if (p.sheetUnits == 1) p.scale = static_cast<float>(PixelsPerInch) / CentimetresPerInch;
    p.verticalMargin = s.margin;
    p.sideMargin = s.margin;
    p.majorStep = s.majorStep;
    p.minorStep = s.minorStep;
    p.rulerBand = s.rulerBand;
    p.headerBand = s.headerBand;
    p.footerBand = s.footerBand;
    bool landscape = p.orientation == 2;
    p.pageWidth = landscape ? s.paperLong : s.paperShort;
    p.pageHeight = landscape ? s.paperShort : s.paperLong;
    p.drawingBottom = p.pageHeight - p.verticalMargin - p.footerBand;
    p.printableWidth = p.pageWidth - 2 * p.sideMargin - p.rulerBand;
    p.printableHeight = p.pageHeight - 2 * p.verticalMargin - p.footerBand - p.headerBand;
    ComputePrintTiles(2 * static_cast<float>(DesignRadius) / p.scale,
                      static_cast<float>(DesignHeight) / p.scale);
}

void ComputePrintTiles(float width, float height) {
    PrintLayout& p = PrintState;
    p.extraColumns = TileCount(width / p.printableWidth);
    p.extraRows = TileCount(height / p.printableHeight);
    int64_t pages = (int64_t(p.extraColumns) + 1) * (int64_t(p.extraRows) + 1);
    p.pageCount =
        static_cast<int32_t>(std::min<int64_t>(pages, std::numeric_limits<int32_t>::max()));
    p.fitsAtFullSize = p.pageCount == 1 ? 1 : 0;
}

void ComputeAxisPosition() {
    PrintLayout& p = PrintState;
    if (p.extraColumns != 0) {
        // The middle of all columns together.
        p.axisOffset = p.scale * p.printableWidth * static_cast<float>(p.extraColumns + 1) / 2;
        return;
    }
    // On a minor grid position at or just right of the middle of the drawing area...
    float c = std::ceil(p.printableWidth / (2 * p.minorStep));
    p.axisOffset = c * p.minorStep * p.scale;
    // ...unless the design's right half would then run past the column's right edge: a design
    // that fits one column is drawn whole, with the axis in the middle of the drawing area.
    float roomRight = p.printableWidth - p.axisOffset / p.scale;
    if (static_cast<float>(DesignRadius) / p.scale > roomRight)
        p.axisOffset = p.scale * p.printableWidth / 2;
}

ScreenPlacement PreviewPlacement(int screenWidth, int screenHeight) {
    // A window as wide as the screen is tall, near the middle of the screen and below its top...
    ScreenPlacement place{(screenWidth - screenHeight - 50) / 2, 50, screenHeight,
                          screenHeight - 50};
    // ...or, where that does not fit beside (a screen taller than wide), as wide as the screen
    // less a border.
    if (screenWidth - screenHeight - 50 < 0) {
        place.width = std::max(screenWidth - 50, 1);
        place.x = (screenWidth - place.width) / 2;
    }
    place.height = std::max(place.height, 1);
    return place;
}
