#pragma once

#include "game/core/objects/interaction_focus.h"
#include "game/prelude.h"

namespace game {

class zvFrogPlayer;

/// An interaction focus that knows the frog it hangs from, if any.
class zvInteractiveObject : public zvInteractionFocus {
  ZV_TYPE(zvInteractiveObject, zvInteractionFocus);

 public:
  bool checkFrogPlayer = true;  ///< Cleared for good when no frog is found above it.
  bool initialized = false;

  /// The nearest one above this object.
  Ref<zvFrogPlayer> myFrogPlayer();

  virtual void Initialize() {}
  virtual void ActivateInteraction(const Ref<zvFrogPlayer>& /*frogPlayer*/) {}
  virtual void ActivateSwitch() {}
  virtual bool IsSameFrog(const Ref<zvFrogPlayer>& fp);

 private:
  Ref<zvFrogPlayer> _myFrogPlayer;
};

}  // namespace game
