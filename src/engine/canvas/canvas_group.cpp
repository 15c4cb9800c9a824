/*
 * Merges a group's own settings into the state handed down from above.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(CanvasGroup, "") {
  ZV_FIELDS_IN(kShares, _alpha);
  ZV_FIELDS(_interactable, _blocksRays, _ignoreParentGroups);
  ZV_OPERATIONS(SetAlpha, SetShown);
}

ZV_DESCRIBE(CanvasClip, "") {}

void CanvasGroup::SetShown(bool shown) {
  SetAlpha(shown ? 1 : 0);
  SetInteractable(shown);
  SetBlocksRays(shown);
}

void CanvasGroup::Affect(CanvasState& state) const {
  // Alpha multiplies: 0.5 below 0.5 gives 0.25. Ignoring the parents swaps their alpha for 1, but
  // leaves `hidden` and the clips alone.
  state.alpha = _alpha * (_ignoreParentGroups ? 1 : state.alpha);
  state.interactable = _interactable && (_ignoreParentGroups || state.interactable);
  state.blocksRays = _blocksRays && (_ignoreParentGroups || state.blocksRays);
}

}  // namespace engine
