// The small value-entry dialogs: the Grow/Shrink scale, the size of inserted beads, coves,
// grooves and blocks, the wood blank, the template's bottom centre and the wall of Hollow Model.
// Each shows its values when it opens and stores them, checked, on OK.
#include <algorithm>
#include <array>
#include <iterator>

#include "app/dialogs.h"
#include "blocks/blocks.h"
#include "model/state.h"
#include "model/units.h"
#include "windows/windows.h"

DialogRecord ScaleDialog;
DialogRecord FeatureSizeDialog;
DialogRecord WoodSizeDialog;
DialogRecord TemplateLocationDialog;
DialogRecord WallThicknessDialog;

namespace {

// Scale and Bead/Cove/Groove Size share one layout with ids of their own. The label is 66 wide,
// not 70, so that it ends before its edit box begins at 89.
constexpr std::array<ControlLayout, 4> EnterValueControls(int label, int box, int ok, int cancel) {
    return {{{label, ControlStatic, "Enter Value:", 22, 23, 66, 20},
             {box, ControlEdit, "Edit1", 89, 21, 86, 20},
             {ok, ControlButton, "OK", 22, 54, 70, 20},
             {cancel, ControlButton, "Cancel", 105, 54, 70, 20}}};
}
constexpr auto ScaleControls = EnterValueControls(201, ScaleBox, ScaleOkButton, ScaleCancelButton);
constexpr auto FeatureSizeControls =
    EnterValueControls(390, FeatureSizeBox, FeatureSizeOkButton, FeatureSizeCancelButton);

const ControlLayout WoodSizeControls[] = {
    {205, ControlStatic, "Enter Width in inches/cm:", 12, 14, 120, 20},
    {WoodWidthBox, ControlEdit, "Edit1", 12, 35, 86, 20},
    {207, ControlStatic, "Enter Length in inches/cm:", 152, 14, 120, 20},
    {WoodLengthBox, ControlEdit, "Edit1", 152, 35, 86, 20},
    {WoodSizeOkButton, ControlButton, "OK", 170, 70, 70, 20},
    {WoodSizeCancelButton, ControlButton, "Cancel", 250, 70, 70, 20},
};

const ControlLayout TemplateLocationControls[] = {
    {230, ControlStatic, "at Width (in inches/cm):", 12, 14, 120, 20},
    {TemplateWidthBox, ControlEdit, "Edit1", 12, 35, 86, 20},
    {232, ControlStatic, "at Height (in inches/cm):", 152, 14, 120, 20},
    {TemplateHeightBox, ControlEdit, "Edit1", 152, 35, 86, 20},
    {TemplateLocationOkButton, ControlButton, "OK", 102, 70, 70, 20},
    {TemplateLocationCancelButton, ControlButton, "Cancel", 185, 70, 70, 20},
};

const ControlLayout WallThicknessControls[] = {
    {360, ControlStatic, "Thickness in inches/cm:", 12, 14, 120, 20},
    {WallThicknessBox, ControlEdit, "Edit1", 12, 35, 86, 20},
    {WallThicknessOkButton, ControlButton, "OK", 102, 75, 70, 20},
    {WallThicknessCancelButton, ControlButton, "Cancel", 185, 75, 70, 20},
};

float Ppi() { return static_cast<float>(PixelsPerInch); }

// ---- Scale --------------------------------------------------------------------------------------

void ShowScale() { ShowNumber(ScaleDialog, ScaleBox, GrowShrinkFactor); }

void StoreScale() {
    double v = ReadNumber(ScaleDialog, ScaleBox);
    GrowShrinkFactor = static_cast<float>(std::clamp(v, 1.0, 5.0));
}

// ---- Bead/Cove/Groove Size ----------------------------------------------------------------------

void ShowFeatureSize() { ShowNumber(FeatureSizeDialog, FeatureSizeBox, FeatureSize); }

// A size whose level spacing rounds to nothing would insert blocks without height, and one
// beyond the largest length would take the blocks' dots out of the range the views draw in: both
// keep the old size.
void StoreFeatureSize() {
    double v = ReadNumber(FeatureSizeDialog, FeatureSizeBox);
    if (IsBuildingSize(v, FeatureGapOf)) FeatureSize = static_cast<float>(v);
}

// ---- Wood Size ----------------------------------------------------------------------------------

void ShowWoodSize() {
    ShowNumber(WoodSizeDialog, WoodWidthBox, WoodWidth);
    ShowNumber(WoodSizeDialog, WoodLengthBox, WoodLength);
}

// At least a quarter of the user unit; at most the largest length, which also keeps a row of
// digits too long for a float from making the wood, and a design fitted to it, infinite.
float WoodSizeOf(int box) {
    double v = ReadNumber(WoodSizeDialog, box);
    return static_cast<float>(std::clamp(v, 0.25, double(LargestUserLength())));
}

void StoreWoodSize() {
    WoodWidth = WoodSizeOf(WoodWidthBox);
    WoodLength = WoodSizeOf(WoodLengthBox);
    DeriveWoodRadiusAndAspect();
}

// ---- Locate Bottom Center of Template -----------------------------------------------------------

// Inches in both unit settings; the height grows upward on the screen.
void ShowTemplateLocation() {
    ShowNumber(TemplateLocationDialog, TemplateWidthBox, float(TemplateOriginX) / Ppi());
    ShowNumber(TemplateLocationDialog, TemplateHeightBox, float(-TemplateOriginY) / Ppi());
}

// Beyond 1,000 inches the template's screen position would leave 32-bit arithmetic at the
// larger zooms: such a value leaves its coordinate as it was.
bool TemplateInchesOf(int box, float& inches) {
    double v = ReadNumber(TemplateLocationDialog, box);
    if (v < -LargestLengthInches || v > LargestLengthInches) return false;
    inches = static_cast<float>(v);
    return true;
}

void StoreTemplateLocation() {
    float inches = 0;
    if (TemplateInchesOf(TemplateWidthBox, inches)) TemplateOriginX = RoundHalfEven(inches * Ppi());
    if (TemplateInchesOf(TemplateHeightBox, inches))
        TemplateOriginY = -RoundHalfEven(inches * Ppi());
}

// ---- Wall Thickness -----------------------------------------------------------------------------

// Eightieths of the user unit; the value then reads in the unit the metric command left it in.
void ShowWallThickness() {
    ShowNumber(WallThicknessDialog, WallThicknessBox, float(WallThickness) / Ppi());
}

// Values from above 0 to below 40 are taken, unless they are so thin that the hollow's wall would
// come out as no design unit at all; anything else keeps the old thickness.
void StoreWallThickness() {
    double v = ReadNumber(WallThicknessDialog, WallThicknessBox);
    if (!(v > 0 && v < 40)) return;
    int32_t thickness = RoundHalfEven(static_cast<float>(v) * Ppi());
    if (WallThicknessInDesignUnits(thickness) >= 1) WallThickness = thickness;
}

const ValueDialog ScaleValues = {&ScaleDialog, ScaleOkButton, ScaleCancelButton, ShowScale,
                                 StoreScale};
const ValueDialog FeatureSizeValues = {&FeatureSizeDialog, FeatureSizeOkButton,
                                       FeatureSizeCancelButton, ShowFeatureSize, StoreFeatureSize};
const ValueDialog WoodSizeValues = {&WoodSizeDialog, WoodSizeOkButton, WoodSizeCancelButton,
                                    ShowWoodSize, StoreWoodSize};
const ValueDialog TemplateLocationValues = {&TemplateLocationDialog, TemplateLocationOkButton,
                                            TemplateLocationCancelButton, ShowTemplateLocation,
                                            StoreTemplateLocation};
const ValueDialog WallThicknessValues = {&WallThicknessDialog, WallThicknessOkButton,
                                         WallThicknessCancelButton, ShowWallThickness,
                                         StoreWallThickness};

}  // namespace

// The Scale dialog has no caption of its own in the layouts; it is named after what it sets.
const DialogLayout ScaleLayout = {
    "Scale", 192, 94, nullptr, ScaleDialogProc, ScaleControls.data(), int(ScaleControls.size())};
const DialogLayout FeatureSizeLayout = {"Bead/Cove/Groove Size",
                                        192,
                                        94,
                                        nullptr,
                                        FeatureSizeDialogProc,
                                        FeatureSizeControls.data(),
                                        int(FeatureSizeControls.size())};
const DialogLayout WoodSizeLayout = {"Wood Size",
                                     325,
                                     105,
                                     nullptr,
                                     WoodSizeDialogProc,
                                     WoodSizeControls,
                                     int(std::size(WoodSizeControls))};
const DialogLayout TemplateLocationLayout = {"Locate Bottom Center of Template",
                                             325,
                                             105,
                                             nullptr,
                                             TemplateLocationDialogProc,
                                             TemplateLocationControls,
                                             int(std::size(TemplateLocationControls))};
const DialogLayout WallThicknessLayout = {"Wall Thickness",
                                          280,
                                          105,
                                          &MainWindow,
                                          WallThicknessDialogProc,
                                          WallThicknessControls,
                                          int(std::size(WallThicknessControls))};

// While metric the thickness is held in eightieths of a centimetre.
int32_t WallThicknessInDesignUnits(int32_t thickness) {
    return MetricUnits ? RoundHalfEven(float(thickness) / CentimetresPerInch) : thickness;
}

int ScaleDialogProc() { return HandleValueDialog(ScaleValues); }
int FeatureSizeDialogProc() { return HandleValueDialog(FeatureSizeValues); }
int WoodSizeDialogProc() { return HandleValueDialog(WoodSizeValues); }
int TemplateLocationDialogProc() { return HandleValueDialog(TemplateLocationValues); }
int WallThicknessDialogProc() { return HandleValueDialog(WallThicknessValues); }
