// The soak: the whole program started in-process, then thousands of seeded random user actions
// (menu picks of every enabled command, shortcut keys, presses, drags and releases in the Front
// View with and without Ctrl, Alt and Shift, the wheel, tool-bar buttons, dialogs answered with
// random values, undo and redo runs, Save As and Open of its own designs and patterns). After
// every action the design and the program are checked; a failure prints the seed and the
// numbered actions that led to it, and running again with that seed replays them.
//
// Usage: spindora_soak [--actions N] [--seed S] [--print]
// Without --seed the clock gives one, printed; --print lists every action as it is made.
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "editing/menu_ids.h"
#include "files/files.h"
#include "generation/generation.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/engine3d_test_seam.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "tests/soak/soak_dialogs.h"
#include "tests/support/test_folder.h"
#include "tests/support/ui_driver.h"
#include "tests/support/watchdog.h"
#include "views/views.h"
#include "windows/windows.h"

namespace {

// ---- Seeded choices and the action log ----------------------------------------------------------

std::mt19937 Rng;
int64_t ActionNumber = 0;
std::deque<std::string> Log;  // the numbered actions, the last LogKept of them
constexpr size_t LogKept = 400;
uint32_t Seed = 0;
bool PrintEveryAction = false;
std::string Folder;

int Below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(Rng); }
bool Chance(int percent) { return Below(100) < percent; }

void Note(const std::string& text) {
    Log.push_back(std::to_string(ActionNumber) + ": " + text);
    if (PrintEveryAction) std::printf("%s\n", Log.back().c_str());
    if (Log.size() > LogKept) Log.pop_front();
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "\nSOAK FINDING after action %lld: %s\n", (long long)ActionNumber,
                 what.c_str());
    std::fprintf(stderr, "seed %u (replay: spindora_soak --seed %u --actions %lld)\n", Seed, Seed,
                 (long long)ActionNumber);
    std::fprintf(stderr, "the last %zu actions:\n", Log.size());
    for (const std::string& line : Log) std::fprintf(stderr, "  %s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// A sanitizer that stops the program, or a fatal signal, ends the run without reaching Fail: the
// seed and the last actions are written all the same (with write, as a signal may come from
// inside the allocator), after the sanitizer's own report.
void WriteText(const char* text) {
    size_t length = std::strlen(text);
    while (length > 0) {
        ssize_t written = write(STDERR_FILENO, text, length);
        if (written <= 0) return;
        text += written;
        length -= size_t(written);
    }
}

// Set once the actions are done: a stop after that (the leak check at exit) has no actions to
// show, and the log may be gone by then.
std::atomic<bool> ActionsDone{false};

void ReportStop(const char* what) {
    if (ActionsDone) {
        WriteText("\nSOAK FINDING after the actions, as the program ended (the report is above)\n");
        return;
    }
    char line[160];
    std::snprintf(line, sizeof line,
                  "\nSOAK FINDING during action %lld: %s\nseed %u (replay: spindora_soak --seed "
                  "%u --actions %lld)\nthe last actions:\n",
                  (long long)ActionNumber, what, Seed, Seed, (long long)ActionNumber);
    WriteText(line);
    for (const std::string& entry : Log) {
        WriteText("  ");
        WriteText(entry.c_str());
        WriteText("\n");
    }
}

extern "C" void OnFatalSignal(int number) {
    ReportStop(number == SIGABRT ? "the program aborted" : "the program crashed (fatal signal)");
    std::signal(number, SIG_DFL);
    std::raise(number);
}

void OnSanitizerStop() { ReportStop("a sanitizer stopped the program (its report is above)"); }

}  // namespace

// Declared by the sanitizer runtimes; a weak reference leaves plain builds without them.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

void ReportStopsWithTheActions() {
    // A sanitizer catches the faults itself (its handlers must stay) and calls back on its way
    // out; an abort it leaves alone.
    if (__sanitizer_set_death_callback) {
        __sanitizer_set_death_callback(OnSanitizerStop);
        std::signal(SIGABRT, OnFatalSignal);
        return;
    }
    for (int number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(number, OnFatalSignal);
}

// ---- The checks after every action --------------------------------------------------------------

// Equal as a design is: the column commands work column by column, and a fit to the wood that
// rescales the design between two columns leaves their results a few float steps apart.
bool Close(float a, float b) { return std::fabs(a - b) <= 1e-3f * std::max(1.0f, std::fabs(a)); }
bool Alike(const DotPoint& a, const DotPoint& b) { return Close(a.x, b.x) && Close(a.y, b.y); }

std::string Text(const DotPoint& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", double(p.x), double(p.y));
    return text;
}

constexpr float DotReach = 1.0e7f;

void CheckDesign() {
    if (BlockCount < 1 || BlockCount > 20)
        Fail("block count " + std::to_string(BlockCount) + " outside 1 to 20");
    if (std::abs(int64_t(ProfileViewPanX)) > int64_t(DotReach) ||
        std::abs(int64_t(ProfileViewPanY)) > int64_t(DotReach) || !(ProfileViewZoomX >= 0.2f) ||
        !(ProfileViewZoomX <= 11.0f) || !(ProfileViewZoomY >= 0.2f) || !(ProfileViewZoomY <= 11.0f))
        Fail("Front View out of reach: pan " + std::to_string(ProfileViewPanX) + "," +
             std::to_string(ProfileViewPanY) + " zoom " + std::to_string(ProfileViewZoomX) + "," +
             std::to_string(ProfileViewZoomY));
    for (int b = 0; b < BlockSlots; ++b)
        for (int d = 0; d < 7; ++d)
            for (int s = 0; s < 2; ++s)
                for (int v = 0; v < 3; ++v) {
                    const DotPoint& p = DesignBlocks[b].dots[d][s][v];
                    if (!std::isfinite(p.x) || !std::isfinite(p.y))
                        Fail("dot not finite: block " + std::to_string(b) + " dot " +
                             std::to_string(d));
                    // Far past any design the commands make (a grow stops at a million units),
                    // and still well inside what the screen arithmetic takes at the largest zoom.
                    if (b < BlockCount && d <= 4 && v < 2 &&
                        (std::fabs(p.x) > DotReach || std::fabs(p.y) > DotReach))
                        Fail("dot out of reach: block " + std::to_string(b) + " dot " +
                             std::to_string(d) + " at " + Text(p));
                }
    for (int b = 0; b < BlockCount; ++b)
        for (int d = 0; d <= 4; ++d) {
            const auto& dots = DesignBlocks[b].dots[d];
            DotPoint right = dots[SideRight][ViewFront];
            DotPoint mirrored = {-right.x, right.y};
            if (!Alike(dots[SideRight][ViewSide], right) ||
                !Alike(dots[SideLeft][ViewFront], mirrored) ||
                !Alike(dots[SideLeft][ViewSide], mirrored))
                Fail("the four copies of block " + std::to_string(b) + " dot " + std::to_string(d) +
                     " differ: " + Text(right) + " " + Text(dots[SideRight][ViewSide]) + " " +
                     Text(dots[SideLeft][ViewFront]) + " " + Text(dots[SideLeft][ViewSide]));
        }
    for (int b = 0; b + 1 < BlockCount; ++b)
        for (int s = 0; s < 2; ++s)
            for (int v = 0; v < 2; ++v)
                if (!Alike(DesignBlocks[b].dots[4][s][v], DesignBlocks[b + 1].dots[0][s][v]))
                    Fail("joint of blocks " + std::to_string(b) + " and " + std::to_string(b + 1) +
                         " not shared");
    if (MeshVertexCount > MeshVertexLimit || MeshVertexCount < 0)
        Fail("mesh of " + std::to_string(MeshVertexCount) + " vertices");
    // Undo and Redo are offered exactly while there is a snapshot of this run to go to (every
    // snapshot of the soak is written).
    if (IsMenuItemEnabled(MainWindow, CmdUndo) != (UndoPosition > UndoOldest) ||
        IsMenuItemEnabled(MainWindow, CmdRedo) != (UndoPosition < UndoNewest))
        Fail("Undo or Redo offered wrongly at snapshot " + std::to_string(UndoPosition) + " of " +
             std::to_string(UndoOldest) + " to " + std::to_string(UndoNewest));
}

// The program answers: a message posted now is handled within a few passes of the loop.
void CheckAnswers() {
    bool handled = false;
    QTimer::singleShot(0, [&handled] { handled = true; });
    for (int pass = 0; pass < 20 && !handled; ++pass) RunOnePass();
    if (!handled) Fail("the program does not answer");
}

// A watchdog: an action that takes longer than a minute is a hang.
std::atomic<int64_t> WatchedAction{0};

void OnHang() { Fail("action hangs for a minute"); }

// ---- Positions in the Front View ----------------------------------------------------------------

struct Point {
    int x, y;
};

Point ScreenOfDot(int block, int dot) {
    ViewOrigin o = ProfileViewOrigin(FrontViewCanvas);
    const DotPoint& p = DesignBlocks[block].dots[dot][SideRight][ViewFront];
    return {int(std::lround(o.x + ProfileViewPanX + ProfileViewZoomX * p.x)),
            int(std::lround(o.y + ProfileViewPanY + ProfileViewZoomY * p.y))};
}

Point ScreenOfOutline(int block, int row) {
    ViewOrigin o = ProfileViewOrigin(FrontViewCanvas);
    const DotPoint& p = OutlinePoints[row][block][OutlineSideRight];
    return {int(std::lround(o.x + ProfileViewPanX + ProfileViewZoomX * p.x / MillimetresPerPixel)),
            int(std::lround(o.y + ProfileViewPanY - ProfileViewZoomY * p.y / MillimetresPerPixel))};
}

// Somewhere a user would press: a dot, a joint, the outline, or anywhere on the canvas.
Point PressTarget(std::string& what) {
    int w = GetWindowWidth(FrontViewCanvas), h = GetWindowHeight(FrontViewCanvas);
    int block = Below(BlockCount);
    switch (Below(4)) {
        case 0:
            what = "dot " + std::to_string(block) + "." + std::to_string(Below(5));
            return ScreenOfDot(block, Below(5));
        case 1:
            what = "joint " + std::to_string(block);
            return ScreenOfDot(block, 0);
        case 2: {
            int rows = std::clamp(DesignBlocks[block].profileSegments, 1, OutlineRows - 1);
            what = "outline " + std::to_string(block);
            return ScreenOfOutline(block, Below(rows + 1));
        }
        default:
            what = "canvas";
            return {Below(std::max(w, 1)), Below(std::max(h, 1))};
    }
}

int ModifiersHeld(std::string& what) {
    int choice = Below(6);
    if (choice == 0) {
        what += " with Ctrl";
        return Qt::ControlModifier;
    }
    if (choice == 1) {
        what += " with Alt";
        return Qt::AltModifier;
    }
    if (choice == 2) {
        what += " with Shift";
        return Qt::ShiftModifier;
    }
    return 0;
}

void HoldModifiers(int modifiers, bool down) {
    if (modifiers & Qt::ControlModifier)
        down ? PressKey(FrontViewCanvas, Qt::Key_Control)
             : ReleaseKey(FrontViewCanvas, Qt::Key_Control);
    if (modifiers & Qt::AltModifier)
        down ? PressKey(FrontViewCanvas, Qt::Key_Alt) : ReleaseKey(FrontViewCanvas, Qt::Key_Alt);
    if (modifiers & Qt::ShiftModifier)
        down ? PressKey(FrontViewCanvas, Qt::Key_Shift)
             : ReleaseKey(FrontViewCanvas, Qt::Key_Shift);
}

// ---- Actions ------------------------------------------------------------------------------------

// Every command of the menu bar (the soak picks the enabled ones).
const int MenuIds[] = {
    CmdNewDesign,
    CmdOpenDesign,
    CmdOpenTemplate,
    CmdCloseTemplate,
    CmdSaveDesignAs,
    CmdSavePattern,
    CmdClosePattern,
    CmdOpenPattern,
    CmdShowAbout,
    CmdQuit,
    CmdOpenTexture,
    CmdCloseTexture,
    CmdShowSolid,
    CmdShowPoints,
    CmdShowWireframe,
    CmdAllowFlatSides,
    CmdShowAllDesignDots,
    CmdUndo,
    CmdRedo,
    CmdHideDimensions,
    CmdPrint,
    CmdStraightenDots,
    CmdUseMetricDimensions,
    CmdShowHelp,
    CmdSetWoodSize,
    CmdRandomizeBlock,
    CmdConvertBlockToBead,
    CmdConvertBlockToCove,
    CmdSetColors,
    CmdSetDrillSize,
    CmdMoveBlockUp,
    CmdMoveBlockDown,
    CmdSaveDesign,
    CmdMoveTemplateLocation,
    CmdSwapTemplateWithDesign,
    CmdLevelDots,
    CmdMakeTemplateFromDesign,
    CmdDesignAndTemplateFromPattern,
    CmdMakeQuickPattern,
    CmdHollowModel,
    CmdAdjustLight,
    CmdWallThickness,
    CmdComplexEndFaceTop,
    CmdComplexEndFaceBottom,
    CmdMakeStandardPattern,
    CmdFitToWoodLength,
    CmdFitToWoodWidth,
    CmdNumberOfBlocks,
    CmdProfileSmoothness,
    CmdNewCylinder,
    CmdSetGrowShrinkScale,
    CmdShrinkWidth,
    CmdGrowWidth,
    CmdShrinkHeight,
    CmdGrowHeight,
    CmdShrinkBoth,
    CmdGrowBoth,
    CmdDrillTop,
    CmdDrillBottom,
    CmdDrillThrough,
    CmdDishTop,
    CmdDishBottom,
    CmdStepDishTop,
    CmdStepDishBottom,
    CmdInsertBeadAbove,
    CmdInsertBeadBelow,
    CmdInsertCoveAbove,
    CmdInsertCoveBelow,
    CmdInsertGrooveAbove,
    CmdInsertGrooveBelow,
    CmdStraightenVerticalTop,
    CmdStraightenVerticalBottom,
    CmdStraightenBetweenSquares,
    CmdCopyBlock,
    CmdPasteBlockAbove,
    CmdPasteBlockBelow,
    CmdSetFeatureSize,
    CmdInsertBlockAbove,
    CmdInsertBlockBelow,
    CmdDeleteBlock,
    CmdFlipDesign,
};

int SavedDesigns = 0;
int SavedPatterns = 0;

std::string DesignFile(int n) { return Folder + "designs/soak_" + std::to_string(n) + ".spd"; }
// Patterns go to files of their own, so that an Open Design of the soak's designs never reads one.
std::string PatternFile(int n) { return Folder + "patterns/soak_" + std::to_string(n) + ".spt"; }

// The answers a requester or message box may ask for during the next action: a file of the
// soak's own, a colour, OK or Cancel; what is not asked for is dropped afterwards.
void ScriptAnswers(int id) {
    for (int i = 0; i < 4; ++i) {
        ScriptedAnswer answer;
        // The quit question is always answered Cancel: the soak keeps the program running.
        answer.button = id == CmdQuit || Chance(30) ? AnswerCancel : AnswerOk;
        if (id == CmdSaveDesignAs || id == CmdSaveDesign) {
            answer.path = Chance(85) ? DesignFile(SavedDesigns % 8) : "";
            if (!answer.path.empty()) ++SavedDesigns;
        } else if (id == CmdSavePattern) {
            answer.path = Chance(85) ? PatternFile(SavedPatterns % 4) : "";
            if (!answer.path.empty()) ++SavedPatterns;
        } else if (id == CmdOpenPattern && SavedPatterns > 0 && Chance(70)) {
            // Now and then a design instead (below), which Open Pattern refuses.
            answer.path = PatternFile(Below(std::min(SavedPatterns, 4)));
        } else if (id == CmdPrint || id == 'P') {
            // The print preview prints to a PDF file of the soak's own, or is closed.
            answer.path = Chance(30) ? Folder + "soak.pdf" : "";
        } else if (id == CmdOpenTexture) {
            answer.path = Chance(50) ? Folder + DefaultTextureFile : "";
        } else {
            answer.path =
                SavedDesigns > 0 && Chance(80) ? DesignFile(Below(std::min(SavedDesigns, 8))) : "";
        }
        answer.color = Chance(70) ? int64_t(Rng() & 0xFFFFFF) : -1;
        PushScriptedAnswer(answer);
    }
}

void PickMenu() {
    std::vector<int> enabled;
    for (int id : MenuIds)
        if (IsMenuItemEnabled(MainWindow, id)) enabled.push_back(id);
    if (enabled.empty()) return;
    int id = enabled[size_t(Below(int(enabled.size())))];
    Note("menu " + std::to_string(id));
    ScriptAnswers(id);
    ArmDialogAnswers(Rng(), Note);
    Message pick;
    pick.id = MenuPick;
    pick.menuId = id;
    SendMessageTo(MainWindow, pick);
    ClearScriptedAnswers();
}

struct Key {
    int qtKey;
    const char* name;
};
const Key ShortcutKeys[] = {
    {Qt::Key_N, "N"}, {Qt::Key_F, "F"},    {Qt::Key_V, "V"},     {Qt::Key_H, "H"}, {Qt::Key_D, "D"},
    {Qt::Key_Q, "Q"}, {Qt::Key_S, "S"},    {Qt::Key_I, "I"},     {Qt::Key_L, "L"}, {Qt::Key_U, "U"},
    {Qt::Key_W, "W"}, {Qt::Key_C, "C"},    {Qt::Key_X, "X"},     {Qt::Key_Z, "Z"}, {Qt::Key_Y, "Y"},
    {Qt::Key_P, "P"}, {Qt::Key_Plus, "+"}, {Qt::Key_Minus, "-"},
};

void TypeShortcut() {
    const Key& key = ShortcutKeys[Below(int(std::size(ShortcutKeys)))];
    bool ctrl = Chance(40);
    bool keypad = key.qtKey == Qt::Key_Plus || key.qtKey == Qt::Key_Minus;
    // Every window hands its keys to the shortcut table.
    struct Target {
        WindowRecord* window;
        const char* name;
    } targets[] = {{&MainWindow, " to the main window"},
                   {&FrontViewFrame, " to the Front View frame"},
                   {&PreviewFrame, " to the 3D View frame"}};
    const Target& chosen = Chance(70) ? Target{&FrontViewCanvas, ""} : targets[Below(3)];
    WindowRecord& target = *chosen.window;
    Note(std::string("key ") + (ctrl ? "Ctrl+" : "") + key.name + chosen.name);
    ScriptAnswers(key.qtKey == Qt::Key_P && ctrl ? 'P' : 0);
    ArmDialogAnswers(Rng(), Note);
    int modifiers = (ctrl ? int(Qt::ControlModifier) : 0) | (keypad ? int(Qt::KeypadModifier) : 0);
    if (ctrl) PressKey(target, Qt::Key_Control);
    PressKey(target, key.qtKey, modifiers);
    ReleaseKey(target, key.qtKey, modifiers);
    if (ctrl) ReleaseKey(target, Qt::Key_Control);
    ClearScriptedAnswers();
}

// A typed space or F into one of the view windows.
void TypeIntoView() {
    WindowRecord* windows[] = {&FrontViewFrame, &PreviewFrame, &PreviewScreen};
    WindowRecord& window = *windows[Below(3)];
    bool space = Chance(50);
    Note(std::string("typed ") + (space ? "space" : "F") + " into a view");
    Message typed;
    typed.id = MsgChar;
    typed.keyCode = space ? ' ' : 'F';
    SendMessageTo(window, typed);
}

void PressDragRelease() {
    std::string what;
    Point at = PressTarget(what);
    int modifiers = ModifiersHeld(what);
    int moves = Below(6);
    Note("press " + what + " at " + std::to_string(at.x) + "," + std::to_string(at.y) + ", " +
         std::to_string(moves) + " moves");
    ArmDialogAnswers(Rng(), Note);
    HoldModifiers(modifiers, true);
    PressAt(FrontViewCanvas, at.x, at.y, modifiers);
    for (int i = 0; i < moves; ++i) {
        at.x += Below(81) - 40;
        at.y += Below(81) - 40;
        DragTo(FrontViewCanvas, at.x, at.y, modifiers);
    }
    ReleaseAt(FrontViewCanvas, at.x, at.y, modifiers);
    HoldModifiers(modifiers, false);
}

void DoubleClick() {
    std::string what;
    Point at = PressTarget(what);
    Note("double click " + what);
    ArmDialogAnswers(Rng(), Note);
    DoubleClickAt(FrontViewCanvas, at.x, at.y);
}

void Wheel() {
    bool front = Chance(60);
    bool toward = Chance(50);
    Note(std::string("wheel ") + (toward ? "toward" : "away") +
         (front ? " on the Front View" : " on the 3D View"));
    WindowRecord& window = front ? FrontViewCanvas : PreviewScreen;
    WheelAt(window, GetWindowWidth(window) / 2, GetWindowHeight(window) / 2, toward);
}

void ToolBarButton() {
    bool front = Chance(55);
    int index = Below(front ? 12 : 11);
    Note(std::string("tool bar ") + (front ? "Front View " : "3D View ") + std::to_string(index));
    ClickToolBarButton(front ? FrontViewToolBar : PreviewToolBar, index);
}

// Picks Undo or Redo up to `steps` times while the item is enabled; returns how often it was.
int PickUndoOrRedo(bool undo, int steps) {
    int picked = 0;
    for (int i = 0; i < steps; ++i) {
        Message pick;
        pick.id = MenuPick;
        pick.menuId = undo ? CmdUndo : CmdRedo;
        if (!IsMenuItemEnabled(MainWindow, pick.menuId)) break;
        SendMessageTo(MainWindow, pick);
        ++picked;
    }
    return picked;
}

// A run of undos or redos; half of the runs then go back as far, which must bring back the
// design they started from, byte for byte (unless a fit to the wood refits every reload).
void UndoRedoRun() {
    int steps = 1 + Below(6);
    bool undo = Chance(60);
    bool back = Chance(50);
    Note(std::string(undo ? "undo" : "redo") + " x" + std::to_string(steps) +
         (back ? " and back" : ""));
    std::string before = DesignText();
    int picked = PickUndoOrRedo(undo, steps);
    if (!back) return;
    if (PickUndoOrRedo(!undo, picked) != picked)
        Fail("the way back of " + std::to_string(picked) + " steps is shorter");
    if (FitToWoodWidth == 0 && FitToWoodLength == 0 && DesignText() != before)
        Fail("undo and redo there and back do not bring back the design");
}

// Holds one of the 3D View's navigation keys for a few passes of the loop.
void Navigate() {
    const int keys[] = {Qt::Key_Up,     Qt::Key_Down,    Qt::Key_Left, Qt::Key_Right,
                        Qt::Key_Insert, Qt::Key_Delete,  Qt::Key_Home, Qt::Key_End,
                        Qt::Key_PageUp, Qt::Key_PageDown};
    int key = keys[Below(10)];
    int passes = 1 + Below(5);
    Note("navigation key " + std::to_string(key) + " for " + std::to_string(passes) + " passes");
    PressKey(PreviewScreen, key);
    for (int i = 0; i < passes; ++i) RunOnePass();
    ReleaseKey(PreviewScreen, key);
}

void SaveAndOpen() {
    Note("save as, then open one of the soak's designs");
    ScriptedAnswer save;
    save.path = DesignFile(SavedDesigns++ % 8);
    PushScriptedAnswer(save);
    Message pick;
    pick.id = MenuPick;
    pick.menuId = CmdSaveDesignAs;
    SendMessageTo(MainWindow, pick);
    ClearScriptedAnswers();
    ScriptedAnswer open;
    open.path = DesignFile(Below(std::min(SavedDesigns, 8)));
    PushScriptedAnswer(open);
    pick.menuId = CmdOpenDesign;
    SendMessageTo(MainWindow, pick);
    ClearScriptedAnswers();
}

struct WeightedAction {
    int weight;
    void (*run)();
};
const WeightedAction Actions[] = {
    {30, PickMenu}, {14, TypeShortcut}, {4, TypeIntoView}, {24, PressDragRelease}, {3, DoubleClick},
    {5, Wheel},     {6, ToolBarButton}, {6, UndoRedoRun},  {3, Navigate},          {2, SaveAndOpen},
};

void OneAction() {
    int total = 0;
    for (const WeightedAction& a : Actions) total += a.weight;
    int pick = Below(total);
    for (const WeightedAction& a : Actions) {
        if (pick < a.weight) {
            a.run();
            break;
        }
        pick -= a.weight;
    }
    DisarmDialogAnswers();
    AnswerModelessDialogs(Rng(), Note);
    CloseDialogsLeftOpen(Note);
    RunOnePass();
}

long ResidentKilobytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
    long long actions = 2000;
    bool seeded = false;
    for (int i = 1; i < argc; ++i) {
        bool valued = i + 1 < argc;
        if (std::strcmp(argv[i], "--print") == 0) PrintEveryAction = true;
        if (valued && std::strcmp(argv[i], "--actions") == 0) actions = std::atoll(argv[++i]);
        if (valued && std::strcmp(argv[i], "--seed") == 0) {
            Seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
            seeded = true;
        }
    }
    if (!seeded) Seed = uint32_t(std::chrono::system_clock::now().time_since_epoch().count());
    std::printf("soak: %lld actions, seed %u\n", actions, Seed);
    std::fflush(stdout);
    Rng.seed(Seed);
    ReportStopsWithTheActions();

    StartToolkit(argc, argv);
    TestFolder folder;
    Folder = folder.path;
    CopyProgramImages(folder.path);
    ResetProgramState();
    // The program's own random designs follow the soak's seed, so a seed replays them too.
    SeedRandom(Seed);
    // Frames are drawn as the program draws them, but no pass waits for the next refresh.
    SetRefreshWait(false);
    if (!StartUp()) {
        std::fprintf(stderr, "soak: the program could not start (no 3D screen)\n");
        ActionsDone = true;
        return 2;
    }
    for (int pass = 0; pass < 5; ++pass) RunOnePass();
    CheckDesign();

    StartWatchdog(WatchedAction, 60, OnHang);
    auto start = std::chrono::steady_clock::now();
    long residentAt10000 = 0;
    // The least heap in use over each thousand actions, and that of actions 9,001 to 10,000.
    long leastHeap = -1, leastHeapAt10000 = -1;
    for (ActionNumber = 1; ActionNumber <= actions; ++ActionNumber) {
        WatchedAction = ActionNumber;
        OneAction();
        CheckDesign();
        if (ActionNumber % 50 == 0) CheckAnswers();
        long heap = HeapInUseKilobytes();
        if (leastHeap < 0 || heap < leastHeap) leastHeap = heap;
        if (ActionNumber == 10000) {
            residentAt10000 = ResidentKilobytes();
            leastHeapAt10000 = leastHeap;
        }
        if (ActionNumber % 1000 == 0 || ActionNumber == actions) {
            std::printf(
                "soak: %lld actions, %ld KB resident, %ld KB heap in use (least of the "
                "last thousand actions %ld KB)\n",
                (long long)ActionNumber, ResidentKilobytes(), heap, leastHeap);
            std::fflush(stdout);
            if (ActionNumber != actions) leastHeap = -1;
        }
    }
    ActionsDone = true;
    StopWatchdog();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("soak: %lld actions in %.1f s without a finding; peak memory %ld KB", actions,
                seconds, usage.ru_maxrss);
    if (residentAt10000 > 0)
        std::printf(
            ", resident %ld KB at action 10000 and %ld KB at the end; least heap in use "
            "%ld KB over actions 9001 to 10000 and %ld KB over the last thousand",
            residentAt10000, ResidentKilobytes(), leastHeapAt10000, leastHeap);
    std::printf("\n");
    std::fflush(stdout);
    CloseDialogsLeftOpen(Note);
    ShutDown();
    StopToolkit();
    return 0;
}
