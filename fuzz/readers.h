// The five file readers under fuzzing: each reads the fuzzer's bytes from a fresh state and checks
// what it left, as far as the reader itself answers for it. Each is false when the bytes could not
// be opened as a file (nothing was read). The readers' own targets run one each; fuzz_loaded runs
// them all, each followed by what the program runs on what it read.
#pragma once

#include <cstring>

#include "formats/formats.h"
#include "fuzz/fuzz_common.h"
#include "model/cross_section.h"

// What a design read from a file holds after the cross-section reset: 1 to 20 blocks of finite dots
// within the coordinate limit, and the standard cross-section.
inline void RequireLoadedDesign() {
    Require(BlockCount >= 1 && BlockCount <= 20);
    RequireFiniteBlocks(DesignBlocks, BlockSlots);
    RequireCoordinatesWithinLimit(DesignBlocks, BlockCount);
    RequireStandardCrossSection();
}

// The design file reader, then the cross-section reset every load runs. A file that is no design
// changes nothing of the design.
inline bool CheckDesignReader(const uint8_t* data, size_t size) {
    int32_t version = 0;
    bool isDesign = false;
    static BlockRecord before[BlockSlots];
    int32_t countBefore = 0;
    auto read = [&](TextFile& file) {
        std::memcpy(before, DesignBlocks, sizeof before);
        countBefore = BlockCount;
        version = ReadDesignFile(file, &isDesign);
    };
    if (!ReadInput(data, size, read)) return false;
    if (!isDesign)
        Require(version == 0 && BlockCount == countBefore &&
                std::memcmp(before, DesignBlocks, sizeof before) == 0);
    ResetLoadedCrossSection(version == 1 ? LoadDesignVersion1 : LoadDesignOther);
    RequireLoadedDesign();
    return true;
}

// The undo snapshot reader, then the cross-section reset of an undo reload.
inline bool CheckUndoReader(const uint8_t* data, size_t size) {
    if (!ReadInput(data, size, [](TextFile& file) { ReadUndoSnapshotItems(file); })) return false;
    ResetLoadedCrossSection(LoadUndo);
    RequireLoadedDesign();
    return true;
}

// The settings file reader: the metric flag is 0 or 1, the designer's name no longer than a text
// field.
inline bool CheckSettingsReader(const uint8_t* data, size_t size) {
    if (!ReadInput(data, size, [](TextFile& file) { ReadSettingsItems(file); })) return false;
    Require(MetricUnits == 0 || MetricUnits == 1);
    Require(DesignerName.size() <= TextFieldMax);
    return true;
}

// The template reader (a design file read into the template), then the template's polar form.
inline bool CheckTemplateReader(const uint8_t* data, size_t size) {
    bool read = false;
    if (!ReadInput(data, size, [&](TextFile& file) { read = ReadTemplateFile(file); }))
        return false;
    Require(TemplateBlockCount >= (read ? 1 : 0) && TemplateBlockCount <= 20);
    // A refused file leaves the fresh state: no template, the standard petal repetition.
    if (!read) Require(TemplateBlockCount == 0 && PetalCount == 32 && TopViewMode == TopViewPetal);
    Require(TopViewMode == TopViewPetal || TopViewMode == TopViewPolygon);
    Require(PetalCount >= 1 && PetalCount * 2 < CrossSectionRows);
    if (TopViewMode == TopViewPetal) MirrorTemplateCrossSectionDots();
    RequireFiniteBlocks(TemplateBlocks, BlockSlots);
    return true;
}

// The pattern file reader; true only when the bytes were a pattern. A file that is not a pattern
// leaves the fresh state as it was.
inline bool CheckPatternReader(const uint8_t* data, size_t size) {
    bool read = false;
    if (!ReadInput(data, size, [&](TextFile& file) { read = ReadPatternItems(file); }))
        return false;
    if (!read) {
        Require(PatternRowCount == 0 && PatternGroupCount == 0);
        return false;
    }
    Require(PatternRowCount >= 1 && PatternRowCount <= 20);
    Require(PatternGroupCount >= 0 && PatternGroupCount <= 20);
    for (int g = 0; g <= PatternGroupCount; ++g)
        Require(PatternGroups[g].lastBlock >= 0 && PatternGroups[g].lastBlock < PatternRowCount);
    for (int r = 0; r < PatternRowCount; ++r) RequireFiniteBlocks(PatternRows[r], 2);
    return true;
}
