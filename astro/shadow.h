#pragma once

#include "astro/vec3.h"

namespace astro {

enum class Light { kShadow, kPenumbra, kLit };

/// How much of `source`'s light reaches `satellite` past the Earth and its absorbing air. The
/// penumbra is that of a body as large as the Sun, whatever the source.
Light SUNLIT(const Vec3& source, const Vec3& satellite);

}  // namespace astro
