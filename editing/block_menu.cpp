// The Front View's pop-up block menu: its lines in order, built anew on every right-button
// release. Its items are commands by id: the command table gives their captions, and the canvas
// handler runs the pick that comes back.
#include <iterator>
#include <vector>

#include "editing/editing.h"
#include "editing/menu_ids.h"
#include "platform/toolkit.h"
#include "windows/windows.h"

namespace {

// The submenus with their captions, and each item by its command.
const MenuLine BlockMenuLines[] = {
    {Item, nullptr, CmdNewDesign},
    {Item, nullptr, CmdFlipDesign},
    {Separator, "", 0},
    {SubMenu, "Insert", 0},
    {SubMenu, "Bead", 0},
    {Item, nullptr, CmdInsertBeadAbove},
    {Item, nullptr, CmdInsertBeadBelow},
    {EndSubMenu, "", 0},
    {SubMenu, "Cove", 0},
    {Item, nullptr, CmdInsertCoveAbove},
    {Item, nullptr, CmdInsertCoveBelow},
    {EndSubMenu, "", 0},
    {SubMenu, "Groove", 0},
    {Item, nullptr, CmdInsertGrooveAbove},
    {Item, nullptr, CmdInsertGrooveBelow},
    {EndSubMenu, "", 0},
    {SubMenu, "Block", 0},
    {Item, nullptr, CmdInsertBlockAbove},
    {Item, nullptr, CmdInsertBlockBelow},
    {EndSubMenu, "", 0},
    {EndSubMenu, "", 0},
    {SubMenu, "Convert Selected Block To...", 0},
    {Item, nullptr, CmdConvertBlockToBead},
    {Item, nullptr, CmdConvertBlockToCove},
    {Item, nullptr, CmdConvertBlockToFlat},
    {EndSubMenu, "", 0},
    {SubMenu, "Move Selected Block...", 0},
    {Item, nullptr, CmdMoveBlockUp},
    {Item, nullptr, CmdMoveBlockDown},
    {EndSubMenu, "", 0},
    {Item, nullptr, CmdRandomizeBlock},
    {Item, nullptr, CmdStraightenDots},
    {Item, nullptr, CmdDeleteBlock},
};

}  // namespace

void ShowBlockMenu(int32_t x, int32_t y, const char* (*captionOf)(int id)) {
    std::vector<MenuLine> lines(std::begin(BlockMenuLines), std::end(BlockMenuLines));
    for (MenuLine& line : lines)
        if (line.kind == Item) line.caption = captionOf(line.id);
    MenuHandle menu = BuildMenus(lines.data(), int(lines.size())).front().menu;
    TrackPopupMenu(menu, FrontViewCanvas, x, y);
    DestroyMenuHandle(menu);
}

bool IsBlockMenuItem(int id) {
    for (const MenuLine& line : BlockMenuLines)
        if (line.kind == Item && line.id == id) return true;
    return false;
}
