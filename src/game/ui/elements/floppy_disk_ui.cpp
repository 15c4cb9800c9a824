/*
 * Drives two floppy-disk displays from the game clock. The inspector moves a single disk between a
 * hidden and a shown height and changes its label at the moment it turns to the shown one. The
 * other element builds a stack from a template, one copy per item whose file is found, and shifts
 * and scales the whole stack between its selected and unselected arrangements. In both, a request
 * only records state, and repeated UpdateDisplay calls do the moving until animationActive is
 * cleared.
 */
#include "game/ui/elements/floppy_disk_ui.h"

#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/core/texts.h"
#include "game/core/tween.h"
#include "game/props/faps/faps_manager.h"

namespace game {

ZV_DESCRIBE(zvFloppyInspectorArrangement, "zvCamera.ui") { ZV_FIELDS(y, duration, timeStamp, _isAnimating); }
ZV_DESCRIBE(zvFloppyDiskUIInspector, "zvCamera.ui") {
  ZV_FIELDS(diskRenderer, rectTransform, displayArrangement, hideArrangement, materialQueued, nextMaterial,
            hideInspector, animationActive, displayText);
  ZV_OPERATIONS(SetMaterial, SetDisplayText, RequestNewItem);
}
ZV_DESCRIBE(zvFloppyDiskDisplay, "zvCamera.ui") { ZV_FIELDS(diskTransform, diskRenderer, diskMaterial, assetId); }
ZV_DESCRIBE(zvFloppyArrangement, "zvCamera.ui") { ZV_FIELDS(duration, timeStamp, _isAnimating, scale, x); }
ZV_DESCRIBE(zvFloppyDiskUIElement, "zvCamera.ui") {
  ZV_FIELDS(displayDisk, diskList, unSelectedArrangement, selectedArrangement, selectedDisk);
}

void zvFloppyInspectorArrangement::Start() {
  _isAnimating = true;
  timeStamp = Clock::Now();
}

void zvFloppyInspectorArrangement::Stop() {
  _isAnimating = false;
  timeStamp = Clock::Now();
}

// Share of the slide that is over, not limited to 1: 0.3 seconds into a duration of 0.6 gives 0.5.
// The duration must not be zero.
float zvFloppyInspectorArrangement::Passed() const { return (Clock::Now() - timeStamp) / duration; }

// Moves the start back in time, as if part of the slide were already over. An offset of 0.25 with
// a duration of 0.6 shifts it by 0.15 seconds and raises Passed() by 0.25.
void zvFloppyInspectorArrangement::OffsetAnimation(float offset) { timeStamp -= duration * offset; }

void zvFloppyDiskUIInspector::Started() {
  // Begins at the hidden height without a slide; the sideways position is kept.
  if (rectTransform) rectTransform->SetAnchoredPosition({rectTransform->AnchoredPosition().x, hideArrangement.y});
  if (!displayText) displayText = Owner()->GetInChildren<Text>(Inactive::Include);
}

Ref<Renderer> zvFloppyDiskUIInspector::FindDiskRenderer() {
  if (!diskRenderer) diskRenderer = Owner()->GetInChildren<Renderer>(Inactive::Include);
  return diskRenderer;
}

void zvFloppyDiskUIInspector::SetMaterial(const Ref<Material>& material) {
  if (const Ref<Renderer> renderer = FindDiskRenderer()) renderer->SetSharedMaterial(material);
}

void zvFloppyDiskUIInspector::SetDisplayText(std::string_view text) {
  if (displayText) displayText->SetText(ToUpper(text));
}

void zvFloppyDiskUIInspector::RequestNewItem(const Ref<Material>& material) {
  // There is one slot, not a queue: a second request before the swap replaces the first, whose
  // label is then not shown.
  nextMaterial = material;
  materialQueued = true;
  if (hideArrangement.isAnimating()) return;
  float passed = 0;
  if (displayArrangement.isAnimating()) {
    passed = displayArrangement.Passed();
    displayArrangement.Stop();
  }
  hideArrangement.timeStamp = Clock::Now();
  hideArrangement.OffsetAnimation(1 - passed);
  hideInspector = true;
  animationActive = true;
}

void zvFloppyDiskUIInspector::UpdateDisplay() {
  if (!animationActive) return;
  // The label changes here, on this step if hideArrangement is not animating, or else once its
  // time is up.
  if (hideInspector && (!hideArrangement.isAnimating() || hideArrangement.Passed() >= 1)) {
    if (!materialQueued) return;
    hideArrangement.Stop();
    SetMaterial(nextMaterial);
    materialQueued = false;
    hideInspector = false;
    displayArrangement.Start();
  }
  // Chosen after the swap above, which may just have cleared hideInspector and so reversed the
  // direction.
  const zvFloppyInspectorArrangement& moving = hideInspector ? hideArrangement : displayArrangement;
  const zvFloppyInspectorArrangement& from = hideInspector ? displayArrangement : hideArrangement;
  const float t = (Clock::Now() - moving.timeStamp) / moving.duration;
  const float e = zvTween::EaseOutBack(0, 1, t);
  if (rectTransform) {
    // EaseOutBack rises above 1 before it settles. The clamp holds the disk at its target for that
    // stretch instead of letting it pass beyond.
    const float y = from.y + std::clamp(e, 0.0f, 1.0f) * (moving.y - from.y);
    rectTransform->SetAnchoredPosition({rectTransform->AnchoredPosition().x, y});
  }
  // Only a finished slide into view ends the updates; while hidden, the inspector stays active so
  // that a queued label can still be swapped in.
  if (t >= 1 && !hideInspector) animationActive = false;
}

void zvFloppyDiskUIElement::RenderElement(const List<std::string>& assets) {
  diskList = {};
  if (!displayDisk) return;
  for (const std::string& id : assets) {
    const Ref<zvFAPSFile> file = zvFAPSManager::GetFileByAssetId(id);
    if (!file) continue;
    // Counts the disks built so far, so an id without a file leaves no gap. The first disk sits at
    // the template's place and the third is moved by 2 in both y and z.
    const Vec3 offset(0, static_cast<float>(diskList.Count()), static_cast<float>(diskList.Count()));
    const Ref<SceneObject> disk =
        Instantiate(displayDisk, displayDisk->Position(), displayDisk->Rotation(), displayDisk->Parent());
    disk->SetLocalScale(displayDisk->LocalScale());
    // The template is switched off at the end, so copies made by a later call are switched on
    // explicitly.
    disk->SetActive(true);
    const Ref<Material> material =
        file->FloppyDiskMaterial ? file->FloppyDiskMaterial : zvFAPSManager::defaultDiskMaterial();
    const Ref<Renderer> renderer = disk->GetInChildren<Renderer>(Inactive::Include);
    if (renderer) renderer->SetSharedMaterial(material);
    disk->SetPosition(disk->Position() + offset);
    // Stored even when no renderer was found, so the disk can still be selected and gives its
    // material and id.
    diskList.Add({disk, renderer, material, file->assetId});
  }
  displayDisk->SetActive(false);
}

Ref<Material> zvFloppyDiskUIElement::GetSelectedMaterial() const {
  // selectedDisk is not reset when the stack is rebuilt, so it may lie beyond a shorter list; that
  // and an empty stack both give null.
  return diskList.HasIndex(selectedDisk) ? diskList[selectedDisk].diskMaterial : nullptr;
}

std::string zvFloppyDiskUIElement::GetSelectedAssetId() const {
  return diskList.HasIndex(selectedDisk) ? diskList[selectedDisk].assetId : std::string();
}

void zvFloppyDiskUIElement::SetSelected(bool forceAnimation) {
  // forceAnimation hands over again even though the cell is already selected.
  if (displaySelected && !forceAnimation) return;
  HandOver(unSelectedArrangement, selectedArrangement, true);
}

void zvFloppyDiskUIElement::SetUnSelected() {
  if (!displaySelected) return;
  HandOver(selectedArrangement, unSelectedArrangement, false);
}

void zvFloppyDiskUIElement::Remove() { Destroy(Owner()); }

void zvFloppyDiskUIElement::UpdateDisplay() {
  if (!animationActive) return;
  const zvFloppyArrangement& current = displaySelected ? selectedArrangement : unSelectedArrangement;
  const zvFloppyArrangement& other = displaySelected ? unSelectedArrangement : selectedArrangement;
  const float t = (Clock::Now() - current.timeStamp) / current.duration;
  const float e = zvTween::EaseOutBack(0, 1, t);
  LogInfo("ANIMATION PASSED : {}", e);
  const float c = std::clamp(e, 0.0f, 1.0f);
  // Runs from the arrangement being left to the one being entered: from -75 to 25 with c at 0.5
  // gives -25.
  const float x = other.x + c * (current.x - other.x);
  const float s = other.scale + c * (current.scale - other.scale);
  for (const zvFloppyDiskDisplay& disk : diskList) {
    if (!disk.diskTransform) continue;
    const Vec3 local = disk.diskTransform->LocalPosition();
    // y and z stay as they are, because they hold the disk's offset within the stack.
    disk.diskTransform->SetLocalPosition({x, local.y, local.z});
    disk.diskTransform->SetLocalScale(Vec3(s));
  }
  // Checked after the disks are placed, so the last step still puts them exactly at the target,
  // where c is clamped to 1.
  if (t >= 1) animationActive = false;
}

}  // namespace game
