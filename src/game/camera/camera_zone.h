#pragma once

#include "game/environment/zones/zone.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvAvatarCameraController;

/// A region in which a player's view is taken over by a camera placed for that spot.
class zvCameraZone : public zvZone {
  ZV_TYPE(zvCameraZone, zvZone);

 public:
  Ref<zvAvatarCameraController> cameraController;  ///< Its grip gives the view.

  /// From 1, handed out on first use.
  int id();
  virtual void ApplyToAvatar(const Ref<zvAvatar>& /*avatar*/) {}
  /// Gives the controller's camera the pose of this zone's.
  virtual void UpdateAvatarCamera(const Ref<zvAvatarCameraController>& controller);

 protected:
  void Started() override;

 private:
  int _id = -1;
};

/// A camera zone under the name that scenes use for a fixed view.
class zvCameraOverrideZone : public zvCameraZone {
  ZV_TYPE(zvCameraOverrideZone, zvCameraZone);
};

}  // namespace game
