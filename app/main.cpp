// The process entry: starts the toolkit and runs the program. Spindora takes no command line.
#include "app/app.h"
#include "platform/toolkit.h"

int main(int argc, char** argv) {
    StartToolkit(argc, argv);
    int code = ProgramMain();
    StopToolkit();
    return code;
}
