#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/object/scene_object.h"

namespace engine {

/// A text that is on the screen: switched on, not faded out or clipped away, and drawn by an enabled camera.
/// It may still lie behind something else.
struct VisibleText {
  std::string text;  ///< Without tags.
  Rect pixels;       ///< Around the part of the letters that shows.
  bool isCut;        ///< By a clip or the edge of the view.
  Ref<SceneObject> object;
};

/// Those in the world, then those of each canvas from back to front.
std::vector<VisibleText> VisibleTexts();
/// The last that reads exactly so; failing that, the last that contains `text`.
std::optional<VisibleText> FindText(std::string_view text);
/// All of them, one a line, for the message of a failed test.
std::string DescribeScreen();

/// The pixel at the middle of a graphic on a canvas, such as a button that has only an icon.
Vec2 ScreenPointOf(const Ref<SceneObject>& object);

}  // namespace engine
