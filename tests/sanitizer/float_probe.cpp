// A probe of the sanitizer build: it turns a float into an int that cannot hold it, or divides a
// float by zero, as the command line asks, and says so if it was not stopped. The sanitizer build
// must stop it at the faulty line with its "runtime error" report.
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s cast|divide NUMBER\n", argv[0]);
        return 2;
    }
    // The number comes from the command line, so the compiler cannot fold the fault away.
    const float value = std::strtof(argv[2], nullptr);
    if (std::strcmp(argv[1], "cast") == 0) {
        const int whole = static_cast<int>(value);
        std::printf("not stopped: %g became %d\n", value, whole);
    } else {
        const float zero = value - value;
        std::printf("not stopped: %g / 0 gave %g\n", value, value / zero);
    }
    return 0;
}
