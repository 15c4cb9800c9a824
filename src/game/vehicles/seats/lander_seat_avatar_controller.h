#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/prelude.h"
#include "game/vehicles/systems/lander_system.h"

namespace game {

class zvIgnitionTool;

/// The lunar lander's seat: the move stick tilts the lander as its pilot's camera sees it, and Jump held fires its
/// thrusters. The lander is flown only while somebody sits here, so leaving puts its thrusters out.
class zvLunarLanderAvatarController : public zvSeatedViewedAvatarController {
  ZV_TYPE(zvLunarLanderAvatarController, zvSeatedViewedAvatarController);

 public:
  Ref<zvLanderSystem> lander;        ///< Found below the seat when empty.
  Ref<zvIgnitionTool> ignitionTool;  ///< Found below the seat when empty.
  float physicsDelta = 0;            ///< Seconds of the latest physics step.

  bool hasLander() const { return static_cast<bool>(lander); }
  zvLanderInput& landerInput() { return _landerInput; }

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::LUNAR_LANDER; }
  void Init() override;
  void CollectControllables() override;
  void Unsubscribe() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void ProcessIK() override;
  zvSeatedInput& input() override { return _landerInput; }

 private:
  zvLanderInput _landerInput;
};

}  // namespace game
