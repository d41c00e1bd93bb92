// Fixed sizes and places the washing stages share.
#pragma once

#include "engine/Types.h"

namespace washing {

/// Supplies 4 and 5 rest small on the shelf and are shown bigger while held.
inline constexpr float kRestScale4 = 0.26f, kHeldScale4 = 0.46f;
inline constexpr float kRestScale5 = 0.43f, kHeldScale5 = 0.83f;
/// Where the iron stands between uses.
inline constexpr bc::Vec2 kIronRest{383.09f, 135.33f};

}  // namespace washing
