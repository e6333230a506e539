// Reading and writing the pictures of tests.
#include "tests/support/pictures.h"

#include <QImage>
#include <QString>
#include <algorithm>

#include "platform/engine3d.h"
#include "platform/toolkit_test_seam.h"

// Brings BMP bytes, 3D screen captures, window images and PNG files to one form, top row first and
// without alpha, so that pictures from different sources compare pixel by pixel. BMP files and
// captures share PictureOfBmpRows, which turns the rows over and swaps the colour order. A BMP,
// PNG or capture that cannot be read gives an empty picture, so look at the width before calling
// At.
int Picture::CountDifferentFrom(uint32_t rgb) const {
    int count = 0;
    for (uint32_t pixel : pixels) count += pixel != rgb;
    return count;
}

// The limits start inside out, so the first differing pixel sets all four and a right still at -1
// means none was found. Differing pixels at (3, 2) and (7, 5) give x 3, y 2, width 5, height 4.
Rect Picture::BoundsDifferentFrom(uint32_t rgb, int top, int bottom) const {
    if (bottom < 0 || bottom >= height) bottom = height - 1;
    int left = width, right = -1, first = height, last = -1;
    for (int y = std::max(top, 0); y <= bottom; ++y)
        for (int x = 0; x < width; ++x) {
            if (At(x, y) == rgb) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            first = std::min(first, y);
            last = std::max(last, y);
        }
    if (right < 0) return {};
    return {left, first, right - left + 1, last - first + 1};
}

// Goes from the last byte to the first: 36 00 00 00 in hex gives 54. The cast to uint8_t keeps
// bytes from 0x80 up from being sign-extended, and at() throws when the field runs past the end.
uint32_t LittleEndianField(const std::string& bytes, size_t offset, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | uint8_t(bytes.at(offset + i));
    return value;
}

namespace {
// Computed here rather than taken from the writer, so that a wrong padding there shows.
size_t PaddedRowBytes(int width) { return (size_t(width) * 3 + 3) & ~size_t(3); }
}  // namespace

Picture PictureOfBmpRows(int width, int height, const uint8_t* rows) {
    Picture picture{width, height, std::vector<uint32_t>(size_t(width) * size_t(height))};
    for (int y = 0; y < height; ++y) {
        // Row y of the picture is row height - 1 - y of the data. Padding counts in the step: a
        // width of 3 has 9 bytes of pixels but takes 12.
        const uint8_t* row = rows + size_t(height - 1 - y) * PaddedRowBytes(width);
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = row + size_t(x) * 3;
            picture.pixels[size_t(y) * size_t(width) + size_t(x)] =
                uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
        }
    }
    return picture;
}

Picture ReadBmp(const std::string& bytes) {
    // The size is checked first, so the field reads below, which end at byte 34, stay within the
    // bytes.
    if (bytes.size() < BmpHeaderBytes || bytes.compare(0, 2, "BM") != 0) return {};
    // A top-down BMP stores a negative height; as an int it is below 0 and is refused below.
    const int width = int(LittleEndianField(bytes, 18, 4));
    const int height = int(LittleEndianField(bytes, 22, 4));
    const bool plain24Bit =
        LittleEndianField(bytes, 10, 4) == BmpHeaderBytes &&
        LittleEndianField(bytes, 14, 4) == 40 && LittleEndianField(bytes, 26, 2) == 1 &&
        LittleEndianField(bytes, 28, 2) == 24 && LittleEndianField(bytes, 30, 4) == 0;
    // The size must match to the byte: 2 by 2 pixels take two rows of 8 bytes, 70 bytes with the
    // header.
    if (!plain24Bit || width <= 0 || height <= 0 ||
        bytes.size() != BmpHeaderBytes + PaddedRowBytes(width) * size_t(height))
        return {};
    return PictureOfBmpRows(width, height,
                            reinterpret_cast<const uint8_t*>(bytes.data()) + BmpHeaderBytes);
}

Picture CaptureOfScreen(WindowRecord& screen) {
    int width = 0, height = 0;
    std::vector<uint8_t> rows;
    if (!dxCaptureScreen(screen, width, height, rows)) return {};
    return PictureOfBmpRows(width, height, rows.data());
}

Picture PictureOfWindow(const WindowRecord& window) {
    const int width = GetWindowWidth(window), height = GetWindowHeight(window);
    Picture picture{width, height, std::vector<uint32_t>(size_t(width) * size_t(height))};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels[size_t(y) * size_t(width) + size_t(x)] =
                RgbOfColorRef(GetPixelColor(window, x, y));
    return picture;
}

bool SavePng(const Picture& picture, const std::string& path) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    // Format_RGB32 expects the top byte to be 0xFF, so it is set here, and LoadPng masks it off
    // again.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            image.setPixel(x, y, 0xFF000000u | picture.At(x, y));
    return image.save(QString::fromStdString(path), "PNG");
}

Picture LoadPng(const std::string& path) {
    QImage image;
    if (!image.load(QString::fromStdString(path), "PNG")) return {};
    // A PNG may load as a palette or grey image; after this one format its pixels compare directly
    // with the others.
    image = image.convertToFormat(QImage::Format_RGB32);
    Picture picture{image.width(), image.height(),
                    std::vector<uint32_t>(size_t(image.width()) * size_t(image.height()))};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)] =
                image.pixel(x, y) & 0xFFFFFFu;
    return picture;
}
