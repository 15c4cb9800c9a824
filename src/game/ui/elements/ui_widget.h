#pragma once

#include "game/prelude.h"

namespace game {

/// A small piece of a layer that sets itself up once, when it starts or is first asked to.
class zvUIWidget : public Component {
  ZV_TYPE(zvUIWidget, Component);

 public:
  void Init() {
    if (!std::exchange(_inited, true)) Initialize();
  }

 protected:
  void Started() override { Init(); }
  virtual void Initialize() {}

 private:
  bool _inited = false;
};

/// Names the local profile.
class zvUIProfileWidget : public zvUIWidget {
  ZV_TYPE(zvUIProfileWidget, zvUIWidget);

 public:
  Ref<Text> label;

  virtual void SetLabel(std::string_view title);

 protected:
  void Initialize() override { SetLabel("PIM"); }
};

}  // namespace game
