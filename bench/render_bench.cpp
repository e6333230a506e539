// One frame of the 3D View at 944 × 944 on this machine's OpenGL, for the largest design (20
// blocks of 32 segments, ring of 64) against an empty scene (the model hidden) of the same size,
// in the same run. The whole program is started, the model turned a step so the kit must draw,
// and RenderFrame measured in processor time of the whole process (the driver renders on its own
// threads, and the frame loop's wait for the next refresh costs none). On a software renderer
// this is the frame users of machines without a GPU see.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/app.h"
#include "bench/scratch_folder.h"
#include "bench/time_keeper.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "views/views.h"
#include "windows/windows.h"

namespace {

void Render(benchmark::State& state, bool withModel) {
    std::string folder = MakeScratchProgramFolder("spindora-bench-render");
    SetStartPath(folder);
    ResetProgramState();
    if (!StartUp()) {
        state.SkipWithError("no 3D screen");
        return;
    }
    RandomBlockCount = 20;
    RandomBlockCountMode = 2;
    NewDesignSmoothness = 32;
    RunMenuCommand(1);  // New: a design of 20 blocks of 32 segments
    Refresh(RefreshCommon);
    ArrangeViewWindows();
    ResetScreen(PreviewScreen, 944, 944);
    dxSetObjectVisible(ModelMesh, withModel ? 1 : 0);
    for (int i = 0; i < 40; ++i) RunOnePass();
    for (auto _ : state) {
        StepModelSpin(ModelSpinAngle, 1);  // something changed: the frame is drawn
        RenderFrame();
    }
    state.counters["vertices"] = withModel ? MeshVertexCount : 0;
    ShutDown();
    RemoveScratchProgramFolder(folder);
}

void RenderLargest(benchmark::State& state) { Render(state, true); }
void RenderEmpty(benchmark::State& state) { Render(state, false); }

BENCHMARK(RenderLargest)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(RenderEmpty)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
    StartToolkit(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TimeKeepingReporter reporter(TimeKeepingReporter::ProcessorTime);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto time = [&](const char* name) {
        for (const auto& [key, value] : reporter.times)
            if (key.rfind(name, 0) == 0) return value;
        return -1.0;
    };
    double largest = time("RenderLargest"), empty = time("RenderEmpty");
    if (largest > 0 && empty > 0)
        std::printf(
            "3D frame at 944 x 944, largest design %.2f ms, empty scene %.2f ms: ratio %.2f "
            "(reported, no bound)\n",
            largest, empty, largest / empty);
    benchmark::Shutdown();
    StopToolkit();
    return 0;
}
