#pragma once

#include "game/prelude.h"

namespace game {

class zvPlayerPlacement;

/// Throws the rider off a sled when anything runs into its nose.
class zvSledTrigger : public Component {
  ZV_TYPE(zvSledTrigger, Component);

 public:
  Ref<zvPlayerPlacement> playerPlacement;

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;
};

}  // namespace game
