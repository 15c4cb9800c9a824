#pragma once

#include "game/prelude.h"

namespace game {

/// The kinds of ground.
enum class zvSurfaceType { TRACK, OFFTRACK, SAND, SNOW, GRASS };
ZV_ENUM(zvSurfaceType, TRACK, OFFTRACK, SAND, SNOW, GRASS);

/// Whether tyres skid on the ground or dig into it.
enum class GroundFirmness { Hard, Soft };

}  // namespace game
