// The watchdog's thread.
#include "tests/support/watchdog.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// How often the thread looks whether the count moved.
constexpr std::chrono::milliseconds LookEvery(250);

std::mutex Lock;
std::condition_variable StopAsked;
bool Watching = false;  // under Lock
std::thread Watcher;

}  // namespace

void StartWatchdog(const std::atomic<int64_t>& progress, int seconds, void (*hang)()) {
    StopWatchdog();
    {
        std::lock_guard<std::mutex> guard(Lock);
        Watching = true;
    }
    Watcher = std::thread([&progress, seconds, hang] {
        int64_t seen = progress;
        auto since = std::chrono::steady_clock::now();
        std::unique_lock<std::mutex> lock(Lock);
        // Each wait ends at the next look, or at once when the watching is stopped.
        while (!StopAsked.wait_for(lock, LookEvery, [] { return !Watching; })) {
            int64_t now = progress;
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(seconds)) {
                lock.unlock();
                hang();
                lock.lock();
                since = std::chrono::steady_clock::now();
            }
        }
    });
}

void StopWatchdog() {
    {
        std::lock_guard<std::mutex> guard(Lock);
        Watching = false;
    }
    StopAsked.notify_all();
    if (Watcher.joinable()) Watcher.join();
}
