/*
 * Fills text fields from the data a layer receives and, for some layers, keeps them moving or
 * hides them in time. Each UpdateLayerData calls the base first; those that need their own kind of
 * data then leave the display as it was when given another. The loading layer only stores its
 * target there, and Frame moves the bar and the icon towards it.
 */
#include "game/ui/layers/ui_text_layers.h"

#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "game/ui/ui_feedback.h"

namespace game {

ZV_DESCRIBE(zvUIGameMessageLayer, "zvCamera.ui") { ZV_FIELDS(messageText, headerText, footerText); }

void zvUIGameMessageLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  Base::UpdateLayerData(data);
  LogDebug("UPDATE GAME MESSAGE");
  const auto* texts = AsExactly<zvUIGameMessageLayerData>(data);
  if (!texts) return;
  ShowText(messageText, texts->message);
  ShowText(headerText, texts->header);
  ShowText(footerText, texts->footer);
  LogDebug("SET GAME MESSAGE");
}

ZV_DESCRIBE(zvUITimedMessageLayer, "zvCamera.ui") { ZV_FIELDS(messageDuration, autoRemove); }

void zvUITimedMessageLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  Base::UpdateLayerData(data);
  // Replaces the authored duration on every update, whether or not the data is marked as timed,
  // and the count starts again from zero.
  messageDuration = data->duration;
  _messageTime->Restart();
}

void zvUITimedMessageLayer::UpdateDisplay() {
  if (autoRemove && _messageTime->Seconds() > messageDuration) HideLayer();
}

ZV_DESCRIBE(zvUILoadingLayer, "zvCamera.ui") {
  ZV_FIELDS(loadingText, loadIconRectTransform, loadIconParentRectTransform, loadIconReflectionRectTransform, barFill);
}

void zvUILoadingLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  Base::UpdateLayerData(data);
  const auto* loading = AsExactly<zvUILoadingLayerData>(data);
  if (!loading) return;
  _loadProgress = loading->progress;
  // Rounded up for the text alone: a progress of 41.2 reads as 42%, while the bar uses the exact
  // value.
  ShowText(loadingText, fmt::format("{} - {}%", loading->loading, CeilToInt(loading->progress)));
}

void zvUILoadingLayer::HideLayer() {
  Base::HideLayer();
  Owner()->SetActive(false);
}

void zvUILoadingLayer::Frame() {
  constexpr float kEasingPerFrame = 0.1f;
  constexpr float kBobHeight = 2;
  constexpr float kRockDegrees = 3;
  constexpr float kRippleDegrees = 15;

  _sinH += Clock::Delta();
  const float bob = std::sin(5 * _sinH);
  const float rock = std::cos(3 * _sinH);
  // Covers a tenth of the remaining distance each frame, so the pace follows the frame rate. From
  // 0 towards 50 it goes 5, 9.5, 13.55 and so on.
  _displayProgress = Lerp(_displayProgress, _loadProgress, kEasingPerFrame);
  if (barFill) barFill->SetFillAmount(_displayProgress / 100);
  if (!loadIconParentRectTransform) return;

  // Percent turned into a distance along the bar: at 25 percent of a bar 400 wide, the icon stands
  // at 100.
  const float along = loadIconParentRectTransform->SizeDelta().x * _displayProgress / 100;
  if (const Ref<Rectangle> icon = loadIconRectTransform) {
    const Vec3 angles = icon->Owner()->LocalEuler();
    icon->SetAnchoredPosition({along, kBobHeight * bob});
    icon->Owner()->SetLocalEuler({angles.x, angles.y, kRockDegrees * rock});
  }
  if (const Ref<Rectangle> reflection = loadIconReflectionRectTransform) {
    const float yaw = reflection->Owner()->LocalEuler().y;
    // Shares the icon's horizontal position but mirrors its bob and its rock, so the two part and
    // meet as an object and its image in water do.
    reflection->SetAnchoredPosition({along, -kBobHeight * bob});
    reflection->Owner()->SetLocalEuler({-kRippleDegrees * bob, yaw, -kRockDegrees * rock});
  }
}

ZV_DESCRIBE(zvUITimeLayer, "zvCamera.ui") { ZV_FIELDS(timeDisplayText, unitsText, titleText, progressText); }

void zvUITimeLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  Base::UpdateLayerData(data);
  const auto* challenge = AsExactly<zvUITimeLayerData>(data);
  if (!challenge) return;
  ShowText(titleText, challenge->title);
  ShowText(unitsText, challenge->units);
  const std::pair count(challenge->collected, challenge->total);
  // The text is rebuilt only when either number changes. The stored pair starts at 0 and 0, so a
  // first count of 0/0 does not touch the authored text.
  if (std::exchange(_currentCount, count) != count)
    ShowText(progressText, fmt::format("{}/{}", count.first, count.second));
  // Fractions are dropped and the seconds padded to two digits: 125.8 becomes 125 and reads 2:05.
  const int seconds = FloorToInt(challenge->timeElapsed);
  ShowText(timeDisplayText, fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace game
