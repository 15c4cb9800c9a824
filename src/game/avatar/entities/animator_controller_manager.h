#pragma once

#include "engine/animation/animation_machine.h"
#include "game/core/style_manager.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"

namespace game {

/// What an animation machine of the older catalogue is for.
ZV_ENUM(zvAnimatorStyle, STANDING, REVIVING, LOCOMOTION, ATTACK);

/// The machine of one style.
struct zvAnimatorControllerEntry {
  ZV_STRUCT(zvAnimatorControllerEntry);

  zvAnimatorStyle style = zvAnimatorStyle::STANDING;
  Ref<AnimationMachine> animatorController;
};

/// A named set of machines by style, of the older catalogue.
class zvAnimatorControllerProfile : public zvStyleEntry {
  ZV_TYPE(zvAnimatorControllerProfile, zvStyleEntry);

 public:
  Ref<AnimationMachine> defaultRuntimeAnimationController;
  int standCount = 1;
  List<zvAnimatorControllerEntry> animatorControllers;
  OrderedMap<zvAnimatorStyle, zvAnimatorControllerEntry> animatorByStyle;
  bool inited = false;

  /// Once: of two entries for one style, the first holds.
  void Init();
};

/// The older catalogue of one creature's animation profiles, found by creature or by id.
class zvAnimatorControllerManager : public zvStyleManager<zvAnimatorControllerManager> {
  ZV_TYPE(zvAnimatorControllerManager, zvStyleManager<zvAnimatorControllerManager>);

 public:
  static inline Static<OrderedMap<zvCreatureType, Ref<zvAnimatorControllerManager>>> managersByCreature;

  zvCreatureType type = zvCreatureType::FROG;
  List<std::shared_ptr<zvAnimatorControllerProfile>> profiles;
  Ref<AnimationMachine> defaultAnimatorController;
  std::optional<OrderedMap<std::string, Ref<zvAnimatorControllerProfile>>> controllersByName;

  static void AddAnimationControllerManager(const Ref<zvAnimatorControllerManager>& manager);
  /// A second manager for one creature replaces the first.
  static void AddManagerCreature(const Ref<zvAnimatorControllerManager>& manager);
  static Ref<zvAnimatorControllerManager> GetAnimationControllerManagerById(std::string_view managerId) {
    return GetManagerById(managerId);
  }
  static Ref<zvAnimatorControllerManager> GetManagerByCreature(zvCreatureType creature);
  void CreateProfilesByName();
  /// The profile of that id, or else the first.
  Ref<zvAnimatorControllerProfile> GetProfileByName(std::string_view profileId);

 protected:
  void Created() override;
};

}  // namespace game
