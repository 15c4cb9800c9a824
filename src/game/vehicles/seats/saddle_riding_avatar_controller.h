#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/prelude.h"

namespace game {

class zvWRAPSSaddleController;

/// A seat on the saddle that a host creature wears: while the rider sits, every step of the rider goes to the
/// saddle, which drives the host with the rider's input.
class zvSaddleRidingAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvSaddleRidingAvatarController, zvSeatedAvatarController);

 public:
  Ref<zvWRAPSSaddleController> saddle;  ///< Without it the seat only holds its rider.

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::RIDING; }
  bool allowHolsteredProps() override { return false; }
  bool autoUpdateFullbodyIK() override { return false; }
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void DeactivateControls(const Ref<zvAvatar>& avatar) override;
  void ProcessBot(const Ref<zvBot>& bot) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) override;
  /// The saddle runs the rider's post-transition step from the host's side.
  void ProcessPostTransitionUpdate(const Ref<zvAvatar>& /*avatar*/) override {}
};

/// The saddle seat of a pig.
class zvPigSaddleAvatarController : public zvSaddleRidingAvatarController {
  ZV_TYPE(zvPigSaddleAvatarController, zvSaddleRidingAvatarController);
};

}  // namespace game
