// Qt's input as the program's messages: mouse positions and buttons, the wheel's direction bit,
// key-down and character messages, the modifiers held only while down, menu picks, and the
// current message kept
// intact around nested handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QWheelEvent>
#include <vector>

#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/ui_driver.h"

namespace {

// Sends synthetic Qt input to real windows and checks the Message values their handlers see. The
// fixture opens Main, Frame inside it and Canvas inside that, with one handler that appends a copy
// of CurrentMessage to Received; the input tests then read that list, whole or filtered by id.
// Handlers take no arguments, so CurrentMessage is where they find the message being handled. The
// list and the window records are globals shared by the tests, so SetUp must clear the list and
// open the windows afresh each time.
std::vector<Message> Received;
WindowRecord Main, Frame, Canvas, Other;

int RecordingProc() {
    Received.push_back(CurrentMessage);
    return 0;
}

// Records nothing on purpose: the nesting test counts the entries in Received, and the inner paint
// messages must not add to them.
int OtherProc() { return 0; }

// Sends a message to another window in the middle of handling its own, as commands that render
// frames do, and records what it sees afterwards.
int NestingProc() {
    Message inner;
    inner.id = MsgPaint;
    // A value far from the 12 the test clicks at, so an inner message left behind in
    // CurrentMessage shows up in the entry pushed below.
    inner.mouseX = 999;
    SendMessageTo(Other, inner);
    Received.push_back(CurrentMessage);
    return 0;
}

class MessagesTest : public ::testing::Test {
   protected:
    void SetUp() override {
        Received.clear();
        ASSERT_TRUE(OpenWindow(Main, nullptr, 0, 0, 800, 600, "Main", WindowMain, RecordingProc));
        ASSERT_TRUE(
            OpenWindow(Frame, &Main, 0, 0, 400, 400, "Frame", WindowToolFrame, RecordingProc));
        ASSERT_TRUE(
            OpenWindow(Canvas, &Frame, 0, 45, 300, 300, "Canvas", WindowCanvas, RecordingProc));
        ShowMaximized(Main);
        // Showing sends sizes, then the canvas's paint message once it is exposed: the tests
        // start after that.
        ASSERT_TRUE(WaitUntil([] {
            for (const Message& m : Received)
                if (m.id == MsgPaint) return true;
            return false;
        }));
        // Whatever is still queued must be handled before the list is cleared, or a late message
        // would upset the exact counts the tests expect.
        DispatchPendingMessages();
        Received.clear();
    }
    void TearDown() override {
        CloseWindow(Main);
        DispatchPendingMessages();
    }
    // Returns copies in order of arrival, so the result stays valid when Received is cleared or
    // grows.
    std::vector<Message> Only(int id) {
        std::vector<Message> out;
        for (const Message& m : Received)
            if (m.id == id) out.push_back(m);
        return out;
    }
};

}  // namespace

TEST_F(MessagesTest, MouseButtonsArriveWithClientPositions) {
    QWidget* canvas = Canvas.impl->client;
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(30, 40));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(31, 42));
    QTest::mousePress(canvas, Qt::RightButton, {}, QPoint(5, 6));
    QTest::mouseRelease(canvas, Qt::RightButton, {}, QPoint(5, 6));
    // The exact count also shows that presses and releases bring no extra messages, such as moves.
    ASSERT_EQ(Received.size(), 4u);
    struct Expect {
        int id, x, y;
    } expected[] = {
        {MsgLeftDown, 30, 40}, {MsgLeftUp, 31, 42}, {MsgRightDown, 5, 6}, {MsgRightUp, 5, 6}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Received[i].id, expected[i].id) << i;
        EXPECT_EQ(Received[i].mouseX, expected[i].x) << i;
        EXPECT_EQ(Received[i].mouseY, expected[i].y) << i;
        // lParam packs the position with x in the low 16 bits and y above them: 30 and 40 give 30
        // + 40 * 65536 = 2621470.
        EXPECT_EQ(Received[i].lParam, expected[i].x | (expected[i].y << 16)) << i;
    }
    EXPECT_EQ(Received[0].wParam & 1u, 1u);  // left button held during the press
}

TEST_F(MessagesTest, WheelTowardTheUserSetsBit28) {
    QWidget* canvas = Canvas.impl->client;
    // In Qt a positive vertical delta turns the wheel away from the user, so the first event must
    // leave the bit clear and the second must set it.
    for (int delta : {120, -120}) {
        QWheelEvent wheel(QPointF(10, 10), canvas->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers before it returns, so both messages are in Received without
        // dispatching anything.
        QApplication::sendEvent(canvas, &wheel);
    }
    auto wheels = Only(MsgMouseWheel);
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_EQ(wheels[0].wParam & WheelTowardUser, 0u);
    EXPECT_NE(wheels[1].wParam & WheelTowardUser, 0u);
}

TEST_F(MessagesTest, KeysGiveKeyDownThenCharacter) {
    PressKey(Canvas, Qt::Key_F, 0, "f");
    PressKey(Canvas, Qt::Key_Plus, Qt::KeypadModifier, "+");
    // Ctrl+Z comes with the control character 26 as its text, which must not become a character
    // message.
    PressKey(Canvas, Qt::Key_Z, Qt::ControlModifier, "\x1a");
    PressKey(Canvas, Qt::Key_Space, 0, " ");
    // Two messages each for f, plus and space, and one for Ctrl+Z.
    ASSERT_EQ(Received.size(), 7u);
    EXPECT_EQ(Received[0].id, MsgKeyDown);
    // The key-down names the key, a capital F even without Shift, while the character message
    // after it carries the typed f.
    EXPECT_EQ(Received[0].keyCode, 'F');
    EXPECT_EQ(Received[1].id, MsgChar);
    EXPECT_EQ(Received[1].keyCode, 'f');
    EXPECT_EQ(Received[2].keyCode, VkAdd);
    EXPECT_EQ(Received[3].id, MsgChar);
    EXPECT_EQ(Received[4].id, MsgKeyDown);  // Ctrl+Z: no character
    EXPECT_EQ(Received[4].keyCode, 'Z');
    EXPECT_EQ(Received[5].keyCode, VkSpace);
    EXPECT_EQ(Received[6].keyCode, ' ');
}

TEST_F(MessagesTest, AModifierCountsOnlyWhileItIsDown) {
    EXPECT_EQ(GetAsyncKeyState(VkControl), 0);
    PressKey(Canvas, Qt::Key_Control);
    EXPECT_NE(GetAsyncKeyState(VkControl), 0);
    EXPECT_NE(GetAsyncKeyState(VkControl), 0);  // still down
    // The release event still carries the Control modifier, yet the key must count as up
    // afterwards.
    ReleaseKey(Canvas, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(GetAsyncKeyState(VkControl), 0);

    // A tap that is over before the query no longer counts.
    PressKey(Canvas, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_NE(GetAsyncKeyState(VkSubtract), 0);
    ReleaseKey(Canvas, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(GetAsyncKeyState(VkSubtract), 0);
}

TEST_F(MessagesTest, CurrentMessageIsRestoredAroundNestedHandlers) {
    ASSERT_TRUE(OpenWindow(Other, &Main, 500, 0, 100, 100, "Other", WindowToolFrame, OtherProc));
    // Swapped only now, so that the messages of opening the windows do not nest.
    Canvas.handler = NestingProc;
    // A click is a press and a release, so NestingProc runs twice and leaves two entries.
    QTest::mouseClick(Canvas.impl->client, Qt::LeftButton, {}, QPoint(12, 34));
    Canvas.handler = RecordingProc;
    ASSERT_EQ(Received.size(), 2u);
    EXPECT_EQ(Received[0].id, MsgLeftDown);
    EXPECT_EQ(Received[0].mouseX, 12);  // not the nested message's 999
    EXPECT_EQ(Received[1].id, MsgLeftUp);
    EXPECT_EQ(CurrentMessage.id, 0);  // outside any handler again
    CloseWindow(Other);
}

TEST_F(MessagesTest, MenuPicksCarryTheirIdAndLeaveCheckMarksToTheProgram) {
    MenuHandle file = CreateMenuHandle();
    MenuHandle sub = CreateMenuHandle();
    AppendMenuItem(sub, MenuText, 151, "Inner");
    AppendMenuItem(file, MenuText, 1, "&New");
    AppendMenuItem(file, MenuSeparator, 0, "");
    // For a popup the third argument is the submenu's handle instead of a command id, and
    // MenuItems gives it back as the item's id.
    AppendMenuItem(file, MenuPopup, sub, "Straighten Sides...");
    SetWindowMenu(Main, file, "&File");
    MenuHandle view = CreateMenuHandle();
    AppendMenuItem(view, MenuText, 28, "Solid");
    InsertMenuBar(Main, view, "&View");
    EXPECT_EQ(MenuBarCaptions(Main), (std::vector<std::string>{"&File", "&View"}));

    // Item 151 sits in the submenu, so this also checks that an id is found below the top level of
    // a menu.
    SetMenuItemEnabled(Main, 151, false);
    EXPECT_FALSE(IsMenuItemEnabled(Main, 151));
    SetMenuItemChecked(Main, 28, true);
    EXPECT_TRUE(IsMenuItemChecked(Main, 28));

    auto items = MenuItems(file);
    // The separator and the popup count as items; the entry inside the popup does not.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].kind, MenuSeparator);
    EXPECT_EQ(items[2].kind, MenuPopup);
    EXPECT_EQ(items[2].id, sub);

    // Trigger "Solid" as a pick from the menu bar.
    QMenuBar* bar = Main.impl->menuBar;
    QAction* solid = nullptr;
    for (QAction* top : bar->actions())
        if (top->menu())
            for (QAction* a : top->menu()->actions())
                if (a->data().toInt() == 28) solid = a;
    ASSERT_NE(solid, nullptr);
    Received.clear();
    // trigger() would flip the mark of a checkable action just as a user's click does, so the mark
    // checked below has to survive that.
    solid->trigger();
    auto picks = Only(MsgMenuPick);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].menuId, 28);
    EXPECT_TRUE(IsMenuItemChecked(Main, 28));  // a pick does not toggle the mark by itself
}

TEST_F(MessagesTest, AKeyShownBesideAnItemLeavesItsCaptionAndIsNoShortcutOfQts) {
    MenuHandle edit = CreateMenuHandle();
    MenuHandle sub = CreateMenuHandle();
    AppendMenuItem(edit, MenuText, 34, "Undo");
    AppendMenuItem(sub, MenuText, 152, "Vertical with Bottom Square");
    AppendMenuItem(edit, MenuPopup, sub, "Straighten Sides...");
    SetWindowMenu(Main, edit, "&Edit");
    SetMenuItemKeyText(Main, 34, "Ctrl+Z");
    SetMenuItemKeyText(Main, 152, "I");
    SetMenuItemKeyText(Main, 152, "L");  // a second key replaces the first

    auto items = MenuItems(edit);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].caption, "Undo");
    EXPECT_EQ(items[0].keyText, "Ctrl+Z");
    EXPECT_EQ(items[1].caption, "Straighten Sides...");
    // The key given to item 152 must not show on the popup that contains it.
    EXPECT_EQ(items[1].keyText, "");
    auto inner = MenuItems(sub);
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner[0].caption, "Vertical with Bottom Square");
    EXPECT_EQ(inner[0].keyText, "L");
    // QMenu draws the text after the tab at the right of the item.
    QAction* undo = Main.impl->menuBar->actions()[0]->menu()->actions()[0];
    EXPECT_EQ(undo->text().toStdString(), "Undo\tCtrl+Z");
    // With a real shortcut Qt would trigger the item itself and the key would not reach the
    // handler.
    EXPECT_TRUE(undo->shortcut().isEmpty());

    // The key reaches the window's handler, not the item.
    Received.clear();
    // Given the modifier, QTest presses Control itself before Z, which accounts for the first of
    // the two key-down messages.
    QTest::keyClick(Main.impl->outer, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Only(MsgMenuPick).empty());
    ASSERT_EQ(Only(MsgKeyDown).size(), 2u);  // Ctrl, then Z
    EXPECT_EQ(Only(MsgKeyDown)[1].keyCode, 'Z');

    SetMenuItemKeyText(Main, 34, "");
    EXPECT_EQ(MenuItems(edit)[0].keyText, "");
    // The tab goes together with the key text, and the same QAction is updated in place, since the
    // pointer fetched earlier is read again.
    EXPECT_EQ(undo->text().toStdString(), "Undo");
}

TEST_F(MessagesTest, DrawingOnAWindowThatIsNotOpenDoesNothing) {
    WindowRecord closed;
    DrawFilledRect(closed, 0, 0, 10, 10, 0, 0xFF);
    MoveTo(closed, 1, 1);
    LineTo(closed, 5, 5);
    EXPECT_EQ(GetWindowWidth(closed), 0);
    EXPECT_EQ(GetPixelColor(closed, 1, 1), 0u);

    // Width 5 and height 4 from (10, 10) cover columns 10 to 14 and rows 10 to 13. The outline
    // lies inside that area and is one pixel thick, so row 11 already shows the fill.
    DrawFilledRect(Canvas, 10, 10, 5, 4, 0x0000FF, 0x00FF00);
    EXPECT_EQ(GetPixelColor(Canvas, 10, 10), 0x0000FFu);  // outline
    EXPECT_EQ(GetPixelColor(Canvas, 12, 11), 0x00FF00u);  // fill
    EXPECT_EQ(GetPixelColor(Canvas, 14, 13), 0x0000FFu);  // last pixel of the rectangle
    EXPECT_EQ(GetPixelColor(Canvas, 15, 14), 0xFFFFFFu);  // outside it
}
