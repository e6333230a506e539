// The navigation of the 3D View: the model tilts (with its lights) and spins about its own
// axis in steps of 0.05 radian, the camera rises and sinks with its look-at point, the wheel and
// a drag move the camera, and the reset puts everything back to the start view.
#include "model/state.h"
#include "preview3d/preview3d.h"

void StepModelTilt(float angle, float step) {
    ModelTiltAngle = angle + step * 0.05f;
    dxRotateObject(ModelFrame, ModelTiltAngle, 0, 0);
}

void StepModelSpin(float angle, float step) {
    ModelSpinAngle = angle + step * 0.05f;
    dxRotateObject(ModelMesh, 0, ModelSpinAngle, 0);
}

void StepCameraHeight(float height, float step) {
    CameraHeight = height + step;
    dxSetCameraY(PreviewCamera, CameraHeight);
}

void ResetPreview() {
    ModelTiltAngle = 0;
    CameraHeight = 0;
    ModelSpinAngle = 0;
    dxOrientObject(ModelFrame, 0, 0, 1, 0, 1, 0);
    dxOrientObject(ModelMesh, 0, 0, 1, 0, 1, 0);
    dxPositionCamera(PreviewCamera, 0, 0, -150);
    dxOrientCamera(PreviewCamera, 0, 0, 1, 0, 1, 0);
    dxMoveCamera(PreviewCamera, 0, -100);
    StepCameraHeight(CameraHeight, 40);
}

void WheelCamera() {
    dxMoveCamera(PreviewCamera, 0, (CurrentMessage.wParam & WheelTowardUser) ? 5.0f : -5.0f);
}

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
