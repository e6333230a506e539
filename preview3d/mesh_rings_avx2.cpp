// The ring writer eight lanes wide. This file alone is built for AVX2 (without fused multiply-add,
// so every vertex rounds as in the four-lane writer); the builder calls it only where the
// processor has AVX2. Everything here stays in this file: the ring templates and the group are
// in unnamed namespaces, and no other inline function of a shared header is called.
#if defined(__x86_64__)
#include <immintrin.h>

#include "preview3d/mesh_rings.h"

namespace {

struct EightLanes {
    using Lanes = FloatLanes8;

    // Eight whole vertices: the normals as in the four-lane writer, then an 8 × 8 transpose of
    // (x, y, z, nx, ny, nz, diffuse, u) into each vertex's first eight fields, one 32-byte store
    // each, and v.
    static void Store(MeshVertex* out, Lanes x, Lanes y, Lanes z, Lanes u, float v) {
        float* o = reinterpret_cast<float*>(out);
        const __m256 px = x, py = y, pz = z;
        const __m256 diffuse = _mm256_castsi256_ps(_mm256_set1_epi32(-1));
        const __m256 shortest = _mm256_set1_ps(1e-8f), one = _mm256_set1_ps(1.0f);
        const __m256 half = _mm256_set1_ps(0.5f), threeHalves = _mm256_set1_ps(1.5f);
        __m256 square = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(px, px), _mm256_mul_ps(py, py)),
                                      _mm256_mul_ps(pz, pz));
        __m256 inverse = _mm256_rsqrt_ps(square);
        inverse = _mm256_mul_ps(
            inverse, _mm256_sub_ps(threeHalves, _mm256_mul_ps(_mm256_mul_ps(half, square),
                                                              _mm256_mul_ps(inverse, inverse))));
        inverse = _mm256_blendv_ps(one, inverse, _mm256_cmp_ps(square, shortest, _CMP_GE_OQ));
        const __m256 r0 = px, r1 = py, r2 = pz, r3 = _mm256_mul_ps(px, inverse);
        const __m256 r4 = _mm256_mul_ps(py, inverse), r5 = _mm256_mul_ps(pz, inverse);
        const __m256 r6 = diffuse, r7 = u;
        __m256 t0 = _mm256_unpacklo_ps(r0, r1), t1 = _mm256_unpackhi_ps(r0, r1);
        __m256 t2 = _mm256_unpacklo_ps(r2, r3), t3 = _mm256_unpackhi_ps(r2, r3);
        __m256 t4 = _mm256_unpacklo_ps(r4, r5), t5 = _mm256_unpackhi_ps(r4, r5);
        __m256 t6 = _mm256_unpacklo_ps(r6, r7), t7 = _mm256_unpackhi_ps(r6, r7);
        __m256 s0 = _mm256_shuffle_ps(t0, t2, 0x44), s1 = _mm256_shuffle_ps(t0, t2, 0xEE);
        __m256 s2 = _mm256_shuffle_ps(t1, t3, 0x44), s3 = _mm256_shuffle_ps(t1, t3, 0xEE);
        __m256 s4 = _mm256_shuffle_ps(t4, t6, 0x44), s5 = _mm256_shuffle_ps(t4, t6, 0xEE);
        __m256 s6 = _mm256_shuffle_ps(t5, t7, 0x44), s7 = _mm256_shuffle_ps(t5, t7, 0xEE);
        // Vertex k of the low halves and vertex k + 4 of the high halves.
        const __m256 rows[8] = {
            _mm256_permute2f128_ps(s0, s4, 0x20), _mm256_permute2f128_ps(s1, s5, 0x20),
            _mm256_permute2f128_ps(s2, s6, 0x20), _mm256_permute2f128_ps(s3, s7, 0x20),
            _mm256_permute2f128_ps(s0, s4, 0x31), _mm256_permute2f128_ps(s1, s5, 0x31),
            _mm256_permute2f128_ps(s2, s6, 0x31), _mm256_permute2f128_ps(s3, s7, 0x31)};
        for (int k = 0; k < 8; ++k) {
            _mm256_storeu_ps(o + 9 * k, rows[k]);
            o[9 * k + 8] = v;
        }
    }
};

}  // namespace

void WritePetalRingWide(const ProfileRing& ring) { WritePetalRingLanes<EightLanes>(ring); }

void WritePolygonRingWide(const ProfileRing& ring) { WritePolygonRingLanes<EightLanes>(ring); }

void WriteStripIndicesWide(uint16_t* out, const uint16_t* offsets, int32_t count, uint16_t first) {
    const __m256i base = _mm256_set1_epi16(static_cast<short>(first));
    int32_t k = 0;
    for (; k + 16 <= count; k += 16) {
        __m256i step = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(offsets + k));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_add_epi16(base, step));
    }
    for (; k < count; ++k) out[k] = static_cast<uint16_t>(first + offsets[k]);
}
#endif
