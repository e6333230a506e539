// Fuzz target of the template reader (a design file read into the template), followed by what a
// refresh does with the template: its polar form, its profile and its top-view outline.
#include "files/files.h"
#include "fuzz/fuzz_common.h"
#include "model/cross_section.h"
#include "views/views.h"
#include "windows/windows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bool read = false;
    if (!ReadInput(data, size, [&](TextFile& file) { read = ReadTemplateFile(file); })) return 0;
    Require(TemplateBlockCount >= (read ? 1 : 0) && TemplateBlockCount <= 20);
    // A refused file leaves the fresh state: no template, the standard petal repetition.
    if (!read) Require(TemplateBlockCount == 0 && PetalCount == 32 && TopViewMode == TopViewPetal);
    Require(TopViewMode == TopViewPetal || TopViewMode == TopViewPolygon);
    Require(PetalCount >= 1 && PetalCount * 2 < CrossSectionRows);
    if (TopViewMode == TopViewPetal) MirrorTemplateCrossSectionDots();
    RequireFiniteBlocks(TemplateBlocks, BlockSlots);
    // The Front View is never opened here: the painter draws nothing, but its arithmetic runs.
    TemplateShown = 1;
    DrawTemplateProfile(FrontViewCanvas, ViewFront);
    EvaluateTemplateTopView();
    Require(TemplateOutlinePointCount >= 0 && TemplateOutlinePointCount < CrossSectionRows);
    for (int row = 0; row <= TemplateOutlinePointCount; ++row)
        Require(std::isfinite(CrossSectionOutline[row].pairs[1][0]) &&
                std::isfinite(CrossSectionOutline[row].pairs[1][1]));
    return 0;
}
