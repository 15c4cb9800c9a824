#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;

/// A named counter, such as ammunition or points: one value for the world and one for each avatar, kept in the save.
///
/// The empty avatar id, or no avatar, stands for the world's value.
class zvNADSObject : public zvScriptableObject {
  ZV_TYPE(zvNADSObject, zvScriptableObject);

 public:
  /// Raised after every `SetValue`, with its avatar id.
  Event<std::string> OnChangeValue;

  std::string id;    ///< Its key in the save, which must be the asset id of its catalogue file.
  std::string name;  ///< As the player sees it.
  Ref<Sprite> icon;
  int minimumValue = 0;
  bool useMaximum = false;
  int maximumValue = 1500;
  bool localOnly = false;  ///< Never saved.
  std::string alertTemplate = "nads";

  /// Going straight to this reads nothing from the save, writes nothing to it, and tells nobody.
  int worldValue = 0;

  int GetValue(std::string_view avatarId);
  int GetValue(const Ref<zvAvatar>& avatar);
  /// Saves and announces the value, without clamping it.
  void SetValue(int value, std::string avatarId);
  /// Adds within the limits, and shows the change to the player concerned.
  void AddToValue(int amount, const Ref<zvAvatar>& avatar);
  bool IsFull(std::string_view avatarId) { return useMaximum && GetValue(avatarId) >= maximumValue; }

  OrderedMap<std::string, int>& GetAvatarValues() { return _valuesByAvatarId; }
  /// Forgets all values, leaving the save as it is.
  void Reset();

  /// "12/1500", or "total 12" for a counter without a maximum.
  virtual std::string TotalString(const Ref<zvAvatar>& avatar);
  virtual int ClampValue(int value) const;

 private:
  int& ValueOf(std::string_view avatarId) { return avatarId.empty() ? worldValue : _valuesByAvatarId[avatarId]; }
  void ShowPopup(int amount, const Ref<zvAvatar>& avatar);

  OrderedMap<std::string, int> _valuesByAvatarId;
};

}  // namespace game
