// Patterns: storing the rows and its refusal, the settings and the groups they give, designs
// generated between design and template row by row with fixed rows, group and Entire Model
// stretches and absent rows, designs that stay finite on flat rows, Randomize Block within the
// block's own row, and the copy of the rows back into design and template.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/defaults.h"
#include "generation/generation.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/test_folder.h"

namespace {

constexpr int Rows = 4;
const float DesignShares[3] = {0.25f, 0.5f, 0.75f};
const float TemplateShares[3] = {0.1f, 0.2f, 0.3f};

// Writes a block whose dots all lie x from the axis, from height bottom to top, with its middle
// dots at the given shares of its height.
void SetBlock(BlockRecord& block, float x, float bottom, float top, const float* shares) {
    const float y[5] = {bottom, bottom + (top - bottom) * shares[0],
                        bottom + (top - bottom) * shares[1], bottom + (top - bottom) * shares[2],
                        top};
    for (int d = 0; d <= 4; ++d)
        for (int view = 0; view < 2; ++view) {
            block.dots[d][SideRight][view] = {x, y[d]};
            block.dots[d][SideLeft][view] = {-x, y[d]};
        }
}

DotPoint SideDot(int block, int dot) { return DesignBlocks[block].dots[dot][SideRight][ViewSide]; }
float Height(int block) { return SideDot(block, 4).y - SideDot(block, 0).y; }
float Share(int block, int m) {
    return (SideDot(block, m).y - SideDot(block, 0).y) / Height(block);
}
bool Within(float v, float a, float b, float slack = 1e-3f) {
    return v >= std::min(a, b) - slack && v <= std::max(a, b) + slack;
}

void ExpectFiniteDesign() {
    for (int b = 0; b < BlockSlots; ++b)
        for (int d = 0; d < 7; ++d)
            for (int side = 0; side < 2; ++side)
                for (int view = 0; view < 3; ++view) {
                    ASSERT_TRUE(std::isfinite(DesignBlocks[b].dots[d][side][view].x)) << b << d;
                    ASSERT_TRUE(std::isfinite(DesignBlocks[b].dots[d][side][view].y)) << b << d;
                }
}

class PatternTest : public ::testing::Test {
   protected:
    // Row r: a design block 100 tall at x = 20 + 100 r and a template block 200 tall at
    // x = 60 + 100 r, so every row has a band of widths of its own.
    void SetUp() override {
        ResetProgramState();
        InitDefaults();
        ClearScriptedAnswers();
        BlockCount = Rows;
        TemplateBlockCount = Rows;
        for (int r = 0; r < Rows; ++r) {
            SetBlock(DesignBlocks[r], 20.0f + 100 * r, -100.0f * r, -100.0f * (r + 1),
                     DesignShares);
            SetBlock(TemplateBlocks[r], 60.0f + 100 * r, -200.0f * r, -200.0f * (r + 1),
                     TemplateShares);
            DesignBlocks[r].profileSegments = 10 + r;
            DesignBlocks[r].profileDotCount = 2 + r;
        }
        ASSERT_TRUE(StorePattern());
        ResetPatternSettings();
    }
    void Present(int row, int always) { PatternBlockSettings[row].alwaysPresent = always; }
    TestFolder folder;
};

}  // namespace

TEST_F(PatternTest, StoreRefusesDifferentBlockCounts) {
    EXPECT_EQ(PatternRowCount, Rows);
    EXPECT_EQ(PatternState, 1);
    EXPECT_EQ(PatternLoaded, 1);
    EXPECT_FLOAT_EQ(PatternRows[2][1].dots[4][SideLeft][ViewFront].x, -260.0f);
    ResetProgramState();
    BlockCount = 3;
    TemplateBlockCount = 2;
    PushScriptedAnswer({AnswerOk, "", -1});  // the warning box
    EXPECT_FALSE(StorePattern());
    EXPECT_EQ(ScriptedAnswersLeft(), 0);
    EXPECT_EQ(LastMessageBox().text, "Design and Template must have same number of blocks");
    EXPECT_EQ(LastMessageBox().caption, "Warning");
    EXPECT_EQ(LastMessageBox().flags, BoxOk | BoxIconWarning);
    EXPECT_EQ(PatternRowCount, 0);
    EXPECT_EQ(PatternLoaded, 0);
    EXPECT_EQ(PatternState, 0);
}

TEST_F(PatternTest, GroupNumbersGiveGroupsByTheirLastRow) {
    struct Case {
        int numbers[Rows];
        int groupCount;
        int lastBlocks[Rows + 1];
        int blockCounts[Rows + 1];
    } cases[] = {
        {{1, 1, 3, 3}, 3, {0, 1, 2, 3}, {0, 2, 0, 2}},
        {{1, 1, 1, 1}, 1, {0, 3}, {0, 4}},
        {{1, 2, 2, 0}, 2, {0, 0, 3}, {0, 1, 2}},  // 0 starts no group and counts in none
    };
    for (const Case& c : cases) {
        for (int r = 0; r < Rows; ++r) PatternBlockSettings[r].group = c.numbers[r];
        Present(1, 0);
        BuildPatternGroups();
        ASSERT_EQ(PatternGroupCount, c.groupCount) << c.numbers[2];
        for (int g = 1; g <= c.groupCount; ++g) {
            EXPECT_EQ(PatternGroups[g].lastBlock, c.lastBlocks[g]) << c.numbers[2] << " " << g;
            EXPECT_EQ(PatternGroups[g].blockCount, c.blockCounts[g]) << c.numbers[2] << " " << g;
        }
    }
    // The last case: group 1 holds row 0, group 2 rows 1 and 2, of which row 1 is left to chance.
    EXPECT_EQ(PatternGroups[1].alwaysPresentCount, 1);
    EXPECT_EQ(PatternGroups[2].alwaysPresentCount, 1);
    ResetPatternSettings();
    EXPECT_EQ(PatternBlockSettings[3].group, 1);
    EXPECT_EQ(PatternBlockSettings[1].alwaysPresent, 1);
    EXPECT_EQ(PatternGroups[2].lastBlock, 0);
    EXPECT_EQ(PatternGroupCount, 2);  // the records are cleared, the count stays
}

TEST_F(PatternTest, GeneratedDesignsLieBetweenDesignAndTemplateRowByRow) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        GenerateDesignFromPattern();
        ASSERT_EQ(BlockCount, Rows);
        EXPECT_FLOAT_EQ(SideDot(0, 0).y, 0.0f);
        for (int b = 0; b < Rows; ++b) {
            float lowX = 20.0f + 100 * b, highX = 60.0f + 100 * b;
            EXPECT_TRUE(Within(Height(b), -100, -200)) << seed << " " << b << " " << Height(b);
            for (int d = b == 0 ? 0 : 1; d <= 4; ++d)
                EXPECT_TRUE(Within(SideDot(b, d).x, lowX, highX)) << seed << " " << b << d;
            for (int m = 1; m <= 3; ++m)
                EXPECT_TRUE(Within(Share(b, m), DesignShares[m - 1], TemplateShares[m - 1]))
                    << seed << " " << b << m;
            // Every block starts where the one below ends, and takes its row's curve counts.
            if (b > 0) {
                EXPECT_EQ(SideDot(b, 0).y, SideDot(b - 1, 4).y);
            }
            EXPECT_EQ(DesignBlocks[b].profileSegments, 10 + b);
            EXPECT_EQ(DesignBlocks[b].profileDotCount, 2 + b);
            for (int d = 0; d <= 4; ++d) {
                EXPECT_EQ(DesignBlocks[b].dots[d][SideRight][ViewFront].y, SideDot(b, d).y);
                EXPECT_EQ(DesignBlocks[b].dots[d][SideLeft][ViewFront].x, -SideDot(b, d).x);
            }
        }
    }
}

TEST_F(PatternTest, FixedRowsKeepTheTemplatesHeight) {
    PatternBlockSettings[0].fixedHeight = 1;
    PatternBlockSettings[2].fixedHeight = 1;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SeedRandom(seed);
        GenerateDesignFromPattern();
        EXPECT_FLOAT_EQ(Height(0), -200.0f) << seed;
        EXPECT_FLOAT_EQ(Height(2), -200.0f) << seed;
        EXPECT_TRUE(Within(Height(1), -100, -200)) << seed;
    }
}

TEST_F(PatternTest, EntireModelSpansTheTemplatesHeight) {
    PatternGroups[0].fixedHeight = 1;
    PatternBlockSettings[1].fixedHeight = 1;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        GenerateDesignFromPattern();
        ASSERT_EQ(BlockCount, Rows);
        EXPECT_FLOAT_EQ(SideDot(0, 0).y, 0.0f) << seed;
        EXPECT_FLOAT_EQ(SideDot(3, 4).y, -800.0f) << seed;
        EXPECT_NEAR(Height(1), -200.0f, 1e-3) << seed;
        for (int b = 1; b < Rows; ++b) EXPECT_EQ(SideDot(b, 0).y, SideDot(b - 1, 4).y);
    }
    // The free blocks share the difference in proportion to their heights.
    SeedRandom(7);
    PatternGroups[0].fixedHeight = 0;
    GenerateDesignFromPattern();
    float before[Rows];
    for (int b = 0; b < Rows; ++b) before[b] = Height(b);
    PatternGroups[0].fixedHeight = 1;
    SeedRandom(7);
    GenerateDesignFromPattern();
    float scale = Height(0) / before[0];
    EXPECT_NEAR(Height(2) / before[2], scale, 1e-4);
    EXPECT_NEAR(Height(3) / before[3], scale, 1e-4);
}

TEST_F(PatternTest, FixedGroupKeepsItsTemplateSpan) {
    const int numbers[Rows] = {1, 1, 2, 2};
    for (int r = 0; r < Rows; ++r) PatternBlockSettings[r].group = numbers[r];
    BuildPatternGroups();
    ASSERT_EQ(PatternGroupCount, 2);
    PatternGroups[2].fixedHeight = 1;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        GenerateDesignFromPattern();
        // Rows 2 and 3 together are as tall as the template's (400), from wherever the free
        // group below them ends.
        EXPECT_NEAR(Height(2) + Height(3), -400.0f, 1e-3) << seed;
        EXPECT_TRUE(Within(Height(0), -100, -200)) << seed;
    }
    // With a single group its flag does nothing; only Entire Model counts.
    for (int r = 0; r < Rows; ++r) PatternBlockSettings[r].group = 1;
    BuildPatternGroups();
    PatternGroups[1].fixedHeight = 1;
    SeedRandom(3);
    GenerateDesignFromPattern();
    for (int b = 0; b < Rows; ++b) EXPECT_TRUE(Within(Height(b), -100, -200)) << b;
}

TEST_F(PatternTest, AbsentRowsLeaveOutTheirBlocks) {
    // Row 0 present by chance: find a draw that leaves it out.
    Present(0, 0);
    bool sawAbsent = false, sawPresent = false;
    for (uint32_t seed = 1; seed <= 40 && !(sawAbsent && sawPresent); ++seed) {
        SeedRandom(seed);
        GenerateDesignFromPattern();
        if (BlockCount == Rows) {
            sawPresent = true;
            continue;
        }
        sawAbsent = true;
        ASSERT_EQ(BlockCount, Rows - 1);
        // Block 0 comes from row 1: its counts, widths and row; it reaches from the template's
        // base to a top between the two rows' tops.
        EXPECT_EQ(PatternRowOfBlock[0], 1);
        EXPECT_EQ(DesignBlocks[0].profileSegments, 11);
        EXPECT_TRUE(Within(SideDot(0, 2).x, 120, 160));
        EXPECT_FLOAT_EQ(SideDot(0, 0).y, 0.0f);
        EXPECT_TRUE(Within(SideDot(0, 4).y, -200, -400));
        EXPECT_EQ(DesignBlocks[2].profileSegments, 13);
    }
    EXPECT_TRUE(sawAbsent && sawPresent);
}

TEST_F(PatternTest, NoPresentRowLeavesTheDesign) {
    for (int r = 0; r < Rows; ++r) Present(r, 0);
    BlockCount = Rows;
    SetBlock(DesignBlocks[0], 7, 0, -50, DesignShares);
    int unchanged = 0;
    for (uint32_t seed = 1; seed <= 200 && unchanged == 0; ++seed) {
        SeedRandom(seed);
        SetBlock(DesignBlocks[0], 7, 0, -50, DesignShares);
        BlockCount = 9;
        GenerateDesignFromPattern();
        if (BlockCount == 9 && SideDot(0, 2).x == 7.0f) ++unchanged;
    }
    EXPECT_EQ(unchanged, 1);
}

TEST_F(PatternTest, FlatRowsStayFinite) {
    // Rows of no height, a group whose free rows are all flat, and Entire Model over them.
    for (int r = 0; r < Rows; ++r) {
        SetBlock(PatternRows[r][0], 30, -50, -50, DesignShares);
        SetBlock(PatternRows[r][1], 40, r == 3 ? -50 : -80, -80, TemplateShares);
    }
    const int numbers[Rows] = {1, 1, 2, 2};
    for (int r = 0; r < Rows; ++r) PatternBlockSettings[r].group = numbers[r];
    PatternBlockSettings[3].fixedHeight = 1;
    BuildPatternGroups();
    PatternGroups[1].fixedHeight = 1;
    PatternGroups[2].fixedHeight = 1;
    PatternGroups[0].fixedHeight = 1;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        GenerateDesignFromPattern();
        ExpectFiniteDesign();
        for (int b = 0; b < BlockCount; ++b) RandomizeBlock(ViewSide, SideRight, 1, b);
        ExpectFiniteDesign();
    }
}

TEST_F(PatternTest, AHairTallRowWithFarMiddleDotsSpacesThemEvenly) {
    // Row 1 of the design is 0.01 tall with its middle dots 50 units above and below it: as
    // shares of that height they reached thousands of block heights.
    BlockRecord& hair = PatternRows[1][0];
    const float far[3] = {5000.0f, -5000.0f, 0.5f};
    SetBlock(hair, 120, -100.0f, -100.01f, far);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        GenerateDesignFromPattern();
        ExpectFiniteDesign();
        ASSERT_EQ(BlockCount, Rows);
        for (int m = 1; m <= 3; ++m)  // between the even share and the template's
            EXPECT_TRUE(Within(Share(1, m), m / 4.0f, TemplateShares[m - 1])) << seed << " " << m;
        // Randomize Block measures by the same shares: its dots stay near the block too.
        RandomizeBlock(ViewSide, SideRight, 1, 1);
        for (int m = 1; m <= 3; ++m)
            EXPECT_LT(std::fabs(SideDot(1, m).y), 1000.0f) << seed << " " << m;
    }
}

TEST_F(PatternTest, RandomizeBlockStaysWithinTheBlocksOwnRow) {
    PatternState = 2;
    // Block 1 was made from row 3: its new shape comes from row 3's widths.
    PatternRowOfBlock[1] = 3;
    DotPoint bottom = SideDot(1, 0);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SeedRandom(seed);
        RandomizeBlock(ViewSide, SideRight, 1, 1);
        for (int m = 1; m <= 4; ++m) EXPECT_TRUE(Within(SideDot(1, m).x, 320, 360)) << seed << m;
        EXPECT_EQ(SideDot(1, 0).y, bottom.y);
        EXPECT_TRUE(Within(Height(1), -100, -200)) << seed;
        EXPECT_EQ(SideDot(2, 0).y, SideDot(1, 4).y);
        EXPECT_EQ(DesignBlocks[1].dots[3][SideLeft][ViewFront].x, -SideDot(1, 3).x);
    }
    // A block without a row of its own keeps its shape.
    PatternRowOfBlock[2] = 17;
    BlockRecord before = DesignBlocks[2];
    RandomizeBlock(ViewSide, SideRight, 1, 2);
    for (int d = 0; d <= 4; ++d)
        EXPECT_EQ(DesignBlocks[2].dots[d][SideRight][ViewSide].x,
                  before.dots[d][SideRight][ViewSide].x);
}

TEST_F(PatternTest, NewDesignsComeFromThePattern) {
    PatternState = 1;
    RandomBlockCount = 1;
    RandomBlockCountMode = 2;
    SelectedBlock = 10;
    CenterHole = 1;
    SeedRandom(5);
    GenerateRandomDesign(ViewSide, SideRight, 1);
    EXPECT_EQ(BlockCount, Rows);  // the pattern's rows, not the random block count
    EXPECT_EQ(SelectedBlock, Rows - 1);
    EXPECT_EQ(CenterHole, 0);
    EXPECT_TRUE(Within(SideDot(3, 2).x, 320, 360));
}

TEST_F(PatternTest, CopyPutsTheRowsBackIntoDesignAndTemplate) {
    for (int b = 0; b < Rows; ++b) {
        SetBlock(DesignBlocks[b], 1, 0, 0, DesignShares);
        SetBlock(TemplateBlocks[b], 2, 0, 0, DesignShares);
    }
    BlockCount = 2;
    TemplateBlockCount = 7;
    DesignBlocks[0].crossSectionSegments = 9;
    ASSERT_TRUE(CopyPatternToDesignAndTemplate());
    EXPECT_EQ(BlockCount, Rows);
    EXPECT_EQ(TemplateBlockCount, Rows);
    EXPECT_FLOAT_EQ(DesignBlocks[3].dots[2][SideLeft][ViewFront].x, -320.0f);
    EXPECT_FLOAT_EQ(TemplateBlocks[3].dots[4][SideRight][ViewSide].y, -800.0f);
    EXPECT_EQ(DesignBlocks[2].profileSegments, 12);
    EXPECT_EQ(DesignBlocks[0].crossSectionSegments, 9);  // the cross-section is not in a row
    PatternRowCount = 0;
    EXPECT_FALSE(CopyPatternToDesignAndTemplate());
    EXPECT_EQ(BlockCount, Rows);
}

// ---- Where the generated dots may lie -----------------------------------------------------------

namespace {

// Rows whose widths and heights differ from row to row; in rows 1 and 3 the template's block is
// the narrower and the shorter, and its middle dots sit higher in it, so that draws run both ways.
struct RowShape {
    float designX, designHeight, templateX, templateHeight;
};
constexpr RowShape Shapes[Rows] = {
    {20, 100, 60, 200}, {160, 120, 120, 60}, {220, 80, 300, 160}, {420, 150, 360, 100}};

// The values a generated coordinate may take: from the design row's value to the template row's.
struct Between {
    float design, templ;
};

// Notes, over many generations, where in its range each kind of value fell: 0 at the design's
// end, 1 at the template's. A draw over the whole range comes near both ends in a few hundred
// generations; a range cut in half never passes its middle.
class RangeCoverage {
   public:
    void Note(const std::string& what, Between range, float value) {
        EXPECT_TRUE(Within(value, range.design, range.templ))
            << what << ": " << value << " outside " << range.design << " .. " << range.templ;
        float place = (value - range.design) / (range.templ - range.design);
        Seen& seen = places[what];
        seen.lowest = std::min(seen.lowest, place);
        seen.highest = std::max(seen.highest, place);
        ++seen.count;
    }
    void ExpectWholeRangesSeen() const {
        ASSERT_FALSE(places.empty());
        for (const auto& [what, seen] : places) {
            EXPECT_GE(seen.count, 100) << what;
            EXPECT_LE(seen.lowest, 0.1f) << what << " never near the design's";
            EXPECT_GE(seen.highest, 0.9f) << what << " never near the template's";
        }
    }

   private:
    struct Seen {
        float lowest = 2, highest = -1;
        int count = 0;
    };
    std::map<std::string, Seen> places;
};

const DotPoint& RowDot(int row, int which, int dot) {
    return PatternRows[row][which].dots[dot][SideRight][ViewSide];
}

// How tall the block drawn from row r is before any stretch: between the two rows' heights
// measured from the row below (from the base for the first block); exactly the template's for a
// fixed row.
Between FreeHeight(int block, int r) {
    if (block == 0) return {RowDot(r, 0, 4).y, RowDot(r, 1, 4).y};
    return {RowDot(r, 0, 4).y - RowDot(r - 1, 0, 4).y, RowDot(r, 1, 4).y - RowDot(r - 1, 1, 4).y};
}
float FixedHeight(int block, int r) {
    return block == 0 ? RowDot(r, 1, 4).y - RowDot(r, 1, 0).y
                      : RowDot(r, 1, 4).y - RowDot(r - 1, 1, 4).y;
}
// Where middle dot m of a row's design (0) or template (1) block sits in its height.
float RowShare(int r, int which, int m) {
    return (RowDot(r, which, m).y - RowDot(r, which, 0).y) /
           (RowDot(r, which, 4).y - RowDot(r, which, 0).y);
}
bool IsFixed(int r) { return PatternBlockSettings[r].fixedHeight == 1; }

struct RangeCase {
    const char* name;
    int always[Rows];
    int fixed[Rows];
    int groups[Rows];
    int fixedGroup;   // a group that keeps the template's span (0: none)
    int entireModel;  // the whole model keeps the template's height
};

// Stores the shaped rows as the pattern, stacked from height 0 up.
void StoreShapedRows() {
    float designBottom = 0, templateBottom = 0;
    for (int r = 0; r < Rows; ++r) {
        const RowShape& s = Shapes[r];
        bool flipped = r % 2 == 1;
        SetBlock(DesignBlocks[r], s.designX, designBottom, designBottom - s.designHeight,
                 flipped ? TemplateShares : DesignShares);
        SetBlock(TemplateBlocks[r], s.templateX, templateBottom, templateBottom - s.templateHeight,
                 flipped ? DesignShares : TemplateShares);
        designBottom -= s.designHeight;
        templateBottom -= s.templateHeight;
    }
    BlockCount = TemplateBlockCount = Rows;
    EXPECT_TRUE(StorePattern());
}

void ApplySettings(const RangeCase& c) {
    ResetPatternSettings();
    for (int r = 0; r < Rows; ++r) {
        PatternBlockSettings[r].alwaysPresent = c.always[r];
        PatternBlockSettings[r].fixedHeight = c.fixed[r];
        PatternBlockSettings[r].group = c.groups[r];
    }
    BuildPatternGroups();
    for (int g = 0; g <= PatternGroupCount; ++g) PatternGroups[g].fixedHeight = 0;
    if (c.fixedGroup > 0) PatternGroups[c.fixedGroup].fixedHeight = 1;
    PatternGroups[0].fixedHeight = c.entireModel;
}

// A stretch scales the free blocks' drawn heights by one factor, so that with the fixed ones they
// span the template: each lands between its least share of the free span (its own least height
// beside the others' greatest) and its greatest.
void ExpectStretchedWithinTheirRanges(const std::vector<int>& freeBlocks,
                                      const std::vector<int>& rowOf, float freeSpan,
                                      const std::string& what) {
    auto least = [&](int o) {
        Between h = FreeHeight(o, rowOf[size_t(o)]);
        return std::min(std::fabs(h.design), std::fabs(h.templ));
    };
    auto most = [&](int o) {
        Between h = FreeHeight(o, rowOf[size_t(o)]);
        return std::max(std::fabs(h.design), std::fabs(h.templ));
    };
    for (int o : freeBlocks) {
        float othersLeast = 0, othersMost = 0;
        for (int k : freeBlocks) {
            if (k == o) continue;
            othersLeast += least(k);
            othersMost += most(k);
        }
        float lowest = freeSpan * least(o) / (least(o) + othersMost);
        float highest = freeSpan * most(o) / (most(o) + othersLeast);
        EXPECT_TRUE(Within(std::fabs(Height(o)), lowest, highest))
            << what << " block " << o << ": " << Height(o);
    }
}

}  // namespace

// From the pattern rules: the first block's bottom dot is the template's base; each end dot's x,
// each middle dot's x and its share of its block's height lie between the row's design and
// template values; a free block's height between the rows' heights (the first block's top from
// the base), a fixed one's is the template's; a stretched group or model spans the template's
// height with each free block within the stretch of its own range. Over many seeds every range is
// reached near both of its ends, so a draw over half the range, or twice it, or shifted, fails.
TEST_F(PatternTest, GeneratedDotsTakeTheWholeOfTheirRangesAndNoMore) {
    const RangeCase cases[] = {
        {"free rows", {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}, 0, 0},
        {"fixed rows", {1, 1, 1, 1}, {1, 0, 1, 0}, {1, 1, 1, 1}, 0, 0},
        {"rows by chance", {0, 1, 0, 1}, {0, 0, 0, 1}, {1, 1, 1, 1}, 0, 0},
        {"a fixed group", {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 1, 2, 2}, 2, 0},
        {"Entire Model", {1, 1, 1, 1}, {0, 1, 0, 0}, {1, 1, 1, 1}, 0, 1},
    };
    for (const RangeCase& c : cases) {
        StoreShapedRows();
        ApplySettings(c);
        // The rows a stretch spans, and the template's height over them.
        int stretchFrom = Rows, stretchTo = -1;
        if (c.fixedGroup > 0) {
            stretchFrom = c.fixedGroup == 1 ? 0 : PatternGroups[c.fixedGroup - 1].lastBlock + 1;
            stretchTo = PatternGroups[c.fixedGroup].lastBlock;
        }
        if (c.entireModel) stretchFrom = 0, stretchTo = Rows - 1;
        const float span =
            stretchTo < 0 ? 0 : RowDot(stretchTo, 1, 4).y - RowDot(stretchFrom, 1, 0).y;
        const float base = RowDot(0, 1, 0).y;

        RangeCoverage coverage;
        int firstRowPresent = 0;
        const int generations = 1000;
        for (uint32_t seed = 1; seed <= generations; ++seed) {
            SeedRandom(seed);
            GenerateDesignFromPattern();
            ASSERT_GE(BlockCount, 2) << c.name;  // two rows are always present
            ASSERT_LE(BlockCount, Rows) << c.name;
            // The rows the blocks came from: in order, every row that is always present.
            const std::vector<int> rowOf(PatternRowOfBlock, PatternRowOfBlock + BlockCount);
            ASSERT_EQ(std::adjacent_find(rowOf.begin(), rowOf.end(), std::greater_equal<int>()),
                      rowOf.end())
                << c.name;
            for (int r = 0; r < Rows; ++r) {
                if (!c.always[r]) continue;
                ASSERT_NE(std::find(rowOf.begin(), rowOf.end(), r), rowOf.end()) << c.name;
            }
            firstRowPresent += rowOf[0] == 0;

            EXPECT_EQ(SideDot(0, 0).y, base) << c.name << " " << seed;
            float stretched = 0, fixedInStretch = 0;
            std::vector<int> freeInStretch;
            for (int o = 0; o < BlockCount; ++o) {
                const int r = rowOf[size_t(o)];
                const std::string row = std::string(c.name) + ", row " + std::to_string(r);
                if (o == 0)
                    coverage.Note(row + " bottom x", {RowDot(r, 0, 0).x, RowDot(r, 1, 0).x},
                                  SideDot(0, 0).x);
                else
                    EXPECT_EQ(SideDot(o, 0).y, SideDot(o - 1, 4).y) << row;
                coverage.Note(row + " top x", {RowDot(r, 0, 4).x, RowDot(r, 1, 4).x},
                              SideDot(o, 4).x);
                for (int m = 1; m <= 3; ++m) {
                    const std::string dot = row + " middle dot " + std::to_string(m);
                    coverage.Note(dot + " x", {RowDot(r, 0, m).x, RowDot(r, 1, m).x},
                                  SideDot(o, m).x);
                    coverage.Note(dot + " share", {RowShare(r, 0, m), RowShare(r, 1, m)},
                                  Share(o, m));
                }
                if (r >= stretchFrom && r <= stretchTo) {
                    stretched += Height(o);
                    if (IsFixed(r))
                        fixedInStretch += FixedHeight(o, r);
                    else
                        freeInStretch.push_back(o);
                }
                if (IsFixed(r)) {
                    EXPECT_NEAR(Height(o), FixedHeight(o, r), 1e-3) << row;
                } else if (r < stretchFrom || r > stretchTo) {
                    // The first block's top is drawn from the base, whatever row it came from.
                    coverage.Note(row + (o == 0 ? " top from the base" : " height"),
                                  FreeHeight(o, r), Height(o));
                }
            }
            if (stretchTo < 0 || freeInStretch.empty()) continue;
            EXPECT_NEAR(stretched, span, 1e-2) << c.name << " " << seed;
            ExpectStretchedWithinTheirRanges(freeInStretch, rowOf, std::fabs(span - fixedInStretch),
                                             std::string(c.name) + " " + std::to_string(seed));
        }
        coverage.ExpectWholeRangesSeen();
        // A row by chance is present in 51 of the 101 draws.
        if (!c.always[0]) {
            EXPECT_GT(firstRowPresent, generations * 45 / 100) << c.name;
            EXPECT_LT(firstRowPresent, generations * 56 / 100) << c.name;
        }
    }
}
