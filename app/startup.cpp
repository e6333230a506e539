// Start-up, the frame loop and shut-down: the order in which the program builds its user
// interface, polls the navigation keys and renders, and how it ends.
#include <string>

#include "app/app.h"
#include "app/defaults.h"
#include "files/files.h"
#include "files/settings.h"
#include "generation/generation.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/textfile.h"
#include "platform/toolkit.h"
#include "preview3d/preview3d.h"
#include "printing/printing.h"
#include "windows/windows.h"

const char* const QuitQuestion =
    "Do you want to close Spindora? If you have not saved your design or pattern, choose cancel.";
const char* const QuitCaption = "Close Program";
const std::string SecondProgramMessage =
    "Spindora is already running and keeps its designs, undo snapshots and settings in the same "
    "folder. Use the window that is open, or quit it first.\n\n";

// Held keys act on every pass; opposite keys both act, so holding Up and Down tilts nothing.
const NavigationKey NavigationKeys[10] = {
    {ScanUp, [] { StepModelTilt(ModelTiltAngle, +1); }},
    {ScanDown, [] { StepModelTilt(ModelTiltAngle, -1); }},
    {ScanRight, [] { StepModelSpin(ModelSpinAngle, -1); }},
    {ScanLeft, [] { StepModelSpin(ModelSpinAngle, +1); }},
    {ScanInsert, [] { dxMoveCamera(PreviewCamera, 0, +1); }},
    {ScanDelete, [] { dxMoveCamera(PreviewCamera, 0, -1); }},
    {ScanHome, [] { StepCameraHeight(CameraHeight, -1); }},
    {ScanEnd, [] { StepCameraHeight(CameraHeight, +1); }},
    {ScanPageUp, [] { dxMoveCamera(PreviewCamera, +1, 0); }},
    {ScanPageDown, [] { dxMoveCamera(PreviewCamera, -1, 0); }},
};

bool StartUp() {
    RunFlag = 1;
    // Two programs on one folder would share one undo ring (Ctrl+Z in one would load the other's
    // design) and overwrite each other's settings: the second one says so and ends.
    if (!LockFolder(GetStartPath())) {
        ShowMessageBox(nullptr, SecondProgramMessage + GetStartPath(), "Spindora",
                       BoxOk | BoxIconWarning);
        return false;
    }
    // What a save killed midway left behind is neither read nor shown in a file dialog.
    RemoveLeftoverTempFiles();
    InitDefaults();
    if (!OpenMainWindows()) {
        ShowMessageBox(&MainWindow, "Couldn't attach 3D screen", "Error", BoxOk | BoxIconWarning);
        CloseWindow(MainWindow);
        DispatchPendingMessages();
        UnlockFolder();
        return false;
    }
    CreateDialogs();
    CreatePrintDesignDialog();
    SetUpScene();
    ResetPreview();
    StepCameraHeight(CameraHeight, 3.6f);
    NewCrossSection();
    NewDesign();
    // The start-up design is the first snapshot of the run.
    SnapshotIfDesignChanged();
    ShowMenuStates();
    ApplyModelMaterial();
    RenderFrame();
    return true;
}

void RunOnePass() {
    for (const NavigationKey& key : NavigationKeys)
        if (IsKeyDown(key.scanCode)) key.step();
    RenderFrame();
    // The modeless dialogs of the lower tiers (Profile Smoothness, Number of Blocks, the Pattern
    // Design window) record their snapshots inside the frame's dispatch.
    ShowMenuStates();
}

void ShutDown() {
    SaveSettings();
    // The Pattern Design window has no owner, so it does not close with the main window.
    ClosePatternDesignDialog();
    dxFreeObject(SceneRoot);
    CloseScreen(PreviewScreen);
    CloseWindow(MainWindow);
    DispatchPendingMessages();
    UnlockFolder();
}

int ProgramMain() {
    if (!StartUp()) return 0;
    do {
        RunOnePass();
    } while (RunFlag);
    ShutDown();
    return 0;
}

void ConfirmQuit() {
    int answer =
        ShowMessageBox(&MainWindow, QuitQuestion, QuitCaption, BoxOkCancel | BoxIconQuestion);
    RunFlag = answer == AnswerOk ? 0 : 1;
}
