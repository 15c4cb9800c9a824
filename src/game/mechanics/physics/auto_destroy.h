#pragma once

#include "game/prelude.h"

namespace game {

/// Removes a piece of debris once it has come to rest or fallen out of the world, by letting it sink through the
/// ground first.
class zvAutoDestroy : public Component {
  ZV_TYPE(zvAutoDestroy, Component);

 protected:
  void Started() override;
  void Disabled() override { Stop(); }
  void Quitting() override { Stop(); }

 private:
  static constexpr float kCheckSeconds = 5;
  static constexpr int kSleepingChecks = 3;  ///< In a row, before it sinks.
  static constexpr float kWorldDepth = 100;  ///< Below its first height, it is out of the world.
  static constexpr float kSinkDepth = 5;     ///< How far it sinks before it goes.

  Routine Check();
  Routine Fall();
  bool IsHeld() const;
  void Stop() { _isActive = _isFalling = false; }

  bool _isActive = true;
  bool _isFalling = false;
  float _startFallY = 0;
  float _startKillTime = 0;
  Ref<RigidBody> _body;
  float _minY = -kWorldDepth;
};

}  // namespace game
