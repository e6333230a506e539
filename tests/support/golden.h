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

// Success when the picture equals the golden PNG pixel for pixel.
testing::AssertionResult MatchesGoldenPicture(const Picture& actual, const std::string& name);
// Success when the bytes equal the golden file's bytes.
testing::AssertionResult MatchesGoldenBytes(const std::string& actual, const std::string& name);
