// The navigation steps of the 3D View: tilt and spin of the model in steps of 0.05 radian, the
// camera's height and its moves along its own axes.
#include "model/state.h"
#include "preview3d/preview3d.h"

void StepModelTilt(float angle, float step) { ModelTiltAngle = angle + 0.05f * step; }

void StepModelSpin(float angle, float step) { ModelSpinAngle = angle + 0.05f * step; }

void StepCameraHeight(float height, float step) { CameraHeight = height + step; }

void MoveCameraBy(float, float) {
    // The camera object arrives with the 3D scene; until then there is nothing to move.
}
