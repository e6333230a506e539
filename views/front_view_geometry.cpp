// The Front View's geometry: where the turning axis meets the baseline on a profile canvas, and the
// design point under a mouse position. Every painter and the hit test place dots through these.
#include "model/state.h"
#include "model/units.h"
#include "views/views.h"

ViewOrigin ProfileViewOrigin(const WindowRecord& window) {
    int32_t w = GetWindowWidth(window), h = GetWindowHeight(window);
    return {w / 2, RoundHalfEven(0.8f * static_cast<float>(h))};
}

DotPoint MouseToDesign(const WindowRecord& window, int32_t mouseX, int32_t mouseY) {
    ViewOrigin o = ProfileViewOrigin(window);
    return {static_cast<float>(mouseX - o.x - ProfileViewPanX) / ProfileViewZoomX,
            static_cast<float>(mouseY - o.y - ProfileViewPanY) / ProfileViewZoomY};
}
