// The process entry: starts the toolkit and runs the program. Spindora takes no command line.
#include <cstdio>

#include "app/app.h"
#include "platform/toolkit.h"

int main(int argc, char** argv) {
    // Without a display the toolkit would end the process with advice to reinstall it.
    if (!DisplayIsSet()) {
        std::fputs(NoDisplayMessage, stderr);
        std::fputc('\n', stderr);
        return 1;
    }
    StartToolkit(argc, argv);
    int code = ProgramMain();
    StopToolkit();
    return code;
}
