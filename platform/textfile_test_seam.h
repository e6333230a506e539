// What only tests, benchmarks and fuzzers reach of the text files: a file given up midway, and one
// step of the next write made to fail as the system would, so tests can show what a full disk or a
// failed rename does even where permissions stop nothing. Included by them and by the library
// itself, never by the program (tools/check-source refuses it there).
#pragma once

#include "platform/textfile.h"

// ---- Giving up a file ---------------------------------------------------------------------------

// Closes the file without finishing it: a file being written is dropped and the target stays as
// it was.
void AbandonFile(TextFile& file);

// ---- Failing writes -----------------------------------------------------------------------------

enum WriteStep : int {
    WriteStepNone = 0,  // nothing fails (clears an armed failure)
    WriteStepCreate,    // creating the temporary file beside the target
    WriteStepWrite,     // writing bytes into it
    WriteStepFlush,     // flushing it to the disk
    WriteStepRename     // putting it in place of the target
};

// The next write to reach that step fails there with the system error number `error` (errno).
// Each armed failure strikes once.
void FailNextWriteAt(WriteStep step, int error);
