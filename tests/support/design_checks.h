// Test designs for the block operations and the checks every edit of the design must pass: a
// design of 1 to 20 blocks, every joint shared, the four profile copies equal, every dot finite.
#pragma once

#include <gtest/gtest.h>

// A joined design of `blocks` blocks 80 units tall standing on the baseline: the end dots run
// straight from bottomX at the bottom to topX at the top, the middle dots lie 5 further out; all
// four profile copies written, 16 segments and 5 dots each. Dot d of block b lies at
// y = -80 b - 20 d.
void BuildTestDesign(int blocks, float bottomX, float topX);
// The program state at its start values, then that test design.
void StartFromTestDesign(int blocks, float bottomX, float topX);
// The right front x of the test design's dot before any edit.
float TestDesignX(int blocks, float bottomX, float topX, int block, int dot);
// Success when the design holds 1 to 20 blocks, each with segment and dot counts the curves can
// use, every joint shared in all four columns, the side profile equal to the front and the left
// the mirror of the right, and every dot finite.
::testing::AssertionResult IsSoundDesign();
