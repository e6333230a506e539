// Pictures in tests, read one way whatever they come from: the program's 24-bit BMP files, the
// 3D screen's captured frames, a window's backing image, and the PNG files of golden pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/toolkit.h"

// A picture with its pixels as 0x00RRGGBB, the top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    // Pixels of another colour than `rgb`.
    int CountDifferentFrom(uint32_t rgb) const;
    // The smallest rectangle that holds every pixel of another colour than `rgb` in the rows
    // `top` to `bottom` (the whole picture when not given); width and height 0 when none.
    Rect BoundsDifferentFrom(uint32_t rgb, int top = 0, int bottom = -1) const;
};

// ---- Colours ------------------------------------------------------------------------------------

// A colour as the program stores it (COLORREF 0x00BBGGRR) in the pictures' 0x00RRGGBB.
inline uint32_t RgbOfColorRef(uint32_t colorRef) {
    return (colorRef & 0xFF) << 16 | (colorRef & 0xFF00) | (colorRef >> 16 & 0xFF);
}
// One channel of 0x00RRGGBB: shift 16 red, 8 green, 0 blue.
inline int Channel(uint32_t rgb, int shift) { return int((rgb >> shift) & 0xFF); }
// Red plus green plus blue.
inline int Brightness(uint32_t rgb) { return Channel(rgb, 16) + Channel(rgb, 8) + Channel(rgb, 0); }

// ---- BMP files ----------------------------------------------------------------------------------

// The bytes before the pixels of the program's BMP files (file header and info header).
constexpr size_t BmpHeaderBytes = 54;
// An unsigned little-endian field of `size` bytes at `offset` of a file's bytes.
uint32_t LittleEndianField(const std::string& bytes, size_t offset, int size);
// The picture in bottom-up rows of three bytes a pixel, blue first, each row padded to four
// bytes: the pixels of a 24-bit BMP file and of a capture of the 3D screen.
Picture PictureOfBmpRows(int width, int height, const uint8_t* rows);
// The picture of a whole 24-bit BMP file; an empty one (width 0) when the header does not
// describe an uncompressed, bottom-up 24-bit picture of exactly the file's size.
Picture ReadBmp(const std::string& bytes);

// ---- Windows, 3D screens and PNG files
// ----------------------------------------------------------------------

// The last frame a 3D screen presented, through the kit's capture; empty when there is none.
Picture CaptureOfScreen(WindowRecord& screen);
// What a drawable window shows (its backing image), read through the toolkit.
Picture PictureOfWindow(const WindowRecord& window);
// Writes a picture as a PNG file; false when it cannot be written.
bool SavePng(const Picture& picture, const std::string& path);
// The picture of a PNG file; an empty one when it cannot be read.
Picture LoadPng(const std::string& path);
