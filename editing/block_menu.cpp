// The Front View's pop-up block menu: its lines in order, built anew on every right-button
// release, and the commands its picks run on the selected block.
#include "blocks/blocks.h"
#include "editing/editing.h"
#include "generation/generation.h"
#include "model/lookup.h"
#include "model/records.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "windows/menu_ids.h"
#include "windows/windows.h"

namespace {

const MenuLine BlockMenuLines[] = {
    {Item, "New Design", CmdNewDesign},
    {Item, "Flip", CmdFlipDesign},
    {Separator, "", 0},
    {SubMenu, "Insert", 0},
    {SubMenu, "Bead", 0},
    {Item, "Above", CmdInsertBeadAbove},
    {Item, "Below", CmdInsertBeadBelow},
    {EndSubMenu, "", 0},
    {SubMenu, "Cove", 0},
    {Item, "Above", CmdInsertCoveAbove},
    {Item, "Below", CmdInsertCoveBelow},
    {EndSubMenu, "", 0},
    {SubMenu, "Groove", 0},
    {Item, "Above", CmdInsertGrooveAbove},
    {Item, "Below", CmdInsertGrooveBelow},
    {EndSubMenu, "", 0},
    {SubMenu, "Block", 0},
    {Item, "Above", CmdInsertBlockAbove},
    {Item, "Below", CmdInsertBlockBelow},
    {EndSubMenu, "", 0},
    {EndSubMenu, "", 0},
    {SubMenu, "Convert Selected Block To...", 0},
    {Item, "Bead", CmdConvertBlockToBead},
    {Item, "Cove", CmdConvertBlockToCove},
    {Item, "Flat", CmdConvertBlockToFlat},
    {EndSubMenu, "", 0},
    {SubMenu, "Move Selected Block...", 0},
    {Item, "Up", CmdMoveBlockUp},
    {Item, "Down", CmdMoveBlockDown},
    {EndSubMenu, "", 0},
    {Item, "Randomize Selected Block", CmdRandomizeBlock},
    {Item, "Straighten Dots in Selected Block", CmdStraightenDots},
    {Item, "Delete Selected Block", CmdDeleteBlock},
};

struct BlockCommand {
    int id;
    void (*run)();
};

// The picks that are not commands on the selected block (inserts, converts, moves, straighten,
// delete: those the block commands' own table runs); any other pick only repaints and rebuilds.
const BlockCommand BlockCommands[] = {
    {CmdNewDesign, [] { NewDesignForView(ViewSide); }},
    {CmdFlipDesign, FlipDesign},
    {CmdRandomizeBlock, [] { RandomizeBlock(ViewSide, SideRight, 1, SelectedBlockInUse()); }},
};

}  // namespace

void ShowBlockMenu(int32_t x, int32_t y) {
    MenuHandle menu = BuildMenus(BlockMenuLines).front().menu;
    TrackPopupMenu(menu, FrontViewCanvas, x, y);
    DestroyMenuHandle(menu);
}

void RunBlockMenuCommand(int32_t id) {
    if (RunSelectedBlockCommand(id)) return;
    if (const BlockCommand* command = FindRow(BlockCommands, id)) command->run();
}
