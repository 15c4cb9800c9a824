#pragma once

#include "game/prelude.h"

namespace game {

class zvNPCTerritory;

/// A container that opens, and lets its territory's gang out, when a body tagged "zombierelease" is brought to it.
class zvUnlockShippingContainer : public Component {
  ZV_TYPE(zvUnlockShippingContainer, Component);

 public:
  List<Ref<SceneObject>> deactivateOnUnlock;
  List<Ref<SceneObject>> activateOnUnlock;
  Ref<zvNPCTerritory> territory;
  bool isLocked = true;

  void UnlockContainer();

 protected:
  void Started() override { ShowOpen(false); }
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  void ShowOpen(bool open);
};

}  // namespace game
