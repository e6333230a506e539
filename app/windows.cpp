// The program's windows: the main window with the "3D View" and "Front View" side by side, their
// tool bars from the image strips beside the program, and the layout on every size change.
#include "windows/windows.h"

#include "app/app.h"
#include "app/toolbars.h"
#include "model/units.h"
#include "platform/toolkit.h"
#include "preview3d/preview3d.h"

namespace {

// A tool bar along the top of its frame, one push button per row of its table.
void BuildToolBar(ToolBarRecord& toolBar, WindowRecord& frame, int id, const ToolBarTable& table) {
    ImageHandle strip = LoadImageFile(GetProgramFilesPath() + table.strip, true);
    // The buffer holds 16 ids, so a table may have at most 16 rows.
    int ids[16];
    for (int i = 0; i < table.count; ++i) ids[i] = table.buttons[i].id;
    CreateToolBar(toolBar, frame, id, strip, ids, table.count);
    // Tool tips are set by button position, counted from 0, not by command id, so the bar must
    // already have its buttons.
    for (int i = 0; i < table.count; ++i)
        ControlCommand(toolBar, ToolBarSetToolTip, i, 0, table.buttons[i].toolTip);
    ControlCommand(toolBar, ToolBarSetImageSize, 32, 32, "");
    ControlCommand(toolBar, ToolBarSetButtonSize, 39, 39, "");
    ControlCommand(toolBar, ToolBarSetTextList, 0, 0, "||");
    ControlCommand(toolBar, ToolBarAutoSize, 0, 0, "");
}

}  // namespace

// Gives each view half the screen width less 32 pixels, and caps the height at that width. A 1920
// × 1080 screen gives 944 × 944, since 1026 is cut to 944. A 2560 × 1080 screen gives 1264 × 1026,
// so the start layout need not be square.
ViewLayout StartViewLayout(int screenWidth, int screenHeight) {
    int h = RoundHalfEven(0.95 * screenHeight);
    int w = screenWidth - 32;
    // Here w is still the width of both views together; it is halved only after this test.
    if (w / 2 < h) h = w / 2;
    w = w / 2;
    return {w, h};
}

// Unlike StartViewLayout, the smaller limit sets both sides: 2560 × 1080 gives 1026, not 1264 ×
// 1026.
int SquareViewSide(int windowWidth, int windowHeight) {
    int s = RoundHalfEven(0.95 * windowHeight);
    if ((windowWidth - 32) / 2 < s) s = (windowWidth - 32) / 2;
    return s;
}

// Parents are opened before their children, and the tool bars come after both frames. A failed 3D
// screen returns false before the Front View and the tool bars are made.
bool OpenMainWindows() {
    int screenWidth = 0, screenHeight = 0;
    GetScreenSize(screenWidth, screenHeight);
    OpenWindow(MainWindow, nullptr, 0, 0, screenWidth, screenHeight, "Spindora", WindowMain,
               MainWindowProc);
    CenterWindow(MainWindow);
    BuildMenuBar();

    ViewLayout view = StartViewLayout(screenWidth, screenHeight);
    int w = view.width, h = view.height;
    // Both frames have the same size, so one client rectangle serves the 3D screen and the canvas.
    Rect client = FrameClientRect(w, h);
    OpenWindow(PreviewFrame, &MainWindow, 0, 0, w, h, "3D View", WindowToolFrame, PreviewFrameProc);
    if (!OpenScreenWindow(PreviewScreen, &PreviewFrame, client.x, client.y, client.width,
                          client.height, "3D View", true, PreviewScreenProc))
        return false;
    OpenWindow(FrontViewFrame, &MainWindow, w, 0, w, h, "Front View", WindowToolFrame,
               FrontViewFrameProc);
    OpenWindow(FrontViewCanvas, &FrontViewFrame, client.x, client.y, client.width, client.height,
               "Front View", WindowCanvas, FrontViewCanvasProc);
    CreateViewToolbars();
    ShowMaximized(MainWindow);
    return true;
}

void CreateViewToolbars() {
    BuildToolBar(PreviewToolBar, PreviewFrame, PreviewToolBarId, PreviewToolBarTable);
    BuildToolBar(FrontViewToolBar, FrontViewFrame, FrontViewToolBarId, FrontToolBarTable);
}

// Works from the main window's current size, not the screen's. At 1920 × 1080 the frames start at
// x = 0 and 944 and end at 1888, which leaves the 32 pixels free.
void ArrangeViewWindows() {
    Rect outer = GetControlRect(MainWindow);
    int s = SquareViewSide(outer.width, outer.height);
    SetControlRect(PreviewFrame, 0, 0, s, s);
    SetControlRect(FrontViewFrame, s, 0, s, s);
    Rect client = FrameClientRect(s, s);
    SetControlRect(PreviewScreen, client.x, client.y, client.width, client.height);
    SetControlRect(FrontViewCanvas, client.x, client.y, client.width, client.height);
    ResetScreen(PreviewScreen, s, s);
}
