// A watchdog for the tools that drive the whole program for a long time (the soak, the fixed
// script): a thread that calls a handler when the count of what has been done stops moving.
#pragma once

#include <atomic>
#include <cstdint>

// Watches `progress` from a thread of its own and calls `hang` (from that thread) once it has not
// changed for `seconds`.
void StartWatchdog(const std::atomic<int64_t>& progress, int seconds, void (*hang)());
// Stops the watching thread and waits for it.
void StopWatchdog();
