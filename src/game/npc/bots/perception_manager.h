#pragma once

#include "game/body/physiology/physiology_component.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvScanResult;
class zvVision;

/// The idea light bulb that shows over an avatar that has seen something to do.
// TODO(bots): showing and hiding it.
class zvPerceptionLightBulb : public Component {
  ZV_TYPE(zvPerceptionLightBulb, Component);
};

/// What an avatar's eyes make of what they see: the one thing that it would pick up or use.
// TODO(bots): the light bulb over the head.
class zvPerceptionManager : public zvAvatarPhysiologyComponent {
 public:
  std::shared_ptr<zvScanResult> currentFocus;
  List<std::shared_ptr<zvScanResult>> detectedObjects;  ///< Refilled on every check.
  Ref<zvVision> vision;
  bool hasFocus = false;
  Vec3 focus;
  Vec3 lookPosition;
  Vec3 lookDirection;

  /// Whether the focus is something that the avatar seeks, and still in sight.
  bool InteractionCapable() const;
  void CheckVision(const Ref<zvAvatar>& avatar);
  void DetectObjects();

 protected:
  void Initialize() override;
};

}  // namespace game
