// A console reporter that also keeps each benchmark's time per iteration (real or processor
// time), so a benchmark program can print its figures beside their bounds after the table. It
// writes colours only to a terminal.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

class TimeKeepingReporter : public benchmark::ConsoleReporter {
   public:
    enum Clock { RealTime, ProcessorTime };
    // Colours only on a terminal: a log or a pipe gets plain text.
    explicit TimeKeepingReporter(Clock clock = RealTime)
        : benchmark::ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
          clock_(clock) {}
    // A benchmark run several times is kept by the median of its runs (steadier on a shared
    // machine than any single run); one run once is kept as it is.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            double time = clock_ == RealTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                times[run.benchmark_name()] = time;
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times[NameWithoutRepetitions(run.run_name)] = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;

   private:
    // "BuildMesh/1" for "BuildMesh/1/repeats:5".
    static std::string NameWithoutRepetitions(benchmark::BenchmarkName name) {
        name.repetitions.clear();
        return name.str();
    }
    Clock clock_;
};
