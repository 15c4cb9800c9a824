#pragma once

#include "game/prelude.h"
#include "game/ui/ui_camera_layer.h"

namespace game {

class zvTouchControl;
class zvTouchControlActivity;
class zvTouchDevice;

/// The on-screen controls of one situation. A control may be in several groups.
struct zvTouchPanelGroup {
  ZV_STRUCT(zvTouchPanelGroup);

  /// `controls` and then `dragPolicy`, without those that are gone.
  List<Ref<zvTouchControl>> AllControls() const;

  std::string groupName;
  List<Ref<zvTouchControl>> controls;
  List<Ref<zvTouchControl>> dragPolicy;
};

/// The interface layer of a player's on-screen controls, which shows the group that fits what they are doing.
class zvTouchPanelManager : public zvUICameraLayer {
  ZV_TYPE(zvTouchPanelManager, zvUICameraLayer);

 public:
  std::string startGroupName = "blank";
  List<zvTouchPanelGroup> groups;

  const std::string& currentGroupName() const { return _currentGroupName; }
  /// A name that no group has hides everything.
  void SetGroupByName(std::string_view name);
  void ShowAllGroups();
  void HideAllGroups();
  List<Ref<zvTouchControl>> GetActiveTouchControls() const;
  List<Ref<zvTouchControl>> GetActiveDragPolicy() const;

  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;
  void HideLayer() override;

 protected:
  void Frame() override { CheckStatus(); }

 private:
  void UpdateTouchDevice(const zvTouchDevice& device);
  void CheckStatus();
  void ShowGroup(const zvTouchPanelGroup& group);
  static void HideGroup(const zvTouchPanelGroup& group);
  /// The last of the current name, or null.
  const zvTouchPanelGroup* ActiveGroup() const;

  std::string _currentGroupName;
  List<Ref<zvTouchControlActivity>> _touchActivities;
};

/// Marks an object that holds on-screen controls.
class zvTouchPanel : public Component {
  ZV_TYPE(zvTouchPanel, Component);
};

/// Marks those for being on foot.
class zvFrogTouchPanel : public zvTouchPanel {
  ZV_TYPE(zvFrogTouchPanel, zvTouchPanel);
};

/// Marks those for vehicles.
class zvDriveTouchPanel : public zvTouchPanel {
  ZV_TYPE(zvDriveTouchPanel, zvTouchPanel);
};

/// Marks those for menus.
class zvMenuTouchPanel : public zvTouchPanel {
  ZV_TYPE(zvMenuTouchPanel, zvTouchPanel);
};

}  // namespace game
