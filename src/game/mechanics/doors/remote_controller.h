#pragma once

#include "game/prelude.h"

namespace game {

class zvFlyingVehicle;
class zvPlayer;

/// What a remote-view prop hands its holder's input to, while it is looked through. This one does nothing with it.
class zvRemoteController : public Component {
  ZV_TYPE(zvRemoteController, Component);

 public:
  virtual void ProcessInput(const Ref<zvPlayer>& /*player*/) {}
};

/// The remote of a drone: it flies the drone with its holder's input.
class zvDroneFantomRemoteController : public zvRemoteController {
  ZV_TYPE(zvDroneFantomRemoteController, zvRemoteController);

 public:
  Ref<zvFlyingVehicle> flyingVehicle;

  void ProcessInput(const Ref<zvPlayer>& player) override;
};

}  // namespace game
