// One frame of the 3D View: clear to the background colour, present, and dispatch the messages
// that arrived meanwhile (every handler of the program runs inside this dispatch).
#include <cmath>

#include "model/state.h"
#include "model/windows.h"
#include "platform/engine3d.h"
#include "preview3d/preview3d.h"

ColorValue ColorFromRgb(uint32_t color) {
    return {float(color & 0xFF) / 255.0f, float((color >> 8) & 0xFF) / 255.0f,
            float((color >> 16) & 0xFF) / 255.0f, 0.2f};
}

void RenderFrame() {
    ColorValue c = ColorFromRgb(CurrentColor(SlotPreviewBackground));
    auto byte = [](float v) { return uint32_t(std::nearbyint(v * 255.0f)); };
    dxClear(PreviewScreen, (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b));
    dxRender(PreviewScreen);
    DispatchPendingMessages();
}
