// The script's table of steps and the few kinds of user action its lines are made of: menu picks
// as the main window receives them, keys and mouse input sent to the real widgets, tool-bar
// clicks, pop-up menu picks, and dialogs answered through their controls with scripted answers
// for the requesters and message boxes they ask.
#include "tests/script/script_steps.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <functional>
#include <string>

#include "app/app.h"
#include "app/dialogs.h"
#include "app/toolbars.h"
#include "editing/menu_ids.h"
#include "generation/generation.h"
#include "model/state.h"
#include "platform/engine3d_internal.h"
#include "platform/toolkit.h"
#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "printing/printing.h"
#include "tests/support/ui_driver.h"
#include "views/views.h"
#include "windows/windows.h"

namespace {

using Action = std::function<void()>;

// ---- Menu picks, keys and tool bars -------------------------------------------------------------

// A pick from the menu bar, as a click on the item makes it; a greyed item cannot be picked.
Action Menu(int id) {
    return [id] {
        if (!IsMenuItemEnabled(MainWindow, id))
            Note("menu item " + std::to_string(id) + " is greyed");
        else if (!PickMenuBarItem(MainWindow, id))
            Note("the menu bar has no item " + std::to_string(id));
    };
}

// The answers the requesters, message boxes and the print preview of an action get, in order;
// files are named within the program folder.
Action Answering(std::vector<ScriptedAnswer> answers, Action action) {
    return [answers = std::move(answers), action = std::move(action)] {
        for (ScriptedAnswer answer : answers) {
            if (!answer.path.empty()) answer.path = GetStartPath() + answer.path;
            PushScriptedAnswer(answer);
        }
        action();
    };
}
ScriptedAnswer Button(int button) { return {button, "", -1}; }
ScriptedAnswer File(const std::string& name) { return {AnswerOk, name, -1}; }
ScriptedAnswer Colour(int64_t color) { return {AnswerOk, "", color}; }

// Ctrl and Alt held down around a key or a drag, as the keyboard sends them.
void HoldModifiers(WindowRecord& window, int modifiers, bool down) {
    if (modifiers & Qt::ControlModifier)
        down ? PressKey(window, Qt::Key_Control) : ReleaseKey(window, Qt::Key_Control);
    if (modifiers & Qt::AltModifier)
        down ? PressKey(window, Qt::Key_Alt) : ReleaseKey(window, Qt::Key_Alt);
}

// A key typed into a window (the Front View canvas unless another is named).
Action Key(int qtKey, const char* text, int modifiers = 0,
           WindowRecord* window = &FrontViewCanvas) {
    return [=] {
        HoldModifiers(*window, modifiers, true);
        PressKey(*window, qtKey, modifiers, text);
        ReleaseKey(*window, qtKey, modifiers);
        HoldModifiers(*window, modifiers, false);
    };
}
Action Ctrl(int qtKey) { return Key(qtKey, "", Qt::ControlModifier); }

// A click on the tool-bar button with that id (the Front View's or the 3D View's).
void ClickToolButton(int id) {
    for (auto [table, toolBar] : {std::pair{&FrontToolBarTable, &FrontViewToolBar},
                                  std::pair{&PreviewToolBarTable, &PreviewToolBar}})
        for (int index = 0; index < table->count; ++index)
            if (table->buttons[index].id == id) return ClickToolBarButton(*toolBar, index);
    Note("no tool-bar button " + std::to_string(id));
}
Action Tool(int id) {
    return [id] { ClickToolButton(id); };
}
// Several buttons, one after the other.
Action Tools(std::vector<int> ids) {
    return [ids = std::move(ids)] {
        for (int id : ids) ClickToolButton(id);
    };
}

Action Repeat(int times, Action action) {
    return [times, action = std::move(action)] {
        for (int i = 0; i < times; ++i) action();
    };
}

// ---- The Front View -----------------------------------------------------------------------------

// A dot of the design: its block (counted from the top when negative) and its index 0 to 4.
struct DotAt {
    int block, dot;
};

int BlockOf(int block) {
    int b = block < 0 ? BlockCount + block : block;
    if (b < 0 || b >= BlockCount) {
        Note("block " + std::to_string(block) + " is not in the design of " +
             std::to_string(BlockCount) + " blocks");
        b = b < 0 ? 0 : BlockCount - 1;
    }
    return b;
}

// Where a dot is drawn on the canvas with the view's pan and zoom.
QPoint CanvasPoint(DotAt at) {
    ViewOrigin o = ProfileViewOrigin(FrontViewCanvas);
    const DotPoint& p = DesignBlocks[BlockOf(at.block)].dots[at.dot][SideRight][ViewFront];
    return {int(std::nearbyint(float(o.x + ProfileViewPanX) + ProfileViewZoomX * p.x)),
            int(std::nearbyint(float(o.y + ProfileViewPanY) + ProfileViewZoomY * p.y))};
}

// Press, four moves and the release, the dot grabbed moved by (dx, dy) pixels in all.
Action Drag(DotAt at, int dx, int dy, int modifiers = 0) {
    return [=] {
        QPoint p = CanvasPoint(at);
        HoldModifiers(FrontViewCanvas, modifiers, true);
        PressAt(FrontViewCanvas, p.x(), p.y(), modifiers);
        for (int i = 1; i <= 4; ++i)
            DragTo(FrontViewCanvas, p.x() + dx * i / 4, p.y() + dy * i / 4, modifiers);
        ReleaseAt(FrontViewCanvas, p.x() + dx, p.y() + dy, modifiers);
        HoldModifiers(FrontViewCanvas, modifiers, false);
    };
}

// A click on a block's middle dot selects the block.
Action Select(int block) { return Drag({block, 2}, 0, 0); }

// A drag that starts on the empty canvas near its corner pans the view.
Action Pan(int dx, int dy) {
    return [=] {
        PressAt(FrontViewCanvas, 12, 12);
        for (int i = 1; i <= 4; ++i) DragTo(FrontViewCanvas, 12 + dx * i / 4, 12 + dy * i / 4);
        ReleaseAt(FrontViewCanvas, 12 + dx, 12 + dy);
    };
}

Action Wheel(bool towardUser) {
    return [towardUser] {
        WheelAt(FrontViewCanvas, GetWindowWidth(FrontViewCanvas) / 2,
                GetWindowHeight(FrontViewCanvas) / 2, towardUser);
    };
}

// The pop-up menu as it is shown: its items in order, their ids and states, one item a line.
std::string PopupListing(const QMenu* menu, const std::string& indent = "") {
    std::string text;
    for (const QAction* action : menu->actions()) {
        text += indent;
        if (action->isSeparator()) {
            text += "-\n";
        } else if (action->menu()) {
            text += action->text().toStdString() + " >\n";
            text += PopupListing(action->menu(), indent + "  ");
        } else {
            text += action->text().toStdString() + " [" + std::to_string(action->data().toInt()) +
                    "]" + (action->isEnabled() ? "" : " greyed") +
                    (action->isChecked() ? " checked" : "") + "\n";
        }
    }
    return text;
}

// The pop-up block menu opened by a right click, and one of its items picked ("Insert>Bead>Above").
Action Popup(const char* caption) {
    return [caption] {
        Answer answer;
        answer.what = std::string("pop-up menu for \"") + caption + "\"";
        answer.popupMenu = true;
        answer.ready = [] { return !ShownPopupMenuItems().empty(); };
        answer.act = [caption] {
            if (const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                Keep("popup-menu.txt", PopupListing(menu));
            PickShownPopupMenuItem(caption);
        };
        Expect(std::move(answer));
        RightClickAt(FrontViewCanvas, 20, 20);
    };
}

// A click tool armed by its key, then a click on a dot (with Ctrl held for the top end's tools).
Action ArmedClick(int qtKey, const char* text, DotAt at, int modifiers = 0) {
    return [=] {
        Key(qtKey, text)();
        Drag(at, 0, 0, modifiers)();
    };
}

// A scale button of the tool bar, then a click where the design's top right corner goes.
Action DimensionHandle(int button, int dx, int dy) {
    return [=] {
        ClickToolButton(button);
        QPoint top = CanvasPoint({-1, 4});
        PressAt(FrontViewCanvas, top.x() + dx, top.y() + dy);
        ReleaseAt(FrontViewCanvas, top.x() + dx, top.y() + dy);
    };
}

// ---- The 3D View --------------------------------------------------------------------------------

QWindow* Screen() { return PreviewScreen.impl ? PreviewScreen.impl->screen : nullptr; }

void SendToScreen(QEvent* event) {
    if (QWindow* screen = Screen()) QApplication::sendEvent(screen, event);
}

Action ScreenDrag(int dx, int dy) {
    return [=] {
        QWindow* screen = Screen();
        if (!screen) return;
        QPoint from(GetWindowWidth(PreviewScreen) / 2, GetWindowHeight(PreviewScreen) / 2);
        auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
            QMouseEvent event(type, at, screen->mapToGlobal(at), Qt::LeftButton, held,
                              Qt::NoModifier);
            SendToScreen(&event);
        };
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int i = 1; i <= 4; ++i)
            mouse(QEvent::MouseMove, from + QPoint(dx * i / 4, dy * i / 4), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, from + QPoint(dx, dy), Qt::NoButton);
    };
}

Action ScreenWheel(bool towardUser) {
    return [towardUser] {
        QWindow* screen = Screen();
        if (!screen) return;
        QPointF at(GetWindowWidth(PreviewScreen) / 2.0, GetWindowHeight(PreviewScreen) / 2.0);
        QWheelEvent wheel(at, screen->mapToGlobal(at), QPoint(), QPoint(0, towardUser ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        SendToScreen(&wheel);
    };
}

Action ScreenKey(int qtKey, const char* text) {
    return [=] {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        SendToScreen(&press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        SendToScreen(&release);
    };
}

// ---- Dialogs ------------------------------------------------------------------------------------

// What a user does with one control of a dialog.
struct Control {
    enum Kind { Type, Click, Check, Uncheck, SlideOn, CloseBox } kind;
    int id = 0;          // the control (for SlideOn: which slider of the dialog, from 0)
    std::string text{};  // typed
};
Control Type(int id, const std::string& text) { return {Control::Type, id, text}; }
Control Click(int id) { return {Control::Click, id}; }
Control Checked(int id, bool on) { return {on ? Control::Check : Control::Uncheck, id}; }
Control Slide(int slider) { return {Control::SlideOn, slider}; }
Control CloseBox() { return {Control::CloseBox}; }

void Work(DialogRecord& dialog, const std::vector<Control>& controls) {
    for (const Control& control : controls) {
        if (!IsDialogShown(dialog)) {
            Note("\"" + dialog.title + "\" closed before the script was done with it");
            return;
        }
        switch (control.kind) {
            case Control::Type:
                TypeIntoControl(dialog, control.id, control.text);
                break;
            case Control::Click:
                ClickControl(dialog, control.id);
                break;
            case Control::Check:
            case Control::Uncheck:
                if (GetButtonState(dialog, control.id) != (control.kind == Control::Check))
                    ClickControl(dialog, control.id);
                break;
            case Control::SlideOn: {
                // A click on the slider's track beside its handle: one page step.
                QList<QScrollBar*> sliders = DialogWidget(dialog)->findChildren<QScrollBar*>();
                if (control.id < sliders.size())
                    sliders[control.id]->triggerAction(QAbstractSlider::SliderPageStepAdd);
                else
                    Note("\"" + dialog.title + "\" has no slider " + std::to_string(control.id));
                break;
            }
            case Control::CloseBox:
                PressDialogCloseBox(dialog);
                break;
        }
    }
}

// The dialog's controls worked once it is shown (and, for a window of two steps, once `ready`).
Answer Answers(
    DialogRecord& dialog, std::vector<Control> controls,
    std::function<bool()> ready = [] { return true; }) {
    Answer answer;
    answer.what = "dialog \"" + dialog.title + "\"";
    answer.dialog = &dialog;
    answer.ready = [&dialog, ready] { return IsDialogShown(dialog) && ready(); };
    answer.act = [&dialog, controls = std::move(controls)] { Work(dialog, controls); };
    return answer;
}

// A dialog opened by a menu pick and answered through its controls.
Action Dialog(int menuId, DialogRecord& dialog, std::vector<Control> controls) {
    return [menuId, &dialog, controls = std::move(controls)] {
        Expect(Answers(dialog, controls));
        Menu(menuId)();
    };
}

// A double click on a dot opens "Enter New Location" beside it; the dot goes where it says.
Action DoubleClick(DotAt at, const char* width, const char* height) {
    return [=] {
        Expect(Answers(DotLocationDialog, {Type(DotWidthBox, width), Type(DotHeightBox, height),
                                           Click(DotLocationOkButton)}));
        QPoint p = CanvasPoint(at);
        DoubleClickAt(FrontViewCanvas, p.x(), p.y());
    };
}

// The swatch of a colour slot in Set Colors.
int Swatch(ColorSlot slot) {
    for (const ColorSwatchRow& row : ColorSwatchRows)
        if (row.slot == slot) return row.id;
    return 0;
}

// File > Print: the Print Design dialog with the names, fitted to one page or at full size, with
// or without the picture of the 3D View; the preview closes without printing.
Action Print(bool fitted, bool withPicture) {
    return Answering({Button(AnswerOk)},
                     Dialog(CmdPrint, PrintDesignDialog,
                            {Type(PrintDesignerBox, "Script"), Type(PrintNameBox, "Tour"),
                             Checked(PrintFitCheck, fitted), Checked(Print3DViewCheck, withPicture),
                             Click(PrintOkButton)}));
}

// Make Standard Pattern: the Pattern Design window's first step puts the lower half of the
// blocks in group 1 and the rest in group 2, the second block not always present; its second
// step fixes the height of group 2. The window's control ids follow its rows and groups.
Action StandardPattern() {
    return [] {
        Answer groups;
        groups.what = "Pattern Design window's first step";
        groups.dialog = &PatternDesignDialog;
        groups.ready = [] { return IsDialogShown(PatternDesignDialog) && PatternDialogStep == 1; };
        groups.act = [] {
            int rows = PatternDialogRows, base = PatternDialogBaseId;
            std::vector<Control> controls;
            for (int i = 1; i <= rows; ++i)
                controls.push_back(Type(base + rows + i, i <= rows / 2 ? "1" : "2"));
            controls.push_back(Checked(base + 2 * rows + 2, false));
            controls.push_back(Click(PatternDesignOkButton));
            Work(PatternDesignDialog, controls);
        };
        Answer fixed;
        fixed.what = "Pattern Design window's second step";
        fixed.dialog = &PatternDesignDialog;
        fixed.ready = [] { return IsDialogShown(PatternDesignDialog) && PatternDialogStep == 2; };
        fixed.act = [] {
            int rows = PatternDialogRows, groups = PatternDialogGroups, base = PatternDialogBaseId;
            Work(PatternDesignDialog,
                 {Click(base + 4 * rows + groups + 2), Click(PatternDesignOkButton)});
        };
        Expect(std::move(groups));
        Expect(std::move(fixed));
        Menu(CmdMakeStandardPattern)();
    };
}

constexpr int Ctl = Qt::ControlModifier;
constexpr int Alt = Qt::AltModifier;

}  // namespace

// The tour. Block numbers count from the bottom, negative ones from the top; the designs are the
// seeded generator's, of six blocks while Number of Blocks says so.
const std::vector<ScriptStep>& ScriptSteps() {
    static const std::vector<ScriptStep> steps = {
        // New designs, of six blocks and smoother sides.
        {"number of blocks exactly 6",
         Dialog(CmdNumberOfBlocks, BlockCountDialog,
                {Click(ExactlyRadio), Type(BlockCountBox, "6"), Click(ProfileDialogOkButton)})},
        {"profile smoothness 20 for all blocks",
         Dialog(CmdProfileSmoothness, ProfileSmoothnessDialog,
                {Click(AllBlocksRadio), Type(SmoothnessBox, "20"), Click(ProfileDialogOkButton)})},
        {"new design by the N key", Key(Qt::Key_N, "n")},
        {"new design from the Actions menu", Menu(CmdNewDesign)},
        {"new design by the Front View tool bar", Tool(FrontBtnGenerateNewDesign)},
        {"new design by space in the 3D View", ScreenKey(Qt::Key_Space, " ")},
        {"new design by space in the Front View", Key(Qt::Key_Space, " ", 0, &FrontViewFrame)},
        {"new design from the pop-up menu", Popup("New Design")},

        // Dots and joints dragged in the Front View.
        {"select block 2", Select(2)},
        {"drag a middle dot", Drag({2, 2}, 24, -10)},
        {"drag the middle dots with Ctrl", Drag({2, 3}, -14, 8, Ctl)},
        {"drag a joint", Drag({3, 0}, 12, -6)},
        {"drag a joint with Alt", Drag({3, 0}, -10, 10, Alt)},
        {"drag a joint with Ctrl", Drag({2, 0}, 8, 0, Ctl)},
        {"drag the top end dot", Drag({-1, 4}, 20, -20)},
        {"drag the top end dot with Ctrl", Drag({-1, 4}, -10, 6, Ctl)},
        {"drag the bottom end dot", Drag({0, 0}, 10, 0)},
        {"drag the bottom end dot with Alt", Drag({0, 0}, -6, -4, Alt)},
        {"pan by dragging the canvas", Pan(40, 30)},
        {"zoom in by the wheel", Wheel(true)},
        {"zoom out by the wheel", Wheel(false)},
        {"zoom in by the tool bar", Tool(FrontBtnZoomIn)},
        {"pan left by the tool bar", Tool(FrontBtnMoveLeft)},
        {"pan up by the tool bar", Tool(FrontBtnMoveUp)},
        {"drag a dot panned and zoomed", Drag({1, 2}, 10, 12)},
        {"zoom out by the tool bar", Tool(FrontBtnZoomOut)},
        {"pan right and down by the tool bar", Tools({FrontBtnMoveRight, FrontBtnMoveDown})},
        {"reset the Front View", Tool(FrontBtnResetView)},
        {"scale the height by its handle", DimensionHandle(FrontBtnScaleHeight, 0, -40)},
        {"scale the width by its handle", DimensionHandle(FrontBtnScaleWidth, 30, 0)},
        {"scale all by its handle", DimensionHandle(FrontBtnScaleAll, -20, 20)},
        {"enter a new location for a dot", DoubleClick({1, 2}, " 1.25", " 0.75")},

        // The 3D View.
        {"3D View rotate and tilt buttons",
         Tools({PreviewBtnRotateRight, PreviewBtnTiltBack, PreviewBtnTiltBack})},
        {"3D View zoom and move buttons",
         Tools({PreviewBtnZoomIn, PreviewBtnMoveUp, PreviewBtnMoveLeft})},
        {"3D View drag", ScreenDrag(30, -20)},
        {"3D View wheel", ScreenWheel(true)},
        {"3D View reset camera", Tool(PreviewBtnResetCamera)},
        {"3D View spin left", Tool(PreviewBtnRotateLeft)},

        // The pop-up block menu on the selected block.
        {"select block 1", Select(1)},
        {"pop-up insert bead above", Popup("Insert>Bead>Above")},
        {"pop-up insert cove below", Popup("Insert>Cove>Below")},
        {"pop-up insert groove above", Popup("Insert>Groove>Above")},
        {"pop-up insert block below", Popup("Insert>Block>Below")},
        {"pop-up convert to bead", Popup("Convert Selected Block To...>Bead")},
        {"pop-up convert to cove", Popup("Convert Selected Block To...>Cove")},
        {"pop-up convert to flat", Popup("Convert Selected Block To...>Flat")},
        {"pop-up move up", Popup("Move Selected Block...>Up")},
        {"pop-up move down", Popup("Move Selected Block...>Down")},
        {"pop-up randomize", Popup("Randomize Selected Block")},
        {"pop-up straighten dots", Popup("Straighten Dots in Selected Block")},
        {"pop-up delete", Popup("Delete Selected Block")},
        {"pop-up flip", Popup("Flip")},

        // Actions: beads, coves, grooves and blocks in the feature size asked.
        {"new design for the inserts", Key(Qt::Key_N, "n")},
        {"feature size 0.75",
         Dialog(CmdSetFeatureSize, FeatureSizeDialog,
                {Type(FeatureSizeBox, "0.75"), Click(FeatureSizeOkButton)})},
        {"select block 3", Select(3)},
        {"insert bead above", Menu(CmdInsertBeadAbove)},
        {"insert bead below", Menu(CmdInsertBeadBelow)},
        {"insert cove above", Menu(CmdInsertCoveAbove)},
        {"insert cove below", Menu(CmdInsertCoveBelow)},
        {"insert groove above", Menu(CmdInsertGrooveAbove)},
        {"insert groove below", Menu(CmdInsertGrooveBelow)},
        {"insert block above", Menu(CmdInsertBlockAbove)},
        {"insert block below", Menu(CmdInsertBlockBelow)},

        // Actions: grow and shrink by the scale asked.
        {"grow and shrink scale 1.25",
         Dialog(CmdSetGrowShrinkScale, ScaleDialog, {Type(ScaleBox, "1.25"), Click(ScaleOkButton)})},
        {"grow height", Menu(CmdGrowHeight)},
        {"grow width", Menu(CmdGrowWidth)},
        {"grow both", Menu(CmdGrowBoth)},
        {"shrink height", Menu(CmdShrinkHeight)},
        {"shrink width", Menu(CmdShrinkWidth)},
        {"shrink both", Menu(CmdShrinkBoth)},

        // Actions: drills and dishes, each on a new design of its own.
        {"new design for the drills", Key(Qt::Key_N, "n")},
        {"drill size with the top drilled",
         Dialog(CmdSetDrillSize, DrillSizeDialog,
                {Type(DrillDiameterBox, "0.5"), Type(DrillDepthBox, "1.5"), Click(DrillTopRadio),
                 Click(DrillSizeOkButton)})},
        {"drill bottom", Menu(CmdDrillBottom)},
        {"new design for drilling through", Key(Qt::Key_N, "n")},
        {"drill top", Menu(CmdDrillTop)},
        {"drill through", Menu(CmdDrillThrough)},
        {"new design for the dishes", Key(Qt::Key_N, "n")},
        {"dish top", Menu(CmdDishTop)},
        {"dish bottom", Menu(CmdDishBottom)},
        {"new design for the step dishes", Key(Qt::Key_N, "n")},
        {"step dish top", Menu(CmdStepDishTop)},
        {"step dish bottom", Menu(CmdStepDishBottom)},

        // Actions: hollow, end faces, straight sides, cylinder, flip.
        {"new design for hollowing", Key(Qt::Key_N, "n")},
        {"wall thickness 16",
         Dialog(CmdWallThickness, WallThicknessDialog,
                {Type(WallThicknessBox, "16"), Click(WallThicknessOkButton)})},
        {"hollow model", Menu(CmdHollowModel)},
        {"complex end face top on", Menu(CmdComplexEndFaceTop)},
        {"complex end face bottom on", Menu(CmdComplexEndFaceBottom)},
        {"complex end face top off", Menu(CmdComplexEndFaceTop)},
        {"complex end face bottom off", Menu(CmdComplexEndFaceBottom)},
        {"new design for straight sides", Key(Qt::Key_N, "n")},
        {"straighten vertical with top square", Menu(CmdStraightenVerticalTop)},
        {"straighten vertical with bottom square", Menu(CmdStraightenVerticalBottom)},
        {"straighten between bottom and top square", Menu(CmdStraightenBetweenSquares)},
        {"new cylinder", Menu(CmdNewCylinder)},
        {"flip design from the menu", Menu(CmdFlipDesign)},

        // Block Actions on chosen blocks.
        {"new design for the block actions", Key(Qt::Key_N, "n")},
        {"select block 2 again", Select(2)},
        {"copy block", Menu(CmdCopyBlock)},
        {"paste copied block above", Menu(CmdPasteBlockAbove)},
        {"paste copied block below", Menu(CmdPasteBlockBelow)},
        {"convert block to bead", Menu(CmdConvertBlockToBead)},
        {"convert block to cove", Menu(CmdConvertBlockToCove)},
        {"move block up", Menu(CmdMoveBlockUp)},
        {"move block down", Menu(CmdMoveBlockDown)},
        {"randomize block", Menu(CmdRandomizeBlock)},
        {"straighten dots", Menu(CmdStraightenDots)},
        {"level dots", Menu(CmdLevelDots)},
        {"select the top block", Select(-1)},
        {"delete block", Menu(CmdDeleteBlock)},

        // The shortcut keys.
        {"select block 1 again", Select(1)},
        {"Ctrl+C copies the block", Ctrl(Qt::Key_C)},
        {"Ctrl+V pastes it above", Ctrl(Qt::Key_V)},
        {"Ctrl+X cuts the block", Ctrl(Qt::Key_X)},
        {"U moves the block up", Key(Qt::Key_U, "u")},
        {"W moves the block down", Key(Qt::Key_W, "w")},
        {"S straightens its dots", Key(Qt::Key_S, "s")},
        {"L levels its dots", Key(Qt::Key_L, "l")},
        {"I straightens the sides", Key(Qt::Key_I, "i")},
        {"F flips the design", Key(Qt::Key_F, "f")},
        {"keypad plus selects the block above", Key(Qt::Key_Plus, "+", Qt::KeypadModifier)},
        {"keypad minus selects the block below", Key(Qt::Key_Minus, "-", Qt::KeypadModifier)},

        // The click tools.
        {"new design for the click tools", Key(Qt::Key_N, "n")},
        {"V lines a dot up with the bottom dot", ArmedClick(Qt::Key_V, "v", {2, 2})},
        {"V with Ctrl lines a dot up with the top dot", ArmedClick(Qt::Key_V, "v", {3, 1}, Ctl)},
        {"H levels a dot with the bottom dot", ArmedClick(Qt::Key_H, "h", {1, 3})},
        {"H with Ctrl levels a dot with the top dot", ArmedClick(Qt::Key_H, "h", {2, 1}, Ctl)},
        {"D puts a dot on the joint's tangent", ArmedClick(Qt::Key_D, "d", {2, 1})},

        // Undo and redo, by the keys and the menu.
        {"Ctrl+Z three times", Repeat(3, Ctrl(Qt::Key_Z))},
        {"Ctrl+Y twice", Repeat(2, Ctrl(Qt::Key_Y))},
        {"undo four times from the menu", Repeat(4, Menu(CmdUndo))},
        {"redo twice from the menu", Repeat(2, Menu(CmdRedo))},
        {"drag a dot after undoing", Drag({1, 2}, -12, 6)},
        {"Ctrl+Y after the new edit finds nothing to redo", Ctrl(Qt::Key_Y)},

        // Preferences.
        {"wood size 5 by 8",
         Dialog(CmdSetWoodSize, WoodSizeDialog,
                {Type(WoodWidthBox, "5"), Type(WoodLengthBox, "8"), Click(WoodSizeOkButton)})},
        {"wood size closed by its close box",
         Dialog(CmdSetWoodSize, WoodSizeDialog, {Type(WoodWidthBox, "9"), CloseBox()})},
        {"fit to wood width on", Menu(CmdFitToWoodWidth)},
        {"drag a dot fitted to the width", Drag({2, 2}, 20, 0)},
        {"fit to wood length on", Menu(CmdFitToWoodLength)},
        {"new design fitted to the wood", Key(Qt::Key_N, "n")},
        {"drag the top dot fitted to the wood", Drag({-1, 4}, 10, -10)},
        {"allow flat sides on", Menu(CmdAllowFlatSides)},
        {"insert a bead with flat sides", Menu(CmdInsertBeadAbove)},
        {"allow flat sides off", Menu(CmdAllowFlatSides)},
        {"fit to wood length off", Menu(CmdFitToWoodLength)},
        {"show all design dots on", Menu(CmdShowAllDesignDots)},
        {"hide dimensions on", Menu(CmdHideDimensions)},
        {"hide dimensions off", Menu(CmdHideDimensions)},
        {"show all design dots off", Menu(CmdShowAllDesignDots)},
        {"metric dimensions on", Menu(CmdUseMetricDimensions)},
        {"feature size 2 cm",
         Dialog(CmdSetFeatureSize, FeatureSizeDialog,
                {Type(FeatureSizeBox, "2"), Click(FeatureSizeOkButton)})},
        {"insert a cove in centimetres", Menu(CmdInsertCoveBelow)},
        {"wall thickness 40 in centimetres",
         Dialog(CmdWallThickness, WallThicknessDialog,
                {Type(WallThicknessBox, "40"), Click(WallThicknessOkButton)})},
        {"hollow in centimetres", Menu(CmdHollowModel)},
        {"print fitted with the picture in centimetres", Print(true, true)},
        {"metric dimensions off", Menu(CmdUseMetricDimensions)},
        {"set colors",
         Answering({Colour(0x2060A0), Colour(0x0000C0), Colour(0x303030)},
                   Dialog(CmdSetColors, ColorsDialog,
                          {Click(Swatch(SlotDesignOutline)), Click(Swatch(SlotPrintOutline)),
                           Click(Swatch(SlotPreviewBackground)), Click(ColorsOkButton)}))},
        {"set colors cancelled",
         Answering({Colour(0xFF00FF)},
                   Dialog(CmdSetColors, ColorsDialog,
                          {Click(Swatch(SlotWoodOutline)), Click(ColorsCancelButton)}))},

        // Designs saved and opened.
        {"save design as", Answering({File("designs/tour_a.spd")}, Menu(CmdSaveDesignAs))},
        {"drag a dot to change the design", Drag({1, 2}, 8, -8)},
        {"save", Menu(CmdSaveDesign)},
        {"new design before opening", Key(Qt::Key_N, "n")},
        {"save another design as", Answering({File("designs/tour_b.spd")}, Menu(CmdSaveDesignAs))},
        {"open design", Answering({File("designs/tour_a.spd")}, Menu(CmdOpenDesign))},
        {"open design cancelled", Answering({File("")}, Menu(CmdOpenDesign))},

        // Texture, fill modes, pictures and lights.
        {"open texture",
         Answering({File("textures/defaultwoodtexture.jpg")}, Menu(CmdOpenTexture))},
        {"close texture", Menu(CmdCloseTexture)},
        {"Q saves an example picture", Key(Qt::Key_Q, "q")},
        {"wireframe", Menu(CmdShowWireframe)},
        {"Q saves a wireframe picture", Key(Qt::Key_Q, "q")},
        {"points", Menu(CmdShowPoints)},
        {"solid", Menu(CmdShowSolid)},
        {"adjust light",
         Dialog(CmdAdjustLight, LightControlsDialog,
                {Slide(0), Slide(1), Slide(1), Click(LightOkButton)})},
        {"Q saves a picture in the new light", Key(Qt::Key_Q, "q")},

        // Templates.
        {"make template from design", Menu(CmdMakeTemplateFromDesign)},
        {"new design beside the template", Key(Qt::Key_N, "n")},
        {"quick pattern of unequal block counts",
         Answering({Button(AnswerOk)}, Menu(CmdMakeQuickPattern))},
        {"move template location",
         Dialog(CmdMoveTemplateLocation, TemplateLocationDialog,
                {Type(TemplateWidthBox, "1"), Type(TemplateHeightBox, "0.5"),
                 Click(TemplateLocationOkButton)})},
        {"swap template with design", Menu(CmdSwapTemplateWithDesign)},
        {"swap them back", Menu(CmdSwapTemplateWithDesign)},
        {"close template", Menu(CmdCloseTemplate)},
        {"open a saved design as template",
         Answering({File("designs/tour_b.spd")}, Menu(CmdOpenTemplate))},
        {"move template location back",
         Dialog(CmdMoveTemplateLocation, TemplateLocationDialog,
                {Type(TemplateWidthBox, "0"), Type(TemplateHeightBox, "0"),
                 Click(TemplateLocationOkButton)})},

        // Patterns.
        {"make template from design for a pattern", Menu(CmdMakeTemplateFromDesign)},
        {"grow both for the pattern's second shape", Menu(CmdGrowBoth)},
        {"make quick pattern", Menu(CmdMakeQuickPattern)},
        {"N draws from the quick pattern", Key(Qt::Key_N, "n")},
        {"N draws again", Key(Qt::Key_N, "n")},
        {"design and template from pattern", Menu(CmdDesignAndTemplateFromPattern)},
        {"save pattern", Answering({File("patterns/tour_a.spt")}, Menu(CmdSavePattern))},
        {"close pattern", Menu(CmdClosePattern)},
        {"open pattern", Answering({File("patterns/tour_a.spt")}, Menu(CmdOpenPattern))},
        {"N draws from the opened pattern", Key(Qt::Key_N, "n")},
        {"make standard pattern", StandardPattern()},
        {"N draws from the standard pattern", Key(Qt::Key_N, "n")},
        {"randomize a block of the pattern", Menu(CmdRandomizeBlock)},
        {"save the standard pattern", Answering({File("patterns/tour_b.spt")}, Menu(CmdSavePattern))},
        {"close the pattern again", Menu(CmdClosePattern)},
        {"close the template again", Menu(CmdCloseTemplate)},

        // Printing, of a design grown to a sheet of several pages.
        {"grow both three times for a larger sheet", Repeat(3, Menu(CmdGrowBoth))},
        {"print full size with the picture", Print(false, true)},
        {"print fitted to one page with the picture", Print(true, true)},
        {"print fitted to one page without the picture", Print(true, false)},
        {"print full size without the picture", Print(false, false)},
        {"Ctrl+P and cancel",
         [] {
             Expect(Answers(PrintDesignDialog, {Click(PrintCancelButton)}));
             Ctrl(Qt::Key_P)();
         }},

        // About, Help and quitting.
        {"about", Answering({Button(AnswerOk)}, Menu(CmdShowAbout))},
        {"help", Answering({Button(AnswerOk)}, Menu(CmdShowHelp))},
        {"quit cancelled", Answering({Button(AnswerCancel)}, Menu(CmdQuit))},
        {"quit", Answering({Button(AnswerOk)}, Menu(CmdQuit))},
    };
    return steps;
}
