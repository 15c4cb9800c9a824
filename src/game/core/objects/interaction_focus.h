#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;

/// Makes its object something that an avatar can choose and use: a switch, a door, a ladder, a seat.
class zvInteractionFocus : public Component {
  ZV_TYPE(zvInteractionFocus, Component);

 public:
  /// The focus on `start` or on one of the 7 objects above it.
  static Ref<zvInteractionFocus> ScanUpwardForInteractionFocus(const Ref<SceneObject>& start);

  float maximumDetectionDistance = -1;  ///< Metres. Below zero, the scanner's own limit holds.

  /// Unique among foci. One that was read before its first frame is replaced then.
  int id();
  /// Runs `Init` once.
  void BaseInit();

  virtual Vec3 position() { return Owner()->Position(); }
  virtual bool IsAvailable() { return true; }
  virtual bool IsReachable(const Vec3& /*pos*/, const Vec3& /*dir*/) { return true; }
  virtual void SelectObject(const Ref<zvAvatar>& /*avatar*/) {}
  /// Told before it is measured against a viewer.
  virtual void SetViewer(const Vec3& /*lookPosition*/, const Vec3& /*lookDirection*/) {}

 protected:
  virtual void Init() {}

  void Started() override;

  bool inited = false;

 private:
  int _id = -1;
};

}  // namespace game
