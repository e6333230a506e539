// The main window's handler: the close box asks the quit question, a size change lays the views
// out again.
#include "app/app.h"
#include "model/windows.h"
#include "platform/toolkit.h"

int MainWindowProc() {
    switch (CurrentMessage.id) {
        case MsgEnterIdle:
            break;
        case CloseRequest:
            ConfirmQuit();
            break;
        case MsgSize:
            ArrangeViewWindows();
            break;
        default:
            break;
    }
    return 0;
}
