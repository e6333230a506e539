// Where the program finds its files: beside a program file that has its tool-bar strips there
// (the build's program folder or a copy of it), or, installed under a prefix, its own files in
// <prefix>/share/spindora and the user's files in the per-user folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_folders.h"
#include "tests/support/test_folder.h"

TEST(ProgramFolders, BesideTheProgramOrInstalledUnderAPrefix) {
    TestFolder folder;
    const std::string portable = folder.path + "copy/", prefix = folder.path + "prefix/";
    for (const std::string& sub : {portable, prefix + "bin/", prefix + "share/spindora/"})
        std::filesystem::create_directories(sub);
    folder.Write("copy/frontwindowbuttons.bmp", "strip");
    folder.Write("prefix/share/spindora/frontwindowbuttons.bmp", "strip");
    const std::string bin = prefix + "bin/", share = prefix + "share/spindora/";
    struct Case {
        const char* name;
        std::string programFolder;
        const char *dataHome, *home;
        std::string programFiles, userFiles;
        bool installed;
    } cases[] = {
        {"a copy of the build's folder", portable, "/data", "/home/u", portable, portable, false},
        {"installed", bin, "/data", "/home/u", share, "/data/spindora/", true},
        {"installed, no XDG_DATA_HOME", bin, nullptr, "/home/u", share,
         "/home/u/.local/share/spindora/", true},
        {"installed, a relative XDG_DATA_HOME", bin, "data", "/home/u", share,
         "/home/u/.local/share/spindora/", true},
        {"no strips anywhere", folder.path + "designs/", "/data", "/home/u",
         folder.path + "designs/", folder.path + "designs/", false},
    };
    for (const Case& c : cases) {
        ProgramFolders found = FindProgramFolders(c.programFolder, c.dataHome, c.home);
        EXPECT_EQ(found.programFiles, c.programFiles) << c.name;
        EXPECT_EQ(found.userFiles, c.userFiles) << c.name;
        EXPECT_EQ(found.installed, c.installed) << c.name;
    }
    // Finding makes nothing.
    EXPECT_FALSE(std::filesystem::exists("/data/spindora"));
}
