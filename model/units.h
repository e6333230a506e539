// Units and numbers: the unit factors, the program's one rounding rule, lengths the user enters
// turned into inches, and the sine and cosine of angles in degrees.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

// ---- Unit factors -------------------------------------------------------------------------------

// Centimetres per inch: the user's lengths are inches, or centimetres with metric units on.
constexpr float CentimetresPerInch = 2.54f;
// Millimetres per design unit (25.4 / 80): the outline and the 3D model are in millimetres.
constexpr float MillimetresPerDesignUnit = 0.3175f;

// ---- Rounding -----------------------------------------------------------------------------------

// A real turned into a whole number: to the nearest, halves to the even neighbour.
inline int32_t RoundHalfEven(float v) { return static_cast<int32_t>(std::nearbyint(v)); }
inline int32_t RoundHalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// ---- Lengths ------------------------------------------------------------------------------------

// A user length (inches, or centimetres when metric) in inches.
float Inches(float userLength);

// ---- Angles in degrees --------------------------------------------------------------------------

// The cosine and sine of an angle given in degrees, computed in double precision.
inline float CosDegrees(float degrees) {
    return static_cast<float>(std::cos(static_cast<double>(degrees) * (std::numbers::pi / 180.0)));
}
inline float SinDegrees(float degrees) {
    return static_cast<float>(std::sin(static_cast<double>(degrees) * (std::numbers::pi / 180.0)));
}
// The arc tangent in degrees.
inline float AtanDegrees(float v) {
    return std::atan(v) * static_cast<float>(180.0 / std::numbers::pi);
}
