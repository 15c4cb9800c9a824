#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;

/// A character that is steered by a mind. The bot manager owns it; everyone else holds a `Ref`.
// TODO(bots): only declared.
class zvBot : public Record {
 public:
  Ref<zvAvatar> avatar;
};

}  // namespace game
