// Design files, template and pattern files, undo snapshots and the file-name helpers: opening and
// saving designs, the copy of the design into the template, reading a design file as the
// template, pattern files, the numbered snapshot files with undo and redo.
#pragma once

#include <cerrno>
#include <cstdint>
#include <string>

#include "model/records.h"
#include "platform/textfile.h"

struct WindowRecord;

// ---- Writing data files -------------------------------------------------------------------------

// The caption of the message box that tells of a file that could not be written.
inline constexpr const char* UnwrittenFileCaption = "File Not Saved";
// Writes a data file whole: a temporary file beside it, flushed, then put in its place. On any
// failure the old file stays as it was, a message box names the file and the system's reason,
// and the result is false.
bool WriteDataFile(const std::string& path, void (*writeItems)(TextFile&));
// The same without the message box: false, and the reason, when the file could not be written.
bool TryWriteDataFile(const std::string& path, void (*writeItems)(TextFile&), std::string& reason);
// The message box of a file that could not be written, with an optional note after the reason.
void ReportUnwrittenFile(const std::string& path, const std::string& reason,
                         const std::string& note);
// Removes what saves killed midway left in the program's folders (spindora.ini.tmp-...,
// designs/ and undo/ *.spd.tmp-..., patterns/ *.spt.tmp-...); run once at start-up.
void RemoveLeftoverTempFiles();

// ---- Design files -------------------------------------------------------------------------------

// The requesters' filter of design files.
constexpr const char* DesignFileFilter = "SPD Files (*.spd)|*.spd|All Files (*.*)|*.*||";

// The kinds of load that the cross-section reset follows.
enum LoadKind : int32_t { LoadUndo = 0, LoadDesignVersion1 = 1, LoadDesignOther = 2 };

// Asks for a design file and reads it into the design (menu "Open Design"); a file that is not a
// design is refused with a message and changes nothing.
void OpenDesign();
// Writes the design in version 3; askForName 1 always shows the save dialog.
void SaveDesign(int32_t askForName);
// Puts the loaded design's cross-section back to the standard petal form.
void ResetLoadedCrossSection(int32_t kind);
// Copies the design into the template.
void MakeTemplateFromDesign();
// Writes the design's items (header, blocks, trailer) as Save Design writes them.
void WriteDesignItems(TextFile& file);
// Reads the block count (kept within 1 .. 20) and the blocks; returns the block count the file
// named. Blocks beyond 20 are read past, so what follows them still lines up. `wholeBlocks`,
// when given, receives how many blocks from block 0 on the file held in full.
int32_t ReadDesignBlocks(TextFile& file, int32_t* wholeBlocks = nullptr);
// What a design file holds: its blocks with their count, its version and the trailer's
// repetition of the cross-section (block 0 takes the trailer's counts and dots).
struct DesignFileContents {
    BlockRecord blocks[BlockSlots];
    int32_t blockCount = 0;
    int32_t version = 0;  // 1 to 3, 0 for any other header
    int32_t topViewMode = 0, petalCount = 0;
};
// Reads a design file over `contents`, whose fields the file does not hold keep their values.
// True when the file is a design: its first line starts with "spindora001", it names 1 to 20
// blocks and holds every number they and its version's trailer take, with nothing but blanks and
// line ends between them, and nothing after the trailer. Open Design and Open Template refuse
// what this refuses.
bool ReadDesignContents(TextFile& file, DesignFileContents& contents);
// Reads a whole design file into the design (blocks, count, the trailer its version has) when
// it is one; returns the version (1 to 3, 0 for any other header or a file that is no design).
// `isDesign`, when given, tells whether it was; a file that is not changes nothing.
int32_t ReadDesignFile(TextFile& file, bool* isDesign = nullptr);
// Reads the trailer of a design file of that version (1, 2 or 3; others read nothing).
void ReadDesignTrailer(TextFile& file, int32_t version);
// The same two readers into another table: the blocks with their count, and the trailer into a
// block 0, a top-view mode and a petal count; the trailer's reader is false when the file ends
// before the trailer does.
int32_t ReadDesignBlocksInto(TextFile& file, BlockRecord* blocks, int32_t& count,
                             int32_t* wholeBlocks = nullptr);
bool ReadDesignTrailerInto(TextFile& file, int32_t version, BlockRecord& block0, int32_t& mode,
                           int32_t& petals);
// Reads one dot coordinate, kept within CoordinateLimit (model/design.h) of the origin; false at
// the end of the file.
bool ReadCoordinate(TextFile& file, float& value);

// ---- Templates ----------------------------------------------------------------------------------

// Reads a design file into the template: its blocks, and the trailer its version has into
// TopViewMode, PetalCount and template block 0. A file Open Design would refuse changes nothing
// and gives false.
bool ReadTemplateFile(TextFile& file);

// ---- Pattern files ------------------------------------------------------------------------------

// Writes the pattern's items: header, rows with their design and template blocks, settings, groups.
void WritePatternItems(TextFile& file);
// Reads a pattern file's items into the pattern. A file that is not a pattern (another header,
// a row count outside 1 to 20, a group count outside 0 to 20, fewer or more numbers than its
// counts promise, anything but blanks and line ends between them) changes nothing and gives
// false.
bool ReadPatternItems(TextFile& file);
// Menu "Save Pattern": asks for a path and writes the pattern file.
void SavePattern();
// Menu "Open Pattern": asks for a pattern file and reads it; true when a pattern was read (the
// caller then makes a new design from it). A cancel, a file that does not open or is not a
// pattern changes nothing; one that is no pattern is told, naming the file.
bool OpenPattern();

// ---- Names and the save dialog ------------------------------------------------------------------

// The message box of a file chosen to be read that is no Spindora <kind>: "The file ... is not a
// Spindora <kind>." Shown for what is no regular file (a folder, a device, a FIFO) and for a
// file whose contents the reader refuses.
void ReportNotReadable(const std::string& path, const std::string& kind);

// What became of a file the user chose to read.
enum ChosenFile : int32_t { ChosenFileRead = 0, ChosenFileNotOpened = 1, ChosenFileRefused = 2 };
// Opens the path a requester gave and reads it with read(file), which is true when the file is
// a Spindora <kind>. A cancel ("") or a file that does not open (missing, unreadable) is passed
// over silently; what is no regular file, and a file the reader refuses, is told and refused.
template <class Read>
ChosenFile ReadChosenFile(const std::string& path, const std::string& kind, Read read) {
    TextFile file;
    if (path.empty()) return ChosenFileNotOpened;
    bool taken = false;
    if (OpenFile(file, path, FileRead)) {
        taken = read(file);
        CloseFile(file);
    } else if (file.error != EISDIR && file.error != EINVAL) {
        return ChosenFileNotOpened;
    }
    if (taken) return ChosenFileRead;
    ReportNotReadable(path, kind);
    return ChosenFileRefused;
}

// The last component of a path (after the last "/").
std::string FileNameOfPath(const std::string& path);
// The stem of name.ext; of a name with several dots, the text between the last two.
std::string NameBeforeExtension(const std::string& name);
// The save dialog: returns the chosen full path, or "" when cancelled.
std::string ShowSaveFileDialog(const std::string& title, WindowRecord* owner,
                               const std::string& filter, const std::string& defaultExtension,
                               const std::string& initialName);

// ---- Undo snapshots -----------------------------------------------------------------------------

// The path of a snapshot slot: undo/undo_NN.spd below the program folder.
std::string UndoSlotPath(int32_t slot);
// The design's text as a snapshot (and Save Design) writes it.
std::string DesignText();
// The end of every user action: when the design's text differs from that of the snapshot that
// holds the current state, the design takes the numbers its text keeps and is written as the
// newest snapshot; otherwise nothing is written.
void SnapshotIfDesignChanged();
// The design as it is now shown stands for the current snapshot's state (fitted to the wood
// again by a refresh after Undo or Redo); nothing is written.
void KeepShownDesignAsCurrent();
// Writes the design as the newest snapshot, one after the current one.
void WriteUndoSnapshot();
// Whether Undo and Redo have a snapshot of this run to go to: the menu offers them only then.
bool UndoPossible();
bool RedoPossible();
// Reloads the snapshot before the current one; at the oldest one does nothing.
void Undo();
// Reloads the snapshot after the current one; at the newest one does nothing.
void Redo();
// Reads a snapshot's items: header, blocks and the version-3 trailer whatever the header says.
void ReadUndoSnapshotItems(TextFile& file);
// Reloads the design from the slot UndoIndex names, then repaints and rebuilds. A file found as
// this run wrote it gives back exactly that design, with what the end-face items knew of it;
// one changed since is read as a design is opened (the cross-section reset, no end faces).
void ReadUndoSnapshot();
