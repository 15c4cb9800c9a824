#pragma once

#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace game {

/// Shows or spawns objects, once: when a player enters its trigger, or else when a frog takes its seat.
class zvActivateObject : public zvPlacementBehaviour {
  ZV_TYPE(zvActivateObject, zvPlacementBehaviour);

 public:
  bool triggerByProximity = true;
  bool triggerActive = true;
  List<Ref<SceneObject>> objectsToActivate;
  bool useSpawn = false;  ///< They are templates, to be copied at `spawnTransform`.
  Ref<SceneObject> spawnTransform;

  void ActivateObjects();
  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;

 protected:
  void Started() override;
  void TriggerBegan(const Ref<Collider>& other) override;
};

}  // namespace game
