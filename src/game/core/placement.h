#pragma once

#include "game/prelude.h"

namespace game {

/// A numbered pose.
class zvPlacement : public Record {
  ZV_TYPE(zvPlacement, Record);

 public:
  int placementId = 0;
  Vec3 position;
  Quat rotation = kIdentity;
  Vec3 scale = kOne;

  /// Takes all but the id from `other`.
  void CloneLocation(const zvPlacement& other);
};

}  // namespace game
