// The mesh builder against the memory-write bound of its own buffers: BuildModelMesh for the
// default design (5 blocks of 16 segments) and the largest (20 of 32), both with a ring of 64,
// beside a plain memset of the same vertex and index bytes, measured in the same run. Prints
// vertices per second and the ratio to the memset beside its bound of 3 ("OVER" when beyond it).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/defaults.h"
#include "model/state.h"
#include "preview3d/preview3d.h"
#include "bench/time_keeper.h"

namespace {

constexpr double RatioBound = 3.0;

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

void BuildMesh(benchmark::State& state) {
    const DesignSize& size = Sizes[state.range(0)];
    MakeDesign(size);
    for (auto _ : state) {
        BuildModelMesh();
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = MeshVertexCount;
    state.counters["vertices_per_s"] =
        benchmark::Counter(double(MeshVertexCount), benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel(size.name);
}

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

BENCHMARK(BuildMesh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemsetBound)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int i = 0; i < 2; ++i) {
        char buildName[32], boundName[32];
        std::snprintf(buildName, sizeof buildName, "BuildMesh/%d", i);
        std::snprintf(boundName, sizeof boundName, "MemsetBound/%d", i);
        auto build = reporter.times.find(buildName);
        auto bound = reporter.times.find(boundName);
        if (build == reporter.times.end() || bound == reporter.times.end()) continue;
        double ratio = build->second / bound->second;
        std::printf("BuildModelMesh %-8s %8.1f us, memset %7.1f us: ratio %.2f (bound %.1f) %s\n",
                    Sizes[i].name, build->second, bound->second, ratio, RatioBound,
                    ratio <= RatioBound ? "ok" : "OVER");
    }
    benchmark::Shutdown();
    return 0;
}
