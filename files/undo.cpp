// Undo and redo through a ring of 100 numbered snapshot files: each snapshot-writing edit saves
// the design into the next slot, and Undo and Redo reload the slot they step to.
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

void WriteUndoSnapshot() {
    if (++UndoIndex > UndoLimit) UndoIndex = 0;
    if (++UndoCount > UndoLimit) UndoCount = UndoLimit;
    std::string path = UndoSlotPath(UndoIndex);
    if (UndoCount > 0) SetMenuItemEnabled(MainWindow, CmdUndo, true);
    TextFile file;
    if (!OpenFile(file, path, FileWrite)) return;
    WriteDesignItems(file);
    CloseFile(file);
}

void Undo() {
    --UndoIndex;
    if (UndoIndex < UndoCount) SetMenuItemEnabled(MainWindow, CmdRedo, true);
    if (UndoIndex < 0) UndoIndex = UndoCount;
    ReadUndoSnapshot();
}

void Redo() {
    ++UndoIndex;
    if (UndoIndex > 1) SetMenuItemEnabled(MainWindow, CmdUndo, true);
    if (UndoIndex > UndoCount) UndoIndex = 0;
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
    if (UndoIndex >= 0 && OpenFile(file, UndoSlotPath(UndoIndex), FileRead)) {
        ReadUndoSnapshotItems(file);
        CloseFile(file);
    }
    ResetLoadedCrossSection(LoadUndo);
    ForgetEndFaces();
    // The same redraw and rebuild as after a menu pick.
    CommonRefresh();
}
