// Fuzz target of the settings file reader and the wood sizes derived from it.
#include "app/defaults.h"
#include "files/settings.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!ReadInput(data, size, [](TextFile& file) { ReadSettingsItems(file); })) return 0;
    KeepWoodSizeUsable();
    DeriveWoodRadiusAndAspect();
    Require(std::isfinite(WoodRadius) && std::isfinite(WoodWidth) && std::isfinite(WoodLength));
    Require(DesignerName.size() <= TextFieldMax);
    return 0;
}
