// The whole program started for a test.
#include "tests/support/running_program.h"

#include "app/app.h"
#include "model/state.h"
#include "platform/toolkit.h"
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

void RunningProgram::PickMenuItem(int id) {
    Message m;
    m.id = MenuPick;
    m.menuId = id;
    SendMessageTo(MainWindow, m);
}

void RunningProgram::KeyDownInMainWindow(int key) {
    Message m;
    m.id = MsgKeyDown;
    m.keyCode = key;
    m.wParam = uint32_t(key);
    SendMessageTo(MainWindow, m);
}
