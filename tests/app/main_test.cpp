// The program file itself: started where there is no display, it says so in one line and ends
// with status 1 instead of the toolkit's advice to reinstall.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "app/app.h"

TEST(ProgramFile, WithoutADisplayItPrintsOneLineAndEndsWithStatusOne) {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                          std::string(SPINDORA_PROGRAM_DIR) + "/spindora' 2>&1";
    FILE* program = popen(command.c_str(), "r");
    ASSERT_NE(program, nullptr);
    std::string output;
    char buffer[256];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, program)) output.append(buffer, n);
    int status = pclose(program);
    EXPECT_EQ(output, std::string(NoDisplayMessage) + "\n");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}
