#pragma once

#include <algorithm>
#include <utility>

#include "game/prelude.h"

namespace game {

/// The thrust that a pack or a canister may spend before it has to rest. Its owner keeps the state in its own fields:
/// `power`, the budget used so far of `maxThruster`; `thrustActive`, a request since the last late pass; and
/// `thrustersActivatedTime`, when the last request came, in engine seconds. The owner's `StartThrusters` and
/// `StopThrusters` switch its flames.
class zvThrustBudget {
 public:
  struct Rates {
    float refill;       ///< Of the budget, each second once rested.
    float restSeconds;  ///< Without a request, before it refills.
  };

  explicit constexpr zvThrustBudget(Rates rates) : _rates(rates) {}

  /// One request, made in a physics step: spends `spendRate` (of the budget, each second) over the step, never beyond
  /// the budget, and keeps the thrusters on while some is left. Answers the share of the budget left, 0 to 1.
  template <class Owner>
  static float Spend(Owner& owner, float spendRate) {
    owner.thrustersActivatedTime = Clock::Now();
    owner.thrustActive = true;
    owner.power += spendRate * Clock::Delta();
    if (owner.power > owner.maxThruster) {
      owner.power = owner.maxThruster;
      owner.StopThrusters();
    } else {
      owner.StartThrusters();
    }
    return owner.maxThruster > 0 ? (owner.maxThruster - owner.power) / owner.maxThruster : 0;
  }

  /// The late pass: unless the last physics step asked for thrust, the thrusters stop and, once rested, the budget
  /// refills. Requests come in physics steps, so a frame without one goes by what the last step asked, and the flames
  /// burn in every frame of a thrust at any frame rate. Answers whether a physics step has passed since the last pass:
  /// the owner then clears `thrustActive` at the end of its own.
  template <class Owner>
  bool Rest(Owner& owner) {
    const bool stepped = std::exchange(_lastStep, Clock::StepCount()) != Clock::StepCount();
    if (stepped) _askedInLastStep = owner.thrustActive;
    if (!_askedInLastStep) {
      owner.StopThrusters();
      if (Clock::Now() - owner.thrustersActivatedTime > _rates.restSeconds) {
        owner.power = std::max(0.0f, owner.power - _rates.refill * Clock::Delta());
      }
    }
    return stepped;
  }

 private:
  Rates _rates;
  int _lastStep = -1;  ///< The physics step count at the last late pass.
  bool _askedInLastStep = false;
};

}  // namespace game
