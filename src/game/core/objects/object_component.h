#pragma once

#include "game/prelude.h"

namespace game {

class zvObject;

/// A part of a world object that is run by its status check, a few times a second, instead of every frame.
class zvObjectComponent : public Component {
  ZV_TYPE(zvObjectComponent, Component);

 public:
  bool taskComplete = false;
  bool isSelfGoverning = false;

  Ref<zvObject> obj();
  void SetObj(const Ref<zvObject>& object) { _obj = object; }
  /// Worked out once.
  bool hasObject();

  virtual void ProcessComponent() { taskComplete = true; }
  /// For one without a world object: processes it every 25 ms, until `taskComplete` or it is disabled.
  virtual void SelfGovern();

 private:
  Routine ProcessComponentTask();

  Ref<zvObject> _obj;
  std::optional<bool> _hasObject;
};

}  // namespace game
