#pragma once

#include "game/prelude.h"
#include "game/ui/ui_camera_layer.h"

namespace game {

/// Shows the caption of a death, then sends the avatar to the after-life. The player may cut the wait short.
class zvUIWastedLayer : public zvUICameraLayer {
  ZV_TYPE(zvUIWastedLayer, zvUICameraLayer);

 public:
  Ref<Text> wastedLabel;

  bool requireInput() const override { return true; }
  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;
  void HideLayer() override;

 protected:
  void UpdateInteraction() override;
  void LateFrame() override;

  bool HasAvatar() const;
  /// Whether the avatar has been still for five seconds, or the layer open for `mostSeconds`.
  bool HasWaited(float mostSeconds) const;

 private:
  bool _forceRespawn = false;
  bool _avatarDispatchedToAfterLife = false;
};

/// A death in a match, which cannot be skipped.
class zvUIWastedVsModeLayer : public zvUIWastedLayer {
  ZV_TYPE(zvUIWastedVsModeLayer, zvUIWastedLayer);

 protected:
  void UpdateInteraction() override {}
};

/// Hails the last player standing, then starts the next round.
class zvUIWinnerVsModeLayer : public zvUIWastedLayer {
  ZV_TYPE(zvUIWinnerVsModeLayer, zvUIWastedLayer);

 protected:
  void UpdateInteraction() override;
  void LateFrame() override;

 private:
  void Exit();

  bool _hasExited = false;
};

}  // namespace game
