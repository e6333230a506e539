// The start values of the program state as start-up gives them: every variable at the start value
// its declaration holds, then the colours and the settings file, then the wood's radius and aspect.
#include "app/defaults.h"

#include <cmath>

#include "files/settings.h"
#include "model/state.h"

namespace {

// The Wood Size dialog's own minimum, also applied to sizes read from a damaged settings file so
// the derived radius and aspect stay finite.
constexpr float MinimumWoodSize = 0.25f;

float SaneWoodSize(float size) {
    return std::isfinite(size) && size >= MinimumWoodSize ? size : MinimumWoodSize;
}

}  // namespace

void InitColorsAndLoadSettings() {
    DefaultColors = FactoryColors();
    LoadSettings();
    if (!SettingsLoaded) ResetCurrentColors();
}

void InitDefaults() {
    // The undo ring, the counters, the block headers of a fresh design, the views and the
    // settings all start from the values ProgramState declares.
    ResetProgramState();
    InitColorsAndLoadSettings();
    KeepWoodSizeUsable();
    DeriveWoodRadiusAndAspect();
}

void KeepWoodSizeUsable() {
    WoodWidth = SaneWoodSize(WoodWidth);
    WoodLength = SaneWoodSize(WoodLength);
}
