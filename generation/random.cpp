// The program's one random generator, seeded from the clock at its first use, and its two kinds
// of draw: whole numbers up to and including a bound, reals up to but not including one.
#include <chrono>
#include <cmath>
#include <random>

#include "generation/generation.h"

namespace {

std::mt19937 Generator;
bool Seeded = false;

std::mt19937& Random() {
    if (!Seeded) {
        auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        Generator.seed(static_cast<uint32_t>(now));
        Seeded = true;
    }
    return Generator;
}

}  // namespace

int32_t RandomInt(int32_t n) {
    if (n < 0) return -RandomInt(-n);
    return std::uniform_int_distribution<int32_t>(0, n)(Random());
}

float RandomFloat(float a) {
    if (a == 0.0f || !std::isfinite(a)) return 0.0f;
    if (a < 0.0f) {
        float v = a + RandomFloat(-a);
        return v < 0.0f ? v : a;
    }
    float v = std::uniform_real_distribution<float>(0.0f, a)(Random());
    return v < a ? v : 0.0f;
}

void SeedRandom(uint32_t seed) {
    Generator.seed(seed);
    Seeded = true;
}
