#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class Texture;

/// Whom a renderer is asked to draw for.
struct DrawView {
  Camera* camera = nullptr;  ///< Null for the overlay, whose space is the screen's pixels with +z into the screen.
  Vec3 position;
  Vec3 right = kRight;
  Vec3 up = kUp;
  Vec3 forward = kForward;
  Rect pixels;  ///< The viewport, in the screen's or target's pixels.
  Mat4 viewProjection{1};
};

/// Triangles to be drawn. What it points to must stay as it is until the view is drawn.
///
/// Opaque items are drawn first, in any order. The rest follow by `order`, then renderer by renderer from far to
/// near, then as they were added.
struct DrawItem {
  const Mesh* mesh = nullptr;
  int submesh = 0;
  const Material* material = nullptr;  ///< Null for the plain one.
  Mat4 matrix{1};                      ///< From the mesh to the world.
  const Texture* texture = nullptr;    ///< In place of the material's.
  Color tint = kWhite;
  int order = 0;         ///< Added to the renderer's `sortingOrder`.
  bool inOrder = false;  ///< Takes its turn among the transparent items even if it is opaque.
  /// Rewritten in every frame anyway, such as a bent skin: an opaque one whose material shows vertex colours is drawn
  /// joined into one mesh with the others drawn alike, its tint kept in the colours, so that a crowd costs few draw
  /// calls.
  bool mayJoin = false;
  std::optional<Rect> scissor{};  ///< In the screen's or target's pixels, from the bottom left.
};

using DrawItems = std::vector<DrawItem>;

}  // namespace engine
