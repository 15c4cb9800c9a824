#pragma once

#include "game/prelude.h"

namespace game {

/// The kinds of character. Saves hold the numbers.
ZV_ENUM(zvCreatureType, FROG, PIG, SHARK, ALLIGATOR, OLD_SHARK, SNOWMAN);

}  // namespace game
