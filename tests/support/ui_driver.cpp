// Synthetic input for tests.
#include "tests/support/ui_driver.h"

#include <malloc.h>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <filesystem>
#include <memory>

#include "platform/engine3d_internal.h"
#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"

// Declared by the sanitizer runtimes; a weak reference leaves plain builds without it.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

// Plays the user for tests: it sends mouse, key, wheel and close events to a window's widgets,
// picks menu items, and waits for windows, dialogs and menus to appear. Event helpers go through
// Target and do nothing when the window has not been created, while PickMenuItem and SendKeyDown
// hand a message straight to the toolkit. A modal dialog or pop-up menu holds up the code that
// opened it, so its answer must be set up beforehand with RunWhen, WhenShown or PopupMenuAnswer,
// whose timers fire inside the modal loop.
long HeapInUseKilobytes() {
    // The weak function's address is null when no sanitizer runtime is linked in. With one, the
    // runtime replaces malloc, so the C library's own figures below would not cover the program's
    // allocations.
    if (__sanitizer_get_current_allocated_bytes)
        return long(__sanitizer_get_current_allocated_bytes() / 1024);
    struct mallinfo2 info = mallinfo2();
    // Large blocks that malloc maps separately are counted in hblkhd and not in uordblks, so both
    // are needed.
    return long((info.uordblks + info.hblkhd) / 1024);
}

namespace {
QWidget* Target(WindowRecord& window) {
    WindowImpl* impl = window.impl;
    return impl ? impl->client : nullptr;
}
}  // namespace

void PressCloseBox(WindowRecord& window) {
    if (!window.impl) return;
    // Sent to the outer widget, which has the frame, and handled before the call returns.
    QCloseEvent event;
    QApplication::sendEvent(window.impl->outer, &event);
}

void ClickAt(WindowRecord& window, int x, int y) {
    if (QWidget* w = Target(window)) QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(x, y));
}

void MoveMouseTo(WindowRecord& window, int x, int y) {
    if (QWidget* w = Target(window)) QTest::mouseMove(w, QPoint(x, y));
}

namespace {
// Here button is the one that changed and held is the state after the event: a press has the left
// button in both, a release has it in button alone, and a move has no changed button but still the
// held one.
void SendMouse(WindowRecord& window, QEvent::Type type, int x, int y, Qt::MouseButton button,
               Qt::MouseButtons held, int qtModifiers) {
    QWidget* w = Target(window);
    if (!w) return;
    QPointF local(x, y);
    QMouseEvent event(type, local, w->mapToGlobal(local), button, held,
                      Qt::KeyboardModifiers(qtModifiers));
    QApplication::sendEvent(w, &event);
}

// The pop-up menu being shown: the active popup, else any visible top-level menu.
QMenu* ShownPopupMenu() {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) return menu;
    // A menu can be visible without being Qt's active popup, so the top-level widgets are searched
    // too.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) return menu;
    return nullptr;
}

// Writes the tree as a flat list: a submenu Insert holding Bead becomes "Insert>", "Bead", "<".
// The closing "<" shows where the outer menu goes on.
void ListMenu(QMenu* menu, std::vector<std::string>& items) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            items.push_back("-");
        } else if (action->menu()) {
            items.push_back(action->text().toStdString() + ">");
            ListMenu(action->menu(), items);
            items.push_back("<");
        } else {
            items.push_back(action->text().toStdString());
        }
    }
}
}  // namespace

void PressAt(WindowRecord& window, int x, int y, int qtModifiers) {
    SendMouse(window, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton, qtModifiers);
}

void DragTo(WindowRecord& window, int x, int y, int qtModifiers) {
    SendMouse(window, QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton, qtModifiers);
}

void ReleaseAt(WindowRecord& window, int x, int y, int qtModifiers) {
    SendMouse(window, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton, qtModifiers);
}

// Qt reports a real double click in this order, with the second press replaced by the double-click
// event.
void DoubleClickAt(WindowRecord& window, int x, int y) {
    PressAt(window, x, y);
    ReleaseAt(window, x, y);
    SendMouse(window, QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton, 0);
    ReleaseAt(window, x, y);
}

void RightClickAt(WindowRecord& window, int x, int y) {
    SendMouse(window, QEvent::MouseButtonPress, x, y, Qt::RightButton, Qt::RightButton, 0);
    SendMouse(window, QEvent::MouseButtonRelease, x, y, Qt::RightButton, Qt::NoButton, 0);
}

void WheelAt(WindowRecord& window, int x, int y, bool towardUser) {
    QWidget* w = Target(window);
    if (!w) return;
    QPointF local(x, y);
    // 120 is one notch of a usual wheel, and a negative value turns it toward the user.
    QPoint delta(0, towardUser ? -120 : 120);
    QWheelEvent event(local, w->mapToGlobal(local), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

std::vector<std::string> ShownPopupMenuItems() {
    std::vector<std::string> items;
    if (QMenu* menu = ShownPopupMenu()) ListMenu(menu, items);
    return items;
}

void PickShownPopupMenuItem(const std::string& caption) {
    QMenu* top = ShownPopupMenu();
    if (!top) return;
    // "Insert>Bead>Above" opens the submenus on the way, as the arrow keys would.
    QMenu* menu = top;
    std::string rest = caption;
    // Takes one step of the path per round. "Insert>Bead>Above" opens Insert, leaves "Bead>Above",
    // opens Bead, and then picks Above with Return.
    while (!rest.empty()) {
        size_t cut = rest.find('>');
        std::string step = rest.substr(0, cut);
        bool last = cut == std::string::npos;
        QAction* found = nullptr;
        // The last step must be a plain item and the earlier ones submenus, so an item and a
        // submenu with the same text are told apart. Among equal matches the last one wins.
        for (QAction* action : menu->actions())
            if (action->text().toStdString() == step && (action->menu() == nullptr) == last)
                found = action;
        if (!found) break;
        menu->setActiveAction(found);
        if (last) {
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
        QTest::keyClick(menu, Qt::Key_Right);
        menu = found->menu();
        rest = rest.substr(cut + 1);
    }
    // Reached when a step is not found. Closing the menu ends its loop, so the test goes on rather
    // than waiting for a choice.
    top->close();
}

// No menu is opened or searched here, so the id need not belong to a shown item; PickMenuBarItem
// does look the item up.
void PickMenuItem(WindowRecord& window, int id) {
    Message m;
    m.id = MenuPick;
    m.menuId = id;
    SendMessageTo(window, m);
}

// Skips Qt's key handling and carries the key in both fields of the message; PressKey goes the way
// of a real key event.
void SendKeyDown(WindowRecord& window, int virtualKey) {
    Message m;
    m.id = MsgKeyDown;
    m.keyCode = virtualKey;
    m.wParam = uint32_t(virtualKey);
    SendMessageTo(window, m);
}

void PressKey(WindowRecord& window, int qtKey, int qtModifiers, const std::string& text) {
    QWidget* w = Target(window);
    if (!w) return;
    QKeyEvent event(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(qtModifiers),
                    QString::fromStdString(text));
    QApplication::sendEvent(w, &event);
}

void ReleaseKey(WindowRecord& window, int qtKey, int qtModifiers) {
    QWidget* w = Target(window);
    if (!w) return;
    QKeyEvent event(QEvent::KeyRelease, qtKey, Qt::KeyboardModifiers(qtModifiers));
    QApplication::sendEvent(w, &event);
}

void ClickToFocus(WindowRecord& window, int x, int y) {
    if (!window.impl) return;
    // A 3D screen is a QWindow of its own and no widget, so the click goes to that window, and
    // focus is asked for by activating it.
    if (QWindow* screen = window.impl->screen) {
        QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(x, y));
        screen->requestActivate();
        return;
    }
    ClickAt(window, x, y);
}

void ClickToolBarButtonWithMouse(ToolBarRecord& toolBar, int index) {
    Rect button = ToolBarButtonRect(toolBar, index);
    // The button's rectangle is used in screen coordinates to find the topmost widget at its
    // middle, so something lying over the button would get the click. The click point itself is
    // relative to the widget found.
    QWidget* under =
        QApplication::widgetAt(button.x + button.width / 2, button.y + button.height / 2);
    if (!under) return;
    QTest::mouseClick(under, Qt::LeftButton, {}, QPoint(button.width / 2, button.height / 2));
}

bool HasKeyboardFocus(const WindowRecord& window) {
    if (!window.impl) return false;
    // For a 3D screen focus is a matter of windows; other windows are asked for the focused
    // widget.
    if (QWindow* screen = window.impl->screen) return QGuiApplication::focusWindow() == screen;
    return QApplication::focusWidget() == window.impl->client;
}

void TypeIntoFocus(int qtKey, int qtModifiers) {
    // The key goes to the focused window, and Qt passes it on to the widget that has the focus
    // there. Without a focused window nothing is sent.
    if (QWindow* focus = QGuiApplication::focusWindow())
        QTest::keyClick(focus, Qt::Key(qtKey), Qt::KeyboardModifiers(qtModifiers));
}

void SetApplicationActive(bool active) {
    QWindow* any = nullptr;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible()) any = w;
    if (active && any) {
        any->requestActivate();
        (void)QTest::qWaitForWindowActive(any, 2000);
    }
    if (!active) {
        // Leaving is simulated by telling the application object; no window is hidden or
        // deactivated.
        QApplicationStateChangeEvent event(Qt::ApplicationInactive);
        QApplication::sendEvent(QApplication::instance(), &event);
    }
}

void CopyProgramImages(const std::string& folder) {
    namespace fs = std::filesystem;
    std::string from = std::string(SPINDORA_PROGRAM_DIR) + "/";
    for (const char* name :
         {"3Dwindowbuttons4.bmp", "frontwindowbuttons.bmp", "textures/defaultwoodtexture.jpg"}) {
        // With an error code, copy_file does not throw when an image is missing, and the loop goes
        // on to the next. It creates no folders, so "textures" must exist already, and the folder
        // name must end in "/".
        std::error_code ignored;
        fs::copy_file(from + name, folder + name, fs::copy_options::overwrite_existing, ignored);
    }
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that holds in time is not lost to a slow
    // round. qWait lets events run meanwhile.
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) return false;
        QTest::qWait(1);
    }
    return true;
}

void RunWhen(std::function<bool()> ready, std::function<void()> action, int patience) {
    // The call returns at once and the timer lives on under the application object, so whatever
    // ready and action refer to must last until one of them ends the wait.
    auto* timer = new QTimer(QApplication::instance());
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        bool now = ready();
        if (!now && started->elapsed() < patience) return;
        // Stopped before the action, because the action may run a loop of its own in which the
        // timer would fire again. Deletion is put off since this code runs from the timer's own
        // signal.
        timer->stop();
        timer->deleteLater();
        if (now) action();
    });
    timer->start();
}

std::shared_ptr<bool> WhenShown(DialogRecord& dialog, std::function<void()> action) {
    // The flag is shared, so it stays valid if the caller drops its copy before the timer fires.
    auto ran = std::make_shared<bool>(false);
    // A couple of seconds, then it gives up, so that a test fails rather than hangs.
    RunWhen([&dialog] { return IsDialogShown(dialog); },
            [ran, action] {
                *ran = true;
                action();
            },
            2000);
    return ran;
}

namespace {
// Searches depth first. An entry that opens a submenu is never a match itself, and one without
// data is passed over because it would read as id 0.
QAction* FindMenuAction(const QList<QAction*>& actions, int id) {
    for (QAction* action : actions) {
        if (QMenu* menu = action->menu()) {
            if (QAction* found = FindMenuAction(menu->actions(), id)) return found;
        } else if (action->data().isValid() && action->data().toInt() == id) {
            return action;
        }
    }
    return nullptr;
}
}  // namespace

bool PickMenuBarItem(WindowRecord& window, int id) {
    if (!window.impl || !window.impl->menuBar) return false;
    QAction* action = FindMenuAction(window.impl->menuBar->actions(), id);
    if (!action) return false;
    action->trigger();
    return true;
}

bool IsExposed(const WindowRecord& window) {
    WindowImpl* impl = window.impl;
    if (!impl) return false;
    if (impl->screen) return impl->screen->isExposed();
    // A plain widget has no native window of its own to ask, so its top-level widget is asked;
    // that handle is null until the native window exists.
    QWindow* shown = impl->outer->window()->windowHandle();
    return impl->outer->isVisible() && shown && shown->isExposed();
}

bool WaitUntilExposed(const WindowRecord& window, int timeoutMs) {
    return WaitUntil([&] { return IsExposed(window); }, timeoutMs);
}

// The timer's code keeps a plain pointer to this, so it must stay at one address for as long as
// the poll runs.
struct PopupMenuAnswer::Waiting {
    QTimer poll;
    QElapsedTimer clock;
    bool answered = false;
};

PopupMenuAnswer::PopupMenuAnswer(std::function<void()> answer, int timeoutMs)
    : waiting(std::make_unique<Waiting>()) {
    Waiting* w = waiting.get();
    w->clock.start();
    // Polled from whatever loop runs: the pop-up menu's own once it is shown.
    w->poll.setInterval(1);
    QObject::connect(&w->poll, &QTimer::timeout, [w, answer = std::move(answer), timeoutMs] {
        QMenu* menu = ShownPopupMenu();
        if (menu && menu->isVisible()) {
            // Stopped and marked before the answer runs, because the answer may let events through
            // and must not be started twice.
            w->poll.stop();
            w->answered = true;
            answer();
        } else if (w->clock.elapsed() > timeoutMs) {
            w->poll.stop();
        }
    });
    w->poll.start();
}

// After this no answer can start, so what the answer refers to may go once the object is gone.
PopupMenuAnswer::~PopupMenuAnswer() { waiting->poll.stop(); }

bool PopupMenuAnswer::answered() const { return waiting->answered; }
