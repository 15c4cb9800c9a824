#pragma once

#include "game/core/probability.h"
#include "game/core/scriptable_object.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvPropItem;

/// A choice of tools, from which one is handed out.
class zvToolsOptions : public zvScriptableObject {
  ZV_TYPE(zvToolsOptions, zvScriptableObject);

 public:
  static constexpr int kAnyItem = -1;

  List<std::string> requiredItems;  ///< Asset ids.
  bool useProbability = false;      ///< Let `probability` decide whether an avatar gets anything.
  zvProbability probability;

  /// The index of the tool of that name, or `kAnyItem`.
  int GetIdForLabel(std::string_view label) const;

  /// Makes a tool at `target`, or else just before the avatar, who picks it up. A bad index means any of them.
  void ApplyToAvatar(const Ref<zvAvatar>& avatar, const Ref<SceneObject>& target = nullptr, int item = kAnyItem);
  /// The same, but answers what the avatar now holds, and destroys a tool that was refused.
  Ref<zvPropItem> GeneratePropForAvatar(const Ref<zvAvatar>& avatar, const Ref<SceneObject>& target = nullptr,
                                        int item = kAnyItem);
  /// Makes any of the tools, for nobody.
  void SpawnTool(const Vec3& position, const Quat& rotation) { MakeTool(kAnyItem, position, rotation); }

 private:
  Ref<zvPropItem> Offer(const Ref<zvAvatar>& avatar, const Ref<SceneObject>& target, int item);
  Ref<SceneObject> MakeTool(int item, const Vec3& position, const Quat& rotation);
};

}  // namespace game
