// Undo and redo through a ring of 100 numbered snapshot files: each snapshot-writing edit saves
// the design into the next slot, and Undo and Redo reload the slot they step to, passing over
// slots whose snapshot could not be written.
#include <cstdio>

#include "files/files.h"
#include "model/state.h"
#include "platform/textfile.h"
#include "platform/toolkit.h"
#include "views/views.h"
#include "windows/menu_ids.h"
#include "windows/windows.h"

std::string UndoSlotPath(int32_t slot) {
    char name[32];
    std::snprintf(name, sizeof name, "undo/undo_%02d.spd", slot < 0 ? 0 : slot % 100);
    return GetStartPath() + name;
}

namespace {

// A slot whose snapshot could not be written in this run still holds an older design, or none.
bool SlotUnwritten(int32_t slot) {
    return slot >= 0 && slot < UndoSlots && UndoSlotUnwritten[slot] != 0;
}

// Steps on from an unwritten slot in the same direction (-1 back, +1 forward) and with the same
// wrap as the step that led there, at most once around the slots in use.
void PassUnwrittenSlots(int32_t direction) {
    for (int32_t passed = 0; SlotUnwritten(UndoIndex) && passed < UndoCount; ++passed) {
        UndoIndex += direction;
        if (UndoIndex < 0) UndoIndex = UndoCount;
        if (UndoIndex > UndoCount) UndoIndex = 0;
    }
}

const char UnwrittenSnapshotNote[] =
    "Undo can go back only over the snapshots that were written. This message is not shown "
    "again until Spindora is started anew.";

}  // namespace

void WriteUndoSnapshot() {
    if (++UndoIndex > UndoLimit) UndoIndex = 0;
    if (++UndoCount > UndoLimit) UndoCount = UndoLimit;
    std::string path = UndoSlotPath(UndoIndex);
    if (UndoCount > 0) SetMenuItemEnabled(MainWindow, CmdUndo, true);
    std::string reason;
    bool written = TryWriteDataFile(path, WriteDesignItems, reason);
    if (UndoIndex >= 0 && UndoIndex < UndoSlots) UndoSlotUnwritten[UndoIndex] = written ? 0 : 1;
    // Told once per run: an edit that cannot be recorded must not stop every later edit.
    if (!written && UndoFailureReported == 0) {
        UndoFailureReported = 1;
        ReportUnwrittenFile(path, reason, UnwrittenSnapshotNote);
    }
}

void Undo() {
    --UndoIndex;
    if (UndoIndex < UndoCount) SetMenuItemEnabled(MainWindow, CmdRedo, true);
    if (UndoIndex < 0) UndoIndex = UndoCount;
    PassUnwrittenSlots(-1);
    ReadUndoSnapshot();
}

void Redo() {
    ++UndoIndex;
    if (UndoIndex > 1) SetMenuItemEnabled(MainWindow, CmdUndo, true);
    if (UndoIndex > UndoCount) UndoIndex = 0;
    PassUnwrittenSlots(+1);
    ReadUndoSnapshot();
}

void ReadUndoSnapshotItems(TextFile& file) {
    std::string header;
    ReadFromFile(file, header);  // not compared: a snapshot is always of version 3
    // The block count comes before the precision is set, as the writer has it.
    ReadDesignBlocks(file);
    SetPrecision(2);
    ReadDesignTrailer(file, 3);
}

void ReadUndoSnapshot() {
    TextFile file;
    if (UndoIndex >= 0 && !SlotUnwritten(UndoIndex) &&
        OpenFile(file, UndoSlotPath(UndoIndex), FileRead)) {
        ReadUndoSnapshotItems(file);
        CloseFile(file);
    }
    ResetLoadedCrossSection(LoadUndo);
    ForgetEndFaces();
    // The same redraw and rebuild as after a menu pick.
    CommonRefresh();
}
