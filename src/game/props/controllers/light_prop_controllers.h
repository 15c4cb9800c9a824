#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/props/controllers/prop_controller.h"

namespace game {

class zvToolsOptions;

/// What the holder of a glow stick asks of it.
class zvGlowStickInput : public Record {
  ZV_TYPE(zvGlowStickInput, Record);

 public:
  bool press = false;   ///< A dance is asked for.
  bool detect = false;  // Not set by the stick.
  bool create = false;  ///< Fill the other hand.

  virtual void Reset() { press = detect = create = false; }
};

/// A glow stick: it fills the other hand with a twin, Attack dances, and its light goes out once nobody has been near
/// it for a while.
class zvGlowStickPropController : public zvLODPropController {
  ZV_TYPE(zvGlowStickPropController, zvLODPropController);

 public:
  static constexpr std::string_view kDanceController = "dance_projectile_controller";

  std::optional<zvStopWatch> outOfRangeTime;  ///< Since it left the nearest level of detail.
  Ref<SceneObject> lightGlow;
  Ref<zvToolsOptions> leftGlowSticks;  ///< Chooses the twin.
  bool isLeft = false;                 ///< This stick is the twin.
  std::optional<zvStopWatch> danceTime;
  std::string activeControllerType{kDanceController};
  Ref<zvPropItem> leftProp;  ///< The twin, once made.
  bool leftHandEmpty = true;
  int currentLODLevel = 0;

  /// Made on first use.
  virtual zvGlowStickInput& input();
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void OnAttachProp(const Ref<zvPropFixingAsset>& fixing) override;
  void OnReleaseProp() override;
  void OnUpdateLODStatus(const Ref<zvObjectLOD>& lod) override;
  void StartDance(const Ref<zvAvatar>& avatar);
  void FillOtherHand(const Ref<zvAvatar>& avatar);
  void PutAwayTwin();

 protected:
  void LateFrame() override;

 private:
  static constexpr float kDarkAfter = 30;  ///< Seconds beyond the nearest level of detail.

  std::shared_ptr<zvGlowStickInput> _input;
};

/// What the holder of a torch asks of it.
class zvTorchInput : public Record {
  ZV_TYPE(zvTorchInput, Record);

 public:
  bool press = false;

  virtual void Reset() { press = false; }
};

/// A torch that its holder switches on and off; left lying where nobody comes near, it goes dark.
class zvTorchPropController : public zvLODPropController {
  ZV_TYPE(zvTorchPropController, zvLODPropController);

 public:
  std::optional<zvStopWatch> outOfRangeTime;
  Ref<SceneObject> torch;  ///< The light.
  bool held = false;       ///< A holstered torch counts as held.
  int currentLODLevel = 0;

  /// Made on first use.
  zvTorchInput& input();
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void OnAttachProp(const Ref<zvPropFixingAsset>& fixing) override;
  void OnReleaseProp() override;
  void OnUpdateLODStatus(const Ref<zvObjectLOD>& lod) override;

 protected:
  void LateFrame() override;

 private:
  static constexpr float kDarkAfter = 30;

  std::shared_ptr<zvTorchInput> _input;
};

}  // namespace game
