#pragma once

#include "engine/physics/rigid_body.h"
#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// The sound of an impact that hits something.
struct zvImpactAudio {
  ZV_STRUCT(zvImpactAudio);

  float vol = 1;
  float pitch = 1;
  Ref<AudioClip> clip;
};

/// A directed shove, such as a kick: a sphere swept through the world.
struct zvImpact {
  ZV_STRUCT(zvImpact);

  Vec3 pos;
  Vec3 dir;  ///< Its length scales the force.
  float radius = 0;
  float range = 0;  ///< Where the force has faded to nothing.
  float power = 0;
  ForceMode forceMode = ForceMode::Force;
  Ref<SceneObject> particle;  ///< A template, spawned at the start.
  zvImpactAudio audio;
};

/// Carries out impacts.
class zvImpactManager : public Component {
  ZV_TYPE(zvImpactManager, Component);

 public:
  /// Never empty.
  static Ref<zvImpactManager> Instance();
  static void SetInstance(const Ref<zvImpactManager>& manager) { CachedManager<zvImpactManager>() = manager; }
  static void ImpactForce(const zvImpact& impact) { Instance()->ProcessImpact(impact); }

  /// Pushes the free bodies in its way, other than avatars.
  void ProcessImpact(const zvImpact& impact);

 private:
};

}  // namespace game
