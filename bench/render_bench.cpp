// One frame of the 3D View for the largest design (20 blocks of 32 segments, ring of 64) at
// 944 × 944 on this machine's OpenGL: the whole program is started, the model turned a step so
// the kit must draw, and RenderFrame timed (wall time, since the driver renders on its own
// threads).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "views/views.h"
#include "windows/windows.h"

namespace {

std::string PrepareFolder() {
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / "spindora-render-bench";
    fs::create_directories(folder / "undo");
    fs::create_directories(folder / "textures");
    fs::create_directories(folder / "designs");
    std::string from = std::string(SPINDORA_PROGRAM_DIR) + "/";
    for (const char* name :
         {"3Dwindowbuttons4.bmp", "frontwindowbuttons.bmp", "textures/defaultwoodtexture.jpg"})
        fs::copy_file(from + name, folder / name, fs::copy_options::overwrite_existing);
    return folder.string() + "/";
}

void RenderLargest(benchmark::State& state) {
    SetStartPath(PrepareFolder());
    ResetProgramState();
    if (!StartUp()) {
        state.SkipWithError("no 3D screen");
        return;
    }
    RandomBlockCount = 20;
    RandomBlockCountMode = 2;
    NewDesignSmoothness = 32;
    RunMenuCommand(1);  // New: a design of 20 blocks of 32 segments
    CommonRefresh();
    ArrangeViewWindows();
    ResetScreen(PreviewScreen, 944, 944);
    for (int i = 0; i < 40; ++i) RunOnePass();
    for (auto _ : state) {
        StepModelSpin(ModelSpinAngle, 1);  // something changed: the frame is drawn
        RenderFrame();
    }
    state.counters["vertices"] = MeshVertexCount;
    ShutDown();
}

}  // namespace

BENCHMARK(RenderLargest)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char** argv) {
    StartToolkit(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    StopToolkit();
    return 0;
}
