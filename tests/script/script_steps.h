// The fixed script of edits: one table of steps, each a name and what a user does, touring the
// whole program from the first new design to the confirmed quit.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/script/script_runner.h"

// The seed of the program's random generator for the script.
constexpr uint32_t ScriptSeed = 20240917;
// The date the script's printed pages carry.
inline constexpr const char* ScriptDate = "9/17/24";

// The steps in order; the last one is the confirmed quit.
const std::vector<ScriptStep>& ScriptSteps();
