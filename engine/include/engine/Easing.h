// Easing curves: functions of progress 0..1 that start at 0 and end at 1.
#pragma once

#include <string_view>

namespace bc::ease {

/// An easing curve.
using Fn = double (*)(double);

/// Returns `t` unchanged: constant speed.
double linear(double t);
/// Quarter sine wave: starts slowly and speeds up.
double sineIn(double t);
/// Quarter sine wave: starts fast and slows into the end.
double sineOut(double t);
/// Half cosine wave: slow at both ends, fastest in the middle.
double sineInOut(double t);
/// t squared: accelerates from rest.
double quadIn(double t);
/// Mirror of quadIn: decelerates to rest.
double quadOut(double t);
/// quadIn for the first half, quadOut for the second.
double quadInOut(double t);
/// t cubed: accelerates from rest, more sharply than quadIn.
double cubicIn(double t);
/// Mirror of cubicIn: decelerates to rest.
double cubicOut(double t);
/// cubicIn for the first half, cubicOut for the second.
double cubicInOut(double t);
/// Exponential: almost still at first, then shoots to the end (exactly 0 at t = 0).
double expoIn(double t);
/// Mirror of expoIn: shoots off, then creeps into the end (exactly 1 at t = 1).
double expoOut(double t);
/// expoIn for the first half, expoOut for the second.
double expoInOut(double t);
/// Pulls back below 0 (about -0.1) before heading for the end.
double backIn(double t);
/// Overshoots past 1 (about 1.1) and settles back to the end.
double backOut(double t);
/// Pulls back at the start and overshoots at the end.
double backInOut(double t);
/// Mirror of bounceOut: small hops growing into the jump to the end.
double bounceIn(double t);
/// Falls to the end and bounces on it, each hop smaller (stays within 0..1).
double bounceOut(double t);
/// bounceIn for the first half, bounceOut for the second.
double bounceInOut(double t);
/// Wobbles around 0 with growing swings (dipping below 0) and ends on 1.
double elasticIn(double t);
/// Springs past 1 and wobbles around it with shrinking swings.
double elasticOut(double t);
/// elasticIn for the first half, elasticOut for the second.
double elasticInOut(double t);
/// Holds 0 until the end, then jumps to 1.
double constant(double t);

/// The curve called `name` ("linear", "sineIn", ..., "elasticOut", "constant"), or null when unknown.
Fn byName(std::string_view name);

}  // namespace bc::ease
