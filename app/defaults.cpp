// The start values of the program state, in the order start-up gives them, and the colour set-up
// that reads the settings file.
#include "app/defaults.h"

#include <cmath>

#include "app/settings.h"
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
    for (int slot = 0; slot < ColorSlotCount; ++slot) {
        DefaultColors.colors[slot] = ColorSlotTable[slot].factory;
    }
    LoadSettings();
    if (!SettingsLoaded) ResetCurrentColors();
}

void InitDefaults() {
    // Undo and capture counters.
    UndoIndex = -1;
    UndoCount = -1;
    ExampleShotCounter = 0;
    UndoLimit = 99;
    MaxBlocks = 20;

    // Block headers; the dots stay zero and the spare last record is not touched.
    for (int block = 0; block < MaxBlocks; ++block) {
        BlockRecord& record = DesignBlocks[block];
        record.profileDotCount = 5;
        record.profileSegments = 16;
        record.crossSectionDotCount = 2;
        record.crossSectionSegments = 1;
        record.crossSectionType = 0;
    }

    SelectedBlock = 0;
    TopViewMode = TopViewPetal;
    BlockCount = 5;
    RandomBlockCount = 7;
    RandomBlockCountMode = 0;
    PetalCount = 32;

    // Views.
    ProfileViewPanX = 0;
    ProfileViewPanY = 0;
    ProfileViewZoomX = 1.0f;
    ProfileViewZoomY = 1.0f;
    TopViewPanX = 0;
    TopViewPanY = 0;
    TopViewZoomX = 1.0f;
    TopViewZoomY = 1.0f;
    MillimetresPerPixel = 0.3175f;
    GridMajorSpacing = 80.0f;
    GridMinorSpacing = 20.0f;
    PixelsPerInch = 80;
    MeshCreated = 0;

    // Settings; the settings file may replace the colours, units, wood size and designer name.
    MetricUnits = 0;
    SmoothnessScope = 0;
    NewDesignSmoothness = 0;
    DesignerName = "";
    WoodWidth = 6.0f;
    WoodLength = 2.0f;
    AllowFlatSides = 0;
    FitToWoodWidth = 0;
    FitToWoodLength = 0;
    FeatureSize = 0.5f;
    DrillDiameter = 0.5f;
    DrillDepth = 1.0f;
    ShowAllDesignDots = 0;
    ShowDimensions = 1;
    TemplateShown = 0;
    PatternLoaded = 0;
    PatternState = 0;
    DimensionScaleMode = 0;
    CenterHole = 0;
    ComplexEndTop = 0;
    ComplexEndBottom = 0;
    GrowShrinkFactor = 1.15f;
    DesignPath = "";
    PatternPath = "";
    TemplateOriginX = 0;
    TemplateOriginY = 0;
    WallThickness = 20;
    PatternDialogBaseId = 600;

    InitColorsAndLoadSettings();

    KeepWoodSizeUsable();
    DeriveWoodRadiusAndAspect();
}

void KeepWoodSizeUsable() {
    WoodWidth = SaneWoodSize(WoodWidth);
    WoodLength = SaneWoodSize(WoodLength);
}
