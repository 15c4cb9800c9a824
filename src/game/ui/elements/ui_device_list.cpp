#include "game/ui/elements/ui_device_list.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/input/keyboard_and_mouse.h"
#include "engine/input/touch_device.h"
#include "game/ui/elements/ui_button_feedback.h"

namespace game {

ZV_DESCRIBE(zvUIDisplayController, "zvCamera.ui") {
  ZV_FIELDS(displayName, targetGraphic, idleColor, activeColor, forgottonColor, displayState);
}

ZV_DESCRIBE(zvUIDisplayPlayerInfo, "zvCamera.ui") {
  describe.template AddField<&Self::rowTemplate>("template");
  ZV_FIELDS(status, parentRect);
  ZV_OPERATIONS(RenderDevices);
}

void zvUIDisplayController::UpdateInfo(const zvUIDeviceInfo& info) {
  constexpr float kActiveFor = 1;  // seconds since the device was last used
  constexpr float kIdleFor = 10;
  constexpr float kShownFor = 30;
  const float s = info.interactionTime.Seconds();
  if (s < kShownFor) Owner()->SetActive(true);
  if (displayName) displayName->SetText(info.name);
  if (s < kActiveFor && displayState != zvUIDisplayState::ACTIVE) FadeTo(activeColor, zvUIDisplayState::ACTIVE);
  if (s > kActiveFor && s < kIdleFor && displayState != zvUIDisplayState::IDLE)
    FadeTo(idleColor, zvUIDisplayState::IDLE);
  if (s > kIdleFor && displayState != zvUIDisplayState::FORGOTTON) FadeTo(forgottonColor, zvUIDisplayState::FORGOTTON);
  if (s > kShownFor) Owner()->SetActive(false);
}

void zvUIDisplayController::FadeTo(Color color, zvUIDisplayState state) {
  destinationColor = color;
  displayState = state;
  isAnimating = true;
}

void zvUIDisplayController::Frame() {
  if (isAnimating && targetGraphic) targetGraphic->color = ApproachColor(targetGraphic->color, destinationColor);
}

void zvUIDisplayPlayerInfo::Enabled() {
  if (rowTemplate) rowTemplate->Owner()->SetActive(false);
}

void zvUIDisplayPlayerInfo::Frame() {
  int count = 0;
  const Ref<InputDevice> active = Input::ActiveDevice();
  for (const Ref<InputDevice>& device : Input::Devices()) {
    const std::string name = device->IsRecognised() ? device->Name() : "unknown";
    if (name == TouchDevice::kName) continue;
    // The keyboard is always there on a computer; it is listed once someone uses it, so that touch alone lists none.
    if (device == &Input::Keyboard() && !Input::Keyboard().HasBeenUsed()) continue;
    auto found = devicesByGUID.find(device->Guid());
    if (found == devicesByGUID.end()) {
      if (!rowTemplate) continue;
      const auto row = Instantiate(rowTemplate, parentRect ? parentRect->Owner() : Owner());
      const auto rowRect = Rectangle::Of(row->Owner());
      const auto templateRect = Rectangle::Of(rowTemplate->Owner());
      rowRect->SetAnchoredPosition(templateRect->AnchoredPosition());
      row->Owner()->SetLocalPose(rowTemplate->Owner()->LocalPosition(), rowTemplate->Owner()->LocalRotation());
      row->Owner()->SetLocalScale(rowTemplate->Owner()->LocalScale());
      row->Owner()->SetActive(true);
      found = devicesByGUID.emplace(device->Guid(), zvUIDeviceInfo{.guid = device->Guid(), .display = row}).first;
    } else if (device == active && !device->IsIdle()) {
      // The device used last stays so until another is used; only its use counts as use.
      found->second.interactionTime.Restart();
    }
    zvUIDeviceInfo& info = found->second;
    info.name = name;
    info.isActive = device == active;
    if (info.display) info.display->UpdateInfo(info);
    ++count;
  }
  if (status) status->SetText(count < 1 ? "No Controllers Detected" : fmt::format("{} Controllers Detected", count));
}

}  // namespace game
