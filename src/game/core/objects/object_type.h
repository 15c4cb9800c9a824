#pragma once

#include "game/prelude.h"

namespace game {

/// What a world object is. Any combination may be authored.
ZV_ENUM(zvObjectType, Default = 0, Body = 1, Floating = 2, Vehicle = 4, PhysicsSystem = 8, Portable = 16,
        Interactive = 32, Creature = 64, POI = 128);
ZV_FLAGS(zvObjectType);

}  // namespace game
