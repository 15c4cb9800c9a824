#pragma once

#include "game/prelude.h"

namespace game {

/// The kinds of character. Saves hold the numbers.
enum class zvCreatureType { FROG, PIG, SHARK, ALLIGATOR, OLD_SHARK, SNOWMAN };
ZV_ENUM(zvCreatureType, FROG, PIG, SHARK, ALLIGATOR, OLD_SHARK, SNOWMAN);

}  // namespace game
