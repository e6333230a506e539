// The whole program started for a test.
#include "tests/support/running_program.h"

#include "app/app.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "tests/support/ui_driver.h"
#include "windows/windows.h"

void RunningProgram::SetUp() {
    ResetProgramState();
    ClearScriptedAnswers();
    CopyProgramImages(folder.path);
    ASSERT_TRUE(StartUp());
    for (int i = 0; i < 3; ++i) RunOnePass();
}

void RunningProgram::TearDown() {
    if (IsDialogShown(LightControlsDialog)) CloseDialog(LightControlsDialog, DialogCancel);
    if (IsWindowOpen(MainWindow)) ShutDown();
}
