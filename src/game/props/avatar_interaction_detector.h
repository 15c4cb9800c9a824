#pragma once

#include "game/prelude.h"

namespace game {

class zvObject;

/// What the detector found in front of an avatar.
struct zvInteractionDetection {
  Ref<zvObject> Object;
};

/// Marks something that an avatar's interaction sweep looks for.
class zvInteractionElement : public Component {
  ZV_TYPE(zvInteractionElement, Component);
};

/// Sweeps a sphere in front of an avatar for things to use and props to pick up.
class zvAvatarInteractionDetector : public Component {
  ZV_TYPE(zvAvatarInteractionDetector, Component);

 public:
  static constexpr float kInteractionReach = 2.5f;  ///< Metres.
  static constexpr float kPickupReach = 2;

  LayerMask interactionLayers = LayerMask::All();
  LayerMask pickupLayers = LayerMask::All();
  Ref<SceneObject> scanTransform;  ///< Its own object unless set.
  zvInteractionDetection interactionDetection;
  float scanRadius = 0.75f;
  bool inited = false;

  void Init() { inited = true; }
  /// Both answer false: their findings are not kept.
  bool SweepInteraction();
  bool SweepProps();
  /// The portable objects of the free bodies that the last prop sweep met.
  const List<Ref<zvObject>>& sweptProps() const { return _sweptProps; }

 private:
  Ref<SceneObject> Scan();

  List<Ref<zvObject>> _sweptProps;
};

}  // namespace game
