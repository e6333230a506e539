// The mesh of the turned object: one ring of vertices per evaluated profile row of every block,
// consecutive rings joined by strips, the ends closed by caps (or, with a centre hole, the last
// ring joined to the first). Rebuilt whole after every change of the design.
#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

#include "app/app.h"
#include "model/state.h"
#include "model/windows.h"
#include "preview3d/preview3d.h"

int32_t VerticesPerRing = 0;
int32_t MeshVertexCount = 0;
int32_t MeshIndexCount = 0;
MeshVertex* MeshVertices = nullptr;
uint16_t* MeshIndices = nullptr;
int32_t RingBaseVertex = 0;
int32_t MeshIndexPos = 0;
float ModelHeight = 0;

namespace {

constexpr uint32_t WhiteDiffuse = 0xFFFFFFFF;
constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

float CosDegrees(float degrees) {
    return std::cos(degrees * DegreesToRadians);
}
float SinDegrees(float degrees) {
    return std::sin(degrees * DegreesToRadians);
}

// The blocks and rows the outline table can hold, whatever a template file says.
int32_t UsedBlocks() {
    return std::clamp(BlockCount, 0, OutlineBlocks);
}
int32_t UsedRows(int32_t block) {
    return std::clamp(DesignBlocks[block].profileSegments, 0, OutlineRows - 1);
}

// The ring the design asks for before any limit: a petal ring has one vertex per outline row.
int64_t RequestedRing() {
    if (TopViewMode == TopViewPetal)
        return int64_t(PetalCount) * 2 * int64_t(DesignBlocks[0].crossSectionSegments);
    return PetalCount;
}

// Rows of CrossSectionOutline that a petal ring runs over: one full turn, within the table.
int32_t PetalSourceSpan() {
    return int32_t(std::clamp<int64_t>(RequestedRing(), 0, CrossSectionRows - 1));
}

int32_t SectionOf(int32_t block) {
    return std::clamp(DesignBlocks[block].crossSectionType, 0, 3);
}

void WriteVertex(MeshVertex& out, float x, float y, float z, float u, float v) {
    float length = std::sqrt(x * x + y * y + z * z);
    // A position too near the origin keeps its length: the centre of a cap on the baseline
    // gets a zero normal.
    float scale = length >= 0.0001f ? length : 1.0f;
    out = {x, y, z, x / scale, y / scale, z / scale, WhiteDiffuse, u, v};
}

// Per-position values of a ring that do not change from row to row, made once for the rings of
// a build instead of once per vertex, and the columns of the ring being written. The ring is
// computed column by column (x of every vertex, then y, ...) so the compiler can work on several
// vertices at once.
struct RingTables {
    int32_t mode = -1, count = -1, span = -1, petals = 0;
    std::vector<int32_t> sourceRow;  // petal: outline row of vertex j
    std::vector<float> heightShare;  // |cos| of the position's angle
    std::vector<float> cosTheta, sinTheta;
    std::vector<uint8_t> absX, absZ;  // polygon: the quarter turn takes that radius's size
    std::vector<float> u;
    // The outline rows of the ring, one column per pair and coordinate.
    std::vector<float> sectionX[4], sectionZ[4];
    int64_t sectionsOfBuild = -1;
    // The position columns of the ring being written.
    std::vector<float> x, y, z;
};
RingTables Tables;
int64_t BuildSerial = 0;  // advanced by every build, so each reads the outline afresh
bool Building = false;

RingTables& TablesFor(int32_t count) {
    int32_t span = TopViewMode == TopViewPetal ? PetalSourceSpan() : count;
    RingTables& t = Tables;
    if (t.mode != TopViewMode || t.count != count || t.span != span || t.petals != PetalCount) {
        t.mode = TopViewMode;
        t.count = count;
        t.span = span;
        t.petals = PetalCount;
        t.sectionsOfBuild = -1;
        size_t n = size_t(count) + 1;
        for (auto* column : {&t.heightShare, &t.cosTheta, &t.sinTheta, &t.u, &t.x, &t.y, &t.z})
            column->assign(n, 0);
        t.sourceRow.assign(n, 0);
        t.absX.assign(n, 0);
        t.absZ.assign(n, 0);
        for (int p = 0; p < 4; ++p) {
            t.sectionX[p].assign(n, 0);
            t.sectionZ[p].assign(n, 0);
        }
        for (int32_t j = 0; j <= count; ++j) {
            t.u[j] = float(j) / float(count);
            if (TopViewMode == TopViewPetal) {
                // A ring reduced to fit the limits still runs once around the outline, every
                // (span / count)-th row.
                int32_t row = int32_t(int64_t(j) * span / count);
                t.sourceRow[j] = row;
                t.heightShare[j] = std::fabs(CosDegrees(float(row) * 360.0f / float(PetalCount)));
            } else {
                float a = float(j) * 360.0f / float(count);
                float theta = a + 90.0f - (360.0f / float(count)) / 2.0f;
                t.cosTheta[j] = CosDegrees(theta);
                t.sinTheta[j] = SinDegrees(theta);
                t.heightShare[j] = std::fabs(CosDegrees(a));
                // Which radius loses its sign depends on the quarter turn the vertex lies in;
                // the closing vertex takes the first quarter's.
                int quarter = j == count ? 0 : a < 90 ? 0 : a < 180 ? 1 : a < 270 ? 2 : 3;
                t.absX[j] = quarter <= 1;
                t.absZ[j] = quarter == 1 || quarter == 2;
            }
        }
    }
    // The outline changes between builds; within one build it is read once.
    if (TopViewMode == TopViewPetal && (!Building || t.sectionsOfBuild != BuildSerial)) {
        for (int p = 0; p < 4; ++p) {
            for (int32_t j = 0; j <= count; ++j) {
                t.sectionX[p][j] = CrossSectionOutline[t.sourceRow[j]].pairs[p][0];
                t.sectionZ[p][j] = CrossSectionOutline[t.sourceRow[j]].pairs[p][1];
            }
        }
        t.sectionsOfBuild = Building ? BuildSerial : -1;
    }
    return t;
}

// A coordinate of the square blank: beyond ±limit it is cut back to the blank's side.
float LimitToBlank(float value, float limit) {
    return std::min(std::max(value, -limit), limit);
}

// The columns of a petal ring: the outline's pairs blended and scaled by the profile radii, the
// heights between the front and the side profile.
void PetalColumns(int32_t n, const float* __restrict xa, const float* __restrict za,
                  const float* __restrict xb, const float* __restrict zb,
                  const float* __restrict share, float fx, float fz, float yf, float ys,
                  float blend, float* __restrict x, float* __restrict y, float* __restrict z) {
    for (int32_t j = 0; j < n; ++j) {
        x[j] = fx * (xa[j] + (xb[j] - xa[j]) * blend);
        z[j] = fz * (za[j] + (zb[j] - za[j]) * blend);
        y[j] = yf - share[j] * (yf - ys);
    }
}

void LimitColumnsToBlank(int32_t n, float limit, float* __restrict x, float* __restrict z) {
    for (int32_t j = 0; j < n; ++j) {
        x[j] = LimitToBlank(x[j], limit);
        z[j] = LimitToBlank(z[j], limit);
    }
}

#if defined(__SSE2__)
// Four whole vertices from their positions and u: the normals, then two 4 × 4 transposes that
// turn the columns into each vertex's first eight fields, written as two 16-byte stores.
inline void StoreFour(float* o, __m128 px, __m128 py, __m128 pz, __m128 u, float v) {
    const __m128 diffuse = _mm_castsi128_ps(_mm_set1_epi32(int(WhiteDiffuse)));
    // A position shorter than 0.0001 (squared: 1e-8) keeps its length.
    const __m128 shortest = _mm_set1_ps(1e-8f), one = _mm_set1_ps(1.0f);
    const __m128 half = _mm_set1_ps(0.5f), threeHalves = _mm_set1_ps(1.5f);
    __m128 square =
        _mm_add_ps(_mm_add_ps(_mm_mul_ps(px, px), _mm_mul_ps(py, py)), _mm_mul_ps(pz, pz));
    // The estimate of 1 / length refined by one Newton step is good to a few units in the last
    // place of a float, far finer than lighting can show.
    __m128 inverse = _mm_rsqrt_ps(square);
    inverse = _mm_mul_ps(
        inverse, _mm_sub_ps(threeHalves,
                            _mm_mul_ps(_mm_mul_ps(half, square), _mm_mul_ps(inverse, inverse))));
    __m128 longEnough = _mm_cmpge_ps(square, shortest);
    inverse = _mm_or_ps(_mm_and_ps(longEnough, inverse), _mm_andnot_ps(longEnough, one));
    __m128 a0 = px, a1 = py, a2 = pz, a3 = _mm_mul_ps(px, inverse);
    __m128 b0 = _mm_mul_ps(py, inverse), b1 = _mm_mul_ps(pz, inverse), b2 = diffuse, b3 = u;
    _MM_TRANSPOSE4_PS(a0, a1, a2, a3);
    _MM_TRANSPOSE4_PS(b0, b1, b2, b3);
    _mm_storeu_ps(o + 0, a0);
    _mm_storeu_ps(o + 4, b0);
    o[8] = v;
    _mm_storeu_ps(o + 9, a1);
    _mm_storeu_ps(o + 13, b1);
    o[17] = v;
    _mm_storeu_ps(o + 18, a2);
    _mm_storeu_ps(o + 22, b2);
    o[26] = v;
    _mm_storeu_ps(o + 27, a3);
    _mm_storeu_ps(o + 31, b3);
    o[35] = v;
}
#endif

// The vertices of a ring from its position columns: normals, the white diffuse value, u from
// the tables and one v for the whole ring.
void StoreRing(const RingTables& t, MeshVertex* out, int32_t n, float v) {
    const float* x = t.x.data();
    const float* y = t.y.data();
    const float* z = t.z.data();
    const float* u = t.u.data();
    int32_t j = 0;
#if defined(__SSE2__)
    for (; j + 4 <= n; j += 4)
        StoreFour(reinterpret_cast<float*>(out + j), _mm_loadu_ps(x + j), _mm_loadu_ps(y + j),
                  _mm_loadu_ps(z + j), _mm_loadu_ps(u + j), v);
#endif
    for (; j < n; ++j) WriteVertex(out[j], x[j], y[j], z[j], u[j], v);
}

// Index offsets of a strip from its current ring, kept for the strips of a build: a strip is
// then one add over the whole row of indices (arithmetic modulo 2^16 gives the right vertex
// numbers, which all lie below 65,536).
struct StripPattern {
    int32_t delta = 0, count = -1;
    std::vector<uint16_t> offsets;
};
StripPattern Strip;

const StripPattern& StripFor(int32_t delta, int32_t count) {
    StripPattern& s = Strip;
    if (s.delta == delta && s.count == count) return s;
    s.delta = delta;
    s.count = count;
    s.offsets.resize(size_t(count) * 6);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t triangle[6] = {i, i + 1, delta + i, i + 1, delta + i + 1, delta + i};
        for (int k = 0; k < 6; ++k) s.offsets[size_t(i) * 6 + k] = uint16_t(triangle[k]);
    }
    return s;
}

void WriteTriangle(uint16_t a, uint16_t b, uint16_t c) {
    uint16_t* out = MeshIndices + MeshIndexPos;
    out[0] = a;
    out[1] = b;
    out[2] = c;
    MeshIndexPos += 3;
}

}  // namespace

MeshCounts ComputeMeshCounts() {
    MeshCounts counts{0, 0, 0, 0};
    int32_t blocks = UsedBlocks();
    int64_t requested = RequestedRing();
    if (blocks == 0 || requested < 1) return counts;
    int64_t rings = 0, strips = 0;
    for (int32_t b = 0; b < blocks; ++b) {
        rings += UsedRows(b) + 1;
        strips += UsedRows(b);
    }
    bool hole = CenterHole != 0;
    // (R + 1) × rings + 2R (axis rings) vertices must stay within 16-bit vertex numbers.
    int64_t fit = hole ? MeshVertexLimit / rings - 1 : (MeshVertexLimit - rings) / (rings + 2);
    int64_t source = TopViewMode == TopViewPetal ? PetalSourceSpan() : requested;
    int64_t r = std::min(source, fit);
    if (r < 1) return counts;
    counts.ringSize = int32_t(r);
    counts.sourceRing = int32_t(source);
    counts.vertexCount = int32_t((r + 1) * rings + (hole ? 0 : 2 * r));
    counts.indexCount = int32_t(6 * r * strips + 6 * r);
    return counts;
}

void WriteAxisRing(int32_t base, float height, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        WriteVertex(MeshVertices[base + i], 0, height, 0, (float(i) + 0.5f) / float(count), 0.75f);
}

void WriteProfileRing(int32_t block, int32_t row, int32_t base, int32_t count, float blend,
                      int32_t sectionA, int32_t sectionB) {
    if (TopViewMode != TopViewPetal && TopViewMode != TopViewPolygon) return;
    const DotPoint& front = OutlinePoints[row][block][OutlineFrontRight];
    const DotPoint& side = OutlinePoints[row][block][OutlineSideRight];
    const float rf = front.x, yf = front.y, rs = side.x, ys = side.y;
    const float limit = WoodRadius * float(PixelsPerInch) * 0.3175f;
    RingTables& t = TablesFor(count);
    const int32_t n = count + 1;
    float* x = t.x.data();
    float* y = t.y.data();
    float* z = t.z.data();
    const float* share = t.heightShare.data();
    float v;

    if (TopViewMode == TopViewPetal) {
        // A design without height would give no finite texture row; it then takes the first.
        v = DesignHeight != 0 ? 1.0f - ys / (MillimetresPerPixel * float(DesignHeight)) : 1.0f;
        // The outline is held in units in which 100 stands for the profile radius.
        PetalColumns(n, t.sectionX[sectionA].data(), t.sectionZ[sectionA].data(),
                     t.sectionX[sectionB].data(), t.sectionZ[sectionB].data(), share, rf / 100.0f,
                     rs / 100.0f, yf, ys, blend, x, y, z);
        if (AllowFlatSides == 1) LimitColumnsToBlank(n, limit, x, z);
    } else {
        float bottom = OutlinePoints[0][0][OutlineSideRight].y;
        v = ModelHeight != 0.0f ? 1.0f - (ys - bottom) / ModelHeight : 1.0f;
        const float absRs = std::fabs(rs), absRf = std::fabs(rf);
        for (int32_t j = 0; j < n; ++j) {
            float sx = t.absX[j] ? absRs : rs;
            float sz = t.absZ[j] ? absRf : rf;
            x[j] = LimitToBlank(sx * t.cosTheta[j], limit);
            z[j] = LimitToBlank(sz * t.sinTheta[j], limit);
            y[j] = ys - share[j] * (ys - yf);
        }
    }
    StoreRing(t, MeshVertices + base, n, v);
}

void WriteBottomCap(int32_t ring, int32_t axis, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        WriteTriangle(uint16_t(axis + i), uint16_t(ring + i), uint16_t(ring + i + 1));
}

void WriteTopCap(int32_t axis, int32_t ring, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        WriteTriangle(uint16_t(axis + i), uint16_t(ring + i + 1), uint16_t(ring + i));
}

void WriteRingStrip(int32_t current, int32_t previous, int32_t count) {
    const StripPattern& pattern = StripFor(previous - current, count);
    uint16_t* out = MeshIndices + MeshIndexPos;
    const uint16_t* offsets = pattern.offsets.data();
    const uint16_t first = uint16_t(current);
    for (int32_t k = 0; k < 6 * count; ++k) out[k] = uint16_t(first + offsets[k]);
    MeshIndexPos += 6 * count;
}

void WriteClosingStrip(int32_t first, int32_t last, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        WriteTriangle(uint16_t(first + i), uint16_t(first + i + 1), uint16_t(last + i));
        WriteTriangle(uint16_t(first + i + 1), uint16_t(last + i + 1), uint16_t(last + i));
    }
}

void BuildModelMesh() {
    MeshCounts counts = ComputeMeshCounts();
    int32_t r = counts.ringSize;
    VerticesPerRing = r;
    MeshVertexCount = counts.vertexCount;
    MeshIndexCount = counts.indexCount;

    if (MeshCreated == 1) {
        dxReallocateMesh(ModelMesh, MeshVertexCount, MeshIndexCount,
                         VertexFormatPositionNormalDiffuseUv);
    } else {
        ModelMesh = dxCreateMesh(PreviewScreen, MeshVertexCount, MeshIndexCount,
                                 VertexFormatPositionNormalDiffuseUv);
        dxLoadObjectTexture(ModelMesh, 0, GetStartPath() + DefaultTextureFile, 0);
        dxAddChildObject(ModelFrame, ModelMesh);
        MeshCreated = 1;
    }

    MeshVertices = static_cast<MeshVertex*>(dxLockVertexBuffer(ModelMesh));
    MeshIndices = dxLockIndexBuffer(ModelMesh);
    RingBaseVertex = 0;
    MeshIndexPos = 0;

    ComputeDesignExtents();
    ModelHeight = float(DesignHeight - DesignMinHeight) * MillimetresPerPixel;

    bool hole = CenterHole != 0;
    int32_t blocks = UsedBlocks();
    ++BuildSerial;
    Building = true;
    if (MeshVertices && MeshIndices && r > 0) {
        for (int32_t b = 0; b < blocks; ++b) {
            int32_t s = UsedRows(b);
            bool last = b == blocks - 1;
            if (b == 0 && !hole) {
                WriteAxisRing(RingBaseVertex, OutlinePoints[0][0][OutlineSideRight].y, r);
                RingBaseVertex += r;
            }
            // A block whose next block has another cross-section changes shape row by row
            // into the next one's, so the two meet without a step.
            int32_t a = SectionOf(b), sectionB = a;
            bool blends = false;
            if (!last && DesignBlocks[b + 1].crossSectionType != DesignBlocks[b].crossSectionType) {
                sectionB = SectionOf(b + 1);
                blends = s > 0;
            }
            auto blendOf = [&](int32_t row) { return blends ? float(row) / float(s) : 0.0f; };

            WriteProfileRing(b, 0, RingBaseVertex, r, blendOf(0), a, sectionB);
            RingBaseVertex += r + 1;
            if (b == 0 && !hole)
                WriteBottomCap(RingBaseVertex - r - 1, RingBaseVertex - 2 * r - 1, r);
            for (int32_t row = 1; row <= s; ++row) {
                WriteProfileRing(b, row, RingBaseVertex, r, blendOf(row), a, sectionB);
                RingBaseVertex += r + 1;
                WriteRingStrip(RingBaseVertex - r - 1, RingBaseVertex - 2 * r - 2, r);
            }
            if (last && !hole) {
                WriteAxisRing(RingBaseVertex, OutlinePoints[s][b][OutlineSideRight].y, r);
                WriteTopCap(RingBaseVertex, RingBaseVertex - r - 1, r);
            }
        }
        if (hole) WriteClosingStrip(0, RingBaseVertex - r - 1, r);
    }
    Building = false;

    dxUnlockIndexBuffer(ModelMesh);
    dxUnlockVertexBuffer(ModelMesh);
    MeshVertices = nullptr;
    MeshIndices = nullptr;

    dxPositionObject(ModelMesh, 0, -25, 0);
    dxRotateObject(ModelMesh, 0, ModelSpinAngle, 0);
    dxSetObjectShading(ModelMesh, ShadeSmooth);
    dxEnableObjectLighting(ModelMesh, 1);
    dxUseVertexColor(ModelMesh, 0);
    dxSetObjectVisible(ModelMesh, 1);
}
