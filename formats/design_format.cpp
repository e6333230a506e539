// The items of a design file in their fixed order, written in version 3 and read in versions 1 to
// 3, with what tells a design file from any other; the same items as an undo snapshot holds them,
// and the cross-section reset that follows every load.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "formats/formats.h"
#include "model/cross_section.h"
#include "model/design.h"
#include "model/state.h"
#include "platform/textfile.h"

namespace {

const char DesignHeader[] = "spindora001 3";
// The word every data file of the program starts with; a file without it is no design.
const char DesignHeaderWord[] = "spindora001";
// The most blocks a design file may name: the blocks of a design.
constexpr int32_t MostFileBlocks = BlockSlots - 1;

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

bool ReadDesignTrailerInto(TextFile& file, int32_t version, BlockRecord& block0, int32_t& mode,
                           int32_t& petals) {
    if (version < 1 || version > 3) return true;
    bool whole = ReadFromFile(file, mode);
    whole = ReadFromFile(file, petals) && whole;
    whole = ReadFromFile(file, block0.crossSectionSegments) && whole;
    whole = ReadFromFile(file, block0.crossSectionDotCount) && whole;
    if (version == 3) whole = ReadFromFile(file, block0.crossSectionType) && whole;
    ForEachCrossSectionCoordinate(block0, version == 1 ? 4 : 6,
                                  [&](float& v) { whole = ReadCoordinate(file, v) && whole; });
    return whole;
}

void ReadDesignTrailer(TextFile& file, int32_t version) {
    ReadDesignTrailerInto(file, version, DesignBlocks[0], TopViewMode, PetalCount);
}

bool ReadDesignContents(TextFile& file, DesignFileContents& contents) {
    std::string header;
    ReadFromFile(file, header);
    if (header.rfind(DesignHeaderWord, 0) != 0) return false;
    // The block count decides where every later number belongs: a count no design has, or one
    // the file does not hold the blocks for, means the rest cannot be trusted either.
    int32_t wholeBlocks = 0;
    int32_t named = ReadDesignBlocksInto(file, contents.blocks, contents.blockCount, &wholeBlocks);
    if (named < 1 || named > MostFileBlocks || wholeBlocks < named) return false;
    // The header is looked at only now: the blocks are the same in every version.
    contents.version = VersionOfHeader(header);
    if (!ReadDesignTrailerInto(file, contents.version, contents.blocks[0], contents.topViewMode,
                               contents.petalCount))
        return false;
    // A known version ends with its trailer: more numbers after it (a pattern file, which has
    // the same header, or a block count lower than the blocks held) are no design. What follows
    // the blocks of an unknown version is not read.
    return contents.version == 0 ? !file.stray : NothingElseInFile(file);
}

int32_t ReadDesignFile(TextFile& file, bool* isDesign) {
    DesignFileContents contents;
    std::copy(std::begin(DesignBlocks), std::end(DesignBlocks), contents.blocks);
    contents.topViewMode = TopViewMode;
    contents.petalCount = PetalCount;
    bool design = ReadDesignContents(file, contents);
    if (isDesign) *isDesign = design;
    if (!design) return 0;
    std::copy(std::begin(contents.blocks), std::end(contents.blocks), std::begin(DesignBlocks));
    BlockCount = contents.blockCount;
    TopViewMode = contents.topViewMode;
    PetalCount = contents.petalCount;
    return contents.version;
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

std::string DesignText() { return TextOfItems(WriteDesignItems); }

void ReadUndoSnapshotItems(TextFile& file) {
    std::string header;
    ReadFromFile(file, header);  // not compared: a snapshot is always of version 3
    // The block count comes before the precision is set, as the writer has it.
    ReadDesignBlocks(file);
    SetPrecision(2);
    ReadDesignTrailer(file, 3);
}
