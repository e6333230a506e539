// Geometry of the cross-section seen along the turning axis: the angle of a point about the axis,
// the petal's mirror image and polar form, the sector edge its dots keep to, and the straight side
// of the regular polygon that a loaded design's cross-section starts from.
#pragma once

#include <cstdint>

#include "model/records.h"

// The top-view point at an angle (degrees, counted towards the top of the view) and radius.
DotPoint PolarPoint(float angle, float radius);
// Angle in degrees, in (0, 360], of (x, y) about (cx, cy) in the top view's y-down coordinates.
float PointAngle(float x, float y, float cx, float cy);
// The same angle of a point of the template's cross-section.
float TemplatePointAngle(float x, float y, float cx, float cy);
// Mirrors a block's top-view dots to the left and writes their polar form into the next block.
void MirrorCrossSectionDots(int32_t block);
// The same for the template's cross-section: mirrored in template block 0, polar form in block 1.
void MirrorTemplateCrossSectionDots();
// Writes petal `petal` of a cross-section into block 2's top-view dots of its table (the design's
// or the template's) from block 1's polar form: whole-unit radii, turned by `petal` sectors.
void RotatePetal(BlockRecord* blocks, int32_t petal, float sector);
// Moves top-view dot dotNumber - 1 onto the petal's right sector edge, keeping its radius.
void SnapDotToSectorEdge(int32_t block, int32_t side, int32_t dotNumber);
// Moves right dots 1 to 3 of a view by the offset from (x, y) to right dot 4. The flag is not
// used; callers pass 1.
void ShiftCrossSectionMiddleDots(int32_t block, int32_t view, int32_t flag, float x, float y);
// The angle of the right edge of petal 0's sector, which is centred straight up.
float SectorEdgeAngle();
// The end of the straight side from the top corner of the regular polygon of radius 100 with
// PetalCount corners to the middle of its first side.
DotPoint PolygonSideEnd();
