#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;

/// A character that is steered by a mind. The bot manager owns it; everyone else holds a `Ref`.
// TODO(bots): only declared.
class zvBot : public Record {
 public:
  Ref<zvAvatar> avatar;

  bool hasAvatar() const { return static_cast<bool>(avatar); }
  bool IsNavigating() const { return false; }
  /// Where its mind wants to go.
  Vec3 destination() const { return Vec3(0); }
  void DestinationReached(const Vec3& /*position*/, bool /*forceCompletion*/) {}
  void PerformRespawn() {}
};

}  // namespace game
