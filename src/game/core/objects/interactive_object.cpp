/*
 * Finds the frog above an object and caches it, so that the object can tell whether a given frog
 * is its own.
 */
#include "game/core/objects/interactive_object.h"

#include "game/frog/player/frog_player.h"

namespace game {

ZV_DESCRIBE(zvInteractiveObject, "zvSystem") {
  ZV_FIELDS(checkFrogPlayer);
  ZV_OPERATIONS(ActivateSwitch);
}

Ref<zvFrogPlayer> zvInteractiveObject::myFrogPlayer() {
  if (!_myFrogPlayer && Owner()->Parent()) _myFrogPlayer = Owner()->Parent()->GetInParents<zvFrogPlayer>();
  // With the flag cleared, `IsSameFrog` answers false at once instead of searching the parents on
  // each call.
  if (!_myFrogPlayer) checkFrogPlayer = false;
  return _myFrogPlayer;
}

bool zvInteractiveObject::IsSameFrog(const Ref<zvFrogPlayer>& fp) {
  if (!checkFrogPlayer) return false;
  if (!initialized) Initialize();
  if (!fp) {
    LogInfo("FP was not sent through ...");
    return false;
  }
  return fp == myFrogPlayer();
}

}  // namespace game
