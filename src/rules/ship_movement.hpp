#pragma once
// Where a ship's move takes it in one turn, as each host rounds it: a normal move of up to its
// way (warp squared, doubled by gravitonic accelerators), or a hyperjump.

#include "game/host_configuration.hpp"

namespace kelvaro::rules {

struct Step {
    int dx = 0;
    int dy = 0;
    bool operator==(const Step&) const = default;
};

// The straight distance of an offset, ly.
double distance_of(int dx, int dy);

// Warp squared light years, twice that with gravitonic accelerators; 0 at warp 0 or below.
int way_of(int warp, bool gravitonic);

// One turn's move toward a waypoint dx, dy away at a way above 0: the waypoint itself when it
// lies within the way. Farther, HOST rounds the larger component of the way along the line
// first and the smaller from it, PHost takes each component of the exact heading up, away
// from zero; either can end a little off the line to the waypoint.
Step movement_step(game::HostKind host, int dx, int dy, int way);

// Whether a hyperjump to a waypoint dx, dy away is possible at all: HOST needs one farther
// than 20 ly, PHost any.
bool can_hyperjump(game::HostKind host, int dx, int dy);

// A hyperjump: onto the waypoint when it lies 340 to 360 ly away (PHost both ends included,
// HOST neither), else 350 ly toward it.
Step hyperjump_step(game::HostKind host, int dx, int dy);

}  // namespace kelvaro::rules
