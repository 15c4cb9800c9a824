/*
 * Fills popup cards and works out their motion and opacity from a stopwatch. RenderAlert writes
 * the widgets and restarts the watch, and each later UpdateDisplay call derives height and fade
 * from the seconds elapsed. The derived renderers first copy their own content into the shared
 * popup data and then call the base, which shows it. A card ends when a timed fade reaches zero or
 * when ProcessInput accepts a press.
 */
#include "game/ui/layers/popup_alert_renderer.h"

#include "engine/audio/audio_clip.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "game/core/counters/nads_object.h"
#include "game/core/tween.h"
#include "game/players/player.h"
#include "game/save/achievements/notification_object.h"
#include "game/ui/ui_feedback.h"

namespace game {

namespace {

constexpr float kRestY = 60;  ///< A card rises to this height from as far below the edge.

// Overwrites the popup's own sprite and message, so the base RenderAlert that follows shows the
// notification's. The subject goes straight to the title, a widget that the base doesn't have.
void TakeNotification(zvUINotificationPopupData& popup, const Ref<Text>& title) {
  const auto& alert = popup.notification->data;
  popup.sprite = alert.icon;
  popup.message = alert.message;
  ShowText(title, alert.subject);
}

}  // namespace

ZV_DESCRIBE(zvPopupAlertRenderer, "zvCamera.ui.alerts") {
  ZV_FIELDS(spriteImage, message, subMessage, playSound, isTimed, animationTime, displayTime, displaceHeight);
}

// With displaceHeight 100, a card at -60 gives 100 - 120 = -20 and a card at rest gives 100. A
// card that isn't animated gives 0.
float zvPopupAlertRenderer::GetDisplace() const { return animate ? displaceHeight - (kRestY - _targetY) : 0; }

void zvPopupAlertRenderer::RenderAlert(const std::shared_ptr<zvUIPopupData>& data) {
  if (const auto group = Get<CanvasGroup>()) group->SetIgnoresParentGroups(true);
  if (spriteImage) {
    spriteImage->SetSprite(data->sprite);
    spriteImage->SetEnabled(static_cast<bool>(data->sprite));
  }
  ShowText(message, data->message);
  ShowText(subMessage, data->subMessage);
  // The watch restarts before the first update, which would otherwise place the card by an earlier
  // time.
  _alertTime->Restart();
  if (animate) UpdateDisplay(0);
  PlayUISound(playSound);
}

void zvPopupAlertRenderer::UpdateDisplay(float displace) {
  const float elapsed = _alertTime->Seconds();
  // An animationTime of 0 takes the other branch, so nothing is divided by zero.
  const float arrival = elapsed < animationTime ? elapsed / animationTime : 1;
  _targetY = zvTween::EaseOutBounce(-kRestY, kRestY, arrival);

  const float overdue = elapsed - animationTime - displayTime;
  // With 0.7 and 5 seconds the fade starts at 5.7, is half done at 6.05 and ends at 6.4. It comes
  // before the return below because cards that aren't animated fade too.
  if (isTimed && overdue > 0) Fade(overdue < animationTime ? 1 - overdue / animationTime : 0);
  if (!animate) return;
  const Ref<Rectangle> card = Rectangle::Of(Owner());
  card->SetAnchoredPosition({card->AnchoredPosition().x, _targetY + displace});
}

void zvPopupAlertRenderer::Fade(float alpha) {
  // This is set even without a canvas group, so a timed card still completes.
  _animationCompleted = alpha <= 0;
  if (const auto group = Get<CanvasGroup>()) {
    group->SetAlpha(alpha);
  } else {
    LogDebug("CANVAS GROUP NOT FOUND  {}", alpha);
  }
}

void zvPopupAlertRenderer::ProcessInput(const Ref<zvPlayer>& player) {
  constexpr float kSecondsBeforeDismissal = 3;
  if (!player || _alertTime->Seconds() < kSecondsBeforeDismissal) return;
  LogDebug("Alert pop input process {}", player->Name());
  if (player->Actions->Submit.WasPressed()) _forceExit = true;
}

ZV_DESCRIBE(zvNotificationPopupAlertRenderer, "zvCamera.ui.alerts") { ZV_FIELDS(title); }

void zvNotificationPopupAlertRenderer::RenderAlert(const std::shared_ptr<zvUIPopupData>& data) {
  auto* popup = AsExactly<zvUINotificationPopupData>(data);
  if (popup && popup->notification) {
    TakeNotification(*popup, title);
    // The notification's choice replaces the card's own setting, which UpdateDisplay and
    // alertComplete read.
    isTimed = popup->notification->timed;
  }
  Base::RenderAlert(data);
}

ZV_DESCRIBE(zvAwardPopupRenderer, "zvCamera.ui.alerts") { ZV_FIELDS(bgImage, title); }

void zvAwardPopupRenderer::RenderAlert(const std::shared_ptr<zvUIPopupData>& data) {
  if (auto* award = AsExactly<zvUIAwardPopupData>(data)) {
    if (award->notification) TakeNotification(*award, title);
    // Without a background sprite the image keeps the one it has.
    if (bgImage && award->bgSprite) bgImage->SetSprite(award->bgSprite);
  }
  Base::RenderAlert(data);
}

ZV_DESCRIBE(zvNADSPopupAlertRenderer, "zvCamera.ui.alerts") { ZV_FIELDS(amount, positive, negative); }

void zvNADSPopupAlertRenderer::RenderAlert(const std::shared_ptr<zvUIPopupData>& data) {
  auto* change = AsExactly<zvUINAPSPopupData>(data);
  if (change && change->nads) {
    change->sprite = change->nads->icon;
    if (amount) amount->color = change->isPenalty ? negative : positive;
    // The sign comes from isPenalty alone: a value of 50 reads "+50" or "-50".
    ShowText(amount, fmt::format("{}{}", change->isPenalty ? "-" : "+", change->value));
  }
  Base::RenderAlert(data);
}

}  // namespace game
