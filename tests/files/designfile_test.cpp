// Design files: the exact bytes of a saved design, the round trip, the three versions and an
// unknown header, files that end early or name too many blocks, and the file-name helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/defaults.h"
#include "files/files.h"
#include "model/design.h"
#include "model/state.h"
#include "platform/textfile_test_seam.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/damaged_files.h"
#include "tests/support/golden.h"
#include "tests/support/test_folder.h"

namespace {

// Runs the design file code against a scratch folder and checks what it does to the saved bytes
// and to the program's global design state. The fixture gives each test the same two-block design,
// and its helpers queue the answer a file request will take before they call SaveDesign or
// OpenDesign, so the answer has to be pushed first. The tests then read the result from globals
// such as DesignBlocks, BlockCount and DesignPath, from the file in the folder, or from the last
// request or message box shown. Since those globals and the answer queue outlive a test, SetUp
// resets them.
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
                    // The heights run on from block to block: dot 4 of block 0 and dot 0 of block
                    // 1 both lie at y -200, and the last dot of block 1 at -200 - 200 = -400. The
                    // x values start again at 30 in each block. Front and side view get the same
                    // point, the left side its mirror.
                    float x = 30.0f + 5.0f * d, y = -200.0f * b - 50.0f * d;
                    DesignBlocks[b].dots[d][SideRight][view] = {x, y};
                    DesignBlocks[b].dots[d][SideLeft][view] = {-x, y};
                }
        }
    }
    // Passing 1 makes SaveDesign ask for a name even when DesignPath is set, so the queued answer
    // is taken up. A completed save leaves the chosen name in DesignPath.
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
    // Without a line end the result is empty, so a file lacking its header line counts as having
    // no numbers instead of having its header counted.
    size_t end = bytes.find("\r\n");
    return end == std::string::npos ? "" : bytes.substr(end + 2);
}

// Counts the places where a blank is followed by something else, so a run of blanks counts once: "
// 16  5 " gives 2. A number at the very start with no blank before it is not counted. Writing the
// bound as i + 1 < size also keeps empty text from wrapping the unsigned size below zero.
int CountNumbers(const std::string& text) {
    int count = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == ' ' && text[i + 1] != ' ') ++count;
    return count;
}

}  // namespace

TEST_F(DesignFileTest, SavedBytesAreHeaderThenBlankSeparatedNumbers) {
    DesignBlocks[0].dots[1][SideRight][ViewFront].x = 12.5f;
    // 0.004 is less than half a hundredth, so at two decimals nothing but zero remains of it,
    // while 12.5 needs a padding zero.
    DesignBlocks[0].dots[2][SideRight][ViewFront].x = 0.004f;
    SaveTo("layout.spd");
    std::string bytes = folder.Read("designs/layout.spd");
    // One header line, then the count, 42 numbers a block, the 5 of the cross-section and the
    // 28 of the trailer on one line, each number with two decimals.
    EXPECT_EQ(CountNumbers(NumbersOf(bytes)), 1 + 42 * 2 + 5 + 28);
    // The count would miss swapped numbers or changed spacing; the byte comparison does not.
    EXPECT_TRUE(MatchesGoldenBytes(bytes, "files/two-block-design.spd"));
    EXPECT_EQ(DesignPath, folder.path + "designs/layout.spd");
}

TEST_F(DesignFileTest, SaveThenOpenGivesTheDesignBackToTwoDecimals) {
    // Only the side view copy changes, so front and side now differ and a reader that filled one
    // from the other would show. At two decimals the point becomes 33.33, -321.46.
    DesignBlocks[1].dots[2][SideRight][ViewSide] = {33.333f, -321.456f};
    BlockRecord saved[2] = {DesignBlocks[0], DesignBlocks[1]};
    SaveTo("round.spd");
    // The design is wiped and the count and hole set to other values than the test expects back,
    // so what is found after opening must come from OpenDesign and not from memory.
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
                    // Rounding to two decimals moves a value by at most 0.005; the extra 0.0001
                    // leaves room for float error.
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
    // A block's coordinates are 5 dots × 2 sides × 2 views × 2 numbers = 40; with the segment and
    // dot counts before them that makes the 42 numbers of a block.
    for (int i = 0; i < 40; ++i) block += " 7 ";
    struct Case {
        const char* header;
        std::string trailer;
        int crossSectionType;
    } cases[] = {
        {"spindora001 3", " 27  32  1  2  4 " + FileNumbers(28, 0), 4},
        {"spindora001 2", " 27  32  1  2 " + FileNumbers(28, 0), 0},
        {"spindora001 1", " 27  32  1  2 " + FileNumbers(20, 0), 0},
        {"spindora001 9", " 27  32  1  2  4 ", 0},  // unknown version: no trailer
    };
    for (const Case& c : cases) {
        // Without this reset the 4 read in the version 3 case could linger and fail the later
        // cases, whose files are expected to leave the type at 0.
        DesignBlocks[0].crossSectionType = 0;
        folder.Write("designs/v.spd", std::string(c.header) + "\r\n 1 " + block + c.trailer);
        OpenFrom("v.spd");
        EXPECT_EQ(BlockCount, 1) << c.header;
        EXPECT_FLOAT_EQ(DesignBlocks[0].dots[3][SideLeft][ViewSide].y, 7.0f) << c.header;
        EXPECT_EQ(DesignBlocks[0].crossSectionType, c.crossSectionType) << c.header;
        // The file holds dots for the front and side views only, so the top view dots are not
        // among a block's 40 numbers. They must still be usable numbers after each version, the
        // unknown one included.
        for (int d = 0; d <= 6; ++d) {
            EXPECT_TRUE(std::isfinite(DesignBlocks[0].dots[d][SideRight][ViewTop].x));
            EXPECT_TRUE(std::isfinite(DesignBlocks[0].dots[d][SideRight][ViewTop].y));
        }
    }
}

TEST_F(DesignFileTest, DamagedNumbersOfAWholeFileStayWithinTheDesign) {
    // Every number is there, but some coordinates lie further out than any design reaches:
    // they are kept to the coordinate limit.
    std::string far = " 16  5  " + std::string(40, '9') + " ";
    // Coordinate 0 is the row of forty nines, more than a float can hold, and the loop adds the
    // other 39. Left front dots come first as x, y pairs, so number 7 is the y of dot 3 (3 × 2 +
    // 1), which is where the negative limit is expected below.
    for (int i = 1; i < 40; ++i) far += i == 7 ? " -99999999 " : " 2 ";
    folder.Write("designs/bad.spd", "spindora001 3\r\n 2 " + far + " 16  5 " + FileNumbers(40, 1) +
                                        " 27  32  1  2  0 " + FileNumbers(28, 0));
    OpenFrom("bad.spd");
    ASSERT_EQ(BlockCount, 2);
    EXPECT_FLOAT_EQ(DesignBlocks[0].dots[0][SideLeft][ViewFront].x, CoordinateLimit);
    EXPECT_FLOAT_EQ(DesignBlocks[0].dots[3][SideLeft][ViewFront].y, -CoordinateLimit);
    // The second block holds other values than the first, so a 1 in its last dot shows that the
    // reader kept its place after the outsized numbers.
    EXPECT_FLOAT_EQ(DesignBlocks[1].dots[4][SideRight][ViewSide].y, 1.0f);
    for (int b = 0; b < BlockCount; ++b)
        for (int d = 0; d <= 4; ++d)
            EXPECT_TRUE(std::isfinite(DesignBlocks[b].dots[d][SideRight][ViewFront].x));
}

TEST_F(DesignFileTest, FilesThatAreNoDesignAreRefusedAndChangeNothing) {
    SaveTo("real.spd");
    const std::string saved = folder.Read("designs/real.spd");
    // The saved design as UTF-16 text (little-endian, with its byte-order mark).
    std::string utf16 = "\xFF\xFE";
    // Each character becomes a two-byte string, the character and a zero byte, which is UTF-16
    // little-endian for plain ASCII text.
    for (char c : saved) utf16 += std::string{c, '\0'};
    std::string partBlock = "spindora001 3\r\n 1  16  5 ";
    for (int i = 0; i < 39; ++i) partBlock += " 1 ";  // one coordinate short of a block
    struct Case {
        const char* name;
        // A std::string can hold zero bytes. The binary row has to give its length, 19, because
        // building it from the bare literal would stop at the first zero.
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "Shopping list\r\n 2 pears\r\n 3 apples\r\n"},
        {"binary", std::string("\x7F"
                               "ELF\x02\x01\x01\0\0\0 7 8 9\xFF\x00\x10",
                               19)},
        {"UTF-16", utf16},
        {"another header", "spindle001 3" + saved.substr(saved.find("\r\n"))},
        {"header only", "spindora001 3\r\n"},
        {"no whole block", partBlock},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // The damage Open Template refuses as well.
    std::vector<DamagedFile> damaged = DamagedDesignFiles();
    // The names are borrowed pointers into `damaged`, so that vector must stay alive and unchanged
    // while `all` is in use; looping by value would leave them dangling.
    for (const DamagedFile& d : damaged) all.push_back({d.damage.c_str(), d.bytes});
    for (const Case& c : all) {
        // The state is set anew for each case, so a change let through by one file cannot spoil
        // the next. Values such as 7 petals and a center hole differ from the 32 and 0 that a
        // successful open leaves.
        DesignPath = folder.path + "designs/before.spd";
        BlockCount = 2;
        TopViewMode = TopViewPolygon;
        PetalCount = 7;
        DesignBlocks[0].crossSectionSegments = 3;
        CenterHole = 1;
        UndoIndex = 4;
        UndoNewest = 9;
        BlockRecord before[BlockSlots];
        std::copy(std::begin(DesignBlocks), std::end(DesignBlocks), before);
        folder.Write("designs/other.spd", c.bytes);
        EXPECT_TRUE(RefusedWithMessage(OpenDesign, folder.path + "designs/other.spd", "design"))
            << c.name;
        EXPECT_EQ(DesignPath, folder.path + "designs/before.spd") << c.name;
        EXPECT_EQ(BlockCount, 2) << c.name;
        EXPECT_EQ(TopViewMode, TopViewPolygon) << c.name;
        EXPECT_EQ(PetalCount, 7) << c.name;
        EXPECT_EQ(CenterHole, 1) << c.name;
        EXPECT_EQ(UndoIndex, 4) << c.name;
        EXPECT_EQ(UndoNewest, 9) << c.name;
        // Compares all the block slots, also those beyond BlockCount, so a reader that had filled
        // some blocks before refusing the file would be caught.
        EXPECT_EQ(std::memcmp(before, DesignBlocks, sizeof before), 0) << c.name;
        ClearScriptedAnswers();
    }
}

TEST_F(DesignFileTest, CancelledOrMissingFilesLeaveTheDesign) {
    BlockRecord before = DesignBlocks[1];
    // What a design file of it holds stays byte for byte, the cross-section included: there is
    // nothing to undo after it.
    SaveTo("before.spd");
    const std::string saved = folder.Read("designs/before.spd");
    // An empty name stands for a cancelled request. It keeps the blocks but empties DesignPath,
    // which the save above had set.
    PushScriptedAnswer({AnswerOk, "", -1});
    OpenDesign();
    EXPECT_EQ(DesignPath, "");
    EXPECT_EQ(BlockCount, 2);
    SaveTo("cancelled.spd");
    EXPECT_EQ(folder.Read("designs/cancelled.spd"), saved);
    OpenFrom("missing.spd");
    // The name of a missing file is still taken over as DesignPath, though the design itself
    // stays.
    EXPECT_EQ(DesignPath, folder.path + "designs/missing.spd");
    EXPECT_FLOAT_EQ(DesignBlocks[1].dots[4][SideRight][ViewFront].y,
                    before.dots[4][SideRight][ViewFront].y);
    SaveTo("after-missing.spd");
    EXPECT_EQ(folder.Read("designs/after-missing.spd"), saved);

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
    // The proposal drops the old folder and whatever precedes the second-last dot: "my.vase.spd"
    // gives "vase", which is then placed in "designs".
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
    // The stem is the part between the last two dots, or from the start when there is only one. A
    // name without a dot has an empty stem, and a path ending in a slash has an empty file name.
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
    // The old template is larger than the design, so the copy has to lower the count to 2 while
    // block 3 lies outside what it overwrites.
    TemplateBlockCount = 4;
    TemplateBlocks[3].profileSegments = 9;
    MakeTemplateFromDesign();
    EXPECT_EQ(TemplateBlockCount, 2);
    EXPECT_FLOAT_EQ(TemplateBlocks[1].dots[4][SideRight][ViewSide].y, -400.0f);
    EXPECT_EQ(TemplateBlocks[3].profileSegments, 9);  // beyond the count: kept
    // Changed after the copy: a template sharing storage with the design would now read 0 instead
    // of -400.
    DesignBlocks[1].dots[4][SideRight][ViewSide].y = 0.0f;
    EXPECT_FLOAT_EQ(TemplateBlocks[1].dots[4][SideRight][ViewSide].y, -400.0f);
}

TEST_F(DesignFileTest, AFailedSaveIsToldAndLeavesTheOldFileAndTheDesign) {
    // A plain file used as a folder makes the system itself report ENOTDIR. This case and the
    // missing folder need no help from the seam; the other four fail at a chosen step while
    // replacing an existing file.
    folder.Write("plain", "a file where a folder should be");
    struct Case {
        const char* name;
        std::string target;  // below the test folder
        WriteStep step;      // the writer's step the seam makes fail, if any
        int error;
    } cases[] = {
        {"folder is a file", "plain/new.spd", WriteStepNone, ENOTDIR},
        {"missing folder", "no-such-folder/new.spd", WriteStepNone, ENOENT},
        {"create", "designs/old.spd", WriteStepCreate, EACCES},
        {"write", "designs/old.spd", WriteStepWrite, ENOSPC},
        {"flush", "designs/old.spd", WriteStepFlush, EIO},
        {"rename", "designs/old.spd", WriteStepRename, EBUSY},
    };
    const std::string oldBytes = "spindora001 3\r\n the design saved before ";
    for (const Case& c : cases) {
        folder.Write("designs/old.spd", oldBytes);
        BlockRecord before[BlockSlots];
        std::copy(std::begin(DesignBlocks), std::end(DesignBlocks), before);
        FailNextWriteAt(c.step, c.error);
        PushScriptedAnswer({AnswerOk, folder.path + c.target, -1});
        // Answers are taken in the order they were pushed, the file name first and then the box.
        // An empty queue after the save therefore shows that the message did appear.
        PushScriptedAnswer({AnswerOk, "", -1});  // the message box
        SaveDesign(1);
        // Disarms the seam, so a failure that was never reached cannot hit a later write.
        FailNextWriteAt(WriteStepNone, 0);
        EXPECT_EQ(ScriptedAnswersLeft(), 0) << c.name << ": no message";
        ShownBox box = LastMessageBox();
        EXPECT_EQ(box.caption, UnwrittenFileCaption) << c.name;
        EXPECT_NE(box.text.find(folder.path + c.target), std::string::npos) << c.name;
        EXPECT_NE(box.text.find(std::strerror(c.error)), std::string::npos) << c.name << box.text;
        EXPECT_EQ(box.flags & 0xF0, BoxIconWarning) << c.name;
        EXPECT_EQ(folder.Read("designs/old.spd"), oldBytes) << c.name;
        EXPECT_EQ(std::memcmp(before, DesignBlocks, sizeof before), 0) << c.name;
        // Nothing half-written is left beside the target.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path + "designs"))
            names.push_back(entry.path().filename().string());
        // With a single name expected, the unspecified order of the directory listing does not
        // matter, and a leftover temporary file makes the lists differ.
        EXPECT_EQ(names, std::vector<std::string>{"old.spd"}) << c.name;
        ClearScriptedAnswers();
    }
    // The same save without the seam goes through, silently.
    PushScriptedAnswer({AnswerOk, folder.path + "designs/old.spd", -1});
    SaveDesign(1);
    // The old bytes start with the same header, so the check of the first 15 characters (13 of
    // header and the line end) could not by itself tell a new file from the old one.
    EXPECT_NE(folder.Read("designs/old.spd"), oldBytes);
    EXPECT_EQ(folder.Read("designs/old.spd").substr(0, 15), "spindora001 3\r\n");
}

TEST_F(DesignFileTest, TempFilesOfAKilledSaveAreRemovedAtTheNextStart) {
    // A process number no process has (above the kernel's largest), and one that runs: a second
    // Spindora saving into the same folder keeps its file.
    const std::string dead = "4194999", running = std::to_string(getppid());
    folder.Write("designs/vase.spd", "kept");
    folder.Write("designs/vase.spd.tmp-" + dead + "-0", "half a design");
    folder.Write("undo/undo_03.spd.tmp-" + dead + "-12", "half a snapshot");
    folder.Write("spindora.ini.tmp-" + dead + "-1", "half the settings");
    folder.Write("patterns/p.spt.tmp-" + dead + "-2", "half a pattern");
    // The ending has the right form, but the target is a .txt file, so the name must be left
    // alone. The next file has a fitting target and lacks the two numbers after "tmp-". Removal
    // thus needs both parts to match, and a process that is gone.
    folder.Write("designs/notes.txt.tmp-" + dead + "-3", "not ours");
    folder.Write("designs/vase.spd.tmp-later", "not a temporary name of ours");
    folder.Write("designs/live.spd.tmp-" + running + "-4", "being saved right now");
    RemoveLeftoverTempFiles();
    EXPECT_TRUE(folder.Exists("designs/vase.spd"));
    EXPECT_FALSE(folder.Exists("designs/vase.spd.tmp-" + dead + "-0"));
    EXPECT_FALSE(folder.Exists("undo/undo_03.spd.tmp-" + dead + "-12"));
    EXPECT_FALSE(folder.Exists("spindora.ini.tmp-" + dead + "-1"));
    EXPECT_FALSE(folder.Exists("patterns/p.spt.tmp-" + dead + "-2"));
    EXPECT_TRUE(folder.Exists("designs/notes.txt.tmp-" + dead + "-3"));
    EXPECT_TRUE(folder.Exists("designs/vase.spd.tmp-later"));
    EXPECT_TRUE(folder.Exists("designs/live.spd.tmp-" + running + "-4"));
}
