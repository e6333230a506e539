// Comparing test output with golden files, and leaving what differs where a person can look at it.
#include "tests/support/golden.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/test_folder.h"

namespace fs = std::filesystem;

namespace {

// Compares test output with stored goldens and keeps the evidence of a mismatch. The same name
// leads to the golden, the actual output and the diff, so the three stay paired. A match deletes
// what an earlier mismatch left; a mismatch writes the actual output first and then builds the
// failure message that points to it.
std::string GoldenPath(const std::string& name) {
    return std::string(SPINDORA_FIXTURES) + "/" + name;
}
std::string ActualPath(const std::string& name) {
    return std::string(SPINDORA_GOLDEN_OUTPUT) + "/actual/" + name;
}
std::string DiffPath(const std::string& name) {
    return std::string(SPINDORA_GOLDEN_OUTPUT) + "/diff/" + name;
}

// A path ready to be written: its folder made, an earlier file of that name gone.
std::string Prepared(const std::string& path) {
    // Errors here are dropped instead of thrown; a folder that could not be made shows up when the
    // caller's write fails.
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    fs::remove(path, ignored);
    return path;
}

// What was left by an earlier mismatch of this golden goes once the output matches again, so
// that the accept step never copies a stale output.
void ForgetEarlierMismatch(const std::string& name) {
    std::error_code ignored;
    fs::remove(ActualPath(name), ignored);
    fs::remove(DiffPath(name), ignored);
}

testing::AssertionResult Mismatch(const std::string& name, const std::string& what, bool withDiff) {
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << "golden " << name << ": " << what << "\n  golden: " << GoldenPath(name)
            << "\n  actual: " << ActualPath(name);
    if (withDiff) failure << "\n  diff:   " << DiffPath(name);
    // Two levels up from a folder such as build/tests/golden is build, which the accept tool gets
    // as its first argument.
    failure << "\nLook at them; when the actual output is right, make it the golden with\n"
            << "  tools/accept-golden "
            << fs::path(SPINDORA_GOLDEN_OUTPUT).parent_path().parent_path().string() << " " << name;
    return failure;
}

bool Differs(uint32_t a, uint32_t b, const PictureTolerance& tolerance) {
    // The limit itself still passes: with a tolerance of 2, channel values 100 and 102 match, 100
    // and 103 differ.
    for (int shift : {16, 8, 0})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance.channel) return true;
    return false;
}

// The golden picture faded, with the pixels that differ in red.
Picture DiffPicture(const Picture& actual, const Picture& golden,
                    const PictureTolerance& tolerance) {
    // Both pictures must have the same size, since one index walks both; the caller returns
    // earlier when they do not.
    Picture diff = golden;
    for (size_t i = 0; i < diff.pixels.size(); ++i) {
        if (Differs(actual.pixels[i], golden.pixels[i], tolerance)) {
            diff.pixels[i] = 0xFF0000;
            continue;
        }
        uint32_t faded = 0;
        // Maps 0..255 to 192..255, so each channel fits its 8 bits and no faded pixel can look
        // like the pure red mark.
        for (int shift : {16, 8, 0})
            faded |= uint32_t(192 + Channel(golden.pixels[i], shift) / 4) << shift;
        diff.pixels[i] = faded;
    }
    return diff;
}

// A short printable excerpt of bytes around an offset.
std::string Excerpt(const std::string& bytes, size_t at) {
    // Offsets are unsigned, so a start below 20 is held at 0 instead of wrapping round. An offset
    // of 50 shows bytes 30 to 69.
    size_t from = at < 20 ? 0 : at - 20;
    std::ostringstream out;
    out << '"';
    for (size_t i = from; i < bytes.size() && i < at + 20; ++i) {
        // Without the unsigned cast, bytes above 127 could be negative and print as long hex
        // numbers.
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r')
            out << "\\r";
        else if (c == '\n')
            out << "\\n";
        else if (c < 32 || c > 126)
            out << "\\x" << std::hex << int(c) << std::dec;
        else
            out << char(c);
    }
    out << '"';
    return out.str();
}

}  // namespace

testing::AssertionResult MatchesGoldenPicture(const Picture& actual, const std::string& name,
                                              PictureTolerance tolerance) {
    const Picture golden = LoadPng(GoldenPath(name));
    size_t first = 0, count = 0;
    bool sameSize = golden.width == actual.width && golden.height == actual.height;
    // The count rises only for differing pixels, and `first` is set only while it was still 0.
    if (sameSize)
        for (size_t i = 0; i < actual.pixels.size(); ++i)
            if (Differs(actual.pixels[i], golden.pixels[i], tolerance) && count++ == 0) first = i;
    // The width test keeps an empty actual picture from matching a golden that could not be
    // loaded.
    if (sameSize && golden.width > 0 && count <= size_t(tolerance.pixels)) {
        ForgetEarlierMismatch(name);
        return testing::AssertionSuccess();
    }
    if (!SavePng(actual, Prepared(ActualPath(name))))
        return testing::AssertionFailure() << "cannot write " << ActualPath(name);
    std::error_code ignored;
    // A missing golden or a size mismatch makes no new diff, so an old one must not stay beside
    // the new actual picture.
    fs::remove(DiffPath(name), ignored);
    if (golden.width == 0) return Mismatch(name, "there is no golden picture yet", false);
    std::ostringstream what;
    if (golden.width != actual.width || golden.height != actual.height) {
        what << actual.width << " x " << actual.height << " pixels, the golden " << golden.width
             << " x " << golden.height;
        return Mismatch(name, what.str(), false);
    }
    SavePng(DiffPicture(actual, golden, tolerance), Prepared(DiffPath(name)));
    // Turns the pixel index into column and row: index 250 in a picture 100 wide is (50, 2).
    what << count << " of " << actual.pixels.size() << " pixels differ, the first at ("
         << first % size_t(actual.width) << ", " << first / size_t(actual.width)
         << "): " << std::hex << "0x" << actual.pixels[first] << " where the golden has 0x"
         << golden.pixels[first];
    return Mismatch(name, what.str(), true);
}

testing::AssertionResult MatchesGoldenBytes(const std::string& actual, const std::string& name) {
    const std::string golden = ReadWholeFile(GoldenPath(name));
    // Existence is asked separately, so empty output does not pass for want of a golden.
    const bool exists = fs::exists(GoldenPath(name));
    if (exists && golden == actual) {
        ForgetEarlierMismatch(name);
        return testing::AssertionSuccess();
    }
    std::ofstream out(Prepared(ActualPath(name)), std::ios::binary);
    out << actual;
    // Closing flushes the buffer, so a write that fails only then is still caught by the test
    // below.
    out.close();
    if (!out) return testing::AssertionFailure() << "cannot write " << ActualPath(name);
    if (!exists) return Mismatch(name, "there is no golden file yet", false);
    // Stops at the end of the shorter one: "abc" against "abcd" parts at byte 3.
    size_t at = 0;
    while (at < actual.size() && at < golden.size() && actual[at] == golden[at]) ++at;
    std::ostringstream what;
    what << actual.size() << " bytes, the golden " << golden.size() << "; they part at byte " << at
         << ": " << Excerpt(actual, at) << " where the golden has " << Excerpt(golden, at);
    return Mismatch(name, what.str(), false);
}
