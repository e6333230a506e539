// The navigation steps of the 3D View: the model tilts (with its lights) and spins about its own
// axis in steps of 0.05 radian, and the camera rises and sinks with its look-at point.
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
