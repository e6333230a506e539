// Golden page images of the printed sheet: a page rendered by the print-document library's page
// renderer is compared with tests/fixtures/printing/<name>.png. On a mismatch the rendered page and
// a diff image (the differing pixels red over a faded golden) are written to golden-output/ in the
// test's working folder (build/<kind>/tests under ctest). To accept new pages, look at them there,
// then run the test once more with SPINDORA_ACCEPT_GOLDEN=1, which writes them as the goldens.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/toolkit.h"

// The resolution golden pages are rendered at.
constexpr float GoldenDotsPerInch = 75;

testing::AssertionResult MatchesGoldenPage(const ImageHandle& page, const std::string& name);
