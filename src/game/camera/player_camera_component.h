#pragma once

#include "game/camera/camera_component.h"
#include "game/prelude.h"

namespace game {

/// A camera that serves one player.
class zvPlayerCameraComponent : public zvCameraComponent {
  ZV_TYPE(zvPlayerCameraComponent, zvCameraComponent);

 public:
  Ref<zvPlayer> player;
  bool isControlled = false;  ///< It then zooms, and distances are measured from the player's avatar.

  void Init() override;
  Ref<zvPlayer> GetPlayer() override { return player; }
  /// Also activates the camera.
  void SetPlayer(Ref<zvPlayer> newPlayer) override;
  int GetPlayerIdentity() override;
  Ref<SceneObject> GetActivationTransform(bool forceView) override;
  /// Whether the player is asking to look through it.
  virtual bool GetPlayerActivated();

  // Activating and deactivating that also set and clear `isControlled`.
  void OnActivateCamera();
  void OnDeactivateCamera();
};

/// The base of the player cameras whose lens follows the Zoom action. Being given a player does not activate them.
class zvZoomCameraComponent : public zvPlayerCameraComponent {
  ZV_TYPE(zvZoomCameraComponent, zvPlayerCameraComponent);

 public:
  float minFOV = 7;
  float maxFOV = 30;

  void SetPlayer(Ref<zvPlayer> newPlayer) override { player = newPlayer; }
  Ref<zvCameraGrip> GetCurrentGrip() override;
  void ActivateCamera() override;

 protected:
  void PhysicsStep() override;

  /// The authored field that holds its grip; the grip on its own object is taken when that is empty.
  virtual Ref<zvCameraGrip>& ZoomGrip() = 0;
  /// How far the Zoom action goes before the lens moves.
  virtual float ZoomDeadZone() const;
};

/// The camera of a cut-scene.
class zvMovieCameraComponent : public zvZoomCameraComponent {
  ZV_TYPE(zvMovieCameraComponent, zvZoomCameraComponent);

 public:
  Ref<zvCameraGrip> movieGrip;

  zvMovieCameraComponent();

  void ActivateMovieCamera() { OnActivateCamera(); }
  void DeActivateMovieCamera() { OnDeactivateCamera(); }
  bool GetPlayerActivated() override;

 protected:
  Ref<zvCameraGrip>& ZoomGrip() override { return movieGrip; }
  float ZoomDeadZone() const override { return 0; }
};

/// The view through a weapon's scope.
class zvScopeCameraComponent : public zvZoomCameraComponent {
  ZV_TYPE(zvScopeCameraComponent, zvZoomCameraComponent);

 public:
  Ref<zvCameraGrip> scopeGrip;

 protected:
  Ref<zvCameraGrip>& ZoomGrip() override { return scopeGrip; }
};

/// The view through a telescope.
class zvTelescopeCameraComponent : public zvZoomCameraComponent {
  ZV_TYPE(zvTelescopeCameraComponent, zvZoomCameraComponent);

 public:
  Ref<zvCameraGrip> scopeGrip;

 protected:
  Ref<zvCameraGrip>& ZoomGrip() override { return scopeGrip; }
};

}  // namespace game
