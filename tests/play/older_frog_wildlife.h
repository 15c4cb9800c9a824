#pragma once

#include <string>

#include "play/older_frog.h"

namespace game {

/// The older frog among the wildlife of its rooms: each case wakes it, out of its bed and on its feet by the pad, in
/// the room where its creature lives.
class OlderFrogWildlife : public OlderFrogPlay {
 protected:
  OlderFrogWildlife() { pad.emplace(); }

  std::string_view Room() const override { return _room; }

  /// Enters `room`, with `setOut` set out in it first, and stands the frog on the floor by its bed.
  void WakeIn(std::string_view room, const std::function<void()>& setOut = {}) {
    _room = room;
    WakeOnTheFloor(setOut);
  }

 private:
  std::string _room = "balanceRoom";
};

}  // namespace game
