// Design generation: the program's random generator, new random designs and random blocks, the
// cross-section that start-up makes, and the Profile Smoothness and Number of Blocks dialogs.
#pragma once

#include <cstdint>

#include "platform/toolkit.h"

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

// ---- Profile Smoothness and Number of Blocks (modeless) -----------------------------------------

extern DialogRecord ProfileSmoothnessDialog;
extern const DialogLayout ProfileSmoothnessLayout;
constexpr int SmoothnessSlider = 408, SmoothnessBox = 409, ApplyToLabel = 410,
              SelectedBlockOnlyRadio = 411, AllBlocksRadio = 412, SelectedAndAboveRadio = 413,
              SelectedAndBelowRadio = 414, CurrentDesignOnlyRadio = 423, AllDesignsRadio = 424;
// Both dialogs' OK and Cancel.
constexpr int ProfileDialogOkButton = 415, ProfileDialogCancelButton = 416;
// Its handler: the slider and the box preview the selected block's segments at once; OK applies
// them to the chosen blocks (and to new designs); Cancel puts back what the preview changed.
int ProfileSmoothnessDialogProc();
// Writes the slider's segments into the blocks ApplyScope names, sets NewDesignSmoothness and
// redraws the Front View and the side profile.
void ApplyProfileSmoothness();

extern DialogRecord BlockCountDialog;
extern const DialogLayout BlockCountLayout;
constexpr int BlockCountSlider = 418, BlockCountBox = 419, MaximumRadio = 420, MinimumRadio = 421,
              ExactlyRadio = 422;
// Its handler: the slider and the box set the block count of new designs at once, the radio
// buttons how it is used; OK makes a new design; Cancel puts back the count of the opening.
int BlockCountDialogProc();
