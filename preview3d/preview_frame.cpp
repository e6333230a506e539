// The handlers of the "3D View" window (its tool bar, wheel and typed characters) and of its 3D
// screen (dragging with the left button, the wheel, the space key's new design, resizing the
// device).
#include "app/app.h"
#include "blocks/blocks.h"
#include "model/state.h"
#include "model/windows.h"
#include "preview3d/preview3d.h"
#include "views/views.h"

namespace {

// One tool-bar button of the 3D View and what it does.
struct PreviewButton {
    int id;
    void (*action)();
};

const PreviewButton PreviewButtons[] = {
    {201, [] { StepModelSpin(ModelSpinAngle, -5); }},    // Rotate to Right
    {202, [] { StepModelSpin(ModelSpinAngle, 5); }},     // Rotate to Left
    {203, [] { StepModelTilt(ModelTiltAngle, -2); }},    // Tilt Forward
    {204, [] { StepModelTilt(ModelTiltAngle, 2); }},     // Tilt Back
    {205, [] { dxMoveCamera(PreviewCamera, 0, 10); }},   // Zoom In
    {206, [] { dxMoveCamera(PreviewCamera, 0, -10); }},  // Zoom Out
    // Moving the camera down lifts the model on the screen, and moving it right shifts the
    // model left: the buttons are named after what the model does.
    {207, [] { StepCameraHeight(CameraHeight, -5); }},  // Move Up
    {208, [] { StepCameraHeight(CameraHeight, 5); }},   // Move Down
    {209, [] { dxMoveCamera(PreviewCamera, 2, 0); }},   // Move Left
    {210, [] { dxMoveCamera(PreviewCamera, -2, 0); }},  // Move Right
    {211, [] { ResetPreview(); }},                      // Reset Camera to Default
};

// The wheel turned toward the user moves the camera forward, turned away from the user back.
void WheelCamera() {
    dxMoveCamera(PreviewCamera, 0, (CurrentMessage.wParam & WheelTowardUser) ? 5.0f : -5.0f);
}

// One height step and one sideways step per mouse message while the left button is held,
// whatever the distance moved.
void DragCamera() {
    int dx = CurrentMessage.mouseX - LastMouseX;
    int dy = CurrentMessage.mouseY - LastMouseY;
    LastMouseX = CurrentMessage.mouseX;
    LastMouseY = CurrentMessage.mouseY;
    if (PreviewDragActive != 1) return;
    if (dy < 0) StepCameraHeight(CameraHeight, -0.3f);
    if (dy > 0) StepCameraHeight(CameraHeight, 0.3f);
    if (dx < 0) dxMoveCamera(PreviewCamera, 0.5f, 0);
    if (dx > 0) dxMoveCamera(PreviewCamera, -0.5f, 0);
}

}  // namespace

int PreviewFrameProc() {
    switch (CurrentMessage.id) {
        case MsgChar:
            if (CurrentMessage.keyCode == ' ') NewDesignForView(ViewFront);
            if (CurrentMessage.keyCode == 'F' || CurrentMessage.keyCode == 'f') FlipDesign();
            // Whatever was typed, both views show the design as it now is.
            DrawProfileView(FrontViewCanvas, ViewFront);
            BuildModelMesh();
            break;
        case MsgSize: {
            // The tool bar follows the new width; the 3D screen fills the rest below it.
            ControlCommand(PreviewToolBar, ToolBarAutoSize, 0, 0, "");
            Rect frame = GetControlRect(PreviewFrame);
            SetControlRect(PreviewScreen, 0, 45, frame.width - 15, frame.height - 80);
            break;
        }
        case MsgMouseWheel:
            WheelCamera();
            break;
        case MsgControl:
            if (CurrentMessage.notifyCode != 0) break;
            for (const PreviewButton& button : PreviewButtons)
                if (button.id == CurrentMessage.controlId) button.action();
            break;
        default:
            break;
    }
    return 0;
}

int PreviewScreenProc() {
    switch (CurrentMessage.id) {
        case MsgChar:
            if (CurrentMessage.keyCode == ' ') NewDesignForView(ViewFront);
            if (CurrentMessage.keyCode == 'F' || CurrentMessage.keyCode == 'f') FlipDesign();
            break;
        case MsgSize:
            ResetScreen(PreviewScreen, GetWindowWidth(PreviewScreen),
                        GetWindowHeight(PreviewScreen));
            break;
        case MsgLeftDown:
            LastMouseX = CurrentMessage.mouseX;
            LastMouseY = CurrentMessage.mouseY;
            PreviewDragActive = 1;
            break;
        case MsgLeftUp:
            PreviewDragActive = 0;
            break;
        case MsgMouseMove:
            DragCamera();
            break;
        case MsgMouseWheel:
            WheelCamera();
            break;
        default:
            break;
    }
    return 0;
}
