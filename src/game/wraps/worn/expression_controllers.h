#pragma once

#include "game/prelude.h"
#include "game/wraps/worn/wraps_asset_behaviour.h"

namespace game {

class zvCharacterEye;
class zvCharacterFace;
class zvCharacterLegacyExpression;

/// A worn behaviour that listens to what happens to its wearer, from when it is put on until it is taken off.
class zvWRAPSListener : public zvWRAPSAssetBehaviour {
  ZV_TYPE(zvWRAPSListener, zvWRAPSAssetBehaviour);

 public:
  void InitAsset(const Ref<zvWRAPSAsset>& piece) override;
  void DeactivateAsset() override;

 protected:
  /// Called once at the most, and only if the wearer has an event bus by then.
  virtual void AddMEMOListeners(zvMEMOSystem& memos) = 0;

 private:
  void RemoveMEMOListeners();

  bool _addedListeners = false;
};

/// Shows pain, glee and love in a pair of eyes.
class zvWRAPSEyeController : public zvWRAPSListener {
  ZV_TYPE(zvWRAPSEyeController, zvWRAPSListener);

 public:
  Ref<zvCharacterEye> eye;  ///< The one on this object, unless given.

 protected:
  void AddMEMOListeners(zvMEMOSystem& memos) override;
};

/// Shows pain, glee and love on a face.
class zvWRAPSFaceController : public zvWRAPSListener {
  ZV_TYPE(zvWRAPSFaceController, zvWRAPSListener);

 public:
  Ref<zvCharacterFace> face;  ///< The one on this object, unless given.

 protected:
  void AddMEMOListeners(zvMEMOSystem& memos) override;
};

/// For skins of the older costumes, which only report their impacts.
class zvWRAPSLegacySkinController : public zvWRAPSListener {
  ZV_TYPE(zvWRAPSLegacySkinController, zvWRAPSListener);

 public:
  Ref<zvCharacterLegacyExpression> expression;

 protected:
  void AddMEMOListeners(zvMEMOSystem& memos) override;
};

}  // namespace game
