// The modeless "Light Controls" dialog: two sliders move the key light nearer or farther and change
// how fast its light falls off, while the 3D View keeps rendering; Cancel puts back the values the
// dialog opened with.
#include <cmath>
#include <iterator>

#include "model/state.h"
#include "platform/textfile.h"
#include "preview3d/preview3d.h"

// Messages enter through LightControlsDialogProc, and LightDistance and LightIntensity hold the
// state behind the controls. Scrolling and OK copy slider positions into those settings; Cancel
// and Restore set them first and then refresh the controls from them. Either way UpdateKeyLight
// follows, since it is what passes the settings on to the light.
DialogRecord LightControlsDialog;

namespace {

const ControlLayout LightControls[] = {
    {350, ControlStatic, "Light Distance", 6, 10, 200, 20},
    {LightDistanceSlider, ControlSlider, "", 6, 35, 101, 16},
    {LightDistanceBox, ControlEdit, "Edit1", 130, 33, 70, 20},
    {353, ControlStatic, "Light Intensity", 6, 65, 200, 20},
    {LightIntensitySlider, ControlSlider, "", 6, 90, 101, 16},
    {LightIntensityBox, ControlEdit, "Edit2", 130, 88, 70, 20},
    {LightRestoreButton, ControlButton, "Restore Default Lights", 122, 130, 152, 20},
    {LightOkButton, ControlButton, "OK", 122, 160, 70, 20},
    {LightCancelButton, ControlButton, "Cancel", 205, 160, 70, 20},
};

// Both sliders and their echo boxes show the current settings.
void ShowLightSettings() {
    SetScrollBarPosition(LightControlsDialog, LightDistanceSlider, LightDistance);
    SetControlText(LightControlsDialog, LightDistanceBox, NumberToString(LightDistance));
    // The slider holds whole numbers, so a fractional intensity is rounded for it (300.4 gives
    // 300), while the box below shows the unrounded value.
    SetScrollBarPosition(LightControlsDialog, LightIntensitySlider,
                         int(std::nearbyint(LightIntensity)));
    SetControlText(LightControlsDialog, LightIntensityBox, NumberToString(LightIntensity));
}

// The settings follow the sliders at once, so the next frame shows the change.
void ApplySliders() {
    // Both sliders are read whichever one moved, so scrolling the distance also replaces a
    // fractional intensity with its slider's whole position.
    LightDistance = GetScrollBarPosition(LightControlsDialog, LightDistanceSlider);
    LightIntensity = float(GetScrollBarPosition(LightControlsDialog, LightIntensitySlider));
    SetControlText(LightControlsDialog, LightDistanceBox, NumberToString(LightDistance));
    SetControlText(LightControlsDialog, LightIntensityBox, NumberToString(LightIntensity));
    UpdateKeyLight();
}

// The saved values come from the settings, not the sliders, so Cancel brings back an intensity
// with its fraction intact.
void InitLightControls() {
    CenterDialog(LightControlsDialog);
    SetScrollBarRange(LightControlsDialog, LightDistanceSlider, 1, 1500);
    SetScrollBarRange(LightControlsDialog, LightIntensitySlider, 2, 5000);
    ShowLightSettings();
    SavedLightDistance = LightDistance;
    SavedLightIntensity = LightIntensity;
}

// Page steps move a slider by 5.
void ScrollSlider(int id) {
    int position = GetScrollBarPosition(LightControlsDialog, id);
    // The slider must take its new position first, because ApplySliders reads the settings back
    // from the sliders.
    SetScrollBarPosition(LightControlsDialog, id, ScrolledPosition(position, 5));
    ApplySliders();
}

void ClickLightButton(int id) {
    switch (id) {
        case LightOkButton:
            LightIntensity = float(GetScrollBarPosition(LightControlsDialog, LightIntensitySlider));
            LightDistance = GetScrollBarPosition(LightControlsDialog, LightDistanceSlider);
            UpdateKeyLight();
            CloseDialog(LightControlsDialog, DialogOk);
            break;
        case LightCancelButton:
            LightDistance = SavedLightDistance;
            LightIntensity = SavedLightIntensity;
            // ShowLightSettings reads the settings, so they have to be restored before it runs.
            ShowLightSettings();
            UpdateKeyLight();
            CloseDialog(LightControlsDialog, DialogCancel);
            break;
        // Restore leaves the dialog open and the saved values untouched, so a later Cancel still
        // returns to the opening state.
        case LightRestoreButton:
            LightDistance = DefaultLightDistance;
            LightIntensity = DefaultLightIntensity;
            ShowLightSettings();
            UpdateKeyLight();
            break;
        default:
            break;
    }
}

}  // namespace

const DialogLayout LightControlsLayout = {"Light Controls",
                                          300,
                                          200,
                                          nullptr,
                                          LightControlsDialogProc,
                                          LightControls,
                                          int(std::size(LightControls))};

// Only z follows the distance; x and y stay fixed. Attenuation is the reciprocal of the intensity,
// so 200 gives 0.005 and a larger intensity fades more slowly. The intensity must not be zero; the
// slider's range starts at 2, giving at most 0.5.
void UpdateKeyLight() {
    dxPositionObject(KeyLight, -420, 240, -float(LightDistance));
    dxSetLightAttenuation(KeyLight, 0, 1.0f / LightIntensity, 0);
}

int LightControlsDialogProc() {
    switch (CurrentMessage.id) {
        case MsgInitDialog:
            InitLightControls();
            break;
        case MsgClose:
            // Closing the window keeps whatever the sliders have already applied; only the Cancel
            // button goes back.
            CloseDialog(LightControlsDialog, DialogOk);
            break;
        case MsgHScroll:
            if (CurrentMessage.controlId == LightDistanceSlider ||
                CurrentMessage.controlId == LightIntensitySlider)
                ScrollSlider(CurrentMessage.controlId);
            break;
        case MsgControl:
            // Code 0 is a button click; an edit box reports text changes with other codes, which
            // are ignored here.
            if (CurrentMessage.notifyCode == 0) ClickLightButton(CurrentMessage.controlId);
            break;
        default:
            break;
    }
    return 0;
}
