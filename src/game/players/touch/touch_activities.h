#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvPlayer;
class zvTouchButton;

/// Adapts an on-screen control in each frame in which its group is shown, even while the control itself is hidden.
class zvTouchControlActivity : public Component {
  ZV_TYPE(zvTouchControlActivity, Component);

 public:
  virtual void UpdateStatus(const Ref<zvPlayer>& /*player*/) {}
};

/// Shows, hides and redraws a button for what the player's avatar can do just now.
class zvTouchButtonActivity : public zvTouchControlActivity {
  ZV_TYPE(zvTouchButtonActivity, zvTouchControlActivity);

 public:
  Ref<zvTouchButton> targetButton;  ///< Unless given, the one on this object.

  void UpdateStatus(const Ref<zvPlayer>& player) override;

 protected:
  virtual void Adapt(zvAvatar& /*avatar*/) {}
  void ShowIf(bool shown);
  void ShowAs(const Ref<Sprite>& sprite);
};

/// Uses what the avatar has noticed, leaves a seat, or drops what is held.
class zvCollectButtonActivity : public zvTouchButtonActivity {
  ZV_TYPE(zvCollectButtonActivity, zvTouchButtonActivity);

 public:
  Ref<Sprite> lightbulbSprite;
  Ref<Sprite> dropSprite;
  Ref<Sprite> exitSprite;

 protected:
  void Adapt(zvAvatar& avatar) override;
};

/// Shows while something can be put away or taken out.
class zvHolsterButtonActivity : public zvTouchButtonActivity {
  ZV_TYPE(zvHolsterButtonActivity, zvTouchButtonActivity);

 protected:
  void Adapt(zvAvatar& avatar) override;
};

/// Pictures what a jump would be just now.
class zvJumpButtonActivity : public zvTouchButtonActivity {
  ZV_TYPE(zvJumpButtonActivity, zvTouchButtonActivity);

 public:
  Ref<Sprite> fartSprite;
  Ref<Sprite> jumpSprite;
  Ref<Sprite> hopSprite;

 protected:
  void Adapt(zvAvatar& avatar) override;
};

/// Shows while something is held.
class zvReloadButtonActivity : public zvTouchButtonActivity {
  ZV_TYPE(zvReloadButtonActivity, zvTouchButtonActivity);

 protected:
  void Adapt(zvAvatar& avatar) override;
};

/// Shows while something is held, and is never a toggle.
class zvShootButtonActivity : public zvTouchButtonActivity {
  ZV_TYPE(zvShootButtonActivity, zvTouchButtonActivity);

 public:
  Ref<Sprite> shootSprite;

 protected:
  void Adapt(zvAvatar& avatar) override;
};

/// Shows unless the avatar is limp.
class zvSprintButtonActivity : public zvTouchButtonActivity {
  ZV_TYPE(zvSprintButtonActivity, zvTouchButtonActivity);

 protected:
  void Adapt(zvAvatar& avatar) override;
};

/// Shows while the avatar is limp.
class zvStandButtonActivity : public zvTouchButtonActivity {
  ZV_TYPE(zvStandButtonActivity, zvTouchButtonActivity);

 protected:
  void Adapt(zvAvatar& avatar) override;
};

/// Shows while there is something to throw.
class zvThrowButtonActivity : public zvTouchButtonActivity {
  ZV_TYPE(zvThrowButtonActivity, zvTouchButtonActivity);

 protected:
  void Adapt(zvAvatar& avatar) override;
};

}  // namespace game
