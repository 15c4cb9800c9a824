#pragma once

#include "game/prelude.h"

namespace game {

class zvFrogLimbPlacer;

namespace zvInteraction {

/// Where a frog's limbs grip a carried object, for its ragdoll and IK.
class zvFrogItemPlacement : public Component {
  ZV_TYPE(zvFrogItemPlacement, Component);

 public:
  bool held = false;  ///< Nothing sets it.
  List<Ref<zvFrogLimbPlacer>> limbs;
  Ref<zvFrogLimbPlacer> leadLimb;  ///< Leads an accessory or ragdoll attachment.
  Ref<SceneObject> limbParent;     ///< Where the placers are looked for; the object itself when empty.

  /// Found once, and bound to the object's body when it has one.
  const List<Ref<zvFrogLimbPlacer>>& GetLimbs();
  bool GetHeld() const { return held; }

 private:
  bool _limbsFound = false;
};

}  // namespace zvInteraction

using zvInteraction::zvFrogItemPlacement;

}  // namespace game
