/*
 * Gives each object that is referred to a numbered slot in one table, so that a reference can tell
 * whether its target still exists. The first Handle to an object takes a slot and later ones copy
 * its number and generation, until Retire puts the slot on a free list that runs through the table
 * itself.
 */
#include "engine/object/referent.h"

#include "engine/object/describe.h"

namespace engine {
namespace {

constinit uint32_t s_firstFreeSlot = 0;

}  // namespace

ZV_DESCRIBE(Record, "") {}

const Type& Referent::StaticType() {
  static const Type& described = TypeAccess::RegisterRoot();
  return described;
}

std::string Referent::Label() const { return GetType().FullName(); }

void Referent::Retire() {
  if (_slot != 0) Handle::ReleaseSlot(std::exchange(_slot, 0));
}

Handle::Handle(const Referent* target) {
  if (!target) return;
  if (target->_slot == 0) target->_slot = TakeSlot(const_cast<Referent*>(target));
  _slot = target->_slot;
  _generation = s_slots[_slot].generation;
}

uint32_t Handle::TakeSlot(Referent* target) {
  // Never freed, since references in statics may be read until the process ends.
  static std::vector<Slot>& table = *new std::vector<Slot>{s_emptySlot};

  if (s_firstFreeSlot == 0) {
    s_firstFreeSlot = static_cast<uint32_t>(table.size());
    table.push_back({nullptr, 1, 0});
    // The push may have moved the table, so the shared pointer must be set again.
    s_slots = table.data();
  }
  const uint32_t slot = std::exchange(s_firstFreeSlot, s_slots[s_firstFreeSlot].nextFree);
  s_slots[slot].target = target;
  return slot;
}

void Handle::ReleaseSlot(uint32_t slot) {
  // A handle made at generation 1 no longer matches once this is 2, even when another object has
  // taken the slot.
  s_slots[slot] = {nullptr, s_slots[slot].generation + 1, std::exchange(s_firstFreeSlot, slot)};
}

}  // namespace engine
