// The engine kit's matrix conventions, without a device: row vectors, local and world matrices,
// absolute yaw-pitch-roll rotations, orientation, and the camera's moves along its own axes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/engine3d.h"
#include "platform/engine3d_test_seam.h"

namespace {

constexpr float HalfPi = std::numbers::pi_v<float> / 2;

// p × M for a row vector (x, y, z, 1), divided by w.
Vector3D Apply(const Matrix3D& m, Vector3D p) {
    // The fourth component is 1, so the matrix's bottom row, its translation, is added in full.
    float in[4] = {p.x, p.y, p.z, 1};
    float out[4] = {};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) out[c] += in[r] * m.m[r][c];
    // For an affine matrix out[3] is 1 and the division changes nothing; after a projection it
    // scales with depth, so a point in the eye's own plane must not be passed.
    return {out[0] / out[3], out[1] / out[3], out[2] / out[3]};
}

// With row vectors the left factor acts first: applying Multiply(a, b) to a point equals applying
// a, then b. The sums are added onto the elements of a default-constructed Matrix3D, so those must
// start at zero.
Matrix3D Multiply(const Matrix3D& a, const Matrix3D& b) {
    Matrix3D out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k) out.m[r][c] += a.m[r][k] * b.m[k][c];
    return out;
}

void ExpectNear(Vector3D actual, Vector3D expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Compares element by element with non-fatal checks, so one run reports each differing position as
// row, column.
void ExpectSameMatrix(const Matrix3D& a, const Matrix3D& b) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(a.m[r][c], b.m[r][c], 1e-5f) << r << "," << c;
}

// Nodes made by a test are freed when it ends, so tests do not see each other's graphs.
class MatrixTest : public ::testing::Test {
   protected:
    // Nodes are freed in the order they were made, so a parent often takes its children with it
    // before their own turn comes. The loop therefore relies on dxFreeObject accepting a handle
    // that is already dead.
    void TearDown() override {
        for (Object3D node : made) dxFreeObject(node);
        for (Camera3D camera : cameras) dxFreeCamera(camera);
    }
    // emplace_back returns a reference into the vector, but the handle is returned by value, so it
    // stays usable when a later call makes the vector grow.
    Object3D Transform() { return made.emplace_back(dxCreateTransform()); }
    Camera3D NewCamera() { return cameras.emplace_back(dxCreateCamera(noScreen)); }

    WindowRecord noScreen;  // never opened: the camera gets aspect 1
    // A node made without Transform(), such as a mesh, has to be added here by the test or
    // TearDown will not free it.
    std::vector<Object3D> made;
    std::vector<Camera3D> cameras;
};

TEST_F(MatrixTest, LocalMatrixScalesThenRotatesThenTranslatesRowVectors) {
    Object3D node = Transform();
    // The scale is uneven so that the order shows: turning first and scaling x afterwards would
    // leave (0, 0, -1) and end at z = 2 instead of 1.
    dxScaleObject(node, 2, 1, 1);
    dxRotateObject(node, 0, HalfPi, 0);
    dxPositionObject(node, 1, 2, 3);
    Matrix3D local = dxObjectLocalMatrix(node);
    // Row-vector layout: the translation is the bottom row.
    EXPECT_FLOAT_EQ(local.m[3][0], 1);
    EXPECT_FLOAT_EQ(local.m[3][1], 2);
    EXPECT_FLOAT_EQ(local.m[3][2], 3);
    // (1, 0, 0) scaled to (2, 0, 0), turned by yaw a quarter to (0, 0, -2), then moved.
    ExpectNear(Apply(local, {1, 0, 0}), {1, 2, 1});
}

TEST_F(MatrixTest, WorldMatrixIsLocalTimesTheParentsWorld) {
    Object3D root = Transform(), parent = Transform(), child = Transform();
    dxAddChildObject(root, parent);
    dxAddChildObject(parent, child);
    // The places are set after the nodes are linked, so the world matrix has to reflect later
    // changes to an ancestor. The child's (1, 0, 0) turns to (0, 0, -1), gains the parent's 10 in
    // x, then the root's 5 in y.
    dxPositionObject(root, 0, 5, 0);
    dxPositionObject(parent, 10, 0, 0);
    dxRotateObject(parent, 0, HalfPi, 0);
    dxPositionObject(child, 1, 0, 0);
    // The child's offset is turned by the parent's yaw before the parent's place is added.
    ExpectNear(Apply(dxObjectWorldMatrix(child), {0, 0, 0}), {10, 5, -1});
    ExpectSameMatrix(dxObjectWorldMatrix(child),
                     Multiply(dxObjectLocalMatrix(child), dxObjectWorldMatrix(parent)));
}

// Angles are in radians, in the argument order of dxRotateObject, which is not the order in which
// they are applied.
struct RotationCase {
    const char* name;
    float pitch, yaw, roll;
    Vector3D point, expected;
};

// Each case with two angles has a point that tells the orders apart. For pitch and yaw, (0, 1, 0)
// goes to (0, 0, 1) and then (1, 0, 0); yaw first would leave it alone and pitch would end at (0,
// 0, 1).
TEST_F(MatrixTest, RotationAppliesRollThenPitchThenYaw) {
    const RotationCase cases[] = {
        {"yaw turns x toward -z", 0, HalfPi, 0, {1, 0, 0}, {0, 0, -1}},
        {"pitch turns z toward -y", HalfPi, 0, 0, {0, 0, 1}, {0, -1, 0}},
        {"roll turns y toward -x", 0, 0, HalfPi, {0, 1, 0}, {-1, 0, 0}},
        {"pitch before yaw", HalfPi, HalfPi, 0, {0, 1, 0}, {1, 0, 0}},
        {"roll before yaw", 0, HalfPi, HalfPi, {1, 0, 0}, {0, 1, 0}},
        {"roll before pitch", HalfPi, 0, HalfPi, {1, 0, 0}, {0, 0, 1}},
    };
    // One node serves all the cases, which works only because a rotation replaces the one before
    // it.
    Object3D node = Transform();
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.name);
        dxRotateObject(node, c.pitch, c.yaw, c.roll);
        ExpectNear(Apply(dxObjectLocalMatrix(node), c.point), c.expected);
    }
}

TEST_F(MatrixTest, RotationIsAbsolute) {
    Object3D once = Transform(), twice = Transform();
    dxRotateObject(once, 0.3f, 0.2f, 0.1f);
    // An unrelated rotation comes first and the final one is then given twice, so adding angles up
    // would show in either step.
    dxRotateObject(twice, 1.0f, -2.0f, 0.5f);
    dxRotateObject(twice, 0.3f, 0.2f, 0.1f);
    dxRotateObject(twice, 0.3f, 0.2f, 0.1f);
    ExpectSameMatrix(dxObjectLocalMatrix(twice), dxObjectLocalMatrix(once));
}

TEST_F(MatrixTest, OrientationPointsTheNodesZAxisAlongTheDirection) {
    Object3D oriented = Transform(), rotated = Transform();
    dxOrientObject(oriented, 1, 0, 0, 0, 1, 0);
    // A quarter turn of yaw carries +z to +x, the direction given above. Comparing whole matrices
    // also checks the other two axes, which the up vector settles.
    dxRotateObject(rotated, 0, HalfPi, 0);
    ExpectSameMatrix(dxObjectLocalMatrix(oriented), dxObjectLocalMatrix(rotated));
    // Straight ahead with up +y undoes any earlier rotation.
    dxRotateObject(oriented, 0.4f, 0.5f, 0.6f);
    dxOrientObject(oriented, 0, 0, 1, 0, 1, 0);
    ExpectSameMatrix(dxObjectLocalMatrix(oriented),
                     Matrix3D{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}});
}

// The graph itself, also without a device.
using EngineSceneTest = MatrixTest;

TEST_F(EngineSceneTest, FreeingANodeFreesItsSubtreeAndLeavesItsParent) {
    Object3D root = Transform(), branch = Transform(), leaf = Transform(), other = Transform();
    dxAddChildObject(root, branch);
    dxAddChildObject(branch, leaf);
    dxAddChildObject(root, other);
    // A node cannot go below its own descendant.
    dxAddChildObject(leaf, root);
    // Accepting the link would have closed a cycle of root, branch, leaf and root again; the empty
    // handle shows that root still has no parent.
    EXPECT_EQ(dxDescribeObject(root).parent, Object3D{});
    dxFreeObject(branch);
    EXPECT_EQ(dxDescribeObject(branch).kind, ObjectNone);
    EXPECT_EQ(dxDescribeObject(leaf).kind, ObjectNone);
    // Fatal on a mismatch, because the next check indexes the first child.
    ASSERT_EQ(dxDescribeObject(root).children.size(), 1u);
    EXPECT_EQ(dxDescribeObject(root).children[0], other);
    // A freed handle is harmless.
    dxPositionObject(leaf, 1, 2, 3);
    dxAddChildObject(root, leaf);
    EXPECT_EQ(dxDescribeObject(root).children.size(), 1u);
}

TEST_F(EngineSceneTest, ReallocatedMeshKeepsItsPlaceMaterialAndModes) {
    Object3D frame = Transform();
    Object3D mesh =
        made.emplace_back(dxCreateMesh(noScreen, 3, 3, VertexFormatPositionNormalDiffuseUv));
    EXPECT_FALSE(dxDescribeObject(mesh).visible);  // made hidden
    dxAddChildObject(frame, mesh);
    dxPositionObject(mesh, 0, -25, 0);
    dxSetObjectFill(mesh, FillWireframe);
    // Four floats each for diffuse, ambient, specular and emissive, then the power; element 4,
    // checked below, is the first ambient component.
    const float material[17] = {1, 1, 1, 0.2f, 0.1f, 0.1f, 0.1f, 0.2f, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    dxSetObjectMaterial(mesh, material);
    dxReallocateMesh(mesh, 5653, 31104, VertexFormatPositionNormalDiffuseUv);
    ObjectInfo3D info = dxDescribeObject(mesh);
    EXPECT_EQ(info.vertexCount, 5653);
    EXPECT_EQ(info.indexCount, 31104);
    EXPECT_EQ(info.parent, frame);
    EXPECT_FLOAT_EQ(info.position.y, -25);
    EXPECT_EQ(info.fill, FillWireframe);
    EXPECT_FLOAT_EQ(info.material[4], 0.1f);
    // Fatal, since the writes that follow go straight through these pointers.
    ASSERT_NE(dxLockVertexBuffer(mesh), nullptr);
    ASSERT_NE(dxLockIndexBuffer(mesh), nullptr);
    static_cast<uint8_t*>(dxLockVertexBuffer(mesh))[5653 * 36 - 1] = 1;  // the whole buffer
    // The last index slot gets the highest vertex number that 5653 vertices allow.
    dxLockIndexBuffer(mesh)[31103] = 5652;
    dxUnlockIndexBuffer(mesh);
    dxUnlockVertexBuffer(mesh);
    // Only the program's vertex format is known.
    EXPECT_EQ(dxCreateMesh(noScreen, 3, 3, 0x112), Object3D{});
}

TEST_F(MatrixTest, DefaultCameraLooksAtTheOriginFromFiveUnitsBack) {
    Camera3D camera = NewCamera();
    ExpectNear(dxCameraEye(camera), {0, 0, -5});
    Matrix3D view = dxCameraView(camera);
    ExpectNear(Apply(view, {0, 0, 0}), {0, 0, 5});
    Matrix3D viewProjection = Multiply(view, dxCameraProjection(camera));
    // Half the height seen at distance 5, using half the field of view: 5 × tan(22.5°) is about
    // 2.07. With aspect 1 the same value holds for the width.
    float edge = 5 * std::tan(std::numbers::pi_v<float> / 8);  // a quarter-pi field of view
    // Not mirrored: +x shows on the right, +y at the top; depth near 1 .. far 100 to -1 .. 1.
    ExpectNear(Apply(viewProjection, {edge, 0, 0}), {1, 0, Apply(viewProjection, {0, 0, 0}).z});
    ExpectNear(Apply(viewProjection, {0, edge, 0}), {0, 1, Apply(viewProjection, {0, 0, 0}).z});
    // World z of -4 is 1 in front of the eye at -5, the near plane; 95 is 100 in front, the far
    // plane.
    EXPECT_NEAR(Apply(viewProjection, {0, 0, -4}).z, -1, 1e-4f);
    EXPECT_NEAR(Apply(viewProjection, {0, 0, 95}).z, 1, 1e-4f);
    dxSetBackPlane(camera, 1000);
    // The projection is fetched again because viewProjection was computed with the old far plane.
    // World z of 995 is now 1000 from the eye.
    EXPECT_NEAR(Apply(Multiply(dxCameraView(camera), dxCameraProjection(camera)), {0, 0, 995}).z, 1,
                1e-4f);
}

struct MoveCase {
    const char* name;
    Vector3D direction;
    float sideways, forward;
    Vector3D expectedEye;
};

TEST_F(MatrixTest, CameraMovesAlongItsOwnRightAndViewVectors) {
    // Each component of the unit vector along (0, 1, 1), so moving 2 forward adds 2h, about 1.41,
    // to both y and z.
    const float h = std::sqrt(0.5f);
    const MoveCase cases[] = {
        {"looking along +z", {0, 0, 1}, 2, 3, {2, 0, 3}},
        {"looking along +x", {1, 0, 0}, 2, 3, {3, 0, -2}},
        {"looking up and ahead", {0, 1, 1}, 1, 2, {1, 2 * h, 2 * h}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Camera3D camera = NewCamera();
        dxPositionCamera(camera, 0, 0, 0);
        // Directions need not have unit length. Looking along +x with +y up, right is -z, so 2
        // sideways and 3 forward lead to (3, 0, -2).
        dxOrientCamera(camera, c.direction.x, c.direction.y, c.direction.z, 0, 1, 0);
        dxMoveCamera(camera, c.sideways, c.forward);
        ExpectNear(dxCameraEye(camera), c.expectedEye);
        // The direction stays as it was.
        Vector3D eye = dxCameraEye(camera), at = dxCameraLookAt(camera);
        // The look-at point is expected exactly one unit from the eye, hence the comparison with
        // the normalised direction.
        float length = std::hypot(c.direction.x, c.direction.y, c.direction.z);
        ExpectNear({at.x - eye.x, at.y - eye.y, at.z - eye.z},
                   {c.direction.x / length, c.direction.y / length, c.direction.z / length});
    }
}

TEST_F(MatrixTest, CameraHeightMovesEyeAndLookAtTogether) {
    // The 3D View's reset: placed, pointed ahead, pulled back 100, raised to 40.
    Camera3D camera = NewCamera();
    dxPositionCamera(camera, 0, 0, -150);
    dxOrientCamera(camera, 0, 0, 1, 0, 1, 0);
    // A negative forward amount backs away along the view: -150 - 100 gives z = -250.
    dxMoveCamera(camera, 0, -100);
    dxSetCameraY(camera, 40);
    ExpectNear(dxCameraEye(camera), {0, 40, -250});
    ExpectNear(dxCameraLookAt(camera), {0, 40, -249});
    // A point at the eye's new height lands on the view axis, so raising the camera has not tilted
    // it.
    ExpectNear(Apply(dxCameraView(camera), {0, 40, 0}), {0, 0, 250});
    // The height is absolute: added to the previous 40, this would give 37 rather than -3.
    dxSetCameraY(camera, -3);
    ExpectNear(dxCameraEye(camera), {0, -3, -250});
    ExpectNear(dxCameraLookAt(camera), {0, -3, -249});
}

}  // namespace
