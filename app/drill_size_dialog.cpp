// The "Drill Size" dialog: the hole's diameter and depth in the user's unit, and a choice of
// drilling the top, the bottom or neither once OK has closed it.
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

// A hole needs a diameter and a depth above 0; beyond the largest length its size in design
// units would leave the range the views draw in. Such a value keeps the old one.
void StoreDrillLength(int box, float& length) {
    double v = ReadNumber(DrillSizeDialog, box);
    if (v > 0 && v <= LargestUserLength()) length = static_cast<float>(v);
}

void StoreDrillSize() {
    StoreDrillLength(DrillDiameterBox, DrillDiameter);
    StoreDrillLength(DrillDepthBox, DrillDepth);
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
