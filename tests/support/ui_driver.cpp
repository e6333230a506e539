// Synthetic input for tests.
#include "tests/support/ui_driver.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>

#include <filesystem>

#include "platform/toolkit_internal.h"

namespace {
QWidget* Target(WindowRecord& window) {
    WindowImpl* impl = window.impl;
    return impl ? impl->client : nullptr;
}
}  // namespace

void PressCloseBox(WindowRecord& window) {
    if (!window.impl) return;
    QCloseEvent event;
    QApplication::sendEvent(window.impl->outer, &event);
}

void ClickAt(WindowRecord& window, int x, int y) {
    if (QWidget* w = Target(window)) QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(x, y));
}

void MoveMouseTo(WindowRecord& window, int x, int y) {
    if (QWidget* w = Target(window)) QTest::mouseMove(w, QPoint(x, y));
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

void SetApplicationActive(bool active) {
    QWindow* any = nullptr;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible()) any = w;
    if (active && any) {
        any->requestActivate();
        (void)QTest::qWaitForWindowActive(any, 2000);
    }
    if (!active) {
        QApplicationStateChangeEvent event(Qt::ApplicationInactive);
        QApplication::sendEvent(QApplication::instance(), &event);
    }
}

void CopyProgramImages(const std::string& folder) {
    namespace fs = std::filesystem;
    std::string from = std::string(SPINDORA_PROGRAM_DIR) + "/";
    for (const char* name : {"3Dwindowbuttons4.bmp", "frontwindowbuttons.bmp",
                             "textures/defaultwoodtexture.jpg"}) {
        std::error_code ignored;
        fs::copy_file(from + name, folder + name, fs::copy_options::overwrite_existing, ignored);
    }
}

void PumpFor(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    }
}
