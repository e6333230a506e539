// Comparing 3D points in tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine3d.h"
#include "platform/engine3d_test_seam.h"

// Compares two points coordinate by coordinate with non-fatal checks, so one run reports x, y and
// z and the test goes on.
inline void ExpectNear(Vector3D actual, Vector3D expected, const std::string& what,
                       double tolerance = 1e-4) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}
