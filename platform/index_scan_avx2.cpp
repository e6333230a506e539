// The largest of a run of 16-bit indices, sixteen at a time. This file alone is built for AVX2;
// the kit calls it only where the processor has AVX2. It includes no header with inline
// functions, so no code built for AVX2 can stand in for theirs elsewhere.
#if defined(__x86_64__)
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

uint16_t LargestIndexWide(const uint16_t* indices, size_t count) {
    // Four running maxima keep four loads in flight.
    __m256i m0 = _mm256_setzero_si256(), m1 = m0, m2 = m0, m3 = m0;
    auto at = [&](size_t k) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(indices + k));
    };
    size_t k = 0;
    for (; k + 64 <= count; k += 64) {
        m0 = _mm256_max_epu16(m0, at(k));
        m1 = _mm256_max_epu16(m1, at(k + 16));
        m2 = _mm256_max_epu16(m2, at(k + 32));
        m3 = _mm256_max_epu16(m3, at(k + 48));
    }
    for (; k + 16 <= count; k += 16) m0 = _mm256_max_epu16(m0, at(k));
    __m256i largest = _mm256_max_epu16(_mm256_max_epu16(m0, m1), _mm256_max_epu16(m2, m3));
    __m128i half =
        _mm_max_epu16(_mm256_castsi256_si128(largest), _mm256_extracti128_si256(largest, 1));
    alignas(16) uint16_t lanes[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), half);
    uint16_t result = 0;
    for (uint16_t lane : lanes) result = lane > result ? lane : result;
    for (; k < count; ++k) result = indices[k] > result ? indices[k] : result;
    return result;
}
#endif
