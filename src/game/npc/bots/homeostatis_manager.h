#pragma once

#include "game/body/physiology/physiology_component.h"
#include "game/prelude.h"

namespace game {

class zvContrail;

/// Keeps an avatar's body in order: so far, the trails that it draws when it is fast.
class zvHomeostatisManager : public zvAvatarPhysiologyComponent {
 public:
  List<Ref<zvContrail>> contrails;

  /// Switches every contrail on or off.
  void contrailsEnabled(bool enabled);
  /// Passes a changed speed on to every contrail.
  void UpdateRelativeVelocity(float speed);

 protected:
  void Initialize() override;

 private:
  float currentRelativeVelocity = -1;  ///< The speed that the contrails were last given.
};

}  // namespace game
