#pragma once

namespace game {

/// What fire can set alight and put out.
class zvIFlammable {
 public:
  virtual ~zvIFlammable() = default;
  virtual void HitByFire() = 0;
  virtual bool IsBurning() = 0;
  virtual void EndBurning() = 0;
};

}  // namespace game
