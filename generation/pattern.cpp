// Patterns: each design block paired with the template block of the same index (a row), the
// per-row rules (always present, fixed height, group number), the groups derived from them, and
// new designs drawn between the two row by row; the copy of the rows back into design and
// template, and a new shape for one block within its row.
#include <algorithm>
#include <cmath>

#include "blocks/blocks.h"
#include "generation/generation.h"
#include "model/design.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "windows/windows.h"

namespace {

constexpr int32_t MostRows = 20;

int32_t RowsInUse() { return std::clamp(PatternRowCount, 0, MostRows); }

// The dots the generator reads and writes: the right side of the side profile.
DotPoint& Dot(BlockRecord& block, int32_t dot) { return block.dots[dot][SideRight][ViewSide]; }
const DotPoint& Dot(const BlockRecord& block, int32_t dot) {
    return block.dots[dot][SideRight][ViewSide];
}
const BlockRecord& DesignRow(int32_t r) { return PatternRows[r][0]; }
const BlockRecord& TemplateRow(int32_t r) { return PatternRows[r][1]; }
bool IsFixedRow(int32_t r) { return PatternBlockSettings[r].fixedHeight == 1; }

// A value from `from` towards `to`, not reaching it: from - RF(from - to).
float Toward(float from, float to) { return from - RandomFloat(from - to); }

// Where middle dot m sits in its block's height, as a share of it. A block less than a thousandth
// of a design unit tall has no height to share: its dots are taken evenly spaced.
float HeightShare(const BlockRecord& block, int32_t m) {
    const float even = static_cast<float>(m) / 4.0f;
    float height = Dot(block, 4).y - Dot(block, 0).y;
    if (std::fabs(height) < 0.001f) return even;
    // A middle dot far beyond the block's ends counts as one of a block without height.
    float share = (Dot(block, m).y - Dot(block, 0).y) / height;
    return KeepsHeightShare(share) ? share : even;
}

void ShowCountWarning() {
    ShowMessageBox(&MainWindow, "Design and Template must have same number of blocks", "Warning",
                   BoxOk | BoxIconWarning);
}

float BlockHeight(int32_t o) { return Dot(DesignBlocks[o], 4).y - Dot(DesignBlocks[o], 0).y; }

// What one drawing decided: which rows are present, the lowest and the highest of them, and the
// design block each present row became.
struct PatternDraw {
    int32_t rows = 0;
    bool present[MostRows] = {};
    int32_t count = 0;
    int32_t first = 0, last = 0;
    int32_t outputOf[MostRows] = {};
};

// Stretches the present rows from firstRow to lastRow so that together they are `span` tall:
// the rows that are not fixed absorb the difference in proportion to their heights. The blocks
// above move with them; the top of the model's last block lands on `top`.
void StretchRows(const PatternDraw& draw, int32_t firstRow, int32_t lastRow, float span,
                 float top) {
    const bool* present = draw.present;
    const int32_t* outputOf = draw.outputOf;
    float sumAll = 0, freeSize = 0;
    for (int32_t r = firstRow; r <= lastRow; ++r) {
        if (!present[r]) continue;
        float h = BlockHeight(outputOf[r]);
        sumAll += h;
        if (!IsFixedRow(r)) freeSize += std::fabs(h);
    }
    float diff = span - sumAll;
    // No free height to stretch: the rows keep their heights.
    if (diff == 0.0f || freeSize == 0.0f) return;
    for (int32_t r = firstRow; r <= lastRow; ++r) {
        if (!present[r] || IsFixedRow(r)) continue;
        int32_t o = outputOf[r];
        // The share of each block is its part of the free height (the same as height / sum for
        // blocks that all rise, and never more than the whole difference).
        float dy = diff * std::fabs(BlockHeight(o)) / freeSize;
        OffsetHeightsAbove(o, dy);
        Dot(DesignBlocks[o], 4).y = r < draw.last ? Dot(DesignBlocks[o + 1], 0).y : top;
    }
}

// The first present row from `from` up to `to`, or -1.
int32_t FirstPresent(int32_t from, int32_t to, const bool* present) {
    for (int32_t r = from; r <= to; ++r)
        if (present[r]) return r;
    return -1;
}

// ---- The steps of a design drawn from the pattern ----------------------------------------------

// Draws which rows take part: a row always present does, any other in 51 of the 101 draws. False
// when there are no rows or none is present: the design then stays as it was.
bool DrawPresentRows(PatternDraw& draw) {
    draw.rows = RowsInUse();
    if (draw.rows < 1) return false;
    for (int32_t r = 0; r < draw.rows; ++r) {
        draw.present[r] = PatternBlockSettings[r].alwaysPresent == 1 || RandomInt(100) >= 50;
        if (draw.present[r]) ++draw.count;
    }
    if (draw.count == 0) return false;
    draw.first = 0;
    draw.last = draw.rows - 1;
    while (!draw.present[draw.first]) ++draw.first;
    while (!draw.present[draw.last]) --draw.last;
    return true;
}

// The first block: from the template's base (whichever row is the first), its top measured from
// the base, so absent rows below make it taller.
void PlaceFirstBlockEnds(BlockRecord& out, int32_t r) {
    const BlockRecord &d = DesignRow(r), &t = TemplateRow(r);
    float base = Dot(TemplateRow(0), 0).y;
    Dot(out, 0).x = Toward(Dot(t, 0).x, Dot(d, 0).x);
    Dot(out, 0).y = base;
    Dot(out, 4).x = Toward(Dot(t, 4).x, Dot(d, 4).x);
    Dot(out, 4).y = IsFixedRow(r) ? base + (Dot(t, 4).y - Dot(t, 0).y)
                                  : base + Toward(Dot(t, 4).y, Dot(d, 4).y);
}

// A further block: on the top of block o - 1, as tall as a height between the two rows' heights
// (each measured from the row below, present or not), or the template's for a fixed row.
void PlaceBlockEndsAbove(int32_t o, int32_t r) {
    const BlockRecord &d = DesignRow(r), &t = TemplateRow(r);
    BlockRecord& out = DesignBlocks[o];
    Dot(out, 0) = Dot(DesignBlocks[o - 1], 4);
    Dot(out, 4).x = Toward(Dot(t, 4).x, Dot(d, 4).x);
    float templateHeight = Dot(t, 4).y - Dot(TemplateRow(r - 1), 4).y;
    float height = templateHeight;
    if (!IsFixedRow(r)) {
        float designHeight = Dot(d, 4).y - Dot(DesignRow(r - 1), 4).y;
        height = designHeight + RandomFloat(templateHeight - designHeight);
    }
    Dot(out, 4).y = Dot(out, 0).y + height;
}

// The bottom and the top of every block, row by row between the design's and the template's;
// each block takes the curve counts of its own row's design block.
void PlaceBlockEnds(PatternDraw& draw) {
    int32_t o = 0;
    for (int32_t r = draw.first; r <= draw.last; ++r) {
        if (!draw.present[r]) continue;
        BlockRecord& out = DesignBlocks[o];
        if (o == 0)
            PlaceFirstBlockEnds(out, r);
        else
            PlaceBlockEndsAbove(o, r);
        out.profileSegments = DesignRow(r).profileSegments;
        out.profileDotCount = DesignRow(r).profileDotCount;
        draw.outputOf[r] = o;
        PatternRowOfBlock[o] = r;
        ++o;
    }
}

// Each group that keeps the template's height, once there is more than one group, spans the
// template's rows of the group again.
void StretchFixedGroups(const PatternDraw& draw) {
    if (PatternGroupCount <= 1) return;
    int32_t groups = std::min(PatternGroupCount, BlockSlots - 1);
    for (int32_t g = 1; g <= groups; ++g) {
        if (PatternGroups[g].fixedHeight != 1) continue;
        int32_t from = g == 1 ? 0 : PatternGroups[g - 1].lastBlock + 1;
        int32_t to = std::min(PatternGroups[g].lastBlock, draw.rows - 1);
        if (from < 0 || from > to) continue;
        int32_t lowest = FirstPresent(from, to, draw.present);
        if (lowest < 0) continue;
        float span = Dot(TemplateRow(to), 4).y - Dot(TemplateRow(from), 0).y;
        // The group keeps the template's span from wherever the blocks below left its bottom,
        // also when it holds the model's top block.
        float top = Dot(DesignBlocks[draw.outputOf[lowest]], 0).y + span;
        StretchRows(draw, from, to, span, top);
    }
}

// With Entire Model set, the whole design spans the template from its base to its top.
void StretchEntireModel(const PatternDraw& draw) {
    if (PatternGroups[0].fixedHeight != 1) return;
    float templateTop = Dot(TemplateRow(draw.rows - 1), 4).y;
    float span = templateTop - Dot(TemplateRow(0), 0).y;
    StretchRows(draw, draw.first, draw.last, span, templateTop);
}

// The middle dots keep their place in the final height, between the two rows' proportions.
void PlaceMiddleDots(const PatternDraw& draw) {
    for (int32_t r = draw.first; r <= draw.last; ++r) {
        if (!draw.present[r]) continue;
        const BlockRecord &d = DesignRow(r), &t = TemplateRow(r);
        BlockRecord& out = DesignBlocks[draw.outputOf[r]];
        float y0 = Dot(out, 0).y, y4 = Dot(out, 4).y;
        for (int32_t m = 1; m <= 3; ++m) {
            Dot(out, m).x = Toward(Dot(d, m).x, Dot(t, m).x);
            float fD = HeightShare(d, m), fT = HeightShare(t, m);
            float f = fD + RandomFloat(fT - fD);
            Dot(out, m).y = y0 + (y4 - y0) * f;
        }
    }
}

}  // namespace

bool StorePattern() {
    if (TemplateBlockCount != BlockCount || BlockCount < 1 || BlockCount > MostRows) {
        ShowCountWarning();
        return false;
    }
    for (int32_t i = 0; i < BlockCount; ++i) {
        CopyProfilePart(PatternRows[i][0], DesignBlocks[i]);
        CopyProfilePart(PatternRows[i][1], TemplateBlocks[i]);
        PatternRowOfBlock[i] = i;
    }
    PatternRowCount = BlockCount;
    PatternState = 1;
    PatternLoaded = 1;
    return true;
}

void ResetPatternSettings() {
    int32_t rows = std::clamp(BlockCount, 0, MostRows);
    for (int32_t r = 0; r < rows; ++r) PatternBlockSettings[r] = {0, 0, 1, 0, 1};
    if (PatternGroupCount > 0) {
        int32_t groups = std::min(PatternGroupCount, BlockSlots - 1);
        for (int32_t g = 0; g <= groups; ++g) PatternGroups[g] = {};
    }
}

void BuildPatternGroups() {
    int32_t rows = RowsInUse();
    int32_t g = 1;
    for (int32_t r = 0; r < rows; ++r) {
        // A number above the counter closes the group before this row; the counter moves by one
        // only, so a jump of more than one leaves one-row groups until it catches up.
        if (PatternBlockSettings[r].group > g) {
            PatternGroups[g].lastBlock = r - 1;
            g = g + 1;
        }
    }
    PatternGroups[g].lastBlock = rows - 1;
    PatternGroupCount = g;
    for (int32_t k = 1; k <= PatternGroupCount; ++k) {
        PatternGroups[k].blockCount = 0;
        PatternGroups[k].alwaysPresentCount = 0;
        for (int32_t r = 0; r < rows; ++r) {
            if (PatternBlockSettings[r].group != k) continue;
            PatternGroups[k].blockCount += 1;
            if (PatternBlockSettings[r].alwaysPresent == 1)
                PatternGroups[k].alwaysPresentCount += 1;
        }
    }
}

void GenerateDesignFromPattern() {
    PatternDraw draw;
    if (!DrawPresentRows(draw)) return;
    PlaceBlockEnds(draw);
    BlockCount = draw.count;
    StretchFixedGroups(draw);
    StretchEntireModel(draw);
    PlaceMiddleDots(draw);
    CopySideProfileToOthers();
}

bool StartStandardPattern() {
    if (TemplateBlockCount != BlockCount) {
        ShowCountWarning();
        return false;
    }
    CreatePatternDesignDialog();
    return true;
}

bool CopyPatternToDesignAndTemplate() {
    int32_t rows = RowsInUse();
    if (rows < 1) return false;
    for (int32_t i = 0; i < rows; ++i) {
        CopyProfilePart(TemplateBlocks[i], PatternRows[i][1]);
        CopyProfilePart(DesignBlocks[i], PatternRows[i][0]);
        PatternRowOfBlock[i] = i;
    }
    TemplateBlockCount = rows;
    BlockCount = rows;
    return true;
}

void RandomizePatternBlock(int32_t block) {
    if (block < 0 || block >= BlockCount || block >= BlockSlots) return;
    // The row the block was made from; without one there is nothing to draw between.
    int32_t r = PatternRowOfBlock[block];
    if (r < 0 || r >= RowsInUse()) return;
    const BlockRecord &d = DesignRow(r), &t = TemplateRow(r);
    BlockRecord& out = DesignBlocks[block];
    if (block == 0) {
        Dot(out, 0).x = Toward(Dot(d, 0).x, Dot(t, 0).x);
        Dot(out, 0).y = Toward(Dot(d, 0).y, Dot(t, 0).y);
    }
    // Heights are measured on the block as it stands before its top moves.
    float y0 = Dot(out, 0).y, y4 = Dot(out, 4).y;
    for (int32_t m = 1; m <= 3; ++m) {
        Dot(out, m).x = Toward(Dot(d, m).x, Dot(t, m).x);
        float pD = HeightShare(d, m), pT = HeightShare(t, m);
        float p = pD + RandomFloat(pT - pD);
        Dot(out, m).y = p * (y4 - y0) + y0;
    }
    Dot(out, 4).x = Toward(Dot(d, 4).x, Dot(t, 4).x);
    float designHeight = Dot(d, 4).y - Dot(d, 0).y;
    float templateHeight = Dot(t, 4).y - Dot(t, 0).y;
    Dot(out, 4).y = y0 + designHeight + RandomFloat(templateHeight - designHeight);
    if (block < BlockCount - 1) Dot(DesignBlocks[block + 1], 0) = Dot(out, 4);
    CopySideProfileToOthers();
}
