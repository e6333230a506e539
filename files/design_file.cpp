// Design files: Open and Save Design with their requesters and messages, the copy of the design
// into the template, the file-name helpers and the save dialog. The items of a design file are
// read and written in formats/.
#include <algorithm>

#include "files/files.h"
#include "model/cross_section.h"
#include "model/design.h"
#include "model/state.h"
#include "platform/textfile.h"
#include "platform/toolkit.h"
#include "views/views.h"
#include "windows/windows.h"

namespace {

const char NotADesignCaption[] = "Open Spindora Design";

}  // namespace

void OpenDesign() {
    std::string path = FileRequest(RequestOpen, "Open Spindora Design", &MainWindow,
                                   DesignFileFilter, "spd", GetStartPath() + "designs", "");
    // A file that is no design is taken over in nothing, and the path stays the last good one.
    int32_t version = 0;
    ChosenFile chosen = ReadChosenFile(path, "design", [&](TextFile& file) {
        bool isDesign = false;
        version = ReadDesignFile(file, &isDesign);
        return isDesign;
    });
    if (chosen == ChosenFileRefused) return;
    DesignPath = path;
    // A cancelled or missing file leaves the design as it was, its cross-section too.
    if (chosen == ChosenFileRead) {
        ClearEndFaces();
        ResetLoadedCrossSection(version == 1 ? LoadDesignVersion1 : LoadDesignOther);
    }
    CenterHole = 0;
    EvaluateTopView();
}

void SaveDesign(int32_t askForName) {
    std::string proposed;
    auto proposalFrom = [](const std::string& path) {
        return GetStartPath() + "designs/" + NameBeforeExtension(FileNameOfPath(path)) + ".spd";
    };
    const char title[] = "Save Design in Spindora Format";
    if (!DesignPath.empty()) {
        proposed = proposalFrom(DesignPath);
        if (askForName == 1)
            DesignPath = ShowSaveFileDialog(title, &MainWindow, DesignFileFilter, "spd", proposed);
    } else if (!TemplatePath.empty()) {
        proposed = proposalFrom(TemplatePath);
        DesignPath = ShowSaveFileDialog(title, &MainWindow, DesignFileFilter, "spd", proposed);
    } else {
        DesignPath = FileRequest(RequestSave, title, &MainWindow, DesignFileFilter, "spd",
                                 GetStartPath() + "designs", "");
    }
    if (DesignPath.empty()) return;
    // A failed save is told to the user; the old file and the design stay as they were.
    WriteDataFile(DesignPath, WriteDesignItems);
}

void MakeTemplateFromDesign() {
    TemplateBlockCount = BlockCount;
    int blocks = std::clamp(BlockCount, 0, BlockSlots);
    for (int b = 0; b < blocks; ++b) CopyProfilePart(TemplateBlocks[b], DesignBlocks[b]);
    CopyCrossSectionPart(TemplateBlocks[0], DesignBlocks[0]);
    if (TopViewMode == TopViewPetal) MirrorTemplateCrossSectionDots();
}

void ReportNotReadable(const std::string& path, const std::string& kind) {
    ShowMessageBox(&MainWindow, "The file\n" + path + "\n\nis not a Spindora " + kind + ".",
                   kind == "pattern" ? "Open Spindora Pattern" : NotADesignCaption,
                   BoxOk | BoxIconWarning);
}

std::string FileNameOfPath(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string NameBeforeExtension(const std::string& name) {
    std::string rest = name, stem;
    size_t dot;
    while ((dot = rest.find('.')) != std::string::npos) {
        stem = rest.substr(0, dot);
        rest = rest.substr(dot + 1);
    }
    return stem;
}

std::string ShowSaveFileDialog(const std::string& title, WindowRecord* owner,
                               const std::string& filter, const std::string& defaultExtension,
                               const std::string& initialName) {
    // The proposed name keeps its whole length: a design in a deep folder is saved where it is.
    const std::string& name = initialName;
    size_t slash = name.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash);
    return FileRequest(RequestSave, title, owner, filter, defaultExtension, folder, name);
}
