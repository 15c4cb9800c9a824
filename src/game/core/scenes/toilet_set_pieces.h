#pragma once

#include "game/mechanics/travel/portaloos.h"

namespace game {

/// A cubicle that shuts its door on the frog, plops, farts and puffs its gas, and sends the next respawn to the
/// default spawn location.
class zvRocketPortaloo : public zvGasPortaloo {
  ZV_TYPE(zvRocketPortaloo, zvGasPortaloo);

 public:
  static constexpr std::string_view kSpawnLocation = "default";

  using zvGasPortaloo::ActivatePlayerControl;
  void ActivatePlayerControl(const Value& table) override;
  /// Only while no frog is inside.
  void OpenDoor();
  void CloseDoor();

 private:
  Routine ToiletProcess();
};

/// An object kept hidden until the mystery toilet passes something through to it.
class zvMysteryToiletUnlockableObject : public Component {
  ZV_TYPE(zvMysteryToiletUnlockableObject, Component);

 public:
  Ref<SceneObject> lockedObject;

  void MysteryToiletPassthrough();

 protected:
  void Created() override;
};

}  // namespace game
