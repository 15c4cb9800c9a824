/*
 * Registers the controller's pipe exit and finds the scene's controller on demand, searching again
 * at each call until one turns up.
 */
#include "game/mechanics/toilets/mystery_toilet_controller.h"

namespace game {

ZV_DESCRIBE(zvMysteryToiletController, "zvMechanics") { ZV_FIELDS(pipeSpawnLocation); }

Ref<zvMysteryToiletController> zvMysteryToiletController::GetInstance() {
  static Static<Ref<zvMysteryToiletController>> instance;
  if (!*instance) *instance = FindInScenes<zvMysteryToiletController>();
  return *instance;
}

}  // namespace game
