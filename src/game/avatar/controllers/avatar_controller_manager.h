#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/core/library.h"
#include "game/prelude.h"

namespace game {

class zvAvatarController;
class zvAvatarEntity;
class zvBot;
class zvPlayer;
struct zvTeleportData;

/// A controller's id, and a template with that controller on its root.
class zvAvatarControllerFile : public zvLibraryFile {
  ZV_TYPE(zvAvatarControllerFile, zvLibraryFile);
};

/// The controllers of a kind of creature. Its first entry stands in for any that it lacks.
class zvAvatarControllerLibrary : public zvLibrary<zvAvatarControllerFile> {
  ZV_TYPE(zvAvatarControllerLibrary, zvLibrary<zvAvatarControllerFile>);
};

/// Keeps exactly one of an avatar's controllers active, and passes everything on to it.
class zvAvatarControllerManager : public zvAvatarManager {
  ZV_TYPE(zvAvatarControllerManager, zvAvatarManager);

 public:
  Event<Ref<zvAvatarController>> OnActivateController;
  Event<Ref<zvAvatarController>> OnReActivateController;  ///< For the one that stays when a switch is refused.
  Event<Ref<zvAvatarController>> OnDeactivateController;

  Ref<zvAvatarControllerLibrary> controllerLibrary;
  bool createOnStart = false;
  std::string defaultControllerName{kWalkingController};  ///< Taken when a late pass finds none active.

  Ref<zvAvatarController> activeController;
  std::string activeControllerName;
  Ref<zvAvatarController> origionalController;  ///< The one that the avatar was first placed with.

  // Switching. It is over when the call returns, even in the middle of a pass.

  /// Switches to a controller of the library, unless that one refuses.
  void SetActiveController(std::string_view id);
  /// Switches to a controller that lives in the scene, such as a seat, unless that one refuses.
  void SetSceneActiveController(Ref<zvAvatarController> controller);
  void SetActiveControllerLocation(std::string_view id, const Vec3& startPosition);
  /// Remembers the active controller and its pose.
  void SetActiveControllerAsOrigional();
  void SetToOrigionalController();
  bool hasOrigionalController() const { return static_cast<bool>(origionalController); }
  /// Switches every controller's object off, and goes back to the home rig.
  void HideAvatar();

  /// Makes it on the first request.
  Ref<zvAvatarController> GetControllerByName(std::string_view id);
  Ref<zvAvatarControllerFile> GetFileById(std::string_view id) const;
  bool ControllerExists(std::string_view id) const { return static_cast<bool>(_controllers.Get(id)); }
  bool IsControllerActive(std::string_view id) const { return id == activeControllerName; }

  // Passed on to the active controller.

  bool isLimp();
  bool isDead();
  bool isHidden();
  bool isSeated();
  bool requireAir();
  bool isValidPrey();
  bool IsPortable();
  bool IsHeld();
  bool CanTeleport(const zvTeleportData& data);
  Vec3 GetCorePosition();
  void Drop();
  void ForceLimp();
  void UpdateLODStatus(int level) override;

  void ProcessInput(const Ref<zvPlayer>& player);
  void ProcessBot(const Ref<zvBot>& bot);
  void ProcessEntity(const Ref<zvAvatarEntity>& entity);
  void ProcessUpdate(const Ref<zvAvatar>& hub);
  void ProcessPhysics(const Ref<zvAvatar>& hub);
  /// First of all, an avatar without health dies.
  void ProcessLateUpdate(const Ref<zvAvatar>& hub);
  void ProcessPostIKUpdate(const Ref<zvAvatar>& hub);
  void ProcessPostTransitionUpdate(const Ref<zvAvatar>& hub);

 protected:
  void Started() override;

 private:
  struct Placement {
    Vec3 position;
    Quat rotation;
  };

  void SwitchTo(std::string id, const Ref<zvAvatarController>& next);
  void KeepActiveController();
  void UpdateControllerStates();

  OrderedMap<std::string, Ref<zvAvatarController>> _controllers;
  std::optional<Placement> _origionalPlacement;
};

}  // namespace game
