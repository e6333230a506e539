// Reading a design file as the template: the design reader's blocks and cross-section trailer,
// read into a scratch copy and taken over only when the design reader takes the file as a design.
#include <algorithm>
#include <iterator>
#include <string>

#include "formats/formats.h"
#include "model/records.h"
#include "model/state.h"
#include "platform/textfile.h"

bool ReadTemplateFile(TextFile& file) {
    // Blocks above the file's count and the fields a design file does not hold keep their values.
    DesignFileContents contents;
    std::copy(std::begin(TemplateBlocks), std::end(TemplateBlocks), contents.blocks);
    contents.topViewMode = TopViewMode;
    contents.petalCount = PetalCount;
    // A damaged file would hand its zeros to the whole program: a petal count of nothing turns
    // the design's own model into a sliver.
    if (!ReadDesignContents(file, contents)) return false;

    std::copy(std::begin(contents.blocks), std::end(contents.blocks), TemplateBlocks);
    TemplateBlockCount = contents.blockCount;
    if (contents.version == 0) return true;
    // The file's way of repeating the cross-section applies to the whole program from now on;
    // a mode the program does not know leaves the current one, and the petals are kept to what
    // the outline table can hold.
    int32_t mode = contents.topViewMode;
    if (mode == TopViewPetal || mode == TopViewPolygon) TopViewMode = mode;
    PetalCount =
        std::clamp(contents.petalCount, 1, static_cast<int32_t>((CrossSectionRows - 1) / 2));
    return true;
}
