#pragma once

#include "game/prelude.h"

namespace game {

class zvNADSObject;

/// The base of a component that follows the world's value of a counter while it is enabled.
class zvNADSBehaviour : public Component {
  ZV_TYPE(zvNADSBehaviour, Component);

 public:
  Ref<zvNADSObject> nads;
  bool inited = false;

  /// Runs `Initialize` the first time.
  void Init();
  /// `changeId` is that of the avatar whose value changed, or empty for the world's.
  virtual void OnChangeValue(const std::string& changeId);
  virtual void UpdateDisplay() {}

 protected:
  virtual void Initialize() {}
  void Enabled() override;
  void Disabled() override;
};

}  // namespace game
