// The user's lengths in inches.
#include "model/units.h"

#include "model/state.h"

float Inches(float userLength) {
    return MetricUnits != 0 ? userLength / CentimetresPerInch : userLength;
}
