#pragma once

#include "game/prelude.h"

namespace game {

class zvStopWatch;

/// How one emission differs from the effect as it was authored.
struct Emission {
  float intensity = 1;           ///< Scales the sound only.
  std::optional<Color> color;    ///< In place of the particles' own.
  zvStopWatch* timer = nullptr;  ///< The caller's own, which paces the emitters that have a rate.
};

}  // namespace game
