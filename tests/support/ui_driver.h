// Drives the program's windows as a user would, through Qt Test's synthetic input, and copies
// the built program folder's images into a test folder.
#pragma once

#include <string>

#include "platform/toolkit.h"

// Presses a window's close box.
void PressCloseBox(WindowRecord& window);
// Mouse actions at client (x, y) of a window.
void ClickAt(WindowRecord& window, int x, int y);
void MoveMouseTo(WindowRecord& window, int x, int y);
// Types a key into a window (Qt key code, optional Qt modifiers).
void PressKey(WindowRecord& window, int qtKey, int qtModifiers = 0, const std::string& text = "");
void ReleaseKey(WindowRecord& window, int qtKey, int qtModifiers = 0);
// Makes the application active or inactive, as another program taking the focus would.
void SetApplicationActive(bool active);
// Copies the tool-bar strips and the texture of the built program folder into a folder.
void CopyProgramImages(const std::string& folder);
// Lets the toolkit deliver what is queued for a while (milliseconds).
void PumpFor(int milliseconds);
