// Every dialog record the program builds, for the tools that answer or close whatever dialog an
// action has shown.
#pragma once

#include <vector>

struct DialogRecord;

// The shell's dialogs, the Print Design dialog and the Pattern Design window.
std::vector<DialogRecord*> ProgramDialogs();
