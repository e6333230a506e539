// The items of the settings file in the file's fixed order: the user colours, the unit setting,
// the wood blank and the designer's name.
#include <cstdint>
#include <string>

#include "formats/formats.h"
#include "model/state.h"
#include "platform/textfile.h"

namespace {

const char SettingsHeader[] = "spindora001 1";

}  // namespace

void ReadSettingsItems(TextFile& file) {
    std::string header;
    ReadFromFile(file, header);  // any header is accepted
    // An item the file does not hold (an empty file, one cut short) keeps its start value; a
    // zero in its place would give black colours and the smallest wood, saved for good at quit.
    for (uint32_t& slot : CurrentColors.colors) {
        int32_t color = 0;
        if (ReadFromFile(file, color)) slot = static_cast<uint32_t>(color);
    }
    // Any flag but 0 means centimetres, as the wood sizes beside it are taken; the grid and the
    // printed sheet, which ask for 1, then say centimetres too.
    int32_t metric = 0;
    if (ReadFromFile(file, metric)) MetricUnits = metric != 0 ? 1 : 0;
    float length = 0, width = 0;
    if (ReadFromFile(file, length)) WoodLength = length;
    if (ReadFromFile(file, width)) WoodWidth = width;
    std::string name;
    if (ReadFromFile(file, name)) DesignerName = name;
}

void WriteSettingsItems(TextFile& file) {
    WriteToFile(file, std::string(SettingsHeader));
    for (uint32_t slot : CurrentColors.colors) WriteToFile(file, static_cast<int32_t>(slot));
    WriteToFile(file, MetricUnits);
    WriteToFile(file, WoodLength);
    WriteToFile(file, WoodWidth);
    WriteToFile(file, DesignerName);
}
