// The one definition of the program's window and tool-bar records.
#include "model/windows.h"

WindowRecord MainWindow;
WindowRecord PreviewFrame;
WindowRecord PreviewScreen;
WindowRecord FrontViewFrame;
WindowRecord FrontViewCanvas;
WindowRecord SideViewWindow;
WindowRecord TopViewWindow;

ToolBarRecord PreviewToolBar;
ToolBarRecord FrontViewToolBar;
