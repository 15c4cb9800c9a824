#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/prelude.h"

namespace game {

class zvAvatarController;
struct zvTeleportData;

/// Keeps one of an avatar's controllers active.
class zvAvatarControllerManager : public zvAvatarManager {
  ZV_TYPE(zvAvatarControllerManager, zvAvatarManager);

 public:
  Ref<zvAvatarController> activeController;

  // TODO(avatar): the state machine, and passing these on to the active controller.
  bool isDead() { return false; }
  bool isValidPrey() { return true; }
  bool IsPortable() { return false; }
  bool IsHeld() { return false; }
  bool CanTeleport(const zvTeleportData& data) { return true; }
  Vec3 GetCorePosition() { return Owner()->Position(); }
  void Drop() {}
  void ForceLimp() {}
  void SetActiveController(std::string_view /*id*/) {}
};

}  // namespace game
