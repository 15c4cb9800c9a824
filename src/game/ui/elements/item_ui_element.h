#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class Rectangle;
}  // namespace engine

namespace game {

class zvFAPSUIDisplay;
class zvItemUIDisplay;
class zvLibraryFile;
class zvPlayer;
class zvTouchUIElement;
class zvUIItemSelectionLayer;
struct zvTouchInstance;

/// The clock of a cell's move into one of its arrangements. Times are game seconds.
struct zvItemArrangement {
  ZV_STRUCT(zvItemArrangement);

  float duration = 0.6f;  ///< Seconds.
  float timeStamp = 0;    ///< Game time at which the move counts as started.
  bool _isAnimating = false;

  bool isAnimating() const { return _isAnimating; }
  /// The fraction of `duration` since `timeStamp`, not clamped.
  float Passed() const;
  void Stop();
  /// Moves the start back by that fraction of `duration`.
  void OffsetAnimation(float offset);
};

/// A size of a spawnable item's preview.
struct zvFAPSItemArrangement : zvItemArrangement {
  ZV_STRUCT(zvFAPSItemArrangement);

  float scale = 1;  ///< Of the preview's first size.
  float z = -5;     ///< Not read.
};

/// A cell of an item picker: it shows one catalogue file, reacts to touches, and moves between an unselected and a
/// selected look as the picker's selection moves.
class zvItemUIElement : public Component {
  ZV_TYPE(zvItemUIElement, Component);

 public:
  Ref<zvTouchUIElement> touchUIElement;  ///< Found below it when empty.
  Ref<zvUIItemSelectionLayer> selectionLayer;
  Ref<zvItemUIDisplay> uiDisplay;
  Ref<Image> displayIcon;
  bool displaySelected = false;
  bool animationActive = false;

  int itemId() const { return _itemId; }
  void SetItemId(int id) { _itemId = id; }
  const std::string& assetId() const { return _assetId; }

  virtual void UpdateDisplay() {}
  void ToggleSelectedState(bool selected, bool forceAnimation);
  virtual void SetSelected(bool /*forceAnimation*/) {}
  virtual void SetUnSelected() {}
  /// A kind that does not override it stays in the scene after its grid is cleared.
  virtual void Remove() {}
  virtual void RenderElement(const Ref<zvLibraryFile>& file);
  virtual void UpdateItemInput(const Ref<zvPlayer>& /*player*/) {}
  virtual void ConnectInteractivity(const Ref<zvUIItemSelectionLayer>& layer);
  virtual void OnButtonOver() {}
  virtual void OnButtonHeld(const zvTouchInstance& /*touch*/) {}
  virtual void OnButtonBegin();
  virtual void OnButtonReleased() {}

 protected:
  /// The hand-over between the two arrangements of a cell: the incoming one takes up where the outgoing one was.
  template <class Arrangement>
  void HandOver(Arrangement& outgoing, Arrangement& incoming, bool selecting);
  /// Each frame of a move between two sized arrangements: the preview grows from the other one's size to the current
  /// one's with an out-back ease, and swings `swing` degrees either way about `yaw` as it goes.
  void ShowMove(float currentScale, float otherScale, float passed, float swing, float yaw);

  int _itemId = -1;
  std::string _assetId;
};

namespace ui {

/// What a spawnable item's cell shows; only `assetId` is read.
struct zvFAPSItemDisplay {
  ZV_STRUCT(zvFAPSItemDisplay);

  Ref<zvFAPSUIDisplay> uiDisplay;
  Ref<Rectangle> rTransform;
  Ref<Renderer> DISKRenderer;
  Ref<Material> DISKMaterial;
  std::string assetId;
};

}  // namespace ui

/// The cell of a spawnable item: its preview grows and swings as it is selected.
class zvFAPSUIElement : public zvItemUIElement {
  ZV_TYPE(zvFAPSUIElement, zvItemUIElement);

 public:
  static constexpr float kSelectedScale = 1.2f;
  static constexpr float kSwing = 45;  ///< Degrees either way about the turned-round preview.
  static constexpr float kYaw = 180;   ///< The preview faces the player.

  ui::zvFAPSItemDisplay itemDisplay;
  zvFAPSItemArrangement unSelectedArrangement;
  zvFAPSItemArrangement selectedArrangement;
  Ref<Material> floppyDiskMaterial;

  void UpdateDisplay() override;
  void SetSelected(bool forceAnimation) override;
  void SetUnSelected() override;
  void Remove() override;
  void RenderElement(const Ref<zvLibraryFile>& file) override;
};

template <class Arrangement>
void zvItemUIElement::HandOver(Arrangement& outgoing, Arrangement& incoming, bool selecting) {
  float passed = 0;
  if (outgoing.isAnimating()) {
    passed = outgoing.Passed();
    outgoing.Stop();
  }
  incoming.timeStamp = Clock::Now();
  incoming.OffsetAnimation(passed);
  displaySelected = selecting;
  animationActive = true;
}

}  // namespace game
