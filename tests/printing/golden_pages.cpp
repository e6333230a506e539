// The golden-page comparison: a rendered page as a picture, against its golden with a tolerance.
#include "tests/printing/golden_pages.h"

#include "tests/support/golden.h"
#include "tests/support/pictures.h"

namespace {

// A pixel differs when a colour channel moves by more than 48, and a page when more than 6
// pixels do (a missing guide mark is some 20 pixels).
constexpr PictureTolerance PageTolerance = {48, 6};

}  // namespace

testing::AssertionResult MatchesGoldenPage(const ImageHandle& page, const std::string& name) {
    Picture picture;
    picture.width = page.width;
    picture.height = page.height;
    picture.pixels = page.pixels;
    return MatchesGoldenPicture(picture, "printing/" + name + ".png", PageTolerance);
}
