// The Print command and its modal "Print Design" dialog: the designer's and the design's names,
// the date, the orientation, the fit to one page, the guide marks and the picture of the 3D View.
// The choices change as they are clicked and last from one print to the next; OK draws the sheet.
#include "model/design.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "printing/printing.h"

DialogRecord PrintDesignDialog;

namespace {

const ControlLayout PrintDesignControls[] = {
    {PrintDesignerBox, ControlEdit, "", 86, 19, 192, 20},
    {302, ControlStatic, "Created by", 13, 23, 70, 20},
    {303, ControlStatic, "Design Name", 13, 52, 70, 20},
    {PrintNameBox, ControlEdit, "", 86, 48, 75, 20},
    {305, ControlStatic, "Date", 13, 81, 70, 20},
    {PrintDateBox, ControlEdit, "", 86, 77, 70, 20},
    {317, ControlGroupBox, "", 5, 102, 265, 32},
    {PrintAutomaticRadio, ControlRadioFirst, "Automatic", 13, 110, 70, 20},
    {PrintPortraitRadio, ControlRadio, "Portrait", 88, 110, 70, 20},
    {PrintLandscapeRadio, ControlRadio, "Landscape", 167, 110, 70, 20},
    {PrintFitCheck, ControlCheckBox, "Fit to 1 Page", 13, 175, 81, 17},
    {PrintGuideMarksCheck, ControlCheckBox, "Include Guide Marks", 13, 200, 136, 21},
    {324, ControlGroupBox, "", 5, 223, 310, 59},
    {Print3DViewCheck, ControlCheckBox, "Include 3D View", 13, 232, 136, 21},
    {PrintSmallRadio, ControlRadioFirst, "Small", 13, 257, 70, 20},
    {PrintSmallRadio + 1, ControlRadio, "Medium", 88, 257, 70, 20},
    {PrintSmallRadio + 2, ControlRadio, "Large", 163, 257, 70, 20},
    {PrintSmallRadio + 3, ControlRadio, "XLarge", 238, 257, 70, 20},
    {PrintOkButton, ControlButton, "OK", 165, 300, 70, 20},
    {PrintCancelButton, ControlButton, "Cancel", 242, 300, 70, 20},
};

// Half the side of the square picture for Small, Medium, Large and XLarge.
constexpr float PictureHalfSizes[4] = {1.5f, 2.25f, 3.0f, 3.75f};

// Line widths of the axis, the major grid lines and the outline by sheet units (not 2.54 times
// the inch widths on centimetre sheets).
struct LineWidths {
    int32_t grid, axis, outline;
};
constexpr LineWidths SheetLineWidths[2] = {{1, 2, 3}, {3, 6, 8}};

// A text field keeps at most 255 bytes, cut where no character is split.
std::string Field(const std::string& text) {
    if (text.size() <= size_t(TextFieldMax)) return text;
    size_t end = TextFieldMax;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

void ChoosePictureSize(int32_t size) {
    int32_t index = size < 0 ? 0 : size > 3 ? 3 : size;
    PrintState.pictureSize = size;
    PrintState.pictureHalfSize = PictureHalfSizes[index];
}

void ShowChoices() {
    PrintLayout& p = PrintState;
    CenterDialog(PrintDesignDialog);
    SetControlText(PrintDesignDialog, PrintDesignerBox, DesignerName);
    SetControlText(PrintDesignDialog, PrintNameBox, DesignName);
    SetControlText(PrintDesignDialog, PrintDateBox, DateText());
    // Guide marks show checked whenever the dialog opens, and so they are drawn unless unchecked
    // again.
    SetButtonState(PrintDesignDialog, PrintGuideMarksCheck, true);
    p.includeGuideMarks = 1;
    // A print with Automatic leaves the resolved orientation; the flag brings Automatic back.
    if (p.automaticOrientation == 1 || p.orientation == 0) {
        SetButtonState(PrintDesignDialog, PrintAutomaticRadio, true);
        p.orientation = 0;
        p.automaticOrientation = 1;
    } else {
        SetButtonState(PrintDesignDialog,
                       p.orientation == 1 ? PrintPortraitRadio : PrintLandscapeRadio, true);
        p.automaticOrientation = 0;
    }
    SetButtonState(PrintDesignDialog, PrintFitCheck, p.fitToOnePage == 1);
    SetButtonState(PrintDesignDialog, Print3DViewCheck, p.include3DView == 1);
    int32_t shown = p.pictureSize < 0 ? 0 : p.pictureSize > 2 ? 3 : p.pictureSize;
    SetButtonState(PrintDesignDialog, PrintSmallRadio + shown, true);
    ChoosePictureSize(p.pictureSize);
    const LineWidths& widths = SheetLineWidths[p.sheetUnits == 1 ? 1 : 0];
    p.gridLineWidth = widths.grid;
    p.axisLineWidth = widths.axis;
    p.outlineLineWidth = widths.outline;
}

void TakeNames() {
    DesignerName = Field(GetControlText(PrintDesignDialog, PrintDesignerBox));
    DesignName = Field(GetControlText(PrintDesignDialog, PrintNameBox));
}

int32_t Checked(int id) { return GetButtonState(PrintDesignDialog, id) ? 1 : 0; }

void Clicked(int id) {
    PrintLayout& p = PrintState;
    switch (id) {
        case PrintAutomaticRadio:
            p.orientation = 0;
            p.automaticOrientation = 1;
            break;
        case PrintPortraitRadio:
        case PrintLandscapeRadio:
            p.orientation = id == PrintPortraitRadio ? 1 : 2;
            p.automaticOrientation = 0;
            break;
        case PrintFitCheck:
            p.fitToOnePage = Checked(PrintFitCheck);
            break;
        case PrintGuideMarksCheck:
            p.includeGuideMarks = Checked(PrintGuideMarksCheck);
            break;
        case Print3DViewCheck:
            p.include3DView = Checked(Print3DViewCheck);
            break;
        case PrintSmallRadio:
        case PrintSmallRadio + 1:
        case PrintSmallRadio + 2:
        case PrintSmallRadio + 3:
            ChoosePictureSize(id - PrintSmallRadio);
            break;
        case PrintOkButton:
            TakeNames();
            PrintDate = Field(GetControlText(PrintDesignDialog, PrintDateBox));
            CloseDialog(PrintDesignDialog, DialogOk);
            PrintConstructionSheet();
            break;
        case PrintCancelButton:
            CloseDialog(PrintDesignDialog, DialogCancel);
            break;
        default:
            break;
    }
}

}  // namespace

void PrintDesign() {
    DesignName = "Object";
    PrintState.sheetUnits = MetricUnits;
    ComputeDesignExtents();
    ShowModalDialog(PrintDesignDialog, nullptr);
}

void CreatePrintDesignDialog() {
    CreateDialogRecord(PrintDesignDialog, 0, 0, 335, 335, 0, nullptr, "Print Design",
                       PrintDesignDialogProc);
    AddControls(PrintDesignDialog, PrintDesignControls);
    PrintLayout& p = PrintState;
    p.orientation = 0;
    p.automaticOrientation = 1;
    p.fitToOnePage = 0;
    p.fitsAtFullSize = 0;
    p.includeGuideMarks = 1;
    p.include3DView = 1;
    p.pictureSize = 1;
}

int PrintDesignDialogProc() {
    switch (CurrentMessage.id) {
        case MsgInitDialog:
            ShowChoices();
            break;
        case MsgClose:
            // The close box keeps the typed names and prints nothing.
            TakeNames();
            CloseDialog(PrintDesignDialog, DialogOk);
            break;
        case MsgControl:
            if (CurrentMessage.notifyCode == 0) Clicked(CurrentMessage.controlId);
            break;
        default:
            break;
    }
    return 0;
}
