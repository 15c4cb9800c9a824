#pragma once

#include "game/phone/widgets/os_prefab.h"

namespace engine {
class HorizontalLayout;
class VerticalLayout;
}  // namespace engine

namespace game {

/// A heading that the player cannot select: a title and a description, from the element, a saved number or a
/// built-in text.
class zvOSCLTitle : public zvOSPrefab {
  ZV_TYPE(zvOSCLTitle, zvOSPrefab);

 public:
  Ref<Text> titleDisplay;
  Ref<Text> descriptionDisplay;
  Ref<Image> bgImage;
  Color unSelectedTextColor = kBlack;
  Color bgUnSelectedTextColor = kWhite;
  Ref<VerticalLayout> vLayout;
  bool usePrefabColor = false;  ///< Leave the template's colours alone.

  void SetData(const Value& element) override;
  void SetUnselected();
};

/// A title that shows a counter of the coffee shop.
class zvOSVozaRozaActivity : public zvOSCLTitle {
  ZV_TYPE(zvOSVozaRozaActivity, zvOSCLTitle);

 public:
  Ref<Rectangle> displayRect;
};

/// A title over today's date.
class zvOSCLDisplayDate : public zvOSPrefab {
  ZV_TYPE(zvOSCLDisplayDate, zvOSPrefab);

 public:
  Ref<Text> titleDisplay;
  Ref<Text> descriptionDisplay;
  Ref<Image> bgImage;
  Color unSelectedTextColor = kBlack;
  Color bgUnSelectedTextColor = kWhite;
  Ref<VerticalLayout> vLayout;
  bool usePrefabColor = false;

  void SetData(const Value& element) override;
  void SetUnselected();
};

/// Fixed texts side by side.
class zvOSDuoTitleDisplay : public zvOSPrefab {
  ZV_TYPE(zvOSDuoTitleDisplay, zvOSPrefab);

 public:
  List<Ref<Text>> variables;
  Ref<HorizontalLayout> hLayout;
  List<std::string> variableId;

  void SetData(const Value& element) override;
};

}  // namespace game
