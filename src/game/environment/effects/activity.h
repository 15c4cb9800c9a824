#pragma once

#include "game/prelude.h"

namespace game {

class zvFrogPlayer;

/// Something that a frog can set going, such as a pad's effect.
class zvActivity : public Component {
  ZV_TYPE(zvActivity, Component);

 public:
  /// Nothing here.
  virtual void StartActivity(const Ref<zvFrogPlayer>& /*frog*/) {}
};

}  // namespace game
