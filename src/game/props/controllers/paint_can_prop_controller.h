#pragma once

#include "game/prelude.h"
#include "game/props/controllers/prop_controller.h"

namespace game {

class zvAvatarPropFramework;
class zvDripSource;

/// What the holder of a paint can asks of it.
class zvPaintCanInput : public Record {
  ZV_TYPE(zvPaintCanInput, Record);

 public:
  bool paint = false;  ///< Pour.

  virtual void Reset() { paint = false; }
};

/// A can that pours paint while Shoot is held.
class zvPaintCanPropController : public zvPropController {
  ZV_TYPE(zvPaintCanPropController, zvPropController);

 public:
  Ref<zvDripSource> drip;

  /// Made on first use.
  zvPaintCanInput& input();
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void OnReleaseProp() override;

 private:
  std::shared_ptr<zvPaintCanInput> _input;
  Ref<zvAvatarPropFramework> _pourer;  ///< Whose framework was last told to pour.
};

}  // namespace game
