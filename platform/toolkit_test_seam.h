// What only tests, benchmarks and fuzzers reach of the window toolkit: scripted answers in place of
// a person at message boxes and requesters, what the last of them was asked, messages sent
// straight to a handler, clicks and typing into dialogs and tool bars, the menus, dialogs, pixels
// and tool bars as built, a program folder of their own, and a fixed date. Included by them and by
// the toolkit itself, never by the program (tools/check-source refuses it there).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/toolkit.h"

class QWidget;

// ---- Windows and drawing ------------------------------------------------------------------------

// Calls a window's handler with a message, saving and restoring CurrentMessage around it.
int SendMessageTo(WindowRecord& window, const Message& message);
// The colour (COLORREF) of a pixel of the backing image; 0 outside or when not open.
uint32_t GetPixelColor(const WindowRecord& window, int x, int y);
// Makes GetStartPath and GetProgramFilesPath return this folder (a trailing "/" is added when
// missing).
void SetStartPath(const std::string& folder);

// ---- The date ----------------------------------------------------------------------------------

// DateText gives this text in place of today's date ("" gives today's again), so that a fixed
// script of edits prints the same pages on any day.
void SetDateText(const std::string& text);

// ---- Menus and tool bars ------------------------------------------------------------------------

enum MenuItemKind : int { MenuText = 0, MenuSeparator = 1, MenuPopup = 2 };
// A new, empty popup menu.
MenuHandle CreateMenuHandle();
// Appends a text item (id), a separator, or a submenu (id is the submenu's handle).
void AppendMenuItem(MenuHandle menu, MenuItemKind kind, int id, const std::string& caption);
// Whether the items with that id in the window's menu bar are enabled, checked.
bool IsMenuItemEnabled(const WindowRecord& window, int id);
bool IsMenuItemChecked(const WindowRecord& window, int id);
// Captions of the window's menu bar, in order.
std::vector<std::string> MenuBarCaptions(const WindowRecord& window);
// The items of a popup, as (kind, id, caption) with their states and the key shown beside them.
struct MenuItemInfo {
    MenuItemKind kind;
    int id;
    std::string caption;
    bool enabled;
    bool checked;
    std::string keyText;  // "" when none is shown
};
std::vector<MenuItemInfo> MenuItems(MenuHandle menu);
// The tool tip and the screen position of a tool-bar button.
std::string ToolBarToolTip(const ToolBarRecord& toolBar, int index);
Rect ToolBarButtonRect(const ToolBarRecord& toolBar, int index);
// Clicks the index-th button as a user would.
void ClickToolBarButton(ToolBarRecord& toolBar, int index);

// ---- Dialogs ------------------------------------------------------------------------------------

bool IsDialogShown(const DialogRecord& dialog);
// A dialog's outer rectangle in screen coordinates (the record's place and size while hidden).
Rect GetDialogRect(const DialogRecord& dialog);
// A control's place in its dialog (the layout's client coordinates); all zero when there is no
// such control.
Rect GetControlPlace(const DialogRecord& dialog, int id);
// A click on a control of a shown dialog, as a user would make it.
void ClickControl(DialogRecord& dialog, int id);
// Types text into an edit box of a shown dialog.
void TypeIntoControl(DialogRecord& dialog, int id, const std::string& text);
// Gives a control of a shown dialog the focus and presses and releases a key there (a Qt key
// code with Qt keyboard modifiers), as a user would: a key the control does not take goes on to
// its dialog.
void PressKeyInControl(DialogRecord& dialog, int id, int qtKey, int qtModifiers = 0);
// Presses the dialog's close box.
void PressDialogCloseBox(DialogRecord& dialog);
// The widget of a shown dialog (nullptr while hidden), to reach its controls.
QWidget* DialogWidget(const DialogRecord& dialog);
// The widget of a control of a shown dialog (nullptr while hidden or when there is none).
QWidget* ControlWidgetOf(const DialogRecord& dialog, int id);

// ---- Message boxes and requesters ---------------------------------------------------------------

// Answers given in order to the next message boxes and requesters instead of a person.
struct ScriptedAnswer {
    int button = AnswerOk;  // message boxes
    std::string path;       // file requesters ("" cancels)
    int64_t color = -1;     // colour requests (-1 cancels)
};
void PushScriptedAnswer(const ScriptedAnswer& answer);
void ClearScriptedAnswers();
int ScriptedAnswersLeft();
// What the last message box said.
struct ShownBox {
    std::string text, caption;
    int flags = 0;
    bool hadOwner = false;
};
ShownBox LastMessageBox();
// The arguments of the last file request.
struct ShownFileRequest {
    FileRequestKind kind = RequestOpen;
    std::string title, filter, defaultExtension, initialFolder, proposedName;
};
ShownFileRequest LastFileRequest();
