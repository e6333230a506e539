// The handlers of the "3D View" window and of its 3D screen.
#include "model/state.h"
#include "model/windows.h"
#include "preview3d/preview3d.h"

int PreviewFrameProc() {
    switch (CurrentMessage.id) {
        case MsgSize: {
            // The tool bar follows the new width; the 3D screen fills the rest below it.
            ControlCommand(PreviewToolBar, ToolBarAutoSize, 0, 0, "");
            Rect frame = GetControlRect(PreviewFrame);
            int w = frame.width, h = frame.height;
            SetControlRect(PreviewScreen, 0, 45, w - 15, h - 80);
            break;
        }
        default:
            break;
    }
    return 0;
}

int PreviewScreenProc() {
    switch (CurrentMessage.id) {
        case MsgSize:
            ResetScreen(PreviewScreen, GetWindowWidth(PreviewScreen),
                        GetWindowHeight(PreviewScreen));
            break;
        default:
            break;
    }
    return 0;
}
