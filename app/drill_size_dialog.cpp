// The "Drill Size" dialog: the hole's diameter and depth in the user's unit, and a choice of
// drilling the top, the bottom or neither once OK has closed it.
#include <algorithm>
#include <iterator>

#include "app/dialogs.h"
#include "blocks/blocks.h"
#include "model/state.h"

DialogRecord DrillSizeDialog;

namespace {

const ControlLayout DrillSizeControls[] = {
    {220, ControlStatic, "Drill Diameter", 13, 13, 70, 20},
    {DrillDiameterBox, ControlEdit, "Edit1", 93, 11, 70, 20},
    {222, ControlStatic, "Drill Depth", 13, 43, 70, 20},
    {DrillDepthBox, ControlEdit, "Edit2", 93, 39, 70, 20},
    {DrillSizeOkButton, ControlButton, "OK", 50, 99, 70, 20},
    {DrillSizeCancelButton, ControlButton, "Cancel", 129, 99, 70, 20},
    {DrillTopRadio, ControlRadioFirst, "Drill Top", 13, 71, 60, 20},
    {DrillBottomRadio, ControlRadio, "Drill Bottom", 87, 71, 70, 20},
    {DrillNeitherRadio, ControlRadio, "Neither", 179, 71, 64, 20},
};

// The choice always starts as the checked button shows it: neither.
void ShowDrillSize() {
    ShowNumber(DrillSizeDialog, DrillDiameterBox, DrillDiameter);
    ShowNumber(DrillSizeDialog, DrillDepthBox, DrillDepth);
    SetButtonState(DrillSizeDialog, DrillNeitherRadio, true);
    DrillChoice = 0;
}

// A diameter of 0 drills rings that reach the axis and a wall on it, and a negative one becomes
// 0; a depth must give the wall a height, or its dots would all lie on the drilled end. A depth
// that rounds to nothing and a size beyond the largest length (its design units would leave the
// range the views draw in) keep the old value.
void StoreDrillSize() {
    double diameter = ReadNumber(DrillSizeDialog, DrillDiameterBox);
    if (diameter <= LargestUserLength())
        DrillDiameter = static_cast<float>(std::max(0.0, diameter));
    double depth = ReadNumber(DrillSizeDialog, DrillDepthBox);
    if (IsBuildingSize(depth, DrillLevelOf)) DrillDepth = static_cast<float>(depth);
}

void ChooseDrill(int id) {
    if (id == DrillTopRadio) DrillChoice = 2;
    if (id == DrillBottomRadio) DrillChoice = 1;
    if (id == DrillNeitherRadio) DrillChoice = 0;
}

void DrillAsChosen() {
    if (DrillChoice == 1) DrillBottom();
    if (DrillChoice == 2) DrillTop();
    DrillChoice = 0;
}

const ValueDialog DrillSizeValues = {&DrillSizeDialog, DrillSizeOkButton, DrillSizeCancelButton,
                                     ShowDrillSize,    StoreDrillSize,    ChooseDrill,
                                     DrillAsChosen};

}  // namespace

const DialogLayout DrillSizeLayout = {"Drill Size",
                                      249,
                                      134,
                                      nullptr,
                                      DrillSizeDialogProc,
                                      DrillSizeControls,
                                      int(std::size(DrillSizeControls))};

int DrillSizeDialogProc() { return HandleValueDialog(DrillSizeValues); }
