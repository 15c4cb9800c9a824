#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"
#include "game/wraps/rigs/character_rig_transition.h"

namespace game {

class zvCharacterRig;
class zvRagdollController;
class zvRigAnimatorController;
class zvRigFile;
class zvRigIKController;
class zvRigLibrary;
class zvRigOptions;
class zvRigScaleModifier;

/// Owns an avatar's rigs, and says which of them is in control: the one that all it wears is bound to.
class zvCharacterRigManager : public zvAvatarManager {
  ZV_TYPE(zvCharacterRigManager, zvAvatarManager);

 public:
  zvCreatureType creatureType = zvCreatureType::FROG;
  bool createOnStart = false;
  Ref<SceneObject> rigParent;  ///< Made if there is none.
  std::string homeRigName = "frog_main";
  std::string defaultRagdoll = "frog_ragdoll";
  std::string headScaleTarget = "frogBone_Neck";
  List<std::string> startWRAPSList;  ///< The outfit; fill it before `Init`.
  Ref<zvRigOptions> rigOptions;

  Ref<zvCharacterRig> homeRig;
  Ref<zvCharacterRig> activeRig;  ///< The control rig.
  OrderedMap<std::string, Ref<zvCharacterRig>> rigs;
  List<std::string> modifiedScaleModifiers;  ///< Every bone that got a modifier since the last clear.

  virtual Ref<SceneObject> targetTransform() { return Owner(); }
  virtual Ref<SceneObject> focus() { return Owner(); }
  virtual Ref<SceneObject> eyeCenter() { return Owner(); }
  virtual Vec3 look() { return Owner()->Forward(); }
  virtual Vec3 location() { return Owner()->Position(); }
  virtual bool isDead() { return false; }
  virtual bool interactionEnabled() { return true; }
  bool hasOptions() const { return static_cast<bool>(rigOptions); }
  /// Where the home rig's root bone is; the manager's own position before there is one.
  Vec3 GetCorePosition() const;
  std::string GetCurrentOutfit() const;

  // Rigs are made when they are first asked for. An unknown name yields a copy of the library's first rig.

  Ref<zvRigLibrary> rigLibrary() const;
  Ref<zvRigFile> GetFileById(std::string_view id) const;
  /// Empty when the creature has no rigs.
  Ref<zvCharacterRig> GetRigByName(std::string_view rigId);
  Ref<zvRigAnimatorController> GetAnimatorControllerForRig(std::string_view rigId);
  Ref<zvRigIKController> GetIKControllerForRig(std::string_view rigId);
  void SetRagdoll() { GetRigByName(defaultRagdoll); }

  // The control rig.

  Ref<zvRigAnimatorController> animatorController() const;
  Ref<zvRagdollController> ragdollController() const;
  void SetRigByName(std::string_view rigId) { SetControlRig(GetRigByName(rigId)); }
  void SetControlRig(Ref<zvCharacterRig> rig);
  void OverrideControlRig(const Ref<zvCharacterRig>& rig);
  bool IsOverriden() const { return _overrideRig; }
  void ReturnToAnimatedRig() { _overrideRig = false; }
  void ReturnToRagdollRig() { _overrideRig = false; }
  void Stamp();
  // The drawn body follows the control rig by itself, so neither has anything to do.
  void SetAnimatedVisual() {}
  void SetRagdollVisual() {}

  /// Activates the named rigs, and the transition rig while it is in use; deactivates the others.
  void UpdateActiveRigList(const List<std::string>& wanted);
  void ForceActivateRig(std::string_view rigId);
  void UpdateRigActiveStatus();
  virtual bool IsRigRequiredActive(const Ref<zvCharacterRig>& /*rig*/) { return false; }
  void HideRigs();

  // Transitions. Worn items stay pacified after one has run out, until it is ended.

  void StartRigTransition(std::string_view destinationRigName, float interval);
  void StartRigTransition(Ref<zvCharacterRig> destinationRig, float interval);
  void CheckTransition();
  /// Leaves the pose where it is.
  void EndTransition();
  /// Jumps to the destination's pose.
  void ForceEndTransition();
  bool inTransition() const { return _transition && _transition->IsInProgress(); }
  /// Whether a transition is still too young for the ragdoll to take over from.
  bool RDInTransition() const;

  /// Replaces any modifier of the same bone, which then never completes.
  void AddScaleModifier(std::shared_ptr<zvRigScaleModifier> modifier);
  void SetBoneScale(std::string_view boneName, float scale);
  /// Puts the bones back to their size; a modifier that is still running goes on.
  void ClearScaleModifiers();
  void ClearModifiers() { ClearScaleModifiers(); }

  void ProcessLOD();
  int GetLODStatus();
  void ProcessLateUpdate();
  void ProcessPostIKUpdate() { CheckTransition(); }

 protected:
  void Started() override;
  void Initialize() override;

 private:
  Ref<zvCharacterRig> MakeRig(std::string_view rigId);
  void ProcessScaleModifiers();

  std::optional<zvCharacterRigTransition> _transition;
  OrderedMap<std::string, std::shared_ptr<zvRigScaleModifier>> _scaleModifiers;  ///< By bone.
  bool _overrideRig = false;
};

}  // namespace game
