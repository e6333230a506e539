// The install policy: where the program finds the files it only reads and keeps the user's files,
// beside the program file or, installed, in the share folder and the per-user folder.
#include "app/program_folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/toolkit.h"

namespace {

// A file the build puts beside the program file and an install puts in the share folder.
const char ProgramFileMarker[] = "frontwindowbuttons.bmp";

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

ProgramFolders FindProgramFolders(const std::string& programFolder, const char* dataHome,
                                  const char* home) {
    ProgramFolders folders;
    folders.programFiles = folders.userFiles = WithSlash(programFolder);
    if (IsFile(programFolder + ProgramFileMarker)) return folders;
    std::string share = WithSlash((std::filesystem::path(programFolder) / SPINDORA_INSTALLED_FILES)
                                      .lexically_normal()
                                      .string());
    if (!IsFile(share + ProgramFileMarker)) return folders;
    folders.programFiles = folders.userFiles = share;
    // By the XDG base-directory rules a relative XDG_DATA_HOME is to be ignored.
    std::string base;
    if (dataHome && dataHome[0] == '/') {
        base = dataHome;
    } else if (home && *home) {
        base = std::string(home) + "/.local/share";
    } else {
        return folders;  // no home at all: the share folder is all there is
    }
    folders.userFiles = WithSlash(base) + "spindora/";
    folders.installed = true;
    return folders;
}

void UseProgramFolders() {
    ProgramFolders found =
        FindProgramFolders(ProgramFileFolder(), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    // The build makes the user's folders beside the program; an install leaves them to the first
    // start.
    if (found.installed) {
        std::error_code ignored;
        for (const char* sub : {"designs", "patterns", "undo"})
            std::filesystem::create_directories(found.userFiles + sub, ignored);
    }
    SetProgramFolders(found.programFiles, found.userFiles);
}
