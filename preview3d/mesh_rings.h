// The vertices of one profile ring, written a group of lanes at a time. A group `G` gives the
// lanes, `G::Lanes` (a vector of floats: +, -, * and comparisons work lane by lane), and
// `G::Store(out, x, y, z, u, v)`, which writes that many whole vertices. Four lanes are written
// in mesh.cpp (over SSE2), eight in mesh_rings_avx2.cpp (over AVX2); each file keeps its group
// in an unnamed namespace, so these templates are instantiated there with internal linkage and
// code built for one instruction set never stands in for the other's. Every lane goes through
// the same operations in the same order, so all widths give the same vertices.
#pragma once

#include <cstdint>
#include <cstring>

#include "preview3d/preview3d.h"

typedef float FloatLanes4 __attribute__((vector_size(16)));
typedef float FloatLanes8 __attribute__((vector_size(32)));

// The per-build columns a ring reads (each padded to whole groups of the widest lanes) and the
// values of the ring being written.
struct ProfileRing {
    MeshVertex* out;
    int32_t n;  // vertices, R + 1
    float v;    // texture row of the whole ring
    const float* u;
    const float* share;  // |cos| of each position's angle: the part the side height takes
    // A blank of side 2 × limit cuts the coordinates back when `flatSides` is set (petal rings;
    // polygon rings always).
    float limit;
    bool flatSides;
    // Petal rings: outline pairs A and B in units where 100 is the profile radius, blended by
    // `blend` when `blends`, scaled by the front and side radii; heights from `top` down by
    // `rise` times the share.
    const float *xa, *za, *xb, *zb;
    float frontScale, sideScale, top, rise, blend;
    bool blends;
    // Polygon rings: the side and front radii and their sizes (a quarter turn may drop the
    // sign), the angle of each position; heights from `top` (the side height) by `rise` times
    // the share towards the front height.
    const float *cosTheta, *sinTheta;
    const uint32_t *absX, *absZ;
    float sideRadius, frontRadius, absSide, absFront;
};

// Each file that writes rings has its own copy of what follows.
namespace {

template <class V>
inline constexpr int32_t LaneCount = int32_t(sizeof(V) / sizeof(float));

template <class V>
inline V LoadLanes(const float* p) {
    V lanes;
    std::memcpy(&lanes, p, sizeof lanes);
    return lanes;
}

template <class V>
inline V AllLanes(float value) {
    return V{} + value;
}

// Lane by lane: where the mask word is all ones, `a`, else `b`.
template <class V>
inline V ChooseLanes(const uint32_t* mask, V a, V b) {
    decltype(a < b) choice;
    std::memcpy(&choice, mask, sizeof choice);
    return choice ? a : b;
}

// A coordinate of the square blank: beyond ±limit it is cut back to the blank's side.
template <class V>
inline V LimitLanes(V value, V limit, V negativeLimit) {
    value = value > negativeLimit ? value : negativeLimit;
    return value < limit ? value : limit;
}

// Writes the ring's n vertices in groups from `positions(j, x, y, z)`. A ring that does not end
// on a whole group ends with a group that overlaps the one before (its vertices come out the
// same twice); a ring shorter than one group is made whole in a scratch area of which only the
// ring's own vertices are copied. Nothing past the ring is touched.
template <class G, class Positions>
void StoreRingLanes(const ProfileRing& ring, Positions positions) {
    using V = typename G::Lanes;
    constexpr int32_t width = LaneCount<V>;
    V x, y, z;
    int32_t j = 0;
    for (; j + width <= ring.n; j += width) {
        positions(j, x, y, z);
        G::Store(ring.out + j, x, y, z, LoadLanes<V>(ring.u + j), ring.v);
    }
    if (j == ring.n) return;
    if (ring.n >= width) {
        j = ring.n - width;
        positions(j, x, y, z);
        G::Store(ring.out + j, x, y, z, LoadLanes<V>(ring.u + j), ring.v);
        return;
    }
    MeshVertex scratch[width];
    positions(0, x, y, z);
    G::Store(scratch, x, y, z, LoadLanes<V>(ring.u), ring.v);
    for (int32_t k = 0; k < width; ++k)
        if (k < ring.n) ring.out[k] = scratch[k];
}

template <class G>
void WritePetalRingLanes(const ProfileRing& ring) {
    using V = typename G::Lanes;
    const V fx = AllLanes<V>(ring.frontScale), fz = AllLanes<V>(ring.sideScale);
    const V top = AllLanes<V>(ring.top), rise = AllLanes<V>(ring.rise);
    const V mix = AllLanes<V>(ring.blend);
    const V limit = AllLanes<V>(ring.limit), negativeLimit = AllLanes<V>(-ring.limit);
    const float *xa = ring.xa, *za = ring.za, *xb = ring.xb, *zb = ring.zb, *share = ring.share;
    auto heights = [&](int32_t j) { return top - LoadLanes<V>(share + j) * rise; };
    // A block that keeps its cross-section has blend 0, where the blended pair is pair A itself.
    if (ring.blends && ring.flatSides) {
        StoreRingLanes<G>(ring, [&](int32_t j, V& x, V& y, V& z) {
            V ax = LoadLanes<V>(xa + j), az = LoadLanes<V>(za + j);
            x = LimitLanes(fx * (ax + (LoadLanes<V>(xb + j) - ax) * mix), limit, negativeLimit);
            z = LimitLanes(fz * (az + (LoadLanes<V>(zb + j) - az) * mix), limit, negativeLimit);
            y = heights(j);
        });
    } else if (ring.blends) {
        StoreRingLanes<G>(ring, [&](int32_t j, V& x, V& y, V& z) {
            V ax = LoadLanes<V>(xa + j), az = LoadLanes<V>(za + j);
            x = fx * (ax + (LoadLanes<V>(xb + j) - ax) * mix);
            z = fz * (az + (LoadLanes<V>(zb + j) - az) * mix);
            y = heights(j);
        });
    } else if (ring.flatSides) {
        StoreRingLanes<G>(ring, [&](int32_t j, V& x, V& y, V& z) {
            x = LimitLanes(fx * LoadLanes<V>(xa + j), limit, negativeLimit);
            z = LimitLanes(fz * LoadLanes<V>(za + j), limit, negativeLimit);
            y = heights(j);
        });
    } else {
        StoreRingLanes<G>(ring, [&](int32_t j, V& x, V& y, V& z) {
            x = fx * LoadLanes<V>(xa + j);
            z = fz * LoadLanes<V>(za + j);
            y = heights(j);
        });
    }
}

template <class G>
void WritePolygonRingLanes(const ProfileRing& ring) {
    using V = typename G::Lanes;
    const V sideRadius = AllLanes<V>(ring.sideRadius), frontRadius = AllLanes<V>(ring.frontRadius);
    const V absSide = AllLanes<V>(ring.absSide), absFront = AllLanes<V>(ring.absFront);
    const V top = AllLanes<V>(ring.top), rise = AllLanes<V>(ring.rise);
    const V limit = AllLanes<V>(ring.limit), negativeLimit = AllLanes<V>(-ring.limit);
    StoreRingLanes<G>(ring, [&](int32_t j, V& x, V& y, V& z) {
        V sx = ChooseLanes(ring.absX + j, absSide, sideRadius);
        V sz = ChooseLanes(ring.absZ + j, absFront, frontRadius);
        x = LimitLanes(sx * LoadLanes<V>(ring.cosTheta + j), limit, negativeLimit);
        z = LimitLanes(sz * LoadLanes<V>(ring.sinTheta + j), limit, negativeLimit);
        y = top - LoadLanes<V>(ring.share + j) * rise;
    });
}
}  // namespace

// The widest lanes a ring is written with; the per-build columns are padded to whole groups of
// it.
constexpr int32_t RingLaneLimit = 8;

#if defined(__x86_64__)
// Eight lanes over AVX2 (mesh_rings_avx2.cpp); called only where the processor has AVX2.
void WritePetalRingWide(const ProfileRing& ring);
void WritePolygonRingWide(const ProfileRing& ring);
// The indices of a strip: out[k] = first + offsets[k] for k < count, modulo 2^16.
void WriteStripIndicesWide(uint16_t* out, const uint16_t* offsets, int32_t count, uint16_t first);
#endif
