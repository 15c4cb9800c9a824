#pragma once

#include "game/prelude.h"

namespace game {

/// Throws a fish, coins, a snowball or blood out along its forward axis.
class zvFartSpawner : public Component {
  ZV_TYPE(zvFartSpawner, Component);

 public:
  Ref<SceneObject> fish;
  List<Ref<SceneObject>> cash;  ///< One of them, chosen at random.
  Ref<SceneObject> snow;        ///< Unused: snowballs come from the snowball manager.
  Ref<SceneObject> blood;

  /// "fish", "cash", "snow" or "blood"; any other kind throws nothing.
  void SpawnObject(std::string_view kind);

 private:
  void Throw(const Ref<SceneObject>& thrown) const;
};

}  // namespace game
