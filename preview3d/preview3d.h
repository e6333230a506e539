// The 3D View: the render of one frame, the navigation steps of the model and the camera, and the
// handlers of the "3D View" window and its 3D screen.
#pragma once

#include <cstdint>

// ---- Scene and render ----------------------------------------------------------------------------

// A colour value: red, green, blue and alpha from 0 to 1.
struct ColorValue {
    float r, g, b, a;
};
// Converts a COLORREF (0x00BBGGRR) into a colour value with alpha 0.2.
ColorValue ColorFromRgb(uint32_t color);
// Renders and presents one frame, then dispatches every waiting window message.
void RenderFrame();

// ---- Navigation ----------------------------------------------------------------------------------

// Sets the model tilt to angle + 0.05 × step radians.
void StepModelTilt(float angle, float step);
// Sets the model spin to angle + 0.05 × step radians.
void StepModelSpin(float angle, float step);
// Sets the camera height to height + step.
void StepCameraHeight(float height, float step);
// Moves the camera along its own right and view vectors.
void MoveCameraBy(float sideways, float forward);

// ---- Window handlers -----------------------------------------------------------------------------

int PreviewFrameProc();
int PreviewScreenProc();
