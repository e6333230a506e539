// The items of a pattern file in their fixed order: the pattern's rows (a design block and a
// template block each), their settings and the group records. A file that is not a pattern is read
// into a scratch copy and thrown away, so it never changes the pattern in use.
#include <algorithm>
#include <iterator>
#include <string>

#include "formats/formats.h"
#include "model/design.h"
#include "model/records.h"
#include "model/state.h"
#include "platform/textfile.h"

namespace {

const char PatternHeader[] = "spindora001 3";
constexpr int32_t MostPatternRows = 20;
constexpr int32_t MostPatternGroups = BlockSlots - 1;

// The dots of a row in file order: view, then side, then dot 0 to 4; for each dot the design's x,
// the template's x, the design's y, the template's y.
template <typename Visit>
void ForEachRowCoordinate(BlockRecord (&row)[2], Visit visit) {
    for (int view = ViewFront; view <= ViewSide; ++view)
        for (int side = SideLeft; side <= SideRight; ++side)
            for (int d = 0; d <= 4; ++d) {
                visit(row[0].dots[d][side][view].x);
                visit(row[1].dots[d][side][view].x);
                visit(row[0].dots[d][side][view].y);
                visit(row[1].dots[d][side][view].y);
            }
}

template <typename Visit>
void ForEachSettingField(PatternBlockSetting& s, Visit visit) {
    for (int32_t* field : {&s.reserved1, &s.fixedHeight, &s.group, &s.reserved2, &s.alwaysPresent})
        visit(*field);
}

template <typename Visit>
void ForEachGroupField(PatternGroup& g, Visit visit) {
    for (int32_t* field :
         {&g.lastBlock, &g.fixedHeight, &g.reserved, &g.blockCount, &g.alwaysPresentCount})
        visit(*field);
}

// What a pattern file holds, read here before any of it is taken over.
struct PatternCopy {
    BlockRecord rows[BlockSlots][2];
    PatternBlockSetting settings[BlockSlots];
    PatternGroup groups[BlockSlots];
    int32_t rowCount = 0, groupCount = 0;
};

}  // namespace

void WritePatternItems(TextFile& file) {
    WriteToFile(file, std::string(PatternHeader));
    int32_t rows = std::clamp(PatternRowCount, 0, MostPatternRows);
    WriteToFile(file, rows);
    SetPrecision(2);
    for (int32_t r = 0; r < rows; ++r) {
        BlockRecord(&row)[2] = PatternRows[r];
        WriteToFile(file, row[0].profileSegments);
        WriteToFile(file, row[1].profileSegments);
        WriteToFile(file, row[0].profileDotCount);
        WriteToFile(file, row[1].profileDotCount);
        ForEachRowCoordinate(row, [&](float& v) { WriteToFile(file, v); });
    }
    for (int32_t r = 0; r < rows; ++r)
        ForEachSettingField(PatternBlockSettings[r], [&](int32_t& v) { WriteToFile(file, v); });
    int32_t groups = std::clamp(PatternGroupCount, 0, MostPatternGroups);
    WriteToFile(file, groups);
    for (int32_t g = 0; g <= groups; ++g)
        ForEachGroupField(PatternGroups[g], [&](int32_t& v) { WriteToFile(file, v); });
}

bool ReadPatternItems(TextFile& file) {
    std::string header;
    ReadFromFile(file, header);
    if (header != PatternHeader) return false;
    // Every number the counts promise must be there: a design file, which has the same header,
    // or a cut-off pattern runs out before its last group record.
    bool complete = true;
    auto readInt = [&](int32_t& v) { complete = ReadFromFile(file, v) && complete; };
    auto readCoordinate = [&](float& v) {
        complete = ReadFromFile(file, v) && complete;
        v = std::clamp(v, -CoordinateLimit, CoordinateLimit);
    };
    // Fields a file does not hold (rows and groups past its counts, the cross-section part of a
    // block) keep their values.
    PatternCopy copy;
    std::copy(&PatternRows[0][0], &PatternRows[0][0] + BlockSlots * 2, &copy.rows[0][0]);
    std::copy(std::begin(PatternBlockSettings), std::end(PatternBlockSettings), copy.settings);
    std::copy(std::begin(PatternGroups), std::end(PatternGroups), copy.groups);

    readInt(copy.rowCount);
    if (copy.rowCount < 1 || copy.rowCount > MostPatternRows) return false;
    for (int32_t r = 0; r < copy.rowCount; ++r) {
        BlockRecord(&row)[2] = copy.rows[r];
        readInt(row[0].profileSegments);
        readInt(row[1].profileSegments);
        readInt(row[0].profileDotCount);
        readInt(row[1].profileDotCount);
        // The curve counts a generated block takes over are kept to what the outline holds.
        for (BlockRecord& block : row) {
            block.profileSegments = ProfileSegmentsInUse(block.profileSegments);
            block.profileDotCount = ProfileDotCountInUse(block.profileDotCount);
        }
        ForEachRowCoordinate(row, readCoordinate);
    }
    for (int32_t r = 0; r < copy.rowCount; ++r) ForEachSettingField(copy.settings[r], readInt);
    readInt(copy.groupCount);
    if (copy.groupCount < 0 || copy.groupCount > MostPatternGroups) return false;
    for (int32_t g = 0; g <= copy.groupCount; ++g) {
        ForEachGroupField(copy.groups[g], readInt);
        copy.groups[g].lastBlock = std::clamp(copy.groups[g].lastBlock, 0, copy.rowCount - 1);
    }
    // Junk after the header, a count that is no number, or more numbers than the counts take: the
    // counts cannot be trusted, and a design drawn from them would be dots at random.
    if (!complete || !NothingElseInFile(file)) return false;

    std::copy(&copy.rows[0][0], &copy.rows[0][0] + BlockSlots * 2, &PatternRows[0][0]);
    std::copy(std::begin(copy.settings), std::end(copy.settings), PatternBlockSettings);
    std::copy(std::begin(copy.groups), std::end(copy.groups), PatternGroups);
    PatternRowCount = copy.rowCount;
    PatternGroupCount = copy.groupCount;
    return true;
}
