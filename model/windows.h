// The program's window, tool-bar and dialog records: toolkit records owned by the program for the
// whole run, opened at start-up and closed at shut-down.
#pragma once

#include "platform/toolkit.h"

extern WindowRecord MainWindow;
extern WindowRecord PreviewFrame;
extern WindowRecord PreviewScreen;
extern WindowRecord FrontViewFrame;
extern WindowRecord FrontViewCanvas;
// Never opened: drawing on them shows nothing, but their painters' evaluations still run.
extern WindowRecord SideViewWindow;
extern WindowRecord TopViewWindow;

extern ToolBarRecord PreviewToolBar;
extern ToolBarRecord FrontViewToolBar;

constexpr int PreviewToolBarId = 998;
constexpr int FrontViewToolBarId = 999;
