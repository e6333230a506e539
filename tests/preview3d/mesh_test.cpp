// The mesh of the turned object: counts for the ring sizes and block layouts (also when a
// template asks for more than 16-bit vertex numbers or the outline table allow), the values of
// single vertices on a small known outline, the blend between cross-section kinds, the
// template's kind over its own outline, caps, the centre-hole closing strip, and what a second
// build keeps. No display is needed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/defaults.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/engine3d_test_seam.h"
#include "preview3d/preview3d.h"
#include "tests/support/test_folder.h"
#include "tests/support/ui_driver.h"

namespace {

constexpr float Pi = 3.14159265f;

// Every block a straight cylinder of the given radius, blocks stacked 10 mm a segment high.
void FillCylinder(float radius) {
    float height = 0;
    for (int b = 0; b < BlockCount && b < OutlineBlocks; ++b) {
        int s = DesignBlocks[b].profileSegments;
        for (int r = 0; r <= s && r < OutlineRows; ++r) {
            float y = height + 10.0f * float(r);
            OutlinePoints[r][b][OutlineFrontRight] = {radius, y};
            OutlinePoints[r][b][OutlineSideRight] = {radius, y};
        }
        height += 10.0f * float(s);
    }
}

// Pair p of the outline table: a closed circle of radius 100 in `rows` steps.
void FillCircleSection(int pair, int rows) {
    for (int j = 0; j <= rows && j < CrossSectionRows; ++j) {
        float a = 2 * Pi * float(j) / float(rows);
        CrossSectionOutline[j].pairs[pair][0] = 100 * std::cos(a);
        CrossSectionOutline[j].pairs[pair][1] = 100 * std::sin(a);
    }
}

const MeshVertex* Vertices() {
    return static_cast<const MeshVertex*>(dxLockVertexBuffer(ModelMesh));
}
const uint16_t* Indices() { return dxLockIndexBuffer(ModelMesh); }

class MeshTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        InitDefaults();
        CopyProgramImages(folder.path);
        SetUpScene();
    }
    void TearDown() override { dxFreeObject(SceneRoot); }

    void Design(int blocks, int segments, int sectionSegments, int petals, int mode, int hole) {
        BlockCount = blocks;
        for (int b = 0; b < BlockSlots; ++b) {
            DesignBlocks[b].profileSegments = segments;
            DesignBlocks[b].crossSectionSegments = sectionSegments;
            DesignBlocks[b].crossSectionType = 0;
        }
        PetalCount = petals;
        TopViewMode = mode;
        CenterHole = hole;
        FillCylinder(20);
        FillCircleSection(0, 2 * petals * sectionSegments);
    }
    TestFolder folder;
};

TEST_F(MeshTest, CountsFollowTheRingSizeAndTheLimits) {
    struct Case {
        const char* name;
        int blocks, segments, sectionSegments, petals, mode, hole;
        int ring, vertices, indices;
    };
    const Case cases[] = {
        {"default design", 5, 16, 1, 32, TopViewPetal, 0, 64, 5653, 31104},
        {"largest design", 20, 32, 1, 32, TopViewPetal, 0, 64, 42900 + 128, 246144},
        {"centre hole", 5, 16, 1, 32, TopViewPetal, 1, 64, 5525, 31104},
        {"polygon of 4 corners", 5, 16, 1, 4, TopViewPolygon, 0, 4, 5 * 85 + 8, 1944},
        // 32 petals of 54 segments would need (3457 × 85 + 2 × 3456) vertices: the ring is
        // reduced to the most that 16-bit vertex numbers allow for 85 rings.
        {"petal ring beyond 16 bits", 5, 16, 54, 32, TopViewPetal, 0, 752, 753 * 85 + 1504,
         6 * 752 * 81},
        {"same with a centre hole", 5, 16, 54, 32, TopViewPetal, 1, 770, 65535, 6 * 770 * 81},
        {"polygon beyond 16 bits", 5, 16, 1, 5000, TopViewPolygon, 0, 752, 753 * 85 + 1504,
         6 * 752 * 81},
        // More rows than the outline table holds (32 × 2 × 60 = 3840).
        {"petal ring beyond the outline", 1, 1, 60, 32, TopViewPetal, 0, 3499, 3500 * 2 + 2 * 3499,
         6 * 3499 * 2},
    };
    for (const Case& c : cases) {
        Design(c.blocks, c.segments, c.sectionSegments, c.petals, c.mode, c.hole);
        BuildModelMesh();
        EXPECT_EQ(VerticesPerRing, c.ring) << c.name;
        EXPECT_EQ(MeshVertexCount, c.vertices) << c.name;
        EXPECT_EQ(MeshIndexCount, c.indices) << c.name;
        ObjectInfo3D mesh = dxDescribeObject(ModelMesh);
        ASSERT_EQ(mesh.vertexCount, c.vertices) << c.name;
        ASSERT_EQ(mesh.indexCount, c.indices) << c.name;
        EXPECT_LE(mesh.vertexCount, 65535) << c.name;

        // Every index names a vertex, and every vertex was written (a fresh buffer is zero, so
        // an unwritten vertex has no diffuse colour).
        const uint16_t* indices = Indices();
        int largest = 0;
        for (int i = 0; i < mesh.indexCount; ++i) largest = std::max(largest, int(indices[i]));
        EXPECT_LT(largest, mesh.vertexCount) << c.name;
        const MeshVertex* vertices = Vertices();
        int unwritten = 0;
        for (int v = 0; v < mesh.vertexCount; ++v) unwritten += vertices[v].diffuse != 0xFFFFFFFF;
        EXPECT_EQ(unwritten, 0) << c.name;
    }
}

TEST_F(MeshTest, AReducedPetalRingStillRunsOnceAroundTheOutline) {
    Design(5, 16, 54, 32, TopViewPetal, 0);
    BuildModelMesh();
    ASSERT_EQ(VerticesPerRing, 752);
    const MeshVertex* v = Vertices();
    int ring = 752;  // first profile ring, after the bottom axis ring
    // Vertex R closes the ring where vertex 0 lies, and a vertex halfway round lies opposite.
    EXPECT_NEAR(v[ring + 752].x, v[ring].x, 1e-3);
    EXPECT_NEAR(v[ring + 752].z, v[ring].z, 1e-3);
    EXPECT_NEAR(v[ring + 376].x, -v[ring].x, 1e-3);
    EXPECT_NEAR(v[ring + 752].u, 1.0f, 1e-6);
}

// A design of two blocks of two segments over a known outline table.
class SmallMeshTest : public MeshTest {
   protected:
    void SetUp() override {
        MeshTest::SetUp();
        BlockCount = 2;
        for (int b = 0; b < 2; ++b) {
            DesignBlocks[b].profileSegments = 2;
            DesignBlocks[b].crossSectionSegments = 1;
            DesignBlocks[b].crossSectionType = 0;
        }
        PetalCount = 4;  // R = 4 × 2 × 1 = 8
        TopViewMode = TopViewPetal;
        // Front and side profiles differ so that x, z and the heights show which one they use.
        const float front[5][2] = {{10, 0}, {20, 30}, {30, 60}, {24, 90}, {18, 120}};
        const float side[5][2] = {{12, 0}, {22, 32}, {33, 63}, {26, 95}, {20, 127}};
        // Point k of the profiles on block b, row r; block 1 starts where block 0 ends.
        const int pointOf[2][3] = {{0, 1, 2}, {2, 3, 4}};
        for (int b = 0; b < 2; ++b) {
            for (int r = 0; r < 3; ++r) {
                int k = pointOf[b][r];
                OutlinePoints[r][b][OutlineFrontRight] = {front[k][0], front[k][1]};
                OutlinePoints[r][b][OutlineSideRight] = {side[k][0], side[k][1]};
            }
        }
        for (int j = 0; j <= 8; ++j) {
            for (int p = 0; p < 4; ++p) {
                CrossSectionOutline[j].pairs[p][0] = 100.0f - 10.0f * float(j) + float(p);
                CrossSectionOutline[j].pairs[p][1] = 10.0f * float(j) - 40.0f - 2.0f * float(p);
            }
        }
    }
    static void ExpectVertex(const MeshVertex& v, float x, float y, float z, float u, float vv,
                             const std::string& what) {
        EXPECT_NEAR(v.x, x, 1e-4) << what;
        EXPECT_NEAR(v.y, y, 1e-4) << what;
        EXPECT_NEAR(v.z, z, 1e-4) << what;
        float length = std::sqrt(x * x + y * y + z * z);
        if (length < 0.0001f) length = 1;
        EXPECT_NEAR(v.nx, x / length, 1e-5) << what;
        EXPECT_NEAR(v.ny, y / length, 1e-5) << what;
        EXPECT_NEAR(v.nz, z / length, 1e-5) << what;
        EXPECT_NEAR(v.u, u, 1e-6) << what;
        EXPECT_NEAR(v.v, vv, 1e-5) << what;
        EXPECT_EQ(v.diffuse, 0xFFFFFFFFu) << what;
    }
};

TEST_F(SmallMeshTest, PetalVerticesFollowProfilesAndOutline) {
    BuildModelMesh();
    ASSERT_EQ(MeshVertexCount, 9 * 6 + 16);
    const MeshVertex* v = Vertices();
    // The tallest point is 127 mm, which is 400 design units: v = 1 - height / 127.
    ASSERT_EQ(DesignHeight, 400);

    // Bottom axis ring at the height of the bottom row: on the axis, zero normal.
    for (int i = 0; i < 8; ++i)
        ExpectVertex(v[i], 0, 0, 0, (float(i) + 0.5f) / 8.0f, 0.75f, "bottom axis");

    // Row 1 of block 0 (the second profile ring): x from the front radius 20, z from the side
    // radius 22, the height between the front's 30 and the side's 32 by |cos(j × 90°)|.
    const int ring = 8 + 9;
    struct Case {
        int j;
        float heightShare;  // |cos(j × 360 / 4)|
    };
    for (Case c : {Case{0, 1}, Case{1, 0}, Case{2, 1}, Case{3, 0}, Case{8, 1}}) {
        float xa = 100.0f - 10.0f * float(c.j), za = 10.0f * float(c.j) - 40.0f;
        float y = 30 - c.heightShare * (30 - 32);
        ExpectVertex(v[ring + c.j], 20 * xa / 100, y, 22 * za / 100, float(c.j) / 8.0f,
                     1.0f - 32.0f / 127.0f, "row 1, vertex " + std::to_string(c.j));
    }

    // Top axis ring at the height of the last row of the last block.
    int top = MeshVertexCount - 8;
    for (int i = 0; i < 8; ++i)
        ExpectVertex(v[top + i], 0, 127, 0, (float(i) + 0.5f) / 8.0f, 0.75f, "top axis");
}

TEST_F(SmallMeshTest, CapsAndStripsJoinTheRingsWithOppositeWindings) {
    BuildModelMesh();
    const uint16_t* ix = Indices();
    const int r = 8;
    // Bottom cap first: axis ring at 0, ring 0 at 8.
    for (int i = 0; i < r; ++i) {
        EXPECT_EQ(ix[3 * i + 0], i);
        EXPECT_EQ(ix[3 * i + 1], r + i);
        EXPECT_EQ(ix[3 * i + 2], r + i + 1);
    }
    // Then the strip between ring 0 (8) and ring 1 (17).
    const uint16_t* strip = ix + 3 * r;
    EXPECT_EQ(std::vector<int>(strip, strip + 6), (std::vector<int>{17, 18, 8, 18, 9, 8}));
    // The top cap comes last, wound the other way round.
    int axis = MeshVertexCount - r, last = axis - r - 1;
    const uint16_t* cap = ix + MeshIndexCount - 3 * r;
    for (int i = 0; i < r; ++i) {
        EXPECT_EQ(cap[3 * i + 0], axis + i);
        EXPECT_EQ(cap[3 * i + 1], last + i + 1);
        EXPECT_EQ(cap[3 * i + 2], last + i);
    }
    // No triangle joins the last ring of block 0 to the first ring of block 1.
    int block0Top = 8 + 2 * 9, block1Bottom = block0Top + 9;
    for (int t = 0; t < MeshIndexCount; t += 3) {
        bool touchesTop = false, touchesBottom = false;
        for (int k = 0; k < 3; ++k) {
            touchesTop |= ix[t + k] >= block0Top && ix[t + k] < block0Top + 9;
            touchesBottom |= ix[t + k] >= block1Bottom && ix[t + k] < block1Bottom + 9;
        }
        EXPECT_FALSE(touchesTop && touchesBottom) << "triangle " << t / 3;
    }
}

TEST_F(SmallMeshTest, ACentreHoleClosesTheLastRingOntoTheFirst) {
    CenterHole = 1;
    BuildModelMesh();
    ASSERT_EQ(MeshVertexCount, 9 * 6);
    ASSERT_EQ(MeshIndexCount, 6 * 8 * 4 + 6 * 8);
    const MeshVertex* v = Vertices();
    // No axis ring: the first vertex is on ring 0 of block 0.
    EXPECT_NEAR(v[0].x, 10 * 100.0f / 100, 1e-4);
    const uint16_t* closing = Indices() + MeshIndexCount - 6 * 8;
    int last = MeshVertexCount - 9;
    for (int i = 0; i < 8; ++i) {
        const uint16_t* t = closing + 6 * i;
        EXPECT_EQ(std::vector<int>(t, t + 6),
                  (std::vector<int>{i, i + 1, last + i, i + 1, last + i + 1, last + i}))
            << i;
    }
}

TEST_F(SmallMeshTest, ABlockBlendsIntoTheNextBlocksCrossSection) {
    DesignBlocks[1].crossSectionType = 5;  // a polygon kind: pair 3
    BuildModelMesh();
    const MeshVertex* v = Vertices();
    const int ring0 = 8, ring1 = 8 + 9, ring2 = 8 + 18, next0 = 8 + 27;
    int j = 2;  // outline row 2: pair p is (80 + p, -20 - 2p)
    // Row 0 of block 0 is its own pair 0, row 1 halfway to pair 3, row 2 all pair 3.
    EXPECT_NEAR(v[ring0 + j].x, 10 * 80.0f / 100, 1e-4);
    EXPECT_NEAR(v[ring1 + j].x, 20 * 81.5f / 100, 1e-4);
    EXPECT_NEAR(v[ring1 + j].z, 22 * -23.0f / 100, 1e-4);
    EXPECT_NEAR(v[ring2 + j].x, 30 * 83.0f / 100, 1e-4);
    // The next block's first row matches that top row exactly.
    for (int k = 0; k <= 8; ++k) {
        EXPECT_EQ(v[next0 + k].x, v[ring2 + k].x) << k;
        EXPECT_EQ(v[next0 + k].y, v[ring2 + k].y) << k;
        EXPECT_EQ(v[next0 + k].z, v[ring2 + k].z) << k;
    }
}

TEST_F(SmallMeshTest, TemplateKindSweepsTheTemplatesOwnOutline) {
    for (int b = 0; b < 2; ++b) DesignBlocks[b].crossSectionType = 1;
    // The template's cross-section has two segments a half: 16 rows once around, against the
    // design's 8, so vertex j takes the template's row 2 j.
    TemplateOutlinePointCount = 16;
    for (int row = 0; row <= 16; ++row) {
        CrossSectionOutline[row].pairs[1][0] = 200.0f - 5.0f * float(row);
        CrossSectionOutline[row].pairs[1][1] = 3.0f * float(row);
    }
    BuildModelMesh();
    const MeshVertex* v = Vertices();
    const int ring1 = 8 + 9;  // front radius 20, side radius 22
    for (int j : {0, 3, 8}) {
        EXPECT_NEAR(v[ring1 + j].x, 20 * (200.0f - 10.0f * float(j)) / 100, 1e-4) << j;
        EXPECT_NEAR(v[ring1 + j].z, 22 * (6.0f * float(j)) / 100, 1e-4) << j;
    }
    // No template outline was ever built: the block keeps the design's own cross-section.
    TemplateOutlinePointCount = 0;
    BuildModelMesh();
    v = Vertices();
    EXPECT_NEAR(v[ring1 + 3].x, 20 * 70.0f / 100, 1e-4);
    EXPECT_NEAR(v[ring1 + 3].z, 22 * -10.0f / 100, 1e-4);
}

TEST_F(SmallMeshTest, FlatSidesCutThePetalRingToTheSquareBlank) {
    AllowFlatSides = 1;
    WoodRadius = 0.5f;  // L = 0.5 × 80 × 0.3175 = 12.7 mm
    BuildModelMesh();
    const MeshVertex* v = Vertices();
    const int ring2 = 8 + 18;                   // front radius 30, side radius 33
    EXPECT_NEAR(v[ring2 + 0].x, 12.7f, 1e-4);   // 30 × 1.00 = 30 → 12.7
    EXPECT_NEAR(v[ring2 + 0].z, -12.7f, 1e-4);  // 33 × -0.40 = -13.2 → -12.7
    EXPECT_NEAR(v[ring2 + 4].z, 0, 1e-4);       // row 4: z 0 stays
    EXPECT_NEAR(v[ring2 + 8].x, 6.0f, 1e-4);    // 30 × 0.20 = 6 stays within
}

TEST_F(SmallMeshTest, PolygonRingHasFlatSidesFacingTheAxes) {
    TopViewMode = TopViewPolygon;  // PetalCount 4: a square, R = 4
    BuildModelMesh();
    ASSERT_EQ(VerticesPerRing, 4);
    ASSERT_EQ(MeshVertexCount, 5 * 6 + 8);
    const MeshVertex* v = Vertices();
    const int ring = 4 + 5;  // row 1 of block 0: front 20 at 30 mm, side 22 at 32 mm
    float modelHeight = float(DesignHeight - DesignMinHeight) * MillimetresPerPixel;
    const float c = std::cos(Pi / 4);
    struct Case {
        int j;
        float x, z, y;
    };
    // Corner j at 45° + j × 90°: x from the side radius, z from the front one.
    const Case cases[] = {{0, 22 * c, 20 * c, 30},
                          {1, -22 * c, 20 * c, 32},
                          {2, -22 * c, -20 * c, 30},
                          {3, 22 * c, -20 * c, 32},
                          {4, 22 * c, 20 * c, 30}};
    for (const Case& k : cases)
        ExpectVertex(v[ring + k.j], k.x, k.y, k.z, float(k.j) / 4.0f, 1.0f - 32.0f / modelHeight,
                     "corner " + std::to_string(k.j));
}

TEST_F(MeshTest, TheFirstBuildMakesTheMeshAndLaterBuildsKeepWhatWasSet) {
    Design(5, 16, 1, 32, TopViewPetal, 0);
    BuildModelMesh();
    ASSERT_EQ(MeshCreated, 1);
    Object3D mesh = ModelMesh;
    ObjectInfo3D info = dxDescribeObject(mesh);
    ASSERT_EQ(info.kind, ObjectMesh);
    EXPECT_EQ(info.parent, ModelFrame);
    EXPECT_EQ(dxDescribeObject(ModelFrame).children,
              (std::vector<Object3D>{KeyLight, FillLight, UnderLight, ModelMesh}));
    EXPECT_EQ(info.textureFile, folder.path + "textures/defaultwoodtexture.jpg");
    EXPECT_TRUE(info.visible);
    EXPECT_EQ(info.shading, ShadeSmooth);
    EXPECT_TRUE(info.lighting);
    EXPECT_FALSE(info.vertexColor);
    EXPECT_FLOAT_EQ(info.position.y, -25);

    // A user texture, a material, a fill mode and a spin all survive the next build.
    std::string user = folder.path + "textures/mine.jpg";
    folder.Write("textures/mine.jpg", folder.Read("textures/defaultwoodtexture.jpg"));
    ASSERT_TRUE(dxLoadObjectTexture(mesh, 0, user, 0));
    ApplyModelMaterial();
    dxSetObjectFill(mesh, FillWireframe);
    StepModelSpin(0, 10);
    BlockCount = 3;
    BuildModelMesh();
    info = dxDescribeObject(mesh);
    EXPECT_EQ(ModelMesh, mesh);
    EXPECT_EQ(info.textureFile, user);
    EXPECT_EQ(info.fill, FillWireframe);
    EXPECT_FLOAT_EQ(info.material[4], 15.0f / 255.0f);
    EXPECT_EQ(info.vertexCount, 65 * 51 + 128);
    EXPECT_EQ(dxDescribeObject(ModelFrame).children.size(), 4u);
    // The spin of 0.5 rad turns +x toward -z.
    Matrix3D local = dxObjectLocalMatrix(mesh);
    EXPECT_NEAR(local.m[0][0], std::cos(0.5f), 1e-5);
    EXPECT_NEAR(local.m[0][2], -std::sin(0.5f), 1e-5);
}

}  // namespace

// The bytes of the built mesh's vertex and index buffers.
std::vector<uint8_t> VertexBytes() {
    const auto* bytes = static_cast<const uint8_t*>(dxLockVertexBuffer(ModelMesh));
    return {bytes, bytes + size_t(MeshVertexCount) * sizeof(MeshVertex)};
}
std::vector<uint16_t> IndexValues() {
    const uint16_t* indices = Indices();
    return {indices, indices + MeshIndexCount};
}

TEST_F(SmallMeshTest, EveryLaneWidthWritesTheSameVertices) {
    LimitMeshRingLanes(8);
    if (MeshRingLanes() == 4) GTEST_SKIP() << "this processor writes rings four lanes wide only";
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // Rings of 9 vertices (a group of eight and one overlapping it), of 5 (less than one group),
    // of 65 with blends and of 7 with flat sides.
    const Case cases[] = {
        {"petal of 8", [] {}},
        {"polygon of 4 corners", [] { TopViewMode = TopViewPolygon; }},
        {"petal of 64 blending into a polygon kind",
         [] {
             PetalCount = 32;
             DesignBlocks[1].crossSectionType = 5;
             FillCircleSection(0, 64);
             FillCircleSection(3, 64);
         }},
        {"polygon of 6 with flat sides",
         [] {
             TopViewMode = TopViewPolygon;
             PetalCount = 6;
             AllowFlatSides = 1;
             WoodRadius = 0.5f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        LimitMeshRingLanes(4);
        BuildModelMesh();
        std::vector<uint8_t> narrow = VertexBytes();
        LimitMeshRingLanes(8);
        BuildModelMesh();
        EXPECT_EQ(VertexBytes(), narrow);
    }
}

TEST_F(SmallMeshTest, KeptTrianglesAreThoseAFreshBuildWrites) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // Each change is made after a first build; the next build may keep the mesh's triangles
    // (the layout is unchanged) or must write new ones (it changed, even at the same count).
    const Case cases[] = {
        {"a dot moved", [] { OutlinePoints[1][0][OutlineFrontRight].x += 3; }},
        {"one block of four rows in place of two of two",
         [] {
             BlockCount = 1;
             DesignBlocks[0].profileSegments = 4;
             for (int r = 0; r <= 4; ++r)
                 OutlinePoints[r][0][OutlineSideRight] = {12, 30.0f * float(r)};
         }},
        {"a centre hole", [] { CenterHole = 1; }},
        {"a larger ring", [] { PetalCount = 5; }},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        BuildModelMesh();
        c.change();
        BuildModelMesh();
        std::vector<uint16_t> built = IndexValues();
        EXPECT_EQ(MeshIndexPos, MeshIndexCount);
        ForgetMeshTriangles();
        BuildModelMesh();
        EXPECT_EQ(built, IndexValues());
    }
}
