// The toolkit's core: whether a display answers, the Qt application, the current message and the
// nested handler call, the message pump, the program folder, the clock and the date.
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

// A file the build puts beside the program file and an install puts in the share folder.
const char ProgramFileMarker[] = "frontwindowbuttons.bmp";

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The folder of the running program file, with a trailing "/".
std::string ProgramFileFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "./";
    return WithSlash(exe.parent_path().string());
}

const ProgramFolders& Folders() {
    static const ProgramFolders folders = [] {
        ProgramFolders found = FindProgramFolders(ProgramFileFolder(), std::getenv("XDG_DATA_HOME"),
                                                  std::getenv("HOME"));
        // The build makes the user's folders beside the program; an install leaves them to the
        // first start.
        if (found.installed) {
            std::error_code ignored;
            for (const char* sub : {"designs", "patterns", "undo"})
                std::filesystem::create_directories(found.userFiles + sub, ignored);
        }
        return found;
    }();
    return folders;
}

}  // namespace

ProgramFolders FindProgramFolders(const std::string& programFolder, const char* dataHome,
                                  const char* home) {
    ProgramFolders folders;
    folders.programFiles = folders.userFiles = WithSlash(programFolder);
    if (IsFile(programFolder + ProgramFileMarker)) return folders;
    std::string share = WithSlash((std::filesystem::path(programFolder) / SPINDORA_INSTALLED_FILES)
                                      .lexically_normal()
                                      .string());
    if (!IsFile(share + ProgramFileMarker)) return folders;
    folders.programFiles = folders.userFiles = share;
    // By the XDG base-directory rules a relative XDG_DATA_HOME is to be ignored.
    std::string base;
    if (dataHome && dataHome[0] == '/') {
        base = dataHome;
    } else if (home && *home) {
        base = std::string(home) + "/.local/share";
    } else {
        return folders;  // no home at all: the share folder is all there is
    }
    folders.userFiles = WithSlash(base) + "spindora/";
    folders.installed = true;
    return folders;
}

std::string GetStartPath() {
    if (!StartPathOverride.empty()) return StartPathOverride;
    return Folders().userFiles;
}

std::string GetProgramFilesPath() {
    if (!StartPathOverride.empty()) return StartPathOverride;
    return Folders().programFiles;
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
