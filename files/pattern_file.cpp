// Pattern files: Save Pattern and Open Pattern with their requesters. A file that is not a pattern
// changes nothing of the pattern in use, and the user is told which file it was; the items of a
// pattern file are read and written in formats/.
#include <string>

#include "files/files.h"
#include "model/state.h"
#include "platform/textfile.h"
#include "platform/toolkit.h"
#include "windows/windows.h"

namespace {

const char PatternFilter[] = "SPT Files (*.spt)|*.spt|All Files (*.*)|*.*||";

}  // namespace

void SavePattern() {
    std::string path;
    if (PatternPath.empty()) {
        path = FileRequest(RequestSave, "Save Spindora Pattern", &MainWindow, PatternFilter, "spt",
                           GetStartPath() + "patterns", "");
    } else {
        // Proposed in the patterns folder under the last pattern's name, wherever that file was.
        std::string proposed = GetStartPath() + "patterns/" +
                               NameBeforeExtension(FileNameOfPath(PatternPath)) + ".spt";
        path = ShowSaveFileDialog("Save Object in Spindora Format", &MainWindow, PatternFilter,
                                  "spt", proposed);
    }
    if (path.empty()) return;
    PatternPath = path;
    // A failed save is told to the user; the old file stays as it was.
    WriteDataFile(PatternPath, WritePatternItems);
}

bool OpenPattern() {
    std::string path = FileRequest(RequestOpen, "Open Spindora Pattern", &MainWindow, PatternFilter,
                                   "spt", GetStartPath() + "patterns", "");
    // A file that is no pattern is told, and the pattern path stays the last good one, which
    // the next Save Pattern proposes; a cancel forgets the path, so that Save Pattern asks
    // afresh.
    ChosenFile chosen = ReadChosenFile(path, "pattern", ReadPatternItems);
    if (chosen == ChosenFileRefused) return false;
    PatternPath = path;
    if (chosen != ChosenFileRead) return false;
    PatternLoaded = 1;
    TemplateShown = 1;
    // Rows stored and read with a file: every new design comes from the pattern.
    PatternState = 2;
    return true;
}
