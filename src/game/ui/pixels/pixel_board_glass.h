#pragma once

#include "game/prelude.h"

namespace game {

class zvPixelOrganizor;

/// The cabinet's glass, which shows the pixel board as the board's camera pictures it. The board stands out only while
/// somebody sits at the cabinet, so before anybody has, it is put out for one picture of the saved level the first
/// time the glass is drawn for a view near it (as the next screen is drawn), and put away again.
class zvPixelBoardGlass : public Component {
  ZV_TYPE(zvPixelBoardGlass, Component);

 public:
  Ref<zvPixelOrganizor> organizer;  ///< Its render camera draws the glass's texture.
  Ref<SceneObject> board;           ///< What is put out while somebody sits.

 protected:
  void AboutToBeDrawn(const Ref<Camera>& camera) override;

 private:
  bool _pictured = false;
};

}  // namespace game
