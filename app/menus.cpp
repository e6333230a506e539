// The main window's menu bar: its layout of menus, separators, submenus and the commands' items in
// their order, walked once to build the bar with the captions and keys of the command table, and
// the one place that gives every item its enabled and checked state from the program state.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/commands.h"
#include "editing/menu_ids.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "windows/windows.h"

namespace {

// The menus in order with their separators and submenus. An item names its command, whose caption
// it shows (nullptr); only an item shown under a name of its own gives it here.
const MenuLine MenuBarLayout[] = {
    {TopMenu, "&File", 0},
    // The one item shown under a name of its own: File's New runs New Design.
    {Item, "&New", CmdNewDesign},
    {Separator, "", 0},
    {Item, nullptr, CmdOpenDesign},
    {Item, nullptr, CmdOpenTexture},
    {Item, nullptr, CmdCloseTexture},
    {Item, nullptr, CmdSaveDesign},
    {Item, nullptr, CmdSaveDesignAs},
    {Separator, "", 0},
    {Item, nullptr, CmdPrint},
    {Item, nullptr, CmdQuit},

    {TopMenu, "&Edit", 0},
    {Item, nullptr, CmdUndo},
    {Item, nullptr, CmdRedo},

    {TopMenu, "&Preferences", 0},
    {Item, nullptr, CmdNumberOfBlocks},
    {Item, nullptr, CmdProfileSmoothness},
    {Separator, "", 0},
    {Item, nullptr, CmdSetWoodSize},
    {Item, nullptr, CmdFitToWoodWidth},
    {Item, nullptr, CmdFitToWoodLength},
    {Item, nullptr, CmdAllowFlatSides},
    {Separator, "", 0},
    {Item, nullptr, CmdSetColors},
    {Item, nullptr, CmdShowAllDesignDots},
    {Item, nullptr, CmdHideDimensions},
    {Item, nullptr, CmdUseMetricDimensions},

    {TopMenu, "&Template", 0},
    {Item, nullptr, CmdOpenTemplate},
    {Item, nullptr, CmdCloseTemplate},
    {Separator, "", 0},
    {Item, nullptr, CmdMakeTemplateFromDesign},
    {Item, nullptr, CmdSwapTemplateWithDesign},
    {Item, nullptr, CmdMoveTemplateLocation},

    {TopMenu, "&Pattern", 0},
    {Item, nullptr, CmdOpenPattern},
    {Item, nullptr, CmdClosePattern},
    {Separator, "", 0},
    {Item, nullptr, CmdMakeQuickPattern},
    {Item, nullptr, CmdMakeStandardPattern},
    {Item, nullptr, CmdSavePattern},
    {Separator, "", 0},
    {Item, nullptr, CmdDesignAndTemplateFromPattern},

    {TopMenu, "&Actions", 0},
    {Item, nullptr, CmdNewDesign},
    {Item, nullptr, CmdNewCylinder},
    {Item, nullptr, CmdFlipDesign},
    {SubMenu, "Straighten Sides...", 0},
    {Item, nullptr, CmdStraightenVerticalTop},
    {Item, nullptr, CmdStraightenVerticalBottom},
    {Item, nullptr, CmdStraightenBetweenSquares},
    {EndSubMenu, "", 0},
    {Separator, "", 0},
    {Item, nullptr, CmdWallThickness},
    {Item, nullptr, CmdHollowModel},
    {Separator, "", 0},
    {SubMenu, "Drill", 0},
    {Item, nullptr, CmdSetDrillSize},
    {Item, nullptr, CmdDrillTop},
    {Item, nullptr, CmdDrillBottom},
    {Item, nullptr, CmdDrillThrough},
    {EndSubMenu, "", 0},
    {SubMenu, "Dish", 0},
    {Item, nullptr, CmdDishTop},
    {Item, nullptr, CmdDishBottom},
    {EndSubMenu, "", 0},
    {SubMenu, "Step/Dish", 0},
    {Item, nullptr, CmdStepDishTop},
    {Item, nullptr, CmdStepDishBottom},
    {EndSubMenu, "", 0},
    {Separator, "", 0},
    {Item, nullptr, CmdSetFeatureSize},
    {SubMenu, "Insert Bead", 0},
    {Item, nullptr, CmdInsertBeadAbove},
    {Item, nullptr, CmdInsertBeadBelow},
    {EndSubMenu, "", 0},
    {SubMenu, "Insert Cove", 0},
    {Item, nullptr, CmdInsertCoveAbove},
    {Item, nullptr, CmdInsertCoveBelow},
    {EndSubMenu, "", 0},
    {SubMenu, "Insert Groove", 0},
    {Item, nullptr, CmdInsertGrooveAbove},
    {Item, nullptr, CmdInsertGrooveBelow},
    {EndSubMenu, "", 0},
    {SubMenu, "Insert Block", 0},
    {Item, nullptr, CmdInsertBlockAbove},
    {Item, nullptr, CmdInsertBlockBelow},
    {EndSubMenu, "", 0},
    {Separator, "", 0},
    {Item, nullptr, CmdSetGrowShrinkScale},
    {SubMenu, "Grow", 0},
    {Item, nullptr, CmdGrowHeight},
    {Item, nullptr, CmdGrowWidth},
    {Item, nullptr, CmdGrowBoth},
    {EndSubMenu, "", 0},
    {SubMenu, "Shrink", 0},
    {Item, nullptr, CmdShrinkHeight},
    {Item, nullptr, CmdShrinkWidth},
    {Item, nullptr, CmdShrinkBoth},
    {EndSubMenu, "", 0},
    {Separator, "", 0},
    {SubMenu, "Complex End Faces", 0},
    {Item, nullptr, CmdComplexEndFaceTop},
    {Item, nullptr, CmdComplexEndFaceBottom},
    {EndSubMenu, "", 0},

    {TopMenu, "Block Actions", 0},
    {Item, nullptr, CmdCopyBlock},
    {Item, nullptr, CmdPasteBlockAbove},
    {Item, nullptr, CmdPasteBlockBelow},
    {Item, nullptr, CmdDeleteBlock},
    {Separator, "", 0},
    {Item, nullptr, CmdConvertBlockToBead},
    {Item, nullptr, CmdConvertBlockToCove},
    {Separator, "", 0},
    {Item, nullptr, CmdMoveBlockUp},
    {Item, nullptr, CmdMoveBlockDown},
    {Item, nullptr, CmdRandomizeBlock},
    {Item, nullptr, CmdStraightenDots},
    {Item, nullptr, CmdLevelDots},

    {TopMenu, "&View", 0},
    {Item, nullptr, CmdShowSolid},
    {Item, nullptr, CmdShowWireframe},
    {Item, nullptr, CmdShowPoints},
    {Item, nullptr, CmdAdjustLight},

    {TopMenu, "&Help", 0},
    {Item, nullptr, CmdShowHelp},
    {Separator, "", 0},
    {Item, nullptr, CmdShowAbout},
};

// Each key beside the item of the command it runs ("Ctrl+Z" beside "Undo").
void ShowShortcutKeys() {
    for (const Command& command : AllCommands()) {
        // A command with id 0 has no menu item to carry the text, and one with key 0 has no
        // shortcut to show.
        if (command.id == 0 || command.key.key == 0) continue;
        // The key code itself is taken as the character to show, so 90 gives "Z". This suits only
        // keys whose code is their printed character.
        std::string key(1, char(command.key.key));
        // With the ctrl flag set, the "Z" above becomes "Ctrl+Z"; without it the letter stands
        // alone.
        SetMenuItemKeyText(MainWindow, command.id, command.key.ctrl ? "Ctrl+" + key : key);
    }
}

}  // namespace

// Works in a fixed order: captions are filled in, the menus are built and hung on the main window,
// and only then are keys and states set, because those calls find an item through the window and
// its command id.
void BuildMenuBar() {
    // The layout is a constant table with null captions, so a copy is filled in and the table
    // stays as it was for another build.
    std::vector<MenuLine> lines(std::begin(MenuBarLayout), std::end(MenuBarLayout));
    for (MenuLine& line : lines) {
        const Command* command = FindCommand(line.id);
        // Only an item without a caption is filled in, so File's "&New" keeps its own name while
        // the New Design item under Actions takes the command's, though both carry the same id. An
        // id with no command, or a command with no caption, gives an empty text, so no item goes
        // on to BuildMenus with a null caption.
        if (line.kind == Item && !line.caption)
            line.caption = command && command->caption ? command->caption : "";
    }
    std::vector<BuiltMenu> menus = BuildMenus(lines.data(), int(lines.size()));
    for (size_t i = 0; i < menus.size(); ++i) {
        // Only the first menu goes in through SetWindowMenu; the rest are added one by one, so the
        // order of the layout becomes the order of the bar.
        if (i == 0)
            SetWindowMenu(MainWindow, menus[i].menu, menus[i].caption);
        else
            InsertMenuBar(MainWindow, menus[i].menu, menus[i].caption);
    }
    ShowShortcutKeys();
    // A new bar shows nothing of the states yet: every item is given its own.
    std::fill(std::begin(ShownMenuItems), std::end(ShownMenuItems), MenuItemShown{});
    // Must follow the reset above: a record left from an earlier bar, say checked 1 where 1 is
    // wanted, would make this call skip the new item and leave it without its mark.
    ShowMenuStates();
}

// Runs after every frame as well as after a dialog's OK, so code that changes the program state
// need not tell the menu. The tests of all the commands are therefore asked again and again and
// must not change anything themselves.
void ShowMenuStates() {
    for (const Command& command : AllCommands()) {
        // The id is used as an index below, so it must lie from 1 to MenuIdSlots - 1. A command
        // without a caption in the table is passed over too, even if the layout names its item.
        if (!command.caption || command.id <= 0 || command.id >= MenuIdSlots) continue;
        // A missing test has a default: no enabled test means available, no checked test means no
        // mark. A command whose enabled test returns false and which has no checked test gives {0,
        // 0}.
        MenuItemShown wanted = {int8_t(!command.enabled || command.enabled() ? 1 : 0),
                                int8_t(command.checked && command.checked() ? 1 : 0)};
        // A reference, so that the assignment at the end of the loop updates the table and not a
        // copy.
        MenuItemShown& shown = ShownMenuItems[command.id];
        // The two states are compared separately, and the toolkit is called only for a difference:
        // going from {1, 0} to {1, 1} sets the check mark alone, and an unchanged item costs no
        // call.
        if (shown.enabled != wanted.enabled)
            SetMenuItemEnabled(MainWindow, command.id, wanted.enabled != 0);
        if (shown.checked != wanted.checked)
            SetMenuItemChecked(MainWindow, command.id, wanted.checked != 0);
        // The record holds what was last set here and is not read back from the toolkit. An item
        // changed by some other route would keep that state until its wanted value next differs
        // from the record.
        shown = wanted;
    }
}
