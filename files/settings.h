// The settings file "spindora.ini" in the program folder: the user colours, the unit setting, the
// wood blank and the designer's name, read once at start-up and written once at a confirmed quit.
// Its items are read and written in formats/formats.h, which comes with this header.
#pragma once

#include "formats/formats.h"

// Reads the settings file into the current colours, the unit setting, the wood size and the
// designer's name; SettingsLoaded tells whether the file could be opened.
void LoadSettings();
// Writes those values back; a file that cannot be written is left as it was and the user is told
// which file and why.
void SaveSettings();
