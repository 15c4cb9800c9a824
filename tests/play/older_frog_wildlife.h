#pragma once

#include "play/older_frog.h"

namespace game {

/// A pad player's older frog in the Balance Room among its wildlife. Each part of the suite sets out where the frog
/// starts.
class OlderFrogWildlife : public OlderFrogPlay {};

}  // namespace game
