// The byte rules of the program's data files: numbers as blank-separated decimal text, text fields
// ending in CR LF, and a writer that builds the new file beside the old one and swaps it in whole.
#include "platform/textfile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/textfile_test_seam.h"

namespace {

constexpr int MaxPrecision = 40;
constexpr size_t MaxTokenBytes = 40;

int Precision = 2;

WriteStep ArmedStep = WriteStepNone;
int ArmedError = 0;

// True when the test seam makes this step fail now; errno then holds the armed error.
bool SeamFails(WriteStep step) {
    if (ArmedStep == WriteStepNone || ArmedStep != step) return false;
    ArmedStep = WriteStepNone;
    errno = ArmedError;
    return true;
}

// Marks the file failed with the current errno, keeping the first reason.
void NoteFailure(TextFile& file) {
    file.failed = true;
    if (file.error == 0) file.error = errno != 0 ? errno : EIO;
}

bool IsNumberByte(int c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// What the writers put between numbers, and what a hand-edited file may hold there.
bool IsBlankOrLineEnd(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Converts the start of a token: optional "-", digits, optional "." and digits. Whatever follows
// (a second "-" or ".") ends the value; no digits at all reads as 0. `whole` tells whether the
// token was one number from its first byte to its last.
double ConvertToken(const char* text, size_t length, bool& whole) {
    whole = false;
    size_t pos = 0;
    bool negative = false;
    if (pos < length && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    size_t wholeStart = pos;
    while (pos < length && IsDigit(text[pos])) ++pos;
    size_t wholeEnd = pos;
    size_t fractionStart = pos, fractionEnd = pos;
    if (pos < length && text[pos] == '.') {
        fractionStart = ++pos;
        while (pos < length && IsDigit(text[pos])) ++pos;
        fractionEnd = pos;
    }
    if (wholeEnd == wholeStart && fractionEnd == fractionStart) return 0.0;
    whole = pos == length;

    // Rebuilt in the one form the converter is sure to accept ("0" before a bare fraction).
    std::string normal;
    if (negative) normal += '-';
    if (wholeEnd == wholeStart) normal += '0';
    normal.append(text + wholeStart, wholeEnd - wholeStart);
    if (fractionEnd > fractionStart) {
        normal += '.';
        normal.append(text + fractionStart, fractionEnd - fractionStart);
    }
    double value = 0.0;
    std::from_chars(normal.data(), normal.data() + normal.size(), value, std::chars_format::fixed);
    return value;
}

int32_t NearestInt32(double value) {
    double rounded = std::nearbyint(value);
    if (rounded >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    if (rounded <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    return static_cast<int32_t>(rounded);
}

// The nearest float, held at the largest finite one so a damaged file cannot bring in infinity.
float NearestFloat(double value) {
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

bool IsReading(const TextFile& file) { return file.handle && file.mode == FileRead; }
bool IsWriting(const TextFile& file) { return file.handle && file.mode == FileWrite; }

// Reads the next number token into a double; false when the file ends before one starts.
bool ReadToken(TextFile& file, double& value) {
    value = 0.0;
    if (!IsReading(file)) return false;
    int c;
    for (;;) {
        c = std::getc(file.handle);
        if (c == EOF) return false;
        if ((c >= '0' && c <= '9') || c == '-') break;
        if (!IsBlankOrLineEnd(c)) file.stray = true;
    }

    char token[MaxTokenBytes];
    size_t length = 0;
    while (c != EOF && IsNumberByte(c)) {
        // Bytes past the cap belong to the same damaged token and are dropped with it, so the
        // numbers after it still line up with their fields.
        if (length < MaxTokenBytes) token[length++] = static_cast<char>(c);
        c = std::getc(file.handle);
    }
    // The byte that ended the token (c) has been consumed.
    if (c != EOF && !IsBlankOrLineEnd(c)) file.stray = true;
    bool whole = false;
    value = ConvertToken(token, length, whole);
    if (!whole) file.stray = true;
    return true;
}

void WriteBytes(TextFile& file, const char* bytes, size_t count) {
    if (!IsWriting(file) || file.failed || count == 0) return;
    // The seam stands for a disk that fails; memory is no disk.
    if ((!file.inMemory && SeamFails(WriteStepWrite)) ||
        std::fwrite(bytes, 1, count, file.handle) != count)
        NoteFailure(file);
}

void WriteNumber(TextFile& file, double value) {
    std::string text = FormatNumber(value);
    WriteBytes(file, " ", 1);
    WriteBytes(file, text.data(), text.size());
    WriteBytes(file, " ", 1);
}

// Creates a new, empty file beside the target, readable and writable as a new file would be.
int CreateTempBeside(const std::string& target, std::string& tempPath) {
    static unsigned counter = 0;
    if (SeamFails(WriteStepCreate)) return -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = target + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void DiscardWrite(TextFile& file) {
    if (file.handle) std::fclose(file.handle);
    if (!file.tempPath.empty()) ::unlink(file.tempPath.c_str());
}

// Lets go of the handle and the temporary name; the error stays for FileErrorText.
void Forget(TextFile& file) {
    file.handle = nullptr;
    file.tempPath.clear();
    file.failed = false;
}

// The process number of a temporary name "<name>.tmp-<process>-<n>" whose name ends in
// `extension`; 0 when the name is not of that form.
pid_t WriterOfTempName(const std::string& name, const std::string& extension) {
    size_t tmp = name.rfind(".tmp-");
    if (tmp == std::string::npos || tmp < extension.size() ||
        name.compare(tmp - extension.size(), extension.size(), extension) != 0)
        return 0;
    size_t dash = name.find('-', tmp + 5);
    if (dash == std::string::npos || dash == tmp + 5 || dash + 1 == name.size()) return 0;
    for (size_t i = tmp + 5; i < name.size(); ++i)
        if (i != dash && !IsDigit(name[i])) return 0;
    long process = std::strtol(name.c_str() + tmp + 5, nullptr, 10);
    return process > 0 && process <= INT_MAX ? pid_t(process) : 0;
}

// ---- The steps of opening a file ---------------------------------------------------------------

// A record about to be opened: its mode and path, no handle, nothing failed or noted yet.
void StartAfresh(TextFile& file, const std::string& path, FileMode mode) {
    file.mode = mode;
    file.path = path;
    file.tempPath.clear();
    file.failed = false;
    file.error = 0;
    file.stray = false;
}

// Opens a regular file for reading, without waiting: a FIFO would block the program until
// something writes to it, a device such as /dev/zero never ends, and a folder reads as nothing at
// all. The descriptor, or -1 with the reason in `error` (EISDIR for a folder, EINVAL for anything
// else that is no regular file, the system's own when it cannot tell what the file is).
int OpenRegularFile(const std::string& path, int& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat opened;
    if (::fstat(fd, &opened) != 0) {
        error = errno;
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(opened.st_mode)) {
        error = S_ISDIR(opened.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads the open regular file from here on, waiting for its bytes as usual.
bool AttachForReading(TextFile& file, int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.handle = ::fdopen(fd, "rb");
    if (!file.handle) {
        file.error = errno;
        ::close(fd);
    }
    return file.handle != nullptr;
}

bool OpenForReading(TextFile& file, const std::string& path) {
    int fd = OpenRegularFile(path, file.error);
    return fd >= 0 && AttachForReading(file, fd);
}

// Where a write to `path` lands and what the new file keeps of the old one.
struct WriteTarget {
    std::string path;
    mode_t permissions = 0;
    bool keepPermissions = false;
};

// An existing file is replaced where it really lives (through a link), only when it could have
// been written in place, and keeps its permissions; a new file is made where the path says. False
// with the reason in `error` when the path names no file that may be written.
bool FindWriteTarget(const std::string& path, WriteTarget& target, int& error) {
    target.path = path;
    struct stat existing;
    if (::stat(path.c_str(), &existing) != 0) return true;
    if (!S_ISREG(existing.st_mode)) {
        error = S_ISDIR(existing.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    int probe = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (probe < 0) {
        error = errno;
        return false;
    }
    ::close(probe);
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        target.path = real;
        std::free(real);
    }
    target.permissions = existing.st_mode & 07777;
    target.keepPermissions = true;
    return true;
}

// Writes into a new temporary file beside the target, which takes the target's place at close.
bool AttachTempBeside(TextFile& file, const WriteTarget& target) {
    int fd = CreateTempBeside(target.path, file.tempPath);
    if (fd < 0) {
        file.error = errno;
        file.tempPath.clear();
        return false;
    }
    if (target.keepPermissions) ::fchmod(fd, target.permissions);
    file.handle = ::fdopen(fd, "wb");
    if (!file.handle) {
        file.error = errno;
        ::close(fd);
        ::unlink(file.tempPath.c_str());
        file.tempPath.clear();
        return false;
    }
    return true;
}

bool OpenForWriting(TextFile& file, const std::string& path) {
    WriteTarget target;
    if (!FindWriteTarget(path, target, file.error)) return false;
    file.path = target.path;
    return AttachTempBeside(file, target);
}

}  // namespace

// ---- Opening and closing ------------------------------------------------------------------------

bool OpenFile(TextFile& file, const std::string& path, FileMode mode) {
    if (file.handle) AbandonFile(file);
    StartAfresh(file, path, mode);
    return mode == FileRead ? OpenForReading(file, path) : OpenForWriting(file, path);
}

bool CloseFile(TextFile& file) {
    if (!file.handle) return false;
    if (file.mode == FileRead) {
        bool closed = std::fclose(file.handle) == 0;
        Forget(file);
        return closed;
    }
    // The bytes reach the disk before the new file takes the old one's place, so a crash
    // leaves either the old file or the whole new one.
    if (!file.failed && (SeamFails(WriteStepFlush) || std::fflush(file.handle) != 0 ||
                         ::fsync(fileno(file.handle)) != 0))
        NoteFailure(file);
    if (std::fclose(file.handle) != 0) NoteFailure(file);
    file.handle = nullptr;
    if (!file.failed &&
        (SeamFails(WriteStepRename) || std::rename(file.tempPath.c_str(), file.path.c_str()) != 0))
        NoteFailure(file);
    bool ok = !file.failed;
    if (!ok) ::unlink(file.tempPath.c_str());
    Forget(file);
    return ok;
}

void AbandonFile(TextFile& file) {
    if (!file.handle) return;
    if (file.mode == FileWrite) {
        DiscardWrite(file);
    } else {
        std::fclose(file.handle);
    }
    Forget(file);
}

bool IsFileOpen(const TextFile& file) { return file.handle != nullptr; }

std::string FileErrorText(const TextFile& file) {
    return file.error != 0 ? std::string(std::strerror(file.error)) : std::string();
}

void RemoveStaleTempFiles(const std::string& folder, const std::string& extension) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) return;
    for (const fs::directory_entry& entry : entries) {
        std::string name = entry.path().filename().string();
        pid_t writer = WriterOfTempName(name, extension);
        if (writer == 0 || !entry.is_regular_file(error)) continue;
        // A second Spindora saving into the same folder right now keeps its file.
        if (writer != getpid() && (::kill(writer, 0) == 0 || errno == EPERM)) continue;
        fs::remove(entry.path(), error);
    }
}

namespace {
int FolderLock = -1;
}  // namespace

bool LockFolder(const std::string& folder) {
    UnlockFolder();
    int fd = ::open((folder + ".spindora-lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return errno != EWOULDBLOCK;
    }
    FolderLock = fd;
    return true;
}

void UnlockFolder() {
    if (FolderLock < 0) return;
    ::flock(FolderLock, LOCK_UN);
    ::close(FolderLock);
    FolderLock = -1;
}

// ---- Test seam ----------------------------------------------------------------------------------

void FailNextWriteAt(WriteStep step, int error) {
    ArmedStep = step;
    ArmedError = error;
}

// ---- Writing ------------------------------------------------------------------------------------

void WriteToFile(TextFile& file, int32_t value) { WriteNumber(file, static_cast<double>(value)); }

void WriteToFile(TextFile& file, float value) { WriteNumber(file, static_cast<double>(value)); }

void WriteToFile(TextFile& file, const std::string& text) {
    WriteBytes(file, text.data(), text.size());
    WriteBytes(file, "\r\n", 2);
}

std::string TextOfItems(void (*writeItems)(TextFile&)) {
    char* bytes = nullptr;
    size_t size = 0;
    TextFile file;
    file.mode = FileWrite;
    file.inMemory = true;
    file.handle = ::open_memstream(&bytes, &size);
    if (!file.handle) return std::string();
    writeItems(file);
    std::fclose(file.handle);
    std::string text(bytes ? bytes : "", bytes ? size : 0);
    std::free(bytes);
    return text;
}

// ---- Reading ------------------------------------------------------------------------------------

void ReadItemsOfText(const std::string& text, void (*readItems)(TextFile&)) {
    if (text.empty()) return;
    std::string bytes = text;  // the stream reads from a buffer of its own
    TextFile file;
    file.mode = FileRead;
    file.inMemory = true;
    file.handle = ::fmemopen(bytes.data(), bytes.size(), "rb");
    if (!file.handle) return;
    readItems(file);
    std::fclose(file.handle);
}

bool ReadFromFile(TextFile& file, int32_t& value) {
    double number;
    bool found = ReadToken(file, number);
    value = NearestInt32(number);
    return found;
}

bool ReadFromFile(TextFile& file, float& value) {
    double number;
    bool found = ReadToken(file, number);
    value = NearestFloat(number);
    return found;
}

bool ReadFromFile(TextFile& file, std::string& text) {
    text.clear();
    if (!IsReading(file)) return false;
    bool any = false;
    for (;;) {
        int c = std::getc(file.handle);
        if (c == EOF) return any;
        any = true;
        if (c == '\n') return true;
        if (c == '\r') {
            int next = std::getc(file.handle);
            if (next != '\n' && next != EOF) std::ungetc(next, file.handle);
            return true;
        }
        // The rest of an over-long line is read and dropped, so the next item starts on the
        // next line.
        if (text.size() < 255) text += static_cast<char>(c);
    }
}

bool NothingElseInFile(TextFile& file) {
    if (!IsReading(file)) return !file.stray;
    // The first other byte settles it: the rest of a large file is not read.
    for (int c; !file.stray && (c = std::getc(file.handle)) != EOF;)
        if (!IsBlankOrLineEnd(c)) file.stray = true;
    return !file.stray;
}

// ---- Number text --------------------------------------------------------------------------------

void SetPrecision(int digits) {
    if (digits < 0) digits = 0;
    if (digits > MaxPrecision) digits = MaxPrecision;
    Precision = digits;
}

int GetPrecision() { return Precision; }

std::string FormatNumber(double value) {
    // Room for the longest double in fixed form with the largest precision.
    char buffer[DBL_MAX_10_EXP + MaxPrecision + 8];
    char* end = buffer + sizeof(buffer);
    std::to_chars_result result;
    // 2^63: beyond it no double fits an int64, and every such double is whole anyway.
    if (std::isfinite(value) && std::fabs(value) < 9223372036854775808.0 &&
        value == static_cast<double>(static_cast<int64_t>(value))) {
        result = std::to_chars(buffer, end, static_cast<int64_t>(value));
    } else {
        // Never the locale's decimal comma: to_chars always writes ".".
        result = std::to_chars(buffer, end, value, std::chars_format::fixed, Precision);
    }
    return std::string(buffer, result.ptr);
}

std::string NumberToString(double value) {
    std::string text(1, ' ');
    return text.append(FormatNumber(value));
}

double StringToNumber(const std::string& text) {
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    size_t end = pos;
    while (end < text.size() && end - pos < MaxTokenBytes &&
           IsNumberByte(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    bool whole = false;
    return ConvertToken(text.data() + pos, end - pos, whole);
}
