// Test seam of the file writer: makes one step of the next write fail as the system would, so
// tests can show what a full disk or a failed rename does even where permissions stop nothing.
#pragma once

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
