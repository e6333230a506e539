// The start values of the program state, set once at start-up before any window exists.
#pragma once

// Gives every state variable its start value, sets up the colours, reads the settings file and
// derives the wood radius and aspect from the wood size it gave.
void InitDefaults();
// Fills the factory colours, reads the settings file and falls back to the factory colours
// when there is none.
void InitColorsAndLoadSettings();
// Takes a wood width or length below 0.25 or not a finite number as 0.25, and one above the
// largest length as that length: the Wood Size dialog's own range in the user's unit, so the
// radius and aspect derived from a damaged file stay finite and a fit to the wood stays drawable.
void KeepWoodSizeUsable();
