// Menus and tool bars over Qt: popups by handle, the menu bar of a window, pop-up menus tracked at
// the mouse, image strips cut into tool-bar icons, and the tool bars' clicks as control messages.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"

namespace {

// Keeps Qt menus behind integer handles and turns clicks on menu items and tool-bar buttons into
// messages for a window's handler. A menu is created, filled and then attached to a window, whose
// impl stores only handles; each use looks the handle up again in the shared table, so a destroyed
// menu is simply skipped. Picks from a menu bar travel through DeliverPick, those from a tracked
// pop-up through TrackPopupMenu. Tool bars cut their icons from one image strip and are listed
// centrally, so that ForgetToolBarsOf can detach them from a closing frame.
std::map<MenuHandle, QMenu*> Menus;
MenuHandle NextMenuHandle = 1;

// Uses find rather than operator[], which would insert a null entry for each unknown handle.
// Callers must expect nullptr.
QMenu* MenuOf(MenuHandle handle) {
    auto found = Menus.find(handle);
    return found == Menus.end() ? nullptr : found->second;
}

// Every action with that id in a menu and its submenus.
void CollectActions(QMenu* menu, int id, std::vector<QAction*>& out) {
    if (!menu) return;
    for (QAction* action : menu->actions()) {
        // An action that opens a submenu is only descended into and never matches itself. The
        // isValid test matters for id 0, because an unset QVariant also converts to 0.
        if (action->menu()) {
            CollectActions(action->menu(), id, out);
        } else if (!action->isSeparator() && action->data().isValid() &&
                   action->data().toInt() == id) {
            out.push_back(action);
        }
    }
}

std::vector<QAction*> WindowActions(const WindowRecord& window, int id) {
    std::vector<QAction*> out;
    if (!window.impl) return out;
    for (MenuHandle handle : window.impl->menus) CollectActions(MenuOf(handle), id, out);
    return out;
}

// An item's text is its caption, then a tab and the key shown beside it, if any: QMenu draws what
// follows the tab at the right, where desktop menus show their shortcuts. No QAction shortcut is
// set, so Qt never runs a command of its own; the key reaches the focused window's handler.
QString CaptionOf(const QAction* action) { return action->text().section(u'\t', 0, 0); }

QString KeyTextOf(const QAction* action) { return action->text().section(u'\t', 1); }

// Only checked items are checkable, so unchecked ones show no empty check box; the program alone
// decides the check marks, so a pick never toggles one by itself.
void SetActionChecked(QAction* action, bool checked) {
    // The property holds the program's choice separately from Qt's own state, which a click can
    // toggle. setChecked emits toggled, not triggered, so changing a mark here never counts as a
    // pick.
    action->setProperty("programChecked", checked);
    action->setCheckable(checked);
    action->setChecked(checked);
}

void RestoreCheck(QAction* action) {
    // An item whose mark was never set has no such property; that reads as false and the item
    // stays uncheckable.
    SetActionChecked(action, action->property("programChecked").toBool());
}

void SendMenuPick(WindowRecord* window, int id) {
    Message m;
    m.id = MsgMenuPick;
    m.menuId = id;
    m.wParam = uint32_t(id);
    CallHandler(window->handler, m);
}

// Windows whose menu bar holds popups, and the window a tracked pop-up menu belongs to.
std::vector<WindowRecord*> MenuBarWindows;
WindowRecord* TrackingWindow = nullptr;

// Compares action pointers, not ids, at any submenu depth, so two windows using the same id in
// different menus are told apart.
bool MenuContains(QMenu* menu, QAction* action) {
    if (!menu) return false;
    for (QAction* a : menu->actions())
        if (a == action || (a->menu() && MenuContains(a->menu(), action))) return true;
    return false;
}

// A picked item reaches the window whose menu bar holds it, or the window tracking the pop-up.
void DeliverPick(QAction* action) {
    // Runs before the handler is called, because Qt has already toggled a checkable action by the
    // time it emits triggered. The handler thus sees the mark the program last set.
    RestoreCheck(action);
    if (!action->data().isValid()) return;
    if (TrackingWindow) return;  // TrackPopupMenu delivers the pick when its menu closes
    for (WindowRecord* window : MenuBarWindows) {
        if (!window->impl) continue;
        for (MenuHandle handle : window->impl->menus)
            if (MenuContains(MenuOf(handle), action)) {
                SendMenuPick(window, action->data().toInt());
                return;
            }
    }
}

void AddToMenuBar(WindowRecord& window, MenuHandle handle, const std::string& caption) {
    WindowImpl* impl = window.impl;
    QMenu* menu = MenuOf(handle);
    if (!impl || !menu) return;
    auto* main = qobject_cast<QMainWindow*>(impl->outer);
    if (!impl->menuBar) {
        impl->menuBar = main ? main->menuBar() : new QMenuBar(impl->outer);
        // The search keeps a record from being listed twice if it comes here again without a menu
        // bar.
        if (std::find(MenuBarWindows.begin(), MenuBarWindows.end(), &window) ==
            MenuBarWindows.end())
            MenuBarWindows.push_back(&window);
    }
    menu->setTitle(QString::fromStdString(caption));
    impl->menuBar->addMenu(menu);
    impl->menus.push_back(handle);
}

}  // namespace

MenuHandle CreateMenuHandle() {
    // Handles count up from 1 and are not reused, so an old handle finds nothing instead of
    // someone else's menu. The QMenu has no parent, and adding it to a bar or another menu does
    // not pass on ownership; DestroyMenuHandle ends its life.
    MenuHandle handle = NextMenuHandle++;
    Menus[handle] = new QMenu;
    return handle;
}

void AppendMenuItem(MenuHandle handle, MenuItemKind kind, int id, const std::string& caption) {
    QMenu* menu = MenuOf(handle);
    if (!menu) return;
    if (kind == MenuSeparator) {
        menu->addSeparator();
    } else if (kind == MenuPopup) {
        // For a popup, id is the handle of an existing menu, not a command id. An unknown handle
        // adds nothing.
        QMenu* sub = MenuOf(id);
        if (!sub) return;
        sub->setTitle(QString::fromStdString(caption));
        menu->addMenu(sub);
    } else {
        QAction* action = menu->addAction(QString::fromStdString(caption));
        action->setData(id);
        // With the action as the connection's context, the connection ends when the action dies,
        // so the captured pointer cannot outlive it.
        QObject::connect(action, &QAction::triggered, action, [action] { DeliverPick(action); });
    }
}

void SetWindowMenu(WindowRecord& window, MenuHandle menu, const std::string& caption) {
    AddToMenuBar(window, menu, caption);
}

void InsertMenuBar(WindowRecord& window, MenuHandle menu, const std::string& caption) {
    AddToMenuBar(window, menu, caption);
}

void SetMenuItemEnabled(WindowRecord& window, int id, bool enabled) {
    for (QAction* action : WindowActions(window, id)) action->setEnabled(enabled);
}

void SetMenuItemChecked(WindowRecord& window, int id, bool checked) {
    for (QAction* action : WindowActions(window, id)) SetActionChecked(action, checked);
}

void SetMenuItemKeyText(WindowRecord& window, int id, const std::string& keyText) {
    for (QAction* action : WindowActions(window, id)) {
        // Starting from the bare caption replaces the old key text instead of adding to it:
        // "Undo", tab, "Ctrl+Z" given "Ctrl+Y" becomes "Undo", tab, "Ctrl+Y", and an empty key
        // text leaves just "Undo".
        QString text = CaptionOf(action);
        if (!keyText.empty()) text += u'\t' + QString::fromStdString(keyText);
        action->setText(text);
    }
}

bool IsMenuItemEnabled(const WindowRecord& window, int id) {
    auto actions = WindowActions(window, id);
    // The setters change every item with the id, so the first one speaks for all. An id that is
    // not found reads as disabled.
    return !actions.empty() && actions.front()->isEnabled();
}

bool IsMenuItemChecked(const WindowRecord& window, int id) {
    auto actions = WindowActions(window, id);
    return !actions.empty() && actions.front()->isChecked();
}

std::vector<std::string> MenuBarCaptions(const WindowRecord& window) {
    std::vector<std::string> captions;
    if (!window.impl) return captions;
    for (MenuHandle handle : window.impl->menus)
        if (QMenu* menu = MenuOf(handle)) captions.push_back(menu->title().toStdString());
    return captions;
}

std::vector<MenuItemInfo> MenuItems(MenuHandle handle) {
    std::vector<MenuItemInfo> items;
    QMenu* menu = MenuOf(handle);
    if (!menu) return items;
    for (QAction* action : menu->actions()) {
        MenuItemInfo info{MenuText,
                          0,
                          CaptionOf(action).toStdString(),
                          action->isEnabled(),
                          action->isChecked(),
                          KeyTextOf(action).toStdString()};
        if (action->isSeparator()) {
            info.kind = MenuSeparator;
        } else if (action->menu()) {
            info.kind = MenuPopup;
            // Actions hold the QMenu and not its handle, so the table is searched backwards. The
            // id stays 0 if the submenu is not in it.
            for (auto& [h, m] : Menus)
                if (m == action->menu()) info.id = h;
        } else {
            info.id = action->data().toInt();
        }
        items.push_back(info);
    }
    return items;
}

std::vector<BuiltMenu> BuildMenus(const MenuLine* lines, int count) {
    std::vector<BuiltMenu> built;
    std::vector<MenuHandle> open;  // the menu being filled and the submenus it is inside
    for (int i = 0; i < count; ++i) {
        const MenuLine& line = lines[i];
        // Lines that come before any TopMenu get a menu with an empty caption, and the line that
        // caused it is still handled below. From then on the stack is never empty, so open.back()
        // is valid.
        if (line.kind == TopMenu || open.empty()) {
            built.push_back({CreateMenuHandle(), line.kind == TopMenu ? line.caption : ""});
            open.assign(1, built.back().menu);
            if (line.kind == TopMenu) continue;
        }
        switch (line.kind) {
            case Item:
                AppendMenuItem(open.back(), MenuText, line.id, line.caption);
                break;
            case Separator:
                AppendMenuItem(open.back(), MenuSeparator, 0, "");
                break;
            case SubMenu: {
                // The submenu is attached while still empty and filled afterwards through the
                // stack. For TopMenu, Item 10, SubMenu, Item 11, EndSubMenu, Item 12 with fresh
                // handles, the stack goes [1], [1,2], [1]: items 10 and 12 land in menu 1, item 11
                // in menu 2, and only menu 1 is returned.
                MenuHandle sub = CreateMenuHandle();
                AppendMenuItem(open.back(), MenuPopup, sub, line.caption);
                open.push_back(sub);
                break;
            }
            case EndSubMenu:
                // The top menu itself is never popped, so a surplus EndSubMenu has no effect.
                if (open.size() > 1) open.pop_back();
                break;
            case TopMenu:
                break;
        }
    }
    return built;
}

void TrackPopupMenu(MenuHandle handle, WindowRecord& window, int x, int y) {
    QMenu* menu = MenuOf(handle);
    if (!menu || !window.impl) return;
    QPoint global = window.impl->client->mapToGlobal(QPoint(x, y));
    // exec runs its own event loop, in which another pop-up may be tracked, so the previous window
    // is saved and put back. It is put back before the pick is sent, so that menu-bar picks made
    // while the handler runs are not held back by DeliverPick.
    WindowRecord* outerTracking = TrackingWindow;
    TrackingWindow = &window;
    QAction* picked = menu->exec(global);
    TrackingWindow = outerTracking;
    if (!picked) return;
    RestoreCheck(picked);
    if (picked->data().isValid()) SendMenuPick(&window, picked->data().toInt());
}

void DestroyMenuHandle(MenuHandle handle) {
    QMenu* menu = MenuOf(handle);
    if (!menu) return;
    for (QAction* action : menu->actions())
        if (QMenu* sub = action->menu())
            for (auto& [h, m] : Menus)
                if (m == sub) {
                    // The recursive call erases the entry this loop stands on, so the loop must be
                    // left at once; stepping on would use an invalid iterator.
                    DestroyMenuHandle(h);
                    break;
                }
    Menus.erase(handle);
    // Deletion waits for the event loop, since a handler may destroy the menu whose pick is still
    // being delivered.
    menu->deleteLater();
}

// ---- Images and tool bars -----------------------------------------------------------------------

ImageHandle LoadImageFile(const std::string& path, bool mapGreysToPalette) {
    ImageHandle image;
    QImage loaded(QString::fromStdString(path));
    if (loaded.isNull()) return image;
    // The row cast to QRgb below depends on this format of 32 bits per pixel.
    loaded = loaded.convertToFormat(QImage::Format_RGB32);
    image.width = loaded.width();
    image.height = loaded.height();
    image.pixels.resize(size_t(image.width) * size_t(image.height));
    QPalette palette = QApplication::palette();
    uint32_t shadow = palette.color(QPalette::Dark).rgb() & 0xFFFFFF;
    uint32_t face = palette.color(QPalette::Window).rgb() & 0xFFFFFF;
    uint32_t light = palette.color(QPalette::Midlight).rgb() & 0xFFFFFF;
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(loaded.constScanLine(y));
        for (int x = 0; x < image.width; ++x) {
            // Drops the top byte so that the greys compare equal: 0xFFC0C0C0 becomes 0xC0C0C0. The
            // else-if chain maps a pixel at most once, even if a palette colour equals one of the
            // greys tested later.
            uint32_t rgb = row[x] & 0xFFFFFF;
            if (mapGreysToPalette) {
                if (rgb == 0x808080)
                    rgb = shadow;
                else if (rgb == 0xC0C0C0)
                    rgb = face;
                else if (rgb == 0xDFDFDF)
                    rgb = light;
            }
            image.pixels[size_t(y) * size_t(image.width) + size_t(x)] = rgb;
        }
    }
    return image;
}

// Owned by the ToolBarRecord through a raw pointer. The bar and its actions belong to Qt's widget
// tree. An index into actions is also the button's picture index in the strip, which is kept so
// icons can be cut again at another size.
struct ToolBarImpl {
    QToolBar* bar = nullptr;
    std::vector<QAction*> actions;
    QImage strip;
    int imageSize = 32;
};

namespace {

QIcon IconFromStrip(const QImage& strip, int index, int size) {
    // Index 2 at size 32 takes columns 64 to 95, so the strip must be at least 96 wide; otherwise
    // the button gets an empty icon.
    if (strip.isNull() || (index + 1) * size > strip.width()) return QIcon();
    return QIcon(
        QPixmap::fromImage(strip.copy(index * size, 0, size, std::min(size, strip.height()))));
}

void LayOutToolBar(ToolBarRecord& toolBar) {
    ToolBarImpl* impl = toolBar.impl;
    if (!impl || !toolBar.frame || !toolBar.frame->impl) return;
    QWidget* client = toolBar.frame->impl->client;
    // The bar is a plain child of the client widget, outside any layout, so its place and width
    // are set by hand.
    impl->bar->setGeometry(0, 0, client->width(), impl->bar->sizeHint().height());
}

}  // namespace

namespace {
// Every tool bar made, so that closing its frame lets go of it.
std::vector<ToolBarRecord*> ToolBars;
}  // namespace

void ForgetToolBarsOf(const WindowRecord& frame) {
    for (ToolBarRecord* toolBar : ToolBars) {
        if (toolBar->frame != &frame || !toolBar->impl) continue;
        // The Qt tool bar goes with its frame's widgets.
        delete toolBar->impl;
        toolBar->impl = nullptr;
        toolBar->frame = nullptr;
    }
    // Erasing waits until the loop is over, because removing entries during it would invalidate
    // its iterators. With impl cleared, the record can be given to CreateToolBar again.
    std::erase_if(ToolBars, [](ToolBarRecord* t) { return t->impl == nullptr; });
}

void CreateToolBar(ToolBarRecord& toolBar, WindowRecord& frame, int id, const ImageHandle& strip,
                   const int* buttonIds, int buttonCount) {
    // A record that already has a bar is left alone. Both records are kept by address, so neither
    // may move while the bar exists.
    if (!frame.impl || toolBar.impl) return;
    ToolBars.push_back(&toolBar);
    toolBar.id = id;
    toolBar.frame = &frame;
    auto* impl = new ToolBarImpl;
    toolBar.impl = impl;
    impl->bar = new QToolBar(frame.impl->client);
    impl->bar->setMovable(false);
    impl->bar->setFloatable(false);
    impl->bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (!strip.pixels.empty()) {
        impl->strip = QImage(strip.width, strip.height, QImage::Format_RGB32);
        // Puts back the opaque top byte that LoadImageFile masks off.
        for (int y = 0; y < strip.height; ++y)
            for (int x = 0; x < strip.width; ++x)
                impl->strip.setPixel(x, y, 0xFF000000u | strip.pixels[size_t(y) * strip.width + x]);
    }
    // The handler is read through this pointer at each click, so one assigned after the bar was
    // made still receives the messages.
    WindowRecord* frameRecord = &frame;
    for (int i = 0; i < buttonCount; ++i) {
        QAction* action = impl->bar->addAction(IconFromStrip(impl->strip, i, impl->imageSize), "");
        int buttonId = buttonIds[i];
        QObject::connect(action, &QAction::triggered, impl->bar, [frameRecord, buttonId] {
            Message m;
            m.id = MsgControl;
            m.controlId = buttonId;
            m.notifyCode = 0;
            m.wParam = uint32_t(buttonId);
            CallHandler(frameRecord->handler, m);
        });
        impl->actions.push_back(action);
    }
    impl->bar->show();
    LayOutToolBar(toolBar);
}

void ControlCommand(ToolBarRecord& toolBar, int command, int wParam, int lParam,
                    const std::string& text) {
    ToolBarImpl* impl = toolBar.impl;
    if (!impl) return;
    switch (command) {
        case ToolBarSetToolTip:
            if (wParam >= 0 && wParam < int(impl->actions.size()))
                impl->actions[size_t(wParam)]->setToolTip(QString::fromStdString(text));
            break;
        case ToolBarSetImageSize:
            // Icons are cut as squares of wParam from the kept strip; lParam only affects the
            // height of the displayed icon. With wParam 24, button 2 now starts at column 48
            // instead of 64.
            impl->imageSize = wParam;
            impl->bar->setIconSize(QSize(wParam, lParam));
            for (size_t i = 0; i < impl->actions.size(); ++i)
                impl->actions[i]->setIcon(IconFromStrip(impl->strip, int(i), wParam));
            break;
        case ToolBarSetButtonSize:
            for (QAction* action : impl->actions)
                if (QWidget* button = impl->bar->widgetForAction(action))
                    button->setFixedSize(wParam, lParam);
            break;
        case ToolBarAutoSize:
            break;
        case ToolBarSetTextList:
            // The text list "||" leaves every button without text; there is nothing else to do.
            break;
        default:
            break;
    }
    // Image and button sizes change the bar's size hint, so the layout is redone after every
    // command; for ToolBarAutoSize this is the whole effect.
    LayOutToolBar(toolBar);
}

std::string ToolBarToolTip(const ToolBarRecord& toolBar, int index) {
    if (!toolBar.impl || index < 0 || index >= int(toolBar.impl->actions.size())) return "";
    return toolBar.impl->actions[size_t(index)]->toolTip().toStdString();
}

Rect ToolBarButtonRect(const ToolBarRecord& toolBar, int index) {
    if (!toolBar.impl || index < 0 || index >= int(toolBar.impl->actions.size())) return {};
    QWidget* button = toolBar.impl->bar->widgetForAction(toolBar.impl->actions[size_t(index)]);
    if (!button) return {};
    QPoint global = button->mapToGlobal(QPoint(0, 0));
    return {global.x(), global.y(), button->width(), button->height()};
}

void ClickToolBarButton(ToolBarRecord& toolBar, int index) {
    if (!toolBar.impl || index < 0 || index >= int(toolBar.impl->actions.size())) return;
    // Going through the real button triggers its action, so the message comes from the same lambda
    // as a user's click.
    if (auto* button = qobject_cast<QToolButton*>(
            toolBar.impl->bar->widgetForAction(toolBar.impl->actions[size_t(index)])))
        button->click();
}
