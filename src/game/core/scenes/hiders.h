#pragma once

#include "game/prelude.h"

namespace game {

/// Switches other objects off as soon as it is created.
class zvDectivateOnAwake : public Component {
  ZV_TYPE(zvDectivateOnAwake, Component);

 public:
  List<Ref<SceneObject>> removeAwake;

 protected:
  void Created() override;
};

/// The base of the marks for objects that are never to show in play.
class zvHiddenInPlay : public Component {
  ZV_TYPE(zvHiddenInPlay, Component);

 protected:
  void Created() override { Owner()->SetActive(false); }
};

/// Marks an object that is too much for a phone.
class zvDectivateOnIOS : public zvHiddenInPlay {
  ZV_TYPE(zvDectivateOnIOS, zvHiddenInPlay);
};

/// Marks an aid to authoring.
class zvOnlyOnEditor : public zvHiddenInPlay {
  ZV_TYPE(zvOnlyOnEditor, zvHiddenInPlay);
};

/// Hides a mesh that only stands for something unseen, such as a trigger.
class zvHideMeshOnStart : public Component {
  ZV_TYPE(zvHideMeshOnStart, Component);

 public:
  Ref<Renderer> r;  ///< The one on its own object when empty.
  bool deactivateOnStart = false;

 protected:
  void Started() override;
};

/// Sinks a piece of snow out of sight in every scene but the one that it was made for.
class zvSnowFix : public Component {
  ZV_TYPE(zvSnowFix, Component);

 protected:
  void Started() override;
};

}  // namespace game
