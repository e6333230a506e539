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

#include "model/design.h"
#include "model/state.h"
#include "model/units.h"
#include "preview3d/mesh_rings.h"
#include "preview3d/preview3d.h"
#include "windows/windows.h"

int32_t VerticesPerRing = 0;
int32_t MeshVertexCount = 0;
int32_t MeshIndexCount = 0;
MeshVertex* MeshVertices = nullptr;
uint16_t* MeshIndices = nullptr;
int32_t RingBaseVertex = 0;
int32_t MeshIndexPos = 0;
float ModelHeight = 0;

namespace {

int32_t LaneLimitOfTests = RingLaneLimit;

}  // namespace

int32_t MeshRingLanes() {
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && LaneLimitOfTests >= 8) return 8;
#endif
    return 4;
}

void LimitMeshRingLanes(int32_t lanes) { LaneLimitOfTests = lanes; }

namespace {

constexpr uint32_t WhiteDiffuse = 0xFFFFFFFF;
// The blocks and rows the outline table can hold, whatever a template file says.
int32_t UsedBlocks() { return std::clamp(BlockCount, 0, OutlineBlocks); }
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

// The rows of the template's outline (pair 1), one full turn of its own: the template's
// cross-section may have another segment count than the design's.
int32_t TemplateSourceSpan() {
    return std::clamp(TemplateOutlinePointCount, 0, static_cast<int32_t>(CrossSectionRows - 1));
}
constexpr int TemplatePair = 1;

int32_t SectionOf(int32_t block) { return std::clamp(DesignBlocks[block].crossSectionType, 0, 3); }

void WriteVertex(MeshVertex& out, float x, float y, float z, float u, float v) {
    float length = std::sqrt(x * x + y * y + z * z);
    // A position too near the origin keeps its length: the centre of a cap on the baseline
    // gets a zero normal.
    float scale = length >= 0.0001f ? length : 1.0f;
    out = {x, y, z, x / scale, y / scale, z / scale, WhiteDiffuse, u, v};
}

// Rings four lanes wide; see mesh_rings.h.
struct FourLanes {
    using Lanes = FloatLanes4;
#if defined(__SSE2__)
    // Four whole vertices: the normals, then two 4 × 4 transposes that turn the lanes into each
    // vertex's first eight fields, written as two 16-byte stores.
    static void Store(MeshVertex* out, Lanes x, Lanes y, Lanes z, Lanes u, float v) {
        float* o = reinterpret_cast<float*>(out);
        const __m128 px = x, py = y, pz = z;
        const __m128 diffuse = _mm_castsi128_ps(_mm_set1_epi32(int(WhiteDiffuse)));
        // A position shorter than 0.0001 (squared: 1e-8) keeps its length.
        const __m128 shortest = _mm_set1_ps(1e-8f), one = _mm_set1_ps(1.0f);
        const __m128 half = _mm_set1_ps(0.5f), threeHalves = _mm_set1_ps(1.5f);
        __m128 square =
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(px, px), _mm_mul_ps(py, py)), _mm_mul_ps(pz, pz));
        // The estimate of 1 / length refined by one Newton step is good to a few units in the
        // last place of a float, far finer than lighting can show.
        __m128 inverse = _mm_rsqrt_ps(square);
        inverse =
            _mm_mul_ps(inverse, _mm_sub_ps(threeHalves, _mm_mul_ps(_mm_mul_ps(half, square),
                                                                   _mm_mul_ps(inverse, inverse))));
        __m128 longEnough = _mm_cmpge_ps(square, shortest);
        inverse = _mm_or_ps(_mm_and_ps(longEnough, inverse), _mm_andnot_ps(longEnough, one));
        __m128 a0 = px, a1 = py, a2 = pz, a3 = _mm_mul_ps(px, inverse);
        __m128 b0 = _mm_mul_ps(py, inverse), b1 = _mm_mul_ps(pz, inverse), b2 = diffuse, b3 = u;
        _MM_TRANSPOSE4_PS(a0, a1, a2, a3);
        _MM_TRANSPOSE4_PS(b0, b1, b2, b3);
        const __m128 fields[4][2] = {{a0, b0}, {a1, b1}, {a2, b2}, {a3, b3}};
        for (int k = 0; k < 4; ++k) {
            _mm_storeu_ps(o + 9 * k, fields[k][0]);
            _mm_storeu_ps(o + 9 * k + 4, fields[k][1]);
            o[9 * k + 8] = v;
        }
    }
#else
    static void Store(MeshVertex* out, Lanes x, Lanes y, Lanes z, Lanes u, float v) {
        for (int k = 0; k < 4; ++k) WriteVertex(out[k], x[k], y[k], z[k], u[k], v);
    }
#endif
};

// Per-position values of a ring that do not change from row to row, made once for the rings of
// a build instead of once per vertex. Every column holds whole groups of the widest lanes, so
// the last group of a ring reads defined values past the ring's end.
struct RingTables {
    int32_t mode = -1, count = -1, span = -1, petals = 0, templateSpan = -1;
    std::vector<int32_t> sourceRow;    // petal: outline row of vertex j
    std::vector<int32_t> templateRow;  // petal: the row of the template's outline at vertex j
    std::vector<float> heightShare;    // |cos| of the position's angle
    std::vector<float> cosTheta, sinTheta;
    std::vector<uint32_t> absX, absZ;  // polygon: all ones where the quarter turn takes the size
    std::vector<float> u;
    // The outline rows of the ring, one column per pair and coordinate.
    std::vector<float> sectionX[4], sectionZ[4];
    int64_t sectionsOfBuild = -1;
};
RingTables Tables;
int64_t BuildSerial = 0;  // advanced by every build, so each reads the outline afresh
bool Building = false;

// Sizes every column for a ring of count + 1 positions, padded to whole groups of the widest
// lanes, and sets the texture column.
void SizeRingTables(RingTables& t, int32_t count) {
    size_t padded = (size_t(count) + RingLaneLimit) / RingLaneLimit * RingLaneLimit;
    for (auto* column : {&t.heightShare, &t.cosTheta, &t.sinTheta, &t.u}) column->assign(padded, 0);
    t.sourceRow.assign(padded, 0);
    t.templateRow.assign(padded, 0);
    t.absX.assign(padded, 0);
    t.absZ.assign(padded, 0);
    for (int p = 0; p < 4; ++p) {
        t.sectionX[p].assign(padded, 0);
        t.sectionZ[p].assign(padded, 0);
    }
    for (int32_t j = 0; j <= count; ++j) t.u[j] = float(j) / float(count);
}

// A petal ring: the outline row and the height share of each position. A ring reduced to fit
// the limits still runs once around the outline, every (span / count)-th row.
void FillPetalPositions(RingTables& t, int32_t count, int32_t span) {
    for (int32_t j = 0; j <= count; ++j) {
        int32_t row = int32_t(int64_t(j) * span / count);
        t.sourceRow[j] = row;
        // The same share of the turn on the template's outline; without one, a block of the
        // template's kind keeps the design's own cross-section.
        t.templateRow[j] = t.templateSpan > 0 ? int32_t(int64_t(j) * t.templateSpan / count) : row;
        t.heightShare[j] = std::fabs(CosDegrees(float(row) * 360.0f / float(PetalCount)));
    }
}

// A polygon ring: the angle and height share of each position, and which of its radii loses its
// sign, by the quarter turn the position lies in (the closing position takes the first
// quarter's).
void FillPolygonPositions(RingTables& t, int32_t count) {
    for (int32_t j = 0; j <= count; ++j) {
        float a = float(j) * 360.0f / float(count);
        float theta = a + 90.0f - (360.0f / float(count)) / 2.0f;
        t.cosTheta[j] = CosDegrees(theta);
        t.sinTheta[j] = SinDegrees(theta);
        t.heightShare[j] = std::fabs(CosDegrees(a));
        int quarter = j == count ? 0 : a < 90 ? 0 : a < 180 ? 1 : a < 270 ? 2 : 3;
        t.absX[j] = quarter <= 1 ? ~0u : 0u;
        t.absZ[j] = quarter == 1 || quarter == 2 ? ~0u : 0u;
    }
}

// The outline pairs at each petal position, one column per pair and coordinate.
void ReadPetalSections(RingTables& t) {
    for (int p = 0; p < 4; ++p) {
        bool fromTemplate = p == TemplatePair;
        const std::vector<int32_t>& rows = fromTemplate ? t.templateRow : t.sourceRow;
        int pair = fromTemplate && t.templateSpan == 0 ? 0 : p;
        for (int32_t j = 0; j <= t.count; ++j) {
            t.sectionX[p][j] = CrossSectionOutline[rows[j]].pairs[pair][0];
            t.sectionZ[p][j] = CrossSectionOutline[rows[j]].pairs[pair][1];
        }
    }
}

RingTables& TablesFor(int32_t count) {
    int32_t span = TopViewMode == TopViewPetal ? PetalSourceSpan() : count;
    int32_t templateSpan = TopViewMode == TopViewPetal ? TemplateSourceSpan() : 0;
    RingTables& t = Tables;
    if (t.mode != TopViewMode || t.count != count || t.span != span || t.petals != PetalCount ||
        t.templateSpan != templateSpan) {
        t.mode = TopViewMode;
        t.count = count;
        t.span = span;
        t.petals = PetalCount;
        t.templateSpan = templateSpan;
        t.sectionsOfBuild = -1;
        SizeRingTables(t, count);
        if (TopViewMode == TopViewPetal)
            FillPetalPositions(t, count, span);
        else
            FillPolygonPositions(t, count);
    }
    // The outline changes between builds; within one build it is read once.
    if (TopViewMode == TopViewPetal && (!Building || t.sectionsOfBuild != BuildSerial)) {
        ReadPetalSections(t);
        t.sectionsOfBuild = Building ? BuildSerial : -1;
    }
    return t;
}

// What every ring of a build shares, made once a build (and afresh for a ring written outside
// one): within a build none of it changes from ring to ring.
struct RingSetting {
    int64_t build = -1;
    int32_t count = -1;
    const RingTables* tables = nullptr;
    float limit = 0;          // half the side of the square blank
    bool hasHeight = false;   // petal texture rows: the design has a height...
    float textureHeight = 0;  // ... of this many millimetres
    float bottom = 0;         // polygon texture rows: the bottom of the model
    bool flatSides = false, wide = false;
};
RingSetting Setting;

const RingSetting& SettingFor(int32_t count) {
    RingSetting& s = Setting;
    if (Building && s.build == BuildSerial && s.count == count) return s;
    s.tables = &TablesFor(count);
    s.build = Building ? BuildSerial : -1;
    s.count = count;
    s.limit = WoodRadius * float(PixelsPerInch) * MillimetresPerDesignUnit;
    s.hasHeight = DesignHeight != 0;
    s.textureHeight = MillimetresPerPixel * float(DesignHeight);
    s.bottom = OutlinePoints[0][0][OutlineSideRight].y;
    s.flatSides = AllowFlatSides == 1;
    s.wide = MeshRingLanes() == 8;
    return s;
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

// What the triangles of a build depend on: the mesh they are written into, the ring size, the
// rows of every block and the centre hole.
struct IndexLayout {
    int32_t mesh = 0, ring = -1, blocks = -1, hole = -1, indexCount = -1;
    int32_t rows[OutlineBlocks] = {};
    bool operator==(const IndexLayout&) const = default;
};
IndexLayout WrittenIndices;  // the triangles ModelMesh holds

IndexLayout CurrentIndexLayout(int32_t ring) {
    IndexLayout layout;
    layout.mesh = ModelMesh.id;
    layout.ring = ring;
    layout.blocks = UsedBlocks();
    layout.hole = CenterHole != 0;
    layout.indexCount = MeshIndexCount;
    for (int32_t b = 0; b < layout.blocks; ++b) layout.rows[b] = UsedRows(b);
    return layout;
}

}  // namespace

void ForgetMeshTriangles() { WrittenIndices = IndexLayout{}; }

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

namespace {

// A petal ring: the outline pairs of sections A and B blended, scaled by the front and side
// radii, cut back to the blank where flat sides are allowed.
void WritePetalRing(ProfileRing& ring, const RingSetting& setting, const DotPoint& front,
                    const DotPoint& side, float blend, int32_t sectionA, int32_t sectionB) {
    const RingTables& t = *setting.tables;
    // A design without height would give no finite texture row; it then takes the first.
    ring.v = setting.hasHeight ? 1.0f - side.y / setting.textureHeight : 1.0f;
    ring.flatSides = setting.flatSides;
    ring.xa = t.sectionX[sectionA].data();
    ring.za = t.sectionZ[sectionA].data();
    ring.xb = t.sectionX[sectionB].data();
    ring.zb = t.sectionZ[sectionB].data();
    // The outline is held in units in which 100 stands for the profile radius.
    ring.frontScale = front.x / 100.0f;
    ring.sideScale = side.x / 100.0f;
    ring.top = front.y;
    ring.rise = front.y - side.y;
    ring.blend = blend;
    ring.blends = sectionA != sectionB;
#if defined(__x86_64__)
    if (setting.wide) return WritePetalRingWide(ring);
#endif
    WritePetalRingLanes<FourLanes>(ring);
}

// A polygon ring: the side and front radii turned by each position's angle, always cut back to
// the blank.
void WritePolygonRing(ProfileRing& ring, const RingSetting& setting, const DotPoint& front,
                      const DotPoint& side) {
    const RingTables& t = *setting.tables;
    ring.v = ModelHeight != 0.0f ? 1.0f - (side.y - setting.bottom) / ModelHeight : 1.0f;
    ring.flatSides = true;
    ring.cosTheta = t.cosTheta.data();
    ring.sinTheta = t.sinTheta.data();
    ring.absX = t.absX.data();
    ring.absZ = t.absZ.data();
    ring.sideRadius = side.x;
    ring.frontRadius = front.x;
    ring.absSide = std::fabs(side.x);
    ring.absFront = std::fabs(front.x);
    ring.top = side.y;
    ring.rise = side.y - front.y;
#if defined(__x86_64__)
    if (setting.wide) return WritePolygonRingWide(ring);
#endif
    WritePolygonRingLanes<FourLanes>(ring);
}

}  // namespace

void WriteProfileRing(int32_t block, int32_t row, int32_t base, int32_t count, float blend,
                      int32_t sectionA, int32_t sectionB) {
    if (TopViewMode != TopViewPetal && TopViewMode != TopViewPolygon) return;
    const DotPoint& front = OutlinePoints[row][block][OutlineFrontRight];
    const DotPoint& side = OutlinePoints[row][block][OutlineSideRight];
    const RingSetting& setting = SettingFor(count);
    // Only the fields of the ring's kind are set: clearing the whole record for every ring
    // cost more than writing some of its vertices.
    ProfileRing ring;
    ring.out = MeshVertices + base;
    ring.n = count + 1;
    ring.u = setting.tables->u.data();
    ring.share = setting.tables->heightShare.data();
    ring.limit = setting.limit;
    if (TopViewMode == TopViewPetal)
        WritePetalRing(ring, setting, front, side, blend, sectionA, sectionB);
    else
        WritePolygonRing(ring, setting, front, side);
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
    int32_t k = 0;
#if defined(__x86_64__)
    if (MeshRingLanes() == 8) {
        WriteStripIndicesWide(out, offsets, 6 * count, first);
        k = 6 * count;
    }
#endif
    for (; k < 6 * count; ++k) out[k] = uint16_t(first + offsets[k]);
    MeshIndexPos += 6 * count;
}

void WriteClosingStrip(int32_t first, int32_t last, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        WriteTriangle(uint16_t(first + i), uint16_t(first + i + 1), uint16_t(last + i));
        WriteTriangle(uint16_t(first + i + 1), uint16_t(last + i + 1), uint16_t(last + i));
    }
}

namespace {

// Makes ModelMesh with its texture on the first build; sizes it afresh on every later one.
void PrepareModelMesh() {
    if (MeshCreated == 1) {
        dxReallocateMesh(ModelMesh, MeshVertexCount, MeshIndexCount,
                         VertexFormatPositionNormalDiffuseUv);
        return;
    }
    ModelMesh = dxCreateMesh(PreviewScreen, MeshVertexCount, MeshIndexCount,
                             VertexFormatPositionNormalDiffuseUv);
    ForgetMeshTriangles();
    dxLoadObjectTexture(ModelMesh, 0, GetProgramFilesPath() + DefaultTextureFile, 0);
    dxAddChildObject(ModelFrame, ModelMesh);
    MeshCreated = 1;
}

// The rings of block b of a ring size r, and, when writeIndices, the strips between them. Below
// the first block and above the last of a design without centre hole, a ring on the axis closes
// the model with a cap.
void WriteBlockRings(int32_t b, int32_t r, bool writeIndices) {
    const int32_t blocks = UsedBlocks(), s = UsedRows(b);
    const bool hole = CenterHole != 0, last = b == blocks - 1;
    // The block's profile rows lie a table row apart; asking for them all now keeps every ring
    // from waiting for its own.
    for (int32_t row = 0; row <= s; ++row) __builtin_prefetch(&OutlinePoints[row][b][0]);
    if (b == 0 && !hole) {
        WriteAxisRing(RingBaseVertex, OutlinePoints[0][0][OutlineSideRight].y, r);
        RingBaseVertex += r;
    }
    // A block whose next block has another cross-section changes shape row by row into the
    // next one's, so the two meet without a step.
    int32_t a = SectionOf(b), sectionB = a;
    bool blends = false;
    if (!last && DesignBlocks[b + 1].crossSectionType != DesignBlocks[b].crossSectionType) {
        sectionB = SectionOf(b + 1);
        blends = s > 0;
    }
    auto blendOf = [&](int32_t row) { return blends ? float(row) / float(s) : 0.0f; };

    WriteProfileRing(b, 0, RingBaseVertex, r, blendOf(0), a, sectionB);
    RingBaseVertex += r + 1;
    if (b == 0 && !hole && writeIndices)
        WriteBottomCap(RingBaseVertex - r - 1, RingBaseVertex - 2 * r - 1, r);
    for (int32_t row = 1; row <= s; ++row) {
        WriteProfileRing(b, row, RingBaseVertex, r, blendOf(row), a, sectionB);
        RingBaseVertex += r + 1;
        if (writeIndices) WriteRingStrip(RingBaseVertex - r - 1, RingBaseVertex - 2 * r - 2, r);
    }
    if (last && !hole) {
        WriteAxisRing(RingBaseVertex, OutlinePoints[s][b][OutlineSideRight].y, r);
        if (writeIndices) WriteTopCap(RingBaseVertex, RingBaseVertex - r - 1, r);
    }
}

// Where and how the 3D View shows ModelMesh: 25 units below its frame's origin, turned by the
// model's spin, lit and smoothly shaded.
void PlaceModelMesh() {
    dxPositionObject(ModelMesh, 0, -25, 0);
    dxRotateObject(ModelMesh, 0, ModelSpinAngle, 0);
    dxSetObjectShading(ModelMesh, ShadeSmooth);
    dxEnableObjectLighting(ModelMesh, 1);
    dxUseVertexColor(ModelMesh, 0);
    dxSetObjectVisible(ModelMesh, 1);
}

}  // namespace

void BuildModelMesh() {
    MeshCounts counts = ComputeMeshCounts();
    int32_t r = counts.ringSize;
    VerticesPerRing = r;
    MeshVertexCount = counts.vertexCount;
    MeshIndexCount = counts.indexCount;
    PrepareModelMesh();

    // The triangles depend only on the layout of the rings; when the mesh already holds those
    // of this layout (every drag step and most edits), they are neither written nor handed to
    // the device again.
    IndexLayout layout = CurrentIndexLayout(r);
    const bool writeIndices = !(layout == WrittenIndices);
    MeshVertices = static_cast<MeshVertex*>(dxLockVertexBuffer(ModelMesh));
    MeshIndices = writeIndices ? dxLockIndexBuffer(ModelMesh) : nullptr;
    RingBaseVertex = 0;
    MeshIndexPos = writeIndices ? 0 : MeshIndexCount;

    ComputeDesignExtents();
    ModelHeight = float(DesignHeight - DesignMinHeight) * MillimetresPerPixel;

    ++BuildSerial;
    Building = true;
    if (MeshVertices && (MeshIndices || !writeIndices) && r > 0) {
        const int32_t blocks = UsedBlocks();
        for (int32_t b = 0; b < blocks; ++b) WriteBlockRings(b, r, writeIndices);
        if (CenterHole != 0 && writeIndices) WriteClosingStrip(0, RingBaseVertex - r - 1, r);
    }
    Building = false;

    if (writeIndices) {
        dxUnlockIndexBuffer(ModelMesh);
        // Only a complete write counts as the mesh's triangles.
        WrittenIndices = MeshIndices && MeshVertices ? layout : IndexLayout{};
    }
    dxUnlockVertexBuffer(ModelMesh);
    MeshVertices = nullptr;
    MeshIndices = nullptr;
    PlaceModelMesh();
}
