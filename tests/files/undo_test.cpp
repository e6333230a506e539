// The ring of undo snapshots: slot names, the counters through the cases of a session, the wrap
// at 100 slots, and Undo and Redo bringing earlier designs back.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/defaults.h"
#include "files/files.h"
#include "model/state.h"
#include "platform/textfile_seam.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/test_folder.h"

namespace {

class UndoTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        InitDefaults();
        ClearScriptedAnswers();
        BlockCount = 1;
        DesignBlocks[0].profileSegments = 4;
        DesignBlocks[0].profileDotCount = 2;
    }
    // An "edit" that leaves a recognisable design, then its snapshot.
    void Edit(float marker) {
        DesignBlocks[0].dots[4][SideRight][ViewFront] = {marker, -100.0f};
        WriteUndoSnapshot();
    }
    float Marker() const { return DesignBlocks[0].dots[4][SideRight][ViewFront].x; }
    TestFolder folder;
};

}  // namespace

TEST_F(UndoTest, SlotFileNames) {
    EXPECT_EQ(UndoSlotPath(0), folder.path + "undo/undo_00.spd");
    EXPECT_EQ(UndoSlotPath(7), folder.path + "undo/undo_07.spd");
    EXPECT_EQ(UndoSlotPath(42), folder.path + "undo/undo_42.spd");
}

TEST_F(UndoTest, CountersAndReloadsThroughASession) {
    // Each step: an action, then the expected index, count and the design's marker.
    enum Action { EditStep, UndoStep, RedoStep };
    struct Step {
        Action action;
        float marker;  // for an edit: the marker it leaves; otherwise the one expected after
        int index, count;
    } steps[] = {
        {EditStep, 10, 0, 0},  // the start-up snapshot
        {UndoStep, 10, 0, 0},  // wraps from -1 to the count: slot 0 again
        {EditStep, 11, 1, 1}, {EditStep, 12, 2, 2}, {EditStep, 13, 3, 3}, {UndoStep, 12, 2, 3},
        {UndoStep, 11, 1, 3}, {EditStep, 20, 2, 4},  // overwrites what a redo would have reached
        {RedoStep, 13, 3, 4},                        // the state from before the undo
        {RedoStep, 13, 4, 4},  // slot 4 holds no snapshot of this run: nothing changes
        {RedoStep, 10, 0, 4},  // past the count: wraps to slot 0
    };
    for (const Step& s : steps) {
        if (s.action == EditStep) Edit(s.marker);
        if (s.action == UndoStep) Undo();
        if (s.action == RedoStep) Redo();
        EXPECT_EQ(UndoIndex, s.index) << "marker " << s.marker;
        EXPECT_EQ(UndoCount, s.count) << "marker " << s.marker;
        EXPECT_FLOAT_EQ(Marker(), s.marker) << "index " << s.index;
    }
    EXPECT_TRUE(folder.Exists("undo/undo_02.spd"));
    EXPECT_FALSE(folder.Exists("undo/undo_05.spd"));
}

TEST_F(UndoTest, TheRingWrapsAtOneHundredSlots) {
    for (int i = 0; i < 101; ++i) Edit(float(i));
    EXPECT_EQ(UndoIndex, 0);
    EXPECT_EQ(UndoCount, 99);
    Undo();
    EXPECT_EQ(UndoIndex, 99);
    EXPECT_FLOAT_EQ(Marker(), 99.0f);  // the snapshot written just before the newest
    Redo();
    EXPECT_EQ(UndoIndex, 0);
    EXPECT_FLOAT_EQ(Marker(), 100.0f);
}

TEST_F(UndoTest, WithoutTheUndoFolderNothingChangesButTheCounters) {
    std::filesystem::remove_all(folder.path + "undo");
    PushScriptedAnswer({AnswerOk, "", -1});  // the one message of the run
    Edit(1);
    Edit(2);
    EXPECT_EQ(ScriptedAnswersLeft(), 0);
    EXPECT_EQ(UndoCount, 1);
    Undo();
    EXPECT_FLOAT_EQ(Marker(), 2.0f);
}

TEST_F(UndoTest, AFailedSnapshotIsToldOnceAndUndoPassesOverIt) {
    Edit(1);
    Edit(2);
    // Slots 2 to 4 hold designs of an earlier run, which the failed writes leave in place.
    for (const char* name : {"undo/undo_02.spd", "undo/undo_03.spd", "undo/undo_04.spd"})
        folder.Write(name, folder.Read("undo/undo_00.spd"));
    for (int i = 0; i < 3; ++i) PushScriptedAnswer({AnswerOk, "", -1});
    for (float marker : {3.0f, 4.0f, 5.0f}) {
        FailNextWriteAt(WriteStepWrite, ENOSPC);
        Edit(marker);
    }
    // One message for the three failures, naming the first slot that could not be written.
    EXPECT_EQ(ScriptedAnswersLeft(), 2);
    EXPECT_NE(LastMessageBox().text.find(folder.path + "undo/undo_02.spd"), std::string::npos);
    EXPECT_NE(LastMessageBox().text.find(std::strerror(ENOSPC)), std::string::npos);
    EXPECT_EQ(UndoIndex, 4);
    EXPECT_EQ(UndoCount, 4);

    // Undo goes back to the newest snapshot that was written, not to an earlier run's design.
    Undo();
    EXPECT_EQ(UndoIndex, 1);
    EXPECT_FLOAT_EQ(Marker(), 2.0f);
    Undo();
    EXPECT_FLOAT_EQ(Marker(), 1.0f);
    Redo();
    EXPECT_FLOAT_EQ(Marker(), 2.0f);
    // Redo passes over the unwritten slots too, and wraps past the count as always.
    Redo();
    EXPECT_EQ(UndoIndex, 0);
    EXPECT_FLOAT_EQ(Marker(), 1.0f);

    // A later snapshot that is written makes its slot usable again, and tells nothing.
    Redo();  // slot 1
    Edit(6);
    EXPECT_EQ(UndoIndex, 2);
    Edit(7);
    Undo();
    EXPECT_FLOAT_EQ(Marker(), 6.0f);
    EXPECT_EQ(ScriptedAnswersLeft(), 2);
}

TEST_F(UndoTest, ASnapshotRestoresTheDesignButNotTheSelectionOrCenterHole) {
    BlockCount = 3;
    Edit(5);
    SelectedBlock = 2;
    CenterHole = 1;
    BlockCount = 1;
    Undo();
    EXPECT_EQ(BlockCount, 3);
    EXPECT_EQ(SelectedBlock, 2);
    EXPECT_EQ(CenterHole, 1);
}
