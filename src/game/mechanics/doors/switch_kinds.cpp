/*
 * Varies the plain switch by what sets it off and by how its visual moves. The kinds with a visual
 * place it in their SetOn and SetOff, so the initial state applied by Init poses it too. The day
 * and night kind checks the time each frame, the stone answers to its trigger, and the push button
 * releases itself through a routine.
 */
#include "game/mechanics/doors/switch_kinds.h"

#include "engine/physics/collider.h"
#include "game/core/dispatcher.h"
#include "game/core/objects/object.h"
#include "game/environment/lighting/environment_manager.h"

namespace game {

ZV_DESCRIBE(zvCostumeSwitch, "zvMechanics") {}
ZV_DESCRIBE(zvSwitchDayNight, "zvMechanics") {}
ZV_DESCRIBE(zvLightSwitch, "zvMechanics") { ZV_FIELDS(switchVisual); }
ZV_DESCRIBE(zvPowerSwitch, "zvMechanics") { ZV_FIELDS(switchVisual, onAngle, offAngle); }
ZV_DESCRIBE(zvPushButtonSwitch, "zvMechanics") { ZV_FIELDS(buttonVisual, releaseDelay); }
ZV_DESCRIBE(zvStoneSwitch, "zvMechanics") {
  ZV_FIELDS(offHeight, onHeight, onVisual, offVisual, minimumToggleInterval, firstTime);
}

namespace {

/// Sets the x angle of a switch's visual, keeping its others.
void TiltVisual(const Ref<SceneObject>& visual, float degrees) {
  if (!visual) return;
  const Vec3 euler = visual->LocalEuler();
  visual->SetLocalEuler({degrees, euler.y, euler.z});
}

void SetLocalHeight(const Ref<SceneObject>& object, float y) {
  if (!object) return;
  const Vec3 local = object->LocalPosition();
  object->SetLocalPosition({local.x, y, local.z});
}

}  // namespace

void zvSwitchDayNight::Frame() {
  const float time = zvEnvironmentManager::GetTimeOfDay();
  const bool night = time < kMorning || time > kEvening;
  // Comparing with the present state raises the event once per change instead of every frame. It
  // also means that a switch toggled by hand against the time of day is put back on the next
  // frame.
  if (night && !activated()) SetOn();
  if (!night && activated()) SetOff();
}

void zvLightSwitch::SetOn() {
  // The visual moves before the base raises its event, so listeners find it already in the new
  // pose.
  TiltVisual(switchVisual, kTilt);
  zvSwitch::SetOn();
}

void zvLightSwitch::SetOff() {
  TiltVisual(switchVisual, -kTilt);
  zvSwitch::SetOff();
}

void zvPowerSwitch::SetOn() {
  TiltVisual(switchVisual, onAngle);
  zvSwitch::SetOn();
}

void zvPowerSwitch::SetOff() {
  TiltVisual(switchVisual, offAngle);
  zvSwitch::SetOff();
}

void zvPushButtonSwitch::Init() {
  if (buttonVisual) {
    // Both positions come from the button as placed, and are needed before the base Init, which
    // may call SetOn at once. They are later applied as local positions, which fits a button
    // directly below this object.
    offPosition = Owner()->PointToLocal(buttonVisual->Position());
    onPosition = Owner()->PointToLocal(buttonVisual->Position() - buttonVisual->Forward() * kTravel);
  }
  zvSwitch::Init();
}

void zvPushButtonSwitch::Toggle() {
  if (!activated()) SetOn();
}

void zvPushButtonSwitch::SetOn() {
  zvSwitch::SetOn();
  if (buttonVisual) buttonVisual->SetLocalPosition(onPosition);
  // Every way of switching on leads here, so an initialState of true also presses the button at
  // Init and lets it spring back after the delay.
  zvDispatcher::Invoke(StartTask(*this, Release()));
}

Routine zvPushButtonSwitch::Release() {
  co_await Milliseconds(releaseDelay);
  zvSwitch::SetOff();
  if (buttonVisual) buttonVisual->SetLocalPosition(offPosition);
}

void zvStoneSwitch::TriggerBegan(const Ref<Collider>& other) {
  // Any body that belongs to a world object counts, creature or not. Only entering toggles the
  // stone; leaving does nothing.
  if (other && zvObject::FindzvObjectForBody(other->AttachedBody())) Toggle();
}

void zvStoneSwitch::Toggle() {
  if (!firstTime && _toggleTime->Seconds() < minimumToggleInterval) return;
  LogInfo("ACTIAVTE SWITCH");
  activated() ? SetOff() : SetOn();
  _toggleTime->Restart();
}

void zvStoneSwitch::SetOn() {
  SetVisual(true);
  zvSwitch::SetOn();
}

void zvStoneSwitch::SetOff() {
  SetVisual(false);
  zvSwitch::SetOff();
}

void zvStoneSwitch::SetVisual(bool on) {
  // The two visuals trade heights: by default, on puts onVisual at 0 and offVisual at -0.4, and
  // off does the reverse.
  SetLocalHeight(onVisual, on ? onHeight : offHeight);
  SetLocalHeight(offVisual, on ? offHeight : onHeight);
  // With the default heights this is the lowered visual of the two. Its position is read after the
  // heights are set, because the switch's own object moves to where it now lies.
  const Ref<SceneObject>& shown = on ? offVisual : onVisual;
  if (shown) Owner()->SetPosition(shown->Position());
}

}  // namespace game
