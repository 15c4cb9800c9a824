#pragma once

#include "engine/animation/animation_machine.h"
#include "game/core/scriptable_object.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"

namespace game {

/// What an animation machine is for.
ZV_ENUM(zvIPACSAnimatorStyle, STANDING, REVIVING, LOCOMOTION, ATTACK);

/// A named variation of a style.
struct zvIPACSCustomAnimatorController {
  ZV_STRUCT(zvIPACSCustomAnimatorController);
  std::string name;
  Ref<AnimationMachine> animatorController;
};

/// The machine of one style, and its variations.
struct zvIPACSAnimatorControllerEntry {
  ZV_STRUCT(zvIPACSAnimatorControllerEntry);
  zvIPACSAnimatorStyle style = zvIPACSAnimatorStyle::STANDING;
  Ref<AnimationMachine> animatorController;
  bool useVariations = false;
  List<zvIPACSCustomAnimatorController> controllerVariations;
};

/// Tells an avatar's controllers which animation machine to run for each style.
class zvIPACSAnimationControllerProfile : public zvScriptableObject {
  ZV_TYPE(zvIPACSAnimationControllerProfile, zvScriptableObject);

 public:
  zvCreatureType creatureType = zvCreatureType::FROG;
  std::string profileName;
  Ref<AnimationMachine> defaultRuntimeAnimationController;   ///< For a style without an entry.
  int standCount = 1;                                        ///< Idle styles of the standing machine.
  List<zvIPACSAnimatorControllerEntry> animatorControllers;  ///< Of two for one style, the first holds.

  bool useRevive() const { return FindEntry(zvIPACSAnimatorStyle::REVIVING) != nullptr; }
  bool useLocomotion() const { return FindEntry(zvIPACSAnimatorStyle::LOCOMOTION) != nullptr; }
  bool useAttack() const { return FindEntry(zvIPACSAnimatorStyle::ATTACK) != nullptr; }
  /// The variation named `custom` if the style has it, or else the style's own machine.
  Ref<AnimationMachine> GetRuntimeAnimatorControllerByStyle(zvIPACSAnimatorStyle style,
                                                            std::string_view custom = {}) const;

 private:
  const zvIPACSAnimatorControllerEntry* FindEntry(zvIPACSAnimatorStyle style) const;
};

}  // namespace game
