#pragma once

#include "game/body/pose/blend_shape_controller.h"
#include "game/prelude.h"

namespace game {

/// Sizes the crosshair's shapes through its blend shapes, which `blends` lists in the mesh's order.
class zvGizmoBlendShape : public zvBlendShapeController {
  ZV_TYPE(zvGizmoBlendShape, zvBlendShapeController);

 public:
  static constexpr std::string_view GIZMO_WIDTH = "X_Axis.fapsCrosshair_square_MESH1";
  static constexpr std::string_view GIZMO_DEPTH = "Z_Axis.fapsCrosshair_square_MESH1";
  static constexpr std::string_view GIZMO_RADIUS = "scale.fapsCrosshair_MESH5";
  static constexpr std::string_view GIZMO_DOT_RADIUS = "scale.fapsCrosshair_dot_MESH1";
  static constexpr std::string_view GIZMO_DOT_WIDTH = "scaleX.fapsCrosshair_squareDot_MESH1";
  static constexpr std::string_view GIZMO_DOT_DEPTH = "scaleY.fapsCrosshair_squareDot_MESH1";

  List<std::shared_ptr<zvBlendShapeAnimation>> blends;  ///< In the order of the mesh's blend shapes.
  bool started = false;

  /// 0 to 100.
  void SetBlendParam(std::string_view name, float value);

 protected:
  void Started() override;
  void Frame() override;
};

}  // namespace game
