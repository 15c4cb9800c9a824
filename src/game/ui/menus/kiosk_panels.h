#pragma once

#include "game/prelude.h"
#include "game/save/kiosks/kiosk_activity.h"
#include "game/ui/elements/ui_panel.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// A kiosk's board: a picture selector of its destinations with each one's title and text, "START EVENT" and
/// "EXIT". It stands below the kiosk, whose process it finds upward.
class zvUIKioskPanel : public zvUIPanel {
  ZV_TYPE(zvUIKioskPanel, zvUIPanel);

 public:
  static constexpr std::string_view kTargetSelector = "kiosk_target";

  Ref<Text> titleDisplay;
  Ref<Text> descriptionDisplay;
  Ref<Image> displayImage;
  List<zvKioskTargetEntry> kioskTargets;
  List<vSelectionDisplayData> targetDisplays;
  Ref<zvUIHorizontalSelection> imageSelector;
  Ref<zvUIHorizontalSelection> taskSelector;  ///< Not used.
  Ref<zvUIHorizontalButton> hButton;
  Ref<zvUIHorizontalButton> hExitButton;
  OrderedMap<std::string, Ref<zvUIHorizontalSelection>> selectorsById;
  OrderedMap<std::string, zvKioskTargetEntry> kiosksById;
  Ref<zvUIHorizontalButton> _go;
  Ref<zvUIHorizontalButton> _exit;
  std::string destinationId;

  /// Found on its own object or upward, and cached.
  Ref<zvKioskProcess> kioskProcess();
  void DisplaySettings();
  void ActivateKiosk(const std::string& saveId);
  void ExitKiosk(const std::string& saveId);

 protected:
  void Started() override { Init(); }
  void Initialize() override;
  void OnChangeSelectorValue(const Ref<zvUISelectableElement>& element) override;

 private:
  /// The chosen destination's title, text and picture, or the defaults for an id without one.
  void ShowDestination();

  Ref<zvKioskProcess> _kioskProcess;
};

/// The same board for the catalogue kiosks.
class zvUIKioskPanelFAPS : public zvUIKioskPanel {
  ZV_TYPE(zvUIKioskPanelFAPS, zvUIKioskPanel);
};

}  // namespace game
