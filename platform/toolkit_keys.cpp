// The keyboard: one key-state table fed by an application-wide event filter (the navigation keys
// by scan code, the modifiers by virtual-key code), cleared when the application loses
// activation, and the translation of key presses into key-down and character messages.
#include <QApplication>
#include <QKeyEvent>
#include <array>

#include "platform/toolkit_internal.h"

namespace {

std::array<bool, 256> ScanCodeHeld{};  // by scan code
std::array<bool, 256> VirtualDown{};   // by virtual-key code

// A menu, a pop-up menu or a modal dialog has the keyboard: its arrow keys move through its items
// and must not also turn the model.
bool KeyboardTakenByMenuOrDialog() {
    return QApplication::activePopupWidget() != nullptr ||
           QApplication::activeModalWidget() != nullptr;
}

int ScanCodeOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Up:
            return ScanUp;
        case Qt::Key_Down:
            return ScanDown;
        case Qt::Key_Left:
            return ScanLeft;
        case Qt::Key_Right:
            return ScanRight;
        case Qt::Key_Insert:
            return ScanInsert;
        case Qt::Key_Delete:
            return ScanDelete;
        case Qt::Key_Home:
            return ScanHome;
        case Qt::Key_End:
            return ScanEnd;
        case Qt::Key_PageUp:
            return ScanPageUp;
        case Qt::Key_PageDown:
            return ScanPageDown;
        default:
            return 0;
    }
}

void SetVirtual(int vk, bool down) {
    if (vk <= 0 || vk > 255) return;
    VirtualDown[vk] = down;
}

// Events synthesised by tests carry modifiers without a separate Ctrl press, so the modifier
// state of every input event keeps the table honest.
void SyncModifiers(Qt::KeyboardModifiers modifiers) {
    SetVirtual(VkControl, modifiers & Qt::ControlModifier);
    SetVirtual(VkMenu, modifiers & Qt::AltModifier);
    SetVirtual(VkShift, modifiers & Qt::ShiftModifier);
}

void ClearKeyboard() {
    ScanCodeHeld.fill(false);
    VirtualDown.fill(false);
}

class KeyboardFilter : public QObject {
   protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                auto* key = static_cast<QKeyEvent*>(event);
                bool down = event->type() == QEvent::KeyPress;
                // An auto-repeated key stays held: ignore the releases of its repeats.
                if (!down && key->isAutoRepeat()) break;
                // A navigation key pressed into a menu or a modal dialog is that one's; its
                // release always counts, so no key stays held after the menu closes.
                if (int scan = ScanCodeOf(key->key()))
                    if (!down || !KeyboardTakenByMenuOrDialog()) ScanCodeHeld[scan] = down;
                int vk = VirtualKeyOf(key);
                if (vk != VkControl && vk != VkMenu && vk != VkShift) SetVirtual(vk, down);
                Qt::KeyboardModifiers modifiers = key->modifiers();
                // The modifier's own press carries its flag only on release, and vice versa.
                if (key->key() == Qt::Key_Control)
                    modifiers = down ? (modifiers | Qt::ControlModifier)
                                     : (modifiers & ~Qt::ControlModifier);
                if (key->key() == Qt::Key_Alt)
                    modifiers =
                        down ? (modifiers | Qt::AltModifier) : (modifiers & ~Qt::AltModifier);
                if (key->key() == Qt::Key_Shift)
                    modifiers =
                        down ? (modifiers | Qt::ShiftModifier) : (modifiers & ~Qt::ShiftModifier);
                SyncModifiers(modifiers);
                break;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
                SyncModifiers(static_cast<QInputEvent*>(event)->modifiers());
                break;
            case QEvent::ApplicationStateChange:
                if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() !=
                    Qt::ApplicationActive)
                    ClearKeyboard();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void InstallKeyboardFilter() {
    static KeyboardFilter* filter = nullptr;
    if (filter || !QApplication::instance()) return;
    filter = new KeyboardFilter;
    QApplication::instance()->installEventFilter(filter);
}

int VirtualKeyOf(const QKeyEvent* event) {
    int key = event->key();
    bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? 0x60 + (key - Qt::Key_0) : key;
    switch (key) {
        case Qt::Key_Plus:
            return keypad ? VkAdd : 0xBB;
        case Qt::Key_Minus:
            return keypad ? VkSubtract : 0xBD;
        case Qt::Key_Backspace:
            return VkBack;
        case Qt::Key_Tab:
            return VkTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VkReturn;
        case Qt::Key_Shift:
            return VkShift;
        case Qt::Key_Control:
            return VkControl;
        case Qt::Key_Alt:
            return VkMenu;
        case Qt::Key_Escape:
            return VkEscape;
        case Qt::Key_Space:
            return VkSpace;
        case Qt::Key_PageUp:
            return VkPrior;
        case Qt::Key_PageDown:
            return VkNext;
        case Qt::Key_End:
            return VkEnd;
        case Qt::Key_Home:
            return VkHome;
        case Qt::Key_Left:
            return VkLeft;
        case Qt::Key_Up:
            return VkUp;
        case Qt::Key_Right:
            return VkRight;
        case Qt::Key_Down:
            return VkDown;
        case Qt::Key_Insert:
            return VkInsert;
        case Qt::Key_Delete:
            return VkDelete;
        default:
            break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 0x70 + (key - Qt::Key_F1);
    return 0;
}

void SendKeyMessages(WindowRecord* window, const QKeyEvent* event) {
    if (!window) return;
    int vk = VirtualKeyOf(event);
    if (vk) {
        Message down;
        down.id = MsgKeyDown;
        down.wParam = uint32_t(vk);
        down.keyCode = vk;
        CallHandler(window->handler, down);
    }
    QString text = event->text();
    // Control characters (Ctrl+letter gives 1..26) are not typed characters for the program.
    if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() < 0x100 &&
        !(event->modifiers() & Qt::ControlModifier)) {
        Message ch;
        ch.id = MsgChar;
        ch.wParam = text.at(0).unicode();
        ch.keyCode = int(ch.wParam);
        CallHandler(window->handler, ch);
    }
}

int IsKeyDown(int scanCode) {
    if (scanCode <= 0 || scanCode > 255) return 0;
    if (!IsApplicationActive() || KeyboardTakenByMenuOrDialog()) return 0;
    return ScanCodeHeld[scanCode] ? 1 : 0;
}

int GetAsyncKeyState(int virtualKey) {
    if (virtualKey <= 0 || virtualKey > 255) return 0;
    // Held only while down: a key-down message is handled while its own key and the modifiers
    // held with it are down, so a remembered earlier press would only misread a later key.
    return VirtualDown[virtualKey] ? 1 : 0;
}
