// Design generation: the design's cross-section (its petal dots, their mirror image and polar
// form, and the sector they keep to) and the template's outline in a profile view.
#pragma once

#include <cstdint>

#include "platform/toolkit.h"

// ---- Cross-section ------------------------------------------------------------------------------

// The start-up cross-section: a random petal, then the straight side of the regular polygon.
void NewCrossSection();
// Mirrors a block's top-view dots to the left and writes their polar form into the next block.
void MirrorCrossSectionDots(int32_t block);
// Angle in degrees, in (0, 360], of (x, y) about (cx, cy) in the top view's y-down coordinates.
float PointAngle(float x, float y, float cx, float cy);
// Moves top-view dot dotNumber - 1 onto the petal's right sector edge, keeping its radius.
void SnapDotToSectorEdge(int32_t block, int32_t side, int32_t dotNumber);
// Moves right dots 1 to 3 of a view by the offset from (x, y) to right dot 4; flag unused.
void ShiftCrossSectionMiddleDots(int32_t block, int32_t view, int32_t flag, float x, float y);

// ---- Template in the profile views --------------------------------------------------------------

// Draws the template's outline into a profile view (0 front, 1 side) at the template's location.
void DrawTemplateProfile(WindowRecord& window, int32_t view);
// Evaluates and draws one side of a template block with its screen origin and x sign.
void DrawTemplateBlockCurve(WindowRecord& window, int32_t view, int32_t dotCount, int32_t segments,
                            int32_t block, int32_t side, int32_t originX, int32_t originY,
                            int32_t sign);
