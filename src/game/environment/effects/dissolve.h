#pragma once

#include "game/environment/effects/activity.h"

namespace game {

/// Fades its parent's parts away through the material value "_Dissolve", then lets them fall.
class zvDissolve : public zvActivity {
  ZV_TYPE(zvDissolve, zvActivity);

 public:
  Ref<Material> mat;  ///< Its "_Dissolve" goes from 0 to 1.
  bool isFading = false;
  float fadeTime = 5;           ///< Seconds.
  Ref<SceneObject> particle;    ///< Made 1.5 s into the fade.
  float startTime = 0;          ///< Seconds of game time when the fade began.
  List<Ref<RigidBody>> bodies;  ///< Held still until the fade is over.
  bool hasStarted = false;

  /// Only the first time.
  void StartActivity(const Ref<zvFrogPlayer>& frog) override;
  void BeginDissolve();
  void SpawnParticle();

 protected:
  void Started() override;
  void Frame() override;

 private:
  Routine SpawnParticleLater();
};

}  // namespace game
