/*
 * Measures found things against a viewer. UpdatePositionalData takes the entry's virtual position,
 * stores offset, distance and dot, and then derives isDetected and inView through IsDetect and
 * IsVisible. Those two read the stored numbers, so they need an UpdatePositionalData first. The
 * derived entries take position, range and availability from the object or focus they hold, and
 * fall back on the base when it is null.
 */
#include "game/core/objects/scan_result.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/objects/interaction_focus.h"
#include "game/core/objects/object.h"
#include "game/core/objects/object_scanner.h"
#include "game/props/prop_item.h"

namespace game {
namespace {

constexpr float kDetectDistance = 2;

}  // namespace

ZV_DESCRIBE(zvScanResult, "zvSystem") {}
ZV_DESCRIBE(zvObjectFocusEntry, "zvSystem") {}
ZV_DESCRIBE(zvInteractionFocusEntry, "zvSystem") {}

// The rigid body wins over the collider's owner. With neither, the result is the world origin.
Vec3 zvScanResult::position() {
  if (body) return body->Position();
  return collider ? collider->Owner()->Position() : kZero;
}

float zvScanResult::maxDetectDistance() { return kDetectDistance; }

void zvScanResult::UpdatePositionalData(const Vec3& lookPosition, const Vec3& lookDirection) {
  diff = position() - lookPosition;
  distance = Length(diff);
  dot = Dot(lookDirection, Normalized(diff));
  isDetected = dot > 0 && IsDetect();
  // inView needs detection too, so a focus with a 5 m limit that stands 3 m away is not inView,
  // though IsVisible alone may accept it.
  inView = isDetected && IsVisible(lookPosition, lookDirection);
}

bool zvScanResult::IsDetect() { return distance < kDetectDistance && dot > 0; }

bool zvScanResult::IsVisible(const Vec3& lookPosition, const Vec3&) {
  // Uses the stored distance, not one from lookPosition. The limit itself still passes, whereas
  // IsDetect rejects exactly 2 m. With a unit lookDirection, the default 0.2 admits about 78
  // degrees either side of straight ahead.
  if (distance > maxDetectDistance() || dot <= minDotVisiblity) return false;
  return zvObjectScanner::CanSeePosition(lookPosition, position(), distance, 0);
}

bool zvObjectFocusEntry::available() {
  return objectFocus && objectFocus->IsPortable() && objectFocus->prop && objectFocus->prop->isAvailable();
}

Vec3 zvObjectFocusEntry::position() { return objectFocus ? objectFocus->GetCenterPosition() : Base::position(); }

bool zvObjectFocusEntry::IsVisible(const Vec3& lookPosition, const Vec3& lookDirection) {
  if (objectFocus && !objectFocus->IsPortable()) return false;
  if (objectFocus && objectFocus->prop && !objectFocus->prop->isAvailable()) return false;
  return Base::IsVisible(lookPosition, lookDirection);
}

bool zvInteractionFocusEntry::available() { return focus && focus->IsAvailable(); }

Vec3 zvInteractionFocusEntry::position() { return focus ? focus->position() : Base::position(); }

float zvInteractionFocusEntry::maxDetectDistance() {
  // A negative limit selects the base's 2 m, while 0 is a real limit.
  return focus && focus->maximumDetectionDistance >= 0 ? focus->maximumDetectionDistance : Base::maxDetectDistance();
}

void zvInteractionFocusEntry::UpdatePositionalData(const Vec3& lookPosition, const Vec3& lookDirection) {
  // Goes first so that the focus knows the present viewer when the base asks for its position.
  if (focus) focus->SetViewer(lookPosition, lookDirection);
  Base::UpdatePositionalData(lookPosition, lookDirection);
}

bool zvInteractionFocusEntry::IsVisible(const Vec3& lookPosition, const Vec3& lookDirection) {
  if (focus) focus->SetViewer(lookPosition, lookDirection);
  return Base::IsVisible(lookPosition, lookDirection);
}

}  // namespace game
