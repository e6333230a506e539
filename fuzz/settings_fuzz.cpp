// Fuzz target of the settings file reader and the wood sizes derived from it.
#include "app/defaults.h"
#include "app/dialogs.h"
#include "files/settings.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!ReadInput(data, size, [](TextFile& file) { ReadSettingsItems(file); })) return 0;
    KeepWoodSizeUsable();
    DeriveWoodRadiusAndAspect();
    Require(std::isfinite(WoodRadius) && std::isfinite(WoodWidth) && std::isfinite(WoodLength));
    // Within the Wood Size dialog's range, in the unit the metric flag names.
    Require(MetricUnits == 0 || MetricUnits == 1);
    for (float size : {WoodWidth, WoodLength})
        Require(size >= 0.25f && size <= LargestUserLength());
    Require(DesignerName.size() <= TextFieldMax);
    return 0;
}
