// The largest design the benchmarks measure: a belly and a neck over 20 blocks of one inch,
// every block with five dots and 32 segments, block 10 selected.
#pragma once

#include <cmath>

#include "model/state.h"

inline void FillLargestDesign() {
    BlockCount = 20;
    SelectedBlock = 10;
    auto radius = [](float h) { return 160.0f + 90.0f * std::sin(h / 260.0f); };
    for (int b = 0; b < BlockCount; ++b) {
        BlockRecord& block = DesignBlocks[b];
        block.profileDotCount = 5;
        block.profileSegments = 32;
        for (int d = 0; d <= 4; ++d) {
            float h = 80.0f * b + 20.0f * d;
            float x = radius(h) + (d == 0 || d == 4 ? 0.0f : 25.0f);
            for (int view = 0; view < 2; ++view) {
                block.dots[d][SideRight][view] = {x, -h};
                block.dots[d][SideLeft][view] = {-x, -h};
            }
        }
    }
}
