/*
 * Picks the transform to follow in the input step and moves its own object there in the late
 * frame, gliding when the transform changes.
 */
#include "game/camera/avatar/avatar_target.h"

#include "game/avatar/avatar.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvAvatarTarget, "zvCamera") {}

void zvAvatarTarget::ProcessInput(const Ref<zvPlayer>& player) {
  if (player && player->hasAvatar()) Track(player->avatar->targetTransform());
}

void zvAvatarTarget::Track(const Ref<SceneObject>& transform) {
  constexpr float kLongestGlide = 5;
  const auto previous = std::exchange(_trackingTransform, transform);
  if (!previous || !transform || previous == transform) return;
  _changeTime.Restart();
  // Starting from the old place keeps the point from jumping on the change.
  _offset = previous->Position() - transform->Position();
  if (Length(_offset) > kLongestGlide) _offset = kZero;
}

void zvAvatarTarget::ProcessLateUpdate() {
  constexpr float kGlideSeconds = 1.0f / 3;
  if (!_trackingTransform) return;
  // An offset of 3 has 1.5 left after a sixth of a second, half of the glide.
  Owner()->SetPosition(_trackingTransform->Position() + Lerp(_offset, kZero, _changeTime.Seconds() / kGlideSeconds));
}

ZV_DESCRIBE(zvOverrideAvatarTarget, "zvCamera") { ZV_FIELDS(overrideTargetTransform); }

void zvOverrideAvatarTarget::ProcessInput(const Ref<zvPlayer>& player) {
  if (overrideTargetTransform) {
    Track(overrideTargetTransform);
  } else {
    Base::ProcessInput(player);
  }
}

}  // namespace game
