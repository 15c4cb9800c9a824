#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/prelude.h"

namespace game {

class zvCameraZone;

class zvAvatarCameraController;
class zvAvatarCameraControllerFile;
class zvAvatarCameraControllerLibrary;
class zvAvatarController;
class zvPlayer;

/// Makes an avatar's camera controllers from a library as they are asked for, and keeps one of them active.
///
/// The view is handed from each controller to the next, so that a switch does not swing it round.
class zvAvatarCameraManager : public zvAvatarManager {
  ZV_TYPE(zvAvatarCameraManager, zvAvatarManager);

 public:
  static constexpr std::string_view kNoCamera = "none";
  static constexpr std::string_view kSceneCamera = "scene";
  static constexpr std::string_view kDefaultCamera = "follow_avatar_default";

  Ref<zvAvatarCameraControllerLibrary> componentLibrary;

  Ref<zvAvatarCameraController> activeCameraController;
  std::string activeControllerName;

  /// Made on the first request. Empty for "none".
  Ref<zvAvatarCameraController> GetControllerByName(std::string_view controllerId);
  /// An unknown id is logged, and yields the library's first file.
  Ref<zvAvatarCameraControllerFile> GetFileById(std::string_view id) const;
  Ref<zvAvatarCameraController> GetActiveCameraController() const { return activeCameraController; }

  // Follow each of these three with `ActivateCamera`.

  void SetActiveController(const Ref<zvAvatarController>& avatarController, std::string_view controllerName);
  /// Switches to a controller that lives in the scene.
  void SetSceneActiveController(const Ref<zvAvatarController>& avatarController,
                                Ref<zvAvatarCameraController> nextActiveCameraController);
  /// Activates the camera that the avatar controller asks for, or else the given one, as a player takes over.
  void CheckIsPlayerCamera(const Ref<zvAvatarController>& avatarController, std::string_view defaultCameraController);

  /// Shows the active controller's view to the player.
  void ActivateCamera(const Ref<zvPlayer>& player);
  void ForgetCamera();

  // Called by the avatar, after its own work of the step or frame.
  void ProcessInput(const Ref<zvPlayer>& player);
  void ProcessPhysics();
  void ProcessLateUpdate();

 private:
  /// Makes `next`, which may be empty, the active controller, and gives it the view of the one before.
  void HandOver(Ref<zvAvatarCameraController> next, const Ref<zvAvatarController>& avatarController);
  void UpdateZoneOverride();

  OrderedMap<std::string, Ref<zvAvatarCameraController>> _controllers;
  bool _overidden = false;
  Ref<zvCameraZone> _overrideZone;  ///< Whose view the player's camera has taken.
};

}  // namespace game
