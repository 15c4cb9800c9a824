#pragma once

#include "game/prelude.h"
#include "game/save/collectables/collectable_behaviours.h"

namespace game {

class zvAvatarControllerManager;
class zvAvatarDetection;
class zvBallisticDetection;

/// Pays into a counter once, when an avatar touches it or a shot hits it, until it is reset.
class zvCollectableAvatarNADS : public zvCollectableNADS {
  ZV_TYPE(zvCollectableAvatarNADS, zvCollectableNADS);

 public:
  Ref<zvBallisticDetection> detectOnShoot;  ///< The first below it when empty.
  Ref<zvAvatarDetection> avatarDetection;   ///< The first below it when empty.
  bool collectForAvatar = true;             ///< Pay the avatar's own value, not the world's.
  bool inited = false;

  void Reset() { nadsValue = 1; }
  void Init();
  void OnAvatarEnter(const Ref<zvAvatarControllerManager>& controllerManager);
  void OnShot(const zvBallisticImpact& impact, const Ref<zvAvatar>& avatar);
  void StartComponent() override;
  void EndComponent() override { Base::EndComponent(); }
  void OnCollectObject() override {}
  void CollectNADS(const Ref<zvAvatar>& avatar) override;
};

}  // namespace game
