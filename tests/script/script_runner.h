// How the fixed script of edits runs its steps: the answers a step expects from the dialogs and
// pop-up menus it opens, a guard that closes whatever nobody expected and cuts a step short that
// does not end, a watchdog for a step that hangs outside any event loop, and the record of each
// step (the files it wrote, the documents it printed, a line of the log).
#pragma once

#include <functional>
#include <string>
#include <vector>

struct DialogRecord;

// ---- The steps ----------------------------------------------------------------------------------

// One line of the script: a name (also the name of the step's folder of written files) and what
// a user does.
struct ScriptStep {
    const char* name;
    std::function<void()> action;
};

// Where the script runs and writes.
struct ScriptFolders {
    std::string program;  // the program folder, with a trailing "/"
    std::string output;   // the output folder, with a trailing "/"
};

// Starts the record: the output's log file, the files the program folder holds before start-up.
bool OpenScriptRecord(const ScriptFolders& folders);
// Runs one step with its answers and guard, then records it; `number` counts from 0 (start-up).
// With `framesAfter` the step waits for its dialogs' answers and ends with a pass of the frame
// loop; without it (start-up, shut-down) it records at once.
void RunStep(int number, const ScriptStep& step, bool framesAfter = true);
// Closes the log; the number of notes the steps made.
int CloseScriptRecord();

// ---- What a step expects ------------------------------------------------------------------------

// An answer the running step gives once `ready` holds, in the order they were expected, from
// whichever event loop then runs (a modal dialog's own, a pop-up menu's, or the frame loop's).
struct Answer {
    std::string what;                // for the log, when it never comes
    DialogRecord* dialog = nullptr;  // the program dialog it answers, if any
    bool popupMenu = false;          // it answers a pop-up menu
    std::function<bool()> ready;
    std::function<void()> act;
};
// An answer never runs inside another one's action.
void Expect(Answer answer);

// ---- The step's log line ------------------------------------------------------------------------

// Adds a note to the running step's line (what differed from what the script expected).
void Note(const std::string& text);
// Keeps a text of what the step showed (a menu as it was built) in the step's folder under that
// name, beside the files the step wrote.
void Keep(const std::string& name, const std::string& text);
// The main window's menu bar as it is built: each menu with its items in order, their ids, the
// keys shown beside them and their states, one item a line.
std::string MenuBarListing();
