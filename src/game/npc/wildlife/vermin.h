#pragma once

#include "game/prelude.h"

namespace game {

/// What a blade acts on: a rotor, a grinder or a killer fan.
class zvIVermin {
 public:
  virtual ~zvIVermin() = default;

  virtual void HitByBlade() = 0;
};

/// A walking skeleton's bones, which shrug blades off.
class zvSkeleton : public Component, public zvIVermin {
  ZV_TYPE(zvSkeleton, Component);

 public:
  void HitByBlade() override {}
};

/// The base of small animals. It holds nothing.
class zvRodent : public Component {
  ZV_TYPE(zvRodent, Component);
};

}  // namespace game
