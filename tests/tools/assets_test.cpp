// Checks the images the build draws into the program folder: the two tool-bar strips (size,
// 24-bit depth, the face-grey background the toolkit maps, distinct non-blank icons) and the
// default wood texture (size, colour, grain along the lathe axis, seamless wrap).
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/pictures.h"
#include "tests/support/test_folder.h"

namespace {

constexpr int Cell = 32;
constexpr uint32_t Face = 0xC0C0C0;

QString ProgramFile(const char* name) { return QString(SPINDORA_PROGRAM_DIR) + "/" + name; }

float Luma(QRgb c) { return 0.299f * qRed(c) + 0.587f * qGreen(c) + 0.114f * qBlue(c); }

struct StripCase {
    const char* file;
    int count;
};

TEST(ToolBarStrips, SizeDepthBackgroundAndDistinctIcons) {
    const StripCase cases[] = {{"3Dwindowbuttons4.bmp", 11}, {"frontwindowbuttons.bmp", 12}};
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.file);
        // Read as a plain 24-bit BMP file or not at all.
        Picture strip = ReadBmp(ReadWholeFile(ProgramFile(c.file).toStdString()));
        ASSERT_EQ(strip.width, c.count * Cell);
        ASSERT_EQ(strip.height, Cell);

        std::vector<std::vector<uint32_t>> cells(c.count);
        for (int n = 0; n < c.count; ++n) {
            SCOPED_TRACE("icon " + std::to_string(n));
            int x0 = n * Cell;
            EXPECT_EQ(strip.At(x0, 0), Face);
            EXPECT_EQ(strip.At(x0 + Cell - 1, 0), Face);
            EXPECT_EQ(strip.At(x0, Cell - 1), Face);
            EXPECT_EQ(strip.At(x0 + Cell - 1, Cell - 1), Face);
            int drawn = 0;
            int mappedGreys = 0;  // shadow and light greys the toolkit would repaint
            for (int y = 0; y < Cell; ++y) {
                for (int x = 0; x < Cell; ++x) {
                    uint32_t p = strip.At(x0 + x, y);
                    cells[n].push_back(p);
                    if (p != Face) ++drawn;
                    if (p == 0x808080 || p == 0xDFDFDF) ++mappedGreys;
                }
            }
            EXPECT_GE(drawn, 120) << "icon nearly blank";
            EXPECT_LE(drawn, Cell * Cell - 100) << "icon leaves no background";
            EXPECT_EQ(mappedGreys, 0);
        }
        for (int a = 0; a < c.count; ++a) {
            for (int b = a + 1; b < c.count; ++b) {
                int differing = 0;
                for (int i = 0; i < Cell * Cell; ++i) differing += cells[a][i] != cells[b][i];
                // "Zoom In" and "Zoom Out" differ only in the plus sign's upright bar.
                EXPECT_GE(differing, 24) << "icons " << a << " and " << b << " look alike";
            }
        }
    }
}

TEST(WoodTexture, BrownLongGrainThatWrapsAround) {
    QImage wood(ProgramFile("textures/defaultwoodtexture.jpg"), "JPG");
    ASSERT_FALSE(wood.isNull());
    ASSERT_GE(wood.width(), 512);
    ASSERT_GE(wood.height(), 512);
    const int w = wood.width();
    const int h = wood.height();

    double r = 0, g = 0, b = 0;
    std::vector<std::vector<float>> luma(h, std::vector<float>(w));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            QRgb p = wood.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            luma[y][x] = Luma(p);
        }
    }
    r /= double(w) * h;
    g /= double(w) * h;
    b /= double(w) * h;
    EXPECT_GT(r, g + 15);
    EXPECT_GT(g, b + 15);
    EXPECT_GT(r, 80);
    EXPECT_LT(r, 245);

    // Rings stand out across a row.
    double rowVariance = 0;
    for (int y = 0; y < h; ++y) {
        double mean = 0, square = 0;
        for (float v : luma[y]) mean += v;
        mean /= w;
        for (float v : luma[y]) square += (v - mean) * (v - mean);
        rowVariance += square / w;
    }
    rowVariance /= h;
    EXPECT_GT(rowVariance, 40.0) << "no visible rings";

    // The grain runs along the lathe axis (down the image): a few pixels across it the
    // brightness changes much more than the same distance along it.
    constexpr int Step = 4;
    double across = 0, along = 0;
    for (int y = 0; y + Step < h; ++y) {
        for (int x = 0; x + Step < w; ++x) {
            across += std::abs(luma[y][x + Step] - luma[y][x]);
            along += std::abs(luma[y + Step][x] - luma[y][x]);
        }
    }
    EXPECT_GT(across, 4.0 * along) << "no grain direction";

    // The texture goes once around the object: its last column meets its first as smoothly
    // as neighbouring columns meet inside the image.
    double seam = 0, inside = 0;
    for (int y = 0; y < h; ++y) {
        seam += std::abs(luma[y][w - 1] - luma[y][0]);
        for (int x = 1; x < w; ++x) inside += std::abs(luma[y][x] - luma[y][x - 1]);
    }
    seam /= h;
    inside /= double(h) * (w - 1);
    EXPECT_LT(seam, 1.5 * inside);
}

}  // namespace
