// The Front View for the largest design (20 blocks of 32 segments, five dots each) on a 944 × 944
// canvas: the profile evaluation alone, and the evaluation with one whole repaint as a drag step
// makes it, at zoom 1 and zoomed out to show the whole design (a denser grid), with the start-up
// marks and with every optional mark shown. Prints the time per call beside the share of the 2 ms
// drag-step budget it takes (a drag step paints the Front View once; the side profile is only
// evaluated).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/defaults.h"
#include "bench/largest_design.h"
#include "bench/time_keeper.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "views/views.h"

namespace {

constexpr int CanvasSide = 944;
constexpr double DragStepBudgetUs = 2000.0;

WindowRecord BenchMain, BenchFrame, BenchCanvas;

int Quiet() { return 0; }

void MakeLargestDesign(bool everyMark, float zoom) {
    ResetProgramState();
    InitDefaults();
    FillLargestDesign();
    ProfileViewZoomX = ProfileViewZoomY = zoom;
    ShowAllDesignDots = everyMark ? 1 : 0;
    AllowFlatSides = everyMark ? 1 : 0;
    CenterHole = everyMark ? 1 : 0;
}

void EvaluateProfiles(benchmark::State& state) {
    MakeLargestDesign(false, 1.0f);
    for (auto _ : state) {
        ComputeProfileOutlines(ViewFront);
        benchmark::ClobberMemory();
    }
}

void EvaluateAndRepaint(benchmark::State& state) {
    // Zoom in tenths; 0.4 shows the whole 20-inch design and a minor grid line every 8 pixels.
    float zoom = static_cast<float>(state.range(1)) / 10.0f;
    MakeLargestDesign(state.range(0) == 1, zoom);
    for (auto _ : state) {
        ComputeProfileOutlines(ViewFront);
        EvaluateProfile(ViewFront);
        PaintProfileView(BenchCanvas, ViewFront);
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::string(state.range(0) == 1 ? "every mark" : "start-up marks") + ", zoom " +
                   std::to_string(zoom).substr(0, 3));
}

BENCHMARK(EvaluateProfiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(EvaluateAndRepaint)
    ->Args({0, 10})
    ->Args({1, 10})
    ->Args({0, 4})
    ->Args({1, 4})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The canvas needs no screen: without a display Qt draws offscreen.
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    StartToolkit(argc, argv);
    int outer = CanvasSide + 100;
    if (!OpenWindow(BenchMain, nullptr, 0, 0, outer, outer, "Bench", WindowMain, Quiet) ||
        !OpenWindow(BenchFrame, &BenchMain, 0, 0, outer, outer, "Frame", WindowToolFrame, Quiet) ||
        !OpenWindow(BenchCanvas, &BenchFrame, 0, 45, CanvasSide, CanvasSide, "Canvas", WindowCanvas,
                    Quiet)) {
        std::fprintf(stderr, "cannot open the canvas\n");
        return 1;
    }
    TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, us] : reporter.times) {
        if (name.rfind("EvaluateAndRepaint", 0) != 0) continue;
        std::printf("%-26s %8.1f us per call: %.0f %% of the %.0f us drag-step budget\n",
                    name.c_str(), us, 100.0 * us / DragStepBudgetUs, DragStepBudgetUs);
    }
    CloseWindow(BenchMain);
    StopToolkit();
    benchmark::Shutdown();
    return 0;
}
