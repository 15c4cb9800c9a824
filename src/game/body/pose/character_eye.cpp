/*
 * Steers one iris weight by the expression that shows: Pain, Grin and Love set a target and a
 * duration, and Frame returns the iris to its love or resting weight once that duration goes
 * negative.
 */
#include "game/body/pose/character_eye.h"

namespace game {

ZV_DESCRIBE(zvCharacterEye, "zvPose") {
  ZV_FIELDS(iris, pain, grin, love, resting);
  ZV_OPERATIONS(Pain, Grin, Love);
}

void zvCharacterEye::Started() {
  Base::Started();
  expressionDuration = -1;
  AddAnimation(iris);
  started = true;
}

void zvCharacterEye::Frame() {
  if (!enableBlendShapes) return;
  if (expressionDuration < 0) {
    iris.target = inLove ? love : resting;
  } else if (expressionTime().Seconds() > expressionDuration) {
    // The expression's target still holds for this frame; the next one picks the new weight.
    expressionDuration = -1;
  }
  Base::Frame();
}

void zvCharacterEye::Pain(float duration) {
  expressionDuration = duration;
  expressionTime().Restart();
  iris.target = pain;
}

void zvCharacterEye::Grin(float duration) {
  expressionDuration = duration;
  expressionTime().Restart();
  iris.target = grin;
}

void zvCharacterEye::Love() {
  iris.target = love;
  inLove = true;
  expressionDuration = kLoveSeconds;
}

}  // namespace game
