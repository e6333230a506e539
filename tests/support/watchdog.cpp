// The watchdog's thread.
#include "tests/support/watchdog.h"

#include <chrono>
#include <thread>

namespace {

std::atomic<bool> Watching{false};
std::thread Watcher;

}  // namespace

void StartWatchdog(const std::atomic<int64_t>& progress, int seconds, void (*hang)()) {
    StopWatchdog();
    Watching = true;
    Watcher = std::thread([&progress, seconds, hang] {
        int64_t seen = progress;
        auto since = std::chrono::steady_clock::now();
        while (Watching) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            int64_t now = progress;
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(seconds)) {
                hang();
                since = std::chrono::steady_clock::now();
            }
        }
    });
}

void StopWatchdog() {
    Watching = false;
    if (Watcher.joinable()) Watcher.join();
}
