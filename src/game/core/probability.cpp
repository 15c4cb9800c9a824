/*
 * Answers by a random draw, except at the two ends.
 */
#include "game/core/probability.h"

namespace game {

ZV_DESCRIBE(zvProbability, "zvUtilities") { ZV_FIELDS(probability); }

// Without the test for more than 0, a draw of exactly 0 would pass at probability 0.
bool zvProbability::Validate() const { return probability >= 1 || (probability > 0 && RandomValue() <= probability); }

}  // namespace game
