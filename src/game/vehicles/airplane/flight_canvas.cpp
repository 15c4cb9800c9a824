/*
 * Hides the instruments at creation, then compares them with the seat's occupied flag after each
 * frame and switches them only on a change.
 */
#include "game/vehicles/airplane/flight_canvas.h"

#include "game/avatar/controllers/seated_avatar_controller.h"

namespace game {

ZV_DESCRIBE(zvFlightCanvas, "zvVehicles") { ZV_FIELDS(seat, display); }

void zvFlightCanvas::Created() {
  if (display) display->SetActive(false);
}

void zvFlightCanvas::LateFrame() {
  if (!display) return;
  // A missing seat counts as an empty one.
  const bool shown = seat && seat->occupied;
  if (display->IsActiveSelf() != shown) display->SetActive(shown);
}

}  // namespace game
