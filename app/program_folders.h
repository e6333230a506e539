// Where the program finds its files: the policy of an installed program and of one run from its
// build folder or a copy of it, worked out once at start-up from the folder of the program file
// and handed to the toolkit, whose GetStartPath and GetProgramFilesPath the program then asks.
#pragma once

#include <string>

// - Beside the program file when its tool-bar strips lie there (the build's program folder, or
//   a copy of it anywhere): the program's own files and the user's files share that folder;
// - else, for a program installed as <prefix>/bin/spindora with its own files in
//   <prefix>/share/spindora, the user's files are in the per-user folder
//   $XDG_DATA_HOME/spindora (~/.local/share/spindora when that is not set), which the program
//   makes, with its folders designs, patterns and undo, when it is missing.
struct ProgramFolders {
    std::string programFiles, userFiles;  // each with a trailing "/"
    bool installed = false;
};

// The folders for a program file in `programFolder` (with a trailing "/"), given the values of
// XDG_DATA_HOME and HOME (null when not set). Makes nothing.
ProgramFolders FindProgramFolders(const std::string& programFolder, const char* dataHome,
                                  const char* home);
// The folders of the running program file in this environment, the user's folders of an
// installed program made when missing, set as the toolkit's program folders.
void UseProgramFolders();
