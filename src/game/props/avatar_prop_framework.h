#pragma once

#include "game/avatar/controllers/avatar_controllable.h"
#include "game/prelude.h"
#include "game/props/prop_fixing_location.h"

namespace game {

/// What a controller and the held props ask of their prop framework in each frame.
struct zvPropFrameworkInput {
  /// Clears the requests; the aim and core points stay where they were last put.
  void Reset() {
    useAim = usePour = useAttack = useExamine = false;
    movementFactor = 0;
    aimUp = kUp;
  }

  bool useAim = false;
  bool usePour = false;
  bool useAttack = false;  ///< Consumed by the next style update.
  bool useExamine = false;
  float movementFactor = 0;
  Vec3 targetPosition{0};
  Vec3 aimUp{kUp};
  Vec3 corePosition{0};
};

/// Where a held prop should be for one hold style.
struct zvPropFrameworkPosition {
  ZV_STRUCT(zvPropFrameworkPosition);

  std::string name;
  zvPropHoldStyle holdStyle = zvPropHoldStyle::HOLD;
  Ref<SceneObject> target;
};

/// Offers a controller's avatar one placement for its held props in each hold style.
class zvAvatarPropFramework : public zvAvatarControllable {
  ZV_TYPE(zvAvatarPropFramework, zvAvatarControllable);

 public:
  zvPropFrameworkInput input;
  bool frameworkEnabled = true;  ///< Props may be placed by it.
  bool forceChild = false;       ///< Standing props stay children.
  List<zvPropFrameworkPosition> positions;
  zvPropFrameworkPosition currentPlacementPosition;
  OrderedMap<zvPropHoldStyle, zvPropFrameworkPosition> frameworkPositionByStyle;
  Ref<SceneObject> activeTransform;
  zvPropHoldStyle currentHoldStyle = zvPropHoldStyle::HOLD;

  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  /// Once a frame, after the controller filled the input.
  void UpdateStatus();
  zvPropHoldStyle GetCurrentPlacementStyle();
  /// A style without a position keeps the last transform.
  Ref<SceneObject> GetCurrentPlacementTransform();
  Ref<SceneObject> GetPlacementStyle(zvPropHoldStyle style) const;

 protected:
  void Initialize() override;
};

}  // namespace game
