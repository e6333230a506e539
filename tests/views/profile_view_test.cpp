// The Front View painter on a 600 × 600 canvas: grid spacings in both units, dimension numbers,
// the outline and the selected block's colour, end squares, control dots with their labels and
// colours, the wood blank, the centre hole, and the fit of the design to the wood.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>

#include "app/defaults.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "tests/support/golden.h"
#include "tests/support/test_folder.h"
#include "tests/views/canvas_fixture.h"
#include "views/views.h"

namespace {

constexpr int OriginX = 300, OriginY = 480;  // w div 2, 0.8 × h

// The test design: five blocks of one inch each, dot counts 2, 3, 4, 5 and 5, the end radii
// below, the middle dots of each block 60 units outside its wider end, 20 units apart.
constexpr float EndRadius[6] = {120, 160, 140, 180, 130, 150};
constexpr int DotCounts[5] = {2, 3, 4, 5, 5};

void FillTestDesign() {
    BlockCount = 5;
    for (int b = 0; b < 5; ++b) {
        DesignBlocks[b].profileDotCount = DotCounts[b];
        DesignBlocks[b].profileSegments = 16;
        float bottom = -80.0f * b;
        SetDotCopies(b, 0, EndRadius[b], bottom);
        SetDotCopies(b, 4, EndRadius[b + 1], bottom - 80);
        float out = std::max(EndRadius[b], EndRadius[b + 1]) + 60;
        for (int d = 1; d <= 3; ++d) SetDotCopies(b, d, out, bottom - 20.0f * d);
    }
}

// Screen position of a right-side front dot of the design.
std::pair<int, int> DotOnScreen(int block, int dot) {
    const DotPoint& p = DesignBlocks[block].dots[dot][SideRight][ViewFront];
    return {OriginX + int(std::nearbyint(p.x)), OriginY + int(std::nearbyint(p.y))};
}

class ProfileViewTest : public CanvasTest {
   protected:
    void Paint() {
        EvaluateProfile(0);
        PaintProfileView(canvas, 0);
    }
    // The colour of the circle of a control dot: its rightmost pixel.
    uint32_t CircleColor(int block, int dot) {
        auto [x, y] = DotOnScreen(block, dot);
        return Pixel(x + 3, y);
    }
    // Dark pixels of text drawn in black in a box, relative to the box's corner.
    std::set<std::pair<int, int>> DarkPixels(int x, int y, int width, int height) {
        std::set<std::pair<int, int>> dark;
        for (int py = 0; py < height; ++py)
            for (int px = 0; px < width; ++px) {
                uint32_t c = Pixel(x + px, y + py);
                if ((c & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && ((c >> 16) & 0xFF) < 0x60)
                    dark.insert({px, py});
            }
        return dark;
    }
};

// ---- Grid and numbers ---------------------------------------------------------------------------

TEST_F(ProfileViewTest, GridSpacingInInchesAndCentimetres) {
    BlockCount = 0;
    struct Case {
        int metric;
        int majors[3];  // offsets from the axis of major lines
        int minors[4];
        int clear[2];  // offsets with no line
    } cases[] = {
        {0, {0, 80, -80}, {20, 40, 60, -20}, {10, 70}},
        {1, {0, 32, -32}, {16, 48, -16, 208}, {8, 24}},
    };
    for (const Case& c : cases) {
        MetricUnits = c.metric;
        Paint();
        uint32_t major = CurrentColor(SlotMajorGrid), minor = CurrentColor(SlotMinorGrid);
        // Vertical lines along a row between horizontal lines, horizontal ones along a column.
        int row = OriginY - 8, column = OriginX - 184;
        for (int d : c.majors) {
            EXPECT_EQ(Pixel(OriginX + d, row), major) << c.metric << " x " << d;
            EXPECT_EQ(Pixel(column, OriginY - d), major) << c.metric << " y " << d;
        }
        for (int d : c.minors) {
            EXPECT_EQ(Pixel(OriginX + d, row), minor) << c.metric << " x " << d;
            EXPECT_EQ(Pixel(column, OriginY - d), minor) << c.metric << " y " << d;
        }
        for (int d : c.clear) {
            EXPECT_EQ(Pixel(OriginX + d, row), 0xFFFFFFu) << c.metric << " x " << d;
            EXPECT_EQ(Pixel(column, OriginY - d), 0xFFFFFFu) << c.metric << " y " << d;
        }
    }
}

TEST_F(ProfileViewTest, DimensionNumbersAlongTheBottomAndTheSide) {
    BlockCount = 0;
    Paint();
    // Bottom: -2 to 2 at GX + 80 i - 4, y = h - 60; nothing where 3 or -3 would stand.
    for (int i = -2; i <= 2; ++i)
        EXPECT_GT(MarksIn(OriginX + 80 * i - 4, Size - 60, 14, 16), 0) << "bottom " << i;
    EXPECT_EQ(MarksIn(OriginX + 240 - 4, Size - 60, 14, 16), 0);
    EXPECT_EQ(MarksIn(OriginX - 240 - 4, Size - 60, 14, 16), 0);
    // Side: 0 on the baseline up to 6, at x = w - 38, y = GY - 80 k - 7; none below.
    for (int k = 0; k <= 6; ++k) {
        int y = OriginY - 80 * k - 7;
        EXPECT_GT(MarksIn(Size - 38, std::max(y, 0), 14, y < 0 ? 16 + y : 16), 0) << "side " << k;
    }
    EXPECT_EQ(MarksIn(Size - 38, OriginY + 80 - 7, 14, 16), 0);
    // The bottom numbers' row holds only the numbers: nothing between 0 and 1.
    EXPECT_EQ(MarksIn(OriginX + 20, Size - 60, 40, 16), 0);

    ShowDimensions = 0;
    Paint();
    EXPECT_EQ(MarksIn(OriginX - 4, Size - 60, 14, 16), 0);
    EXPECT_EQ(MarksIn(Size - 38, OriginY - 87, 14, 16), 0);
}

TEST_F(ProfileViewTest, GridFollowsThePan) {
    BlockCount = 0;
    ProfileViewPanX = 30;
    ProfileViewPanY = -50;
    Paint();
    EXPECT_EQ(Pixel(OriginX + 30, 100), CurrentColor(SlotMajorGrid));
    EXPECT_EQ(Pixel(OriginX + 30 + 20, 103), CurrentColor(SlotMinorGrid));
    EXPECT_EQ(Pixel(OriginX, 103), 0xFFFFFFu);
    EXPECT_EQ(Pixel(100, OriginY - 50), CurrentColor(SlotMajorGrid));
}

// ---- The design ---------------------------------------------------------------------------------

TEST_F(ProfileViewTest, OutlineWithTheSelectedBlockInItsColour) {
    FillTestDesign();
    SelectedBlock = 3;
    Paint();
    auto outlinePixel = [&](int block, int row, float sign) {
        const DotPoint& p = OutlinePoints[row][block][OutlineFrontRight];
        int x = OriginX + int(std::nearbyint(sign * p.x / 0.3175f));
        int y = OriginY - int(std::nearbyint(p.y / 0.3175f));
        return Pixel(x, y);
    };
    for (float sign : {1.0f, -1.0f}) {
        EXPECT_EQ(outlinePixel(3, 8, sign), CurrentColor(SlotSelectedBlock)) << sign;
        EXPECT_EQ(outlinePixel(1, 8, sign), CurrentColor(SlotDesignOutline)) << sign;
        EXPECT_EQ(outlinePixel(4, 8, sign), CurrentColor(SlotDesignOutline)) << sign;
    }
    // The closing lines to the axis at the bottom and the top.
    EXPECT_EQ(Pixel(OriginX + 50, OriginY), CurrentColor(SlotDesignOutline));
    EXPECT_EQ(Pixel(OriginX - 50, OriginY - 400), CurrentColor(SlotDesignOutline));
}

TEST_F(ProfileViewTest, EndSquaresOfEveryBlock) {
    FillTestDesign();
    Paint();
    for (int b = 0; b < 5; ++b)
        for (int dot : {0, 4}) {
            auto [x, y] = DotOnScreen(b, dot);
            for (auto [dx, dy] : {std::pair{-3, -3}, {2, 2}, {-3, 2}, {2, -3}, {0, 0}})
                EXPECT_EQ(Pixel(x + dx, y + dy), CurrentColor(SlotSquareDots))
                    << b << " " << dot << " " << dx << "," << dy;
            EXPECT_NE(Pixel(x + 4, y - 5), CurrentColor(SlotSquareDots));
        }
}

TEST_F(ProfileViewTest, FiveDotBlockShowsLabelledControlDots) {
    FillTestDesign();
    SelectedBlock = 3;
    Paint();
    struct Expect {
        int dot;
        ColorSlot slot;
        const char* label;
    } dots[] = {{1, SlotHollowDots3, "3"}, {2, SlotHollowDots2, "2"}, {3, SlotHollowDots1, "1"}};
    std::set<std::pair<int, int>> drawn[3];
    for (int i = 0; i < 3; ++i) {
        auto [x, y] = DotOnScreen(3, dots[i].dot);
        EXPECT_EQ(Pixel(x + 3, y), CurrentColor(dots[i].slot)) << dots[i].dot;
        EXPECT_EQ(Pixel(x - 3, y), CurrentColor(dots[i].slot)) << dots[i].dot;
        EXPECT_NE(Pixel(x, y), CurrentColor(dots[i].slot)) << "hollow";
        drawn[i] = DarkPixels(x + 9, y - 9, 12, 18);
        EXPECT_FALSE(drawn[i].empty()) << dots[i].label;
    }
    // Each label is the digit the table gives it: the closest of the three digits drawn alone.
    std::set<std::pair<int, int>> digits[3];
    for (int i = 0; i < 3; ++i) {
        DrawFilledRect(canvas, 0, 0, Size, Size, 0xFFFFFF, 0xFFFFFF);
        SetPenColor(canvas, 0x000000);
        MoveTo(canvas, 100, 100);
        DrawText(canvas, dots[i].label);
        digits[i] = DarkPixels(100, 100, 12, 18);
    }
    auto difference = [](const std::set<std::pair<int, int>>& a,
                         const std::set<std::pair<int, int>>& b) {
        int n = 0;
        for (const auto& p : a) n += b.count(p) ? 0 : 1;
        for (const auto& p : b) n += a.count(p) ? 0 : 1;
        return n;
    };
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (j == i) continue;
            EXPECT_LT(difference(drawn[i], digits[i]), difference(drawn[i], digits[j]))
                << dots[i].label << " against " << dots[j].label;
        }
}

TEST_F(ProfileViewTest, ControlDotsOfTheSelectedBlockOnly) {
    FillTestDesign();
    struct Case {
        int selected;
        int dot;                   // a control dot of the selected block
        ColorSlot slot;            // its colour
        int otherBlock, otherDot;  // a control dot of another block, not drawn
    } cases[] = {
        {1, 2, SlotHollowDots2, 2, 1},
        {2, 1, SlotHollowDots3, 3, 1},
        {2, 3, SlotHollowDots1, 1, 2},
        {4, 2, SlotHollowDots2, 3, 2},
    };
    for (const Case& c : cases) {
        SelectedBlock = c.selected;
        Paint();
        EXPECT_EQ(CircleColor(c.selected, c.dot), CurrentColor(c.slot)) << c.selected;
        EXPECT_TRUE(IsGridOrWhite(CircleColor(c.otherBlock, c.otherDot))) << c.selected;
    }
    // A two-dot block has no control dots and no labels.
    SelectedBlock = 0;
    Paint();
    for (int d = 1; d <= 3; ++d) {
        auto [x, y] = DotOnScreen(0, d);
        EXPECT_TRUE(IsGridOrWhite(Pixel(x + 3, y))) << d;
        EXPECT_EQ(MarksIn(x + 9, y - 9, 12, 18), 0) << d;
    }
}

TEST_F(ProfileViewTest, ShowAllDesignDotsSwapsTheFourDotColours) {
    FillTestDesign();
    SelectedBlock = 2;
    struct Case {
        int showAll;
        ColorSlot dot1, dot3;
    } cases[] = {{0, SlotHollowDots3, SlotHollowDots1}, {1, SlotHollowDots1, SlotHollowDots3}};
    for (const Case& c : cases) {
        ShowAllDesignDots = c.showAll;
        Paint();
        EXPECT_EQ(CircleColor(2, 1), CurrentColor(c.dot1)) << c.showAll;
        EXPECT_EQ(CircleColor(2, 3), CurrentColor(c.dot3)) << c.showAll;
    }
    // Every block's dots are shown, the labels of every five-dot block too.
    EXPECT_EQ(CircleColor(1, 2), CurrentColor(SlotHollowDots2));
    EXPECT_EQ(CircleColor(4, 1), CurrentColor(SlotHollowDots3));
    auto [x, y] = DotOnScreen(4, 3);
    EXPECT_GT(MarksIn(x + 9, y - 9, 12, 18), 0);
}

// ---- The whole picture
// ---------------------------------------------------------------------------

TEST_F(ProfileViewTest, AFirstRunShowsTheTestDesignAsItsGoldenPicture) {
    // The start values of a first run (no settings file): the factory colours, an inch of 80
    // pixels with a minor line every 20, the numbers shown, no pan, no zoom.
    TestFolder empty;
    InitDefaults();
    FillTestDesign();
    SelectedBlock = 3;
    Paint();
    EXPECT_TRUE(MatchesGoldenPicture(PictureOfWindow(canvas), "views/test-design-front-view.png"));
}

// ---- Wood blank and centre hole -----------------------------------------------------------------

TEST_F(ProfileViewTest, WoodBlankOnlyWithAFitOrFlatSides) {
    BlockCount = 0;
    WoodWidth = 3.0f;  // half width 1.5 inches, 120 units
    DeriveWoodRadiusAndAspect();
    uint32_t wood = CurrentColor(SlotWoodOutline);
    Paint();
    EXPECT_NE(Pixel(OriginX + 120, OriginY - 80), wood);
    EXPECT_NE(Pixel(OriginX, OriginY - 160), wood);

    // Flat sides: a blank as wide as the square's diagonal (2 × 169.7 units), the axis line,
    // and dashed lines at the flat sides, wood colour first, 5 units each.
    AllowFlatSides = 1;
    Paint();
    EXPECT_EQ(Pixel(OriginX + 170, OriginY - 80), wood);
    EXPECT_EQ(Pixel(OriginX - 170, OriginY - 80), wood);
    EXPECT_EQ(Pixel(OriginX - 100, OriginY - 160), wood);  // top of the 2-inch blank
    EXPECT_EQ(Pixel(OriginX, OriginY - 100), wood);        // axis line
    for (int side : {1, -1}) {
        int x = OriginX + side * 120;
        EXPECT_EQ(Pixel(x, OriginY - 3), wood) << side;
        EXPECT_EQ(Pixel(x, OriginY - 8), 0xFFFFFFu) << side;
        EXPECT_EQ(Pixel(x, OriginY - 13), wood) << side;
        EXPECT_EQ(Pixel(x, OriginY - 153), wood) << side;  // the last dash, 150 to 155
        EXPECT_NE(Pixel(x, OriginY - 158), wood) << side;
    }

    // Fit to the width: the blank is the wood width, and no dashed lines without flat sides.
    AllowFlatSides = 0;
    FitToWoodWidth = 1;
    Paint();
    EXPECT_EQ(Pixel(OriginX + 120, OriginY - 80), wood);
    EXPECT_EQ(Pixel(OriginX - 120, OriginY - 80), wood);
    EXPECT_NE(Pixel(OriginX, OriginY - 100), wood);
}

TEST_F(ProfileViewTest, CenterHoleDashesUpFromTheBottomPoint) {
    BlockCount = 1;
    DesignBlocks[0].profileDotCount = 2;
    DesignBlocks[0].profileSegments = 4;
    SetDotCopies(0, 0, 100, 0);
    SetDotCopies(0, 4, 200, -160);
    uint32_t outline = CurrentColor(SlotDesignOutline);
    Paint();
    EXPECT_NE(Pixel(OriginX + 100, OriginY - 13), outline);
    CenterHole = 1;
    Paint();
    for (int side : {1, -1}) {
        int x = OriginX + side * 100;
        EXPECT_EQ(Pixel(x, OriginY - 13), outline) << side;
        EXPECT_EQ(Pixel(x, OriginY - 8), 0xFFFFFFu) << side;
        EXPECT_EQ(Pixel(x, OriginY - 153), outline) << side;  // last dash: 150 to 155
    }
    // A hole through a design far taller than the canvas, its bottom panned 100,000 pixels and
    // more below: the dashes that reach the canvas keep their places in the chain, coloured from
    // 0 to 5 units above the bottom, white from 5 to 10, and so on.
    SetDotCopies(0, 4, 200, -400000);
    for (int pan : {100000, 100005, 100010, 100015}) {
        ProfileViewPanY = pan;
        Paint();
        for (int side : {1, -1})
            for (int y = 40; y < 560; y += 37) {
                int above = pan + OriginY - y;  // units above the bottom at zoom 1
                uint32_t dash = (above / 5) % 2 == 0 ? outline : 0xFFFFFFu;
                if (above % 5 == 0 || above % 5 == 4) continue;  // where two dashes meet
                EXPECT_EQ(Pixel(OriginX + side * 100, y), dash) << side << " " << y << " " << pan;
            }
    }
}

// ---- Fit to the wood ----------------------------------------------------------------------------

class FitToWoodTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        BlockCount = 1;
        DesignBlocks[0].profileDotCount = 2;
        DesignBlocks[0].profileSegments = 4;
        // Measured as 38 mm (120 units) wide and 127 mm (400 units) high.
        SetDotCopies(0, 0, 60, 0);
        SetDotCopies(0, 4, 120, -400);
        ComputeProfileOutlines(1);
    }
};

TEST_F(FitToWoodTest, FactorsFromOneMeasurement) {
    struct Case {
        int metric, fitLength, fitWidth;
        float woodLength, woodWidth;
        float xScale, yScale;
    } cases[] = {
        {0, 1, 0, 10.0f, 6.0f, 1, 2},  // 10 inches for a design 5 inches high
        {1, 1, 0, 25.4f, 6.0f, 1, 2},  // the same in centimetres
        {0, 0, 1, 10.0f, 6.0f, 2, 1},  // radius 120 to 3 inches
        {0, 1, 1, 20.0f, 9.0f, 3, 4},  // both: 20 inches high, 9 inches wide
        {0, 0, 0, 20.0f, 9.0f, 1, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        MetricUnits = c.metric;
        FitToWoodLength = c.fitLength;
        FitToWoodWidth = c.fitWidth;
        WoodLength = c.woodLength;
        WoodWidth = c.woodWidth;
        DeriveWoodRadiusAndAspect();
        EvaluateProfile(1);
        for (int side = 0; side < 2; ++side)
            for (int view = 0; view < 2; ++view) {
                DotPoint top = DesignBlocks[0].dots[4][side][view];
                EXPECT_NEAR(std::fabs(top.x), 120 * c.xScale, 1e-3) << c.woodLength;
                EXPECT_NEAR(top.y, -400 * c.yScale, 1e-3) << c.woodLength;
            }
        // The outline was evaluated again after the scaling.
        EXPECT_NEAR(OutlinePoints[4][0][OutlineSideRight].y, 400 * c.yScale * 0.3175f, 1e-3);
    }
}

// The extents are measured in whole millimetres, so a fitted design seldom measures as the wood
// does: refitting it from them after every repaint nudged it a hair each time and it never came
// to rest, so every action changed it. Once within the measuring's reach of the wood, it stays.
TEST_F(FitToWoodTest, AFittedDesignComesToRest) {
    struct Case {
        int metric, fitLength, fitWidth;
        float woodLength, woodWidth;
    } cases[] = {
        {0, 0, 1, 2.0f, 6.0f},    // half width 240 units
        {0, 1, 0, 7.0f, 6.0f},    // height 560 units
        {0, 1, 1, 7.0f, 5.0f},    // both
        {1, 1, 1, 17.0f, 13.0f},  // both, in centimetres
    };
    for (const Case& c : cases) {
        SetUp();
        // 31.75 mm wide, measured as 32 mm (101 units); 105.73 mm high, measured as 106 mm.
        SetDotCopies(0, 4, 100, -333);
        ComputeProfileOutlines(1);
        MetricUnits = c.metric;
        FitToWoodLength = c.fitLength;
        FitToWoodWidth = c.fitWidth;
        WoodLength = c.woodLength;
        WoodWidth = c.woodWidth;
        DeriveWoodRadiusAndAspect();
        for (int repaint = 0; repaint < 3; ++repaint) EvaluateProfile(1);
        const BlockRecord fitted = DesignBlocks[0];
        for (int repaint = 0; repaint < 20; ++repaint) EvaluateProfile(1);
        EXPECT_EQ(std::memcmp(&fitted, &DesignBlocks[0], sizeof fitted), 0)
            << "wood " << c.woodLength << " x " << c.woodWidth;
        // And it is on the wood, as near as the measuring tells.
        DotPoint top = DesignBlocks[0].dots[4][SideRight][ViewFront];
        float perCm = c.metric ? 1 / 2.54f : 1;
        if (c.fitWidth) {
            EXPECT_NEAR(top.x, c.woodWidth * perCm * 40, FitSettleUnits);
        }
        if (c.fitLength) {
            EXPECT_NEAR(-top.y, c.woodLength * perCm * 80, FitSettleUnits);
        }
    }
}

TEST_F(FitToWoodTest, DesignThatMeasuresNothingStaysFinite) {
    for (int d = 0; d < 5; ++d) SetDotCopies(0, d, 0, 0);
    ComputeProfileOutlines(1);
    FitToWoodLength = FitToWoodWidth = 1;
    EvaluateProfile(1);
    EXPECT_EQ(DesignBlocks[0].dots[4][SideRight][0].x, 0.0f);
    EXPECT_EQ(DesignBlocks[0].dots[4][SideRight][0].y, 0.0f);
}

}  // namespace
