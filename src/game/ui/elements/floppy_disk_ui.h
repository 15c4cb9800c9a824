#pragma once

#include "game/prelude.h"
#include "game/ui/elements/item_ui_element.h"

namespace engine {
class Rectangle;
class Text;
}  // namespace engine

namespace game {

/// One height of a floppy-disk inspector, and the clock of the slide to it. Times are game seconds.
struct zvFloppyInspectorArrangement {
  ZV_STRUCT(zvFloppyInspectorArrangement);

  float y = -15;          ///< Anchored height.
  float duration = 0.6f;  ///< Seconds.
  float timeStamp = 0;
  bool _isAnimating = false;

  bool isAnimating() const { return _isAnimating; }
  void Start();
  void Stop();
  float Passed() const;
  void OffsetAnimation(float offset);
};

/// A floppy disk that slides into view with an overshoot whenever it is given a new label.
class zvFloppyDiskUIInspector : public Component {
  ZV_TYPE(zvFloppyDiskUIInspector, Component);

 public:
  Ref<Renderer> diskRenderer;  ///< Found below it on first use when empty.
  Ref<Rectangle> rectTransform;
  zvFloppyInspectorArrangement displayArrangement;
  zvFloppyInspectorArrangement hideArrangement;
  bool materialQueued = false;
  Ref<Material> nextMaterial;
  bool hideInspector = true;
  bool animationActive = false;
  Ref<Text> displayText;  ///< Found below it when started.

  void SetMaterial(const Ref<Material>& material);
  /// Shown in capitals.
  void SetDisplayText(std::string_view text);
  /// Shown from the next display step.
  void RequestNewItem(const Ref<Material>& material);
  void UpdateDisplay();

 protected:
  void Started() override;

 private:
  Ref<Renderer> FindDiskRenderer();
};

/// One disk of a stack.
struct zvFloppyDiskDisplay {
  ZV_STRUCT(zvFloppyDiskDisplay);

  Ref<SceneObject> diskTransform;
  Ref<Renderer> diskRenderer;
  Ref<Material> diskMaterial;
  std::string assetId;
};

/// A size and a sideways place of a stack of disks.
struct zvFloppyArrangement : zvItemArrangement {
  ZV_STRUCT(zvFloppyArrangement);

  float scale = 400;
  float x = -75;
};

/// A cell that shows a stack of floppy disks, one for each of a list of items.
class zvFloppyDiskUIElement : public zvItemUIElement {
  ZV_TYPE(zvFloppyDiskUIElement, zvItemUIElement);

 public:
  Ref<SceneObject> displayDisk;  ///< The template of one disk.
  List<zvFloppyDiskDisplay> diskList;
  zvFloppyArrangement unSelectedArrangement;
  zvFloppyArrangement selectedArrangement;
  int selectedDisk = 0;

  using zvItemUIElement::RenderElement;
  /// Builds the stack; the picker never calls it.
  void RenderElement(const List<std::string>& assets);
  Ref<Material> GetSelectedMaterial() const;
  std::string GetSelectedAssetId() const;

  void UpdateDisplay() override;
  void SetSelected(bool forceAnimation) override;
  void SetUnSelected() override;
  void Remove() override;
};

}  // namespace game
