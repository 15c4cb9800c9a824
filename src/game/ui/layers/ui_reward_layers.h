#pragma once

#include "game/prelude.h"
#include "game/ui/ui_camera_layer.h"

namespace game {

/// The base of the layers that celebrate an unlock for four seconds.
class zvUIRewardLayerBase : public zvUICameraLayer {
  ZV_TYPE(zvUIRewardLayerBase, zvUICameraLayer);

 public:
  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;

 protected:
  virtual void ShowReward(const std::shared_ptr<zvUILayerData>& /*data*/) {}
  void UpdateDisplay() override;

 private:
  zvLazyStopWatch _rewardTime;
};

/// Shows a floppy disk.
class zvUIRewardLayer : public zvUIRewardLayerBase {
  ZV_TYPE(zvUIRewardLayer, zvUIRewardLayerBase);

 public:
  Ref<Renderer> diskRenderer;

 protected:
  void ShowReward(const std::shared_ptr<zvUILayerData>& data) override;
};

/// Shows a onesie with its hood up or down.
class zvUIRewardOnesieLayer : public zvUIRewardLayerBase {
  ZV_TYPE(zvUIRewardOnesieLayer, zvUIRewardLayerBase);

 public:
  Ref<Renderer> openHoodRenderer;
  Ref<Renderer> closedHoodRenderer;

 protected:
  void ShowReward(const std::shared_ptr<zvUILayerData>& data) override;
};

/// One thing that the costume reward can show.
struct zvUiRewardCostumeItemDisplay {
  ZV_STRUCT(zvUiRewardCostumeItemDisplay);

  std::string name;
  Ref<SceneObject> go;
  List<Ref<Renderer>> renderers;
  bool useMaterial = false;  ///< Wear the skin of the costume's first item.
};

/// Shows those of its displays that bear the item's name.
class zvUIRewardCostumeItemLayer : public zvUIRewardLayerBase {
  ZV_TYPE(zvUIRewardCostumeItemLayer, zvUIRewardLayerBase);

 public:
  List<zvUiRewardCostumeItemDisplay> displays;

 protected:
  void ShowReward(const std::shared_ptr<zvUILayerData>& data) override;
};

}  // namespace game
