#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatarPhysiology;

/// The base of the parts of an avatar's mind that its physiology makes when they are first needed.
class zvAvatarPhysiologyComponent {
 public:
  virtual ~zvAvatarPhysiologyComponent() = default;

  Ref<zvAvatarPhysiology> physiology;
  bool inited = false;

  /// Once.
  void Init(const Ref<zvAvatarPhysiology>& owner) {
    if (std::exchange(inited, true)) return;
    physiology = owner;
    Initialize();
  }

 protected:
  virtual void Initialize() {}
};

}  // namespace game
