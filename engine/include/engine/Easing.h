// Easing curves: functions of progress 0..1 that start at 0 and end at 1.
#pragma once

#include <string_view>

namespace bc::ease {

/// An easing curve.
using Fn = double (*)(double);

double linear(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double expoIn(double t);
double expoOut(double t);
double expoInOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);
double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);
/// Holds 0 until the end, then jumps to 1.
double constant(double t);

/// The curve called `name` ("linear", "sineIn", ..., "elasticOut", "constant"), or null when unknown.
Fn byName(std::string_view name);

}  // namespace bc::ease
