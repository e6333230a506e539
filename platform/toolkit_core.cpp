// The toolkit's core: the Qt application, the current message and the nested handler call, the
// message pump, the program folder, the clock and the date.
#include <QApplication>
#include <QDate>
#include <QLocale>
#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"

Message CurrentMessage;

namespace {
std::unique_ptr<QApplication> Application;
int ApplicationArgc = 1;
char ApplicationName[] = "spindora";
char* ApplicationArgv[] = {ApplicationName, nullptr};
std::string StartPathOverride;
}  // namespace

void StartToolkit(int, char**) {
    if (QApplication::instance()) return;
    // The program takes no command line, so Qt never sees the real arguments.
    Application = std::make_unique<QApplication>(ApplicationArgc, ApplicationArgv);
    QApplication::setQuitOnLastWindowClosed(false);
    InstallKeyboardFilter();
}

void StopToolkit() {
    if (!Application) return;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Application.reset();
}

int CallHandler(MessageHandler handler, const Message& message) {
    if (!handler) return 0;
    Message saved = CurrentMessage;
    CurrentMessage = message;
    int result = handler();
    CurrentMessage = saved;
    return result;
}

void DispatchPendingMessages() {
    if (!QApplication::instance()) return;
    QApplication::sendPostedEvents();
    QApplication::processEvents(QEventLoop::AllEvents);
}

std::string GetStartPath() {
    if (!StartPathOverride.empty()) return StartPathOverride;
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "./";
    return exe.parent_path().string() + "/";
}

void SetStartPath(const std::string& folder) {
    StartPathOverride = folder;
    if (!StartPathOverride.empty() && StartPathOverride.back() != '/') StartPathOverride += '/';
}

int64_t GetMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string DateText() {
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

void Beep() { QApplication::beep(); }
