// Files and paths a user should never meet but sometimes does: a FIFO, a device, a folder where a
// design or snapshot should be, a path deeper than any text field, a second program on the same
// folder, counts no design can draw. Each is refused or kept within bounds, and the design stays.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/defaults.h"
#include "files/files.h"
#include "generation/generation.h"
#include "model/state.h"
#include "platform/textfile.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/test_folder.h"
#include "windows/windows.h"

namespace {

namespace fs = std::filesystem;

class HostileFilesTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        InitDefaults();
        ClearScriptedAnswers();
        BlockCount = 1;
        DesignBlocks[0].profileSegments = 16;
        DesignBlocks[0].profileDotCount = 5;
        for (int d = 0; d <= 4; ++d)
            for (int view = 0; view < 2; ++view) {
                DesignBlocks[0].dots[d][SideRight][view] = {40.0f + d, -20.0f * d};
                DesignBlocks[0].dots[d][SideLeft][view] = {-40.0f - d, -20.0f * d};
            }
    }
    void TearDown() override { ClearScriptedAnswers(); }
    // Open Design on a path the user picked; one answer for the box a refusal shows.
    void OpenPath(const std::string& path) {
        PushScriptedAnswer({AnswerOk, path, -1});
        PushScriptedAnswer({AnswerOk, "", -1});
        OpenDesign();
        ClearScriptedAnswers();
    }
    TestFolder folder;
};

}  // namespace

TEST_F(HostileFilesTest, WhatIsNoRegularFileIsRefusedWithAMessageAndTheDesignStays) {
    std::string fifo = folder.path + "designs/pipe.spd";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string device = folder.path + "designs/zero.spd";
    fs::create_symlink("/dev/zero", device);
    std::string dir = folder.path + "designs/folder.spd";
    fs::create_directory(dir);
    for (const std::string& path : {fifo, device, dir}) {
        SCOPED_TRACE(path);
        BlockRecord before = DesignBlocks[0];
        DesignPath = "kept.spd";
        OpenPath(path);  // a FIFO would block here, /dev/zero spin for ever
        EXPECT_NE(LastMessageBox().text.find("is not a Spindora design"), std::string::npos);
        EXPECT_NE(LastMessageBox().text.find(path), std::string::npos);
        EXPECT_EQ(DesignPath, "kept.spd");
        EXPECT_EQ(BlockCount, 1);
        EXPECT_EQ(DesignBlocks[0].dots[3][SideRight][ViewFront].x, before.dots[3][SideRight][0].x);
    }
}

TEST_F(HostileFilesTest, AFolderNamedLikeASnapshotDoesNotWipeTheDesign) {
    WriteUndoSnapshot();  // slot 0 holds this design
    DesignBlocks[0].dots[2][SideRight][ViewFront].x = 77.0f;
    WriteUndoSnapshot();  // slot 1
    fs::remove(UndoSlotPath(0));
    fs::create_directory(UndoSlotPath(0));
    Undo();  // back to slot 0, which is now a folder
    EXPECT_EQ(BlockCount, 1);
    EXPECT_EQ(DesignBlocks[0].profileSegments, 16);
    EXPECT_EQ(DesignBlocks[0].dots[2][SideRight][ViewFront].x, 77.0f);
}

TEST_F(HostileFilesTest, DeepPathsKeepTheirWholeLength) {
    // A folder path of about 300 characters, past the 255 of a text field inside a file.
    std::string deep = folder.path + "designs/";
    while (deep.size() < 290) deep += "a_rather_long_folder_name/";
    fs::create_directories(deep);
    std::string path = deep + "vase.spd";
    ASSERT_GT(path.size(), 300u);
    PushScriptedAnswer({AnswerOk, path, -1});
    SaveDesign(1);
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(DesignPath, path);
    // Save writes to that very file, not to a cut path without its extension.
    DesignBlocks[0].dots[2][SideRight][ViewFront].x = 61.0f;
    SaveDesign(0);
    DesignBlocks[0].dots[2][SideRight][ViewFront].x = 0.0f;
    DesignPath.clear();
    OpenPath(path);
    EXPECT_EQ(DesignPath, path);
    EXPECT_EQ(DesignBlocks[0].dots[2][SideRight][ViewFront].x, 61.0f);
    EXPECT_EQ(fs::directory_iterator(deep) == fs::directory_iterator(), false);
    for (const auto& entry : fs::directory_iterator(deep))
        EXPECT_EQ(entry.path().extension(), ".spd") << entry.path();
}

TEST_F(HostileFilesTest, CountsNoDesignCanDrawAreKeptToTheDrawnRanges) {
    std::string block = " 2147483647  -2147483648 ";
    for (int i = 0; i < 40; ++i) block += " 1 ";
    std::string trailer = " 27  32  1  2  0 ";
    for (int i = 0; i < 28; ++i) trailer += " 0 ";
    folder.Write("designs/counts.spd", "spindora001 3\r\n 1 " + block + trailer);
    OpenPath(folder.path + "designs/counts.spd");
    EXPECT_EQ(BlockCount, 1);
    EXPECT_EQ(DesignBlocks[0].profileSegments, 33);
    EXPECT_EQ(DesignBlocks[0].profileDotCount, 2);
    // Save writes back what the program draws.
    PushScriptedAnswer({AnswerOk, folder.path + "designs/again.spd", -1});
    SaveDesign(1);
    std::string saved = folder.Read("designs/again.spd");
    EXPECT_EQ(saved.find("2147483647"), std::string::npos);
    EXPECT_NE(saved.find(" 1  33  2 "), std::string::npos);
}

TEST_F(HostileFilesTest, ASecondProgramOnTheSameFolderIsRefused) {
    // Another process holding the folder's lock, as a running Spindora does.
    int other = ::open((folder.path + ".spindora-lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(LockFolder(folder.path));
    ResetProgramState();
    PushScriptedAnswer({AnswerOk, "", -1});
    EXPECT_FALSE(StartUp());
    EXPECT_NE(LastMessageBox().text.find("already running"), std::string::npos);
    EXPECT_FALSE(IsWindowOpen(MainWindow));
    // Once the other one has gone, the folder can be taken.
    ::close(other);
    EXPECT_TRUE(LockFolder(folder.path));
    UnlockFolder();
}

TEST_F(HostileFilesTest, TemplatesAndPatternsAreReadFromRegularFilesOnly) {
    std::string fifo = folder.path + "patterns/pipe.spt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Opener {
        const char* what;
        bool (*open)();
    } openers[] = {{"template", OpenTemplate}, {"pattern", OpenPattern}};
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.what);
        PushScriptedAnswer({AnswerOk, fifo, -1});
        PushScriptedAnswer({AnswerOk, "", -1});
        EXPECT_FALSE(opener.open());  // a FIFO would block here
        ClearScriptedAnswers();
        EXPECT_NE(LastMessageBox().text.find("is not a Spindora"), std::string::npos);
        EXPECT_EQ(TemplateBlockCount, 0);
        EXPECT_EQ(PatternLoaded, 0);
    }
}
