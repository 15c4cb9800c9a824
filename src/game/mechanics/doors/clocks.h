#pragma once

#include "game/body/pose/auto_animation_component.h"
#include "game/mechanics/physics/body_helper.h"

namespace game {

class zvSwitch;

/// The hand of the sun clock.
class zvClockHandBody : public zvBodyHelper {
  ZV_TYPE(zvClockHandBody, zvBodyHelper);
};

/// A cog that turns with the clock's hand, `factor` times as far.
struct zvClockCog {
  ZV_STRUCT(zvClockCog);

  Ref<SceneObject> cog;
  float factor = 1;
};

/// A clock whose physical hand is the time of day: two turns make a day. While its switch holds it the hand is
/// heavily damped and turns only when pushed; released, it is driven forward at `kDegreesPerSecond`.
class zvSunClockSystem : public Component {
  ZV_TYPE(zvSunClockSystem, Component);

 public:
  static constexpr float kDegreesPerSecond = 0.5f;
  static constexpr float kLockedDrag = 600;  ///< Angular drag of the hand, per second.
  static constexpr float kReleasedDrag = 0.1f;

  Ref<zvSwitch> controllerSwitch;  ///< On locks the hand, off releases it.
  bool initialState = true;
  bool isLocked = true;
  float lastTime = 0.5f;   ///< Time of day written last.
  float desiredAngle = 0;  ///< Degrees.
  Ref<zvClockHandBody> body;
  Vec3 clockIdentity;  ///< The hand's midday and midnight direction.
  float currentTime = 0.5f;
  int currentDay = 0;
  float lastAngle = 0;  ///< Degrees.
  bool isPM = true;     ///< The hand is in its second turn of the day.
  List<zvClockCog> cogs;
  bool readAngle = true;  ///< Sets the hand from the time of day before the first frame.

  void OnLock();
  void OnReleaseLock();
  void UpdateTime();
  void UpdateCogs();

 protected:
  void Created() override;
  void Started() override;
  void Frame() override;
  void PhysicsStep() override;

 private:
  float HandAngle() const;
  Vec3 Facing(float degrees) const;
};

/// A wall clock whose two hands show the time of day.
class zvWallClock : public zvAutoAnimationComponent {
  ZV_TYPE(zvWallClock, zvAutoAnimationComponent);

 public:
  Ref<SceneObject> bigHand;
  Ref<SceneObject> littleHand;

  void UpdateAnimation(const zvAutoAnimationData& data) override;
};

}  // namespace game
