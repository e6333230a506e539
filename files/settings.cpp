// Loading the settings file at start-up and saving it at quit, in the program folder; its items
// are read and written in formats/.
#include "files/settings.h"

#include <string>

#include "files/files.h"
#include "model/state.h"
#include "platform/textfile.h"
#include "platform/toolkit.h"

namespace {

std::string SettingsPath() { return GetStartPath() + "spindora.ini"; }

}  // namespace

void LoadSettings() {
    TextFile file;
    if (!OpenFile(file, SettingsPath(), FileRead)) {
        SettingsLoaded = 0;
        return;
    }
    ReadSettingsItems(file);
    CloseFile(file);
    SettingsLoaded = 1;
}

void SaveSettings() { WriteDataFile(SettingsPath(), WriteSettingsItems); }
