#pragma once

#include "game/prelude.h"
#include "game/props/prop_fixing_location.h"
#include "game/wraps/creature_type.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class zvLaunchPropItemController;
class zvPropItem;
class zvRagdollController;
class zvRigAnimatorController;
class zvRigIKController;

/// A bone's pose in the world.
struct zvBoneStamp {
  Vec3 position;
  Quat rotation = kIdentity;
};

/// One copy of a creature's skeleton. All rigs of a creature list the same bones in the same order, parents first.
class zvCharacterRig : public Component {
  ZV_TYPE(zvCharacterRig, Component);

 public:
  static constexpr const char* FROG_HOME = "frog_main";
  static constexpr const char* FROG_RAGDOLL = "frog_ragdoll";
  static constexpr const char* FROG_ANIMATED = "frog_animated";
  static constexpr const char* FROG_TRANSITION = "frog_transition";
  static constexpr const char* FROG_LOCOMOTION = "frog_locomotion";

  // The other creatures' rigs are named in the same way. The old shark goes by the frog's.
  static std::string GetTransitionName(zvCreatureType type) { return RigName(type, "transition"); }
  static std::string GetAnimatedName(zvCreatureType type) { return RigName(type, "animated"); }
  static std::string GetRagdollName(zvCreatureType type) { return RigName(type, "ragdoll"); }

  std::string id = "default";  ///< Two rigs with one id count as the same control rig.
  Ref<SceneObject> root;       ///< Stands in for any bone that the rig lacks.
  Ref<SceneObject> rootBone;
  List<Ref<SceneObject>> bones;
  bool useSkinMesh = true;  ///< Takes `bones` from `rootMesh`, and hides that.
  Ref<SkinnedMeshRenderer> rootMesh;
  bool allowImpactColliders = true;
  bool isRagdollStyle = false;
  bool activated = true;
  List<zvBoneStamp> copiedBones;

  Ref<zvRigAnimatorController> animatorController();
  Ref<zvRagdollController> ragdollController();
  /// Initialised when it is first found.
  Ref<zvRigIKController> ikController();
  bool hasAnimatorController() { return static_cast<bool>(animatorController()); }
  bool hasRagdollController() { return static_cast<bool>(ragdollController()); }
  bool hasIKController() { return static_cast<bool>(ikController()); }
  bool IsTransition() const { return id == "default_transition"; }
  bool UseImpactColliders() const { return allowImpactColliders; }
  virtual List<Ref<Collider>> GetIgnoreCollidersAtlocation(zvPropFixingLocation /*location*/) { return {}; }

  /// Finds the bones and props, and sets the ragdoll and the IK up. Once is enough.
  void CollectBones();
  Ref<SceneObject> GetBoneByName(std::string_view name);
  /// This rig's bones of the same names.
  List<Ref<SceneObject>> GetDisplayBoneList(const List<Ref<SceneObject>>& skinBones);

  /// A ragdoll stays an active object throughout; deactivating it stills it and drops its props.
  void Activate();
  void Deactivate();

  /// Remembers the pose of this rig, or of another.
  void CopyStampRig() { CopyStampRig(this); }
  void CopyStampRig(const Ref<zvCharacterRig>& copyFrom);
  // Both pose this rig. `delta` is clamped to 0..1.
  void BlendRigFromStamp(const Ref<zvCharacterRig>& destinationRig, float delta);
  void BlendRig(const Ref<zvCharacterRig>& startRig, const Ref<zvCharacterRig>& destinationRig, float delta);

 private:
  static std::string RigName(zvCreatureType type, std::string_view use);
  List<zvBoneStamp> Pose() const;
  /// False, with nothing moved, when the bone counts differ.
  bool Blend(const List<zvBoneStamp>& from, const zvCharacterRig& to, float delta);
  void StillRagdoll();

  OrderedMap<std::string, Ref<SceneObject>> _bonesByName;
  List<Ref<zvPropItem>> _props;
  List<Ref<zvLaunchPropItemController>> _launchProps;
  Ref<zvRigIKController> _ikController;
  bool _bonesCollected = false;
};

/// Gives a rig's physiology a way to the rig.
class zvRigPhysiologyController : public Component {
  ZV_TYPE(zvRigPhysiologyController, Component);

 public:
  Ref<zvCharacterRig> rig() const { return _rig ? _rig : Get<zvCharacterRig>(); }
  void SetRig(const Ref<zvCharacterRig>& rig) { _rig = rig; }

 private:
  Ref<zvCharacterRig> _rig;
};

}  // namespace game
