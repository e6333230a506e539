// The program file itself: started where there is no display, or where the display it names does
// not answer (nobody runs it, or a Wayland session without XWayland), it says so in one line and
// ends with status 1 instead of the toolkit's advice to reinstall.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <string>

#include "app/app.h"

namespace {

struct Ended {
    std::string output;  // standard output and standard error together
    int status = -1;     // the exit status, -1 when it did not exit by itself
};

// Starts the built program file with the environment changed as `env` says (env's arguments).
Ended RunProgramFile(const std::string& env) {
    std::string command =
        "env " + env + " '" + std::string(SPINDORA_PROGRAM_DIR) + "/spindora' 2>&1";
    Ended ended;
    FILE* program = popen(command.c_str(), "r");
    if (!program) return ended;
    char buffer[256];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, program)) ended.output.append(buffer, n);
    int status = pclose(program);
    if (WIFEXITED(status)) ended.status = WEXITSTATUS(status);
    return ended;
}

bool DisplayAnswers(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// A display that no X server here answers on, from :987 on.
std::string DeadDisplay() {
    for (int number = 987;; ++number) {
        std::string display = std::to_string(number);
        display.insert(display.begin(), ':');
        if (!DisplayAnswers(display)) return display;
    }
}

}  // namespace

TEST(ProgramFile, WithoutADisplayItPrintsOneLineAndEndsWithStatusOne) {
    Ended ended = RunProgramFile("-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM");
    EXPECT_EQ(ended.output, NoDisplayMessage("") + "\n");
    EXPECT_EQ(ended.status, 1);
}

TEST(ProgramFile, ADisplayThatDoesNotAnswerIsNamedInTheOneLine) {
    const std::string dead = DeadDisplay();
    struct Case {
        const char* what;
        std::string env;
        std::string named;  // the display the line names, "" for an unset DISPLAY
    } cases[] = {
        {"a display nobody runs", "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=" + dead, dead},
        {"Wayland without XWayland",
         "-u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland", ""},
        {"Wayland whose XWayland is gone",
         "-u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland DISPLAY=" + dead,
         dead},
        {"the X platform named for a display nobody runs",
         "-u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=" + dead, dead},
    };
    for (const Case& c : cases) {
        Ended ended = RunProgramFile(c.env);
        EXPECT_EQ(ended.output, NoDisplayMessage(c.named) + "\n") << c.what;
        EXPECT_EQ(ended.status, 1) << c.what;
    }
}
