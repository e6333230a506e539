// The dialogs the program builds once at start-up and keeps hidden until a command shows them,
// in the order they are built, and the handler that the small value-entry dialogs share.
#include "app/dialogs.h"

#include "app/app.h"
#include "files/files.h"
#include "generation/generation.h"
#include "model/state.h"
#include "model/units.h"
#include "platform/textfile.h"
#include "preview3d/preview3d.h"

const DialogEntry ShellDialogs[ShellDialogCount] = {
    {&ScaleDialog, &ScaleLayout},
    {&FeatureSizeDialog, &FeatureSizeLayout},
    {&WoodSizeDialog, &WoodSizeLayout},
    {&TemplateLocationDialog, &TemplateLocationLayout},
    {&DotLocationDialog, &DotLocationLayout},
    {&DrillSizeDialog, &DrillSizeLayout},
    {&LightControlsDialog, &LightControlsLayout},
    {&WallThicknessDialog, &WallThicknessLayout},
    {&ProfileSmoothnessDialog, &ProfileSmoothnessLayout},
    {&BlockCountDialog, &BlockCountLayout},
    {&ColorsDialog, &ColorsLayout},
};

void CreateDialogs() {
    for (const DialogEntry& entry : ShellDialogs)
        CreateDialogFromLayout(*entry.record, *entry.layout);
}

int HandleValueDialog(const ValueDialog& dialog) {
    DialogRecord& record = *dialog.record;
    switch (CurrentMessage.id) {
        case MsgInitDialog:
            CenterDialog(record);
            dialog.show();
            break;
        case MsgClose:
            CloseDialog(record, DialogCancel);
            break;
        case MsgControl: {
            // Only a click acts, not the other notices a button may send.
            if (CurrentMessage.notifyCode != 0) break;
            int id = CurrentMessage.controlId;
            if (id == dialog.okButton) {
                dialog.store();
                CloseDialog(record, DialogOk);
                if (dialog.afterOk) dialog.afterOk();
                // A modeless dialog's OK is an action of its own, outside any menu pick.
                SnapshotIfDesignChanged();
                ShowMenuStates();
            } else if (id == dialog.cancelButton) {
                CloseDialog(record, DialogCancel);
            } else if (dialog.click) {
                dialog.click(id);
            }
            break;
        }
        default:
            break;
    }
    return 0;
}

void ShowNumber(DialogRecord& dialog, int id, double value) {
    SetControlText(dialog, id, NumberToString(value));
}

double ReadNumber(const DialogRecord& dialog, int id) {
    return StringToNumber(GetControlText(dialog, id));
}

float LargestUserLength() {
    return MetricUnits ? LargestLengthInches * CentimetresPerInch : LargestLengthInches;
}

bool IsBuildingSize(double length, float (*designUnits)(float)) {
    return length > 0 && length <= LargestUserLength() &&
           designUnits(static_cast<float>(length)) >= 1.0f;
}
