#include "game/ui/pixels/pixel_board_glass.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "game/ui/pixels/pixel_organizor.h"

namespace game {

ZV_DESCRIBE(zvPixelBoardGlass, "") { ZV_FIELDS(organizer, board); }

void zvPixelBoardGlass::AboutToBeDrawn(const Ref<Camera>& camera) {
  // A run without a window draws pictures only with its screenshots; until then a picture taken would stay black.
  // Asleep until a view comes near, since the picture puts out the level's tiles, and every thing made deals anew
  // what is made after it.
  constexpr float kNear = 25;  // Metres.
  if (_pictured || !organizer || !organizer->renderCam || !board || camera == organizer->renderCam ||
      !Graphics::Get().Paints() || Distance(camera->Owner()->Position(), Owner()->Position()) > kNear) {
    return;
  }
  _pictured = true;
  // While somebody sits, the board's camera pictures it every frame.
  if (board->IsActiveSelf()) return;
  // Drawn once, so it is drawn before the next screen rather than counted to this view's cost.
  Graphics::Get().BeforeTheNextScreen([glass = Ref<zvPixelBoardGlass>(this)] {
    if (!glass || !glass->board || !glass->organizer || glass->board->IsActiveSelf()) return;
    glass->board->SetActive(true);
    glass->organizer->LoadSelected();
    if (glass->organizer->renderCam) glass->organizer->renderCam->Render();
    glass->board->SetActive(false);
  });
}

}  // namespace game
