// The toolkit's core: whether a display answers, the Qt application, the current message and the
// nested handler call, the message pump, the program's folders, the clock and the date.
#include <xcb/xcb.h>

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QPixmapCache>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"

Message CurrentMessage;

namespace {
std::unique_ptr<QApplication> Application;
int ApplicationArgc = 1;
char ApplicationName[] = "spindora";
char* ApplicationArgv[] = {ApplicationName, nullptr};
std::string StartPathOverride;
constexpr int PixmapCacheKilobytes = 1024;
}  // namespace

DisplayState CheckDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string_view(platform).substr(0, 3) != "xcb")
        return DisplayOpens;
    // Without Qt's Wayland platform, which the program does not need, a Wayland session is
    // reached through XWayland's X display as well.
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return DisplayNotSet;
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    bool opens = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opens ? DisplayOpens : DisplayNotOpening;
}

void StartToolkit(int, char**) {
    if (QApplication::instance()) return;
    // The program takes no command line, so Qt never sees the real arguments.
    Application = std::make_unique<QApplication>(ApplicationArgc, ApplicationArgv);
    QApplication::setQuitOnLastWindowClosed(false);
    // The style keeps a picture of each button it paints, under the button's palette; a dialog's
    // coloured buttons get new palettes every time it is shown, so their old pictures are never
    // asked for again. Kept to 1 MB, a screenful of controls, rather than Qt's 10 MB, they no
    // longer pile up over a long session.
    QPixmapCache::setCacheLimit(PixmapCacheKilobytes);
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

namespace {

std::string ProgramFilesFolder, UserFilesFolder;  // as the program set them; "" before

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string ProgramFileFolder() {
    static const std::string folder = [] {
        std::error_code error;
        std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) return std::string("./");
        return WithSlash(exe.parent_path().string());
    }();
    return folder;
}

void SetProgramFolders(const std::string& programFiles, const std::string& userFiles) {
    ProgramFilesFolder = WithSlash(programFiles);
    UserFilesFolder = WithSlash(userFiles);
}

std::string GetStartPath() {
    if (!StartPathOverride.empty()) return StartPathOverride;
    return UserFilesFolder.empty() ? ProgramFileFolder() : UserFilesFolder;
}

std::string GetProgramFilesPath() {
    if (!StartPathOverride.empty()) return StartPathOverride;
    return ProgramFilesFolder.empty() ? ProgramFileFolder() : ProgramFilesFolder;
}

void SetStartPath(const std::string& folder) { StartPathOverride = WithSlash(folder); }

int64_t GetMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {
std::string FixedDateText;
}  // namespace

void SetDateText(const std::string& text) { FixedDateText = text; }

std::string DateText() {
    if (!FixedDateText.empty()) return FixedDateText;
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

void Beep() { QApplication::beep(); }
