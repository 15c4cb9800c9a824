#pragma once

#include "game/prelude.h"

namespace game {

/// Spins its blades for two seconds whenever something is collected into it.
class zvGrinder : public Component {
  ZV_TYPE(zvGrinder, Component);

 public:
  Ref<SceneObject> topGrinder;     ///< Turns forwards about its local x.
  Ref<SceneObject> bottomGrinder;  ///< Turns backwards about its local x.
  Ref<SceneObject> spiner;         ///< Makes four turns about its local y in a grind.
  float grindTime = 0;             ///< Seconds of game time when the last grind began.
  bool isGrinding = false;
  Ref<Text> collectedDisplay;  ///< For counters built on it.
  bool hasChecked = false;

  /// The answer to the named message "CollectObject".
  void CollectObject();
  /// Told of each thing collected. Nothing here.
  virtual void AddVermin() {}

 protected:
  void Started() override;
  void Frame() override;

 private:
  // Their authored angles, in degrees, which keep all but the turning one; read back from a turn, they would not.
  Vec3 _topEuler;
  Vec3 _bottomEuler;
  Vec3 _spinerEuler;
};

}  // namespace game
