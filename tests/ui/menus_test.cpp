// The menu bar of the running program: its menus and start states, the toggles and their check
// marks, the refresh after every pick, the shortcut table with and without Ctrl from every window
// that has the focus, the keys shown beside the items, the About and Help boxes, and the first
// snapshot and undo through the menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <Qt>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/commands.h"
#include "editing/menu_ids.h"
#include "generation/generation.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/engine3d_internal.h"
#include "platform/engine3d_test_seam.h"
#include "platform/toolkit.h"
#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "printing/printing.h"
#include "tests/support/pictures.h"
#include "tests/support/running_program.h"
#include "tests/support/ui_driver.h"
#include "windows/windows.h"

namespace {

// Each test starts from a freshly started program. Pick goes through the menu bar's command path.
// Key sends a key-down straight to the main window and carries no Ctrl state, so a test that wants
// Ctrl must press and release it on FrontViewCanvas around the call.
class MenuTest : public RunningProgram {
   protected:
    void Pick(int id) { PickMenuItem(MainWindow, id); }
    void Key(int key) { SendKeyDown(MainWindow, key); }
};

}  // namespace

TEST_F(MenuTest, MenusAndStartStates) {
    EXPECT_EQ(MenuBarCaptions(MainWindow),
              (std::vector<std::string>{"&File", "&Edit", "&Preferences", "&Template", "&Pattern",
                                        "&Actions", "Block Actions", "&View", "&Help"}));
    // Ids 4, 57, 58, 63 and 79 are the template items that TemplateFromDesignEnablesItsItems sees
    // enabled and greyed again.
    const int greyed[] = {12, 56, 34, 35, 4, 57, 58, 7, 63, 79, 6, 62, 155, 156};
    for (int id : greyed) EXPECT_FALSE(IsMenuItemEnabled(MainWindow, id)) << id;
    const int enabled[] = {1,   2,   11,  5,   37,  10, 83,  84,  45, 3,  61, 8,  85,
                           245, 151, 136, 164, 133, 75, 154, 166, 48, 28, 67, 40, 9};
    for (int id : enabled) EXPECT_TRUE(IsMenuItemEnabled(MainWindow, id)) << id;
    // Check marks are independent of greying: 75 is in the enabled list above and still has to
    // start unchecked.
    for (int id : {81, 80, 32, 33, 36, 39, 75, 76}) EXPECT_FALSE(IsMenuItemChecked(MainWindow, id));
}

// The items follow the state whatever changed it: Number of Blocks, a modeless dialog that works
// beside the frame loop, records its new design outside any pick, and by the end of that pass
// Undo is offered and Redo no longer.
TEST_F(MenuTest, ItemsFollowTheSnapshotOfAModelessDialog) {
    Pick(CmdNewDesign);
    Pick(CmdUndo);
    ASSERT_FALSE(IsMenuItemEnabled(MainWindow, CmdUndo));
    ASSERT_TRUE(IsMenuItemEnabled(MainWindow, CmdRedo));
    Pick(CmdNumberOfBlocks);
    ASSERT_TRUE(IsDialogShown(BlockCountDialog));
    const int32_t position = UndoPosition;
    ClickControl(BlockCountDialog, ProfileDialogOkButton);
    ASSERT_EQ(UndoPosition, position + 1) << "the new design is recorded";
    RunOnePass();
    EXPECT_TRUE(IsMenuItemEnabled(MainWindow, CmdUndo));
    EXPECT_FALSE(IsMenuItemEnabled(MainWindow, CmdRedo));
}

// Every item of the menu bar is a row of the command table: its caption and its command.
TEST_F(MenuTest, EveryItemShowsACaptionOfItsCommand) {
    int items = 0;
    std::function<void(MenuHandle)> walk = [&](MenuHandle menu) {
        for (const MenuItemInfo& item : MenuItems(menu)) {
            if (item.kind == MenuPopup) walk(item.id);
            if (item.kind != MenuText) continue;
            ++items;
            EXPECT_FALSE(item.caption.empty()) << item.id;
            const Command* command = FindCommand(item.id);
            ASSERT_NE(command, nullptr) << item.id;
            EXPECT_NE(command->run, nullptr) << item.id;
            // File's New is the one item that shows a caption of its own.
            if (item.id != CmdNewDesign) {
                EXPECT_EQ(item.caption, command->caption) << item.id;
            }
        }
    };
    for (MenuHandle menu : MainWindow.impl->menus) walk(menu);
    EXPECT_GT(items, 0);
}

TEST_F(MenuTest, StartUpWritesTheFirstSnapshot) {
    EXPECT_EQ(UndoIndex, 0);
    EXPECT_EQ(UndoNewest, 0);
    std::string snapshot = folder.Read("undo/undo_00.spd");
    ASSERT_EQ(snapshot.substr(0, 15), "spindora001 3\r\n");
    int numbers = 0;
    for (size_t i = 15; i + 1 < snapshot.size(); ++i)
        if (snapshot[i] == ' ' && snapshot[i + 1] != ' ') ++numbers;
    EXPECT_EQ(numbers, 1 + 42 * BlockCount + 5 + 28);
    EXPECT_NEAR(CameraHeight, 43.6f, 1e-4);
}

TEST_F(MenuTest, NewThenUndoBringsTheEarlierDesignBack) {
    float first = DesignBlocks[0].dots[0][SideRight][ViewFront].x;
    int firstCount = BlockCount;
    // A random design can repeat the first dot's x by chance, which would make the undo check
    // below meaningless, so it picks again, up to ten times, until the value differs.
    for (int i = 0; i < 10 && DesignBlocks[0].dots[0][SideRight][ViewFront].x == first; ++i)
        Pick(CmdNewDesign);
    ASSERT_NE(DesignBlocks[0].dots[0][SideRight][ViewFront].x, first);
    EXPECT_TRUE(IsMenuItemEnabled(MainWindow, CmdUndo));
    EXPECT_TRUE(folder.Exists("undo/undo_01.spd"));
    float second = DesignBlocks[0].dots[0][SideRight][ViewFront].x;
    // The start-up snapshot is in slot 0 and each new design adds one, so the index equals the
    // number of picks: after two picks, two undos lead back to the first design.
    int picks = UndoIndex;
    for (int i = 0; i < picks; ++i) Pick(CmdUndo);
    // The values come back from the snapshot's text, so they are compared within a small tolerance
    // and not for equality.
    EXPECT_NEAR(DesignBlocks[0].dots[0][SideRight][ViewFront].x, first, 0.006);
    EXPECT_EQ(BlockCount, firstCount);
    EXPECT_TRUE(IsMenuItemEnabled(MainWindow, CmdRedo));
    for (int i = 0; i < picks; ++i) Pick(CmdRedo);
    EXPECT_NEAR(DesignBlocks[0].dots[0][SideRight][ViewFront].x, second, 0.006);
}

TEST_F(MenuTest, EveryPickRefreshesTheOutlines) {
    // Fills the points with a value no outline would have, so that a pick which failed to
    // recompute them would leave it standing.
    for (auto& row : OutlinePoints)
        for (auto& block : row) block[OutlineSideRight] = {-999.0f, -999.0f};
    Pick(CmdShowSolid);  // a pick whose command changes nothing here
    EXPECT_NE(OutlinePoints[0][0][OutlineSideRight].x, -999.0f);
    // 0.3175 is 25.4 / 80, the millimetres in one design unit at 80 units to the inch: an x of 80
    // becomes 25.4.
    EXPECT_NEAR(OutlinePoints[0][0][OutlineSideRight].x,
                DesignBlocks[0].dots[0][SideRight][ViewSide].x * 0.3175f, 0.01);
}

TEST_F(MenuTest, FitAndFlatSidesUncheckEachOther) {
    Pick(CmdFitToWoodWidth);
    EXPECT_TRUE(IsMenuItemChecked(MainWindow, CmdFitToWoodWidth));
    // Half the 6-inch blank, in design units, to the whole millimetres the extents are measured in
    // (about 3 units) on both the scaled outline and the measure it was scaled by.
    EXPECT_NEAR(DesignRadius, 3 * 80, 6);
    Pick(CmdAllowFlatSides);
    EXPECT_TRUE(IsMenuItemChecked(MainWindow, CmdAllowFlatSides));
    EXPECT_FALSE(IsMenuItemChecked(MainWindow, CmdFitToWoodWidth));
    // The flag must drop along with the check mark, or the design would still be fitted with the
    // item shown as off.
    EXPECT_EQ(FitToWoodWidth, 0);
    Pick(CmdFitToWoodLength);
    EXPECT_TRUE(IsMenuItemChecked(MainWindow, CmdAllowFlatSides));  // independent
    EXPECT_TRUE(IsMenuItemChecked(MainWindow, CmdFitToWoodLength));
    Pick(CmdFitToWoodWidth);
    EXPECT_FALSE(IsMenuItemChecked(MainWindow, CmdAllowFlatSides));
    // A second pick of the same item switches it off; the width pick in between has left it on.
    Pick(CmdFitToWoodLength);
    EXPECT_FALSE(IsMenuItemChecked(MainWindow, CmdFitToWoodLength));
    EXPECT_EQ(FitToWoodLength, 0);
}

TEST_F(MenuTest, MetricOnAndOffReturnsTheValues) {
    Pick(CmdUseMetricDimensions);
    EXPECT_TRUE(IsMenuItemChecked(MainWindow, CmdUseMetricDimensions));
    // Inches times 2.54: the 6-inch width becomes 15.24 and the 2-inch length 5.08.
    EXPECT_NEAR(WoodWidth, 15.24f, 1e-4);
    EXPECT_NEAR(WoodLength, 5.08f, 1e-4);
    // The wall is a whole number of eightieths: 20 * 2.54 = 50.8 rounds to 51, and on the way back
    // 51 / 2.54 = 20.08 rounds to 20, so the round trip loses nothing here.
    EXPECT_EQ(WallThickness, 51);
    // The radius stays in inches, half of the 6-inch width, whichever unit is shown.
    EXPECT_FLOAT_EQ(WoodRadius, 3.0f);
    // The feature size and the drill of a first run, half an inch and an inch deep.
    EXPECT_NEAR(FeatureSize, 1.27f, 1e-5);
    EXPECT_NEAR(DrillDiameter, 1.27f, 1e-5);
    EXPECT_NEAR(DrillDepth, 2.54f, 1e-5);
    Pick(CmdUseMetricDimensions);
    EXPECT_FALSE(IsMenuItemChecked(MainWindow, CmdUseMetricDimensions));
    EXPECT_NEAR(WoodWidth, 6.0f, 1e-5);
    EXPECT_NEAR(FeatureSize, 0.5f, 1e-6);
    EXPECT_NEAR(DrillDepth, 1.0f, 1e-6);
    EXPECT_EQ(WallThickness, 20);
}

TEST_F(MenuTest, ShowAndHideToggles) {
    Pick(CmdShowAllDesignDots);
    EXPECT_EQ(ShowAllDesignDots, 1);
    EXPECT_TRUE(IsMenuItemChecked(MainWindow, CmdShowAllDesignDots));
    Pick(CmdHideDimensions);
    // The item is worded as hiding, so its check mark is the opposite of the flag: checked means
    // ShowDimensions is 0.
    EXPECT_EQ(ShowDimensions, 0);
    EXPECT_TRUE(IsMenuItemChecked(MainWindow, CmdHideDimensions));
    Pick(CmdHideDimensions);
    EXPECT_EQ(ShowDimensions, 1);
    EXPECT_FALSE(IsMenuItemChecked(MainWindow, CmdHideDimensions));
}

TEST_F(MenuTest, ShortcutsWithAndWithoutCtrl) {
    int index = UndoIndex;
    PressKey(FrontViewCanvas, Qt::Key_Control);
    Key('N');  // Ctrl+N: nothing
    EXPECT_EQ(UndoIndex, index);
    Key('V');  // Ctrl+V is paste, not the vertical tool
    EXPECT_EQ(AlignVerticalArmed, 0);
    ReleaseKey(FrontViewCanvas, Qt::Key_Control, Qt::ControlModifier);
    Key('N');
    // One step in all also shows that neither Ctrl+N nor Ctrl+V above wrote a snapshot.
    EXPECT_EQ(UndoIndex, index + 1);
    Key('V');
    Key('H');
    Key('D');
    // The three tools are armed side by side; arming one does not disarm another.
    EXPECT_EQ(AlignVerticalArmed, 1);
    EXPECT_EQ(AlignHorizontalArmed, 1);
    EXPECT_EQ(AlignTangentArmed, 1);
    Key('Z');  // without Ctrl: nothing
    EXPECT_EQ(UndoIndex, index + 1);
    PressKey(FrontViewCanvas, Qt::Key_Control);
    Key('Z');
    EXPECT_EQ(UndoIndex, index);
    Key('Y');
    EXPECT_EQ(UndoIndex, index + 1);
    ReleaseKey(FrontViewCanvas, Qt::Key_Control, Qt::ControlModifier);
}

TEST_F(MenuTest, CtrlCountsOnlyWhileItIsDown) {
    // Keys as a person types them: N into the Front View, after Ctrl was used in the 3D View.
    QWindow* screen = PreviewScreen.impl ? PreviewScreen.impl->screen : nullptr;
    ASSERT_NE(screen, nullptr);
    // Delivers a key event directly to one window, with the modifiers stated per event. sendEvent
    // returns only after the event is handled, so the local event object lives long enough.
    auto send = [](QObject* to, QEvent::Type type, int key, Qt::KeyboardModifiers held) {
        QKeyEvent event(type, key, held);
        QApplication::sendEvent(to, &event);
    };
    struct Case {
        const char* name;
        bool ctrlHeldForN;  // Ctrl still down when N is pressed
        bool ctrlZBefore;   // Ctrl+Z typed into the 3D View, both keys released, before N
        bool newDesign;
    } cases[] = {
        {"Ctrl held", true, false, false},
        {"Ctrl pressed and released before N", false, true, true},
        {"no Ctrl", false, false, true},
    };
    for (const Case& c : cases) {
        // Both the press and the release of Ctrl reach only the 3D View, so a Ctrl state
        // remembered from there would wrongly swallow the N typed into the Front View.
        if (c.ctrlZBefore) {
            send(screen, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
            send(screen, QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
            send(screen, QEvent::KeyRelease, Qt::Key_Z, Qt::ControlModifier);
            send(screen, QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        }
        Qt::KeyboardModifiers held = c.ctrlHeldForN ? Qt::ControlModifier : Qt::NoModifier;
        if (c.ctrlHeldForN) PressKey(FrontViewCanvas, Qt::Key_Control, Qt::ControlModifier);
        // Read after the Ctrl+Z above, which may itself move the index, so that only the effect of
        // N is measured.
        int index = UndoIndex;
        // With Ctrl held, N yields the control character 14 (hex 0e) as its text instead of the
        // letter.
        PressKey(FrontViewCanvas, Qt::Key_N, int(held), c.ctrlHeldForN ? "\x0e" : "n");
        ReleaseKey(FrontViewCanvas, Qt::Key_N, int(held));
        // Lets Ctrl go before the next case, which expects to start with it up.
        if (c.ctrlHeldForN) ReleaseKey(FrontViewCanvas, Qt::Key_Control);
        // A new design writes its snapshot.
        EXPECT_EQ(UndoIndex, c.newDesign ? index + 1 : index) << c.name;
    }
}

TEST_F(MenuTest, AboutAndHelpBoxes) {
    // The answer is queued before the pick because the box opens, and is answered, while the pick
    // is running.
    PushScriptedAnswer({AnswerOk, "", -1});
    Pick(CmdShowAbout);
    ShownBox about = LastMessageBox();
    EXPECT_EQ(about.caption, "About");
    EXPECT_NE(about.text.find("Spindora"), std::string::npos);
    // The mask keeps only the icon bits, so the choice of buttons does not affect the comparison.
    EXPECT_EQ(about.flags & 0xF0, BoxIconInformation);
    PushScriptedAnswer({AnswerOk, "", -1});
    Pick(CmdShowHelp);
    ShownBox help = LastMessageBox();
    EXPECT_EQ(help.caption, "Help");
    EXPECT_NE(help.text.find("\n\n"), std::string::npos);
}

TEST_F(MenuTest, QuitFromTheMenuAsksFirst) {
    // Cancel must leave the program running, which is also what lets the second pick ask again.
    PushScriptedAnswer({AnswerCancel, "", -1});
    Pick(CmdQuit);
    EXPECT_EQ(RunFlag, 1);
    PushScriptedAnswer({AnswerOk, "", -1});
    Pick(CmdQuit);
    EXPECT_EQ(RunFlag, 0);
}

TEST_F(MenuTest, TemplateFromDesignEnablesItsItems) {
    Pick(CmdMakeTemplateFromDesign);
    EXPECT_EQ(TemplateShown, 1);
    EXPECT_EQ(TemplateBlockCount, BlockCount);
    for (int id : {4, 63, 79, 57, 58}) EXPECT_TRUE(IsMenuItemEnabled(MainWindow, id)) << id;
    Pick(CmdCloseTemplate);
    EXPECT_EQ(TemplateShown, 0);
    for (int id : {4, 63, 79, 57, 58}) EXPECT_FALSE(IsMenuItemEnabled(MainWindow, id)) << id;
}

TEST_F(MenuTest, ViewAndTextureItemsReachTheThreeDView) {
    // Solid comes last, which puts the model back to the fill it had at the start.
    const std::pair<int, int> fills[] = {
        {CmdShowWireframe, FillWireframe}, {CmdShowPoints, FillPoints}, {CmdShowSolid, FillSolid}};
    for (auto [id, fill] : fills) {
        Pick(id);
        EXPECT_EQ(dxDescribeObject(ModelMesh).fill, fill) << id;
    }
    PushScriptedAnswer({AnswerOk, "", -1});  // the texture requester is cancelled
    // Noted before the pick, to show that a cancelled request leaves the model's texture as it
    // was.
    std::string texture = dxDescribeObject(ModelMesh).textureFile;
    Pick(CmdOpenTexture);
    EXPECT_TRUE(IsMenuItemEnabled(MainWindow, CmdCloseTexture));
    EXPECT_EQ(LastFileRequest().title, "Load Bitmap");
    EXPECT_EQ(dxDescribeObject(ModelMesh).textureFile, texture);
    Pick(CmdCloseTexture);
    EXPECT_FALSE(IsMenuItemEnabled(MainWindow, CmdCloseTexture));

    Pick(CmdAdjustLight);
    EXPECT_TRUE(IsDialogShown(LightControlsDialog));
    RunOnePass();  // the modeless dialog works beside the running loop
    EXPECT_TRUE(IsDialogShown(LightControlsDialog));
    // The dialog does not close by itself when the pick returns, so the test closes it before
    // ending.
    CloseDialog(LightControlsDialog, DialogOk);
}

TEST_F(MenuTest, PrintCapturesTheThreeDView) {
    // The Print Design dialog that the pick opens is closed by its Cancel button.
    bool dialogShown = false;
    // Set up before the pick, because the dialog opens during it; the action waits until the
    // dialog is shown and then cancels it.
    RunWhen([] { return IsDialogShown(PrintDesignDialog); },
            [&] {
                dialogShown = true;
                ClickControl(PrintDesignDialog, PrintCancelButton);
            });
    Pick(CmdPrint);
    EXPECT_TRUE(dialogShown);
    EXPECT_FALSE(IsDialogShown(PrintDesignDialog));
    // The picture is saved even though the dialog was cancelled, so the capture does not depend on
    // anything being printed.
    EXPECT_EQ(PreviewBitmapSaved, 1);
    Picture capture = ReadBmp(folder.Read("3dpreview.bmp"));
    // The picture must have the 3D View's own size in pixels, neither scaled nor cropped.
    EXPECT_EQ(capture.width, GetWindowWidth(PreviewScreen));
    EXPECT_EQ(capture.height, GetWindowHeight(PreviewScreen));
}

TEST_F(MenuTest, ShortcutKeysFromEveryWindowThatHasTheFocus) {
    struct Place {
        const char* name;
        std::function<void()> focus;
        WindowRecord* focused;  // where the keyboard focus then is
    };
    auto clickInto = [](WindowRecord& window) {
        return [&window] {
            // The frames' margin right of their view is the frame's own; the views take any point.
            int x = window.kind == WindowToolFrame ? GetWindowWidth(window) - 5 : 40;
            ClickToFocus(window, x, GetWindowHeight(window) / 2);
        };
    };
    const Place places[] = {
        {"Front View canvas", clickInto(FrontViewCanvas), &FrontViewCanvas},
        {"Front View frame", clickInto(FrontViewFrame), &FrontViewFrame},
        {"3D View frame", clickInto(PreviewFrame), &PreviewFrame},
        {"3D screen", clickInto(PreviewScreen), &PreviewScreen},
        // A tool-bar button takes no focus: its frame does, as the window becomes the active one.
        {"3D View tool bar", [] { ClickToolBarButtonWithMouse(PreviewToolBar, 10); },
         &PreviewFrame},
        {"Front View tool bar", [] { ClickToolBarButtonWithMouse(FrontViewToolBar, 11); },
         &FrontViewFrame},
    };
    struct Key {
        const char* name;
        int qtKey, qtModifiers;
        std::function<void()> setUp;
        std::function<void(const char*)> check;
    };
    int index = 0, shots = 0;
    float topX = 0;
    const Key keys[] = {
        {"N", Qt::Key_N, 0, [&] { index = UndoIndex; },
         [&](const char* where) {
             EXPECT_EQ(UndoIndex, index + 1) << "N: a new design " << where;
         }},
        {"Q", Qt::Key_Q, 0, [&] { shots = ExampleShotCounter; },
         [&](const char* where) {
             EXPECT_EQ(ExampleShotCounter, shots + 1) << where;
             char name[32];
             std::snprintf(name, sizeof name, "undo/example_%02d.bmp", shots);
             EXPECT_TRUE(folder.Exists(name)) << "Q: " << name << " " << where;
         }},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, [&] { index = UndoIndex; },
         [&](const char* where) { EXPECT_EQ(UndoIndex, index - 1) << "Ctrl+Z: undo " << where; }},
        {"U", Qt::Key_U, 0,
         [&] {
             // A random design may have a single block, which has nowhere to move.
             if (BlockCount < 2) PickMenuItem(MainWindow, CmdInsertBlockAbove);
             index = UndoIndex;
             SelectedBlock = 0;
         },
         [&](const char* where) {
             EXPECT_EQ(SelectedBlock, 1) << "U: the block moved up " << where;
             EXPECT_EQ(UndoIndex, index + 1) << where;
         }},
        // A view's window also takes F as a typed character: still one flip, not two.
        {"F", Qt::Key_F, 0,
         [&] {
             index = UndoIndex;
             topX = DesignBlocks[BlockCount - 1].dots[4][SideRight][ViewFront].x;
         },
         [&](const char* where) {
             EXPECT_EQ(DesignBlocks[0].dots[0][SideRight][ViewFront].x, topX)
                 << "F: flipped " << where;
             EXPECT_EQ(UndoIndex, index + 1) << "F: once " << where;
         }},
    };
    for (const Place& place : places) {
        place.focus();
        ASSERT_TRUE(WaitUntil([&] { return HasKeyboardFocus(*place.focused); })) << place.name;
        for (const Key& key : keys) {
            key.setUp();
            TypeIntoFocus(key.qtKey, key.qtModifiers);
            key.check(place.name);
        }
    }
}

TEST_F(MenuTest, ItemsShowTheKeysOfTheirCommandsBesideTheirCaptions) {
    // The key beside each item: the shortcut that runs the item's command; no other item shows one.
    const std::map<int, std::string> keyOf = {
        {CmdUndo, "Ctrl+Z"},
        {CmdRedo, "Ctrl+Y"},
        {CmdPrint, "Ctrl+P"},
        {CmdCopyBlock, "Ctrl+C"},
        {CmdPasteBlockAbove, "Ctrl+V"},
        {CmdNewDesign, "N"},  // both "&New" and "New Design"
        {CmdFlipDesign, "F"},
        {CmdMoveBlockUp, "U"},
        {CmdMoveBlockDown, "W"},
        {CmdStraightenDots, "S"},
        {CmdStraightenVerticalBottom, "I"},
        {CmdLevelDots, "L"},
    };
    std::map<int, int> shownFor;  // id: how many items show its key
    std::vector<std::string> editCaptions;
    std::function<void(MenuHandle)> walk = [&](MenuHandle menu) {
        for (const MenuItemInfo& item : MenuItems(menu)) {
            EXPECT_EQ(item.caption.find('\t'), std::string::npos) << item.caption;
            if (item.kind == MenuPopup) walk(item.id);
            if (item.kind != MenuText) continue;
            auto key = keyOf.find(item.id);
            EXPECT_EQ(item.keyText, key == keyOf.end() ? "" : key->second) << item.caption;
            if (!item.keyText.empty()) ++shownFor[item.id];
        }
    };
    ASSERT_EQ(MainWindow.impl->menus.size(), 9u);
    for (MenuHandle menu : MainWindow.impl->menus) walk(menu);
    for (const auto& [id, key] : keyOf) EXPECT_EQ(shownFor[id], id == CmdNewDesign ? 2 : 1) << key;
    for (const MenuItemInfo& item : MenuItems(MainWindow.impl->menus[1]))
        editCaptions.push_back(item.caption);
    EXPECT_EQ(editCaptions, (std::vector<std::string>{"Undo", "&Redo"}));

    // Qt draws what follows the tab at the right of the item; no action has a shortcut of its
    // own, so the keys stay the program's.
    std::function<void(const QList<QAction*>&)> qtWalk = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
            if (action->menu()) qtWalk(action->menu()->actions());
        }
    };
    qtWalk(MainWindow.impl->menuBar->actions());
}
