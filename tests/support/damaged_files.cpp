// Whole and damaged design and pattern files for the readers' tests.
#include "tests/support/damaged_files.h"

#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"

namespace {

// Builds design and pattern files as text in memory, spoils them in one way or another, and checks
// that an open command refuses such a file with the right message. Whole files are joined from a
// header, counts, coordinates and a tail, and damaged ones swap, cut or add a piece of that chain.
// Edits by offset rely on a one-digit number taking three characters with its blanks, so the
// numbers counted over must stay one digit long. RefusedWithMessage takes a path, so the bytes
// must be written to a file before it is called.
const std::string Header = "spindora001 3\r\n";

// One block of a design file: its segments and dots, then 40 coordinates.
std::string DesignBlock(int value) { return " 16  5 " + FileNumbers(40, value); }

// A pattern row's four counts: design and template segments, design and template dots.
const std::string PatternRowCounts = " 16  16  5  5 ";
// The one row's settings, the group count 0 and its one group record.
const std::string PatternTail = " 0  0  1  0  1 " + std::string(" 0 ") + " 0  0  0  0  0 ";

// The petal count may have two digits, as 32 has, so a cut behind it is measured from the end of
// the file, where the 28 threes take 84 characters.
std::string DesignTrailer(int petals) {
    return " 27  " + std::to_string(petals) + "  1  2  0 " + FileNumbers(28, 3);
}

// Bytes as a program that is no text editor leaves them, digits and blanks among them.
std::string BinaryJunk() {
    // The length is given because the bytes hold zeros, at which a plain C string would end. The
    // literal is split after its first byte because the E would otherwise be read as one more
    // digit of the hex escape.
    std::string junk(
        "\x7F"
        "ELF\x02\x01\x01\0\0\0 7 8 9\xFF\x00\x10",
        19);
    // 37 is odd, so the 200 steps give 200 different byte values: 11, 48 (the digit 0), 85 and so
    // on, with a blank at i = 49.
    for (int i = 0; i < 200; ++i) junk.push_back(static_cast<char>((i * 37 + 11) % 256));
    return junk;
}

}  // namespace

// Neighbours stand two blanks apart: FileNumbers(2, 4) gives " 4  4 ", six characters. An n of 0
// gives an empty text.
std::string FileNumbers(int n, int v) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text.push_back(' ');
        text.append(std::to_string(v));
        text.push_back(' ');
    }
    return text;
}

// The count 2 must agree with the two blocks joined after it.
std::string WholeDesignFile(int value, int petals) {
    return Header + " 2 " + DesignBlock(value) + DesignBlock(value) + DesignTrailer(petals);
}

std::string WholePatternFile(int value) {
    return Header + " 1 " + PatternRowCounts + FileNumbers(80, value) + PatternTail;
}

std::vector<DamagedFile> DamagedDesignFiles() {
    std::string blocks = DesignBlock(4) + DesignBlock(4);
    std::string whole = WholeDesignFile(4, 32);
    // These blocks agree with their count of 21, so that file has to be refused for the number
    // itself and not for missing data.
    std::string manyBlocks;
    for (int b = 0; b < 21; ++b) manyBlocks += DesignBlock(4);
    // The wrong block counts stand before well-formed blocks and a trailer, so the count is the
    // damage to be found. The 40 nines overflow a 64-bit integer, and 1e9 starts with a digit, so
    // a reader that stopped at the e would take it for 1. The trailer cut drops 20 characters,
    // which leaves 21 of its last 28 numbers and one blank. With 12x the block still has 40
    // coordinates, so nothing is short.
    return {
        {"an empty file", ""},
        {"plain text", "Shopping list\r\n 2 pears\r\n 3 apples\r\n"},
        {"binary junk", BinaryJunk()},
        {"binary junk after the header", Header + BinaryJunk()},
        {"another header word", "spindle001 3\r\n" + whole.substr(Header.size())},
        {"the header only", Header},
        {"a block count of 0", Header + " 0 " + blocks + DesignTrailer(32)},
        {"a negative block count", Header + " -7 " + blocks + DesignTrailer(32)},
        {"a block count of 21 beside two blocks", Header + " 21 " + blocks + DesignTrailer(32)},
        {"21 blocks", Header + " 21 " + manyBlocks + DesignTrailer(32)},
        {"a block count that is no number", Header + " NaN " + blocks + DesignTrailer(32)},
        {"a block count of 1e9", Header + " 1e9 " + blocks + DesignTrailer(32)},
        {"a block count of 40 digits",
         Header + " " + std::string(40, '9') + " " + blocks + DesignTrailer(32)},
        {"a block count of 1 beside two blocks", Header + " 1 " + blocks + DesignTrailer(32)},
        {"a block count of 3 beside two blocks", Header + " 3 " + blocks + DesignTrailer(32)},
        {"a file cut in the middle of a block",
         Header + " 2 " + DesignBlock(4) + " 16  5 " + FileNumbers(20, 4)},
        {"a file cut in the trailer", whole.substr(0, whole.size() - 20)},
        {"a letter in a coordinate",
         Header + " 2 " + DesignBlock(4) + " 16  5  12x " + FileNumbers(39, 4) + DesignTrailer(32)},
        {"numbers after the trailer", whole + " 7  7 "},
        {"junk after the trailer", whole + "\r\nthe end\r\n"},
        {"a pattern file", WholePatternFile(4)},
    };
}

std::vector<DamagedFile> DamagedPatternFiles() {
    std::string whole = WholePatternFile(4);
    // The text after the header starts with the row count " 1 ", so numbers.substr(3) below drops
    // that count and keeps the row.
    std::string numbers = whole.substr(Header.size());
    // The group count is the sixth number from the end.
    size_t groupCount = whole.size() - 6 * 3;
    // The group count is replaced by joining what lies before it to what lies three characters
    // further on, so the record behind it stays whole. A count of 0 goes with one record in the
    // whole file; 1 beside that same record is damage. Cutting 6 characters takes the last two of
    // the record's five numbers.
    return {
        {"an empty file", ""},
        {"plain text", "not a pattern at all\r\n"},
        {"binary junk", BinaryJunk()},
        {"binary junk after the header", Header + BinaryJunk()},
        {"a design header", "spindora001 1\r\n" + numbers},
        {"no header", numbers},
        {"the header only", Header},
        {"no rows", Header + " 0 " + numbers.substr(3)},
        {"21 rows", Header + " 21 " + numbers.substr(3)},
        {"a row count that is no number", Header + " x " + numbers.substr(3)},
        {"a group count that is no number",
         whole.substr(0, groupCount) + " x " + whole.substr(groupCount + 3)},
        {"a group count of 21",
         whole.substr(0, groupCount) + " 21 " + whole.substr(groupCount + 3)},
        {"a group count of 1 beside one record",
         whole.substr(0, groupCount) + " 1 " + whole.substr(groupCount + 3)},
        {"a file cut in the middle of a row",
         Header + " 1 " + PatternRowCounts + FileNumbers(40, 4)},
        {"a file cut in the group record", whole.substr(0, whole.size() - 6)},
        {"a letter in a coordinate",
         Header + " 1 " + PatternRowCounts + " 12x " + FileNumbers(79, 4) + PatternTail},
        {"numbers after the last group", whole + " 0  0  0  0  0 "},
        {"junk after the last group", whole + "\r\nthe end\r\n"},
        {"a design file", WholeDesignFile(4, 32)},
    };
}

::testing::AssertionResult RefusedWithMessage(const std::function<void()>& open,
                                              const std::string& path, const std::string& kind) {
    // An answer left from earlier would stand ahead of these two, so the queue is emptied first.
    // The order matters: the requester asks before the box.
    ClearScriptedAnswers();
    PushScriptedAnswer({AnswerOk, path, -1});
    PushScriptedAnswer({AnswerOk, "", -1});  // the message box
    open();
    // No answers left means that both the requester and the box came. The queue is then cleared so
    // that an unused answer cannot reach a later dialog.
    bool told = ScriptedAnswersLeft() == 0;
    ClearScriptedAnswers();
    if (!told) return ::testing::AssertionFailure() << "no message box";
    ShownBox box = LastMessageBox();
    std::string text = "The file\n" + path + "\n\nis not a Spindora " + kind + ".";
    // A kind other than "pattern" gets the design caption, while the text still names the kind as
    // given.
    std::string caption = kind == "pattern" ? "Open Spindora Pattern" : "Open Spindora Design";
    if (box.text != text || box.caption != caption)
        return ::testing::AssertionFailure()
               << "the box said \"" << box.text << "\" under \"" << box.caption << "\"";
    return ::testing::AssertionSuccess();
}
