// Pattern files: the round trip of rows, settings and groups, the layout of a never grouped
// pattern, files that are not patterns (header, counts, cut off) and leave the pattern, group
// records kept within the rows, and the paths Save Pattern and Open Pattern ask for.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "app/defaults.h"
#include "files/files.h"
#include "model/state.h"
#include "platform/textfile.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/damaged_files.h"
#include "tests/support/test_folder.h"

namespace {

class PatternFileTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        InitDefaults();
        ClearScriptedAnswers();
        PatternRowCount = 3;
        PatternLoaded = 1;
        PatternState = 1;
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 2; ++k) {
                BlockRecord& b = PatternRows[r][k];
                b.profileSegments = 10 + r + 5 * k;
                b.profileDotCount = 2 + r + k;
                for (int d = 0; d <= 4; ++d)
                    for (int view = 0; view < 2; ++view) {
                        float x = 30.0f + 10 * r + 40 * k + d + 0.125f * view;
                        float y = -150.0f * r - 33.333f * d - k;
                        b.dots[d][SideRight][view] = {x, y};
                        b.dots[d][SideLeft][view] = {-x, y};
                    }
            }
        PatternBlockSettings[0] = {0, 1, 1, 0, 1};
        PatternBlockSettings[1] = {0, 0, 2, 0, 0};
        PatternBlockSettings[2] = {0, 1, 2, 0, 1};
        PatternGroupCount = 2;
        PatternGroups[0] = {0, 1, 0, 0, 0};
        PatternGroups[1] = {0, 0, 0, 1, 1};
        PatternGroups[2] = {2, 1, 0, 2, 1};
    }
    void SaveAs(const std::string& name) {
        PatternPath.clear();
        PushScriptedAnswer({AnswerOk, folder.path + "patterns/" + name, -1});
        SavePattern();
    }
    bool OpenFrom(const std::string& name) {
        PushScriptedAnswer({AnswerOk, folder.path + "patterns/" + name, -1});
        return OpenPattern();
    }
    // Puts the pattern aside as ResetProgramState leaves it.
    void ForgetPattern() {
        for (auto& row : PatternRows) row[0] = row[1] = BlockRecord{};
        for (auto& s : PatternBlockSettings) s = {};
        for (auto& g : PatternGroups) g = {};
        PatternRowCount = PatternGroupCount = PatternState = PatternLoaded = 0;
    }
    TestFolder folder;
};

}  // namespace

TEST_F(PatternFileTest, SaveThenOpenGivesRowsSettingsAndGroupsBack) {
    BlockRecord rows[3][2];
    for (int r = 0; r < 3; ++r) rows[r][0] = PatternRows[r][0], rows[r][1] = PatternRows[r][1];
    SaveAs("vases.spt");
    std::string bytes = folder.Read("patterns/vases.spt");
    ASSERT_EQ(bytes.substr(0, 15), "spindora001 3\r\n");
    // Row 0's four counts: design and template segments, design and template dots; then its
    // first dot, left front: design x, template x, design y, template y.
    EXPECT_EQ(bytes.substr(15, 44), " 3  10  15  2  3  -30  -70  0  -1  -31  -71 ");
    ForgetPattern();
    ASSERT_TRUE(OpenFrom("vases.spt"));
    EXPECT_EQ(PatternRowCount, 3);
    EXPECT_EQ(PatternGroupCount, 2);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(PatternRows[r][k].profileSegments, rows[r][k].profileSegments);
            EXPECT_EQ(PatternRows[r][k].profileDotCount, rows[r][k].profileDotCount);
            for (int d = 0; d <= 4; ++d)
                for (int side = 0; side < 2; ++side)
                    for (int view = 0; view < 2; ++view) {
                        DotPoint p = PatternRows[r][k].dots[d][side][view];
                        DotPoint q = rows[r][k].dots[d][side][view];
                        EXPECT_NEAR(p.x, q.x, 0.0051) << r << k << d;
                        EXPECT_NEAR(p.y, q.y, 0.0051) << r << k << d;
                    }
        }
    EXPECT_EQ(PatternBlockSettings[1].group, 2);
    EXPECT_EQ(PatternBlockSettings[2].fixedHeight, 1);
    EXPECT_EQ(PatternBlockSettings[1].alwaysPresent, 0);
    EXPECT_EQ(PatternGroups[0].fixedHeight, 1);
    EXPECT_EQ(PatternGroups[2].lastBlock, 2);
    EXPECT_EQ(PatternGroups[2].blockCount, 2);
    // Reading a pattern makes it the active one, with the template shown.
    EXPECT_EQ(PatternLoaded, 1);
    EXPECT_EQ(PatternState, 2);
    EXPECT_EQ(TemplateShown, 1);
    EXPECT_EQ(PatternPath, folder.path + "patterns/vases.spt");
}

TEST_F(PatternFileTest, NeverGroupedPatternHasOneEmptyGroupRecord) {
    PatternGroupCount = 0;
    PatternGroups[0] = {};
    SaveAs("quick.spt");
    std::string bytes = folder.Read("patterns/quick.spt");
    // The file ends with the three rows' settings, the group count 0 and one record of zeros.
    const std::string tail = " 0  1  1  0  1  0  0  2  0  0  0  1  2  0  1  0  0  0  0  0  0 ";
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
    ForgetPattern();
    ASSERT_TRUE(OpenFrom("quick.spt"));
    EXPECT_EQ(PatternGroupCount, 0);
}

TEST_F(PatternFileTest, FilesThatAreNotPatternsAreToldAndChangeNothing) {
    SaveAs("good.spt");
    std::string good = folder.Read("patterns/good.spt");
    std::string numbers = good.substr(15);
    size_t groupsAt = good.rfind(" 2  0  1  0  0  0 ");  // the group count 2, then record 0
    ASSERT_NE(groupsAt, std::string::npos);
    struct Case {
        const char* why;
        std::string bytes;
    } cases[] = {
        {"design header", "spindora001 1\r\n" + numbers},
        {"no header", numbers},
        {"no rows", "spindora001 3\r\n 0 "},
        {"too many rows", "spindora001 3\r\n 21 " + numbers.substr(3)},
        {"too many groups", good.substr(0, groupsAt) + " 21 " + good.substr(groupsAt + 3)},
        {"cut off", good.substr(0, good.size() - 12)},
        {"empty", ""},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    std::vector<DamagedFile> damaged = DamagedPatternFiles();
    for (const DamagedFile& d : damaged) all.push_back({d.damage.c_str(), d.bytes});
    PatternLoaded = PatternState = 0;
    const std::string goodPath = folder.path + "patterns/good.spt";
    for (const Case& c : all) {
        SCOPED_TRACE(c.why);
        const std::string path = folder.path + "patterns/bad.spt";
        folder.Write("patterns/bad.spt", c.bytes);
        bool read = true;
        EXPECT_TRUE(RefusedWithMessage([&] { read = OpenPattern(); }, path, "pattern"));
        EXPECT_FALSE(read);
        // The next Save Pattern proposes the last good pattern's name, not the refused one's.
        EXPECT_EQ(PatternPath, goodPath);
        EXPECT_EQ(PatternRowCount, 3);
        EXPECT_EQ(PatternGroupCount, 2);
        EXPECT_EQ(PatternGroups[2].lastBlock, 2);
        EXPECT_FLOAT_EQ(PatternRows[1][1].dots[0][SideRight][ViewFront].x, 80.0f);
        EXPECT_EQ(PatternLoaded, 0);
        EXPECT_EQ(PatternState, 0);
        EXPECT_EQ(TemplateShown, 0);
    }
    // Whole files are patterns: the one the table's damage was made from, and the saved one.
    folder.Write("patterns/whole.spt", WholePatternFile(4));
    EXPECT_TRUE(OpenFrom("whole.spt"));
    EXPECT_EQ(PatternRowCount, 1);
    EXPECT_TRUE(OpenFrom("good.spt"));
    EXPECT_EQ(PatternRowCount, 3);
    // A cancelled requester clears the path, and a missing file reads nothing.
    PushScriptedAnswer({AnswerOk, "", -1});
    EXPECT_FALSE(OpenPattern());
    EXPECT_EQ(PatternPath, "");
    EXPECT_EQ(LastFileRequest().title, "Open Spindora Pattern");
    EXPECT_EQ(LastFileRequest().initialFolder, folder.path + "patterns");
    EXPECT_FALSE(OpenFrom("missing.spt"));
}

TEST_F(PatternFileTest, CountsAndCoordinatesStayWithinTheTables) {
    // One row with counts and coordinates no pattern of the program holds, and group records
    // whose last rows lie past the rows.
    std::string text = "spindora001 3\r\n 1  500  -3  90  1 ";
    for (int i = 0; i < 80; ++i) text += i == 5 ? " 99999999999 " : " -7 ";
    text += " 0  0  1  0  1  2  9  1  0  0  0  -4  0  0  0  0  44  1  0  1  1 ";
    folder.Write("patterns/odd.spt", text);
    ASSERT_TRUE(OpenFrom("odd.spt"));
    EXPECT_EQ(PatternRowCount, 1);
    EXPECT_EQ(PatternRows[0][0].profileSegments, 33);
    EXPECT_EQ(PatternRows[0][1].profileSegments, 1);
    EXPECT_EQ(PatternRows[0][0].profileDotCount, 5);
    EXPECT_EQ(PatternRows[0][1].profileDotCount, 2);
    EXPECT_FLOAT_EQ(PatternRows[0][1].dots[1][SideLeft][ViewFront].x, 1.0e6f);
    EXPECT_EQ(PatternGroupCount, 2);
    for (int g = 0; g <= 2; ++g) EXPECT_EQ(PatternGroups[g].lastBlock, 0) << g;
}

TEST_F(PatternFileTest, SavePathsFollowTheLastPattern) {
    // Without a pattern path: the platform's save request in "patterns", no proposed name.
    PushScriptedAnswer({AnswerOk, "", -1});
    SavePattern();
    EXPECT_EQ(LastFileRequest().kind, RequestSave);
    EXPECT_EQ(LastFileRequest().title, "Save Spindora Pattern");
    EXPECT_EQ(LastFileRequest().initialFolder, folder.path + "patterns");
    EXPECT_EQ(LastFileRequest().proposedName, "");
    EXPECT_EQ(LastFileRequest().filter, "SPT Files (*.spt)|*.spt|All Files (*.*)|*.*||");
    EXPECT_EQ(PatternPath, "");
    // With one: its name in "patterns", wherever the file came from.
    PatternPath = "/elsewhere/old.bowls.spt";
    PushScriptedAnswer({AnswerOk, folder.path + "patterns/bowls.spt", -1});
    SavePattern();
    EXPECT_EQ(LastFileRequest().title, "Save Object in Spindora Format");
    EXPECT_EQ(LastFileRequest().proposedName, folder.path + "patterns/bowls.spt");
    EXPECT_EQ(LastFileRequest().defaultExtension, "spt");
    EXPECT_TRUE(folder.Exists("patterns/bowls.spt"));
    // Saving changes no pattern state.
    EXPECT_EQ(PatternState, 1);
    EXPECT_EQ(PatternRowCount, 3);
}
