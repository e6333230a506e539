// The window toolkit the program calls: window and dialog records, the current message, menus,
// tool bars, controls, drawing into a window's backing image, requesters and message boxes, the
// keyboard state, the clock and the program's folders. The library `toolkit`, over Qt Widgets;
// what only tests reach is in platform/toolkit_test_seam.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// ---- Messages -----------------------------------------------------------------------------------

constexpr int MsgSize = 5;
constexpr int MsgPaint = 15;
constexpr int MsgClose = 16;  // the close box
constexpr int MsgKeyDown = 256;
constexpr int MsgChar = 258;
constexpr int MsgInitDialog = 272;
constexpr int MsgHScroll = 276;
constexpr int MsgEnterIdle = 289;
constexpr int MsgMouseMove = 512;
constexpr int MsgLeftDown = 513;
constexpr int MsgLeftUp = 514;
constexpr int MsgLeftDoubleClick = 515;
constexpr int MsgRightDown = 516;
constexpr int MsgRightUp = 517;
constexpr int MsgMouseWheel = 522;
constexpr int MsgMenuPick = 32771;
constexpr int MsgControl = 32772;

// The names the program's handlers use for the three the toolkit makes up itself.
constexpr int CloseRequest = MsgClose;
constexpr int MenuPick = MsgMenuPick;
constexpr int ControlNotify = MsgControl;

// Bit of the wheel message's first parameter set when the wheel turns toward the user.
constexpr uint32_t WheelTowardUser = 1u << 28;

// Scroll requests of a horizontal scroll message.
constexpr int ScrollLineLeft = 0;
constexpr int ScrollLineRight = 1;
constexpr int ScrollPageLeft = 2;
constexpr int ScrollPageRight = 3;
constexpr int ScrollThumbPosition = 4;  // thumb released
constexpr int ScrollThumbTrack = 5;
constexpr int ScrollEnd = 8;

// The message being handled. Filled before each handler call, saved and restored around it.
struct Message {
    int id = 0;
    uint32_t wParam = 0;
    int32_t lParam = 0;
    int mouseX = 0;  // client coordinates of the window that receives the message
    int mouseY = 0;
    int controlId = 0;
    int menuId = 0;
    int notifyCode = 0;
    int scrollRequest = 0;
    int scrollPosition = 0;
    int keyCode = 0;  // virtual-key code of a key-down, character code of a character message
};
extern Message CurrentMessage;

using MessageHandler = int (*)();

// ---- Virtual-key codes and scan codes -----------------------------------------------------------

constexpr int VkBack = 0x08, VkTab = 0x09, VkReturn = 0x0D, VkShift = 0x10, VkControl = 0x11,
              VkMenu = 0x12, VkEscape = 0x1B, VkSpace = 0x20, VkPrior = 0x21, VkNext = 0x22,
              VkEnd = 0x23, VkHome = 0x24, VkLeft = 0x25, VkUp = 0x26, VkRight = 0x27,
              VkDown = 0x28, VkInsert = 0x2D, VkDelete = 0x2E, VkAdd = 0x6B, VkSubtract = 0x6D;
// Letters and digits use their upper-case character codes ('A' .. 'Z', '0' .. '9').

constexpr int ScanUp = 0xC8, ScanDown = 0xD0, ScanRight = 0xCD, ScanLeft = 0xCB, ScanInsert = 0xD2,
              ScanDelete = 0xD3, ScanHome = 0xC7, ScanEnd = 0xCF, ScanPageUp = 0xC9,
              ScanPageDown = 0xD1;

// 1 while the key of that keyboard scan code is held, the program is the active application and
// no menu, pop-up menu or modal dialog is open.
int IsKeyDown(int scanCode);
// Non-zero while the key (VkControl, VkMenu, VkShift, VkAdd, VkSubtract) is down.
int GetAsyncKeyState(int virtualKey);

// ---- Window records -----------------------------------------------------------------------------

struct WindowImpl;
struct ToolBarImpl;

enum WindowKind : int {
    WindowMain = 0,   // top-level window with caption, sizing border, minimize and maximize
    WindowToolFrame,  // child window with a tool-window caption and sizing border
    WindowCanvas,     // child window without caption, drawn through its backing image
    WindowScreen      // child window holding the 3D screen
};

struct WindowRecord {
    std::string title;
    WindowKind kind = WindowMain;
    MessageHandler handler = nullptr;
    WindowRecord* parent = nullptr;
    WindowImpl* impl = nullptr;  // the open window; none before OpenWindow
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Width and height of the screen in pixels.
void GetScreenSize(int& width, int& height);
// Opens a window at (x, y) of its parent (screen for a main window); false when it cannot open.
bool OpenWindow(WindowRecord& window, WindowRecord* parent, int x, int y, int width, int height,
                const std::string& title, WindowKind kind, MessageHandler handler);
// Shows a main window maximized.
void ShowMaximized(WindowRecord& window);
// Centres a window or dialog on its owner, or on the screen's work area when it has none.
void CenterWindow(WindowRecord& window);
// Outer rectangle: of a top-level window in screen coordinates, of a child in its parent's.
Rect GetControlRect(const WindowRecord& window);
// Outer rectangle of any window in screen coordinates.
Rect GetScreenRect(const WindowRecord& window);
// Moves and sizes a window (child: in its parent's coordinates).
void SetControlRect(WindowRecord& window, int x, int y, int width, int height);
// Closes a window and its children; the record can be opened again.
void CloseWindow(WindowRecord& window);
// True while the window is open.
bool IsWindowOpen(const WindowRecord& window);

// ---- Message dispatch ---------------------------------------------------------------------------

// Dispatches every waiting window message without waiting for more.
void DispatchPendingMessages();

// ---- Menus --------------------------------------------------------------------------------------

using MenuHandle = int;  // 0 is no menu

// Makes a popup the first menu of the window's menu bar, with its caption.
void SetWindowMenu(WindowRecord& window, MenuHandle menu, const std::string& caption);
// Adds a further popup to the window's menu bar, after those already there.
void InsertMenuBar(WindowRecord& window, MenuHandle menu, const std::string& caption);
// Greys or enables, checks or unchecks every item with that id in the window's menu bar.
void SetMenuItemEnabled(WindowRecord& window, int id, bool enabled);
void SetMenuItemChecked(WindowRecord& window, int id, bool checked);
// Shows a key's name (such as "Ctrl+Z") at the right of every item with that id in the window's
// menu bar, as desktop menus show their shortcuts; "" shows none. It only shows the key: the key
// reaches the window's handler as before, and the caption stays as it was.
void SetMenuItemKeyText(WindowRecord& window, int id, const std::string& keyText);
// One line of a menu layout table: a top-level menu of a bar, an item, a separator, or the start
// and end of a submenu.
enum MenuLineKind : int { TopMenu, Item, Separator, SubMenu, EndSubMenu };
struct MenuLine {
    MenuLineKind kind;
    const char* caption;
    int id;
};
struct BuiltMenu {
    MenuHandle menu;
    std::string caption;
};
// Builds the popups of a layout table: one per TopMenu line with its caption, or a single one
// (caption "") when the table has no TopMenu line.
std::vector<BuiltMenu> BuildMenus(const MenuLine* lines, int count);
template <int N>
std::vector<BuiltMenu> BuildMenus(const MenuLine (&lines)[N]) {
    return BuildMenus(lines, N);
}
// Shows a popup menu at client (x, y) of the window; the pick reaches the window as a menu pick.
void TrackPopupMenu(MenuHandle menu, WindowRecord& window, int x, int y);
// Frees a popup menu and its submenus.
void DestroyMenuHandle(MenuHandle menu);

// ---- Tool bars ----------------------------------------------------------------------------------

struct ImageHandle {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, top row first; empty when the file did not load
};

// Loads a BMP, JPEG or GIF image; maps the grey shades of tool-bar strips to the palette on
// request.
ImageHandle LoadImageFile(const std::string& path, bool mapGreysToPalette);

struct ToolBarRecord {
    int id = 0;
    WindowRecord* frame = nullptr;
    ToolBarImpl* impl = nullptr;
};

// Tool-bar commands of ControlCommand.
constexpr int ToolBarSetImageSize = 1;   // wParam width, lParam height
constexpr int ToolBarSetButtonSize = 2;  // wParam width, lParam height
constexpr int ToolBarSetTextList = 4;    // text
constexpr int ToolBarSetToolTip = 9;     // wParam button index, text
constexpr int ToolBarAutoSize = 33;      // lays the tool bar out again for its frame's width

// Creates a tool bar along the top of a frame with one push button per id; the n-th button shows
// the n-th image of the strip. A click reaches the frame's handler as a control message.
void CreateToolBar(ToolBarRecord& toolBar, WindowRecord& frame, int id, const ImageHandle& strip,
                   const int* buttonIds, int buttonCount);
// Sends a tool-bar command (tool tips, image and button size, text list).
void ControlCommand(ToolBarRecord& toolBar, int command, int wParam, int lParam,
                    const std::string& text);

// ---- Drawing into a window's backing image ------------------------------------------------------

constexpr int PenSolid = 0, PenDash = 1, PenDot = 2;

int GetWindowWidth(const WindowRecord& window);   // client width, 0 when not open
int GetWindowHeight(const WindowRecord& window);  // client height, 0 when not open
void DrawFilledRect(WindowRecord& window, int x, int y, int width, int height, uint32_t outline,
                    uint32_t fill);
void DrawCircle(WindowRecord& window, int cx, int cy, int radius, uint32_t color);
void MoveTo(WindowRecord& window, int x, int y);
void LineTo(WindowRecord& window, int x, int y);
// Pen colour (COLORREF), which also sets the text colour.
void SetPenColor(WindowRecord& window, uint32_t color);
void SetPenStyle(WindowRecord& window, int style, int width);
void SetTextTransparent(WindowRecord& window, bool transparent);
// Text whose top-left corner stands at the current point.
void DrawText(WindowRecord& window, const std::string& text);

// ---- Dialogs and controls -----------------------------------------------------------------------

enum ControlKind : int {
    ControlStatic = 0,
    ControlEdit,
    ControlEditDigits,  // edit box that accepts digits only
    ControlButton,
    ControlRadio,       // automatic radio button
    ControlRadioFirst,  // first radio button of a new group
    ControlCheckBox,
    ControlGroupBox,
    ControlSlider,      // horizontal scroll bar used as a slider
    ControlColorSwatch  // flat push button whose background shows a colour
};

// Control style of a static text: each of its lines is centred in its rectangle.
constexpr int StaticCentered = 0x1;

struct ControlRecord {
    ControlKind kind;
    std::string text;
    int x, y, width, height;
    int style;  // 0, or StaticCentered for a static text
    int id;
    // Current state, kept while the dialog is hidden and used when it is built again.
    bool checked = false;
    int rangeMin = 0, rangeMax = 100, position = 0;
    uint32_t background = 0, textColor = 0;
    bool hasColor = false;
};

struct DialogImpl;

struct DialogRecord {
    std::string title;
    int x = 0, y = 0, width = 0, height = 0;
    int style = 0;
    WindowRecord* parent = nullptr;
    MessageHandler handler = nullptr;
    std::vector<ControlRecord> controls;
    // The push buttons the keyboard presses, by id (0 for none). Return clicks the default
    // button, wherever the focus is but on another push button, which it clicks instead; Escape
    // clicks the Cancel button, or asks as the close box does in a dialog without one. Each
    // reaches the handler as a click with the mouse would. AddControl takes the first push
    // buttons captioned "OK" and "Cancel"; a dialog may name others.
    int defaultButton = 0, cancelButton = 0;
    // A band of rows that scrolls: the layout's rows from scrollTop down to scrollBottom (none
    // while scrollBottom <= scrollTop). The controls whose top edge lies in the band are shown in
    // a scrolled area there. When the whole dialog, with room for the window's frame, would be
    // taller than the screen's work area, the area shows only what fits, with a scroll bar, and
    // whatever lies below the band (the buttons) moves up by as much.
    int scrollTop = 0, scrollBottom = 0;
    DialogImpl* impl = nullptr;  // the shown dialog; none while hidden
    int result = 0;
};

constexpr int DialogOk = 1;
constexpr int DialogCancel = 2;
// Dialog style: the dialog stays above the other windows.
constexpr int DialogTopMost = 0x8;

// Sets up a dialog record; nothing is shown until the dialog is opened.
void CreateDialogRecord(DialogRecord& dialog, int x, int y, int width, int height, int style,
                        WindowRecord* parent, const std::string& title, MessageHandler handler);
// Adds a control to a dialog record.
void AddControl(DialogRecord& dialog, ControlKind kind, const std::string& text, int x, int y,
                int width, int height, int style, int id);
// One row of a dialog's control layout: a control's id, kind, text, position and size.
struct ControlLayout {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, width, height;
};
// Adds the controls of a layout table to a dialog record, in the table's order (style 0).
void AddControls(DialogRecord& dialog, const ControlLayout* controls, int count);
template <int N>
void AddControls(DialogRecord& dialog, const ControlLayout (&controls)[N]) {
    AddControls(dialog, controls, N);
}
// A whole dialog as its table gives it: caption, size, parent, handler and controls.
struct DialogLayout {
    const char* title;
    int width, height;
    WindowRecord* parent;
    MessageHandler handler;
    const ControlLayout* controls;
    int controlCount;
};
// Sets up a dialog record at (0, 0) from its layout and adds the layout's controls.
void CreateDialogFromLayout(DialogRecord& dialog, const DialogLayout& layout);
// Shows a dialog and runs its own message loop until CloseDialog; returns the close result.
// A shown dialog is laid out in the application's font: its coordinates, which are pixels of a
// small dialog font, grow with that font and further until every control's text fits. A dialog
// is also as wide as its caption needs to be shown whole in the title bar (its controls then
// stand in the middle), and fits the screen's work area where it has a band of rows to scroll.
int ShowModalDialog(DialogRecord& dialog, WindowRecord* owner);
// Shows a dialog that works beside the main window; returns at once.
void ShowModelessDialog(DialogRecord& dialog, WindowRecord* owner);
// Ends a dialog with a result (DialogOk, DialogCancel); a modeless one is destroyed.
void CloseDialog(DialogRecord& dialog, int result);
void CenterDialog(DialogRecord& dialog);
void MoveDialog(DialogRecord& dialog, int x, int y);
// Gives a dialog, shown or not, a new client size (in the layout's pixels, as the record has it).
void SetDialogSize(DialogRecord& dialog, int width, int height);
// Gives a dialog, shown or not, its band of rows that scrolls (the layout's client coordinates;
// see DialogRecord); a bottom at or above the top removes it.
void SetDialogScrollBand(DialogRecord& dialog, int top, int bottom);
// Moves and sizes a control of a dialog, shown or not (the layout's client coordinates).
void MoveControl(DialogRecord& dialog, int id, int x, int y, int width, int height);

void SetControlText(DialogRecord& dialog, int id, const std::string& text);
std::string GetControlText(const DialogRecord& dialog, int id);
void SetButtonState(DialogRecord& dialog, int id, bool checked);
bool GetButtonState(const DialogRecord& dialog, int id);
void SetControlColor(DialogRecord& dialog, int id, uint32_t background, uint32_t text);
void SetScrollBarRange(DialogRecord& dialog, int id, int minimum, int maximum);
void SetScrollBarPosition(DialogRecord& dialog, int id, int position);
int GetScrollBarPosition(const DialogRecord& dialog, int id);
// The position the current horizontal-scroll message asks of a slider that stands at `position`:
// a line request steps by 1, a page request by pageStep, a drag goes to the tracked position;
// any other request leaves it where it is. The caller sets it, and the range then holds it.
int ScrolledPosition(int position, int pageStep);

// ---- Message boxes and requesters ---------------------------------------------------------------

constexpr int BoxOk = 0x0, BoxOkCancel = 0x1;
constexpr int BoxIconWarning = 0x30, BoxIconInformation = 0x40, BoxIconQuestion = 0x20;
constexpr int AnswerOk = 1, AnswerCancel = 2;

// Shows a message box centred on its owner; returns the button chosen (AnswerOk, AnswerCancel).
int ShowMessageBox(WindowRecord* owner, const std::string& text, const std::string& caption,
                   int flags);

enum FileRequestKind : int { RequestOpen = 0, RequestSave = 1 };
// Open or save requester; filter as "Name|pattern|...||". Returns the full path or "".
std::string FileRequest(FileRequestKind kind, const std::string& title, WindowRecord* owner,
                        const std::string& filter, const std::string& defaultExtension,
                        const std::string& initialFolder, const std::string& proposedName);
// Colour requester; returns the chosen colour (COLORREF) or -1 when cancelled.
int64_t ColorRequest(WindowRecord* owner, uint32_t initial);

// ---- Program folders, clock, date ---------------------------------------------------------------

// The folder of the running program file, with a trailing "/".
std::string ProgramFileFolder();
// Where the program finds the files it only reads and keeps the user's files, as the program
// decides at start-up (a trailing "/" is added when missing).
void SetProgramFolders(const std::string& programFiles, const std::string& userFiles);
// The folder of the user's files (designs, patterns, undo snapshots, the settings file, the
// pictures of the 3D View), with a trailing "/": the one SetProgramFolders gave, else the folder
// of the program file.
std::string GetStartPath();
// The folder of the files the program only reads (the tool-bar strips and the textures folder),
// with a trailing "/": the one SetProgramFolders gave, else the folder of the program file.
std::string GetProgramFilesPath();
// Milliseconds of a steady clock.
int64_t GetMilliseconds();
// The locale's short date of today.
std::string DateText();
void Beep();

// ---- Application --------------------------------------------------------------------------------

// Whether the toolkit can open its windows, asked before it starts (it would end the process with
// advice to reinstall it): on the X display that DISPLAY names, in a Wayland session XWayland's,
// which is asked whether it answers; a platform that QT_QPA_PLATFORM names other than xcb (such
// as offscreen) is taken as it is.
enum DisplayState : int {
    DisplayOpens = 0,
    DisplayNotSet,     // DISPLAY is not set
    DisplayNotOpening  // the X display DISPLAY names does not answer, or refuses this user
};
DisplayState CheckDisplay();
// Starts the toolkit (the Qt application); call once before any window opens.
void StartToolkit(int argc, char** argv);
// Ends the toolkit after the last window closed.
void StopToolkit();
