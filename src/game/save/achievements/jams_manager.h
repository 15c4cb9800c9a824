#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvCheckListDefinition;

/// Ticks off the items of checklists, each of which it registers on first use.
class zvJAMSManager : public zvDynamicSingleton<zvJAMSManager> {
  ZV_TYPE(zvJAMSManager, zvDynamicSingleton<zvJAMSManager>);

 public:
  OrderedMap<std::string, Ref<zvCheckListDefinition>> checkListsByName;

  /// A name that the checklist lacks changes nothing.
  static void CompleteChecklistItem(const Ref<zvCheckListDefinition>& checklist, std::string_view checklistItem);
  static bool IsChecklistItemComplete(const Ref<zvCheckListDefinition>& checklist, std::string_view checklistItem);
  void InitCheckListData(const Ref<zvCheckListDefinition>& checklist);
};

}  // namespace game
