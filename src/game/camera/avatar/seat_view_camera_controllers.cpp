/*
 * Describes two fixed seat views that add no fields.
 */
#include "game/camera/avatar/seat_view_camera_controllers.h"

namespace game {

ZV_DESCRIBE(zvZoomTargetAvatarCameraController, "zvCamera") {}
ZV_DESCRIBE(zvZoneViewAvatarCameraController, "zvCamera") {}

}  // namespace game
