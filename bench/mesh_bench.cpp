// The mesh builder against the memory-write bound of its own buffers: BuildModelMesh for the
// default design (5 blocks of 16 segments) and the largest (20 of 32), both with a ring of 64,
// beside a plain memset of the same vertex and index bytes, measured in the same run (each the
// median of five runs). Two builds are measured: a rebuild of an unchanged layout, as after
// every drag step and most edits (the mesh keeps its triangles), and a build that writes its
// triangles as well, as after a change of the layout. Prints vertices per second, the largest
// design's ratio to the memset beside its bound of 3, and the default design's time beside its
// bound of "tens of microseconds" (100 us); "OVER" when beyond.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/defaults.h"
#include "bench/time_keeper.h"
#include "model/state.h"
#include "preview3d/preview3d.h"

namespace {

constexpr double RatioBound = 3.0;
constexpr double DefaultBoundMicroseconds = 100.0;

struct DesignSize {
    const char* name;
    int blocks, segments;
};
const DesignSize Sizes[] = {{"default", 5, 16}, {"largest", 20, 32}};

// A turned shape of the given size: a belly and a neck, so the rings differ from row to row.
void MakeDesign(const DesignSize& size) {
    ResetProgramState();
    InitDefaults();
    BlockCount = size.blocks;
    for (int b = 0; b < BlockSlots; ++b) {
        DesignBlocks[b].profileSegments = size.segments;
        DesignBlocks[b].crossSectionSegments = 1;
        DesignBlocks[b].crossSectionType = b % 3 == 2 ? 2 : 0;  // a few blends between kinds
    }
    int rows = size.blocks * size.segments;
    for (int b = 0; b < size.blocks; ++b) {
        for (int r = 0; r <= size.segments; ++r) {
            float t = float(b * size.segments + r) / float(rows);
            float radius = 20.0f + 15.0f * std::sin(3.0f * t);
            OutlinePoints[r][b][OutlineFrontRight] = {radius, 120.0f * t};
            OutlinePoints[r][b][OutlineSideRight] = {radius * 0.95f, 120.0f * t + 0.5f};
        }
    }
    int ring = PetalCount * 2;
    for (int j = 0; j <= ring; ++j) {
        float a = 6.2831853f * float(j) / float(ring);
        float petal = j % 2 ? 99.52f : 100.0f;
        for (int p = 0; p < 4; ++p) {
            CrossSectionOutline[j].pairs[p][0] = petal * std::cos(a);
            CrossSectionOutline[j].pairs[p][1] = petal * std::sin(a);
        }
    }
    SetUpScene();
    BuildModelMesh();  // the first build makes the mesh; the measured ones reuse it
}

void Build(benchmark::State& state, bool newTriangles) {
    const DesignSize& size = Sizes[state.range(0)];
    MakeDesign(size);
    for (auto _ : state) {
        if (newTriangles) ForgetMeshTriangles();
        BuildModelMesh();
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = MeshVertexCount;
    state.counters["vertices_per_s"] =
        benchmark::Counter(double(MeshVertexCount), benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel(size.name);
}

void BuildMesh(benchmark::State& state) { Build(state, false); }

void BuildMeshAndTriangles(benchmark::State& state) { Build(state, true); }

void MemsetBound(benchmark::State& state) {
    const DesignSize& size = Sizes[state.range(0)];
    MakeDesign(size);
    std::vector<uint8_t> vertices(size_t(MeshVertexCount) * sizeof(MeshVertex));
    std::vector<uint16_t> indices(static_cast<size_t>(MeshIndexCount));
    for (auto _ : state) {
        std::memset(vertices.data(), 1, vertices.size());
        std::memset(indices.data(), 1, indices.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(indices.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) *
                            int64_t(vertices.size() + indices.size() * sizeof(uint16_t)));
    state.SetLabel(size.name);
}

BENCHMARK(BuildMesh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BuildMeshAndTriangles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(MemsetBound)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto time = [&](const char* name) {
        auto found = reporter.times.find(name);
        return found == reporter.times.end() ? -1.0 : found->second;
    };
    const char* verdict[] = {"OVER", "ok"};
    double memset = time("MemsetBound/1");
    const struct {
        const char *label, *name;
    } largest[] = {{"unchanged layout", "BuildMesh/1"},
                   {"with triangles", "BuildMeshAndTriangles/1"}};
    for (const auto& build : largest) {
        double t = time(build.name);
        if (t < 0 || memset <= 0) continue;
        std::printf(
            "BuildModelMesh largest, %-16s %7.1f us, memset %6.1f us: ratio %.2f (bound %.1f) %s\n",
            build.label, t, memset, t / memset, RatioBound, verdict[t / memset <= RatioBound]);
    }
    for (const char* name : {"BuildMesh/0", "BuildMeshAndTriangles/0"}) {
        double t = time(name);
        if (t < 0) continue;
        std::printf("BuildModelMesh default %-24s %6.1f us: ratio %.2f to %.0f us %s\n", name, t,
                    t / DefaultBoundMicroseconds, DefaultBoundMicroseconds,
                    verdict[t <= DefaultBoundMicroseconds]);
    }
    benchmark::Shutdown();
    return 0;
}
