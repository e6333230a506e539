// The template's cross-section: its left side mirrored from the right and the polar form (radius,
// angle) of both sides kept in the next template block, as the design's cross-section is.
#include <cmath>

#include "generation/generation.h"
#include "generation/templates.h"
#include "model/state.h"

void MirrorTemplateCrossSectionDots() {
    for (int k = 0; k <= 6; ++k) {
        DotPoint right = TemplateBlocks[0].dots[k][SideRight][ViewTop];
        TemplateBlocks[0].dots[k][SideLeft][ViewTop] = {-right.x, right.y};
        for (int side : {SideRight, SideLeft}) {
            DotPoint p = TemplateBlocks[0].dots[k][side][ViewTop];
            TemplateBlocks[1].dots[k][side][ViewTop] = {std::sqrt(p.x * p.x + p.y * p.y),
                                                        PointAngle(p.x, p.y, 0.0f, 0.0f)};
        }
    }
}
