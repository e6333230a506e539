// Design files: the items of a design in their fixed order (written in version 3, read in
// versions 1 to 3), Open and Save Design, the cross-section reset after every load, the copy of
// the design into the template, the file-name helpers and the save dialog.
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "files/files.h"
#include "model/cross_section.h"
#include "model/design.h"
#include "model/state.h"
#include "platform/textfile.h"
#include "platform/toolkit.h"
#include "views/views.h"
#include "windows/windows.h"

namespace {

const char DesignHeader[] = "spindora001 3";
// The word every data file of the program starts with; a file without it is no design.
const char DesignHeaderWord[] = "spindora001";
const char NotADesignCaption[] = "Open Spindora Design";

// The profile dots of a block in file order: view, then side, then dot 0 to 4, x then y.
template <typename Visit>
void ForEachProfileCoordinate(BlockRecord& block, Visit visit) {
    for (int view = 0; view < 2; ++view)
        for (int side = 0; side < 2; ++side)
            for (int d = 0; d <= 4; ++d) {
                visit(block.dots[d][side][view].x);
                visit(block.dots[d][side][view].y);
            }
}

// The cross-section dots of block 0 in file order: side, then dot 0 to lastDot, x then y.
template <typename Visit>
void ForEachCrossSectionCoordinate(BlockRecord& block0, int lastDot, Visit visit) {
    for (int side = 0; side < 2; ++side)
        for (int d = 0; d <= lastDot; ++d) {
            visit(block0.dots[d][side][ViewTop].x);
            visit(block0.dots[d][side][ViewTop].y);
        }
}

// The part of the state a design file is read into.
struct KeptDesign {
    BlockRecord blocks[BlockSlots];
    int32_t blockCount, topViewMode, petalCount;
};

KeptDesign KeepDesign() {
    KeptDesign kept;
    std::copy(std::begin(DesignBlocks), std::end(DesignBlocks), kept.blocks);
    kept.blockCount = BlockCount;
    kept.topViewMode = TopViewMode;
    kept.petalCount = PetalCount;
    return kept;
}

void RestoreDesign(const KeptDesign& kept) {
    std::copy(std::begin(kept.blocks), std::end(kept.blocks), std::begin(DesignBlocks));
    BlockCount = kept.blockCount;
    TopViewMode = kept.topViewMode;
    PetalCount = kept.petalCount;
}

int32_t VersionOfHeader(const std::string& header) {
    if (header == "spindora001 1") return 1;
    if (header == "spindora001 2") return 2;
    if (header == "spindora001 3") return 3;
    return 0;
}

}  // namespace

void WriteDesignItems(TextFile& file) {
    WriteToFile(file, std::string(DesignHeader));
    WriteToFile(file, BlockCount);
    SetPrecision(2);
    int blocks = std::clamp(BlockCount, 0, BlockSlots);
    for (int b = 0; b < blocks; ++b) {
        WriteToFile(file, DesignBlocks[b].profileSegments);
        WriteToFile(file, DesignBlocks[b].profileDotCount);
        ForEachProfileCoordinate(DesignBlocks[b], [&](float& v) { WriteToFile(file, v); });
    }
    WriteToFile(file, TopViewMode);
    WriteToFile(file, PetalCount);
    WriteToFile(file, DesignBlocks[0].crossSectionSegments);
    WriteToFile(file, DesignBlocks[0].crossSectionDotCount);
    WriteToFile(file, DesignBlocks[0].crossSectionType);
    ForEachCrossSectionCoordinate(DesignBlocks[0], 6, [&](float& v) { WriteToFile(file, v); });
}

bool ReadCoordinate(TextFile& file, float& value) {
    bool found = ReadFromFile(file, value);
    value = std::clamp(value, -CoordinateLimit, CoordinateLimit);
    return found;
}

int32_t ReadDesignBlocksInto(TextFile& file, BlockRecord* blocks, int32_t& count,
                             int32_t* wholeBlocks) {
    int32_t named = 0;
    bool whole = ReadFromFile(file, named);
    int32_t complete = 0;
    count = std::clamp(named, 1, 20);
    for (int b = 0; b < count; ++b) {
        whole = ReadFromFile(file, blocks[b].profileSegments) && whole;
        whole = ReadFromFile(file, blocks[b].profileDotCount) && whole;
        // Counts beyond what the painters and the mesh draw are kept to those ranges, so that
        // Save never writes back a count the program cannot draw.
        blocks[b].profileSegments = ProfileSegmentsInUse(blocks[b].profileSegments);
        blocks[b].profileDotCount = ProfileDotCountInUse(blocks[b].profileDotCount);
        ForEachProfileCoordinate(blocks[b],
                                 [&](float& v) { whole = ReadCoordinate(file, v) && whole; });
        if (whole) complete = b + 1;
    }
    if (wholeBlocks) *wholeBlocks = complete;
    // A count above the design's capacity: read past the extra blocks so the trailer lines up.
    BlockRecord spare{};
    for (int32_t b = count; b < named && IsFileOpen(file); ++b) {
        int32_t ignored = 0;
        if (!ReadFromFile(file, ignored)) break;
        ReadFromFile(file, ignored);
        ForEachProfileCoordinate(spare, [&](float& v) { ReadFromFile(file, v); });
    }
    return named;
}

int32_t ReadDesignBlocks(TextFile& file, int32_t* wholeBlocks) {
    return ReadDesignBlocksInto(file, DesignBlocks, BlockCount, wholeBlocks);
}

void ReadDesignTrailerInto(TextFile& file, int32_t version, BlockRecord& block0, int32_t& mode,
                           int32_t& petals) {
    if (version < 1 || version > 3) return;
    ReadFromFile(file, mode);
    ReadFromFile(file, petals);
    ReadFromFile(file, block0.crossSectionSegments);
    ReadFromFile(file, block0.crossSectionDotCount);
    if (version == 3) ReadFromFile(file, block0.crossSectionType);
    ForEachCrossSectionCoordinate(block0, version == 1 ? 4 : 6,
                                  [&](float& v) { ReadCoordinate(file, v); });
}

void ReadDesignTrailer(TextFile& file, int32_t version) {
    ReadDesignTrailerInto(file, version, DesignBlocks[0], TopViewMode, PetalCount);
}

int32_t DesignFileVersion(const std::string& header) { return VersionOfHeader(header); }

int32_t ReadDesignFile(TextFile& file, bool* isDesign) {
    std::string header;
    ReadFromFile(file, header);
    int32_t wholeBlocks = 0;
    ReadDesignBlocks(file, &wholeBlocks);
    // The header is looked at only now: the blocks are the same in every version.
    int32_t version = VersionOfHeader(header);
    ReadDesignTrailer(file, version);
    if (isDesign) *isDesign = header.rfind(DesignHeaderWord, 0) == 0 && wholeBlocks >= 1;
    return version;
}

void OpenDesign() {
    std::string path = FileRequest(RequestOpen, "Open Spindora Design", &MainWindow,
                                   DesignFileFilter, "spd", GetStartPath() + "designs", "");
    std::string previousPath = DesignPath;
    DesignPath = path;
    int32_t version = 0;
    TextFile file;
    bool opened = !DesignPath.empty() && OpenFile(file, DesignPath, FileRead);
    // A folder, a device or a FIFO chosen in the requester is refused like a file that is no
    // design; a file that is missing or cannot be read is passed over silently.
    if (!opened && (file.error == EISDIR || file.error == EINVAL)) {
        DesignPath = previousPath;
        ReportNotReadable(path, "design");
        return;
    }
    if (opened) {
        // What the reader may change, kept so that a file that is no design changes nothing.
        KeptDesign kept = KeepDesign();
        bool isDesign = false;
        version = ReadDesignFile(file, &isDesign);
        CloseFile(file);
        if (!isDesign) {
            RestoreDesign(kept);
            DesignPath = previousPath;
            ShowMessageBox(&MainWindow, "The file\n" + path + "\n\nis not a Spindora design.",
                           NotADesignCaption, BoxOk | BoxIconWarning);
            return;
        }
        ClearEndFaces();
        // A cancelled or missing file leaves the design as it was, its cross-section too.
        ResetLoadedCrossSection(version == 1 ? LoadDesignVersion1 : LoadDesignOther);
    }
    CenterHole = 0;
    DrawTopView(TopViewWindow, ViewTop);
}

void ResetLoadedCrossSection(int32_t kind) {
    PetalCount = 32;
    DesignBlocks[0].crossSectionSegments = 1;
    DesignBlocks[0].crossSectionDotCount = 2;
    TopViewMode = TopViewPetal;
    DesignBlocks[0].dots[6][SideRight][ViewTop] = PolygonSideEnd();
    MirrorCrossSectionDots(0);
    int endDot = kind == LoadDesignVersion1 ? 4 : 6;
    DotPoint end = DesignBlocks[0].dots[endDot][SideRight][ViewTop];
    float rememberedX = std::nearbyint(end.x), rememberedY = std::nearbyint(end.y);
    SnapDotToSectorEdge(0, SideRight, endDot + 1);
    ShiftCrossSectionMiddleDots(0, ViewTop, 1, rememberedX, rememberedY);
    if (kind != LoadUndo && TopViewMode == TopViewPetal) MirrorCrossSectionDots(0);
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
