#pragma once

#include "game/prelude.h"

namespace game {

/// One melee attack: the stand style it plays, how long it runs before the next may follow, and when its hook fires.
struct zvAttackProfile {
  std::string title;
  std::string description;
  int style = 0;  ///< 0 is no style, so no attack.
  std::string id;
  float minduration = 0;  ///< Seconds.
  bool allowexit = true;
  bool candirect = true;
  float attack = 0;        ///< Seconds after the start at which the hook fires.
  std::string attacktype;  ///< The launcher's hook; empty for none.

  bool IsValid() const { return !id.empty() && style != 0; }
  /// Takes the fields that the entry names.
  void Populate(const Value& entry);
};

/// The attacks that successive presses walk through, starting again after the last.
struct zvAttackCombo {
  std::string id;
  std::optional<List<std::string>> combos;
  int currentCombo = 0;

  bool IsValid() const { return combos && !id.empty(); }
  /// Empty for a combo without ids.
  std::string NextId();
  void ResetCombo() { currentCombo = 0; }
};

/// The frog's melee attacks and combos, from "costume/expressions/attacks".
class zvAttackLibrary : public Component {
  ZV_TYPE(zvAttackLibrary, Component);

 public:
  Value comboList;
  Value attacksList;
  OrderedMap<std::string, std::shared_ptr<zvAttackCombo>> combos;
  OrderedMap<std::string, std::shared_ptr<zvAttackProfile>> attacks;
  bool inited = false;

  /// Never empty; loads the tables the first time.
  static Ref<zvAttackLibrary> Instance();
  void Init();
  /// The combo "default" for an unknown id, which the resource must hold.
  std::shared_ptr<zvAttackCombo> GetAttackCombo(std::string_view id) const;
  /// The profile "hadokin" for an unknown id, which the resource must hold.
  std::shared_ptr<zvAttackProfile> GetAttackProfile(std::string_view id) const;
  static int GetAttackId();
};

/// Where a frog's attacks land. Its hooks are empty, so an attack only animates.
class zvAttackLauncher : public Component {
  ZV_TYPE(zvAttackLauncher, Component);

 public:
  Ref<SceneObject> leftFoot;
  Ref<SceneObject> rightFoot;
  Ref<SceneObject> leftHand;
  Ref<SceneObject> rightHand;
  Ref<SceneObject> face;
  Ref<SceneObject> core;
  Ref<SceneObject> impact;

  virtual void RightHandAttack() {}
  virtual void LeftHandAttack() {}
  virtual void LeftFootAttack() {}
  virtual void RightFootAttack() {}
  virtual void FaceAttack() {}
  virtual void LandAttack(const Ref<SceneObject>& /*transform*/) {}
  void AttackByType(std::string_view type);
};

/// What an attack leaves where it lands.
class zvAttackImpact : public Component {
  ZV_TYPE(zvAttackImpact, Component);

 public:
  Ref<SceneObject> impact;
};

}  // namespace game
