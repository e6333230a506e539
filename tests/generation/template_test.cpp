// The template's commands: Open Template from design files of every version, files that give no
// template, counts past the tables; Swap Template with Design with both cross-sections and their
// polar forms, and its refusal of an empty template.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

#include "app/defaults.h"
#include "files/files.h"
#include "generation/generation.h"
#include "model/cross_section.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/damaged_files.h"
#include "tests/support/test_folder.h"

namespace {

// One block of a design file: 16 segments, 5 dots and 40 coordinates of the value v.
std::string FileBlock(int v) {
    std::string block = " 16  5 ";
    block.append(FileNumbers(40, v));
    return block;
}

// A design file's text: the header line, then the numbers.
std::string FileText(const std::string& header, const std::string& numbers) {
    std::string text = header;
    text.append("\r\n");
    text.append(numbers);
    return text;
}

class TemplateTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        InitDefaults();
        ClearScriptedAnswers();
    }
    // Writes a file into "designs" and opens it as the template.
    bool OpenTemplateFile(const std::string& name, const std::string& bytes) {
        folder.Write("designs/" + name, bytes);
        PushScriptedAnswer({AnswerOk, folder.path + "designs/" + name, -1});
        return OpenTemplate();
    }
    // A design of `blocks` blocks whose dots all lie at (x, y) and a cross-section dot 6 at c.
    void SetDesign(int blocks, float x, float y, DotPoint c) {
        BlockCount = blocks;
        for (int b = 0; b < blocks; ++b) {
            DesignBlocks[b].profileSegments = 10 + b;
            for (int d = 0; d <= 4; ++d)
                for (int view = 0; view < 2; ++view) {
                    DesignBlocks[b].dots[d][SideRight][view] = {x, y - 100 * b - 20 * d};
                    DesignBlocks[b].dots[d][SideLeft][view] = {-x, y - 100 * b - 20 * d};
                }
        }
        DesignBlocks[0].crossSectionSegments = 3;
        DesignBlocks[0].crossSectionDotCount = 4;
        DesignBlocks[0].dots[0][SideRight][ViewTop] = {0, -100};
        DesignBlocks[0].dots[6][SideRight][ViewTop] = c;
        MirrorCrossSectionDots(0);
    }
    TestFolder folder;
};

// Block 1's polar form of a table's block-0 cross-section, recomputed from the dots.
void ExpectPolarFormOf(const BlockRecord* blocks) {
    for (int d = 0; d <= 6; ++d)
        for (int side = 0; side < 2; ++side) {
            DotPoint p = blocks[0].dots[d][side][ViewTop];
            DotPoint polar = blocks[1].dots[d][side][ViewTop];
            EXPECT_FLOAT_EQ(polar.x, std::sqrt(p.x * p.x + p.y * p.y)) << d << " " << side;
            EXPECT_FLOAT_EQ(polar.y, PointAngle(p.x, p.y, 0, 0)) << d << " " << side;
        }
}

}  // namespace

TEST_F(TemplateTest, OpenTakesTheFilesBlocksAndCrossSection) {
    // A design saved in version 3 with its own petal count and cross-section.
    SetDesign(3, 40, 0, {20, -90});
    PetalCount = 7;
    PushScriptedAnswer({AnswerOk, folder.path + "designs/vase.spd", -1});
    SaveDesign(1);
    SetDesign(1, 10, 0, {5, -50});
    PetalCount = 32;

    PushScriptedAnswer({AnswerOk, folder.path + "designs/vase.spd", -1});
    ASSERT_TRUE(OpenTemplate());
    EXPECT_EQ(TemplatePath, folder.path + "designs/vase.spd");
    EXPECT_EQ(LastFileRequest().title, "Open Spindora Design");
    EXPECT_EQ(LastFileRequest().initialFolder, folder.path + "designs");
    EXPECT_EQ(TemplateBlockCount, 3);
    EXPECT_EQ(TemplateBlocks[2].profileSegments, 12);
    EXPECT_FLOAT_EQ(TemplateBlocks[2].dots[4][SideLeft][ViewSide].x, -40.0f);
    EXPECT_FLOAT_EQ(TemplateBlocks[2].dots[4][SideRight][ViewFront].y, -280.0f);
    // The file's cross-section repetition holds for the whole program, without normalising.
    EXPECT_EQ(PetalCount, 7);
    EXPECT_EQ(TopViewMode, TopViewPetal);
    EXPECT_EQ(TemplateBlocks[0].crossSectionSegments, 3);
    EXPECT_EQ(TemplateBlocks[0].crossSectionDotCount, 4);
    EXPECT_FLOAT_EQ(TemplateBlocks[0].dots[6][SideRight][ViewTop].x, 20.0f);
    ExpectPolarFormOf(TemplateBlocks);
    // The design is untouched.
    EXPECT_EQ(BlockCount, 1);
    EXPECT_FLOAT_EQ(DesignBlocks[0].dots[6][SideRight][ViewTop].x, 5.0f);
}

TEST_F(TemplateTest, VersionOneFillsDotsZeroToFourOnly) {
    TemplateBlocks[0].dots[5][SideRight][ViewTop] = {55, -55};
    TemplateBlocks[0].dots[6][SideRight][ViewTop] = {66, -66};
    std::string trailer = " 27  12  2  3 " + FileNumbers(20, 9);
    ASSERT_TRUE(
        OpenTemplateFile("v1.spd", FileText("spindora001 1", " 1 " + FileBlock(3) + trailer)));
    EXPECT_EQ(PetalCount, 12);
    EXPECT_FLOAT_EQ(TemplateBlocks[0].dots[4][SideRight][ViewTop].x, 9.0f);
    EXPECT_FLOAT_EQ(TemplateBlocks[0].dots[5][SideRight][ViewTop].x, 55.0f);
    EXPECT_FLOAT_EQ(TemplateBlocks[0].dots[6][SideRight][ViewTop].y, -66.0f);
    // An unknown header: the blocks are read, the trailer is not.
    ASSERT_TRUE(OpenTemplateFile(
        "v9.spd", FileText("spindora001 9", " 2 " + FileBlock(4) + FileBlock(5) + trailer)));
    EXPECT_EQ(TemplateBlockCount, 2);
    EXPECT_FLOAT_EQ(TemplateBlocks[1].dots[0][SideRight][ViewSide].x, 5.0f);
    EXPECT_FLOAT_EQ(TemplateBlocks[0].dots[4][SideRight][ViewTop].x, 9.0f);
}

TEST_F(TemplateTest, FilesThatAreNoDesignAreRefusedInOpenDesignsWords) {
    // A template of one block from a polygon file, and a design beside it.
    ASSERT_TRUE(OpenTemplateFile(
        "good.spd",
        FileText("spindora001 2", " 1 " + FileBlock(8) + " 26  6  1  2 " + FileNumbers(28, 0))));
    ASSERT_EQ(TopViewMode, TopViewPolygon);
    SetDesign(2, 30, 0, {10, -95});
    const std::string goodPath = folder.path + "designs/good.spd";
    BlockRecord design[BlockSlots], kept[BlockSlots];
    std::copy(std::begin(DesignBlocks), std::end(DesignBlocks), design);
    std::copy(std::begin(TemplateBlocks), std::end(TemplateBlocks), kept);
    for (const DamagedFile& c : DamagedDesignFiles()) {
        SCOPED_TRACE(c.damage);
        const std::string path = folder.path + "designs/damaged.spd";
        folder.Write("designs/damaged.spd", c.bytes);
        bool read = true;
        EXPECT_TRUE(RefusedWithMessage([&] { read = OpenTemplate(); }, path, "design"));
        EXPECT_FALSE(read);
        // Template, design and the cross-section's repetition stay as they were.
        EXPECT_EQ(TemplatePath, goodPath);
        EXPECT_EQ(TemplateBlockCount, 1);
        EXPECT_EQ(std::memcmp(kept, TemplateBlocks, sizeof kept), 0);
        EXPECT_EQ(TopViewMode, TopViewPolygon);
        EXPECT_EQ(PetalCount, 6);
        EXPECT_EQ(BlockCount, 2);
        EXPECT_EQ(std::memcmp(design, DesignBlocks, sizeof design), 0);
        // The same file is no design to Open Design either.
        EXPECT_TRUE(RefusedWithMessage(OpenDesign, path, "design"));
        EXPECT_EQ(BlockCount, 2);
        EXPECT_EQ(std::memcmp(design, DesignBlocks, sizeof design), 0);
        EXPECT_EQ(PetalCount, 6);
    }
    // A whole file is a template again.
    folder.Write("designs/whole.spd", WholeDesignFile(4, 9));
    PushScriptedAnswer({AnswerOk, folder.path + "designs/whole.spd", -1});
    EXPECT_TRUE(OpenTemplate());
    EXPECT_EQ(TemplateBlockCount, 2);
    EXPECT_EQ(PetalCount, 9);
    EXPECT_EQ(TopViewMode, TopViewPetal);
    // A cancelled requester and a missing file read nothing, and tell nothing.
    PushScriptedAnswer({AnswerOk, "", -1});
    EXPECT_FALSE(OpenTemplate());
    EXPECT_EQ(TemplatePath, "");
    PushScriptedAnswer({AnswerOk, folder.path + "designs/missing.spd", -1});
    EXPECT_FALSE(OpenTemplate());
    EXPECT_EQ(ScriptedAnswersLeft(), 0);
    EXPECT_EQ(TemplateBlockCount, 2);
}

TEST_F(TemplateTest, CountsPastTheTablesAreKeptWithin) {
    // A petal count the outline cannot hold is brought within it, and an unknown repetition mode
    // is not taken.
    std::string trailer = " 27  100000  2000  50 " + FileNumbers(28, 2);
    ASSERT_TRUE(OpenTemplateFile(
        "many.spd", FileText("spindora001 2", " 2 " + FileBlock(0) + FileBlock(1) + trailer)));
    EXPECT_EQ(TemplateBlockCount, 2);
    EXPECT_FLOAT_EQ(TemplateBlocks[1].dots[4][SideRight][ViewSide].y, 1.0f);
    EXPECT_EQ(PetalCount, 1749);
    EXPECT_FLOAT_EQ(TemplateBlocks[0].dots[6][SideRight][ViewTop].x, 2.0f);
    ASSERT_TRUE(OpenTemplateFile(
        "mode.spd",
        FileText("spindora001 2", " 1 " + FileBlock(1) + " 3  -5  1  2 " + FileNumbers(28, 0))));
    EXPECT_EQ(TopViewMode, TopViewPetal);
    EXPECT_EQ(PetalCount, 1);
}

TEST_F(TemplateTest, SwapExchangesCountsProfilesAndCrossSections) {
    SetDesign(4, 30, 0, {10, -95});
    MakeTemplateFromDesign();
    TemplateBlocks[0].crossSectionSegments = 5;
    SetDesign(2, 70, 0, {40, -80});
    BlockRecord designBefore[2] = {DesignBlocks[0], DesignBlocks[1]};
    BlockRecord templateBefore[4] = {TemplateBlocks[0], TemplateBlocks[1], TemplateBlocks[2],
                                     TemplateBlocks[3]};
    ASSERT_TRUE(SwapTemplateWithDesign());
    EXPECT_EQ(BlockCount, 4);
    EXPECT_EQ(TemplateBlockCount, 2);
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(DesignBlocks[b].profileSegments, templateBefore[b].profileSegments);
        EXPECT_FLOAT_EQ(DesignBlocks[b].dots[3][SideLeft][ViewFront].x,
                        templateBefore[b].dots[3][SideLeft][ViewFront].x);
        EXPECT_FLOAT_EQ(DesignBlocks[b].dots[4][SideRight][ViewSide].y,
                        templateBefore[b].dots[4][SideRight][ViewSide].y);
    }
    for (int b = 0; b < 2; ++b)
        EXPECT_FLOAT_EQ(TemplateBlocks[b].dots[2][SideRight][ViewSide].x,
                        designBefore[b].dots[2][SideRight][ViewSide].x);
    for (int d = 0; d <= 6; ++d) {
        EXPECT_FLOAT_EQ(DesignBlocks[0].dots[d][SideRight][ViewTop].x,
                        templateBefore[0].dots[d][SideRight][ViewTop].x);
        EXPECT_FLOAT_EQ(TemplateBlocks[0].dots[d][SideLeft][ViewTop].y,
                        designBefore[0].dots[d][SideLeft][ViewTop].y);
    }
    EXPECT_EQ(DesignBlocks[0].crossSectionSegments, 5);
    EXPECT_EQ(TemplateBlocks[0].crossSectionSegments, 3);
    // Both polar forms follow their new cross-sections: no petal comes from the old one.
    ExpectPolarFormOf(DesignBlocks);
    ExpectPolarFormOf(TemplateBlocks);
}

TEST_F(TemplateTest, SwapRefusesAnEmptyTemplate) {
    SetDesign(3, 30, 0, {10, -95});
    TemplateBlockCount = 0;
    EXPECT_FALSE(SwapTemplateWithDesign());
    EXPECT_EQ(BlockCount, 3);
    EXPECT_EQ(TemplateBlockCount, 0);
    EXPECT_FLOAT_EQ(DesignBlocks[2].dots[0][SideRight][ViewFront].x, 30.0f);
}
