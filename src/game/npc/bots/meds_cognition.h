#pragma once

#include "game/prelude.h"

namespace game {

class zvBot;

/// A bot's mind: what it thinks of doing next, and where that takes it.
// TODO(bots): thoughts, motivations and inspirations; so far it has nowhere to go.
class zvMEDSCognition : public Record {
  ZV_TYPE(zvMEDSCognition, Record);

 public:
  void Init() {}
  void Think(const Ref<zvBot>& /*bot*/) {}
  Vec3 destination() const { return _destination; }
  bool IsNavigating() const { return false; }
  bool hasActiveTarget() const { return false; }
  void DestinationReached(const Vec3& /*position*/, bool /*forceCompletion*/) {}
  void ResetThoughts() {}

 private:
  Vec3 _destination{0};
};

}  // namespace game
