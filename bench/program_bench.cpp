// The whole program's budgets: start-up to the first presented frame (bound 0.5 s) and the
// processor time of an idle program (bound 5 % of one core under Xvfb), each measured on the
// real program in a program folder of its own and printed beside its bound as a ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "app/app.h"
#include "bench/scratch_folder.h"
#include "bench/time_keeper.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/engine3d_test_seam.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "windows/windows.h"

namespace {

constexpr double StartUpBoundSeconds = 0.5;
constexpr double IdleBoundShare = 0.05;
constexpr int64_t IdleMilliseconds = 3000;

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The share of one core the idle program used, kept for the summary.
double IdleShare = -1;

// From the start-up sequence to the first frame the 3D screen presents, as the user waits for it.
void StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::string folder = MakeScratchProgramFolder("spindora-bench-startup");
        SetStartPath(folder);
        ResetProgramState();
        state.ResumeTiming();
        if (!StartUp()) {
            state.SkipWithError("no 3D screen");
            break;
        }
        for (int pass = 0; pass < 600 && dxPresentedFrames(PreviewScreen) < 1; ++pass) RunOnePass();
        state.PauseTiming();
        if (dxPresentedFrames(PreviewScreen) < 1) state.SkipWithError("no frame presented");
        ShutDown();
        RemoveScratchProgramFolder(folder);
        state.ResumeTiming();
    }
}

// The frame loop with nothing changing: the processor time it takes over a few seconds of wall
// time, the program's own threads and the driver's together.
void IdleProcessorTime(benchmark::State& state) {
    std::string folder = MakeScratchProgramFolder("spindora-bench-idle");
    SetStartPath(folder);
    ResetProgramState();
    if (!StartUp()) {
        state.SkipWithError("no 3D screen");
        return;
    }
    // Let the windows settle (mapping, first exposures) before measuring.
    for (int64_t until = GetMilliseconds() + 1000; GetMilliseconds() < until;) RunOnePass();
    for (auto _ : state) {
        double cpu0 = ProcessSeconds();
        int64_t wall0 = GetMilliseconds();
        while (GetMilliseconds() - wall0 < IdleMilliseconds) RunOnePass();
        double wall = double(GetMilliseconds() - wall0) / 1000.0;
        IdleShare = (ProcessSeconds() - cpu0) / wall;
        state.counters["cpu_share"] = IdleShare;
    }
    ShutDown();
    RemoveScratchProgramFolder(folder);
}

BENCHMARK(StartUpToFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(IdleProcessorTime)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    StartToolkit(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char* verdict[] = {"OVER", "ok"};
    auto found = reporter.times.find("StartUpToFirstFrame/iterations:5/real_time");
    if (found != reporter.times.end()) {
        double seconds = found->second / 1000.0;
        std::printf("Start-up to the first presented frame %.3f s: ratio %.2f to %.1f s %s\n",
                    seconds, seconds / StartUpBoundSeconds, StartUpBoundSeconds,
                    verdict[seconds <= StartUpBoundSeconds]);
    }
    if (IdleShare >= 0)
        std::printf("Idle processor time %.1f %% of one core: ratio %.2f to %.0f %% %s\n",
                    IdleShare * 100.0, IdleShare / IdleBoundShare, IdleBoundShare * 100.0,
                    verdict[IdleShare <= IdleBoundShare]);
    benchmark::Shutdown();
    StopToolkit();
    return 0;
}
