// The fixed script of edits: the whole program started in-process in a fresh program folder, its
// random designs seeded and its date fixed, then one fixed tour of user actions through the real
// windows (tests/script/script_steps.cpp) up to the confirmed quit and the shut-down that writes
// the settings. Every file the program writes, every printed page and a log line per step go to
// the output folder, so that two builds running the script can be compared byte for byte.
//
// Usage: spindora_script PROGRAM_FOLDER OUTPUT_FOLDER (both new or empty)
// Exit code 0 when the script ran to its end (the log notes what did not go as the script
// expected), 2 when it could not start, 3 when a step hung.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "generation/generation.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/engine3d_test_seam.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "tests/script/script_runner.h"
#include "tests/script/script_steps.h"
#include "tests/support/ui_driver.h"
#include "windows/windows.h"

namespace fs = std::filesystem;

namespace {

// A folder for the script: made when missing; one that holds anything is refused, so that no
// earlier run's files mix with this one's.
bool FreshFolder(const char* given, std::string& path) {
    std::error_code error;
    fs::path folder = fs::absolute(given, error);
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error) || !fs::is_empty(folder, error)) {
        std::fprintf(stderr, "spindora_script: %s is not a new or empty folder\n", given);
        return false;
    }
    path = folder.lexically_normal().string();
    if (path.back() != '/') path += '/';
    return true;
}

bool StartedUp = false;

// The program's start-up, then the frame loop until the 3D View shows its first frame.
void StartProgram() {
    StartedUp = StartUp();
    if (!StartedUp) return;
    Keep("menu-bar.txt", MenuBarListing());
    int64_t start = GetMilliseconds();
    while (!(IsExposed(PreviewScreen) && dxPresentedFrames(PreviewScreen) > 0)) {
        if (GetMilliseconds() - start > 10000) {
            Note("the 3D View showed no frame within 10 s");
            break;
        }
        RunOnePass();
    }
}

// What the program does once a confirmed quit has cleared RunFlag: the frame ends, then the
// settings are written and everything is released.
void EndProgram() {
    if (RunFlag != 0) Note("the quit left the frame loop running; the program is shut down anyway");
    ShutDown();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: spindora_script PROGRAM_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    ScriptFolders folders;
    if (!FreshFolder(argv[1], folders.program) || !FreshFolder(argv[2], folders.output)) return 2;
    if (DisplayState display = CheckDisplay(); display != DisplayOpens) {
        const char* named = display == DisplayNotSet ? "" : std::getenv("DISPLAY");
        std::fprintf(stderr, "spindora_script: %s\n", NoDisplayMessage(named).c_str());
        return 2;
    }
    // The folders are the script's; Qt sees no argument of its own.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    StartToolkit(toolkitArgc, toolkitArgv);
    for (const char* sub : {"designs", "patterns", "undo", "textures"})
        fs::create_directories(folders.program + sub);
    SetStartPath(folders.program);
    CopyProgramImages(folders.program);
    ResetProgramState();
    ClearScriptedAnswers();
    // The same designs and the same printed date in every run.
    SeedRandom(ScriptSeed);
    SetDateText(ScriptDate);
    // Frames are drawn as the program draws them, without waiting for the display's refresh.
    SetRefreshWait(false);
    if (!OpenScriptRecord(folders)) {
        std::fprintf(stderr, "spindora_script: cannot write the log in %s\n", argv[2]);
        return 2;
    }

    auto start = std::chrono::steady_clock::now();
    RunStep(0, {"start-up", StartProgram}, false);
    if (!StartedUp) {
        std::fprintf(stderr, "spindora_script: the program could not start (no 3D screen)\n");
        CloseScriptRecord();
        StopToolkit();
        return 2;
    }
    const std::vector<ScriptStep>& steps = ScriptSteps();
    int number = 1;
    for (const ScriptStep& step : steps) RunStep(number++, step);
    RunStep(number, {"shut-down", EndProgram}, false);
    int notes = CloseScriptRecord();
    StopToolkit();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("spindora_script: %d steps in %.1f s, %d notes (see log.txt)\n", number + 1,
                seconds, notes);
    return 0;
}
