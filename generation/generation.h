// Design generation: the program's random generator, new random designs and random blocks, and
// the cross-section that start-up makes.
#pragma once

#include <cstdint>

// ---- Random numbers
// ------------------------------------------------------------------------------

// A whole number from 0 to n inclusive (from n to 0 when n is negative).
int32_t RandomInt(int32_t n);
// A real from 0 up to, not including, a (from a up to 0 when a is negative).
float RandomFloat(float a);
// Seeds the generator; without it the first draw seeds it from the clock.
void SeedRandom(uint32_t seed);

// ---- Designs
// -------------------------------------------------------------------------------------

// A new random design, repainted, turned into the 3D model and saved as an undo snapshot.
void NewDesign();
// A new design asked for from a view window (0 front, 1 side), shown at once.
void NewDesignForView(int32_t view);
// Writes a random design into one view and side of the profile, every coordinate times sign.
void GenerateRandomDesign(int32_t view, int32_t side, int32_t sign);
// A new random shape for one block; no repaint, no snapshot.
void RandomizeBlock(int32_t view, int32_t side, int32_t sign, int32_t block);
// Copies the side profile's right dots to the front profile and mirrors both to the left.
void CopySideProfileToOthers();

// ---- Cross-section ------------------------------------------------------------------------------

// The start-up cross-section: a random petal, then the straight side of the regular polygon.
void NewCrossSection();
