// A fixture that starts the whole program in-process in a test folder of its own (with the built
// images), lets it run until its 3D screen shows a frame, and shuts it down after the test,
// closing any Light Controls left open; and the frame loop run until something has happened.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "tests/support/test_folder.h"

// Runs passes of the program's frame loop until `condition` holds; false when it still does not
// after `timeoutMs`.
bool RunPassesUntil(const std::function<bool()>& condition, int timeoutMs = 10000);
// Runs passes until the 3D screen is shown and has presented a frame after the first `frames`
// (the value of dxPresentedFrames before a change).
bool RunPassesUntilPresentedAfter(int64_t frames, int timeoutMs = 10000);

class RunningProgram : public ::testing::Test {
   protected:
    void SetUp() override;
    void TearDown() override;
    TestFolder folder;
};
