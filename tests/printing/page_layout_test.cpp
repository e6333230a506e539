// The page layout: drawing areas and bands of inch and centimetre sheets in both orientations,
// the automatic orientation, tile counts (an exact multiple of the drawing width adds a column),
// the axis of a one-column sheet (also for designs nearly as wide as the drawing area) and of a
// tiled one, and where the preview window opens.
#include <cmath>

#include "tests/printing/sheet_fixture.h"

namespace {

class LayoutTest : public SheetTest {
   protected:
    // The layout for a design of radius and height in design units, on the given sheet.
    void Layout(int32_t units, int32_t orientation, int32_t radius, int32_t height) {
        DesignRadius = radius;
        DesignHeight = height;
        PrintState.sheetUnits = units;
        PrintState.orientation = orientation;
        ComputePageLayout();
        ComputeAxisPosition();
    }
    // The axis in sheet units right of the drawing area's left edge.
    static float AxisFromLeft() { return PrintState.axisOffset / PrintState.scale; }
};

}  // namespace

TEST_F(LayoutTest, DrawingAreasAndAxisOfOneColumn) {
    struct Case {
        int32_t units, orientation;
        float width, height, bottom, axis, pageWidth, scale;
    } cases[] = {
        {0, 1, 7.25f, 8.75f, 10.0f, 3.75f, 8.5f, 80.0f},
        {0, 2, 9.75f, 6.25f, 7.5f, 5.0f, 11.0f, 80.0f},
        {1, 1, 18.465f, 21.69f, 24.815f, 10.0f, 21.59f, 80.0f / 2.54f},
        {1, 2, 24.815f, 15.34f, 18.465f, 13.0f, 27.94f, 80.0f / 2.54f},
    };
    for (const Case& c : cases) {
        Layout(c.units, c.orientation, 40, 80);
        const PrintLayout& p = PrintState;
        EXPECT_NEAR(p.printableWidth, c.width, 1e-4) << c.units << c.orientation;
        EXPECT_NEAR(p.printableHeight, c.height, 1e-4) << c.units << c.orientation;
        EXPECT_NEAR(p.drawingBottom, c.bottom, 1e-4) << c.units << c.orientation;
        EXPECT_NEAR(p.pageWidth, c.pageWidth, 1e-4);
        EXPECT_NEAR(p.scale, c.scale, 1e-4);
        EXPECT_EQ(p.pageCount, 1);
        EXPECT_EQ(p.fitsAtFullSize, 1);
        EXPECT_NEAR(AxisFromLeft(), c.axis, 1e-4) << c.units << c.orientation;
    }
    // The bands of the centimetre sheet are 2.5 times those of the inch sheet.
    Layout(1, 1, 40, 80);
    EXPECT_NEAR(PrintState.headerBand, 1.875f, 1e-6);
    EXPECT_NEAR(PrintState.footerBand, 1.875f, 1e-6);
    EXPECT_NEAR(PrintState.lineHeight, 0.425f, 1e-6);
    EXPECT_EQ(PrintState.majorStep, 2.0f);
}

TEST_F(LayoutTest, AutomaticOrientationFollowsTheDesignsShape) {
    Layout(0, 0, 100, 200);  // exactly twice as tall as its radius
    EXPECT_EQ(PrintState.orientation, 1);
    Layout(0, 0, 100, 199);
    EXPECT_EQ(PrintState.orientation, 2);
    Layout(0, 1, 100, 10);  // a chosen orientation stays
    EXPECT_EQ(PrintState.orientation, 1);
}

TEST_F(LayoutTest, TilesAreTruncatedQuotientsOfTheDrawingArea) {
    struct Case {
        int32_t units, orientation;
        float widthInches, heightInches;
        int32_t columns, rows;
    } cases[] = {
        {0, 1, 7.2f, 8.7f, 1, 1},
        {0, 1, 7.25f, 1, 2, 1},  // an exact multiple of the drawing
                                 // width adds a column
        {0, 1, 14.6f, 17.5f, 3, 3},
        {0, 2, 20, 5, 3, 1},
        {1, 2, 20, 5, 3, 1},
        {1, 1, 7.3f, 8.6f, 2, 2},  // 18.54 cm wide, 21.84 cm tall
    };
    for (const Case& c : cases) {
        Layout(c.units, c.orientation, int32_t(std::lround(c.widthInches * 40)),
               int32_t(std::lround(c.heightInches * 80)));
        EXPECT_EQ(PrintState.extraColumns + 1, c.columns) << c.widthInches;
        EXPECT_EQ(PrintState.extraRows + 1, c.rows) << c.heightInches;
        EXPECT_EQ(PrintState.pageCount, c.columns * c.rows) << c.widthInches;
        EXPECT_EQ(PrintState.fitsAtFullSize, c.columns * c.rows == 1 ? 1 : 0);
    }
    // A grown design's page count stays a count, not an overflow.
    Layout(0, 1, 2000000000, 2000000000);
    EXPECT_GT(PrintState.pageCount, 1000000);
}

TEST_F(LayoutTest, OneColumnDesignsFitWholeWhateverTheirWidth) {
    // Radii in design units: designs from 7.0 to just under 7.25 inches wide (portrait), 9.5 to
    // just under 9.75 (landscape), and the same below 18.465 and 24.815 centimetres.
    struct Case {
        int32_t units, orientation, radius;
    } cases[] = {
        {0, 1, 280}, {0, 1, 284}, {0, 1, 289}, {0, 2, 380}, {0, 2, 385},
        {0, 2, 389}, {1, 1, 280}, {1, 1, 290}, {1, 2, 375}, {1, 2, 390},
    };
    for (const Case& c : cases) {
        int32_t radius = c.radius;
        Layout(c.units, c.orientation, radius, 80);
        ASSERT_EQ(PrintState.extraColumns, 0) << radius;
        float r = float(radius) / PrintState.scale;
        EXPECT_GE(AxisFromLeft() - r, -1e-4) << c.units << " " << radius;
        EXPECT_LE(AxisFromLeft() + r, PrintState.printableWidth + 1e-4) << c.units << " " << radius;
    }
}

TEST_F(LayoutTest, SeveralColumnsPutTheAxisInTheirMiddle) {
    Layout(0, 2, 800, 400);  // 20 inches wide: three landscape columns
    EXPECT_NEAR(AxisFromLeft(), 3 * 9.75f / 2, 1e-4);
    Layout(0, 1, 290, 400);  // 7.25 inches: two portrait columns, the axis on their boundary
    EXPECT_NEAR(AxisFromLeft(), 7.25f, 1e-4);
}

TEST_F(LayoutTest, PreviewWindowStaysOnTheScreen) {
    ScreenPlacement wide = PreviewPlacement(1920, 1080);
    EXPECT_EQ(wide.x, 395);
    EXPECT_EQ(wide.y, 50);
    EXPECT_EQ(wide.width, 1080);
    EXPECT_EQ(wide.height, 1030);
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1100, 1080}, std::pair{768, 1024}}) {
        ScreenPlacement place = PreviewPlacement(w, h);
        EXPECT_GE(place.x, 0) << w << "x" << h;
        EXPECT_LE(place.x + place.width, w) << w << "x" << h;
        EXPECT_LE(place.y + place.height, h) << w << "x" << h;
        EXPECT_GT(place.width, w / 2) << w << "x" << h;
    }
}
