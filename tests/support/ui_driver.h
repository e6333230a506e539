// Drives the program's windows as a user would, through Qt Test's synthetic input, waits for what
// the windows show instead of for a fixed time, and copies the built program folder's images into
// a test folder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit.h"

// Presses a window's close box.
void PressCloseBox(WindowRecord& window);
// Mouse actions at client (x, y) of a window.
void ClickAt(WindowRecord& window, int x, int y);
void MoveMouseTo(WindowRecord& window, int x, int y);
// The steps of a drag at client (x, y), with Qt keyboard modifiers: left-button press, mouse
// move with the left button held, left-button release.
void PressAt(WindowRecord& window, int x, int y, int qtModifiers = 0);
void DragTo(WindowRecord& window, int x, int y, int qtModifiers = 0);
void ReleaseAt(WindowRecord& window, int x, int y, int qtModifiers = 0);
// A double click as the window system delivers it: press, release, double click, release.
void DoubleClickAt(WindowRecord& window, int x, int y);
// Right-button press and release at client (x, y).
void RightClickAt(WindowRecord& window, int x, int y);
// One wheel step at client (x, y), turned toward the user or away from the user.
void WheelAt(WindowRecord& window, int x, int y, bool towardUser);
// The pop-up menu being shown: its items as "caption", submenus as "caption>" followed by
// their items and "<"; separators as "-". Empty when no pop-up menu is shown.
std::vector<std::string> ShownPopupMenuItems();
// Picks an item of the shown pop-up menu as the keyboard would: a top-level caption, or a path
// through submenus ("Insert>Bead>Above"); "" or a caption not shown closes the menu.
void PickShownPopupMenuItem(const std::string& caption);
// Delivers a menu pick of that id to a window's handler, as choosing the item does.
void PickMenuItem(WindowRecord& window, int id);
// Delivers a key-down message (virtual-key code) to a window's handler.
void SendKeyDown(WindowRecord& window, int virtualKey);
// Types a key into a window (Qt key code, optional Qt modifiers).
void PressKey(WindowRecord& window, int qtKey, int qtModifiers = 0, const std::string& text = "");
void ReleaseKey(WindowRecord& window, int qtKey, int qtModifiers = 0);
// Gives a window the keyboard focus by a left click at client (x, y), as a person would. A click
// into the 3D screen, a window of its own, also asks for its activation, as the X platform does
// for a click into a child window.
void ClickToFocus(WindowRecord& window, int x, int y);
// A left click on a tool-bar button with the mouse (ClickToolBarButton only presses it).
void ClickToolBarButtonWithMouse(ToolBarRecord& toolBar, int index);
// Whether the keyboard focus is on that window: the widget of a canvas or a frame, the 3D
// screen's own window.
bool HasKeyboardFocus(const WindowRecord& window);
// Types a key (Qt key code, Qt modifiers) into whatever has the keyboard focus, along the window
// system's path: the modifiers' own presses first, then the key's press and release.
void TypeIntoFocus(int qtKey, int qtModifiers = 0);
// Makes the application active or inactive, as another program taking the focus would.
void SetApplicationActive(bool active);
// Copies the tool-bar strips and the texture of the built program folder into a folder.
void CopyProgramImages(const std::string& folder);
// Picks the item with that id from the window's menu bar, as a click on it would; false when
// the bar has no such item.
bool PickMenuBarItem(WindowRecord& window, int id);
// Runs an action once the dialog is shown, from whichever event loop then runs (a modal
// dialog's own); a command may render and dispatch messages before it shows the dialog. The
// flag it returns tells whether the action ran.
std::shared_ptr<bool> WhenShown(DialogRecord& dialog, std::function<void()> action);
// Runs an action from the first event loop in which ready() holds (a modal dialog's or the
// preview's own loop, once it is shown), looking every few milliseconds for at most patience
// milliseconds; a loop that starts later than the call still runs it.
void RunWhen(std::function<bool()> ready, std::function<void()> action, int patience = 20000);
// Lets the toolkit deliver what comes until `condition` holds; false when it still does not
// after `timeoutMs` (generous: a slow machine is no reason to fail, only a condition never met).
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);
// Whether a window (a 3D screen, a canvas, a frame) is shown on the display.
bool IsExposed(const WindowRecord& window);
// Waits until it is.
bool WaitUntilExposed(const WindowRecord& window, int timeoutMs = 10000);

// The heap the program holds now: what the allocator has handed out and not had back (the
// sanitizer's count, or the C library's for the main arena, where the program's own work runs).
// Unlike the resident size it falls again when a large design or a print is gone.
long HeapInUseKilobytes();
// Answers the next pop-up menu from inside its own loop: `answer` runs as soon as the menu is
// shown, and `answered()` tells afterwards whether it did. Destroying the record gives up on a
// menu that never came, so that its answer cannot reach a later test's menu.
struct PopupMenuAnswer {
    explicit PopupMenuAnswer(std::function<void()> answer, int timeoutMs = 10000);
    ~PopupMenuAnswer();
    PopupMenuAnswer(const PopupMenuAnswer&) = delete;
    PopupMenuAnswer& operator=(const PopupMenuAnswer&) = delete;
    bool answered() const;

   private:
    struct Waiting;
    std::unique_ptr<Waiting> waiting;
};
