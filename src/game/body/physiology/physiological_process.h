#pragma once

#include "game/prelude.h"

namespace game {

class zvCharacterRig;

/// A function of the body.
// TODO(body): only declared.
class zvPhysiologicalProcess : public Component {
  ZV_TYPE(zvPhysiologicalProcess, Component);

 public:
  virtual void AssignToRig(const Ref<zvCharacterRig>& /*rig*/) {}
  virtual void TriggerProcess() {}
  virtual void ActivateProcess() {}
};

}  // namespace game
