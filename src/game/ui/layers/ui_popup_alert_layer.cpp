/*
 * Turns each alert into a card made from the template with the matching id, stacks the cards, and
 * hides the layer once the stack is empty. New data puts cards at the front, the interaction step
 * passes the player to cards that want input, and the display step drops finished cards and spaces
 * out the rest. All of them work on activeRenderers, whose entries may have become null between
 * steps.
 */
#include "game/ui/layers/ui_popup_alert_layer.h"

#include "engine/canvas/rectangle.h"
#include "game/players/player_management.h"
#include "game/ui/layers/popup_alert_renderer.h"

namespace game {

namespace {

void PlaceCard(Rectangle& card, std::string_view templateId) {
  card.Owner()->SetLocalPose(Vec3(0), kIdentity);
  card.Owner()->SetLocalScale(kOne);
  // This kind moves only its pivot and keeps the anchors of its prefab; the others get anchors and
  // pivot at one point, the bottom left corner or the centre.
  if (templateId == "nads_center") {
    card.SetPivot(PointOf(Alignment::Bottom));
  } else {
    const bool inCorner = templateId == "nads" || templateId == "nads_left" || templateId == "notification";
    const Vec2 point = PointOf(inCorner ? Alignment::BottomLeft : Alignment::Center);
    card.SetAnchors(Anchors::At(point));
    card.SetPivot(point);
  }
  card.SetAnchoredPosition(Vec2(0));
}

}  // namespace

ZV_DESCRIBE(zvPopupAlertTemplate, "zvCamera.ui") { ZV_FIELDS(id, pRenderer, animate, requireInput); }

ZV_DESCRIBE(zvUIPopupAlertLayer, "zvCamera.ui") { ZV_FIELDS(popupAlerts, parentRect); }

bool zvUIPopupAlertLayer::requireInput() const {
  return activeRenderers.IndexWhere([](const auto& card) { return card && card->requireInput; }) >= 0;
}

void zvUIPopupAlertLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  data->timed = false;  // The cards time themselves.
  const auto* alert = AsExactly<zvUIPopupAlertLayerData>(data);
  if (!alert) return LogError("NO POP UP ALERT DATA ...");
  _useDefaultSound = alert->allowDefaultSound;
  // The search does not stop at the first match, so two templates with one id give two cards. An
  // unknown id gives none.
  for (const zvPopupAlertTemplate& kind : popupAlerts) {
    if (kind.id == alert->templateId && kind.pRenderer) AddCard(kind, *alert);
  }
  Base::UpdateLayerData(data);
}

void zvUIPopupAlertLayer::AddCard(const zvPopupAlertTemplate& kind, const zvUIPopupAlertLayerData& alert) {
  const auto card = Instantiate(kind.pRenderer, parentRect ? parentRect->Owner() : Owner());
  card->displayTime = alert.duration;
  PlaceCard(*Rectangle::Of(card->Owner()), kind.id);
  card->animate = kind.animate;
  card->RenderAlert(alert.data ? alert.data : std::make_shared<zvUIPopupData>());
  card->requireInput = kind.requireInput;
  activeRenderers.Insert(0, card);
}

void zvUIPopupAlertLayer::UpdateInteraction() {
  for (const auto& card : activeRenderers) {
    if (!card || !card->requireInput) continue;
    // A card that was shown to nobody in particular must still be dismissable.
    card->ProcessInput(activePlayer ? activePlayer : zvPlayerManagement::GetUniversalPlayer());
  }
}

void zvUIPopupAlertLayer::UpdateDisplay() {
  constexpr float kGap = 5;
  // Null entries go along with the finished ones, which is why the loop below can use each card
  // unchecked.
  activeRenderers.RemoveWhere([](const Ref<zvPopupAlertRenderer>& card) {
    if (card && !card->alertComplete()) return false;
    if (card) Destroy(card->Owner());
    return true;
  });
  // Each card is pushed by the sizes of all newer ones plus a gap. If the two newest report 40 and
  // 30, the cards get 0, 45 and 80.
  float displace = 0;
  for (const auto& card : activeRenderers) {
    card->UpdateDisplay(displace);
    displace += card->GetDisplace() + kGap;
  }
  if (activeRenderers.IsEmpty()) HideLayer();
}

}  // namespace game
