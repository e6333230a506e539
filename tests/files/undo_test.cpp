// The line of undo snapshots: slot names, Undo and Redo through the cases of a session and their
// stops at either end, the last 100 kept, snapshots only of changed designs, failed writes passed
// over, slots of an earlier run never reloaded, what a snapshot restores, and a slot file that
// another program changed, read as an opened design.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/defaults.h"
#include "files/files.h"
#include "model/state.h"
#include "platform/textfile_test_seam.h"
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
    static void SetMarker(float marker) {
        DesignBlocks[0].dots[4][SideRight][ViewFront] = {marker, -100.0f};
    }
    // An "edit" that leaves a recognisable design, then the end of the action.
    void Edit(float marker) {
        SetMarker(marker);
        SnapshotIfDesignChanged();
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

TEST_F(UndoTest, UndoAndRedoWalkALineAndStopAtItsEnds) {
    // Each step: an action, then the expected slot, the newest snapshot and the design's marker.
    enum Action { EditStep, UndoStep, RedoStep };
    struct Step {
        Action action;
        float marker;  // for an edit: the marker it leaves; otherwise the one expected after
        int index, newest;
    } steps[] = {
        {EditStep, 10, 0, 0},  // the start-up snapshot
        {UndoStep, 10, 0, 0},  // nothing before it: nothing happens
        {RedoStep, 10, 0, 0},  // nothing after it either
        {EditStep, 11, 1, 1}, {EditStep, 12, 2, 2}, {EditStep, 13, 3, 3}, {UndoStep, 12, 2, 3},
        {UndoStep, 11, 1, 3}, {EditStep, 20, 2, 2},  // the new newest: 12 and 13 are given up
        {RedoStep, 20, 2, 2},                        // slot 3 still holds 13, never reloaded
        {UndoStep, 11, 1, 2}, {UndoStep, 10, 0, 2}, {UndoStep, 10, 0, 2}, {RedoStep, 11, 1, 2},
        {RedoStep, 20, 2, 2}, {RedoStep, 20, 2, 2},
    };
    for (const Step& s : steps) {
        if (s.action == EditStep) Edit(s.marker);
        if (s.action == UndoStep) Undo();
        if (s.action == RedoStep) Redo();
        EXPECT_EQ(UndoIndex, s.index) << "marker " << s.marker;
        EXPECT_EQ(UndoNewest, s.newest) << "marker " << s.marker;
        EXPECT_FLOAT_EQ(Marker(), s.marker) << "index " << s.index;
    }
    EXPECT_TRUE(folder.Exists("undo/undo_03.spd"));
    EXPECT_FALSE(folder.Exists("undo/undo_04.spd"));
}

TEST_F(UndoTest, TheLastHundredAreKeptAndTheSlotsAreUsedInTurn) {
    for (int i = 0; i < 101; ++i) Edit(float(i));
    EXPECT_EQ(UndoIndex, 0) << "the 101st snapshot goes to slot 0";
    EXPECT_EQ(UndoOldest, 1);
    for (int i = 0; i < 99; ++i) Undo();
    EXPECT_EQ(UndoIndex, 1);
    EXPECT_FLOAT_EQ(Marker(), 1.0f);
    // Slot 0 now holds the newest snapshot, not the oldest: Undo stops here.
    Undo();
    EXPECT_EQ(UndoIndex, 1);
    EXPECT_FLOAT_EQ(Marker(), 1.0f);
    for (int i = 0; i < 99; ++i) Redo();
    EXPECT_EQ(UndoIndex, 0);
    EXPECT_FLOAT_EQ(Marker(), 100.0f);
    Redo();
    EXPECT_FLOAT_EQ(Marker(), 100.0f);
}

TEST_F(UndoTest, OnlyAChangedDesignMakesASnapshot) {
    Edit(10.001f);
    ASSERT_EQ(UndoIndex, 0);
    SnapshotIfDesignChanged();  // nothing changed
    EXPECT_EQ(UndoIndex, 0);
    // Below the hundredths a snapshot keeps, the text is the same: still nothing to record.
    SetMarker(10.003f);
    SnapshotIfDesignChanged();
    EXPECT_EQ(UndoIndex, 0);
    Edit(11);
    EXPECT_EQ(UndoIndex, 1);
    EXPECT_EQ(folder.Read("undo/undo_01.spd"), DesignText());
    // After an undo the design is the snapshot's: the end of the undo records nothing.
    Undo();
    EXPECT_FLOAT_EQ(Marker(), 10.0f) << "as the snapshot holds it";
    SnapshotIfDesignChanged();
    EXPECT_EQ(UndoIndex, 0);
    EXPECT_EQ(UndoNewest, 1);
    Edit(11);  // the same design again is a new edit all the same
    EXPECT_EQ(UndoIndex, 1);
}

TEST_F(UndoTest, AnEarlierRunsSnapshotsAreNeverReloaded) {
    Edit(77);
    std::string earlier = folder.Read("undo/undo_00.spd");
    for (const char* name : {"undo/undo_01.spd", "undo/undo_99.spd"}) folder.Write(name, earlier);
    ResetProgramState();
    InitDefaults();
    BlockCount = 1;
    Edit(5);  // the new run starts again at slot 0
    EXPECT_EQ(UndoIndex, 0);
    Redo();
    EXPECT_FLOAT_EQ(Marker(), 5.0f);
    Undo();
    EXPECT_FLOAT_EQ(Marker(), 5.0f);
    EXPECT_EQ(UndoIndex, 0);
    EXPECT_EQ(folder.Read("undo/undo_01.spd"), earlier) << "it stays on disk";
}

TEST_F(UndoTest, WithoutTheUndoFolderNothingChanges) {
    std::filesystem::remove_all(folder.path + "undo");
    PushScriptedAnswer({AnswerOk, "", -1});  // the one message of the run
    Edit(1);
    Edit(2);
    EXPECT_EQ(ScriptedAnswersLeft(), 0);
    EXPECT_EQ(UndoNewest, 1);
    Undo();
    EXPECT_FLOAT_EQ(Marker(), 2.0f);
    EXPECT_EQ(UndoIndex, 1);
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
    EXPECT_EQ(UndoNewest, 4);

    // Undo goes back to the newest snapshot that was written, not to an earlier run's design.
    Undo();
    EXPECT_EQ(UndoIndex, 1);
    EXPECT_FLOAT_EQ(Marker(), 2.0f);
    Undo();
    EXPECT_FLOAT_EQ(Marker(), 1.0f);
    Redo();
    EXPECT_FLOAT_EQ(Marker(), 2.0f);
    // Past slot 1 lie only unwritten slots: Redo has nowhere to go.
    Redo();
    EXPECT_EQ(UndoIndex, 1);
    EXPECT_FLOAT_EQ(Marker(), 2.0f);

    // A later snapshot that is written makes its slot usable again, and tells nothing.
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
    BlockCount = 1;
    Edit(6);
    SelectedBlock = 2;
    CenterHole = 1;
    Undo();
    EXPECT_EQ(BlockCount, 3);
    EXPECT_EQ(SelectedBlock, 2);
    EXPECT_EQ(CenterHole, 1);
}

TEST_F(UndoTest, TheEndFaceItemsKnowWhatTheirSnapshotKnew) {
    BlockCount = 2;
    Edit(5);
    ComplexEndTop = 1;
    EndFaceTopBlock = 2;
    BlockCount = 3;
    Edit(6);
    // Switched off with the face already gone: no new design, but the state knows it.
    ComplexEndBottom = 1;
    SnapshotIfDesignChanged();
    ASSERT_EQ(UndoIndex, 1);
    Undo();
    EXPECT_EQ(ComplexEndTop, 0);
    EXPECT_EQ(EndFaceTopBlock, -1);
    Redo();
    EXPECT_EQ(ComplexEndTop, 1);
    EXPECT_EQ(EndFaceTopBlock, 2);
    EXPECT_EQ(ComplexEndBottom, 1);
    // A snapshot that cannot be read back leaves the design and what is known of it.
    std::filesystem::remove(UndoSlotPath(0));
    Undo();
    EXPECT_EQ(BlockCount, 3);
    EXPECT_EQ(EndFaceTopBlock, 2);
}

TEST_F(UndoTest, ASlotChangedByAnotherHandIsReadAsADesignIsOpened) {
    Edit(5);
    ComplexEndTop = 1;
    EndFaceTopBlock = 0;
    Edit(6);
    // Another program rewrites slot 0 while this one runs: a polygon of 7 sides.
    std::string text = folder.Read("undo/undo_00.spd");
    size_t trailer = text.find(" 27  32 ");
    ASSERT_NE(trailer, std::string::npos);
    folder.Write("undo/undo_00.spd", text.replace(trailer, 8, " 26  7 "));
    Undo();
    EXPECT_FLOAT_EQ(Marker(), 5.0f);
    EXPECT_EQ(TopViewMode, TopViewPetal) << "the standard petal, as after an open";
    EXPECT_EQ(PetalCount, 32);
    EXPECT_EQ(ComplexEndTop, 0);
    EXPECT_EQ(UndoStateText, DesignText());
    // Slot 1 is as this run wrote it: the design and what the items knew come back.
    Redo();
    EXPECT_FLOAT_EQ(Marker(), 6.0f);
    EXPECT_EQ(ComplexEndTop, 1);
    EXPECT_EQ(EndFaceTopBlock, 0);
}
