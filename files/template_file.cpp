// Reading a design file as the template: the design format's blocks and cross-section trailer,
// read into a scratch copy and taken over only when the file named at least one block.
#include <algorithm>
#include <iterator>
#include <string>

#include "files/files.h"
#include "model/records.h"
#include "model/state.h"
#include "platform/textfile.h"

bool ReadTemplateFile(TextFile& file) {
    // Blocks above the file's count and the fields a design file does not hold keep their values.
    BlockRecord scratch[BlockSlots];
    std::copy(std::begin(TemplateBlocks), std::end(TemplateBlocks), scratch);
    std::string header;
    ReadFromFile(file, header);
    int32_t count = 0;
    if (ReadDesignBlocksInto(file, scratch, count) < 1) return false;
    int32_t version = DesignFileVersion(header);
    int32_t mode = TopViewMode, petals = PetalCount;
    ReadDesignTrailerInto(file, version, scratch[0], mode, petals);

    std::copy(std::begin(scratch), std::end(scratch), TemplateBlocks);
    TemplateBlockCount = count;
    if (version == 0) return true;
    // The file's way of repeating the cross-section applies to the whole program from now on;
    // a mode the program does not know leaves the current one, and the petals are kept to what
    // the outline table can hold.
    if (mode == TopViewPetal || mode == TopViewPolygon) TopViewMode = mode;
    PetalCount = std::clamp(petals, 1, static_cast<int32_t>((CrossSectionRows - 1) / 2));
    return true;
}
