#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"

namespace game {

class zvCharacterRig;
class zvRigAnimatorController;
class zvRigIKController;

/// Keeps an avatar's rigs.
class zvCharacterRigManager : public zvAvatarManager {
  ZV_TYPE(zvCharacterRigManager, zvAvatarManager);

 public:
  // TODO(wraps): the rigs.
  zvCreatureType creatureType = zvCreatureType::FROG;
  std::string homeRigName = "frog_main";

  virtual Ref<SceneObject> targetTransform() { return Owner(); }
  virtual Ref<SceneObject> focus() { return Owner(); }
  virtual Ref<SceneObject> eyeCenter() { return Owner(); }
  virtual bool interactionEnabled() { return true; }

  Ref<zvCharacterRig> GetRigByName(std::string_view /*rigId*/) { return nullptr; }
  Ref<zvRigAnimatorController> GetAnimatorControllerForRig(std::string_view /*rigId*/) { return nullptr; }
  Ref<zvRigIKController> GetIKControllerForRig(std::string_view /*rigId*/) { return nullptr; }
  void SetRigByName(std::string_view /*rigId*/) {}
  void UpdateActiveRigList(const List<std::string>& /*rigIds*/) {}
  void Stamp() {}
  void ClearModifiers() {}
  void StartRigTransition(std::string_view /*destinationRigName*/, float /*interval*/) {}
  void EndTransition() {}
  void ProcessLateUpdate() {}
  void ProcessPostIKUpdate() {}
};

}  // namespace game
