#include "game/phone/phone_hand.h"

namespace game {

ZV_DESCRIBE(zvvPhoneHand, "zvDereruz.vPhone") {}

}  // namespace game
