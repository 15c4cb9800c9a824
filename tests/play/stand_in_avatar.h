#pragma once

#include "game/avatar/avatar.h"
#include "game/camera/avatar/avatar_camera_library.h"
#include "game/camera/avatar/avatar_camera_manager.h"
#include "game/players/player.h"

namespace game {

/// An avatar that only stands where it is put and drives its cameras, so that those can be judged on their own.
class StandInAvatar : public zvAvatar {
  ZV_GENERIC_TYPE(StandInAvatar, zvAvatar) {}

 public:
  /// Makes `body` the player's avatar, seen through the default camera.
  static Ref<StandInAvatar> Give(const Ref<zvPlayer>& owner, const Ref<SceneObject>& body) {
    const auto avatar = body->Add<StandInAvatar>();
    avatar->isControlledByPlayer = true;
    avatar->_owner = owner;
    avatar->chest = SceneObject::Create("chest", body);
    avatar->chest->SetLocalPosition(kUp);
    avatar->cameras = body->Add<zvAvatarCameraManager>();
    avatar->cameras->componentLibrary = Load<zvAvatarCameraControllerLibrary>("camera/avatar_cameras");
    owner->avatar = avatar;
    avatar->UseCamera(zvAvatarCameraManager::kDefaultCamera);
    return avatar;
  }

  Ref<SceneObject> chest;
  Ref<zvAvatarCameraManager> cameras;

  void UseCamera(std::string_view id) {
    cameras->SetActiveController(nullptr, id);
    cameras->ActivateCamera(_owner);
  }

  Ref<SceneObject> targetTransform() override { return chest; }
  Vec3 look() override { return Owner()->Forward(); }
  void ProcessUpdate() override {}
  void ProcessFixedUpdate() override {
    cameras->ProcessInput(_owner);
    cameras->ProcessPhysics();
  }
  void ProcessLateUpdate() override { cameras->ProcessLateUpdate(); }

 private:
  Ref<zvPlayer> _owner;
};

}  // namespace game
