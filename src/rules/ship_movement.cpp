#include "rules/ship_movement.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace kelvaro::rules {

namespace {

using game::HostKind;

constexpr int kHostShortestJump = 20;
constexpr std::int64_t kShortestExactJump = 340;
constexpr std::int64_t kLongestExactJump = 360;
constexpr double kJump = 350;

std::int64_t squared_distance(int dx, int dy) {
    return std::int64_t{dx} * dx + std::int64_t{dy} * dy;
}

int with_sign_of(int value, int sign) { return sign < 0 ? -value : value; }

// HOST: the larger component first, rounded to the nearest ly, the smaller in proportion to it.
Step host_step(int dx, int dy, int way, double distance) {
    const bool x_larger = std::abs(dx) > std::abs(dy);
    const int larger = std::abs(x_larger ? dx : dy);
    const int smaller = std::abs(x_larger ? dy : dx);
    const int big = static_cast<int>(way * static_cast<double>(larger) / distance + 0.5);
    const int small = static_cast<int>(big * static_cast<double>(smaller) / larger + 0.5);
    return x_larger ? Step{with_sign_of(big, dx), with_sign_of(small, dy)}
                    : Step{with_sign_of(small, dx), with_sign_of(big, dy)};
}

// PHost: the exact heading, each component rounded away from zero; the excess is free.
Step phost_step(int dx, int dy, int way, double distance) {
    const auto component = [&](int d) {
        if (d == 0) return 0;
        const double exact = way * static_cast<double>(d) / distance;
        return static_cast<int>(d > 0 ? std::ceil(exact) : std::floor(exact));
    };
    return {component(dx), component(dy)};
}

}  // namespace

double distance_of(int dx, int dy) {
    return std::sqrt(static_cast<double>(squared_distance(dx, dy)));
}

int way_of(int warp, bool gravitonic) {
    if (warp <= 0) return 0;
    return warp * warp * (gravitonic ? 2 : 1);
}

Step movement_step(HostKind host, int dx, int dy, int way) {
    const std::int64_t squared = squared_distance(dx, dy);
    if (squared <= std::int64_t{way} * way) return {dx, dy};
    const double distance = distance_of(dx, dy);
    return host == HostKind::host ? host_step(dx, dy, way, distance)
                                  : phost_step(dx, dy, way, distance);
}

bool can_hyperjump(HostKind host, int dx, int dy) {
    const std::int64_t squared = squared_distance(dx, dy);
    return host == HostKind::host ? squared > kHostShortestJump * kHostShortestJump : squared > 0;
}

Step hyperjump_step(HostKind host, int dx, int dy) {
    const std::int64_t squared = squared_distance(dx, dy);
    constexpr std::int64_t low = kShortestExactJump * kShortestExactJump;
    constexpr std::int64_t high = kLongestExactJump * kLongestExactJump;
    const bool exact = host == HostKind::phost ? squared >= low && squared <= high
                                               : squared > low && squared < high;
    if (exact) return {dx, dy};
    const double scale = kJump / std::sqrt(static_cast<double>(squared));
    // Just under a half rounds down, as the hosts' own rounding of the jump does.
    const auto component = [&](int d) {
        return with_sign_of(static_cast<int>(scale * std::abs(d) + 0.4999999), d);
    };
    return {component(dx), component(dy)};
}

}  // namespace kelvaro::rules
