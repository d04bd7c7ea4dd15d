#pragma once

#include "astro/vec3.h"

namespace astro {

enum class Light { kShadow, kPenumbra, kLit };

/// The radii of the two sources of light, in earth radii.
constexpr double kSunRadius = 109.123;
constexpr double kMoonRadius = 0.2725;

/// How much of the light of a body of `sourceRadius` at `source` reaches `satellite` past the Earth
/// and its absorbing air.
Light SUNLIT(const Vec3& source, double sourceRadius, const Vec3& satellite);

}  // namespace astro
