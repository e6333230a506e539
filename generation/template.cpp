// The template's own commands: reading a design file into the template, and exchanging template
// and design with both cross-sections and their polar forms.
#include <algorithm>
#include <cerrno>

#include "files/files.h"
#include "generation/generation.h"
#include "model/cross_section.h"
#include "model/design.h"
#include "model/state.h"
#include "platform/textfile.h"
#include "platform/toolkit.h"
#include "windows/menu_ids.h"
#include "windows/windows.h"

bool OpenTemplate() {
    TemplatePath = FileRequest(RequestOpen, "Open Spindora Design", &MainWindow, DesignFileFilter,
                               "spd", GetStartPath() + "designs", "");
    bool read = false;
    TextFile file;
    bool opened = !TemplatePath.empty() && OpenFile(file, TemplatePath, FileRead);
    // A folder, a device or a FIFO is refused with a word; a missing file silently.
    if (!opened && (file.error == EISDIR || file.error == EINVAL))
        ReportNotReadable(TemplatePath, "design");
    if (opened) {
        read = ReadTemplateFile(file);
        CloseFile(file);
        if (read) SetMenuItemEnabled(MainWindow, CmdClosePattern, true);
    }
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
