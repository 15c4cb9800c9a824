#pragma once

#include "game/phone/widgets/os_prefab.h"

namespace game {

/// A row of text, and perhaps an icon, that fires one action when it is confirmed or touched.
class zvOSCLButton : public zvOSButtonRow, public IOSSelectable {
  ZV_TYPE(zvOSCLButton, zvOSButtonRow);

 public:
  std::string actionType = "app";
  Value actionData = Value::MakeTable();
  bool touchOnly = false;  ///< Submit does not fire it; a finger does.

  void SetData(const Value& element) override;
  void SetSelected() override;
  void SetUnselected() override;
  void UpdateControls(const Ref<zvPlayer>& player) override;
  void UpdateControls(int playerNum) { UpdateControls(CheckPlayer(playerNum)); }
  void SetParentPage(const Ref<zvOSPageRenderer>& page) override { zvOSPrefab::SetParentPage(page); }
  void PerformAction() { zvOSPrefab::PerformAction(actionType, actionData); }

  void ButtonBegin(const zvTouchInstance& touch) override;
  void ButtonHeld(const zvTouchInstance& touch) override { ButtonBegin(touch); }
  void ButtonOver(const zvTouchInstance& touch) override { ButtonBegin(touch); }
  void ButtonComplete(const zvTouchInstance& touch) override;
  void ButtonEnded(const zvTouchInstance& touch) override;
};

/// A row that shows a best time beside its title, and fires its action on Submit.
class zvOSBestTimeDisplay : public zvOSButtonRow, public IOSSelectable {
  ZV_TYPE(zvOSBestTimeDisplay, zvOSButtonRow);

 public:
  Ref<Text> timeDisplay;
  std::string actionType = "app";
  Value actionData = Value::MakeTable();

  void SetData(const Value& element) override;
  void SetSelected() override;
  void SetUnselected() override;
  void UpdateControls(const Ref<zvPlayer>& player) override;
  void SetParentPage(const Ref<zvOSPageRenderer>& page) override { zvOSPrefab::SetParentPage(page); }
  void PerformAction() { zvOSPrefab::PerformAction(actionType, actionData); }

 protected:
  /// The key that fills the extra text.
  virtual std::string_view ExtraKey() const { return "time"; }
  virtual Ref<Text> Extra() const { return timeDisplay; }
  void Paint(bool selected) override;
};

/// A row of a menu: a title and a price.
class zvOSMenuItemDisplay : public zvOSBestTimeDisplay {
  ZV_TYPE(zvOSMenuItemDisplay, zvOSBestTimeDisplay);

 public:
  Ref<Text> priceDisplay;

 protected:
  Ref<Text> Extra() const override { return priceDisplay; }
};

/// A row of a shop: a title, a price and its currency, the price in colours of its own.
class zvOSPurchaseItemDisplay : public zvOSBestTimeDisplay {
  ZV_TYPE(zvOSPurchaseItemDisplay, zvOSBestTimeDisplay);

 public:
  Ref<Text> priceDisplay;
  Ref<Text> currencyDisplay;
  Color priceSelectedTextColor = kBlack;
  Color priceUnSelectedTextColor = kBlack;

 protected:
  std::string_view ExtraKey() const override { return "price"; }
  Ref<Text> Extra() const override { return priceDisplay; }
  void Paint(bool selected) override;
};

}  // namespace game
