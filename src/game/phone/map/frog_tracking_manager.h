#pragma once

#include "game/prelude.h"

namespace game {
namespace zvUtilitiesV2 {

class zvWorldMapObject;

/// A frog's bond with the world map: once bound, each zone that the frog walks into is discovered.
class zvFrogTrackingManager : public Component {
  ZV_TYPE(zvFrogTrackingManager, Component);

 public:
  int playerNum = 1;
  bool isTracking = false;
  Ref<zvWorldMapObject> worldMapObject;
  std::string lastMapCode;
  int trackingId = -1;

  /// Called when its frog becomes a player's or a townsperson's.
  void init(int number);

 protected:
  void Frame() override;
  void Disabled() override { isTracking = false; }

 private:
  Routine Bind();
};

}  // namespace zvUtilitiesV2

using zvUtilitiesV2::zvFrogTrackingManager;

}  // namespace game
