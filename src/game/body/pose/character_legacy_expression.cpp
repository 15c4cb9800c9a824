#include "game/body/pose/character_legacy_expression.h"

namespace game {

ZV_DESCRIBE(zvCharacterLegacyExpression, "zvPose") {}

}  // namespace game
