// The rows of the two tool bars: the 3D View's buttons turn the model and move the camera, the
// Front View's make and flip designs, arm the scale tool, and zoom and pan the view.
#include "app/toolbars.h"

#include "blocks/blocks.h"
#include "editing/editing.h"
#include "generation/generation.h"
#include "model/lookup.h"
#include "model/records.h"
#include "model/state.h"
#include "preview3d/preview3d.h"
#include "views/views.h"
#include "windows/windows.h"

namespace {

// Zooming evaluates the front profile twice before the rebuild.
void ZoomFrontView(int32_t direction) {
    ZoomProfileView(direction);
    Refresh(RefreshFrontTwice);
}

void PanFrontView(int32_t dx, int32_t dy) {
    ProfileViewPanX += dx;
    ProfileViewPanY += dy;
    Refresh(RefreshFront);
}

void ResetFrontView() {
    ProfileViewPanX = ProfileViewPanY = 0;
    ProfileViewZoomX = ProfileViewZoomY = 1.0f;
    Refresh(RefreshFront);
}

// Moving the camera down lifts the model on the screen, and moving it right shifts the model
// left: the buttons are named after what the model does.
const ToolButton PreviewButtons[] = {
    {PreviewBtnRotateRight, ToolIcon::RotateRight, "Rotate to Right",
     [] { StepModelSpin(ModelSpinAngle, -5); }},
    {PreviewBtnRotateLeft, ToolIcon::RotateLeft, "Rotate to Left",
     [] { StepModelSpin(ModelSpinAngle, 5); }},
    {PreviewBtnTiltForward, ToolIcon::TiltForward, "Tilt Forward",
     [] { StepModelTilt(ModelTiltAngle, -2); }},
    {PreviewBtnTiltBack, ToolIcon::TiltBack, "Tilt Back", [] { StepModelTilt(ModelTiltAngle, 2); }},
    {PreviewBtnZoomIn, ToolIcon::ZoomIn, "Zoom In", [] { dxMoveCamera(PreviewCamera, 0, 10); }},
    {PreviewBtnZoomOut, ToolIcon::ZoomOut, "Zoom Out", [] { dxMoveCamera(PreviewCamera, 0, -10); }},
    {PreviewBtnMoveUp, ToolIcon::MoveUp, "Move Up", [] { StepCameraHeight(CameraHeight, -5); }},
    {PreviewBtnMoveDown, ToolIcon::MoveDown, "Move Down",
     [] { StepCameraHeight(CameraHeight, 5); }},
    {PreviewBtnMoveLeft, ToolIcon::MoveLeft, "Move Left",
     [] { dxMoveCamera(PreviewCamera, 2, 0); }},
    {PreviewBtnMoveRight, ToolIcon::MoveRight, "Move Right",
     [] { dxMoveCamera(PreviewCamera, -2, 0); }},
    {PreviewBtnResetCamera, ToolIcon::Home, "Reset Camera to Default", ResetPreview},
};

// A scale button only arms its mode: the next press in the canvas performs it.
const ToolButton FrontButtons[] = {
    {FrontBtnGenerateNewDesign, ToolIcon::Dice, "Generate New Design",
     [] { NewDesignForView(ViewSide); }},
    {FrontBtnFlipDesign, ToolIcon::Flip, "Flip Design", FlipDesign},
    {FrontBtnScaleAll, ToolIcon::ScaleAll, "Scale All", [] { DimensionScaleMode = 3; }},
    {FrontBtnScaleHeight, ToolIcon::ScaleHeight, "Scale Height", [] { DimensionScaleMode = 2; }},
    {FrontBtnScaleWidth, ToolIcon::ScaleWidth, "Scale Width", [] { DimensionScaleMode = 1; }},
    {FrontBtnZoomIn, ToolIcon::ZoomIn, "Zoom In", [] { ZoomFrontView(1); }},
    {FrontBtnZoomOut, ToolIcon::ZoomOut, "Zoom Out", [] { ZoomFrontView(-1); }},
    {FrontBtnMoveUp, ToolIcon::MoveUp, "Move Up", [] { PanFrontView(0, -20); }},
    {FrontBtnMoveDown, ToolIcon::MoveDown, "Move Down", [] { PanFrontView(0, 20); }},
    {FrontBtnMoveLeft, ToolIcon::MoveLeft, "Move Left", [] { PanFrontView(-20, 0); }},
    {FrontBtnMoveRight, ToolIcon::MoveRight, "Move Right", [] { PanFrontView(20, 0); }},
    {FrontBtnResetView, ToolIcon::Home, "Reset View to Default", ResetFrontView},
};

}  // namespace

const ToolBarTable PreviewToolBarTable = {"3Dwindowbuttons4.bmp", PreviewButtons,
                                          int(std::size(PreviewButtons))};
const ToolBarTable FrontToolBarTable = {"frontwindowbuttons.bmp", FrontButtons,
                                        int(std::size(FrontButtons))};

bool RunToolButton(const ToolBarTable& table, int id) {
    const ToolButton* button = FindRow(table.buttons, table.count, id);
    if (button) button->action();
    return button != nullptr;
}
