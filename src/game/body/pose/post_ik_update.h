#pragma once

#include "game/prelude.h"

namespace game {

/// Offers a hook late in each frame, after IK.
class zvPostIKUpdate : public Component {
  ZV_TYPE(zvPostIKUpdate, Component);

 public:
  Event<> OnPostIKLateUpdate;

 protected:
  void PostIK() override { OnPostIKLateUpdate(); }
};

}  // namespace game
