// Design files: the exact bytes of a saved design, the round trip, the three versions and an
// unknown header, files that end early or name too many blocks, and the file-name helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/defaults.h"
#include "files/files.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/test_folder.h"

namespace {

class DesignFileTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        InitDefaults();
        ClearScriptedAnswers();
        BlockCount = 2;
        for (int b = 0; b < 2; ++b) {
            DesignBlocks[b].profileSegments = 16;
            DesignBlocks[b].profileDotCount = 5;
            for (int d = 0; d <= 4; ++d)
                for (int view = 0; view < 2; ++view) {
                    float x = 30.0f + 5.0f * d, y = -200.0f * b - 50.0f * d;
                    DesignBlocks[b].dots[d][SideRight][view] = {x, y};
                    DesignBlocks[b].dots[d][SideLeft][view] = {-x, y};
                }
        }
    }
    void SaveTo(const std::string& name) {
        PushScriptedAnswer({AnswerOk, folder.path + "designs/" + name, -1});
        SaveDesign(1);
    }
    void OpenFrom(const std::string& name) {
        PushScriptedAnswer({AnswerOk, folder.path + "designs/" + name, -1});
        OpenDesign();
    }
    TestFolder folder;
};

// The number items of a saved file, in order, without the header line.
std::string NumbersOf(const std::string& bytes) {
    size_t end = bytes.find("\r\n");
    return end == std::string::npos ? "" : bytes.substr(end + 2);
}

int CountNumbers(const std::string& text) {
    int count = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == ' ' && text[i + 1] != ' ') ++count;
    return count;
}

}  // namespace

TEST_F(DesignFileTest, SavedBytesAreHeaderThenBlankSeparatedNumbers) {
    DesignBlocks[0].dots[1][SideRight][ViewFront].x = 12.5f;
    DesignBlocks[0].dots[2][SideRight][ViewFront].x = 0.004f;
    SaveTo("layout.spd");
    std::string bytes = folder.Read("designs/layout.spd");
    ASSERT_EQ(bytes.substr(0, 15), "spindora001 3\r\n");
    std::string numbers = NumbersOf(bytes);
    EXPECT_EQ(numbers.find('\r'), std::string::npos);
    EXPECT_EQ(numbers.find('\n'), std::string::npos);
    EXPECT_EQ(CountNumbers(numbers), 1 + 42 * 2 + 5 + 28);
    EXPECT_EQ(numbers.substr(0, 12), " 2  16  5  -");  // count, segments, dot count, left x
    EXPECT_NE(numbers.find(" 12.50 "), std::string::npos);
    EXPECT_NE(numbers.find(" 0.00 "), std::string::npos);
    EXPECT_EQ(numbers.back(), ' ');
    EXPECT_EQ(DesignPath, folder.path + "designs/layout.spd");
}

TEST_F(DesignFileTest, SaveThenOpenGivesTheDesignBackToTwoDecimals) {
    DesignBlocks[1].dots[2][SideRight][ViewSide] = {33.333f, -321.456f};
    BlockRecord saved[2] = {DesignBlocks[0], DesignBlocks[1]};
    SaveTo("round.spd");
    for (auto& block : DesignBlocks) block = BlockRecord{};
    BlockCount = 5;
    CenterHole = 1;
    OpenFrom("round.spd");
    EXPECT_EQ(BlockCount, 2);
    EXPECT_EQ(CenterHole, 0);
    for (int b = 0; b < 2; ++b) {
        EXPECT_EQ(DesignBlocks[b].profileSegments, 16);
        EXPECT_EQ(DesignBlocks[b].profileDotCount, 5);
        for (int d = 0; d <= 4; ++d)
            for (int side = 0; side < 2; ++side)
                for (int view = 0; view < 2; ++view) {
                    EXPECT_NEAR(DesignBlocks[b].dots[d][side][view].x,
                                saved[b].dots[d][side][view].x, 0.0051);
                    EXPECT_NEAR(DesignBlocks[b].dots[d][side][view].y,
                                saved[b].dots[d][side][view].y, 0.0051);
                }
    }
    // Whatever the file held, the cross-section is the standard petal again.
    EXPECT_EQ(PetalCount, 32);
    EXPECT_EQ(TopViewMode, 27);
    EXPECT_EQ(DesignBlocks[0].crossSectionSegments, 1);
    EXPECT_EQ(DesignBlocks[0].crossSectionDotCount, 2);
}

TEST_F(DesignFileTest, VersionsDecideTheTrailer) {
    // One block, then a trailer; the petal count differs so the reader's choice shows in the
    // cross-section type, which only version 3 stores.
    std::string block = " 16  5 ";
    for (int i = 0; i < 40; ++i) block += " 7 ";
    struct Case {
        const char* header;
        std::string trailer;
        int crossSectionType;
    } cases[] = {
        {"spindora001 3", " 27  32  1  2  4 " + std::string(28 * 3, ' '), 4},
        {"spindora001 2", " 27  32  1  2 " + std::string(28 * 3, ' '), 0},
        {"spindora001 1", " 27  32  1  2 " + std::string(20 * 3, ' '), 0},
        {"spindora009 9", " 27  32  1  2  4 ", 0},
    };
    for (const Case& c : cases) {
        DesignBlocks[0].crossSectionType = 0;
        folder.Write("designs/v.spd", std::string(c.header) + "\r\n 1 " + block + c.trailer);
        OpenFrom("v.spd");
        EXPECT_EQ(BlockCount, 1) << c.header;
        EXPECT_FLOAT_EQ(DesignBlocks[0].dots[3][SideLeft][ViewSide].y, 7.0f) << c.header;
        EXPECT_EQ(DesignBlocks[0].crossSectionType, c.crossSectionType) << c.header;
        for (int d = 0; d <= 6; ++d) {
            EXPECT_TRUE(std::isfinite(DesignBlocks[0].dots[d][SideRight][ViewTop].x));
            EXPECT_TRUE(std::isfinite(DesignBlocks[0].dots[d][SideRight][ViewTop].y));
        }
    }
}

TEST_F(DesignFileTest, DamagedFilesStayWithinTheDesign) {
    struct Case {
        std::string body;
        int blockCount;
    } cases[] = {
        {" 3  16  5  1  2 ", 3},  // ends early: the rest reads as zeros
        {" 0 ", 1},               // too few blocks
        {" -7 ", 1},
        {" 500  16  5 ", 20},  // too many: only 20 are kept
        {" 99999999999999999999999999999999999999999 ", 20},
    };
    for (const Case& c : cases) {
        folder.Write("designs/bad.spd", "spindora001 3\r\n" + c.body);
        OpenFrom("bad.spd");
        EXPECT_EQ(BlockCount, c.blockCount) << c.body;
        for (int b = 0; b < BlockCount; ++b)
            for (int d = 0; d <= 4; ++d)
                EXPECT_TRUE(std::isfinite(DesignBlocks[b].dots[d][SideRight][ViewFront].x));
    }
    // The first case read 3 blocks from 2 numbers: block 0 got 16 segments, 5 dots, then 1 and 2
    // as its first coordinates, and block 2 only zeros.
    folder.Write("designs/bad.spd", "spindora001 3\r\n" + cases[0].body);
    OpenFrom("bad.spd");
    EXPECT_EQ(DesignBlocks[0].profileSegments, 16);
    EXPECT_FLOAT_EQ(DesignBlocks[0].dots[0][SideLeft][ViewFront].x, 1.0f);
    EXPECT_EQ(DesignBlocks[2].profileSegments, 0);
}

TEST_F(DesignFileTest, CancelledOrMissingFilesLeaveTheDesign) {
    BlockRecord before = DesignBlocks[1];
    PushScriptedAnswer({AnswerOk, "", -1});
    OpenDesign();
    EXPECT_EQ(DesignPath, "");
    EXPECT_EQ(BlockCount, 2);
    OpenFrom("missing.spd");
    EXPECT_EQ(DesignPath, folder.path + "designs/missing.spd");
    EXPECT_FLOAT_EQ(DesignBlocks[1].dots[4][SideRight][ViewFront].y,
                    before.dots[4][SideRight][ViewFront].y);

    // Saving with no name asks the save request in "designs"; cancelling writes nothing.
    DesignPath.clear();
    PushScriptedAnswer({AnswerOk, "", -1});
    SaveDesign(0);
    EXPECT_EQ(LastFileRequest().kind, RequestSave);
    EXPECT_EQ(LastFileRequest().initialFolder, folder.path + "designs");
    EXPECT_EQ(LastFileRequest().proposedName, "");
    EXPECT_EQ(DesignPath, "");
}

TEST_F(DesignFileTest, SaveAsProposesTheStemInDesigns) {
    DesignPath = "/elsewhere/my.vase.spd";
    PushScriptedAnswer({AnswerOk, "", -1});
    SaveDesign(1);
    EXPECT_EQ(LastFileRequest().proposedName, folder.path + "designs/vase.spd");
    EXPECT_EQ(LastFileRequest().title, "Save Design in Spindora Format");

    // A plain Save with a path writes at once, without asking.
    DesignPath = folder.path + "designs/direct.spd";
    int answers = ScriptedAnswersLeft();
    SaveDesign(0);
    EXPECT_EQ(ScriptedAnswersLeft(), answers);
    EXPECT_TRUE(folder.Exists("designs/direct.spd"));
}

TEST(FileNames, StemsAndLastComponents) {
    struct Case {
        const char *path, *file, *stem;
    } cases[] = {
        {"/a/b/my.vase.spd", "my.vase.spd", "vase"},
        {"vase.spd", "vase.spd", "vase"},
        {"/designs/noext", "noext", ""},
        {"/x/y/", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNameOfPath(c.path), c.file);
        EXPECT_EQ(NameBeforeExtension(FileNameOfPath(c.path)), c.stem);
    }
}

TEST_F(DesignFileTest, TemplateIsAnIndependentCopy) {
    TemplateBlockCount = 4;
    TemplateBlocks[3].profileSegments = 9;
    MakeTemplateFromDesign();
    EXPECT_EQ(TemplateBlockCount, 2);
    EXPECT_FLOAT_EQ(TemplateBlocks[1].dots[4][SideRight][ViewSide].y, -400.0f);
    EXPECT_EQ(TemplateBlocks[3].profileSegments, 9);  // beyond the count: kept
    DesignBlocks[1].dots[4][SideRight][ViewSide].y = 0.0f;
    EXPECT_FLOAT_EQ(TemplateBlocks[1].dots[4][SideRight][ViewSide].y, -400.0f);
}
