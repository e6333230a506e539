// The start values of the program state as start-up gives them: every variable at the start value
// its declaration holds, then the colours and the settings file, then the wood's radius and aspect.
#include "app/defaults.h"

#include <algorithm>
#include <cmath>

#include "app/dialogs.h"
#include "files/settings.h"
#include "model/state.h"

namespace {

// The Wood Size dialog's own minimum, also applied to sizes read from a damaged settings file so
// the derived radius and aspect stay finite.
constexpr float MinimumWoodSize = 0.25f;

// Within what the Wood Size dialog takes in the unit the file names: a wood of 1e30 would fit
// the design to it far beyond the range the views and the 3D model can draw.
float SaneWoodSize(float size) {
    if (!std::isfinite(size) || size < MinimumWoodSize) return MinimumWoodSize;
    return std::min(size, LargestUserLength());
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
