// Writing a data file whole, and telling the user when that fails: every save of the program
// (designs, the settings at quit, undo snapshots, patterns) goes through here.
#include "files/files.h"
#include "platform/textfile.h"
#include "platform/toolkit.h"
#include "windows/windows.h"

// Success is settled by CloseFile, not by writeItems, which returns nothing. On return, reason is
// empty after success and never empty after failure.
bool TryWriteDataFile(const std::string& path, void (*writeItems)(TextFile&), std::string& reason) {
    TextFile file;
    bool written = OpenFile(file, path, FileWrite);
    if (written) {
        writeItems(file);
        written = CloseFile(file);
    }
    reason = written ? std::string() : FileErrorText(file);
    if (!written && reason.empty()) reason = "The file could not be written";
    return written;
}

void ReportUnwrittenFile(const std::string& path, const std::string& reason,
                         const std::string& note) {
    // The full stop is added here, so reason should come without one. An empty note adds no
    // paragraph.
    std::string text = "Spindora could not write the file\n" + path + "\n\n" + reason +
                       ".\n\nNothing was written to it.";
    if (!note.empty()) text += "\n\n" + note;
    ShowMessageBox(&MainWindow, text, UnwrittenFileCaption, BoxOk | BoxIconWarning);
}

// Reports every failure, unlike WriteUndoSnapshot, which calls TryWriteDataFile itself to report
// only once per run.
bool WriteDataFile(const std::string& path, void (*writeItems)(TextFile&)) {
    std::string reason;
    if (TryWriteDataFile(path, writeItems, reason)) return true;
    ReportUnwrittenFile(path, reason, "");
    return false;
}

void RemoveLeftoverTempFiles() {
    // The folder names are appended directly, so the start path has to end in a separator, as
    // UndoSlotPath also expects.
    const std::string start = GetStartPath();
    RemoveStaleTempFiles(start, "spindora.ini");
    RemoveStaleTempFiles(start + "designs", ".spd");
    RemoveStaleTempFiles(start + "undo", ".spd");
    RemoveStaleTempFiles(start + "patterns", ".spt");
}
