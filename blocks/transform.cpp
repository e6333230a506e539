// Transforms of the whole design: scaling its widths and heights about the axis and the baseline.
#include <cmath>

#include "blocks/blocks.h"
#include "model/state.h"

void ScaleDesign(int32_t axis, int32_t mode, float factor) {
    if (mode == -1) {
        if (factor == 0.0f) return;
        factor = 1.0f / factor;
    }
    // Every dot must stay a finite number, whatever divisor brought the factor here.
    if (!std::isfinite(factor)) return;
    for (int b = 0; b < BlockCount && b < BlockSlots; ++b) {
        for (int d = 0; d <= 4; ++d) {
            for (int side = 0; side < 2; ++side) {
                for (int view = 0; view < 2; ++view) {
                    DotPoint& p = DesignBlocks[b].dots[d][side][view];
                    if (axis == 0 || axis == 2) p.x *= factor;
                    if (axis == 1 || axis == 2) p.y *= factor;
                }
            }
        }
    }
}
