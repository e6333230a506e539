// A fixture that starts the whole program in-process in a test folder of its own (with the built
// images) and shuts it down after the test, closing any Light Controls left open.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/test_folder.h"

class RunningProgram : public ::testing::Test {
   protected:
    void SetUp() override;
    void TearDown() override;
    // A pick of a main-menu item and a key-down message, as the main window receives them.
    static void PickMenuItem(int id);
    static void KeyDownInMainWindow(int key);
    TestFolder folder;
};
