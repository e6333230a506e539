// The whole program started for a test.
#include "tests/support/running_program.h"

#include "app/app.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/engine3d_test_seam.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "tests/support/ui_driver.h"
#include "windows/windows.h"

// Starts the whole program for a test, runs its frame loop until a condition holds or time runs
// out, and shuts it down afterwards. The condition is tested before the first pass, so one that
// already holds runs none.
bool RunPassesUntil(const std::function<bool()>& condition, int timeoutMs) {
    const int64_t start = GetMilliseconds();
    while (!condition()) {
        if (GetMilliseconds() - start > timeoutMs) return false;
        RunOnePass();
    }
    return true;
}

bool RunPassesUntilPresentedAfter(int64_t frames, int timeoutMs) {
    return RunPassesUntil(
        [frames] { return IsExposed(PreviewScreen) && dxPresentedFrames(PreviewScreen) > frames; },
        timeoutMs);
}

void RunningProgram::SetUp() {
    ResetProgramState();
    ClearScriptedAnswers();
    CopyProgramImages(folder.path);
    ASSERT_TRUE(StartUp());
    ASSERT_TRUE(RunPassesUntilPresentedAfter(0));
}

void RunningProgram::TearDown() {
    if (IsDialogShown(LightControlsDialog)) CloseDialog(LightControlsDialog, DialogCancel);
    // A test may have closed the main window itself; the program is then not shut down a second
    // time.
    if (IsWindowOpen(MainWindow)) ShutDown();
}
