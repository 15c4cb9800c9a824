#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatarControllerManager;
class zvAvatarDetection;

/// A platform that bounces up to `targetY` in 4 s, waits, and comes down again in 3 s, 9.1 s in all.
class zvLift : public Component {
  ZV_TYPE(zvLift, Component);

 public:
  static constexpr float kRiseSeconds = 4;
  static constexpr float kDescentStart = 6.1f;  ///< Seconds after the start.
  static constexpr float kDescentSeconds = 3;

  Ref<SceneObject> platform;
  float targetY = 0;  ///< Local heights, metres.
  float startY = 0;   ///< Taken again each time the lift is enabled.
  bool doorMoving = false;

  void StartLift();

  static float easeOutBounce(float start, float end, float v);
  static float easeOutBack(float start, float end, float v);

 protected:
  void Enabled() override;
  void Disabled() override { doorMoving = false; }

  /// Whether each move marks the lift busy, and stops when it is no longer, rather than the whole sequence.
  virtual bool BusyPerMove() const = 0;

 private:
  Routine StartSequence();
  Routine Move(float from, float to, float seconds);
};

/// The goods lift: it rises when an avatar comes, and is busy from its start until it is down again.
class zvLiftMechanic : public zvLift {
  ZV_TYPE(zvLiftMechanic, zvLift);

 public:
  Ref<zvAvatarDetection> avatarDetection;

  zvLiftMechanic() { targetY = 8.161f; }

  void ActivateLift(const Ref<zvAvatarControllerManager>& manager);

 protected:
  void Enabled() override;
  void Disabled() override;
  bool BusyPerMove() const override { return false; }
};

/// A lift that runs when told: it is busy only while it moves, so a start while it waits at the top runs a second
/// sequence beside the first.
class zvLiftController : public zvLift {
  ZV_TYPE(zvLiftController, zvLift);

 public:
  zvLiftController() { targetY = 33; }

 protected:
  bool BusyPerMove() const override { return true; }
};

}  // namespace game
