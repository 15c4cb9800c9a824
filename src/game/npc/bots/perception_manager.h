#pragma once

#include "game/body/physiology/physiology_component.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvScanResult;
class zvVision;

/// The idea light bulb that shows over an avatar that has seen something to do.
class zvPerceptionLightBulb : public Component {
  ZV_TYPE(zvPerceptionLightBulb, Component);

 public:
  static constexpr float kAboveEyes = 0.3f;

  Ref<SceneObject> visualParent;  ///< What is shown and hidden.
  bool inited = false;
  Ref<SceneObject> pTransform;
  bool isActive = false;

  void Init();
  void HideBulb();
  void ShowBulb();
  /// Keeps it over the eyes while it shows.
  void UpdatePositioning(const Ref<SceneObject>& eyes);
};

/// What an avatar's eyes make of what they see: the thing it would use or pick up, with a light bulb over its head.
class zvPerceptionManager : public zvAvatarPhysiologyComponent {
 public:
  std::shared_ptr<zvScanResult> currentFocus;
  List<std::shared_ptr<zvScanResult>> detectedObjects;
  Ref<zvVision> vision;
  Ref<zvPerceptionLightBulb> lightBulb;
  bool hasFocus = false;
  Vec3 focus{0};
  Vec3 lookPosition{0};
  Vec3 lookDirection{0};

  void CheckVision(const Ref<zvAvatar>& avatar);
  void DetectObjects();
  /// The focus is something that it may use or pick up, and it can see it.
  bool InteractionCapable() const { return ValidateCurrentFocus(); }
  bool HasFocus() const { return hasFocus; }
  void UpdateLightBulb(bool active);

 protected:
  void Initialize() override;

 private:
  bool ValidateCurrentFocus() const;
};

}  // namespace game
