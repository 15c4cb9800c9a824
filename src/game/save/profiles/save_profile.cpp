/*
 * Reads and writes named values through a cache that holds one item per tag. The getters and Store
 * ask Item for the tag's item, which is loaded from the data set on first use and answered from
 * memory afterwards. A store that changes the value also passes the item on to the data set. Until
 * init() has run and the data set exists, nothing is loaded or cached.
 */
#include "game/save/profiles/save_profile.h"

#include "game/save/profiles/save_data_manager.h"
#include "game/save/profiles/saved_data.h"

namespace game {

zvSavedData* zvSaveProfile::DataSet() const {
  return isInited ? zvSaveDataManager::GetInstance()->GetSavedDataByName(saveTarget) : nullptr;
}

zvSavedItem* zvSaveProfile::Item(zvSavedItemType type, Id tag, const Value& fallback) {
  if (const auto cached = _items.find(tag); cached != _items.end()) return &cached->second;
  // The check comes before the insertion, so no empty item is cached and a later call, once the
  // set exists, still loads the stored value.
  if (!DataSet()) return nullptr;
  zvSavedItem& item = _items[std::string(tag)];
  item.SetData(type, tag, saveTarget, fallback);
  return &item;
}

void zvSaveProfile::Store(zvSavedItemType type, Id tag, const Value& value) {
  // The new value doubles as the default. For a number with nothing stored, loading the item
  // already stores it and the next line returns. If the file holds 3 and the value is 5, the item
  // loads 3 and is then changed.
  zvSavedItem* item = Item(type, tag, value);
  if (!item || item->GetValue() == value) return;
  // A tag's type is fixed by its first use: one first read as INT rejects a different value from
  // SetUInteger.
  if (item->itemType != type) return LogError("The saved value {} is of another type", tag);
  item->SetValue(value);
  if (zvSavedData* data = DataSet()) data->SaveItem(tag, *item);
}

uint32_t zvSaveProfile::GetUInteger(Id tag, uint32_t fallback) {
  const zvSavedItem* item = Item(zvSavedItemType::UINT, tag, fallback);
  return item ? item->GetUIntValue() : fallback;
}

int zvSaveProfile::GetInteger(Id tag, int fallback) {
  const zvSavedItem* item = Item(zvSavedItemType::INT, tag, fallback);
  return item ? item->GetIntValue() : fallback;
}

float zvSaveProfile::GetFloat(Id tag, float fallback) {
  const zvSavedItem* item = Item(zvSavedItemType::FLOAT, tag, fallback);
  return item ? item->GetFloatValue() : fallback;
}

bool zvSaveProfile::GetBoolean(Id tag, bool fallback) {
  const zvSavedItem* item = Item(zvSavedItemType::BOOLEAN, tag, fallback);
  return item ? item->GetBooleanValue() : fallback;
}

std::string zvSaveProfile::GetString(Id tag, std::string_view fallback) {
  const zvSavedItem* item = Item(zvSavedItemType::STRING, tag, fallback);
  return item ? item->GetStringValue() : std::string(fallback);
}

Value zvSaveProfile::GetArrayList(Id tag, const Value& fallback) {
  const zvSavedItem* item = Item(zvSavedItemType::ARRAYLIST, tag, fallback);
  return item ? item->GetArrayListValue() : fallback;
}

Value zvSaveProfile::GetHashtable(Id tag, const Value& fallback) {
  const zvSavedItem* item = Item(zvSavedItemType::HASHTABLE, tag, fallback);
  if (!item && isInited) LogInfo("Default returned");
  return item ? item->GetHashtableValue() : fallback;
}

void zvSaveProfile::AddValueInteger(Id id, int user, int increment) {
  // Adding in 64 bits keeps the sum from overflowing before the clamp: 2147483647 plus 1 stays
  // 2147483647.
  const int64_t sum = int64_t{GetInteger(id, user, GetDefaultInteger(id))} + increment;
  SetInteger(id, user, static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

void zvSaveProfile::SetLargerInteger(int value, Id id, int user) {
  if (GetInteger(id, user, GetDefaultInteger(id)) < value) SetInteger(id, user, value);
}

}  // namespace game
