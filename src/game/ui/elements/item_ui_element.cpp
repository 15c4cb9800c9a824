#include "game/ui/elements/item_ui_element.h"

#include <cmath>
#include "engine/render/material.h"
#include "engine/render/renderer.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rectangle.h"
#include "game/core/library.h"
#include "game/core/tween.h"
#include "game/players/touch/touch_instance.h"
#include "game/props/faps/faps_file.h"
#include "game/ui/elements/item_ui_display.h"
#include "game/ui/elements/touch_ui_element.h"
#include "game/ui/layers/ui_item_selection_layer.h"

namespace game {

ZV_DESCRIBE(zvItemArrangement, "zvCamera.ui") { ZV_FIELDS(duration, timeStamp, _isAnimating); }
ZV_DESCRIBE(zvFAPSItemArrangement, "zvCamera.ui") { ZV_FIELDS(duration, timeStamp, _isAnimating, scale, z); }
namespace ui {
ZV_DESCRIBE(zvFAPSItemDisplay, "zvCamera.ui") { ZV_FIELDS(uiDisplay, rTransform, DISKRenderer, DISKMaterial, assetId); }
}  // namespace ui
ZV_DESCRIBE(zvItemUIElement, "zvCamera.ui") {
  ZV_FIELDS(touchUIElement, selectionLayer, uiDisplay, displayIcon, displaySelected, animationActive);
}
ZV_DESCRIBE(zvFAPSUIElement, "zvCamera.ui") {
  ZV_FIELDS(itemDisplay, unSelectedArrangement, selectedArrangement, floppyDiskMaterial);
}

float zvItemArrangement::Passed() const { return (Clock::Now() - timeStamp) / duration; }

void zvItemArrangement::Stop() {
  _isAnimating = false;
  timeStamp = Clock::Now();
}

void zvItemArrangement::OffsetAnimation(float offset) { timeStamp -= duration * offset; }

void zvItemUIElement::ToggleSelectedState(bool selected, bool forceAnimation) {
  if (selected) {
    SetSelected(forceAnimation);
  } else {
    SetUnSelected();
  }
}

void zvItemUIElement::RenderElement(const Ref<zvLibraryFile>& file) {
  if (file) _assetId = file->assetId;
  uiDisplay = Get<zvItemUIDisplay>();
  if (!uiDisplay) return;
  if (!uiDisplay->pTransform) {
    if (const Ref<Renderer> renderer = uiDisplay->itemRenderer()) uiDisplay->pTransform = renderer->Owner()->Parent();
  }
  uiDisplay->SetYaw(0);
}

void zvItemUIElement::ConnectInteractivity(const Ref<zvUIItemSelectionLayer>& layer) {
  selectionLayer = layer;
  if (!touchUIElement) touchUIElement = Owner()->GetInChildren<zvTouchUIElement>(Inactive::Include);
  if (!touchUIElement) return;
  touchUIElement->OnTouchElementOver.Add(this, &Self::OnButtonOver);
  touchUIElement->OnTouchElementBegin.Add(this, &Self::OnButtonBegin);
  touchUIElement->OnTouchElementReleased.Add(this, &Self::OnButtonReleased);
  touchUIElement->OnTouchElementHeld.Add(this, &Self::OnButtonHeld);
}

void zvItemUIElement::ShowMove(float currentScale, float otherScale, float passed, float swing, float yaw) {
  const float e = zvTween::EaseOutBack(0, 1, passed);
  if (uiDisplay) {
    uiDisplay->SetScale(otherScale + std::clamp(e, 0.0f, 1.0f) * (currentScale - otherScale));
    uiDisplay->SetYaw(std::sin(Radians(e * 360)) * swing + yaw);
  }
  if (passed >= 1) animationActive = false;
}

void zvItemUIElement::OnButtonBegin() {
  if (selectionLayer) selectionLayer->SetSelectedItem(this);
}

void zvFAPSUIElement::RenderElement(const Ref<zvLibraryFile>& file) {
  Base::RenderElement(file);
  selectedArrangement.scale = kSelectedScale;
  unSelectedArrangement.scale = 1;
  if (!file || &file->GetType() != &zvFAPSFile::StaticType()) return;
  const Ref<zvFAPSFile> faps = file.As<zvFAPSFile>();
  itemDisplay.assetId = faps->assetId;
  floppyDiskMaterial = faps->FloppyDiskMaterial;
  if (uiDisplay) {
    uiDisplay->SetMaterial(floppyDiskMaterial);
    uiDisplay->SetYaw(kYaw);
  }
}

void zvFAPSUIElement::SetSelected(bool forceAnimation) {
  if (displaySelected && !forceAnimation) return;
  HandOver(unSelectedArrangement, selectedArrangement, true);
}

void zvFAPSUIElement::SetUnSelected() {
  if (!displaySelected) return;
  HandOver(selectedArrangement, unSelectedArrangement, false);
}

void zvFAPSUIElement::Remove() { Destroy(Owner()); }

void zvFAPSUIElement::UpdateDisplay() {
  if (!animationActive) return;
  const zvFAPSItemArrangement& current = displaySelected ? selectedArrangement : unSelectedArrangement;
  const zvFAPSItemArrangement& other = displaySelected ? unSelectedArrangement : selectedArrangement;
  ShowMove(current.scale, other.scale, (Clock::Now() - current.timeStamp) / current.duration, kSwing, kYaw);
}

}  // namespace game
