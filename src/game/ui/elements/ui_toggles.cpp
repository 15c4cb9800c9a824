/*
 * Flips a switch by key, stick or finger and announces the result. All routes end in `ForceState`,
 * whose events reach the row's `SetOn` and `SetOff` through the template's bindings.
 */
#include "game/ui/elements/ui_toggles.h"

#include "engine/animation/animator.h"
#include "game/players/player.h"
#include "game/ui/ui_feedback.h"

namespace game {

ZV_DESCRIBE(zvUIToggle, "zvCamera.ui") { ZV_FIELDS(isOn, onEvent, offEvent, onTransition, offTransition); }

void zvUIToggle::ForceState(bool on) {
  if (const Ref<Animator> animator = Get<Animator>()) animator->Play(on ? onTransition : offTransition);
  (on ? onEvent : offEvent)();
  // Stored after the event, so a listener that reads `isOn` meanwhile still sees the previous
  // state.
  isOn = on;
}

void zvUIToggle::ProcessInput(const Ref<zvPlayer>& player) {
  if (player->Actions->Submit.WasPressed()) AnimateSwitch();
  if (std::abs(player->GetPlayerSelectionInput().x) > kUIDeadZone) AnimateSwitch();
}

ZV_DESCRIBE(zvUIHorizontalToggle, "zvCamera.ui") {
  ZV_FIELDS(toggle);
  ZV_OPERATIONS(SetOn, SetOff);
}

// Setting the state from code raises the switch's event too, just as a press does.
void zvUIHorizontalToggle::SetToggleState(bool on) {
  if (toggle) toggle->ForceState(on);
}

void zvUIHorizontalToggle::ProcessInput(const Ref<zvPlayer>& player) {
  if (toggle) toggle->ProcessInput(player);
}

void zvUIHorizontalToggle::OnButtonReleased() {
  Base::OnButtonReleased();
  if (toggle) toggle->AnimateSwitch();
}

}  // namespace game
