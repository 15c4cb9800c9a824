#pragma once

#include "engine/math/scalar.h"
#include "engine/object/type.h"

// The bounds that the engine's numeric fields share. The engine simulates and draws a world some kilometres across,
// with bodies from a pebble to a house; a number far outside these faults every step or fills the screen with
// nothing. Content gives each field a number in its range, which `--check-content` enforces.

namespace engine {

inline constexpr double kFarthest = 1e4;  ///< Metres from one thing to another that the engine still handles well.

inline constexpr NumberRange kLengths{0, kFarthest, "m"};           ///< Sizes, radii and distances.
inline constexpr NumberRange kOffsets{-kFarthest, kFarthest, "m"};  ///< Centres and anchors within an object.
inline constexpr NumberRange kMasses{1e-4, 1e6, "kg"};
inline constexpr NumberRange kShares{0, 1, ""};     ///< Fractions, blends and weights.
inline constexpr NumberRange kFactors{0, 100, ""};  ///< Friction, stiffness and other coefficients.
inline constexpr NumberRange kDurations{0, 1e6, "s"};
inline constexpr NumberRange kRates{0, 1e4, "per s"};  ///< Damping, and things done so many times a second.
inline constexpr NumberRange kSpeeds{-1e4, 1e4, "m/s"};
inline constexpr NumberRange kTurningSpeeds{-1e5, 1e5, "degrees/s"};
inline constexpr NumberRange kAngles{-360, 360, "degrees"};
inline constexpr NumberRange kOpenings{0, 180, "degrees"};        ///< From an axis to the side of a cone.
inline constexpr NumberRange kBrightness{0, 1e3, ""};             ///< Of a light, as a multiple of its colour.
inline constexpr NumberRange kStiffness{0, 1e9, "N/m"};           ///< Of springs, and their dampers in N s/m.
inline constexpr NumberRange kForces{-1e9, 1e9, "N"};             ///< Forces and torques (N m).
inline constexpr NumberRange kBreakingForces{0, kInfinity, "N"};  ///< Infinite for one that never breaks.
inline constexpr NumberRange kLoudness{0, 10, ""};                ///< A multiple of the recorded loudness.
inline constexpr NumberRange kFrequencies{10, 22000, "Hz"};
inline constexpr NumberRange kCanvasLengths{0, 1e5, "canvas units"};

}  // namespace engine
