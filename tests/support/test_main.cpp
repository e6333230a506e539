// Test entry: starts the toolkit before the tests run. Without a display (no DISPLAY) the Qt
// offscreen platform is used, so logic and widget tests need no X server.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/toolkit.h"

// The GL driver is unloaded when the display closes, and the leak checker then cannot name the
// library that a driver allocation came from. Pinning the loaded drivers keeps them nameable, so
// their leaks are matched by the suppressions file like any other third-party library's.
static void PinGraphicsDrivers() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    testing::InitGoogleTest(&argc, argv);
    StartToolkit(argc, argv);
    int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // Look for leaks now, while the GL driver's threads idle: at exit they are being torn down,
    // and stopping them for the leak check then sometimes crashes the checker itself.
    __lsan_do_leak_check();
#endif
    PinGraphicsDrivers();
    StopToolkit();
    return result;
}
