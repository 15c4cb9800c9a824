#pragma once

#include "engine/canvas/canvas_element.h"

namespace engine {

/// Fades everything at and below its object, and decides whether it can be hit.
class CanvasGroup final : public CanvasElement {
  ZV_TYPE(CanvasGroup, CanvasElement);

 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { Change(_alpha, Clamp01(alpha)); }
  /// Passed on with each hit.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { Change(_interactable, interactable); }
  /// Without this a raycast passes through. An alpha of 0 alone does not let it.
  bool BlocksRays() const { return _blocksRays; }
  void SetBlocksRays(bool blocks) { Change(_blocksRays, blocks); }
  void SetIgnoresParentGroups(bool ignores) { Change(_ignoreParentGroups, ignores); }

  /// Switches alpha, interaction and blocking fully on or off together.
  void SetShown(bool shown);

  void Affect(CanvasState& state) const override;

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRays = true;
  bool _ignoreParentGroups = false;
};

/// Keeps what is drawn and hit at and below its object within the upright box around its rectangle on the screen.
class CanvasClip final : public CanvasElement {
  ZV_TYPE(CanvasClip, CanvasElement);

 public:
  void Affect(CanvasState& state) const override { state.clips.Add(GetRectangle()); }
};

}  // namespace engine
