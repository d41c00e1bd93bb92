// Input event values: touches, keys and accelerometer readings, in design space.
#pragma once

#include "engine/Types.h"

namespace bc {

/// One finger on the screen.
struct Touch {
    int id = 0;             ///< stable while the finger is down
    Vec2 location;          ///< current point in design space
    Vec2 previousLocation;  ///< point of the previous event of this touch
    Vec2 startLocation;     ///< point where the touch began
};

/// Keys the game reacts to. The platform maps both escape and backspace to Back.
enum class KeyCode { Unknown, Back, Enter, Space, Left, Right, Up, Down };

/// One accelerometer reading in g, with its time in simulated seconds.
struct Acceleration {
    /// Acceleration along each device axis, in g.
    double x = 0, y = 0, z = 0;
    /// Simulated seconds when the reading was taken.
    double timestamp = 0;
};

}  // namespace bc
