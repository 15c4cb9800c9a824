#pragma once

#include "game/prelude.h"

namespace game {

class zvPlayer;

/// What a remote-view prop hands its holder's input to, while it is looked through.
// TODO(drones): the drone's remote, which flies its vehicle with the input.
class zvRemoteController : public Component {
  ZV_TYPE(zvRemoteController, Component);

 public:
  virtual void ProcessInput(const Ref<zvPlayer>& /*player*/) {}
};

}  // namespace game
