#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/body/physiology/body_explosive_impact.h"
#include "game/body/physiology/body_impact.h"
#include "game/body/physiology/physiology_guide.h"
#include "game/prelude.h"

namespace game {

class zvBot;
class zvHealthManager;
class zvPlayer;

/// The functions of an avatar's body.
class zvAvatarPhysiology : public zvAvatarManager {
  ZV_TYPE(zvAvatarPhysiology, zvAvatarManager);

 public:
  // TODO(body): the functions themselves.
  List<zvBodyImpact> bodyImpacts;
  List<zvBodyExplosiveImpact> bodyExplosiveImpacts;
  zvPhysiologyGuide physiologyGuide = zvPhysiologyGuide::Nothing;
  bool requireAir = true;

  const std::shared_ptr<zvHealthManager>& health();
  virtual void UpdatePhysiologyGuide(zvPhysiologyGuide guide) { physiologyGuide = guide; }
  void MakeImpactBuffer() {}
  void MakeSaddle() {}
  void MakeFart() {}
  bool HasFocus() { return false; }
  bool lightBulbActive() { return false; }
  Vec3 GetFocus() { return Vec3(0); }

  void ProcessInput(const Ref<zvPlayer>& /*player*/) {}
  void ProcessBot(const Ref<zvBot>& /*bot*/) {}
  virtual void ProcessUpdate(const Ref<zvAvatar>& /*hub*/) {}
  virtual void ProcessPhysics(const Ref<zvAvatar>& /*hub*/) {}
  void ProcessLateUpdate(const Ref<zvAvatar>& /*hub*/) {}
  void ProcessPostIKUpdate(const Ref<zvAvatar>& /*hub*/) {}
  void ProcessPostTransitionUpdate(const Ref<zvAvatar>& /*hub*/) {}

 private:
  std::shared_ptr<zvHealthManager> _health;
};

}  // namespace game
