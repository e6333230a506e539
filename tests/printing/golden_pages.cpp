// The golden-page comparison: sizes, a per-pixel tolerance for the font rasteriser's last bits,
// the written actual and diff images, and the accept step.
#include "tests/printing/golden_pages.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

// A pixel differs when a colour channel moves by more than this...
constexpr int ChannelTolerance = 48;
// ...and a page differs when more pixels than this do (a missing guide mark is some 20 pixels).
constexpr int DifferingPixelsAllowed = 6;

QImage ToImage(const ImageHandle& page) {
    QImage image(page.width, page.height, QImage::Format_RGB32);
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            image.setPixel(x, y, 0xFF000000u | page.pixels[size_t(y) * page.width + x]);
    return image;
}

std::string GoldenPath(const std::string& name) {
    return std::string(SPINDORA_FIXTURES) + "/printing/" + name + ".png";
}

std::string OutputPath(const std::string& name) {
    std::filesystem::path folder = std::filesystem::current_path() / "golden-output";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

int Channel(QRgb a, QRgb b, int shift) {
    return std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
}

}  // namespace

testing::AssertionResult MatchesGoldenPage(const ImageHandle& page, const std::string& name) {
    QImage actual = ToImage(page);
    if (std::getenv("SPINDORA_ACCEPT_GOLDEN")) {
        if (!actual.save(QString::fromStdString(GoldenPath(name)), "PNG"))
            return testing::AssertionFailure() << "cannot write " << GoldenPath(name);
        return testing::AssertionSuccess() << "accepted";
    }
    QImage golden(QString::fromStdString(GoldenPath(name)));
    std::string actualPath = OutputPath(name + ".actual.png");
    if (golden.isNull()) {
        actual.save(QString::fromStdString(actualPath), "PNG");
        return testing::AssertionFailure()
               << "no golden " << GoldenPath(name) << "; the page is in " << actualPath
               << " (accept it with SPINDORA_ACCEPT_GOLDEN=1 after looking at it)";
    }
    golden = golden.convertToFormat(QImage::Format_RGB32);
    if (golden.size() != actual.size()) {
        actual.save(QString::fromStdString(actualPath), "PNG");
        return testing::AssertionFailure()
               << name << ": size " << actual.width() << "x" << actual.height() << ", golden "
               << golden.width() << "x" << golden.height() << "; see " << actualPath;
    }
    QImage diff(golden.size(), QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < golden.height(); ++y) {
        for (int x = 0; x < golden.width(); ++x) {
            QRgb a = actual.pixel(x, y), g = golden.pixel(x, y);
            int most = std::max({Channel(a, g, 0), Channel(a, g, 8), Channel(a, g, 16)});
            bool differs = most > ChannelTolerance;
            differing += differs;
            int faded = 191 + qGray(g) / 4;
            diff.setPixel(x, y, differs ? qRgb(255, 0, 0) : qRgb(faded, faded, faded));
        }
    }
    if (differing <= DifferingPixelsAllowed) return testing::AssertionSuccess();
    std::string diffPath = OutputPath(name + ".diff.png");
    actual.save(QString::fromStdString(actualPath), "PNG");
    diff.save(QString::fromStdString(diffPath), "PNG");
    return testing::AssertionFailure() << name << ": " << differing << " pixels differ; see "
                                       << actualPath << " and " << diffPath;
}
