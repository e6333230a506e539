// Golden files: a picture or a byte stream that a test produces, compared with the file of what it
// must be, kept under tests/fixtures/ (`name` is the path below it, e.g. "views/x.png"). On a
// mismatch, or when there is no golden yet, the actual output goes to the build folder's
// tests/golden/actual/<name> (for a picture also a diff image to tests/golden/diff/<name>) and the
// failure names them. A person looks at them and accepts the actual output as the new golden with
// tools/accept-golden (see docs/testing.md).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/pictures.h"

// How far a picture may stray from its golden: a pixel differs when a colour channel moves by
// more than `channel`, and the picture when more than `pixels` pixels differ. The default asks for
// the same pixels; rendered text may want a little room for the font rasteriser's last bits.
struct PictureTolerance {
    int channel = 0;
    int pixels = 0;
};
// Success when the picture equals the golden PNG within the tolerance.
testing::AssertionResult MatchesGoldenPicture(const Picture& actual, const std::string& name,
                                              PictureTolerance tolerance = {});
// Success when the bytes equal the golden file's bytes.
testing::AssertionResult MatchesGoldenBytes(const std::string& actual, const std::string& name);
