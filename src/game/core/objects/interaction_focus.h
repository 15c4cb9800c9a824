#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;

/// Makes its object something that an avatar can choose and use.
// TODO(objects): only declared.
class zvInteractionFocus : public Component {
  ZV_TYPE(zvInteractionFocus, Component);

 public:
  virtual Vec3 position() { return Owner()->Position(); }
  virtual bool IsAvailable() { return true; }
  virtual void SelectObject(const Ref<zvAvatar>& /*avatar*/) {}
  virtual void SetViewer(const Vec3& /*lookPosition*/, const Vec3& /*lookDirection*/) {}
};

}  // namespace game
