// Captures of the 3D screen into 24-bit BMP files: "3dpreview.bmp" for the printed sheet and the
// numbered example pictures, each taken after the rendered frame has had time to reach the screen.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "model/state.h"
#include "preview3d/preview3d.h"
#include "windows/windows.h"

namespace {

constexpr int64_t SettleMilliseconds = 300;
constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;

// Renders a frame and keeps dispatching messages until the settle time has passed, so the
// presented frame is the one on the screen when it is copied.
void RenderAndSettle() {
    int64_t start = GetMilliseconds();
    RenderFrame();
    for (;;) {
        DispatchPendingMessages();
        int64_t left = SettleMilliseconds - (GetMilliseconds() - start);
        if (left < 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<int64_t>(left + 1, 5)));
    }
}

void Put16(std::FILE* file, uint32_t value) {
    uint8_t bytes[2] = {uint8_t(value), uint8_t(value >> 8)};
    std::fwrite(bytes, 1, 2, file);
}

void Put32(std::FILE* file, uint32_t value) {
    uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                        uint8_t(value >> 24)};
    std::fwrite(bytes, 1, 4, file);
}

}  // namespace

int BmpRowSize(int width) { return (width * 3 + 3) & ~3; }

bool WriteBmpFile(const std::string& path, int width, int height,
                  const std::vector<uint8_t>& bgrBottomUp) {
    size_t pixelBytes = size_t(BmpRowSize(width)) * size_t(height);
    if (width < 0 || height < 0 || bgrBottomUp.size() < pixelBytes) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // File header.
    std::fwrite("BM", 1, 2, file);
    Put32(file, uint32_t(FileHeaderSize + InfoHeaderSize + pixelBytes));
    Put16(file, 0);
    Put16(file, 0);
    Put32(file, FileHeaderSize + InfoHeaderSize);
    // Info header: a positive height stores the rows bottom-up.
    Put32(file, InfoHeaderSize);
    Put32(file, uint32_t(width));
    Put32(file, uint32_t(height));
    Put16(file, 1);   // planes
    Put16(file, 24);  // bits per pixel
    Put32(file, 0);   // no compression
    Put32(file, 0);   // image size
    Put32(file, 0);   // horizontal resolution
    Put32(file, 0);   // vertical resolution
    Put32(file, 0);   // colours used
    Put32(file, 0);   // important colours
    std::fwrite(bgrBottomUp.data(), 1, pixelBytes, file);
    bool written = std::ferror(file) == 0;
    return std::fclose(file) == 0 && written;
}

bool SaveWindowBitmap(WindowRecord& window, const std::string& path) {
    if (!IsWindowOpen(window)) {
        Beep();
        return false;
    }
    int width = 0, height = 0;
    std::vector<uint8_t> rows;
    if (!dxCaptureScreen(window, width, height, rows)) {
        // Nothing presented yet: the client area is still black.
        width = GetWindowWidth(window);
        height = GetWindowHeight(window);
        rows.assign(size_t(BmpRowSize(width)) * size_t(height), 0);
    }
    return WriteBmpFile(path, width, height, rows);
}

void SavePreviewBitmap() {
    // Cleared first: a print that follows a failed capture must not show an older picture.
    PreviewBitmapSaved = 0;
    RenderAndSettle();
    PreviewBitmapSaved =
        SaveWindowBitmap(PreviewScreen, GetStartPath() + PreviewBitmapFile) ? 1 : 0;
}

std::string ExampleBitmapFile(int32_t counter) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", int(counter));
    return GetStartPath() + "undo/example_" + digits + ".bmp";
}

void SaveExampleBitmap() {
    std::string path = ExampleBitmapFile(ExampleShotCounter);
    ExampleShotCounter = ExampleShotCounter >= 99 ? 0 : ExampleShotCounter + 1;
    RenderAndSettle();
    SaveWindowBitmap(PreviewScreen, path);
}
