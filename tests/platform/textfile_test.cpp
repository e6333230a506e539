// The text-file byte rules: how numbers and text fields are written and read back, the traps of
// the reader, the number text of dialogs, and a save that never destroys the old file.
#include "platform/textfile.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/textfile_test_seam.h"
#include "tests/support/test_folder.h"

// ---- A file whose state cannot be read ----------------------------------------------------------

// The system cannot make fstat fail on a file it has just opened, yet a failing disk or a network
// file system may. This process's fstat therefore passes every call on to the C library's, except
// the first call on an open file that a test named: that one fails with the test's error number.
namespace {

std::mutex FailingStatLock;
std::string FailingStatPath;  // the real path of the file, "" when none is named
int FailingStatError = 0;

// Names the file whose next fstat fails with `error`.
void FailNextStatOf(const std::string& path, int error) {
    std::lock_guard<std::mutex> guard(FailingStatLock);
    FailingStatPath = std::filesystem::canonical(path).string();
    FailingStatError = error;
}
// Whether the named file's fstat is still to fail.
bool StatFailureArmed() {
    std::lock_guard<std::mutex> guard(FailingStatLock);
    return !FailingStatPath.empty();
}

// The real path of an open file descriptor; "" when the system does not tell it.
std::string PathOfDescriptor(int fd) {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    return error ? std::string() : path.string();
}

}  // namespace

extern "C" int fstat(int fd, struct stat* info) noexcept {
    using Stat = int (*)(int, struct stat*);
    static const Stat systemStat = reinterpret_cast<Stat>(::dlsym(RTLD_NEXT, "fstat"));
    {
        std::lock_guard<std::mutex> guard(FailingStatLock);
        if (!FailingStatPath.empty() && PathOfDescriptor(fd) == FailingStatPath) {
            FailingStatPath.clear();
            errno = FailingStatError;
            return -1;
        }
    }
    return systemStat(fd, info);
}

namespace {

// Checks the text-file rules at byte level: items are written and the raw bytes compared, then
// prepared bytes are read back step by step from tables of cases. The precision belongs to the
// library and not to a file, so TearDown sets it back to 2 for the next test. The last group
// follows a save: OpenFile leaves the old file standing, WriteToFile collects the new content, and
// then CloseFile puts it in place or AbandonFile drops it. Strays shows that neither way leaves
// another file behind.
class TextFileTest : public testing::Test {
   protected:
    void TearDown() override { SetPrecision(2); }

    // Names in the folder other than the expected ones (left-over temporary files).
    std::vector<std::string> Strays(const std::vector<std::string>& expected) const {
        std::vector<std::string> strays;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
            std::string name = entry.path().filename().string();
            // Folders are passed over, because the test folder holds one named designs, which
            // OpeningFailures uses.
            if (entry.is_directory()) continue;
            bool known = false;
            for (const auto& e : expected) known = known || e == name;
            if (!known) strays.push_back(name);
        }
        return strays;
    }

    TestFolder folder;
};

// ---- Writing ------------------------------------------------------------------------------------

enum ItemKind { ItemInt, ItemFloat, ItemText };

// One item to write and the exact bytes expected. The number is a double because that holds every
// int32_t exactly as well as every float; text counts only for ItemText.
struct WriteCase {
    ItemKind kind;
    double number;
    std::string text;
    int precision;
    std::string bytes;
};

TEST_F(TextFileTest, WritesEachItemAsItsBytes) {
    // This is 0.5 with 40 decimals in all, the most that is written even when 55 are asked for.
    const std::string forty = "0.5" + std::string(39, '0');
    // A number gets a space on both sides and a text gets CR LF after it. Whole floats have no
    // decimals, so 3.0 gives " 3 ", but 1e30 is too large for the whole-number form and keeps its
    // ".00". The sign survives rounding, as in " -0.00 ", while a true negative zero is written as
    // " 0 ". Integers ignore the precision.
    const WriteCase cases[] = {
        {ItemFloat, 3.0, "", 2, " 3 "},
        {ItemFloat, 12.5, "", 2, " 12.50 "},
        {ItemFloat, -0.004, "", 2, " -0.00 "},
        {ItemFloat, 0.004, "", 2, " 0.00 "},
        {ItemFloat, -0.0, "", 2, " 0 "},
        {ItemFloat, -250.0, "", 2, " -250 "},
        {ItemFloat, 2.675, "", 2, " 2.67 "},  // the float lies just below 2.675
        {ItemFloat, 0.125, "", 2, " 0.12 "},  // an exact tie goes to the even digit, as "%.2f"
        {ItemFloat, 0.375, "", 2, " 0.38 "},
        {ItemFloat, 0.1, "", 10, " 0.1000000015 "},
        {ItemFloat, -1234.5, "", 1, " -1234.5 "},
        {ItemFloat, 2.5, "", 0, " 2 "},
        {ItemFloat, 0.75, "", -3, " 1 "},             // a negative precision counts as 0
        {ItemFloat, 0.5, "", 55, " " + forty + " "},  // at most 40 decimals
        {ItemFloat, 1e30, "", 2, " 1000000015047466219876688855040.00 "},  // beyond int64
        {ItemInt, 0, "", 2, " 0 "},
        {ItemInt, -7, "", 2, " -7 "},
        {ItemInt, 16711680, "", 5, " 16711680 "},
        {ItemInt, INT32_MIN, "", 2, " -2147483648 "},
        {ItemInt, INT32_MAX, "", 2, " 2147483647 "},
        {ItemText, 0, "Jane Doe 42", 2, "Jane Doe 42\r\n"},
        {ItemText, 0, "", 2, "\r\n"},
        {ItemText, 0, " 5 ", 2, " 5 \r\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "writing " << c.number << " '" << c.text << "' P " << c.precision);
        SetPrecision(c.precision);
        TextFile file;
        ASSERT_TRUE(OpenFile(file, folder.path + "item.txt", FileWrite));
        // The casts choose the overload, since a plain double would be ambiguous between int32_t
        // and float. The float cast also explains the row with 0.1000000015, which is the float
        // nearest to 0.1 shown at ten decimals.
        if (c.kind == ItemInt) WriteToFile(file, static_cast<int32_t>(c.number));
        if (c.kind == ItemFloat) WriteToFile(file, static_cast<float>(c.number));
        if (c.kind == ItemText) WriteToFile(file, c.text);
        ASSERT_TRUE(CloseFile(file));
        // Read only after the close, because the bytes stand under this name only from then on.
        EXPECT_EQ(folder.Read("item.txt"), c.bytes);
    }
}

TEST_F(TextFileTest, PrecisionIsKeptWithinZeroToForty) {
    EXPECT_EQ(GetPrecision(), 2);
    // Pairs of request and resulting precision. Values outside the range move to the nearer end:
    // 41 becomes 40 and -1 becomes 0.
    const int requests[][2] = {{5, 5}, {40, 40}, {41, 40}, {1000, 40}, {0, 0}, {-1, 0}, {2, 2}};
    for (const auto& r : requests) {
        SetPrecision(r[0]);
        EXPECT_EQ(GetPrecision(), r[1]) << "request " << r[0];
    }
}

// ---- Reading ------------------------------------------------------------------------------------

struct ReadStep {
    // The kind selects which ReadFromFile overload is called, and found is its expected return
    // value. A failed read still sets the variable, to 0 or to empty text, so number and text are
    // compared in that case too.
    ItemKind kind;
    double number;  // expected field value of a number read
    std::string text;
    bool found;
};

// The steps run in order on one open file, and each read starts where the one before stopped.
// Adding or removing a step therefore shifts what all later steps see.
struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<ReadStep> steps;
};

std::vector<ReadCase> ReadCases() {
    // Forty nines fill the 40-byte limit and come to about 1e40, above FLT_MAX and both int32_t
    // limits. With a minus in front only 39 nines fit, about -1e39, which is still out of range.
    const std::string nines(40, '9');
    // The cap drops the 99 that follows, so the value is exactly 0. Without the cap it would be
    // about 9.9e-39, which a float can still tell from 0.
    const std::string tinyCapped = "0." + std::string(38, '0');  // 40 bytes, then "99"
    // Number reads skip bytes that cannot start a number, then drop the rest of a broken token: in
    // "1-2 7" the first read gives 1, "-2" is lost and the next gives 7. A lone minus counts as a
    // number and gives 0, but a lone point is skipped. One byte after a number is consumed as
    // well. After " 6\r\n" the CR is therefore gone and the LF left over reads as an empty text,
    // while in "1.5 Jane" the lost byte is the space, so the text starts at J. CR LF is one line
    // end, LF CR is two.
    return {
        {"separators between numbers",
         " 1 \t2\r\n3abc4\n\r  5",
         {{ItemInt, 1, "", true},
          {ItemInt, 2, "", true},
          {ItemInt, 3, "", true},
          {ItemInt, 4, "", true},
          {ItemInt, 5, "", true},
          {ItemInt, 0, "", false}}},
        {"a lone point is skipped", ". 5 .5", {{ItemFloat, 5, "", true}, {ItemFloat, 5, "", true}}},
        {"a second minus ends the value",
         "1-2 7 --5 - 6",
         {{ItemInt, 1, "", true},
          {ItemInt, 7, "", true},
          {ItemInt, 0, "", true},
          {ItemInt, 0, "", true},
          {ItemInt, 6, "", true}}},
        {"a second point ends the value",
         "1.2.3 4 -.5 5.",
         {{ItemFloat, 1.2f, "", true},
          {ItemFloat, 4, "", true},
          {ItemFloat, -0.5, "", true},
          {ItemFloat, 5, "", true}}},
        {"integers take the nearest, halves to even",
         "2.5 3.5 -2.5 -3.5 -0.5 2.4999 7.51",
         {{ItemInt, 2, "", true},
          {ItemInt, 4, "", true},
          {ItemInt, -2, "", true},
          {ItemInt, -4, "", true},
          {ItemInt, 0, "", true},
          {ItemInt, 2, "", true},
          {ItemInt, 8, "", true}}},
        {"floats take the nearest float",
         " 0.1  12.50  -0.00  6579300 ",
         {{ItemFloat, 0.1f, "", true},
          {ItemFloat, 12.5, "", true},
          {ItemFloat, 0, "", true},
          {ItemFloat, 6579300, "", true}}},
        {"a token is cut at 40 bytes and its rest dropped",
         tinyCapped + "99 8",
         {{ItemFloat, 0, "", true}, {ItemInt, 8, "", true}}},
        {"over-long digit runs stay finite",
         nines + " -" + nines + " " + nines + " -" + nines,
         {{ItemFloat, FLT_MAX, "", true},
          {ItemFloat, -FLT_MAX, "", true},
          {ItemInt, INT32_MAX, "", true},
          {ItemInt, INT32_MIN, "", true}}},
        {"end of file reads 0 and fails",
         "  abc \r\n",
         {{ItemInt, 0, "", false}, {ItemFloat, 0, "", false}, {ItemText, 0, "", false}}},
        {"empty file", "", {{ItemFloat, 0, "", false}, {ItemText, 0, "", false}}},
        {"line ends",
         "one\r\ntwo\rthree\nfour\n\rfive\r\n\r\nlast",
         {{ItemText, 0, "one", true},
          {ItemText, 0, "two", true},
          {ItemText, 0, "three", true},
          {ItemText, 0, "four", true},
          {ItemText, 0, "", true},
          {ItemText, 0, "five", true},
          {ItemText, 0, "", true},
          {ItemText, 0, "last", true},
          {ItemText, 0, "", false}}},
        {"header, numbers, then a text field",
         "spindora001 1\r\n 42  1.5 Jane Doe 7\r\n",
         {{ItemText, 0, "spindora001 1", true},
          {ItemInt, 42, "", true},
          {ItemFloat, 1.5, "", true},
          {ItemText, 0, "Jane Doe 7", true}}},
        {"the byte ending a number is lost",
         "5x rest\n 6\r\nname\r\n",
         {{ItemInt, 5, "", true},
          {ItemText, 0, " rest", true},
          {ItemInt, 6, "", true},
          {ItemText, 0, "", true},
          {ItemText, 0, "name", true}}},
        {"text is kept to 255 characters",
         std::string(300, 'a') + "\r\nnext\r\n",
         {{ItemText, 0, std::string(255, 'a'), true}, {ItemText, 0, "next", true}}},
        {"numbers after a long line",
         std::string(256, 'b') + "\n 9 ",
         {{ItemText, 0, std::string(255, 'b'), true}, {ItemInt, 9, "", true}}},
    };
}

TEST_F(TextFileTest, ReadsThroughTheTraps) {
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.name);
        folder.Write("in.txt", c.bytes);
        TextFile file;
        ASSERT_TRUE(OpenFile(file, folder.path + "in.txt", FileRead));
        int index = 0;
        for (const ReadStep& step : c.steps) {
            SCOPED_TRACE(testing::Message() << "read " << index++);
            if (step.kind == ItemInt) {
                // A starting value that no case expects, so a read that leaves the variable
                // untouched fails the comparison. The float and text branches do the same.
                int32_t value = 12345;
                EXPECT_EQ(ReadFromFile(file, value), step.found);
                EXPECT_EQ(value, static_cast<int32_t>(step.number));
            } else if (step.kind == ItemFloat) {
                float value = 12345.0f;
                EXPECT_EQ(ReadFromFile(file, value), step.found);
                // Exact equality is meant: the reader must return the nearest float, not merely a
                // close one. Since -0.0 equals 0.0, the sign of a zero is not checked.
                EXPECT_EQ(value, static_cast<float>(step.number));
            } else {
                std::string value = "old";
                EXPECT_EQ(ReadFromFile(file, value), step.found);
                EXPECT_EQ(value, step.text);
            }
        }
        // Closing a file that was read succeeds even after reads that ran into its end.
        EXPECT_TRUE(CloseFile(file));
    }
}

// What the program's own files never hold between numbers is noted, so the readers that tell
// their files from others can refuse it; blanks, tabs and line ends are what a hand-edited file
// may hold.
TEST_F(TextFileTest, BytesNoFileOfTheProgramHoldsAreNoted) {
    struct Case {
        const char* bytes;
        bool stray;
    } cases[] = {
        {" 1 \t-2.50\r\n\n\r ", false},
        {" 5.  -.5 ", false},
        {" 1  x 2 ", true},      // a letter between numbers
        {" 1e9 ", true},         // a number run into a letter
        {" 12abc 3 ", true},     //
        {" 1 . 2 ", true},       // a lone point
        {" 1-2 ", true},         // two numbers run together
        {" 1.2.3 ", true},       //
        {" - 4 ", true},         // a minus without digits
        {" 0x00  0x00 ", true},  // a dump of bytes
        {" 1  2 \r\nend\r\n", true},
        {" 1  2 \x1A", true},
        {" 1  2  3 ", true},  // a number after the two read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        folder.Write("in.txt", c.bytes);
        TextFile file;
        ASSERT_TRUE(OpenFile(file, folder.path + "in.txt", FileRead));
        EXPECT_FALSE(file.stray);
        // Two numbers read, then the rest of the file looked at.
        float value = 0;
        ReadFromFile(file, value);
        ReadFromFile(file, value);
        EXPECT_EQ(!NothingElseInFile(file), c.stray);
        EXPECT_EQ(file.stray, c.stray);
        CloseFile(file);
        // A file opened afresh starts clear.
        ASSERT_TRUE(OpenFile(file, folder.path + "in.txt", FileRead));
        EXPECT_FALSE(file.stray);
        CloseFile(file);
    }
}

TEST_F(TextFileTest, WrittenNumbersReadBackRoundedToThePrecision) {
    const float values[] = {0.0f, 1.0f, -1.0f, 12.5f, 0.004f, -3.14159f, 99999.99f, 15.24f};
    TextFile file;
    ASSERT_TRUE(OpenFile(file, folder.path + "n.txt", FileWrite));
    for (float v : values) WriteToFile(file, v);
    ASSERT_TRUE(CloseFile(file));
    ASSERT_TRUE(OpenFile(file, folder.path + "n.txt", FileRead));
    for (float v : values) {
        float back = -1.0f;
        EXPECT_TRUE(ReadFromFile(file, back));
        // FormatNumber and StringToNumber make the same trip in memory, so file and text must
        // agree to the last bit: -3.14159 comes back as -3.14 both ways.
        EXPECT_EQ(back, static_cast<float>(StringToNumber(FormatNumber(v)))) << v;
        // Two decimals allow an error of at most half of 0.01. The value 0.004 comes back as 0 and
        // is still within it.
        EXPECT_NEAR(back, v, 0.005f) << v;
    }
    CloseFile(file);
}

// ---- Number text of dialogs ---------------------------------------------------------------------

TEST_F(TextFileTest, NumberTextOfDialogs) {
    // Dialog text has the leading space of the file form but not the trailing one. The double
    // 0.255 lies just above the tie and gives 0.26; passed through a float it would lie just below
    // and give 0.25.
    const std::pair<double, const char*> shown[] = {
        {3.0, " 3"}, {12.5, " 12.50"}, {-0.004, " -0.00"}, {-42.0, " -42"}, {0.255, " 0.26"}};
    for (const auto& [value, text] : shown) EXPECT_EQ(NumberToString(value), text) << value;
    SetPrecision(3);
    EXPECT_EQ(NumberToString(0.5), " 0.500");

    // Only spaces and tabs may come before the number. Unlike the file reader, this does not
    // search past letters or line ends, so "x12" and "\n5" give 0. Reading stops at the first
    // character that does not fit: there are no exponents and no decimal commas, so "1e5" and
    // "1,5" both give 1.
    const std::pair<const char*, double> typed[] = {
        {"12.5", 12.5}, {"  \t-3", -3.0}, {"7cm", 7.0},  {"1-2", 1.0}, {"1.2.3", 1.2}, {"3.", 3.0},
        {".5", 0.5},    {"-.25", -0.25},  {" 1e5", 1.0}, {"1,5", 1.0}, {"", 0.0},      {"abc", 0.0},
        {"x12", 0.0},   {"-", 0.0},       {"--5", 0.0},  {"\n5", 0.0}, {" 6 ", 6.0}};
    for (const auto& [text, value] : typed) {
        EXPECT_EQ(StringToNumber(text), value) << "'" << text << "'";
    }
    // Typed text follows the file reader's 40-byte cap and stays finite.
    EXPECT_EQ(StringToNumber(std::string("1").append(45, '0')), 1e39);
}

// ---- Replacing a file safely --------------------------------------------------------------------

TEST_F(TextFileTest, CompletedWriteReplacesTheOldFileOnlyAtClose) {
    folder.Write("data.txt", "old content\r\n");
    TextFile file;
    ASSERT_TRUE(OpenFile(file, folder.path + "data.txt", FileWrite));
    WriteToFile(file, std::string("new"));
    WriteToFile(file, int32_t{5});
    EXPECT_EQ(folder.Read("data.txt"), "old content\r\n");  // unfinished: the old file stands
    EXPECT_TRUE(CloseFile(file));
    EXPECT_FALSE(IsFileOpen(file));
    EXPECT_EQ(folder.Read("data.txt"), "new\r\n 5 ");
    EXPECT_TRUE(Strays({"data.txt"}).empty());
}

TEST_F(TextFileTest, AbandonedWriteLeavesTheOldFile) {
    folder.Write("data.txt", "old content\r\n");
    TextFile file;
    ASSERT_TRUE(OpenFile(file, folder.path + "data.txt", FileWrite));
    WriteToFile(file, std::string("new"));
    // Takes the place of CloseFile: the record is no longer open afterwards, and the new content
    // never reaches the file's name.
    AbandonFile(file);
    EXPECT_FALSE(IsFileOpen(file));
    EXPECT_EQ(folder.Read("data.txt"), "old content\r\n");
    EXPECT_TRUE(Strays({"data.txt"}).empty());
}

TEST_F(TextFileTest, FailedWriteLeavesTheOldFile) {
    folder.Write("data.txt", "old content\r\n");
    TextFile file;
    ASSERT_TRUE(OpenFile(file, folder.path + "data.txt", FileWrite));
    // The disk fills up under the writer.
    int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    // Puts /dev/full under the descriptor number the stream already uses. The stream itself stays
    // valid, but whatever it passes on to the system now fails with ENOSPC.
    ASSERT_GE(::dup2(full, fileno(file.handle)), 0);
    ::close(full);
    // These numbers come to 58890 bytes, more than a usual stream buffer holds, so writes fail
    // along the way and not only in the final flush.
    for (int i = 0; i < 10000; ++i) WriteToFile(file, i);
    EXPECT_FALSE(CloseFile(file));
    // The reason has to outlast the close, so that a caller can still show it after CloseFile
    // returned false.
    EXPECT_EQ(FileErrorText(file), std::strerror(ENOSPC));
    EXPECT_EQ(folder.Read("data.txt"), "old content\r\n");
    EXPECT_TRUE(Strays({"data.txt"}).empty());

    // A write that failed earlier spoils the file even when the final flush goes through.
    ASSERT_TRUE(OpenFile(file, folder.path + "data.txt", FileWrite));
    WriteToFile(file, std::string("partial"));
    // Set by hand, because the disk accepts this short text without trouble. The flag alone must
    // make CloseFile refuse the replacement.
    file.failed = true;
    EXPECT_FALSE(CloseFile(file));
    EXPECT_EQ(folder.Read("data.txt"), "old content\r\n");
    EXPECT_TRUE(Strays({"data.txt"}).empty());
}

TEST_F(TextFileTest, ReplacedFileKeepsPermissionsAndLinks) {
    folder.Write("real.txt", "old");
    // A mode that a newly created file would not normally get, so it shows whether the old file's
    // permissions were carried over.
    ASSERT_EQ(::chmod((folder.path + "real.txt").c_str(), 0640), 0);
    std::filesystem::create_symlink(folder.path + "real.txt", folder.path + "link.txt");
    TextFile file;
    // Opened through the link. The new content must land in real.txt; renaming a new file onto the
    // given path would turn the link into an ordinary file.
    ASSERT_TRUE(OpenFile(file, folder.path + "link.txt", FileWrite));
    WriteToFile(file, std::string("new"));
    ASSERT_TRUE(CloseFile(file));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path + "link.txt"));
    EXPECT_EQ(folder.Read("real.txt"), "new\r\n");
    struct stat info;
    ASSERT_EQ(::stat((folder.path + "real.txt").c_str(), &info), 0);
    // The mask removes the file-type bits from st_mode and leaves the permission bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_TRUE(Strays({"real.txt", "link.txt"}).empty());
}

TEST_F(TextFileTest, OpeningFailures) {
    TextFile file;
    EXPECT_FALSE(OpenFile(file, folder.path + "missing.txt", FileRead));
    EXPECT_FALSE(IsFileOpen(file));
    EXPECT_EQ(FileErrorText(file), std::strerror(ENOENT));
    // A missing folder is reported when the file is opened, before anything is written, and not
    // first at the close.
    EXPECT_FALSE(OpenFile(file, folder.path + "no-folder/new.txt", FileWrite));
    EXPECT_EQ(FileErrorText(file), std::strerror(ENOENT));
    EXPECT_FALSE(OpenFile(file, folder.path + "designs", FileWrite));  // a folder
    EXPECT_EQ(FileErrorText(file), std::strerror(EISDIR));
    EXPECT_FALSE(IsFileOpen(file));
    // Reads and writes of an unopened file do nothing.
    int32_t value = 9;
    // The failed read still sets the value, from 9 to 0.
    EXPECT_FALSE(ReadFromFile(file, value));
    EXPECT_EQ(value, 0);
    WriteToFile(file, int32_t{1});
    // Closing a file that is not open reports failure, so a caller that missed the failed OpenFile
    // still learns that nothing was saved.
    EXPECT_FALSE(CloseFile(file));
    EXPECT_TRUE(Strays({}).empty());
}

// A file whose state cannot be read is not opened, and the reason told is the system's: the read
// once went on with the state it never got and told a folder or "invalid argument".
TEST_F(TextFileTest, AFileWhoseStateCannotBeReadIsNotOpened) {
    folder.Write("data.txt", "spindora001 3\r\n");
    TextFile file;
    FailNextStatOf(folder.path + "data.txt", EIO);
    EXPECT_FALSE(OpenFile(file, folder.path + "data.txt", FileRead));
    EXPECT_FALSE(StatFailureArmed());  // the open did ask
    EXPECT_FALSE(IsFileOpen(file));
    EXPECT_EQ(file.error, EIO);
    EXPECT_EQ(FileErrorText(file), std::strerror(EIO));
    // The failure struck once: the next open reads the file.
    ASSERT_TRUE(OpenFile(file, folder.path + "data.txt", FileRead));
    std::string header;
    EXPECT_TRUE(ReadFromFile(file, header));
    EXPECT_EQ(header, "spindora001 3");
    EXPECT_TRUE(CloseFile(file));
}

TEST_F(TextFileTest, WritingANewFileCreatesIt) {
    TextFile file;
    // For writing, a missing file is no error; only its folder has to exist.
    ASSERT_TRUE(OpenFile(file, folder.path + "fresh.txt", FileWrite));
    WriteToFile(file, std::string("spindora001 3"));
    WriteToFile(file, 1.25f);
    WriteToFile(file, int32_t{-3});
    ASSERT_TRUE(CloseFile(file));
    // Two spaces stand between the numbers, one after 1.25 and one before -3. The reader skips
    // them both.
    EXPECT_EQ(folder.Read("fresh.txt"), "spindora001 3\r\n 1.25  -3 ");
}

}  // namespace
