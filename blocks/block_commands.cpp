// The commands the menu bar, the shortcut keys and the Front View's pop-up menu run on the
// selected block, by menu id: one table for all of them.
#include "blocks/blocks.h"
#include "model/lookup.h"
#include "windows/menu_ids.h"

namespace {

struct SelectedBlockCommand {
    int id;
    void (*run)(int32_t block);
};

const SelectedBlockCommand SelectedBlockCommands[] = {
    {CmdInsertBeadAbove, InsertBeadAbove},
    {CmdInsertBeadBelow, InsertBeadBelow},
    {CmdInsertCoveAbove, InsertCoveAbove},
    {CmdInsertCoveBelow, InsertCoveBelow},
    {CmdInsertGrooveAbove, InsertGrooveAbove},
    {CmdInsertGrooveBelow, InsertGrooveBelow},
    {CmdInsertBlockAbove, InsertBlockAbove},
    {CmdInsertBlockBelow, InsertBlockBelow},
    {CmdConvertBlockToBead, ConvertBlockToBead},
    {CmdConvertBlockToCove, ConvertBlockToCove},
    // Flat is the pop-up's name for straightening the block's dots.
    {CmdConvertBlockToFlat, StraightenDotsInColumns},
    {CmdMoveBlockUp, MoveBlockUp},
    {CmdMoveBlockDown, MoveBlockDown},
    {CmdPasteBlockAbove, PasteBlockAbove},
    {CmdPasteBlockBelow, PasteBlockBelow},
    {CmdDeleteBlock, DeleteBlock},
    {CmdStraightenDots, StraightenDotsInColumns},
    {CmdLevelDots, LevelDotsInColumns},
};

}  // namespace

bool RunSelectedBlockCommand(int32_t id) {
    const SelectedBlockCommand* command = FindRow(SelectedBlockCommands, id);
    if (!command) return false;
    command->run(SelectedBlockInUse());
    return true;
}
