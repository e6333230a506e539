// The dialogs the program builds once at start-up and keeps hidden until a command shows them.
#include "app/app.h"
#include "preview3d/preview3d.h"

void CreateDialogs() {
    CreateDotLocationDialog();
    CreateLightControlsDialog();
}
