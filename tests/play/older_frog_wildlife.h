#pragma once

#include "play/older_frog.h"

namespace game {

/// A pad player's frog on its feet beside its bed in the Balance Room, among the creatures: the suite that every
/// wildlife case of the older frog shares, whichever file it is in.
class OlderFrogWildlife : public OlderFrogPlay {
 protected:
  void SetUp() override {
    OlderFrogPlay::SetUp();
    WakeByPad();
  }
};

}  // namespace game
