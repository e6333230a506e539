// Golden page images of the printed sheet: a page rendered by the print-document library's page
// renderer is compared with tests/fixtures/printing/<name>.png through the shared golden files
// (tests/support/golden.h), with room for the font rasteriser's last bits. On a mismatch the page
// and a diff image are left in the build folder; tools/accept-golden makes them the goldens once a
// person has looked at them (docs/testing.md).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/toolkit.h"

// The resolution golden pages are rendered at.
constexpr float GoldenDotsPerInch = 75;

testing::AssertionResult MatchesGoldenPage(const ImageHandle& page, const std::string& name);
