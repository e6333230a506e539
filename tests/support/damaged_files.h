// Whole and damaged data files built in the test: a design file of two blocks in version 3, a
// pattern file of one row, and the damage that makes a file no design or no pattern (counts no
// file can have or that the file does not hold, a file cut short, junk, the other kind of file).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The bytes of a file that the reader refuses, and what is wrong with them.
struct DamagedFile {
    std::string damage;
    std::string bytes;
};

// The text of n numbers of the value v, each between blanks as the writer puts them.
std::string FileNumbers(int n, int v);
// A whole design file of version 3: two blocks (16 segments, 5 dots, every coordinate `value`),
// then the trailer with `petals` petals of a one-segment cross-section.
std::string WholeDesignFile(int value, int petals);
// A whole pattern file of one row (design and template blocks with every coordinate `value`),
// its settings and no groups.
std::string WholePatternFile(int value);
// Design files that Open Design and Open Template refuse, each with its damage.
std::vector<DamagedFile> DamagedDesignFiles();
// Pattern files that Open Pattern refuses, each with its damage.
std::vector<DamagedFile> DamagedPatternFiles();
// Runs `open`, a command that asks for a file and may then tell of it in a message box, with the
// requester answered by `path` and the box by OK. Success when the box came and said "The file
// <path> is not a Spindora <kind>." under the caption of that kind's requester.
::testing::AssertionResult RefusedWithMessage(const std::function<void()>& open,
                                              const std::string& path, const std::string& kind);
