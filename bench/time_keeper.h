// A console reporter that also keeps each benchmark's time per iteration (real or processor
// time), so a benchmark program can print its figures beside their bounds after the table.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class TimeKeepingReporter : public benchmark::ConsoleReporter {
   public:
    enum Clock { RealTime, ProcessorTime };
    explicit TimeKeepingReporter(Clock clock = RealTime) : clock_(clock) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] =
                    clock_ == RealTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;

   private:
    Clock clock_;
};
