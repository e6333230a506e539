// The template's own commands: reading a design file into the template, and exchanging template
// and design with both cross-sections and their polar forms.
#include <algorithm>

#include "files/files.h"
#include "generation/generation.h"
#include "model/cross_section.h"
#include "model/design.h"
#include "model/state.h"
#include "platform/textfile.h"
#include "platform/toolkit.h"
#include "windows/windows.h"

bool OpenTemplate() {
    std::string path = FileRequest(RequestOpen, "Open Spindora Design", &MainWindow,
                                   DesignFileFilter, "spd", GetStartPath() + "designs", "");
    // A file Open Design would refuse is refused in its words, and leaves the template and its
    // path as they were; a cancel or a missing file reads nothing and tells nothing.
    ChosenFile chosen = ReadChosenFile(path, "design", ReadTemplateFile);
    if (chosen == ChosenFileRefused) return false;
    TemplatePath = path;
    bool read = chosen == ChosenFileRead;
    // The file's cross-section, or the one kept, with its mirror image and polar form.
    if (TopViewMode == TopViewPetal) MirrorTemplateCrossSectionDots();
    return read;
}

bool SwapTemplateWithDesign() {
    // A design never takes an empty template's place.
    if (TemplateBlockCount < 1 || TemplateBlockCount > MaxBlocks) return false;
    int32_t templateCount = TemplateBlockCount;
    int32_t designCount = std::clamp(BlockCount, 1, MaxBlocks);
    for (int32_t b = 0; b < templateCount; ++b) CopyProfilePart(SwapBlocks[b], TemplateBlocks[b]);
    CopyCrossSectionPart(SwapBlocks[0], TemplateBlocks[0]);
    for (int32_t b = 0; b < designCount; ++b) CopyProfilePart(TemplateBlocks[b], DesignBlocks[b]);
    CopyCrossSectionPart(TemplateBlocks[0], DesignBlocks[0]);
    TemplateBlockCount = designCount;
    for (int32_t b = 0; b < templateCount; ++b) CopyProfilePart(DesignBlocks[b], SwapBlocks[b]);
    CopyCrossSectionPart(DesignBlocks[0], SwapBlocks[0]);
    BlockCount = templateCount;
    // Both polar forms follow their new cross-sections, so every petal the top view turns comes
    // from the same cross-section as petal 0.
    MirrorCrossSectionDots(0);
    MirrorTemplateCrossSectionDots();
    return true;
}
