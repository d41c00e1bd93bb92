// Fixed times the garden stages share.
#pragma once

namespace garden {

/// How long a tool or an object let go away from its target takes to glide home.
inline constexpr double kGlideHome = 0.3;

}  // namespace garden
