// Undo and redo along a line of numbered snapshot files: the end of every user action that
// changed the design saves it into the next slot, and Undo and Redo step back and forth between
// the oldest and the newest snapshot of the run, reloading the one they land on and passing over
// slots whose snapshot could not be written.
#include <algorithm>
#include <cstdio>
#include <functional>

#include "files/files.h"
#include "model/design.h"
#include "model/state.h"
#include "platform/textfile.h"
#include "platform/toolkit.h"
#include "views/views.h"

std::string UndoSlotPath(int32_t slot) {
    char name[32];
    std::snprintf(name, sizeof name, "undo/undo_%02d.spd", slot < 0 ? 0 : slot % 100);
    return GetStartPath() + name;
}

namespace {

int32_t SlotOf(int32_t number) { return number % UndoSlots; }

// A slot whose snapshot could not be written in this run still holds an older design, or none.
bool SlotUnwritten(int32_t slot) {
    return slot >= 0 && slot < UndoSlots && UndoSlotUnwritten[slot] != 0;
}

// The nearest snapshot before (-1) or after (+1) the current one that this run wrote and still
// keeps; -1 when there is none. A slot left by an earlier run is never one of them.
int32_t NextSnapshot(int32_t direction) {
    if (UndoPosition < 0) return -1;
    for (int32_t n = UndoPosition + direction; n >= UndoOldest && n <= UndoNewest; n += direction)
        if (!SlotUnwritten(SlotOf(n))) return n;
    return -1;
}

const char UnwrittenSnapshotNote[] =
    "Undo can go back only over the snapshots that were written. This message is not shown "
    "again until Spindora is started anew.";

// What tells a slot file as this run wrote it from one changed since.
uint64_t DigestOf(const std::string& text) { return std::hash<std::string>{}(text); }

// The design, whose text this is, becomes the newest snapshot, one after the current one: the
// states a Redo would have reached from here are given up.
void WriteSnapshotOf(const std::string& text) {
    int32_t number = UndoPosition + 1;
    UndoPosition = UndoNewest = number;
    // 100 slots hold the newest snapshot and the 99 before it.
    UndoOldest = std::max({UndoOldest, int32_t(0), number - UndoLimit});
    UndoIndex = SlotOf(number);
    UndoStateText = text;
    UndoSlotEndFaces[UndoIndex] = CurrentEndFaces();
    UndoSlotDigest[UndoIndex] = DigestOf(text);
    std::string path = UndoSlotPath(UndoIndex);
    std::string reason;
    bool written = TryWriteDataFile(path, WriteDesignItems, reason);
    UndoSlotUnwritten[UndoIndex] = written ? 0 : 1;
    // Told once per run: an edit that cannot be recorded must not stop every later edit.
    if (!written && UndoFailureReported == 0) {
        UndoFailureReported = 1;
        ReportUnwrittenFile(path, reason, UnwrittenSnapshotNote);
    }
}

// At either end there is nothing to reload, and nothing is done at all.
void StepTo(int32_t number) {
    if (number < 0) return;
    UndoPosition = number;
    UndoIndex = SlotOf(number);
    ReadUndoSnapshot();
}

// Gives the design the numbers its text keeps (hundredths), so that its snapshot reads back as
// exactly this design, byte for byte; returns that text.
std::string KeepDesignAsWritten() {
    ReadItemsOfText(DesignText(), ReadUndoSnapshotItems);
    return DesignText();
}

}  // namespace

void WriteUndoSnapshot() { WriteSnapshotOf(KeepDesignAsWritten()); }

void SnapshotIfDesignChanged() {
    // A design that differs from its snapshot only below the hundredths a snapshot keeps is the
    // same design: it takes the snapshot's numbers, and nothing is written.
    bool same = UndoPosition >= 0 && DesignText() == UndoStateText;
    std::string text = same ? UndoStateText : KeepDesignAsWritten();
    if (UndoPosition >= 0 && text == UndoStateText) {
        // What the end-face items know may have changed all the same (switched off after the
        // face was gone), and belongs to this state.
        UndoSlotEndFaces[UndoIndex] = CurrentEndFaces();
        return;
    }
    WriteSnapshotOf(text);
}

void KeepShownDesignAsCurrent() {
    if (UndoPosition >= 0) UndoStateText = DesignText();
}

bool UndoPossible() { return NextSnapshot(-1) >= 0; }

bool RedoPossible() { return NextSnapshot(+1) >= 0; }

void Undo() { StepTo(NextSnapshot(-1)); }

void Redo() { StepTo(NextSnapshot(+1)); }

void ReadUndoSnapshot() {
    TextFile file;
    bool read = UndoIndex >= 0 && !SlotUnwritten(UndoIndex) &&
                OpenFile(file, UndoSlotPath(UndoIndex), FileRead);
    if (read) {
        ReadUndoSnapshotItems(file);
        CloseFile(file);
        if (DigestOf(DesignText()) == UndoSlotDigest[UndoIndex]) {
            // This run's own snapshot, as it was written: the design comes back exactly as it
            // was, with the faces the end-face items had added to it.
            RestoreEndFaces(UndoSlotEndFaces[UndoIndex]);
        } else {
            // Changed since by another hand: read as any design is, with the standard petal
            // and no end faces of the items.
            ResetLoadedCrossSection(LoadUndo);
            ClearEndFaces();
        }
    }
    // The same redraw and rebuild as after a menu pick.
    Refresh(RefreshCommon);
    // What is shown now is the state this snapshot stands for.
    UndoStateText = DesignText();
}
