#pragma once

#include "play/props_in_town.h"
#include "support/input_events.h"

namespace game {

/// A player at the keys, with the frog in the set-piece yard beyond the car park or elsewhere in town.
class YardInTown : public PropsInTown {
 protected:
  /// Presses a key, and answers whether a sound of that clip was heard while it was down.
  bool PressAndHear(Key key, std::string_view clip) {
    KeyDown(key);
    bool heard = false;
    for (int frame = 0; frame < 10 && !heard; ++frame) {
      RunFrames(1);
      heard = Heard(clip) > 0;
    }
    KeyUp(key);
    RunFrames(2);
    return heard;
  }
  /// Presses Collect and lets it act.
  void PressCollect() {
    Press(Key::E);
    RunFrames(3);
  }
};

}  // namespace game
