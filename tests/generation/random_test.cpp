// The shared random draws keep to their bounds, the whole-number bound itself included.
#include <gtest/gtest.h>

#include "generation/generation.h"

TEST(RandomNumbers, BoundsOfTheDraws) {
    SeedRandom(3);
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        int v = RandomInt(5);
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 5);
        sawTop |= v == 5;
        int n = RandomInt(-4);
        EXPECT_GE(n, -4);
        EXPECT_LE(n, 0);
        float f = RandomFloat(2.5f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 2.5f);
        float g = RandomFloat(-2.5f);
        EXPECT_GE(g, -2.5f);
        EXPECT_LT(g, 0.0f);
    }
    EXPECT_TRUE(sawTop);  // the bound itself is drawn
    EXPECT_EQ(RandomInt(0), 0);
    EXPECT_EQ(RandomFloat(0.0f), 0.0f);
}
