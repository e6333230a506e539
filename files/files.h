// Design files, template and pattern files, undo snapshots and the file-name helpers as the user
// meets them: opening and saving designs and patterns with their requesters and messages, the copy
// of the design into the template, the numbered snapshot files with undo and redo, the edit tail.
// The files' items themselves are read and written in formats/formats.h, which comes with this
// header.
#pragma once

#include <cerrno>
#include <cstdint>
#include <string>

#include "formats/formats.h"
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

// Asks for a design file and reads it into the design (menu "Open Design"); a file that is not a
// design is refused with a message and changes nothing.
void OpenDesign();
// Writes the design in version 3; askForName 1 always shows the save dialog.
void SaveDesign(int32_t askForName);
// Copies the design into the template.
void MakeTemplateFromDesign();
// ---- Pattern files ------------------------------------------------------------------------------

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
// Reloads the design from the slot UndoIndex names, then repaints and rebuilds. A file found as
// this run wrote it gives back exactly that design, with what the end-face items knew of it;
// one changed since is read as a design is opened (the cross-section reset, no end faces).
void ReadUndoSnapshot();
