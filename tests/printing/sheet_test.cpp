// The construction sheet as drawn: the 20 × 5-inch design tiled and fitted to one page, a design
// reduced far below its grid, the page order, an outline crossing page edges or touching them, the
// clipping to the drawing area, the grid's major lines on inch and centimetre sheets, the axis,
// the rulers, the guide marks and their switch, the drill note after what follows the drill, the
// wood notes, the picture page and a picture that is missing, the question before a very large
// sheet and the failure to start one.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "blocks/blocks.h"
#include "platform/printdoc_test_seam.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "tests/printing/sheet_fixture.h"

namespace {

constexpr uint32_t Outline = 0x0000FF, Axis = 0xFF0000, BlockMarks = 0x00AA00,
                   ContourMarks = 0xAA00AA, Major = 0x000000, Minor = 0x9B9B9B;

using Ops = std::vector<PrintOperation>;

bool Vertical(const PrintOperation& op) { return std::fabs(op.x1 - op.x2) < 1e-4f; }
bool Horizontal(const PrintOperation& op) { return std::fabs(op.y1 - op.y2) < 1e-4f; }

// The vertical grid lines of a page, by their distance from the axis in full-size sheet units.
std::map<int, uint32_t> VerticalGrid(const PrintPage& page, int32_t column) {
    const PrintLayout& p = PrintState;
    std::map<int, uint32_t> out;
    for (uint32_t color : {Major, Minor})
        for (const PrintOperation& op : LinesOf(page, color))
            if (Vertical(op)) {
                float fromAxis = p.printableWidth * float(column) + (op.x1 - p.sideMargin) -
                                 p.axisOffset / p.scale;
                out[int(std::lround(fromAxis * p.scale / p.baseScale * 100))] = color;
            }
    return out;
}

// The horizontal grid lines of a page, by their full-size height above the base (hundredths).
std::map<int, uint32_t> HorizontalGrid(const PrintPage& page, int32_t row) {
    const PrintLayout& p = PrintState;
    std::map<int, uint32_t> out;
    for (uint32_t color : {Major, Minor})
        for (const PrintOperation& op : LinesOf(page, color))
            if (Horizontal(op)) {
                float height = p.printableHeight * float(row) + (p.drawingBottom - op.y1);
                out[int(std::lround(height * p.scale / p.baseScale * 100))] = color;
            }
    return out;
}

}  // namespace

TEST_F(SheetTest, TwentyByFiveInchesTakesThreeLandscapePages) {
    SetBox(20, 5);
    ASSERT_EQ(DesignRadius, 800);
    ASSERT_EQ(DesignHeight, 400);
    const PrintDocument& doc = Print(0);
    ASSERT_TRUE(Printed());
    EXPECT_EQ(PrintState.orientation, 2);
    EXPECT_EQ(doc.units, DocInches);
    ASSERT_EQ(doc.pages.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const PrintPage& page = doc.pages[size_t(i)];
        EXPECT_EQ(page.orientation, DocLandscape);
        EXPECT_TRUE(HasText(page, " " + std::to_string(i + 1) + " of  3 pages")) << i;
        EXPECT_TRUE(HasText(page, "Overall Dimensions are  20 inches wide and  5 inches tall"));
        EXPECT_TRUE(HasText(page, "Object Design by  on "));
    }
    // The axis stands once, on the middle column, 14.625 inches from the sheet's left edge.
    EXPECT_EQ(LinesOf(doc.pages[0], Axis).size(), 1u);  // the base line alone
    Ops middle = LinesOf(doc.pages[1], Axis);
    ASSERT_EQ(middle.size(), 2u);
    EXPECT_NEAR(middle[1].x1, 0.5f + 14.625f - 9.75f, 1e-4);
    EXPECT_EQ(LinesOf(doc.pages[2], Axis).size(), 1u);
    // The design's top and bottom lines reach across all three pages, its sides only the outer
    // two, one side each.
    for (int i = 0; i < 3; ++i) {
        Ops lines = LinesOf(doc.pages[size_t(i)], Outline);
        int verticals = int(std::count_if(lines.begin(), lines.end(), Vertical));
        EXPECT_EQ(verticals, i == 1 ? 0 : 16) << i;  // the 16 segments of one side
        EXPECT_EQ(lines.size() - size_t(verticals), 2u) << i;
    }
}

TEST_F(SheetTest, FittedToOnePageTheTwentyInchDesignIsReducedTo46Percent) {
    SetBox(20, 5);
    const PrintDocument& doc = Print(0, 0, 1);
    EXPECT_EQ(PrintState.scale, 173);
    EXPECT_EQ(PrintState.scalePercent, 46);
    EXPECT_EQ(PrintState.baseScale, 80);
    ASSERT_EQ(doc.pages.size(), 1u);
    const PrintPage& page = doc.pages[0];
    EXPECT_TRUE(HasText(page, "Note: Size reduced to 46% to fit one page"));
    EXPECT_FALSE(HasText(page, " 1 of  1 pages"));
    for (const PrintOperation& op : page.operations) {
        if (op.kind == PrintTextOp && op.text.rfind("Note:", 0) == 0) {
            EXPECT_EQ(op.color, CurrentColor(SlotPrintWarningText));
        }
    }
    // The dimensions stay full size, and the whole outline is on the page.
    EXPECT_TRUE(HasText(page, "Overall Dimensions are  20 inches wide and  5 inches tall"));
    Ops lines = LinesOf(page, Outline);
    float left = 99, right = -99;
    for (const PrintOperation& op : lines) {
        left = std::min({left, op.x1, op.x2});
        right = std::max({right, op.x1, op.x2});
    }
    EXPECT_NEAR(right - left, 1600.0f / 173, 1e-3);
    // Every whole inch of full size is a major line, whatever the float noise of the steps:
    // 0 to 13 inches up, and each inch across.
    std::map<int, uint32_t> rows = HorizontalGrid(page, 0);
    int majors = 0;
    for (auto [height, color] : rows) {
        EXPECT_EQ(color == Major, height % 100 == 0) << height;
        majors += color == Major;
    }
    EXPECT_EQ(majors, 14);
    for (auto [distance, color] : VerticalGrid(page, 0))
        EXPECT_EQ(color == Major, distance % 100 == 0) << distance;
    // The bottom ruler still counts full-size inches.
    EXPECT_TRUE(HasText(page, " -10"));
    EXPECT_TRUE(HasText(page, " 10"));
}

// A design ten thousand inches tall, fitted to one page, drew 75,311 grid lines a five-
// thousandth of an inch apart and 10,000 ruler numbers: a solid black page "reduced to 0%". Grids
// whose lines would print closer than a fiftieth of an inch take tenfold steps, the numbers
// standing on their major lines, and a size below one percent is told as it is.
TEST_F(SheetTest, ADesignReducedFarBelowItsGridGetsACoarserGridAndItsRealSize) {
    struct Case {
        float height;  // inches
        float minor, major;
        const char* reduced;
    };
    const Case cases[] = {
        {100, 0.25f, 1, " 8"},            // minor lines 0.021 inch apart: the sheet's own grid
        {200, 1, 10, " 4"},               // 0.011 inch apart: inches and tens of inches
        {10000, 100, 1000, " 0.08"},      // the real 0.085 %, cut to two decimals
        {120000, 1000, 10000, " 0.007"},  // two decimals would read 0
    };
    for (const Case& c : cases) {
        SetBox(3, c.height);
        const PrintDocument& doc = Print(0, 0, 1);
        ASSERT_EQ(doc.pages.size(), 1u) << c.height;
        const PrintPage& page = doc.pages[0];
        EXPECT_TRUE(
            HasText(page, std::string("Note: Size reduced to") + c.reduced + "% to fit one page"))
            << c.height;
        // Every line on a whole minor step, the major ones exactly on the major steps (the
        // maps hold hundredths of an inch).
        std::map<int, uint32_t> across = VerticalGrid(page, 0), up = HorizontalGrid(page, 0);
        const long minor = std::lround(c.minor * 100), major = std::lround(c.major * 100);
        for (const auto* lines : {&across, &up}) {
            ASSERT_GT(lines->size(), 20u) << c.height;
            ASSERT_LT(lines->size(), 500u) << c.height;
            for (auto [at, color] : *lines) {
                long step = std::lround(double(at) / double(minor)) * minor;
                EXPECT_LE(std::labs(at - step), minor / 100) << c.height << " " << at;
                EXPECT_EQ(color == Major, step % major == 0) << c.height << " " << at;
            }
        }
        // The ruler numbers count the major steps, so few that they stand apart.
        const PrintLayout& p = PrintState;
        int numbers = 0;
        for (const PrintOperation& op : page.operations) {
            if (op.kind != PrintTextOp) continue;
            bool bottom = op.y1 == p.drawingBottom;
            bool right = op.x1 == p.pageWidth - p.sideMargin - 0.1f;
            if (!bottom && !right) continue;
            ++numbers;
            long value = std::lround(std::stod(op.text));
            EXPECT_EQ(value % long(std::lround(c.major)), 0) << c.height << op.text;
        }
        if (c.minor > 0.25f) {
            EXPECT_LT(numbers, 60) << c.height;
        }
    }
    // The page itself: the black of the grid's lines covers little of the drawing area.
    SetBox(3, 10000);
    const PrintDocument& doc = Print(0, 0, 1);
    const float dpi = 100;
    ImageHandle image = RenderPrintPage(doc, 0, dpi);
    ASSERT_GT(image.width, 0);
    const PrintLayout& p = PrintState;
    int dark = 0, all = 0;
    for (int y = int((p.verticalMargin + p.headerBand) * dpi) + 2;
         y < int(p.drawingBottom * dpi) - 2; ++y)
        for (int x = int(p.sideMargin * dpi) + 2;
             x < int((p.sideMargin + p.printableWidth) * dpi) - 2; ++x) {
            uint32_t c = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            dark += ((c >> 16) & 0xFF) < 0x80 && ((c >> 8) & 0xFF) < 0x80 && (c & 0xFF) < 0x80;
            ++all;
        }
    EXPECT_LT(dark, all / 20) << dark << " of " << all;
}

TEST_F(SheetTest, ADesignThatFitsCarriesItsPageNumberAlsoWhenFittingIsAsked) {
    SetBox(3, 5);
    const PrintDocument& doc = Print(0, 0, 1);
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(PrintState.scale, 80);
    EXPECT_TRUE(HasText(doc.pages[0], " 1 of  1 pages"));
    EXPECT_EQ(PrintState.scalePercent, 100);
}

// A curve point exactly on a row's edge left a piece of no length on the page above it, whose
// slope (taken as 1000) made a side that narrows all the way up seem to turn there: contour marks
// on the edges of pages 1 and 2. A real turn on an edge is still marked there.
TEST_F(SheetTest, AnOutlineThatOnlyTouchesARowEdgeMakesNoContourMark) {
    // 20 inches tall on rows of 8.75: the curve points, every 1.25 inches, meet both edges.
    SetDesign({{3, 0, 1, 20}});
    const PrintDocument& doc = Print(0, 1);
    ASSERT_EQ(doc.pages.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(LinesOf(doc.pages[i], ContourMarks).empty()) << i;
        for (const PrintOperation& op : LinesOf(doc.pages[i], Outline))
            EXPECT_FALSE(op.x1 == op.x2 && op.y1 == op.y2) << i << ": a line of no length";
    }
    // A side that bulges out most exactly at the first row's top edge.
    SetDesign({{1, 0, 1, 17.5f, 2}});
    const PrintDocument& bulge = Print(0, 1);
    ASSERT_EQ(bulge.pages.size(), 2u);
    const PrintLayout& p = PrintState;
    for (size_t i = 0; i < 2; ++i) {
        Ops marks = LinesOf(bulge.pages[i], ContourMarks);
        ASSERT_EQ(marks.size(), 2u) << i;  // both sides, at the edge the pages share
        for (const PrintOperation& op : marks)
            EXPECT_NEAR(op.y1, i == 0 ? p.verticalMargin + p.headerBand : p.drawingBottom, 1e-4)
                << i;
    }
}

TEST_F(SheetTest, PagesRunColumnByColumnBottomRowFirst) {
    SetBox(10, 12);  // portrait: two columns of two rows
    const PrintDocument& doc = Print(0);
    ASSERT_EQ(doc.pages.size(), 4u);
    const int column[] = {0, 0, 1, 1}, row[] = {0, 1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        const PrintPage& page = doc.pages[size_t(i)];
        EXPECT_TRUE(HasText(page, " " + std::to_string(i + 1) + " of  4 pages")) << i;
        // The base line lies on the bottom row, the design's top line on the upper one, and the
        // axis, on the boundary of the two columns, belongs to the left column.
        Ops axis = LinesOf(page, Axis);
        bool hasBase = std::any_of(axis.begin(), axis.end(), Horizontal);
        bool hasAxis = std::any_of(axis.begin(), axis.end(), Vertical);
        EXPECT_EQ(hasBase, row[i] == 0) << i;
        EXPECT_EQ(hasAxis, column[i] == 0) << i;
        // The right side is on the right column, the left side on the left one.
        Ops outline = LinesOf(page, Outline);
        ASSERT_FALSE(outline.empty()) << i;
        float x = outline[outline.size() / 2].x1;
        EXPECT_NEAR(x, column[i] == 0 ? 0.5f + 7.25f - 5 : 0.5f + 5, 1e-3) << i;
    }
}

TEST_F(SheetTest, ABlockCrossingPageEdgesIsDrawnOnBothPagesUpToTheEdge) {
    // Three portrait columns of two rows; the upper block's right side slants from 2 to 7.5
    // inches out while rising from 7 to 11 inches: it leaves the middle column across its right
    // edge, then the first row across its top edge.
    SetDesign({{2, 0, 2, 7}, {2, 7, 7.5f, 11}});
    const PrintDocument& doc = Print(0, 1);
    ASSERT_EQ(PrintState.extraColumns, 2);
    ASSERT_EQ(PrintState.extraRows, 1);
    ASSERT_EQ(doc.pages.size(), 6u);
    const PrintLayout& p = PrintState;
    for (size_t i = 0; i < doc.pages.size(); ++i)
        for (uint32_t color : {Outline, BlockMarks, ContourMarks, Axis, Major, Minor})
            for (const PrintOperation& op : LinesOf(doc.pages[i], color)) {
                EXPECT_TRUE(InDrawingArea(op.x1, op.y1)) << i << " " << op.x1 << "," << op.y1;
                EXPECT_TRUE(InDrawingArea(op.x2, op.y2)) << i << " " << op.x2 << "," << op.y2;
            }
    // Where the outline meets the shared edges, the two pages' ends meet each other: the right
    // edge of column 0 against the left edge of column 1 (same height), the top of row 0 against
    // the bottom of row 1 (same x).
    auto endsOn = [](const PrintPage& page, auto onEdge) {
        std::vector<float> out;
        for (const PrintOperation& op : LinesOf(page, Outline)) {
            if (onEdge(op.x1, op.y1)) out.push_back(onEdge.along(op.x1, op.y1));
            if (onEdge(op.x2, op.y2)) out.push_back(onEdge.along(op.x2, op.y2));
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end(),
                              [](float a, float b) { return std::fabs(a - b) < 1e-3f; }),
                  out.end());
        return out;
    };
    struct Edge {
        bool vertical;
        float at;
        bool operator()(float x, float y) const {
            return std::fabs((vertical ? x : y) - at) < 1e-4f;
        }
        float along(float x, float y) const { return vertical ? y : x; }
    };
    Edge right{true, p.sideMargin + p.printableWidth}, left{true, p.sideMargin};
    Edge top{false, p.verticalMargin + p.headerBand}, bottom{false, p.drawingBottom};
    // Pages by index: column 0 rows 0 and 1, then column 1, then column 2. The side crosses
    // from page 2 to page 4, then up to page 5; the top line runs from page 1 over 3 to 5.
    struct Meeting {
        size_t from, to;
        Edge leaves, arrives;
    } meetings[] = {{2, 4, right, left},
                    {4, 5, top, bottom},
                    {1, 3, right, left},
                    {3, 5, right, left},
                    {0, 1, top, bottom}};
    for (const Meeting& m : meetings) {
        std::vector<float> leaving = endsOn(doc.pages[m.from], m.leaves);
        std::vector<float> arriving = endsOn(doc.pages[m.to], m.arrives);
        ASSERT_FALSE(leaving.empty()) << m.from << " " << m.to;
        ASSERT_EQ(leaving.size(), arriving.size()) << m.from << " " << m.to;
        for (size_t k = 0; k < leaving.size(); ++k)
            EXPECT_NEAR(leaving[k], arriving[k], 1e-3) << m.from << " " << m.to;
    }
}

TEST_F(SheetTest, PointsBelowTheBaseAndLeftOfTheFirstColumnAreClippedToTheDrawingArea) {
    // A block hanging an inch below the base line, and a left side (as a file may hold it) far
    // beyond the first column's left edge.
    SetDesign({{1, -1, 1.5f, 1}, {1.5f, 1, 1, 3}});
    DesignBlocks[1].profileDotCount = 3;
    DesignBlocks[1].dots[2][SideLeft][ViewFront].x = -40 * 80;
    const PrintDocument& doc = Print(0, 1);
    ASSERT_FALSE(doc.pages.empty());
    const PrintPage& page = doc.pages[0];
    Ops outline = LinesOf(page, Outline);
    ASSERT_FALSE(outline.empty());
    float lowest = 0, leftmost = 99;
    for (const PrintOperation& op : outline) {
        EXPECT_TRUE(InDrawingArea(op.x1, op.y1)) << op.x1 << "," << op.y1;
        EXPECT_TRUE(InDrawingArea(op.x2, op.y2)) << op.x2 << "," << op.y2;
        lowest = std::max({lowest, op.y1, op.y2});
        leftmost = std::min({leftmost, op.x1, op.x2});
    }
    EXPECT_NEAR(lowest, PrintState.drawingBottom, 1e-4);  // cut at the base line
    EXPECT_NEAR(leftmost, PrintState.sideMargin, 1e-4);   // cut at the left edge
}

TEST_F(SheetTest, CentimetreGridHasMajorLinesEveryTwoCentimetresOnEveryPage) {
    SetBox(10, 10);  // 25.4 cm square: two portrait columns of two rows
    const PrintDocument& doc = Print(1);
    ASSERT_EQ(doc.pages.size(), 4u);
    const int column[] = {0, 0, 1, 1}, row[] = {0, 1, 0, 1};
    for (size_t i = 0; i < 4; ++i) {
        std::map<int, uint32_t> across = VerticalGrid(doc.pages[i], column[i]);
        std::map<int, uint32_t> up = HorizontalGrid(doc.pages[i], row[i]);
        ASSERT_GT(across.size(), 15u) << i;
        ASSERT_GT(up.size(), 18u) << i;
        // On every page the lines stand on whole centimetres from the axis and from the base.
        for (auto [distance, color] : across) {
            EXPECT_EQ(distance % 100, 0) << i << " " << distance;
            EXPECT_EQ(color == Major, distance % 200 == 0) << i << " " << distance;
        }
        for (auto [height, color] : up) {
            EXPECT_EQ(height % 100, 0) << i << " " << height;
            EXPECT_EQ(color == Major, height % 200 == 0) << i << " " << height;
        }
    }
    EXPECT_TRUE(HasText(doc.pages[0], "Overall Dimensions are  25.40 cm wide and  25.40 cm tall"));
}

TEST_F(SheetTest, RulersReadZeroAtTheAxisAndCountOutward) {
    SetBox(3, 5);
    const PrintDocument& doc = Print(0, 1);
    const PrintLayout& p = PrintState;
    std::map<float, std::string> bottom, right;
    for (const PrintOperation& op : doc.pages[0].operations) {
        if (op.kind != PrintTextOp) continue;
        if (op.y1 == p.drawingBottom) bottom[op.x1] = op.text;
        if (op.x1 == p.pageWidth - p.sideMargin - 0.1f) right[op.y1] = op.text;
    }
    std::vector<std::string> labels;
    for (auto& [x, text] : bottom) labels.push_back(text);
    EXPECT_EQ(labels, (std::vector<std::string>{" -3", " -2", " -1", " 0", " 1", " 2", " 3"}));
    float axisX = p.sideMargin + p.axisOffset / p.scale;
    EXPECT_NEAR(std::next(bottom.begin(), 3)->first, axisX - 0.1f, 1e-4);
    ASSERT_EQ(right.size(), 9u);  // 0 to 8 inches up
    EXPECT_EQ(right.rbegin()->second, " 0");
    EXPECT_EQ(right.begin()->second, " 8");
    EXPECT_NEAR(right.rbegin()->first, p.drawingBottom - 0.1f, 1e-4);
}

TEST_F(SheetTest, GuideMarksShowBlockEndsAndTurnsUnlessSwitchedOff) {
    // Three blocks; the middle one bulges out and back, so its side turns once.
    SetDesign({{1, 0, 1, 1}, {1, 1, 1, 3, 1}, {1, 3, 0.5f, 4}});
    const PrintDocument& doc = Print(0, 1);
    const PrintLayout& p = PrintState;
    Ops blockMarks = LinesOf(doc.pages[0], BlockMarks);
    Ops contourMarks = LinesOf(doc.pages[0], ContourMarks);
    std::vector<float> heights;
    for (const PrintOperation& op : blockMarks) {
        EXPECT_NEAR(op.x1, p.sideMargin + p.gridOffset, 1e-4);
        EXPECT_NEAR(op.x2 - op.x1, 0.35f, 1e-4);
        EXPECT_EQ(op.width, 3);
        heights.push_back(std::round((p.drawingBottom - op.y1) * 100) / 100);
    }
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    EXPECT_EQ(heights, (std::vector<float>{0, 1, 3, 4}));  // the base and every block's top
    ASSERT_EQ(contourMarks.size(), 2u);                    // one turn on each side
    EXPECT_NEAR(contourMarks[0].x2 - contourMarks[0].x1, 0.17f, 1e-4);
    EXPECT_NEAR(p.drawingBottom - contourMarks[0].y1, 2.0f, 0.15f);
    PrintState.includeGuideMarks = 0;
    const PrintDocument& plain = Print(0, 1);
    EXPECT_TRUE(LinesOf(plain.pages[0], BlockMarks).empty());
    EXPECT_TRUE(LinesOf(plain.pages[0], ContourMarks).empty());
    EXPECT_EQ(LinesOf(plain.pages[0], Outline).size(), LinesOf(doc.pages[0], Outline).size());
}

// The drill note tells the hole Drill Through cut, whatever the user did after it. It was read
// from the design's top end, which a dish on top takes to the axis: "Drill hole 0 inch".
TEST_F(SheetTest, TheDrillNoteTellsTheDrilledHoleWhateverFollowedTheDrill) {
    struct Case {
        const char* what;
        std::function<void()> after;
        const char* note;
    };
    const Case cases[] = {
        {"nothing", [] {}, "Drill hole  0.50 inch through center"},
        {"a dish on top", DishTop, "Drill hole  0.50 inch through center"},
        {"a step and dish on top", StepDishTop, "Drill hole  0.50 inch through center"},
        {"a dish at the bottom", DishBottom, "Drill hole  0.50 inch through center"},
        {"a dish at each end, then a block on top",
         [] {
             DishTop();
             DishBottom();
             InsertBlockAbove(BlockCount - 1);
         },
         "Drill hole  0.50 inch through center"},
        {"another drill size chosen", [] { DrillDiameter = 1.0f; },
         "Drill hole  0.50 inch through center"},
        {"the design made half as wide again", [] { ScaleDesign(0, 1, 1.5f); },
         "Drill hole  0.75 inch through center"},
    };
    for (const Case& c : cases) {
        SetBox(2, 4);  // the top end an inch from the axis
        DrillDiameter = 0.5f;
        DrillThrough();
        c.after();
        Measure();
        EXPECT_TRUE(HasText(Print(0).pages[0], c.note)) << c.what;
    }
    // A top end narrower than the drill gets the smaller hole the drill cut into it.
    SetBox(0.25f, 4);
    DrillThrough();
    EXPECT_TRUE(HasText(Print(0).pages[0], "Drill hole  0.25 inch through center"));
    // On a centimetre sheet the hole in centimetres.
    SetBox(2, 4);
    DrillThrough();
    DishTop();
    Measure();
    EXPECT_TRUE(HasText(Print(1).pages[0], "Drill hole  1.27 cm through center"));
    // A design without a drilled hole has no note.
    CenterHole = 0;
    for (const std::string& text : TextsOf(Print(0).pages[0]))
        EXPECT_EQ(text.find("Drill"), std::string::npos);
}

TEST_F(SheetTest, NotesStateTheWood) {
    SetBox(3, 5);
    FitToWoodLength = 1;
    WoodLength = 2.0f;
    const PrintDocument& doc = Print(0);
    EXPECT_TRUE(HasText(doc.pages[0], "Use wood that is  2 inches long"));
    EXPECT_FALSE(HasText(doc.pages[0], "Use wood that is  6 inches wide"));
    AllowFlatSides = 1;
    WoodLength = 5.08f;
    WoodWidth = 15.24f;
    const PrintDocument& metric = Print(1);
    EXPECT_TRUE(HasText(metric.pages[0], "Use wood that is  15.24 cm wide"));
    EXPECT_TRUE(HasText(metric.pages[0], "Use wood that is  5.08 cm long"));
    // The footer's two lines name the program and its page.
    std::vector<std::string> grey;
    for (const PrintOperation& op : LastPrintDocument().pages[0].operations)
        if (op.kind == PrintTextOp && op.color == 0x555555) grey.push_back(op.text);
    ASSERT_EQ(grey.size(), 2u);
    EXPECT_NE(grey[0].find("Spindora"), std::string::npos);
    EXPECT_NE(grey[1].find("https://spindora.example.org"), std::string::npos);
}

TEST_F(SheetTest, ThePicturePageShowsThisPrintsCapture) {
    SetBox(3, 5);
    PrintState.include3DView = 1;
    WriteCapture();
    PrintState.pictureHalfSize = 3;
    const PrintDocument& doc = Print(0);
    ASSERT_EQ(doc.pages.size(), 2u);
    const PrintPage& picture = doc.pages[1];
    ASSERT_EQ(picture.operations.size(), 2u);
    EXPECT_EQ(picture.operations[0].text, "Object Design by  on ");
    const PrintOperation& graphic = picture.operations[1];
    EXPECT_EQ(graphic.kind, PrintGraphicOp);
    EXPECT_EQ(graphic.text, folder.path + PreviewBitmapFile);
    EXPECT_EQ(graphic.picture.width, 4);
    EXPECT_NEAR(graphic.x1, 4.25f - 3, 1e-5);
    EXPECT_NEAR(graphic.x2 - graphic.x1, 6, 1e-5);
    EXPECT_NEAR(graphic.y1, 1.25f, 1e-5);
    EXPECT_NEAR(graphic.y2 - graphic.y1, 6, 1e-5);
    PrintState.include3DView = 0;
    EXPECT_EQ(Print(0).pages.size(), 1u);
}

TEST_F(SheetTest, ThePictureKeepsTheCapturesProportionsInItsSquare) {
    // The picture fills the square's width or height, whichever it reaches first, stands at the
    // square's top and is centred across the page.
    struct Case {
        int width, height;              // the capture's, in pixels
        float drawnWidth, drawnHeight;  // inches, in a square of 6
    } cases[] = {
        {4, 4, 6, 6},
        {929, 864, 6, 6 * 864.0f / 929},  // the 3D screen of a 1920 × 1080 display
        {4, 8, 3, 6},
    };
    for (const Case& c : cases) {
        SetBox(3, 5);
        PrintState.include3DView = 1;
        std::vector<uint8_t> pixels(size_t(BmpRowSize(c.width)) * size_t(c.height), 0x80);
        ASSERT_TRUE(WriteBmpFile(folder.path + PreviewBitmapFile, c.width, c.height, pixels));
        PreviewBitmapSaved = 1;
        PrintState.pictureHalfSize = 3;
        const PrintDocument& doc = Print(0);
        ASSERT_EQ(doc.pages.size(), 2u);
        ASSERT_EQ(doc.pages[1].operations.size(), 2u);
        const PrintOperation& graphic = doc.pages[1].operations[1];
        EXPECT_NEAR(graphic.x2 - graphic.x1, c.drawnWidth, 1e-4) << c.width << "x" << c.height;
        EXPECT_NEAR(graphic.y2 - graphic.y1, c.drawnHeight, 1e-4) << c.width << "x" << c.height;
        EXPECT_NEAR((graphic.x1 + graphic.x2) / 2, 4.25f, 1e-5) << c.width << "x" << c.height;
        EXPECT_NEAR(graphic.y1, 1.25f, 1e-5) << c.width << "x" << c.height;
    }
}

// A capture that could not be made was dropped without a word, and one that could not be read
// gave an empty picture page: the sheet is printed without the page, and the user is told.
TEST_F(SheetTest, AMissingPictureIsToldAndTheSheetIsPrintedWithoutIt) {
    SetBox(3, 5);
    PrintState.include3DView = 1;
    const std::string file = folder.path + PreviewBitmapFile;
    const std::string made = "Spindora could not save the picture of the 3D View as\n" + file +
                             "\n\nThe sheet is printed without it.";
    const std::string read = "Spindora could not read the picture of the 3D View from\n" + file +
                             "\n\nThe sheet is printed without it.";
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string told;
    };
    const Case cases[] = {
        {"the capture failed, an earlier print's picture is left", [] { PreviewBitmapSaved = 0; },
         made},
        {"the picture is gone", [&] { std::remove(file.c_str()); }, read},
        {"the file is no picture", [&] { folder.Write(PreviewBitmapFile, "BM not a picture"); },
         read},
        {"the picture reads", [] {}, ""},
    };
    for (const Case& c : cases) {
        WriteCapture();
        c.spoil();
        ClearScriptedAnswers();
        PushScriptedAnswer({AnswerOk, "", -1});  // the message box, when one comes
        const PrintDocument& doc = Print(0);
        ASSERT_TRUE(Printed()) << c.what;
        bool told = !c.told.empty();
        EXPECT_EQ(ScriptedAnswersLeft(), told ? 0 : 1) << c.what;
        EXPECT_EQ(doc.pages.size(), told ? 1u : 2u) << c.what;
        if (!told) continue;
        ShownBox box = LastMessageBox();
        EXPECT_EQ(box.text, c.told) << c.what;
        EXPECT_EQ(box.caption, "Print Design") << c.what;
        EXPECT_EQ(box.flags, BoxOk | BoxIconWarning) << c.what;
        EXPECT_FALSE(LinesOf(doc.pages[0], Outline).empty()) << c.what;
    }
}

TEST_F(SheetTest, AVeryLargeSheetAsksFirst) {
    SetBox(100, 100);  // 14 columns of 12 rows
    PushScriptedAnswer({AnswerCancel, "", -1});
    Print(0, 1);
    EXPECT_FALSE(Printed());
    EXPECT_EQ(OpenPrintDocuments(), 0);
    EXPECT_EQ(LastMessageBox().caption, "Print Design");
    EXPECT_NE(LastMessageBox().text.find(" 168 pages"), std::string::npos);
    ClearScriptedAnswers();
    PushScriptedAnswer({AnswerOk, "", -1});
    EXPECT_EQ(Print(0, 1).pages.size(), 168u);
    // A hundred pages are made without a question.
    ClearScriptedAnswers();
    SetBox(7.2f * 10, 8.7f * 10);                // 10 × 10 pages
    PushScriptedAnswer({AnswerCancel, "", -1});  // answers the preview, not a question
    PrintState.sheetUnits = 0;
    PrintState.orientation = 1;
    PrintConstructionSheet();
    EXPECT_EQ(LastPrintDocument().pages.size(), 100u);
}

// A grown design once made every one of its millions of pages when the user said yes, and the
// program ran out of memory; past a thousand it is told to fit the design to one page instead.
TEST_F(SheetTest, AFullSizeSheetOfOverAThousandPagesIsNotMadeButFitsOnOne) {
    SetBox(1000, 1000);
    PushScriptedAnswer({AnswerOk, "", -1});  // the message box
    Print(0, 1);
    EXPECT_FALSE(Printed());
    EXPECT_EQ(OpenPrintDocuments(), 0);
    ShownBox box = LastMessageBox();
    EXPECT_EQ(box.caption, "Print Design");
    EXPECT_EQ(box.flags, BoxOk | BoxIconInformation);
    EXPECT_NE(box.text.find("pages, more than the 1000 Spindora makes"), std::string::npos)
        << box.text;
    ClearScriptedAnswers();
    EXPECT_EQ(Print(0, 1, 1).pages.size(), 1u);  // fitted to one page
}

TEST_F(SheetTest, ADocumentThatCannotStartIsReportedAndNothingIsShown) {
    SetBox(3, 5);
    SetPrintDocumentsFail(true);
    PushScriptedAnswer({AnswerOk, "", -1});  // the message box
    Print(0);
    EXPECT_FALSE(Printed());
    ShownBox box = LastMessageBox();
    EXPECT_EQ(box.caption, "Initialise Document Error");
    EXPECT_EQ(box.text, " 0");
    EXPECT_EQ(box.flags, BoxOk | BoxIconInformation);
    EXPECT_FALSE(box.hadOwner);
    EXPECT_EQ(OpenPrintDocuments(), 0);
}
