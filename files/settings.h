// The settings file "spindora.ini" in the program folder: the user colours, the unit setting, the
// wood blank and the designer's name, read once at start-up and written once at a confirmed quit.
#pragma once

struct TextFile;

// Reads the settings file into the current colours, the unit setting, the wood size and the
// designer's name; SettingsLoaded tells whether the file could be opened.
void LoadSettings();
// Reads the settings items from an open file, in the file's order.
void ReadSettingsItems(TextFile& file);
// Writes the settings items in the file's order.
void WriteSettingsItems(TextFile& file);
// Writes those values back; a file that cannot be written is left as it was and the user is told
// which file and why.
void SaveSettings();
