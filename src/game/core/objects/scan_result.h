#pragma once

#include "game/prelude.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

class zvInteractionFocus;
class zvObject;

/// Something that the scanner found, which can measure itself against a viewer.
class zvScanResult : public Record {
  ZV_TYPE(zvScanResult, Record);

 public:
  int id = 0;
  Ref<RigidBody> body;
  Ref<Collider> collider;
  float lastSelectableTime = 0;  ///< For the caller's own use.
  float minDotVisiblity = 0.2f;

  // As of the last `UpdatePositionalData`.

  Vec3 diff;  ///< From the viewer.
  float distance = 0;
  float dot = 0;  ///< 1 straight ahead, -1 straight behind.
  bool isDetected = false;
  bool inView = false;

  virtual bool available() { return true; }
  virtual Vec3 position();
  /// Metres beyond which it is not visible.
  virtual float maxDetectDistance();

  virtual void UpdatePositionalData(const Vec3& lookPosition, const Vec3& lookDirection);
  /// In front and within 2 m, whatever `maxDetectDistance` is.
  virtual bool IsDetect();
  /// Near enough, in the field of view, and with nothing in between.
  virtual bool IsVisible(const Vec3& lookPosition, const Vec3& lookDirection);
};

/// A world object that the scanner found.
class zvObjectFocusEntry : public zvScanResult {
  ZV_TYPE(zvObjectFocusEntry, zvScanResult);

 public:
  Ref<zvObject> objectFocus;

  bool available() override;
  Vec3 position() override;
  bool IsVisible(const Vec3& lookPosition, const Vec3& lookDirection) override;
};

/// An interaction focus that the scanner found.
class zvInteractionFocusEntry : public zvScanResult {
  ZV_TYPE(zvInteractionFocusEntry, zvScanResult);

 public:
  Ref<zvInteractionFocus> focus;

  bool available() override;
  Vec3 position() override;
  float maxDetectDistance() override;
  void UpdatePositionalData(const Vec3& lookPosition, const Vec3& lookDirection) override;
  bool IsVisible(const Vec3& lookPosition, const Vec3& lookDirection) override;
};

/// The answer to one scan: each thing once, with `ids` and `entries` in the same order.
template <class Entry>
struct ScanResults {
  int found = 0;
  List<int> ids;
  List<std::shared_ptr<Entry>> entries;
};

using zvObjectFocusResult = ScanResults<zvObjectFocusEntry>;
using zvInteractionFocusResult = ScanResults<zvInteractionFocusEntry>;

}  // namespace game
