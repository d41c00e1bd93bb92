// Fixed times the kitchen stages share.
#pragma once

namespace kitchen {

/// A task button's press animation, played before its stage comes in.
inline constexpr double kTaskButtonPress = 0.3333;
/// The water tap's press animation, played before the rinse starts.
inline constexpr double kTapPress = 0.3333;

}  // namespace kitchen
