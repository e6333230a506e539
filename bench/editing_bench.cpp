// One drag step of the Front View for the largest design (20 blocks of 32 segments, a ring of 64)
// in the running program: a mouse move on a grabbed joint moves the dot, reshapes both blocks,
// evaluates the front and side profiles, paints the front view, rebuilds the 3D model and hands it
// to the device.
// Measured in processor time of the whole process and printed beside its bound of 2 ms, with the
// front view's repaint and the model's rebuild alone for comparison.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "bench/largest_design.h"
#include "bench/time_keeper.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "views/views.h"
#include "windows/windows.h"

namespace {

constexpr double BoundUs = 2000.0;

void MakeLargestDesign() {
    FillLargestDesign();
    // The design is 20 inches tall: zoomed out so that all of it is on the canvas.
    ProfileViewZoomX = ProfileViewZoomY = 0.4f;
    Refresh(RefreshCommon);
}

Message MouseAt(int id, int x, int y) {
    Message m;
    m.id = id;
    m.mouseX = x;
    m.mouseY = y;
    m.wParam = id == MsgMouseMove ? 1u : 0u;
    return m;
}

// Where the joint at the bottom of block 10 is drawn on the canvas.
void JointPixel(int& x, int& y) {
    const DotPoint& p = DesignBlocks[10].dots[0][SideRight][ViewFront];
    int ox = GetWindowWidth(FrontViewCanvas) / 2;
    int oy = int(std::nearbyint(0.8f * float(GetWindowHeight(FrontViewCanvas))));
    x = int(std::nearbyint(float(ox + ProfileViewPanX) + ProfileViewZoomX * p.x));
    y = int(std::nearbyint(float(oy + ProfileViewPanY) + ProfileViewZoomY * p.y));
}

void DragStep(benchmark::State& state) {
    MakeLargestDesign();
    int x = 0, y = 0;
    JointPixel(x, y);
    SendMessageTo(FrontViewCanvas, MouseAt(MsgLeftDown, x, y));
    if (DraggedDot != 1 || SelectedBlock != 10) {
        state.SkipWithError("the press did not grab the joint");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        // Back and forth by two pixels, so every move changes the design.
        int dx = (step++ % 2 == 0) ? 2 : 0;
        SendMessageTo(FrontViewCanvas, MouseAt(MsgMouseMove, x + dx, y - dx));
        benchmark::ClobberMemory();
    }
    SendMessageTo(FrontViewCanvas, MouseAt(MsgLeftUp, x, y));
    state.counters["vertices"] = MeshVertexCount;
    state.counters["canvas"] = GetWindowWidth(FrontViewCanvas);
}

// The two largest parts of a step on their own.
void FrontViewRepaint(benchmark::State& state) {
    MakeLargestDesign();
    for (auto _ : state) {
        Refresh(RefreshFrontWithoutModel);
        benchmark::ClobberMemory();
    }
}

void ModelRebuild(benchmark::State& state) {
    MakeLargestDesign();
    for (auto _ : state) {
        BuildModelMesh();
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = MeshVertexCount;
}

BENCHMARK(DragStep)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FrontViewRepaint)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ModelRebuild)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// Keeps each run's processor time per iteration, so the ratio can be printed after the table.
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "the drag step needs the 3D View: run under an X server\n");
        return 1;
    }
    // A program folder of its own, so the snapshots of the start-up and the release go there.
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "spindora-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    fs::create_directories(pattern + "/undo");
    SetStartPath(pattern);
    StartToolkit(argc, argv);
    if (!StartUp()) return 1;
    RunOnePass();

    TimeKeepingReporter reporter(TimeKeepingReporter::ProcessorTime);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, us] : reporter.times) {
        double ratio = us / BoundUs;
        if (name.rfind("DragStep", 0) == 0)
            std::printf("drag step: %.1f us of processor time, bound %.0f us: ratio %.2f %s\n", us,
                        BoundUs, ratio, ratio <= 1.0 ? "ok" : "OVER");
        else
            std::printf("%-28s %8.1f us: %.0f %% of the bound\n", name.c_str(), us, 100 * ratio);
    }
    ShutDown();
    StopToolkit();
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
    benchmark::Shutdown();
    return 0;
}
