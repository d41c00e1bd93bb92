// Easing curves (the usual polynomial, sine, exponential, back, bounce and elastic families).
#include "engine/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace bc::ease {
namespace {

constexpr double kPi = std::numbers::pi;
// Sets how far the back curves overshoot: with this value backIn dips to about -0.1 near t = 0.42.
constexpr double kBack = 1.70158;

}  // namespace

double linear(double t) {
    return t;
}
double sineIn(double t) {
    return 1 - std::cos(t * kPi / 2);
}
double sineOut(double t) {
    return std::sin(t * kPi / 2);
}
double sineInOut(double t) {
    return -(std::cos(kPi * t) - 1) / 2;
}
double quadIn(double t) {
    return t * t;
}
double quadOut(double t) {
    return 1 - (1 - t) * (1 - t);
}
// Each half is the one-sided curve at half size, and they meet at 0.5: t = 0.25 gives 0.125 and t
// = 0.75 gives 0.875.
double quadInOut(double t) {
    return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
}
double cubicIn(double t) {
    return t * t * t;
}
double cubicOut(double t) {
    return 1 - std::pow(1 - t, 3);
}
double cubicInOut(double t) {
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}
double expoIn(double t) {
    // The power alone gives 2^-10, about 0.001, at t = 0, so the start is pinned to exactly 0;
    // expoOut pins its end for the same reason.
    return t <= 0 ? 0 : std::pow(2, 10 * t - 10);
}
double expoOut(double t) {
    return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
}
double expoInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
}
double backIn(double t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}
// Mirror of backIn: rises to about 1.1 before settling at 1.
double backOut(double t) {
    return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
}
double backInOut(double t) {
    // Each half is drawn at half size, so the larger factor is needed to keep the overshoot near
    // 0.1.
    const double s = kBack * 1.525;
    return t < 0.5 ? (std::pow(2 * t, 2) * ((s + 1) * 2 * t - s)) / 2
                   : (std::pow(2 * t - 2, 2) * ((s + 1) * (t * 2 - 2) + s) + 2) / 2;
}
// Four parabolas that meet at 1. Each branch shifts t so that its own low point falls at zero, and
// the added constants 0.75, 0.9375 and 0.984375 make each dip shallower than the one before.
double bounceOut(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}
// The first half is a shrunken bounceIn and the second a shrunken bounceOut: t = 0.25 gives (1 -
// bounceOut(0.5)) / 2, about 0.117.
double bounceInOut(double t) {
    return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
}
// Swings below 0 on the way, so whatever it drives must accept values outside 0 to 1. The guards
// make both ends exact.
double elasticIn(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * kPi / 3));
}
double elasticOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * kPi / 3)) + 1;
}
double elasticInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double c = 2 * kPi / 4.5;
    return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c)) / 2
                   : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c)) / 2 + 1;
}
// Holds 0 until the end and then jumps to 1, so an eased tween keeps its starting value up to its
// last update.
double constant(double t) {
    return t >= 1 ? 1 : 0;
}

// The match is exact and case-sensitive. An unknown name gives nullptr, which act::ease accepts as
// linear but a direct call would not survive.
Fn byName(std::string_view name) {
    static constexpr std::pair<std::string_view, Fn> kCurves[] = {
        {"linear", linear},           {"sineIn", sineIn},
        {"sineOut", sineOut},         {"sineInOut", sineInOut},
        {"quadIn", quadIn},           {"quadOut", quadOut},
        {"quadInOut", quadInOut},     {"cubicIn", cubicIn},
        {"cubicOut", cubicOut},       {"cubicInOut", cubicInOut},
        {"expoIn", expoIn},           {"expoOut", expoOut},
        {"expoInOut", expoInOut},     {"backIn", backIn},
        {"backOut", backOut},         {"backInOut", backInOut},
        {"bounceIn", bounceIn},       {"bounceOut", bounceOut},
        {"bounceInOut", bounceInOut}, {"elasticIn", elasticIn},
        {"elasticOut", elasticOut},   {"elasticInOut", elasticInOut},
        {"constant", constant},
    };
    for (const auto& [n, fn] : kCurves)
        if (n == name) return fn;
    return nullptr;
}

}  // namespace bc::ease
