#pragma once

#include "game/prelude.h"
#include "game/ui/layers/ui_item_selection_layer.h"

namespace game {

class zvFAPSDeskAvatarController;
class zvFAPSFile;
class zvFloppyDiskUIInspector;

/// The picker at a catalogue desk: a page of every unlocked item, then a page for each category that has one.
/// Choosing a cell makes its item the desk's next one and shows its disk.
class zvUIFAPSLayer : public zvUIItemSelectionLayer {
  ZV_TYPE(zvUIFAPSLayer, zvUIItemSelectionLayer);

 public:
  Ref<SceneObject> discElement;                      ///< The cell template.
  Ref<zvFloppyDiskUIInspector> floppyDiskTab;        ///< Names the page.
  Ref<zvFloppyDiskUIInspector> floppyDiskInspector;  ///< Shows the chosen item's disk.
  Ref<zvFAPSDeskAvatarController> FAPSDeskAvatarController;
  OrderedMap<std::string, List<Ref<zvFAPSFile>>> FAPSEntries;  ///< Unlocked files by category label.
  List<std::string> libraries;                                 ///< Category labels in page order.
  std::string currentLibrary;
  std::string allCategories = "All Disks";

  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;
  void ShowLayer() override;
  void HideLayer() override;
  void Refresh() override;
  void CreateUI() override;
  void RenderUI() override;
  Ref<SceneObject> MakeUIElementObject(const Ref<zvLibraryFile>& file) override;
  void SetSelectionState(const Ref<zvItemUIElement>& element, bool selected, bool forceAnimation) override;
  void ResolvePage() override;

  /// The unlocked files by category, built anew.
  void CreateLibraries();
  void UpdateCurrentDisplayList();
  /// Told when disks are unlocked: the lists are built again, on the page that is shown.
  void UpdateDisplayList();

 protected:
  void UpdateInteraction() override;
  void UpdateDisplay() override;
  void Destroyed() override;

 private:
  void ShowTab();
  bool _listening = false;
};

}  // namespace game
