// Dialogs built from records and driven through their real controls, the scripted answers of
// message boxes and requesters, and the conversion of requester filters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <functional>

#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/test_folder.h"

namespace {

// Tests a dialog toolkit by building dialogs as plain records, showing them as Qt widgets and
// driving them through simulated keys, clicks and drags. Input reaches a handler function, which
// stores the current message in a shared list and then runs an action chosen by the test; the
// checks compare that list, the record and the real widgets. A modal call blocks until the dialog
// closes, so its input has to be queued beforehand or from the init message. Message boxes and
// requesters take queued scripted answers when there are some, and otherwise open for real. The
// records and the message list are globals, so fixtures reset them around each test.
enum : int {
    IdLabel = 101,
    IdEdit,
    IdOk,
    IdCancel,
    IdRadioA,
    IdRadioB,
    IdRadioC,
    IdRadioD,
    IdCheck,
    IdSlider,
    IdSwatch,
    IdDigits
};

// What the handler saw, and what it does on each message (set by a test).
std::vector<Message> Seen;
// An action often captures a test's locals by reference, so it must not be called once those
// locals are gone. An empty function is allowed: the handler tests for it before calling.
std::function<void(const Message&)> OnMessage;
// One record serves all the tests of the fixture. Actions and queued lambdas can name it without
// capturing it, and SetUp fills it anew each time.
DialogRecord TestDialog;

// The handler has no parameters and takes its message from CurrentMessage. It records before
// acting, so when an action causes further messages, the outer one still stands ahead of them in
// Seen.
int TestDialogProc() {
    Seen.push_back(CurrentMessage);
    // The action receives a reference to CurrentMessage, not a copy. Whatever it needs after
    // setting off another handler should be copied first or read again.
    if (OnMessage) OnMessage(CurrentMessage);
    return 0;
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Clicks and presses inside a modal dialog have to come from its own loop.
void Later(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

// Returns copies in order of arrival, so the result stays usable after Seen is cleared.
std::vector<Message> ScrollsOf(int id) {
    std::vector<Message> out;
    for (const Message& m : Seen)
        if (m.id == MsgHScroll && m.controlId == id) out.push_back(m);
    return out;
}

class DialogTest : public testing::Test {
   protected:
    // Leaves the dialog built but hidden. A test chooses whether to show it modal or modeless, or
    // to work on the record alone.
    void SetUp() override {
        Seen.clear();
        OnMessage = nullptr;
        CreateDialogRecord(TestDialog, 0, 0, 300, 220, 0, nullptr, "Test Dialog", TestDialogProc);
        struct Row {
            ControlKind kind;
            const char* text;
            int x, y, w, h, id;
        };
        // The order of the radio rows matters: ControlRadioFirst begins a group and each
        // ControlRadio after it joins. First, Second and Third therefore exclude one another,
        // while "Other group" stands by itself.
        const Row rows[] = {
            {ControlStatic, "Enter Value:", 10, 12, 70, 20, IdLabel},
            {ControlEdit, "Edit1", 90, 10, 86, 20, IdEdit},
            {ControlRadioFirst, "First", 10, 40, 70, 20, IdRadioA},
            {ControlRadio, "Second", 90, 40, 70, 20, IdRadioB},
            {ControlRadio, "Third", 170, 40, 70, 20, IdRadioC},
            {ControlRadioFirst, "Other group", 10, 65, 100, 20, IdRadioD},
            {ControlCheckBox, "Check", 10, 90, 100, 20, IdCheck},
            {ControlSlider, "", 10, 120, 150, 16, IdSlider},
            {ControlEditDigits, "Edit2", 180, 118, 70, 20, IdDigits},
            {ControlColorSwatch, "", 10, 150, 20, 20, IdSwatch},
            {ControlButton, "OK", 120, 190, 70, 20, IdOk},
            {ControlButton, "Cancel", 200, 190, 70, 20, IdCancel},
        };
        for (const Row& r : rows)
            AddControl(TestDialog, r.kind, r.text, r.x, r.y, r.w, r.h, 0, r.id);
    }
    // A test may end with its dialog open, for instance after a failed ASSERT, so it is closed
    // here if need be. Pending messages are then dispatched with no action set, which keeps them
    // out of the next test.
    void TearDown() override {
        if (IsDialogShown(TestDialog)) CloseDialog(TestDialog, 0);
        OnMessage = nullptr;
        DispatchPendingMessages();
    }
};

// Follows one value through a whole showing: init writes " 1.15", the queued typing replaces it
// with "2.5", and the OK click reads "2.5" and closes with DialogOk, which becomes the result of
// the modal call.
TEST_F(DialogTest, ModalDialogGetsInitAndOkClosesWithTheEditText) {
    std::string readOnOk;
    OnMessage = [&](const Message& m) {
        if (m.id == MsgInitDialog) {
            SetControlText(TestDialog, IdEdit, " 1.15");
            SetScrollBarRange(TestDialog, IdSlider, 1, 32);
            SetScrollBarPosition(TestDialog, IdSlider, 16);
            SetButtonState(TestDialog, IdCheck, true);
            // Queued because the init message is still being handled here; typing and clicking at
            // once would run the handler again, and close the dialog, inside its own init.
            Later([] {
                TypeIntoControl(TestDialog, IdEdit, "2.5");
                ClickControl(TestDialog, IdOk);
            });
        }
        // A control message stands for a click only when its notify code is 0; an edit box reports
        // a change of its text under the same message id with another code.
        if (m.id == MsgControl && m.controlId == IdOk && m.notifyCode == 0) {
            readOnOk = GetControlText(TestDialog, IdEdit);
            CloseDialog(TestDialog, DialogOk);
        }
    };
    EXPECT_EQ(ShowModalDialog(TestDialog, nullptr), DialogOk);
    EXPECT_FALSE(IsDialogShown(TestDialog));
    ASSERT_FALSE(Seen.empty());
    EXPECT_EQ(Seen.front().id, MsgInitDialog);
    EXPECT_EQ(readOnOk, "2.5");
    // The closed dialog's state stays in its record for the next showing.
    EXPECT_EQ(GetControlText(TestDialog, IdEdit), "2.5");
    // The slider and the check box were set through the shown dialog, so these values show that
    // changes made while it is open reach the record as well.
    EXPECT_EQ(GetScrollBarPosition(TestDialog, IdSlider), 16);
    EXPECT_TRUE(GetButtonState(TestDialog, IdCheck));
}

// Typing one character must give a single change message, 0x300. The full list of control messages
// is compared, so a repeated or additional notification fails the test just as a missing one does.
TEST_F(DialogTest, EditChangesNotifyWithTheChangeCodeAndClicksWithZero) {
    OnMessage = [](const Message& m) {
        if (m.id == MsgInitDialog) {
            Later([] {
                TypeIntoControl(TestDialog, IdEdit, "7");
                ClickControl(TestDialog, IdCheck);
                ClickControl(TestDialog, IdCancel);
            });
        }
        if (m.id == MsgControl && m.controlId == IdCancel && m.notifyCode == 0)
            CloseDialog(TestDialog, DialogCancel);
    };
    EXPECT_EQ(ShowModalDialog(TestDialog, nullptr), DialogCancel);
    std::vector<std::pair<int, int>> controls;  // id, notify code
    for (const Message& m : Seen)
        if (m.id == MsgControl) controls.push_back({m.controlId, m.notifyCode});
    std::vector<std::pair<int, int>> expected = {{IdEdit, 0x300}, {IdCheck, 0}, {IdCancel, 0}};
    EXPECT_EQ(controls, expected);
}

// The close box sends MsgClose and nothing more: the dialog does not close by itself, and the
// press is not turned into a click on Cancel although the dialog has that button.
TEST_F(DialogTest, CloseBoxOnlyAsksTheHandler) {
    int closeMessages = 0;
    OnMessage = [&](const Message& m) {
        if (m.id == MsgInitDialog) Later([] { PressDialogCloseBox(TestDialog); });
        if (m.id == MsgClose) {
            // The first close is ignored: the dialog must stay open until the handler closes it.
            if (++closeMessages == 1) {
                // The second press is queued so that the first MsgClose has been fully handled by
                // then; only after that does finding the dialog still shown prove that an ignored
                // close leaves it open.
                Later([] {
                    ASSERT_TRUE(IsDialogShown(TestDialog));
                    PressDialogCloseBox(TestDialog);
                });
            } else {
                CloseDialog(TestDialog, DialogCancel);
            }
        }
    };
    EXPECT_EQ(ShowModalDialog(TestDialog, nullptr), DialogCancel);
    EXPECT_EQ(closeMessages, 2);
    for (const Message& m : Seen) EXPECT_NE(m.id, MsgControl) << m.controlId;
}

// Return presses OK wherever the focus is, an edit box included, but on another push button,
// which it presses instead; Escape presses Cancel. Each reaches the handler as the button's
// click does. A dialog without those buttons ignores Return and takes Escape as its close box.
TEST_F(DialogTest, ReturnClicksOkAndEscapeCancelAsTheMouseWould) {
    // The buttons captioned "OK" and "Cancel" are the dialog's own for the keys, and OK is
    // drawn as the default button.
    EXPECT_EQ(TestDialog.defaultButton, IdOk);
    EXPECT_EQ(TestDialog.cancelButton, IdCancel);
    ShowModelessDialog(TestDialog, nullptr);
    // The colour swatch is a push button too, so it is checked along with the others: it must not
    // become a second default button.
    for (int id : {IdOk, IdCancel, IdSwatch}) {
        auto* button = qobject_cast<QPushButton*>(ControlWidgetOf(TestDialog, id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->isDefault(), id == IdOk) << id;
    }
    CloseDialog(TestDialog, 0);
    // Marks the cases in which nothing should reach the handler. It leaves the expected list empty
    // and is not itself compared with a message id.
    constexpr int NoMessage = 0;
    struct Case {
        int focus;  // the control that has the focus
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool withButtons;
        int message, control;  // what reaches the handler
    } cases[] = {
        {IdEdit, Qt::Key_Return, Qt::NoModifier, true, MsgControl, IdOk},
        {IdEdit, Qt::Key_Enter, Qt::KeypadModifier, true, MsgControl, IdOk},
        {IdCheck, Qt::Key_Return, Qt::NoModifier, true, MsgControl, IdOk},
        {IdRadioB, Qt::Key_Return, Qt::NoModifier, true, MsgControl, IdOk},
        {IdCancel, Qt::Key_Return, Qt::NoModifier, true, MsgControl, IdCancel},
        {IdEdit, Qt::Key_Escape, Qt::NoModifier, true, MsgControl, IdCancel},
        {IdOk, Qt::Key_Escape, Qt::NoModifier, true, MsgControl, IdCancel},
        {IdEdit, Qt::Key_Return, Qt::ShiftModifier, true, NoMessage, 0},
        {IdEdit, Qt::Key_Return, Qt::NoModifier, false, NoMessage, 0},
        {IdEdit, Qt::Key_Escape, Qt::NoModifier, false, MsgClose, 0},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.focus) + " " + std::to_string(c.key) + " " +
                                 (c.withButtons ? "with" : "without") + " buttons";
        // Zero takes the role away from the button, not the button from the dialog: OK and Cancel
        // are still there in the cases without buttons. The roles are set while the dialog is
        // closed, so each case builds its dialog with them.
        TestDialog.defaultButton = c.withButtons ? IdOk : 0;
        TestDialog.cancelButton = c.withButtons ? IdCancel : 0;
        ShowModelessDialog(TestDialog, nullptr);
        // Showing the dialog sends its own messages, the init message among them. They are dropped
        // here so that what follows comes from the key press.
        Seen.clear();
        PressKeyInControl(TestDialog, c.focus, c.key, c.modifiers);
        std::vector<std::pair<int, int>> seen;  // message, control
        for (const Message& m : Seen)
            if (m.id == MsgControl || m.id == MsgClose) seen.push_back({m.id, m.controlId});
        // With the focus on Cancel, Return must give exactly {MsgControl, IdCancel}, with no click
        // on OK beside it. Shift with Return leaves both lists empty.
        std::vector<std::pair<int, int>> expected;
        if (c.message != NoMessage) expected.push_back({c.message, c.control});
        EXPECT_EQ(seen, expected) << what;
        for (const Message& m : Seen) EXPECT_EQ(m.notifyCode, 0) << what;
        EXPECT_TRUE(IsDialogShown(TestDialog)) << what;  // the handler decides what closes it
        CloseDialog(TestDialog, 0);
    }
}

// A dialog of a heading, `rows` rows of an edit box and a check box in a band that scrolls, and
// OK and Cancel below the rows.
DialogRecord RowsDialog;
constexpr int RowsBandTop = 25;
// Rows are 22 units apart and 20 high, starting 5 below the top of the band: row 0 is at 30 and
// row 4 at 118. RowTop(rows) is the place just after the last row, from which the buttons and the
// dialog's height are measured.
int RowTop(int row) { return RowsBandTop + 5 + 22 * row; }
// For 5 rows, RowTop(5) is 140: the buttons are at 150, the dialog is 190 high and the band runs
// from 25 to 145. The last row ends at 138, so the band holds all the rows and stops short of the
// buttons. A change to one of these offsets has to keep that order.
void BuildRowsDialog(int rows) {
    CreateDialogRecord(RowsDialog, 0, 0, 260, RowTop(rows) + 50, 0, nullptr, "Rows",
                       TestDialogProc);
    AddControl(RowsDialog, ControlStatic, "Heading", 10, 5, 100, 20, 0, 1);
    for (int r = 0; r < rows; ++r) {
        AddControl(RowsDialog, ControlEdit, "Row " + std::to_string(r), 10, RowTop(r), 150, 20, 0,
                   100 + r);
        AddControl(RowsDialog, ControlCheckBox, "", 200, RowTop(r), 25, 20, 0, 500 + r);
    }
    AddControl(RowsDialog, ControlButton, "OK", 80, RowTop(rows) + 10, 70, 20, 0, IdOk);
    AddControl(RowsDialog, ControlButton, "Cancel", 160, RowTop(rows) + 10, 70, 20, 0, IdCancel);
    SetDialogScrollBand(RowsDialog, RowsBandTop, RowTop(rows) + 5);
}

// Finds a control by the text it shows, among all descendants, so it works equally for rows inside
// the scrolled area and for controls outside it. The dialog must be shown. The result is null if
// nothing matches, and the row check boxes, having no text, cannot be found by a name.
QWidget* RowsControl(const std::string& text) {
    for (QWidget* w : DialogWidget(RowsDialog)->findChildren<QWidget*>()) {
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->text() == Text(text)) return w;
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->text() == Text(text)) return w;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->text() == Text(text)) return w;
    }
    return nullptr;
}

std::string ClassOf(const QWidget* w) { return w->metaObject()->className(); }

// Where a control of the dialog is shown, in the dialog's coordinates.
QRect InDialog(const QWidget* w) {
    // Mapping goes through every parent up to the dialog, so for a row in the band the result
    // includes the current scroll offset.
    return QRect(w->mapTo(DialogWidget(RowsDialog), QPoint(0, 0)), w->size());
}

// Sixty rows would make the dialog far taller than the screen: the rows scroll between the
// heading and the buttons in a dialog that fits the screen's work area, with room for a caption.
TEST_F(DialogTest, RowsInABandScrollInADialogThatFitsTheScreen) {
    BuildRowsDialog(60);
    ShowModelessDialog(RowsDialog, nullptr);
    CenterDialog(RowsDialog);
    DispatchPendingMessages();  // the scrolled area lays itself out
    QWidget* dialog = DialogWidget(RowsDialog);
    ASSERT_NE(dialog, nullptr);
    QRect area = dialog->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(dialog->frameGeometry())) << dialog->height();
    EXPECT_GE(dialog->frameGeometry().top() - area.top(), 20);  // a caption's room above it
    EXPECT_GT(dialog->height(), area.height() / 2);             // the rows take what there is
    // These pointers are kept through the rest of the test, including the removal of the band,
    // which must move the existing widgets and not replace them.
    QWidget *heading = RowsControl("Heading"), *ok = RowsControl("OK"),
            *cancel = RowsControl("Cancel"), *last = RowsControl("Row 59");
    ASSERT_TRUE(heading && ok && cancel && last);
    auto* band = dialog->findChild<QScrollArea*>();
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->verticalScrollBar()->isVisible());
    // The heading above the rows and the buttons below them stay where they are seen.
    QRect rows = InDialog(band->viewport());
    // Besides lying outside the scrolled area, each fixed control must be inside the dialog and
    // clear of the rows' viewport; otherwise it could be cut off or covered although it does not
    // scroll.
    for (QWidget* fixed : {heading, ok, cancel}) {
        EXPECT_FALSE(band->isAncestorOf(fixed));
        EXPECT_TRUE(dialog->rect().contains(InDialog(fixed)));
        EXPECT_FALSE(rows.intersects(InDialog(fixed)));
    }
    EXPECT_LE(InDialog(heading).bottom(), rows.top());
    EXPECT_GE(InDialog(ok).top(), rows.bottom());
    // Scrolled to, the last row is seen whole, not under the scroll bar.
    band->ensureWidgetVisible(last);
    // The rectangle taken before scrolling still holds, since scrolling moves the contents and
    // leaves the viewport in place. The row's own position is mapped again and has changed.
    EXPECT_TRUE(rows.contains(InDialog(last)));
    for (QWidget* w : band->widget()->findChildren<QWidget*>())
        EXPECT_LE(w->geometry().right(), band->viewport()->width()) << ClassOf(w);
    // Tab runs down the rows to the buttons.
    QWidget* next = RowsControl("Row 59")->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    // The first stop after the last edit box is the check box of the same row, and the second is
    // OK. Widgets that take no focus can stand between them in Qt's chain, so they are stepped
    // over.
    EXPECT_TRUE(qobject_cast<QCheckBox*>(next)) << ClassOf(next);
    next = next->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    EXPECT_EQ(next, ok);

    // Without its band the dialog shows every row at its own place again.
    SetDialogScrollBand(RowsDialog, 0, 0);
    EXPECT_EQ(dialog->findChild<QScrollArea*>(), nullptr);
    // The last row is once more a direct child of the dialog, which now has its full height even
    // though that is more than the screen offers.
    EXPECT_EQ(last->parentWidget(), dialog);
    EXPECT_GT(dialog->height(), area.height());
    CloseDialog(RowsDialog, 0);
}

// A band whose rows fit shows them all at their places, without a scroll bar.
TEST_F(DialogTest, RowsInABandThatFitsNeedNoScrollBar) {
    BuildRowsDialog(5);
    ShowModelessDialog(RowsDialog, nullptr);
    DispatchPendingMessages();
    QWidget* dialog = DialogWidget(RowsDialog);
    ASSERT_NE(dialog, nullptr);
    auto* band = dialog->findChild<QScrollArea*>();
    ASSERT_NE(band, nullptr);
    EXPECT_FALSE(band->verticalScrollBar()->isVisible());
    QWidget *ok = RowsControl("OK"), *last = RowsControl("Row 4");
    ASSERT_TRUE(ok && last);
    // Records hold unscaled units while widgets are sized in pixels, so the ratio is taken from
    // the shown height over the record's 190. Row 4 is then expected at 118 * sy and OK at 150 *
    // sy, within a pixel for rounding.
    double sy = dialog->height() / double(RowsDialog.height);
    EXPECT_NEAR(InDialog(last).top(), RowTop(4) * sy, 1);
    EXPECT_NEAR(InDialog(ok).top(), (RowTop(5) + 10) * sy, 1);
    // A row added while shown goes into the band, before OK in the tab order.
    AddControl(RowsDialog, ControlEdit, "Late row", 10, RowTop(5) - 10, 150, 20, 0, 999);
    QWidget* late = RowsControl("Late row");
    ASSERT_NE(late, nullptr);
    // The new row's top is at 130, between the band's edges of 25 and 145, so it must be placed in
    // the scrolled area even though the band was filled earlier.
    EXPECT_TRUE(band->isAncestorOf(late));
    EXPECT_TRUE(late->isVisible());
    CloseDialog(RowsDialog, 0);
}

TEST_F(DialogTest, RadioGroupsAreExclusiveWithinTheirFirstButton) {
    OnMessage = [](const Message& m) {
        if (m.id == MsgInitDialog) {
            // Button D is set before A, so that setting A already has the chance to clear D
            // wrongly; the later click on C gives it another.
            SetButtonState(TestDialog, IdRadioD, true);
            SetButtonState(TestDialog, IdRadioA, true);
            Later([] {
                ClickControl(TestDialog, IdRadioC);
                CloseDialog(TestDialog, DialogOk);
            });
        }
    };
    ShowModalDialog(TestDialog, nullptr);
    EXPECT_FALSE(GetButtonState(TestDialog, IdRadioA));
    EXPECT_FALSE(GetButtonState(TestDialog, IdRadioB));
    EXPECT_TRUE(GetButtonState(TestDialog, IdRadioC));
    // A button of a group begun by another "first" button is untouched.
    EXPECT_TRUE(GetButtonState(TestDialog, IdRadioD));
    // The click reached the handler as a control message with code 0.
    bool clicked = false;
    for (const Message& m : Seen) clicked |= m.id == MsgControl && m.controlId == IdRadioC;
    EXPECT_TRUE(clicked);
}

// No widgets exist during the first checks, so the record itself has to apply the group rule:
// setting A clears B, which was set first, and leaves D alone.
TEST_F(DialogTest, ButtonStatesOfAHiddenDialogFollowTheGroups) {
    SetButtonState(TestDialog, IdRadioB, true);
    SetButtonState(TestDialog, IdRadioD, true);
    SetButtonState(TestDialog, IdRadioA, true);
    EXPECT_TRUE(GetButtonState(TestDialog, IdRadioA));
    EXPECT_FALSE(GetButtonState(TestDialog, IdRadioB));
    EXPECT_TRUE(GetButtonState(TestDialog, IdRadioD));
    // The program may uncheck a radio button, which a user cannot.
    ShowModelessDialog(TestDialog, nullptr);
    EXPECT_TRUE(GetButtonState(TestDialog, IdRadioA));
    SetButtonState(TestDialog, IdRadioA, false);
    EXPECT_FALSE(GetButtonState(TestDialog, IdRadioA));
}

// Where a part of a horizontal scroll bar lies, as its style draws it.
QRect PartOf(QScrollBar* bar, QStyle::SubControl part) {
    // The style computes the parts from these values, so the option has to mirror the bar's
    // present state. It is filled by hand because QScrollBar's own function for this is protected.
    // A rectangle goes stale when the range or the thumb changes; ask again after either.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// The last argument is the set of buttons down after the event, so a release passes none. Delivery
// is synchronous: when this returns, the resulting messages are already in Seen.
void SendMouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent e(type, at, to->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(to, &e);
}

// Presses at one point, moves to another and releases there.
void Drag(QWidget* on, QPoint from, QPoint to) {
    SendMouse(on, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // With equal points this is a plain click, and no move is sent that a scroll bar could take
    // for tracking.
    if (to != from) SendMouse(on, QEvent::MouseMove, to, Qt::LeftButton);
    SendMouse(on, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

std::vector<int> RequestsOf(const std::vector<Message>& scrolls) {
    std::vector<int> out;
    for (const Message& m : scrolls) out.push_back(m.scrollRequest);
    return out;
}

// Starts each test with the dialog shown, the slider's range 1 to 32 and its thumb at 16, which
// leaves room to move in both directions.
class SliderTest : public DialogTest {
   protected:
    void SetUp() override {
        DialogTest::SetUp();
        ShowModelessDialog(TestDialog, nullptr);
        SetScrollBarRange(TestDialog, IdSlider, 1, 32);
        SetScrollBarPosition(TestDialog, IdSlider, 16);
        // The test dialog has no scroll band, so the slider is the one scroll bar to be found. An
        // empty list gives null, which the assertion below catches before a test uses the pointer.
        bar = DialogWidget(TestDialog)->findChildren<QScrollBar*>().value(0);
        ASSERT_NE(bar, nullptr);
        // Cleared last, so that messages from showing and setting up are not counted as the test's
        // own.
        Seen.clear();
    }
    // Belongs to the shown dialog's widget and must not be used after the dialog closes.
    QScrollBar* bar = nullptr;
};

// A scroll bar only asks; moving the thumb is the handler's task. With no action set here, each
// click yields its request followed by ScrollEnd, and both the record and the widget stay at 16.
TEST_F(SliderTest, ClicksBecomeRequestsWithoutMovingTheThumb) {
    struct Case {
        QStyle::SubControl part;
        int request;
    };
    const Case cases[] = {
        {QStyle::SC_ScrollBarSubLine, ScrollLineLeft},
        {QStyle::SC_ScrollBarAddLine, ScrollLineRight},
        {QStyle::SC_ScrollBarSubPage, ScrollPageLeft},
        {QStyle::SC_ScrollBarAddPage, ScrollPageRight},
    };
    for (const Case& c : cases) {
        Seen.clear();
        QPoint at = PartOf(bar, c.part).center();
        Drag(bar, at, at);
        EXPECT_EQ(RequestsOf(ScrollsOf(IdSlider)), (std::vector<int>{c.request, ScrollEnd}))
            << c.request;
        EXPECT_EQ(GetScrollBarPosition(TestDialog, IdSlider), 16);
        EXPECT_EQ(bar->value(), 16);
    }
}

// The action answers a page request by adding 4, so the thumb goes from 16 to 20. Positions
// outside the range are then brought to its nearest end: 99 becomes 32 and -5 becomes 1.
TEST_F(SliderTest, TheHandlerMovesTheThumbWithinTheRange) {
    OnMessage = [](const Message& m) {
        if (m.id == MsgHScroll && m.scrollRequest == ScrollPageRight)
            SetScrollBarPosition(TestDialog, IdSlider,
                                 GetScrollBarPosition(TestDialog, IdSlider) + 4);
    };
    QPoint page = PartOf(bar, QStyle::SC_ScrollBarAddPage).center();
    Drag(bar, page, page);
    EXPECT_EQ(bar->value(), 20);
    EXPECT_EQ(GetScrollBarPosition(TestDialog, IdSlider), 20);
    SetScrollBarPosition(TestDialog, IdSlider, 99);
    EXPECT_EQ(GetScrollBarPosition(TestDialog, IdSlider), 32);
    EXPECT_EQ(bar->value(), 32);
    SetScrollBarPosition(TestDialog, IdSlider, -5);
    EXPECT_EQ(GetScrollBarPosition(TestDialog, IdSlider), 1);
}

TEST_F(SliderTest, DraggingTheThumbTracksThenReleases) {
    OnMessage = [](const Message& m) {
        if (m.id == MsgHScroll && m.scrollRequest == ScrollThumbTrack)
            SetScrollBarPosition(TestDialog, IdSlider, m.scrollPosition);
    };
    QPoint thumb = PartOf(bar, QStyle::SC_ScrollBarSlider).center();
    // How far 30 pixels carry the thumb depends on the drawn width of the bar, so the checks ask
    // for more than 16 and compare the later values with the first one reported.
    Drag(bar, thumb, thumb + QPoint(30, 0));
    std::vector<Message> scrolls = ScrollsOf(IdSlider);
    // One move gives one track request; the release then reports the final position and the end of
    // scrolling, in that order.
    ASSERT_EQ(RequestsOf(scrolls),
              (std::vector<int>{ScrollThumbTrack, ScrollThumbPosition, ScrollEnd}));
    EXPECT_GT(scrolls[0].scrollPosition, 16);
    EXPECT_EQ(scrolls[1].scrollPosition, scrolls[0].scrollPosition);
    EXPECT_EQ(GetScrollBarPosition(TestDialog, IdSlider), scrolls[0].scrollPosition);
}

// The position is set before the range, so it is the new range of 1 to 20 that has to pull 70 down
// to 20, with no widget there to do the clamping.
TEST_F(DialogTest, HiddenSliderRangeClampsThePosition) {
    SetScrollBarPosition(TestDialog, IdSlider, 70);
    SetScrollBarRange(TestDialog, IdSlider, 1, 20);
    EXPECT_EQ(GetScrollBarPosition(TestDialog, IdSlider), 20);
}

TEST_F(DialogTest, ModelessDialogIsRebuiltWithItsLastState) {
    int inits = 0;
    // Counts init messages, which come once for each time the dialog is built. Raising a dialog
    // that is already shown must not add one.
    OnMessage = [&](const Message& m) { inits += m.id == MsgInitDialog; };
    ShowModelessDialog(TestDialog, nullptr);
    ASSERT_TRUE(IsDialogShown(TestDialog));
    TypeIntoControl(TestDialog, IdEdit, "typed");
    SetControlText(TestDialog, IdLabel, "APPLY TO:");
    SetControlColor(TestDialog, IdSwatch, 0x0000FF, 0);
    ShowModelessDialog(TestDialog, nullptr);  // already shown: raised, not built again
    EXPECT_EQ(inits, 1);
    CloseDialog(TestDialog, DialogOk);
    EXPECT_FALSE(IsDialogShown(TestDialog));
    DispatchPendingMessages();
    // While hidden, the record answers and takes changes.
    EXPECT_EQ(GetControlText(TestDialog, IdEdit), "typed");
    SetControlText(TestDialog, IdDigits, " 12");
    ShowModelessDialog(TestDialog, nullptr);
    EXPECT_EQ(inits, 2);
    // The texts are read from the new widgets and not through the record, which shows that the
    // rebuilt dialog was really filled with the kept state.
    auto edits = DialogWidget(TestDialog)->findChildren<QLineEdit*>();
    QStringList texts;
    for (QLineEdit* e : edits) texts << e->text();
    EXPECT_TRUE(texts.contains("typed"));
    EXPECT_TRUE(texts.contains(" 12"));
    QStringList labels;
    for (QLabel* l : DialogWidget(TestDialog)->findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains("APPLY TO:"));
    EXPECT_EQ(GetControlText(TestDialog, IdEdit), "typed");
}

// Unwanted characters are dropped one by one: of "4a0" the letter is lost and the digits on either
// side are kept, giving "40".
TEST_F(DialogTest, DigitsOnlyEditTakesOnlyDigits) {
    ShowModelessDialog(TestDialog, nullptr);
    TypeIntoControl(TestDialog, IdDigits, "4a0");
    EXPECT_EQ(GetControlText(TestDialog, IdDigits), "40");
}

TEST_F(DialogTest, ControlAddedToAShownDialogIsLive) {
    ShowModelessDialog(TestDialog, nullptr);
    AddControl(TestDialog, ControlCheckBox, "Late", 150, 90, 60, 20, 0, 300);
    OnMessage = nullptr;
    // Drops the init message, so the single message expected below must be the click on the new
    // check box.
    Seen.clear();
    ClickControl(TestDialog, 300);
    EXPECT_TRUE(GetButtonState(TestDialog, 300));
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(Seen[0].controlId, 300);
}

TEST_F(DialogTest, CentredOnItsOwnerOrTheScreenAndMovable) {
    WindowRecord owner;
    ASSERT_TRUE(OpenWindow(owner, nullptr, 100, 80, 700, 500, "Owner", WindowMain, nullptr));
    WidgetOf(&owner)->show();
    for (WindowRecord* o : {static_cast<WindowRecord*>(nullptr), &owner}) {
        ShowModelessDialog(TestDialog, o);
        CenterDialog(TestDialog);
        // An owner is measured with its frame and the screen by its free work area. The dialog's
        // rectangle is in the same screen coordinates, and one pixel is allowed for halves lost in
        // rounding.
        QRect area = o ? WidgetOf(o)->frameGeometry()
                       : QGuiApplication::primaryScreen()->availableGeometry();
        Rect r = GetDialogRect(TestDialog);
        EXPECT_NEAR(r.x + r.width / 2, area.center().x(), 1) << (o != nullptr);
        EXPECT_NEAR(r.y + r.height / 2, area.center().y(), 1) << (o != nullptr);
        // The move is absolute: the dialog has to land at 40, 50 for both rounds, whether or not
        // it has an owner at 100, 80.
        MoveDialog(TestDialog, 40, 50);
        r = GetDialogRect(TestDialog);
        EXPECT_EQ(r.x, 40);
        EXPECT_EQ(r.y, 50);
        CloseDialog(TestDialog, DialogOk);
    }
    CloseWindow(owner);
}

TEST_F(DialogTest, DialogGoesWithItsOwnerWindow) {
    WindowRecord owner;
    ASSERT_TRUE(OpenWindow(owner, nullptr, 0, 0, 400, 300, "Owner", WindowMain, nullptr));
    ShowModelessDialog(TestDialog, &owner);
    ASSERT_TRUE(IsDialogShown(TestDialog));
    CloseWindow(owner);
    // Widgets released with deleteLater go only when their deferred delete event is handled, so
    // these events are sent now, before the dialog is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(IsDialogShown(TestDialog));
    // The record outlives its widgets: after the owner has taken the shown dialog away, the record
    // must go back to answering by itself.
    SetControlText(TestDialog, IdEdit, "still usable");
    EXPECT_EQ(GetControlText(TestDialog, IdEdit), "still usable");
}

// A second dialog whose handler runs inside the test dialog's handler.
DialogRecord InnerDialog;
// Records the message but does not run OnMessage, so a click in the inner dialog cannot start the
// outer dialog's action again.
int InnerProc() {
    Seen.push_back(CurrentMessage);
    return 0;
}

TEST_F(DialogTest, CurrentMessageIsRestoredAfterANestedHandler) {
    CreateDialogRecord(InnerDialog, 0, 0, 100, 60, 0, nullptr, "Inner", InnerProc);
    AddControl(InnerDialog, ControlButton, "Go", 10, 10, 60, 20, 0, 900);
    ShowModelessDialog(InnerDialog, nullptr);
    Message afterInner;
    OnMessage = [&](const Message& m) {
        if (m.id == MsgControl && m.controlId == IdOk) {
            // The click runs the inner handler to its end within this call, with CurrentMessage
            // set to the inner button's message. Read right afterwards, it must describe the OK
            // click again.
            ClickControl(InnerDialog, 900);
            afterInner = CurrentMessage;
        }
    };
    ShowModelessDialog(TestDialog, nullptr);
    Seen.clear();
    ClickControl(TestDialog, IdOk);
    CloseDialog(InnerDialog, 0);
    ASSERT_EQ(Seen.size(), 2u);
    EXPECT_EQ(Seen[1].controlId, 900);  // the inner handler did run
    EXPECT_EQ(afterInner.id, MsgControl);
    EXPECT_EQ(afterInner.controlId, IdOk);
}

TEST_F(DialogTest, NestedModalDialogsReturnTheirOwnResults) {
    CreateDialogRecord(InnerDialog, 0, 0, 100, 60, 0, nullptr, "Inner", InnerProc);
    int innerResult = 0;
    OnMessage = [&](const Message& m) {
        if (m.id != MsgInitDialog) return;
        Later([&] {
            // The inner close is queued before the inner modal call, which blocks until it
            // happens. The inner dialog then returns DialogCancel while the outer loop is still
            // waiting, and closing the outer one gives DialogOk.
            Later([] { CloseDialog(InnerDialog, DialogCancel); });
            innerResult = ShowModalDialog(InnerDialog, nullptr);
            DispatchPendingMessages();
            CloseDialog(TestDialog, DialogOk);
        });
    };
    EXPECT_EQ(ShowModalDialog(TestDialog, nullptr), DialogOk);
    EXPECT_EQ(innerResult, DialogCancel);
}

// ---- Message boxes and requesters
// ----------------------------------------------------------------

class ScriptedTest : public testing::Test {
   protected:
    // Scripted answers sit in a queue shared by all tests. One left over would answer the next
    // test's box in place of the real one, so the queue is emptied both before and after each
    // test.
    void SetUp() override { ClearScriptedAnswers(); }
    void TearDown() override { ClearScriptedAnswers(); }
};

using MessageBoxTest = ScriptedTest;
using FileRequestTest = ScriptedTest;

TEST_F(MessageBoxTest, ScriptedAnswersComeInOrderAndTheBoxIsRecorded) {
    // An answer holds the button, the path and the colour, and each kind of request reads its own
    // part. The queue is first in, first out, so Cancel goes to the first box.
    PushScriptedAnswer({AnswerCancel, "", -1});
    PushScriptedAnswer({AnswerOk, "", -1});
    EXPECT_EQ(ScriptedAnswersLeft(), 2);
    EXPECT_EQ(ShowMessageBox(nullptr, "Close?", "Close Program", BoxOkCancel | BoxIconQuestion),
              AnswerCancel);
    // Copied, because the next box shown takes its place as the last one.
    ShownBox first = LastMessageBox();
    EXPECT_EQ(first.text, "Close?");
    EXPECT_EQ(first.caption, "Close Program");
    EXPECT_EQ(first.flags, BoxOkCancel | BoxIconQuestion);
    EXPECT_FALSE(first.hadOwner);
    EXPECT_EQ(ShowMessageBox(nullptr, "Second", "Warning", BoxIconWarning), AnswerOk);
    EXPECT_EQ(LastMessageBox().text, "Second");
    EXPECT_EQ(ScriptedAnswersLeft(), 0);
}

TEST_F(MessageBoxTest, RealBoxHasTheIconAndButtonsOfItsFlags) {
    // No scripted answer: the real box opens and is answered with Escape or its close box.
    struct Case {
        int flags;
        bool escape;  // else the close box
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        int answer;
    };
    // Without an icon flag the box shows the warning icon, and without BoxOkCancel it has just OK.
    // Dismissing a box counts as Cancel if it has that button, and otherwise as OK.
    const Case cases[] = {
        {0, true, QMessageBox::Warning, QMessageBox::Ok, AnswerOk},
        {BoxIconInformation, false, QMessageBox::Information, QMessageBox::Ok, AnswerOk},
        {BoxOkCancel | BoxIconQuestion, true, QMessageBox::Question,
         QMessageBox::Ok | QMessageBox::Cancel, AnswerCancel},
        {BoxOkCancel, false, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel,
         AnswerCancel},
    };
    for (const Case& c : cases) {
        // Queued first because ShowMessageBox does not return until the box is answered. Holding
        // the case by reference works since the call ends before the loop moves on.
        Later([&c] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->standardButtons(), c.buttons);
            EXPECT_EQ(box->text(), "Couldn't attach 3D screen");
            EXPECT_EQ(box->windowTitle(), "Error");
            if (c.escape) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(box, &escape);
            } else {
                box->close();
            }
        });
        EXPECT_EQ(ShowMessageBox(nullptr, "Couldn't attach 3D screen", "Error", c.flags), c.answer)
            << c.flags;
    }
}

TEST_F(FileRequestTest, ScriptedPathIsReturnedAndTheRequestRecorded) {
    // The scripted path comes back unchanged, with nothing added from the start folder or the
    // proposed name. In the second answer the empty path decides: the request counts as cancelled
    // although the button is AnswerOk.
    PushScriptedAnswer({AnswerOk, "/somewhere/vase.spd", -1});
    PushScriptedAnswer({AnswerOk, "", -1});
    const std::string filter = "SPD Files (*.spd)|*.spd|All Files (*.*)|*.*||";
    EXPECT_EQ(FileRequest(RequestSave, "Save Design in Spindora Format", nullptr, filter, "spd",
                          "/start/designs", "vase.spd"),
              "/somewhere/vase.spd");
    ShownFileRequest shown = LastFileRequest();
    EXPECT_EQ(shown.kind, RequestSave);
    EXPECT_EQ(shown.title, "Save Design in Spindora Format");
    EXPECT_EQ(shown.filter, filter);
    EXPECT_EQ(shown.defaultExtension, "spd");
    EXPECT_EQ(shown.initialFolder, "/start/designs");
    EXPECT_EQ(shown.proposedName, "vase.spd");
    // An empty scripted path is a cancel.
    EXPECT_EQ(FileRequest(RequestOpen, "Open Spindora Design", nullptr, filter, "spd", "", ""), "");
    EXPECT_EQ(LastFileRequest().kind, RequestOpen);
}

// A scripted colour is returned as it stands, and -1 is the result of a cancelled request, which
// no AnswerOk overrides.
TEST_F(FileRequestTest, ScriptedColorAnswersTheColourRequest) {
    PushScriptedAnswer({AnswerOk, "", 0x00336699});
    PushScriptedAnswer({AnswerOk, "", -1});
    EXPECT_EQ(ColorRequest(nullptr, 0), 0x00336699);
    EXPECT_EQ(ColorRequest(nullptr, 0), -1);
}

TEST_F(FileRequestTest, RealSaveRequestStartsInTheFolderAndAddsTheExtension) {
    TestFolder folder;
    const std::string designs = folder.path + "designs";
    Later([&] {
        auto* request = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->windowTitle(), "Save Design in Spindora Format");
        EXPECT_EQ(request->nameFilters(), QStringList({"SPD Files (*.spd)", "All Files (*)"}));
        EXPECT_EQ(request->directory().absolutePath(), QDir(Text(designs)).absolutePath());
        // Called by name through the meta-object because accept is protected in QFileDialog.
        QMetaObject::invokeMethod(request, "accept");  // the Save button
    });
    std::string chosen =
        FileRequest(RequestSave, "Save Design in Spindora Format", nullptr,
                    "SPD Files (*.spd)|*.spd|All Files (*.*)|*.*||", "spd", designs, "vase");
    // The proposed name "vase" has no extension, so "spd" is added and the result is vase.spd in
    // the start folder. Both sides are made absolute, so a difference in how the path is written
    // does not matter.
    EXPECT_EQ(QFileInfo(Text(chosen)).absoluteFilePath(),
              QFileInfo(Text(designs + "/vase.spd")).absoluteFilePath());
}

TEST(FileRequestFilter, ConvertsToQtNameFilters) {
    // A filter is pairs of label and pattern separated by bars. "Images|*.jpg;*.jpeg||" has no
    // pattern in its label, so one is added, with a space for the semicolon; "SPD Files (*.spd)"
    // must not get a second one. "*.*" becomes "*", the closing bars may be missing, and an empty
    // filter gives an empty list.
    struct Case {
        std::string filter;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"SPD Files (*.spd)|*.spd|All Files (*.*)|*.*||", {"SPD Files (*.spd)", "All Files (*)"}},
        {"JPEG (*.jpg)|*.jpg|GIF (*.gif)|*.gif||", {"JPEG (*.jpg)", "GIF (*.gif)"}},
        {"Images|*.jpg;*.jpeg||", {"Images (*.jpg *.jpeg)"}},
        {"Text|*.txt", {"Text (*.txt)"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(FileNameFilters(c.filter), c.expected) << c.filter;
}

TEST_F(DialogTest, ShownDialogGrowsAndMovesItsControls) {
    ShowModelessDialog(TestDialog, nullptr);
    QWidget* dialog = DialogWidget(TestDialog);
    ASSERT_NE(dialog, nullptr);
    QPushButton* ok = nullptr;
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == "OK") ok = b;
    ASSERT_NE(ok, nullptr);
    // The dialog is shown scaled to its font: the new size and place are scaled the same way.
    double sx = dialog->width() / 300.0, sy = dialog->height() / 220.0;
    // Sizes and places are given in the record's units, so the expected pixels use the factors
    // measured before the change, when the dialog was still 300 by 220.
    SetDialogSize(TestDialog, 320, 500);
    MoveControl(TestDialog, IdOk, 120, 460, 80, 22);
    EXPECT_NEAR(dialog->width(), 320 * sx, 1);
    EXPECT_NEAR(dialog->height(), 500 * sy, 1);
    EXPECT_NEAR(ok->x(), 120 * sx, 1);
    EXPECT_NEAR(ok->y(), 460 * sy, 1);
    EXPECT_NEAR(ok->width(), 80 * sx, 1);
    EXPECT_NEAR(ok->height(), 22 * sy, 1);
    // The place is reported in record units, not in pixels, so it matches the numbers passed to
    // MoveControl exactly. An unknown id gives a rectangle of width 0.
    Rect place = GetControlPlace(TestDialog, IdOk);
    EXPECT_EQ(place.y, 460);
    EXPECT_EQ(place.width, 80);
    EXPECT_EQ(GetControlPlace(TestDialog, 9999).width, 0);
    // Built again from its record, it keeps the new size and place.
    CloseDialog(TestDialog, 0);
    TestDialog.style = DialogTopMost;
    ShowModelessDialog(TestDialog, nullptr);
    // Closing ended the use of the old widget, so the pointer is fetched again. The style was
    // changed while the dialog was closed and takes effect as it is rebuilt.
    dialog = DialogWidget(TestDialog);
    EXPECT_NEAR(dialog->width(), 320 * sx, 1);
    EXPECT_NEAR(dialog->height(), 500 * sy, 1);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
}

}  // namespace
