#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvPlayer;
class zvPropItem;

/// The base of what gives a kind of prop its behaviour; its prop item drives it.
// TODO(props): only what the prop item calls; the family of controllers is still to come.
class zvPropController : public Component {
  ZV_TYPE(zvPropController, Component);

 public:
  Ref<zvPropItem> prop;
  bool inited = false;

  virtual void Init() { inited = true; }
  virtual void ProcessInput(const Ref<zvPlayer>& /*player*/) {}
  virtual void ProcessUpdate(const Ref<zvAvatar>& /*avatar*/) {}
};

}  // namespace game
