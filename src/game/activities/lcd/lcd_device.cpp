/*
 * Runs a handheld device from setup to shutdown. The first activation gathers and initializes the
 * parts, resets them and restarts the programs; after that, each frame updates programs,
 * controllers and elements in that order while the device is activated. Holding the Time button
 * turns those frames into a reset, and letting go restarts the programs. Level-of-detail events
 * switch the device on and off through the same Activate and Deactivate calls, which do nothing
 * when the state already matches.
 */
#include "game/activities/lcd/lcd_device.h"

#include "game/activities/lcd/lcd_controllers.h"
#include "game/activities/lcd/lcd_element.h"
#include "game/activities/lcd/lcd_game.h"
#include "game/core/objects/object_lod.h"
#include "game/props/controllers/physical_input_prop_controllers.h"

namespace game::zvArcade::LCD {

ZV_DESCRIBE(zvLCDDevice, "zvArcade.LCD") {
  ZV_FIELDS(programs, controllers, elements, deviceParent, activateOnStart, activateOnLOD, Time_Button);
  ZV_OPERATIONS(Activate, Deactivate, ResetDevice);
}

namespace {

/// Appends the active components of that kind on `parent` and below, depth first, after what is listed already.
template <class T>
void Gather(List<Ref<T>>& list, const Ref<SceneObject>& parent) {
  if (!parent) return;
  for (const Ref<T>& found : parent->GetAllInChildren<T>()) {
    // Init gathers just once, so a component that is disabled at that moment is not picked up when
    // it is enabled later.
    if (found->IsEnabled()) list.Add(found);
  }
}

}  // namespace

void zvLCDDevice::Init() {
  if (inited) return;
  Initialize();
  if (Time_Button) Time_Button->OnPress.Add(this, &zvLCDDevice::TimePress);
  inited = true;
  // The reset and the single update come before the restart, so the programs start from a device
  // whose parts have all been gathered, initialized and reset.
  ResetDevice();
  UpdateSystems();
  for (const Ref<zvLCDProgram>& program : List(programs)) {
    if (program) program->Restart();
  }
}

void zvLCDDevice::Initialize() {
  GatherPrograms();
  GatherElements();
  GatherControllers();
}

void zvLCDDevice::GatherPrograms() {
  Gather(programs, deviceParent);
  for (const Ref<zvLCDProgram>& program : List(programs)) {
    if (program) program->Init();
  }
}

void zvLCDDevice::GatherElements() {
  Gather(elements, deviceParent);
  for (const Ref<zvLCDElement>& element : List(elements)) {
    if (element) element->Init();
  }
}

void zvLCDDevice::GatherControllers() {
  Gather(controllers, deviceParent);
  for (const Ref<zvLCDController>& controller : List(controllers)) {
    if (controller) controller->Init();
  }
}

void zvLCDDevice::ResetDevice() {
  for (const Ref<zvLCDProgram>& program : List(programs)) {
    if (program) program->Reset();
  }
  for (const Ref<zvLCDController>& controller : List(controllers)) {
    if (controller) controller->Reset();
  }
  // Elements come last, so the whole screen ends up lit whatever the program and controller resets
  // switched before.
  for (const Ref<zvLCDElement>& element : List(elements)) {
    if (!element) continue;
    element->SetOn();
    element->UpdateElement();
  }
}

void zvLCDDevice::Activate() {
  if (activated) return;
  // Init returns early after the first time, so a later activation resumes with the lists gathered
  // then and does not reset the device.
  Init();
  activated = true;
  for (const Ref<zvLCDProgram>& program : List(programs)) {
    if (program) program->RunProgram();
  }
  for (const Ref<zvLCDController>& controller : List(controllers)) {
    if (controller) controller->Activate();
  }
}

void zvLCDDevice::Deactivate() {
  if (!activated) return;
  // Clearing the flag first means Frame no longer updates the device, whatever the stop calls
  // below do.
  activated = false;
  for (const Ref<zvLCDProgram>& program : List(programs)) {
    if (program) program->StopProgram();
  }
  for (const Ref<zvLCDController>& controller : List(controllers)) {
    if (controller) controller->Deactivate();
  }
}

void zvLCDDevice::TimePress() {
  // Restarting the watch makes every press count from zero, so short presses do not add up to a
  // long one.
  resetTime->Restart();
  checkReset = true;
}

void zvLCDDevice::Frame() {
  if (activated) UpdateDevice();
}

bool zvLCDDevice::TimeHeld() const { return Time_Button && Time_Button->input.isPressed; }

void zvLCDDevice::UpdateDevice() {
  if (checkReset) {
    const bool longPress = resetTime->Seconds() > kLongPress;
    if (TimeHeld()) {
      // Once the limit is passed, the reset repeats each frame until release. Held for 4 s, the
      // device resets during the last second and the programs restart on release; let go after 2
      // s, it does neither and only stops watching.
      if (longPress) ResetDevice();
    } else {
      if (longPress) {
        for (const Ref<zvLCDProgram>& program : List(programs)) {
          if (program) program->Restart();
        }
      }
      checkReset = false;
    }
  }
  UpdateSystems();
}

void zvLCDDevice::UpdateSystems() {
  // This order lets a change reach the screen within one frame: a digit redrawn by its controller
  // has switched its segments before they take their update below.
  for (const Ref<zvLCDProgram>& program : List(programs)) {
    if (program) program->ProcessProgram();
  }
  for (const Ref<zvLCDController>& controller : List(controllers)) {
    if (controller) controller->ProcessController();
  }
  for (const Ref<zvLCDElement>& element : List(elements)) {
    if (element) element->UpdateElement();
  }
}

void zvLCDDevice::ProcessInput(const Ref<zvPlayer>& player) {
  for (const Ref<zvLCDProgram>& program : List(programs)) {
    if (program) program->ProcessInput(player);
  }
  for (const Ref<zvLCDController>& controller : List(controllers)) {
    if (controller) controller->ProcessInput(player);
  }
}

void zvLCDDevice::Started() {
  if (activateOnStart) Activate();
  InitLOD();
}

void zvLCDDevice::InitLOD() {
  const auto lod = Owner()->Get<zvObjectLOD>();
  if (!lod) return;
  lod->OnUpdateLODStatus.Add(this, &zvLCDDevice::OnUpdateLODStatus);
  lod->OnCull.Add(this, &zvLCDDevice::OnCull);
}

// Culling switches the device off even when activateOnLOD is unset; in that case level changes do
// not bring it back, and something else has to call Activate.
void zvLCDDevice::OnCull(const Ref<zvObjectLOD>& /*lod*/) { Deactivate(); }

void zvLCDDevice::OnUpdateLODStatus(const Ref<zvObjectLOD>& lod) { ProcessLODChange(lod->currentLODLevel); }

void zvLCDDevice::ProcessLODChange(int level) {
  if (!activateOnLOD) return;
  if (level == 0) {
    Activate();
  } else {
    Deactivate();
  }
}

}  // namespace game::zvArcade::LCD
