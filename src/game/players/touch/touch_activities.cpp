/*
 * Fits touch buttons to the avatar's present state. UpdateStatus finds the button and hands the
 * avatar to Adapt, which the subclasses override to show it, hide it or change its picture. The
 * choice is made afresh on each call, so the button has to put up with the same request many times
 * over.
 */
#include "game/players/touch/touch_activities.h"

#include "engine/render/sprite.h"
#include "game/avatar/avatar.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/players/player.h"
#include "game/players/touch/touch_button.h"
#include "game/props/avatar_prop_manager.h"

namespace game {

ZV_DESCRIBE(zvTouchControlActivity, "") {}
ZV_DESCRIBE(zvTouchButtonActivity, "") { ZV_FIELDS(targetButton); }
ZV_DESCRIBE(zvCollectButtonActivity, "") { ZV_FIELDS(lightbulbSprite, dropSprite, exitSprite); }
ZV_DESCRIBE(zvHolsterButtonActivity, "") {}
ZV_DESCRIBE(zvJumpButtonActivity, "") { ZV_FIELDS(fartSprite, jumpSprite, hopSprite); }
ZV_DESCRIBE(zvReloadButtonActivity, "") {}
ZV_DESCRIBE(zvShootButtonActivity, "") { ZV_FIELDS(shootSprite); }
ZV_DESCRIBE(zvSprintButtonActivity, "") {}
ZV_DESCRIBE(zvStandButtonActivity, "") {}
ZV_DESCRIBE(zvThrowButtonActivity, "") {}

namespace {

bool HoldsSomething(zvAvatar& avatar) {
  const auto props = avatar.propManager();
  return props && !props->handsEmpty();
}

}  // namespace

void zvTouchButtonActivity::UpdateStatus(const Ref<zvPlayer>& player) {
  if (!targetButton) targetButton = Get<zvTouchButton>();
  // Adapt runs only when there is both a button and an avatar, so the overrides use targetButton
  // without a check.
  if (targetButton && player->hasAvatar()) Adapt(*player->avatar);
}

void zvTouchButtonActivity::ShowIf(bool shown) {
  if (shown) {
    targetButton->ShowControl();
  } else {
    targetButton->HideControl();
  }
}

void zvTouchButtonActivity::ShowAs(const Ref<Sprite>& sprite) {
  targetButton->ShowControl();
  targetButton->SetLeadSprite(sprite);
}

// The first match wins: a seated avatar that holds something gets exitSprite, and dropSprite only
// after it has left the seat.
void zvCollectButtonActivity::Adapt(zvAvatar& avatar) {
  const auto physiology = avatar.physiology();
  if (physiology && physiology->lightBulbActive()) return ShowAs(lightbulbSprite);
  if (avatar.isSeated()) return ShowAs(exitSprite);
  if (HoldsSomething(avatar)) return ShowAs(dropSprite);
  ShowIf(false);
}

void zvHolsterButtonActivity::Adapt(zvAvatar& avatar) {
  const auto props = avatar.propManager();
  ShowIf(props && props->canHolster());
}

// Limp is tested before seated, and the button's visibility is left alone.
void zvJumpButtonActivity::Adapt(zvAvatar& avatar) {
  targetButton->SetLeadSprite(avatar.isLimp() ? fartSprite : avatar.isSeated() ? hopSprite : jumpSprite);
}

void zvReloadButtonActivity::Adapt(zvAvatar& avatar) {
  // Without a prop manager the button stays as it is, whereas the throw button is hidden, because
  // HoldsSomething is then false.
  if (avatar.propManager()) ShowIf(HoldsSomething(avatar));
}

void zvShootButtonActivity::Adapt(zvAvatar& avatar) {
  // Set on each call, so a toggle chosen elsewhere does not last.
  targetButton->useToggle = false;
  if (HoldsSomething(avatar)) return ShowAs(shootSprite);
  ShowIf(false);
}

void zvSprintButtonActivity::Adapt(zvAvatar& avatar) { ShowIf(!avatar.isLimp()); }

void zvStandButtonActivity::Adapt(zvAvatar& avatar) { ShowIf(avatar.isLimp()); }

void zvThrowButtonActivity::Adapt(zvAvatar& avatar) { ShowIf(HoldsSomething(avatar)); }

}  // namespace game
