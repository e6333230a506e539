// The command table: every command of the menu bar, the shortcut keys and the Front View's pop-up
// block menu, one row each with its id, captions, key, what it runs and when its item is enabled
// and checked. The menu bar, the shortcut handler and the pop-up read it; a new command is a row
// here, plus a line in the layout of each menu that shows it.
#pragma once

#include <span>

// A key that runs a command: its virtual-key code (letters as their upper-case codes) and
// whether it counts with Ctrl held; key 0 for none.
struct ShortcutKey {
    int key = 0;
    bool ctrl = false;
};
constexpr ShortcutKey PlainKey(int key) { return {key, false}; }
constexpr ShortcutKey CtrlKey(int key) { return {key, true}; }

// One command. Where a surface runs it otherwise than a pick from the menu bar does, that
// surface's own handler stands beside `run`.
struct Command {
    int id = 0;                          // its menu id; 0 for a command that only a key runs
    const char* caption = nullptr;       // in the menu bar; nullptr when the bar has no item
    const char* popupCaption = nullptr;  // in the pop-up block menu, where it differs from caption
    ShortcutKey key = {};                // the key that runs it, shown beside its caption
    void (*run)() = nullptr;             // what a menu pick (and the key) runs
    bool (*enabled)() = nullptr;         // whether its item is enabled; nullptr: always
    bool (*checked)() = nullptr;         // whether its item is checked; nullptr: never
    void (*keyRun)() = nullptr;          // what the key runs, where it differs from run
    void (*popupRun)() = nullptr;        // what the pop-up's pick runs, where it differs from run
};

// ---- The table ----------------------------------------------------------------------------------

// Every row, in the table's order.
std::span<const Command> AllCommands();
// The row of a menu id; nullptr for 0 and for an id no row has.
const Command* FindCommand(int id);

// ---- What the pop-up block menu reads of it -----------------------------------------------------

// The caption of a command's item in the pop-up block menu ("" for an id no row has).
const char* PopupCaption(int id);
// Runs the command of a pick from the pop-up block menu (no repaint, no snapshot).
void RunPopupCommand(int id);
