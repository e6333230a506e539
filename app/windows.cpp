// The program's windows: the main window with the "3D View" and "Front View" side by side, their
// tool bars from the image strips beside the program, the layout on every size change, the
// design extents read off the evaluated outline, a new design asked for from a view, and the 3D
// View put back to its start view.
#include "model/windows.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "generation/random.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "preview3d/preview3d.h"
#include "views/views.h"

namespace {

struct ToolBarButton {
    int id;
    const char* toolTip;
};

const ToolBarButton PreviewButtons[] = {
    {201, "Rotate to Right"},
    {202, "Rotate to Left"},
    {203, "Tilt Forward"},
    {204, "Tilt Back"},
    {205, "Zoom In"},
    {206, "Zoom Out"},
    {207, "Move Up"},
    {208, "Move Down"},
    {209, "Move Left"},
    {210, "Move Right"},
    {211, "Reset Camera to Default"},
};

const ToolBarButton FrontButtons[] = {
    {221, "Generate New Design"},
    {222, "Flip Design"},
    {223, "Scale All"},
    {224, "Scale Height"},
    {225, "Scale Width"},
    {226, "Zoom In"},
    {227, "Zoom Out"},
    {228, "Move Up"},
    {229, "Move Down"},
    {230, "Move Left"},
    {231, "Move Right"},
    {232, "Reset View to Default"},
};

struct ToolBarLayout {
    ToolBarRecord* toolBar;
    WindowRecord* frame;
    int id;
    const char* strip;
    const ToolBarButton* buttons;
    int buttonCount;
};

void BuildToolBar(const ToolBarLayout& bar) {
    ImageHandle strip = LoadImageFile(GetStartPath() + bar.strip, true);
    int ids[16];
    for (int i = 0; i < bar.buttonCount; ++i) ids[i] = bar.buttons[i].id;
    CreateToolBar(*bar.toolBar, *bar.frame, bar.id, strip, ids, bar.buttonCount);
    for (int i = 0; i < bar.buttonCount; ++i)
        ControlCommand(*bar.toolBar, ToolBarSetToolTip, i, 0, bar.buttons[i].toolTip);
    ControlCommand(*bar.toolBar, ToolBarSetImageSize, 32, 32, "");
    ControlCommand(*bar.toolBar, ToolBarSetButtonSize, 39, 39, "");
    ControlCommand(*bar.toolBar, ToolBarSetTextList, 0, 0, "||");
    ControlCommand(*bar.toolBar, ToolBarAutoSize, 0, 0, "");
}

int RoundToInt(double v) { return int(std::nearbyint(v)); }

}  // namespace

ViewLayout StartViewLayout(int screenWidth, int screenHeight) {
    int h = RoundToInt(0.95 * screenHeight);
    int w = screenWidth - 32;
    if (w / 2 < h) h = w / 2;
    w = w / 2;
    return {w, h};
}

int SquareViewSide(int windowWidth, int windowHeight) {
    int s = RoundToInt(0.95 * windowHeight);
    if ((windowWidth - 32) / 2 < s) s = (windowWidth - 32) / 2;
    return s;
}

bool OpenMainWindows() {
    int screenWidth = 0, screenHeight = 0;
    GetScreenSize(screenWidth, screenHeight);
    OpenWindow(MainWindow, nullptr, 0, 0, screenWidth, screenHeight, "Spindora", WindowMain,
               MainWindowProc);
    CenterWindow(MainWindow);
    BuildMenuBar();

    ViewLayout view = StartViewLayout(screenWidth, screenHeight);
    int w = view.width, h = view.height;
    OpenWindow(PreviewFrame, &MainWindow, 0, 0, w, h, "3D View", WindowToolFrame, PreviewFrameProc);
    if (!OpenScreenWindow(PreviewScreen, &PreviewFrame, 0, 45, w - 15, h - 80, "3D View", true,
                          PreviewScreenProc))
        return false;
    OpenWindow(FrontViewFrame, &MainWindow, w, 0, w, h, "Front View", WindowToolFrame,
               FrontViewFrameProc);
    OpenWindow(FrontViewCanvas, &FrontViewFrame, 0, 45, w - 15, h - 80, "Front View", WindowCanvas,
               FrontViewCanvasProc);
    CreateViewToolbars();
    ShowMaximized(MainWindow);
    return true;
}

void CreateViewToolbars() {
    const ToolBarLayout bars[] = {
        {&PreviewToolBar, &PreviewFrame, PreviewToolBarId, "3Dwindowbuttons4.bmp", PreviewButtons,
         int(std::size(PreviewButtons))},
        {&FrontViewToolBar, &FrontViewFrame, FrontViewToolBarId, "frontwindowbuttons.bmp",
         FrontButtons, int(std::size(FrontButtons))},
    };
    for (const ToolBarLayout& bar : bars) BuildToolBar(bar);
}

void ArrangeViewWindows() {
    Rect outer = GetControlRect(MainWindow);
    int s = SquareViewSide(outer.width, outer.height);
    SetControlRect(PreviewFrame, 0, 0, s, s);
    SetControlRect(FrontViewFrame, s, 0, s, s);
    SetControlRect(PreviewScreen, 0, 45, s - 15, s - 80);
    SetControlRect(FrontViewCanvas, 0, 45, s - 15, s - 80);
    ResetScreen(PreviewScreen, s, s);
}

void ComputeDesignExtents() {
    float radius = 0, highest = 0, lowest = 1000;
    int blocks = std::clamp(BlockCount, 0, OutlineBlocks);
    for (int b = 0; b < blocks; ++b) {
        int rows = std::clamp(DesignBlocks[b].profileSegments, 0, OutlineRows - 1);
        for (int r = 0; r <= rows; ++r) {
            const DotPoint& p = OutlinePoints[r][b][OutlineSideRight];
            if (p.x > radius) radius = std::nearbyint(p.x);
            if (std::fabs(p.y) > highest) highest = std::nearbyint(std::fabs(p.y));
            if (p.y < lowest) lowest = std::nearbyint(p.y);
        }
    }
    DesignRadius = RoundToInt(radius / 0.3175f);
    DesignHeight = RoundToInt(highest / 0.3175f);
    DesignMinHeight = RoundToInt(lowest / 0.3175f);
}

void NewDesignForView(int32_t view) {
    if (view != 0 && view != 1) return;
    NewDesign();
    ApplyModelMaterial();
    RenderFrame();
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
