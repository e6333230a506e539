// The 3D model of the largest design (20 blocks of 32 segments) saved as a design file and opened
// again, as a user gets it: the full ring of 64, every ring closed on itself, round but for the
// one shallow dip that the standard cross-section has, and the texture's seam facing the viewer.
#include "bench/largest_design.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/defaults.h"
#include "files/files.h"
#include "generation/generation.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "tests/support/test_folder.h"
#include "tests/support/ui_driver.h"
#include "views/views.h"

TEST(LargestDesignModel, OpenedFromAFileItIsTheFullRoundModel) {
    TestFolder folder;
    ResetProgramState();
    InitDefaults();
    ClearScriptedAnswers();
    CopyProgramImages(folder.path);
    SetUpScene();
    NewCrossSection();
    FillLargestDesign();
    PushScriptedAnswer({AnswerOk, folder.path + "designs/largest.spd", -1});
    SaveDesign(1);
    BlockCount = 1;
    PushScriptedAnswer({AnswerOk, folder.path + "designs/largest.spd", -1});
    OpenDesign();
    Refresh(RefreshCommon);  // as after the menu pick
    ASSERT_EQ(BlockCount, 20);

    // 32 petals of one segment: a ring of 64, not reduced for the 16-bit vertex numbers.
    const int r = 64, rings = 20 * 33;
    ASSERT_EQ(VerticesPerRing, r);
    ASSERT_EQ(MeshVertexCount, (r + 1) * rings + 2 * r);
    const MeshVertex* v = static_cast<const MeshVertex*>(dxLockVertexBuffer(ModelMesh));
    ASSERT_NE(v, nullptr);

    // Petal 0's left half ends at the side middle of the 32-gon, radius 100 cos 5.625°; the
    // other petals are turned copies whose radii are whole units, 100. That one dip, 0.48 % deep
    // between vertices 62 and 64, is all that departs from a circle.
    const float dip = 100.0f * std::cos(5.625f * 3.14159265f / 180.0f) / 100.0f;
    for (int k = 0; k < rings; ++k) {
        const MeshVertex* ring = v + r + k * (r + 1);
        float radius = std::hypot(ring[0].x, ring[0].z);
        ASSERT_GT(radius, 10.0f) << "ring " << k;
        for (int j = 0; j <= r; ++j) {
            float expected = j == r - 1 ? dip : 1.0f;
            EXPECT_NEAR(std::hypot(ring[j].x, ring[j].z) / radius, expected, 2e-5)
                << "ring " << k << " vertex " << j;
            EXPECT_FLOAT_EQ(ring[j].y, ring[0].y) << "ring " << k << " vertex " << j;
        }
        // Closed: the last vertex lies where the first does, with the same normal, and only the
        // texture wraps (u 0 and 1, the same column of a texture that tiles).
        EXPECT_FLOAT_EQ(ring[r].x, ring[0].x) << "ring " << k;
        EXPECT_FLOAT_EQ(ring[r].z, ring[0].z) << "ring " << k;
        EXPECT_FLOAT_EQ(ring[r].nx, ring[0].nx) << "ring " << k;
        EXPECT_FLOAT_EQ(ring[r].nz, ring[0].nz) << "ring " << k;
        EXPECT_FLOAT_EQ(ring[0].u, 0.0f);
        EXPECT_FLOAT_EQ(ring[r].u, 1.0f);
        // That wrap faces the camera, which looks along +z, when the model is not spun.
        EXPECT_NEAR(ring[0].x, 0.0f, 1e-4) << "ring " << k;
        EXPECT_NEAR(ring[0].z, -radius, 1e-3) << "ring " << k;
    }
    dxFreeObject(SceneRoot);
}
