#pragma once

#include "game/prelude.h"

namespace game {

class zvPlayer;

/// Draws an alert of the phone.
// TODO(phone): only declared.
class zvOSNotification : public Component {
  ZV_TYPE(zvOSNotification, Component);

 public:
  Ref<SceneObject> notificationHolder;

  virtual void WipeDisplay(const Ref<SceneObject>& /*holder*/) {}
  virtual void UpdateControls(const Ref<zvPlayer>& /*player*/) {}
  void RenderNotification(const Value& /*data*/, std::string_view /*message*/) {}
};

}  // namespace game
