#pragma once

#include "engine/physics/rigid_body.h"
#include "game/players/player_control_style.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvAvatarPropManager;
struct zvBodyExplosiveImpact;

/// One state of an avatar: walking, ragdoll, seated and so on.
class zvAvatarController : public Component {
  ZV_TYPE(zvAvatarController, Component);

 public:
  // TODO(avatar): the controller itself; this is only what world objects ask of it.
  Event<Ref<zvAvatar>> OnStartController;
  Event<Ref<zvAvatar>> OnEndController;

  std::string cameraFile = "none";

  Ref<zvAvatarPropManager> propManager() { return nullptr; }
  virtual float easyCamStrength() { return 1; }
  virtual float easyPitch() { return 20; }
  virtual bool easyBiDirectional() { return true; }
  virtual bool available() { return true; }
  virtual void ApplyForce(const Vec3& force, ForceMode mode) {}
  virtual void ApplyExplosiveImpact(const zvBodyExplosiveImpact& impact) {}
  virtual zvPlayerControlStyle controlStyle() { return zvPlayerControlStyle::NOTHING; }
};

}  // namespace game
