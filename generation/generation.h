// Design generation: the program's random generator, new random designs and random blocks, the
// cross-section that start-up makes, templates, patterns with their Pattern Design window, and
// the Profile Smoothness and Number of Blocks dialogs.
#pragma once

#include <cstdint>

struct DialogRecord;
struct DialogLayout;

// ---- Random numbers -----------------------------------------------------------------------------

// A whole number from 0 to n inclusive (from n to 0 when n is negative).
int32_t RandomInt(int32_t n);
// A real from 0 up to, not including, a (from a up to 0 when a is negative).
float RandomFloat(float a);
// Seeds the generator; without it the first draw seeds it from the clock.
void SeedRandom(uint32_t seed);

// ---- Designs ------------------------------------------------------------------------------------

// A new random design, repainted, turned into the 3D model and saved as an undo snapshot.
void NewDesign();
// A new design asked for from a view window (0 front, 1 side), shown at once.
void NewDesignForView(int32_t view);
// Writes a random design into one view and side of the profile, every coordinate times sign;
// while a pattern is active the design comes from the pattern instead.
void GenerateRandomDesign(int32_t view, int32_t side, int32_t sign);
// A new random shape for one block (within its pattern row while a pattern is active); no
// repaint, no snapshot.
void RandomizeBlock(int32_t view, int32_t side, int32_t sign, int32_t block);
// Copies the side profile's right dots to the front profile and mirrors both to the left.
void CopySideProfileToOthers();

// ---- Cross-section ------------------------------------------------------------------------------

// The start-up cross-section: a random petal, then the straight side of the regular polygon.
void NewCrossSection();

// ---- Templates ----------------------------------------------------------------------------------

// Menu "Open Template": asks for a design file and reads it into the template; true when the file
// gave the template its blocks. No repaint.
bool OpenTemplate();
// Menu "Swap Template with Design": exchanges their blocks and cross-sections and recomputes both
// polar forms; false, changing nothing, while the template has no blocks. No repaint.
bool SwapTemplateWithDesign();

// ---- Patterns -----------------------------------------------------------------------------------

// Pairs design block i with template block i as row i; false with the warning box, changing
// nothing, when the two have different block counts.
bool StorePattern();
// Every row back to group 1, always present, not fixed; the group records to zeros.
void ResetPatternSettings();
// Derives the group records from the rows' group numbers.
void BuildPatternGroups();
// Replaces the design by one drawn between the pattern's design and template rows; a draw that
// leaves no row present changes nothing. No repaint, no snapshot.
void GenerateDesignFromPattern();
// Opens the Pattern Design window, or shows the warning box when the block counts differ.
bool StartStandardPattern();
// Puts the pattern's rows back into the design and the template; false without rows.
bool CopyPatternToDesignAndTemplate();
// A new shape for one block between the design and template blocks of the row it was made from;
// a block without a row stays as it is.
void RandomizePatternBlock(int32_t block);

// ---- Pattern Design window ----------------------------------------------------------------------

extern DialogRecord PatternDesignDialog;
// Its push buttons. Its other controls are numbered by row from PatternDialogBaseId (600): block
// i's label, group edit and check boxes, then the group rows and the Entire Model row.
constexpr int PatternDesignOkButton = 798, PatternDesignCancelButton = 799;
// Builds and shows the window anew with one row per block.
void CreatePatternDesignDialog();
// Adds the group rows and the Entire Model row to the open window.
void AddPatternGroupRows();
// Closes the window without storing anything.
void ClosePatternDesignDialog();
// Its handler: the first OK groups the rows, the second stores the pattern and makes a design.
int PatternDesignDialogProc();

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
