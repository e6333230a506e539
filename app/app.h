// The application shell: start-up, the frame loop and shut-down, the quit question, the main
// windows with their layout and tool bars, the handlers of the main window and of the views.
#pragma once

#include <cstdint>
#include <string>

#include "app/dialogs.h"

// ---- Start-up, frame loop, shut-down ------------------------------------------------------------

// Runs the start-up sequence; false when the program had to end (no 3D screen).
bool StartUp();
// One pass of the frame loop: the navigation keys, then one rendered frame.
void RunOnePass();
// Writes the settings file and releases the 3D objects and the windows.
void ShutDown();
// The whole program: start-up, the loop while RunFlag is set, shut-down; returns the exit code.
int ProgramMain();
// Asks the quit question; OK clears RunFlag, any other answer sets it.
void ConfirmQuit();

// A key the frame loop polls on every pass and the step it makes while the key is held.
struct NavigationKey {
    int scanCode;
    void (*step)();
};
extern const NavigationKey NavigationKeys[10];

// ---- Windows, layout, tool bars -----------------------------------------------------------------

// Opens the main window, the "3D View" with its 3D screen and the "Front View" with its canvas;
// false when the 3D screen could not be attached.
bool OpenMainWindows();
// Builds both tool bars from their image strips.
void CreateViewToolbars();
// Lays the two views out square, side by side, for the main window's size.
void ArrangeViewWindows();

// The view sizes OpenMainWindows derives from a screen size.
struct ViewLayout {
    int width, height;
};
ViewLayout StartViewLayout(int screenWidth, int screenHeight);
// The square side ArrangeViewWindows derives from the main window's outer size.
int SquareViewSide(int windowWidth, int windowHeight);

// ---- Main window, menu bar, shortcuts -----------------------------------------------------------

// Handler of the main window: close box, key down, size and menu picks.
int MainWindowProc();
// Builds the menu bar on the main window: its items with the command table's captions, the keys
// beside them ("Ctrl+Z" beside "Undo") and their states.
void BuildMenuBar();
// Gives every item of the menu bar the enabled and checked state its rule in the command table
// derives from the program state. Run at the end of every handler of the shell's windows, after
// a value dialog's OK and once every pass of the frame loop (for the dialogs of the lower tiers
// that work beside it); it touches only the items whose state changed.
void ShowMenuStates();
// Runs the command of a menu id (no refresh).
void RunMenuCommand(int id);
// The keyboard shortcuts of a key-down message (virtual-key code), with and without Ctrl.
void HandleShortcutKey(int key);
void ShowAboutBox();
void ShowHelpBox();

// ---- View windows -------------------------------------------------------------------------------

// The "3D View" frame: typed space and F, the shortcuts, its tool bar, the wheel, the layout on
// resize.
int PreviewFrameProc();
// The 3D screen: dragging with the left button, the wheel, typed space and F, the shortcuts,
// resizing the device.
int PreviewScreenProc();
// The "Front View" frame: its tool bar, typed space and F, the shortcuts, the canvas layout on
// resize.
int FrontViewFrameProc();
// The Front View canvas: selecting, dragging, panning, zooming, the pop-up menu, the shortcuts.
int FrontViewCanvasProc();

// The one line printed when there is no display to open the windows on: DISPLAY is not set
// (display ""), or the display it names cannot be opened.
inline std::string NoDisplayMessage(const std::string& display) {
    return std::string("Spindora needs a graphical display (X11 or Wayland); ") +
           (display.empty() ? "DISPLAY is not set" : "cannot open display " + display);
}

// The quit question's text and caption.
extern const char* const QuitQuestion;
extern const char* const QuitCaption;
