#pragma once

#include "game/prelude.h"

namespace game {

/// The kinds of ground.
ZV_ENUM(zvSurfaceType, TRACK, OFFTRACK, SAND, SNOW, GRASS);

/// Whether tyres skid on the ground or dig into it.
enum class GroundFirmness { Hard, Soft };

}  // namespace game
