#pragma once

#include "game/prelude.h"

namespace game {

class zvCollectableIdentity;

/// The base of the reactions of a collectable, which listen to the identity on their object while enabled.
class zvCollectableComponent : public Component {
  ZV_TYPE(zvCollectableComponent, Component);

 public:
  Ref<zvCollectableIdentity> collectable;  ///< The one on its own object when empty.
  bool listening = false;

  virtual void EndComponent();
  virtual void StartComponent();
  virtual void OnCollectObject() {}
  virtual void OnResolveObject() {}
  virtual void OnPostCollectObject() {}

 protected:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace game
