/*
 * Connects worn pieces to the wearer's event bus, so that eyes and faces react to impacts, pickups
 * and emotions. The base listener has its subclass subscribe through AddMEMOListeners once the
 * piece is initialised, and drops the subscriptions on deactivation. Handlers are registered under
 * the listener's own pointer, which is the key that removal uses.
 */
#include "game/wraps/worn/expression_controllers.h"

#include "game/body/pose/character_eye.h"
#include "game/body/pose/character_face.h"
#include "game/body/pose/character_legacy_expression.h"
#include "game/core/events/memo_system.h"

namespace game {

ZV_DESCRIBE(zvWRAPSListener, "zvWRAPS") {}
ZV_DESCRIBE(zvWRAPSEyeController, "zvWRAPS") { ZV_FIELDS(eye); }
ZV_DESCRIBE(zvWRAPSFaceController, "zvWRAPS") { ZV_FIELDS(face); }
ZV_DESCRIBE(zvWRAPSLegacySkinController, "zvWRAPS") { ZV_FIELDS(expression); }

namespace {

template <class Feature>
void ExpressFeelings(zvWRAPSListener& listener, zvMEMOSystem& memos, Ref<Feature>& feature) {
  static constexpr float kExpressionSeconds = 4;
  if (!feature) feature = listener.Get<Feature>();
  if (!feature) return;
  // The handlers capture the feature found here, so changing the listener's field later does not
  // redirect them.
  memos.OnImpact.Add(&listener, [feature] { feature->Pain(kExpressionSeconds); });
  memos.OnExplosiveImpact.Add(&listener, [feature] { feature->Pain(kExpressionSeconds); });
  memos.OnPickup.Add(&listener, [feature] { feature->Grin(kExpressionSeconds); });
  memos.OnEmotion.Add(&listener, [feature] { feature->Love(); });
}

}  // namespace

void zvWRAPSListener::InitAsset(const Ref<zvWRAPSAsset>& piece) {
  Base::InitAsset(piece);
  // The base call comes first because WearersMEMOs reads the asset it stores. The flag is raised
  // even when there is no bus, so a later call does not try again.
  if (!std::exchange(_addedListeners, true) && WearersMEMOs()) AddMEMOListeners(*WearersMEMOs());
}

void zvWRAPSListener::DeactivateAsset() {
  RemoveMEMOListeners();
  Base::DeactivateAsset();
}

void zvWRAPSListener::RemoveMEMOListeners() {
  const Ref<zvMEMOSystem> memos = WearersMEMOs();
  if (!memos) return;
  // A subclass that subscribes to another event needs it removed here too.
  memos->OnImpact.RemoveAll(this);
  memos->OnExplosiveImpact.RemoveAll(this);
  memos->OnPickup.RemoveAll(this);
  memos->OnEmotion.RemoveAll(this);
}

void zvWRAPSEyeController::AddMEMOListeners(zvMEMOSystem& memos) { ExpressFeelings(*this, memos, eye); }

void zvWRAPSFaceController::AddMEMOListeners(zvMEMOSystem& memos) { ExpressFeelings(*this, memos, face); }

void zvWRAPSLegacySkinController::AddMEMOListeners(zvMEMOSystem& memos) {
  if (!expression) expression = Get<zvCharacterLegacyExpression>();
  // The expression is only a condition here: without one, no impact is logged.
  if (!expression) return;
  const auto report = [](const zvMEMOLocationEvent& e) {
    LogInfo("IMPACT RECEIVED ON DAMAGABLE SKIN... {}", e.location);
  };
  memos.OnImpact.Add(this, report);
  memos.OnExplosiveImpact.Add(this, report);
}

}  // namespace game
