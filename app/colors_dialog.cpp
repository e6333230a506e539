// The "Set Colors" dialog: a swatch and a label for each of the 20 user colours, the Front View's
// on the left and the printed sheet's on the right. A picked colour takes effect at once; Cancel
// puts back the colours the dialog opened with.
#include <array>
#include <iterator>

#include "app/dialogs.h"
#include "model/lookup.h"
#include "model/state.h"

DialogRecord ColorsDialog;

constexpr ColorSwatchRow ColorSwatchRows[ColorSwatchCount] = {
    {309, 308, 0, 0, SlotDesignOutline},   {310, 311, 0, 1, SlotSelectedBlock},
    {312, 313, 0, 2, SlotSquareDots},      {314, 315, 0, 3, SlotHollowDots1},
    {316, 317, 0, 4, SlotHollowDots2},     {318, 319, 0, 5, SlotHollowDots3},
    {320, 321, 0, 6, SlotMajorGrid},       {322, 323, 0, 7, SlotMinorGrid},
    {324, 325, 0, 8, SlotViewText},        {326, 327, 0, 10, SlotPreviewBackground},
    {346, 347, 0, 11, SlotWoodOutline},    {328, 329, 0, 12, SlotTemplateOutline},
    {330, 331, 1, 0, SlotPrintOutline},    {332, 333, 1, 1, SlotPrintAxis},
    {334, 335, 1, 2, SlotPrintMajorGrid},  {336, 337, 1, 3, SlotPrintMinorGrid},
    {338, 339, 1, 4, SlotBlockGuideMarks}, {340, 341, 1, 5, SlotContourGuideMarks},
    {342, 343, 1, 6, SlotPrintText},       {344, 345, 1, 7, SlotPrintWarningText},
};

namespace {

// The swatches and labels stand on a grid: 25 pixels a row, swatches 30 left of their labels.
constexpr int ColumnX[2] = {10, 180};
constexpr int OtherColorsRow = 10;  // the rows under "Other Colors:" have wider labels

constexpr int ColorsControlCount = 3 + 2 * ColorSwatchCount + 3;

constexpr std::array<ControlLayout, ColorsControlCount> ColorsControlsOf() {
    std::array<ControlLayout, ColorsControlCount> controls{};
    int n = 0;
    controls[n++] = {303, ControlStatic, "Front View Colors:", 10, 5, 100, 20};
    controls[n++] = {304, ControlStatic, "Print View Colors:", 180, 5, 100, 20};
    controls[n++] = {305, ControlStatic, "Other Colors:", 10, 255, 100, 20};
    for (const ColorSwatchRow& row : ColorSwatchRows) {
        int x = ColumnX[row.column];
        int labelWidth = row.column == 0 && row.row >= OtherColorsRow ? 130 : 100;
        controls[n++] = {row.id, ControlColorSwatch, "", x, 25 + 25 * row.row, 20, 20};
        controls[n++] = {row.labelId, ControlStatic,     ColorSlotTable[row.slot].caption,
                         x + 30,      30 + 25 * row.row, labelWidth,
                         20};
    }
    controls[n++] = {
        RestoreColorsButton, ControlButton, "Restore Default Colors", 180, 275, 155, 20};
    controls[n++] = {ColorsOkButton, ControlButton, "OK", 180, 300, 70, 20};
    controls[n++] = {ColorsCancelButton, ControlButton, "Cancel", 265, 300, 70, 20};
    return controls;
}

constexpr std::array<ControlLayout, ColorsControlCount> ColorsControls = ColorsControlsOf();

constexpr uint32_t Black = 0x000000;
constexpr uint32_t RestoreButtonGrey = 0xAFAFAF;  // red, green and blue 175
constexpr uint32_t OkButtonGrey = 0xC8C8C8;       // 200

void ShowSwatches() {
    for (const ColorSwatchRow& row : ColorSwatchRows)
        SetControlColor(ColorsDialog, row.id, CurrentColor(row.slot), Black);
}

void InitColors() {
    CenterDialog(ColorsDialog);
    SetControlColor(ColorsDialog, RestoreColorsButton, RestoreButtonGrey, Black);
    SetControlColor(ColorsDialog, ColorsOkButton, OkButtonGrey, Black);
    SetControlColor(ColorsDialog, ColorsCancelButton, OkButtonGrey, Black);
    ShowSwatches();
    SavedColors = CurrentColors;
}

void CancelColors() {
    CloseDialog(ColorsDialog, DialogCancel);
    CurrentColors = SavedColors;
}

// The colour request opens over this dialog, the modal window then active; a cancelled request
// changes nothing.
void PickColor(const ColorSwatchRow& row) {
    int64_t picked = ColorRequest(nullptr, CurrentColor(row.slot));
    if (picked < 0) return;
    CurrentColor(row.slot) = static_cast<uint32_t>(picked);
    SetControlColor(ColorsDialog, row.id, CurrentColor(row.slot), Black);
}

void ClickColors(int id) {
    if (id == ColorsOkButton) {
        CloseDialog(ColorsDialog, DialogOk);
    } else if (id == ColorsCancelButton) {
        CancelColors();
    } else if (id == RestoreColorsButton) {
        ResetCurrentColors();
        ShowSwatches();
    } else {
        if (const ColorSwatchRow* row = FindRow(ColorSwatchRows, id)) PickColor(*row);
    }
}

}  // namespace

const DialogLayout ColorsLayout = {
    "Set Colors", 350, 360, nullptr, ColorsDialogProc, ColorsControls.data(), ColorsControlCount};

int ColorsDialogProc() {
    switch (CurrentMessage.id) {
        case MsgInitDialog:
            InitColors();
            break;
        case MsgClose:
            CancelColors();
            break;
        case MsgControl:
            if (CurrentMessage.notifyCode == 0) ClickColors(CurrentMessage.controlId);
            break;
        default:
            break;
    }
    return 0;
}
