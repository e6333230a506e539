// The one instance of the program state and the resets that bring it, or its colours, back to
// their start values.
#include "model/state.h"

#include "model/units.h"

ProgramState State;

void ResetProgramState() { State = ProgramState{}; }

void ResetCurrentColors() { CurrentColors = DefaultColors; }

void DeriveWoodRadiusAndAspect() {
    WoodRadius = WoodWidth / 2.0f;
    if (MetricUnits) WoodRadius = WoodRadius / CentimetresPerInch;
    WoodAspect = WoodLength / WoodWidth;
}
