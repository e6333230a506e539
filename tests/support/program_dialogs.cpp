// The list of the program's dialog records.
#include "tests/support/program_dialogs.h"

#include "app/dialogs.h"
#include "generation/generation.h"
#include "printing/printing.h"

// Takes the record pointers from the shell's table, then appends two more; the list points at the
// program's own records, not at copies.
std::vector<DialogRecord*> ProgramDialogs() {
    std::vector<DialogRecord*> dialogs;
    for (const DialogEntry& entry : ShellDialogs) dialogs.push_back(entry.record);
    dialogs.push_back(&PrintDesignDialog);
    dialogs.push_back(&PatternDesignDialog);
    return dialogs;
}
