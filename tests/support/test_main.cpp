// Test entry: starts the toolkit before the tests run. Without a display (no DISPLAY) the Qt
// offscreen platform is used, so logic and widget tests need no X server.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/toolkit.h"

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    testing::InitGoogleTest(&argc, argv);
    StartToolkit(argc, argv);
    int result = RUN_ALL_TESTS();
    StopToolkit();
    return result;
}
