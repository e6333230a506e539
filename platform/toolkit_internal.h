// What the toolkit's own files share, and what it offers the platform libraries built on it (the
// 3D engine kit's screen, the print document's preview): the Qt side of the records, the handler
// call that saves and restores the current message, key messages, colour conversion and the
// scripted answers. Included only inside platform/.
#pragma once

#include <QColor>
#include <QWidget>

#include "platform/toolkit.h"

// Calls a handler with a message as the current one; the previous message is restored afterwards,
// so handlers that pump messages themselves can nest.
int CallHandler(MessageHandler handler, const Message& message);
// True while the application is the active one (the navigation keys act only then).
bool IsApplicationActive();

// A text of the program as Qt's string.
inline QString QtText(const std::string& s) { return QString::fromStdString(s); }

// COLORREF 0x00BBGGRR to a Qt colour and back.
inline QColor ColorFromColorRef(uint32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline uint32_t ColorRefFromColor(const QColor& c) {
    return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}

// The widget of an open window (nullptr when not open), for parenting dialogs and boxes.
QWidget* WidgetOf(const WindowRecord* window);

// The path of the next scripted answer of the test seam, when one is waiting: the print preview
// takes its answers from the same queue as the requesters.
bool TakeScriptedPath(std::string& path);

// Qt's name filters ("Name (*.x *.y)") of a requester filter text "Name|*.x;*.y|...||".
std::vector<std::string> FileNameFilters(const std::string& filter);

#include <QImage>
#include <QPainter>
#include <QPoint>

class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QToolBar;
class ScreenWindow;

// The Qt side of an open window record.
struct WindowImpl {
    WindowRecord* record = nullptr;
    QWidget* outer = nullptr;   // what is moved and sized: main window, sub-window, canvas
    QWidget* client = nullptr;  // where child windows go
    QMdiArea* mdiArea = nullptr;
    QMdiSubWindow* subWindow = nullptr;
    QMenuBar* menuBar = nullptr;
    std::vector<MenuHandle> menus;   // the popups of the menu bar, in order
    ScreenWindow* screen = nullptr;  // the 3D engine kit's device, in a window of its screen
    // What the library that made the window lets go of when the window closes (the 3D kit's
    // device); nothing for the toolkit's own windows.
    void (*release)(WindowImpl& impl) = nullptr;

    // Backing image of a drawable window and the drawing state of its device context.
    QImage backing;
    QPainter painter;
    QColor penColor = Qt::black;
    int penStyle = PenSolid;
    int penWidth = 1;
    QPoint current;
    bool textTransparent = false;
    bool programPaintPending = true;  // exposure or resize: the handler gets a paint message
    bool repaintScheduled = false;    // an update is asked for and its paint has not yet run
};

// Lets go of the tool bars of a frame that is closing.
void ForgetToolBarsOf(const WindowRecord& frame);
// Fills the record of a window that opens and makes the Qt side it opens with; the record takes
// it (impl) once its widgets are made.
WindowImpl* NewWindowImpl(WindowRecord& window, WindowRecord* parent, const std::string& title,
                          WindowKind kind, MessageHandler handler);
// Counts an open window among the toolkit's, which CloseWindow closes with its parent.
void RegisterWindow(WindowRecord& window);

// Begins drawing on a window's backing image (nullptr when it has none).
QPainter* BackingPainter(WindowRecord& window);
// Ends drawing so the image can be shown or resized.
void EndBackingPainter(WindowImpl& impl);

// The keyboard table: called by the application-wide event filter.
void InstallKeyboardFilter();
// Windows virtual-key code of a Qt key event (0 when it has none).
class QKeyEvent;
int VirtualKeyOf(const QKeyEvent* event);
// Sends a key press to a window as a key-down and, for a character, a character message.
void SendKeyMessages(WindowRecord* window, const QKeyEvent* event);
