#pragma once

#include "game/body/physiology/physiology_component.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvScanResult;

/// The idea light bulb that shows over an avatar that has seen something to do.
// TODO(bots): showing and hiding it.
class zvPerceptionLightBulb : public Component {
  ZV_TYPE(zvPerceptionLightBulb, Component);
};

/// What an avatar's eyes make of what they see.
// TODO(bots): detecting, ordering and validating the focus, and the light bulb.
class zvPerceptionManager : public zvAvatarPhysiologyComponent {
 public:
  std::shared_ptr<zvScanResult> currentFocus;
  bool hasFocus = false;
  Vec3 focus;

  bool InteractionCapable() const { return false; }
  void CheckVision(const Ref<zvAvatar>& /*avatar*/) {}
};

}  // namespace game
