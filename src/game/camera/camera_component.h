#pragma once

#include "game/prelude.h"

namespace game {

class zvCameraGrip;
class zvPlayer;
class zvRenderSettings;

ZV_ENUM(zvCameraType, SPECTATOR, PLAYER, PLAYER_OVERRIDE, FULLSCREEN_OVERRIDE, ARENA);

/// A view that the camera manager ranks against the others for as long as it is activated.
class zvCameraComponent : public Component {
  ZV_TYPE(zvCameraComponent, Component);

 public:
  zvCameraType cameraType = zvCameraType::SPECTATOR;
  int priority = 0;  ///< Among the cameras of one player, the highest wins.
  bool ActivateOnStart = false;
  bool hasPlayer = false;
  bool inUse = false;
  Ref<zvRenderSettings> cameraRenderSettings;

  static int NextId();
  /// The key in the manager's registry, from 1.
  int id();

  virtual void Init();
  virtual void ActivateCamera();
  virtual void DeactivateCamera();
  virtual bool IsActive() { return _isActive; }
  /// Whether the display that last showed this camera is on.
  virtual bool RenderingEnabled();
  bool renderingEnabled() { return RenderingEnabled(); }

  virtual Ref<zvCameraGrip> GetCurrentGrip();
  void SetCurrentGrip(const Ref<zvCameraGrip>& grip) { _currentGrip = grip; }
  void SetDefaultGrip(const Ref<zvCameraGrip>& grip);
  /// Empty until it has been shown.
  Ref<Camera> GetLeadCamera();
  /// The lead camera's object, or else the grip's, or else its own.
  Ref<SceneObject> GetCameraTransform();
  /// What distances to this camera are measured from.
  virtual Ref<SceneObject> GetActivationTransform(bool /*forceView*/) { return GetCameraTransform(); }

  bool BelongsToPlayer() const {
    return cameraType == zvCameraType::PLAYER || cameraType == zvCameraType::PLAYER_OVERRIDE;
  }
  virtual Ref<zvPlayer> GetPlayer() { return nullptr; }
  virtual void SetPlayer(Ref<zvPlayer> /*newPlayer*/) {}
  virtual int GetPlayerIdentity() { return 0; }
  bool RequiresPlayer() const { return true; }
  bool HasActivePlayer() const { return hasPlayer; }
  /// The manager sorts by `priority`, not by this.
  int GetPriority() const { return 0; }

 protected:
  void Started() override;
  void Disabled() override;

  /// Makes the first grip on or below its object the default one, if it has none yet.
  void FindDefaultGrip();

 private:
  Ref<zvCameraGrip> _currentGrip;
  Ref<zvCameraGrip> _defaultGrip;
  int _id = 0;
  bool _isActive = true;
};

/// The big picture of an arena, over which the players' own views are laid.
class zvArenaCameraComponent : public zvCameraComponent {
  ZV_TYPE(zvArenaCameraComponent, zvCameraComponent);

 public:
  void Init() override;
};

/// A camera mounted in the scene, which gives way to the players' cameras.
class zvSceneCameraComponent : public zvCameraComponent {
  ZV_TYPE(zvSceneCameraComponent, zvCameraComponent);

 public:
  void Init() override;
  bool RenderingEnabled() override;
};

}  // namespace game
