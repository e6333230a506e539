// The process entry: starts the toolkit, finds the program's folders and runs the program.
// Spindora takes no command line.
#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "app/program_folders.h"
#include "platform/toolkit.h"

int main(int argc, char** argv) {
    // Without a display that answers, the toolkit would end the process with advice to reinstall
    // it.
    if (DisplayState display = CheckDisplay(); display != DisplayOpens) {
        const char* named = display == DisplayNotSet ? "" : std::getenv("DISPLAY");
        std::fprintf(stderr, "%s\n", NoDisplayMessage(named).c_str());
        return 1;
    }
    StartToolkit(argc, argv);
    UseProgramFolders();
    int code = ProgramMain();
    StopToolkit();
    return code;
}
