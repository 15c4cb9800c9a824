#pragma once

#include "game/environment/zones/zone.h"
#include "game/prelude.h"

namespace game {

class zvCameraRenderProfile;

/// A part of a district in which cameras draw by a profile of its own.
class zvRenderZone : public zvZone {
  ZV_TYPE(zvRenderZone, zvZone);

 public:
  std::string id = "default";
  Ref<zvCameraRenderProfile> cameraRenderProfile;
  std::string targetDistrict = "default";
  bool districtFound = false;

 protected:
  void LateFrame() override;
};

}  // namespace game
