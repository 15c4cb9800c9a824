/*
 * Turns a list of asset ids into one tool in an avatar's hands. Both public ways in go through
 * Offer, which rolls the chance, has MakeTool create the object and asks the avatar's prop manager
 * to pick it up. They differ only in what follows when the avatar does not take it.
 */
#include "game/core/tools/tools_options.h"

#include "game/avatar/avatar.h"
#include "game/core/objects/object.h"
#include "game/core/tools/tool_manager.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"

namespace game {

namespace {

Vec3 WithinReachOf(const Ref<zvAvatar>& avatar) {
  constexpr float kReach = 0.5f;
  const Ref<SceneObject> body = avatar->targetTransform();
  return body->Position() + body->Forward() * kReach;
}

}  // namespace

ZV_DESCRIBE(zvToolsOptions, "zvTools") { ZV_FIELDS(requiredItems, useProbability, probability); }

int zvToolsOptions::GetIdForLabel(std::string_view label) const {
  // The list holds asset ids, so each is looked up to compare its file's own id with the label;
  // ids without a file are passed over.
  return requiredItems.IndexWhere([&](const std::string& assetId) {
    const auto file = zvToolManager::GetFileByAssetId(assetId);
    return file && file->id == label;
  });
}

void zvToolsOptions::ApplyToAvatar(const Ref<zvAvatar>& avatar, const Ref<SceneObject>& target, int item) {
  // The result is dropped, so a tool that was not picked up stays in the world.
  Offer(avatar, target, item);
}

Ref<zvPropItem> zvToolsOptions::GeneratePropForAvatar(const Ref<zvAvatar>& avatar, const Ref<SceneObject>& target,
                                                      int item) {
  const Ref<zvPropItem> prop = Offer(avatar, target, item);
  if (!prop || prop->IsHeld()) return prop;
  prop->obj()->Destroy();
  return nullptr;
}

Ref<zvPropItem> zvToolsOptions::Offer(const Ref<zvAvatar>& avatar, const Ref<SceneObject>& target, int item) {
  // The roll comes before anything is made, so a failed one leaves no object to clear away.
  if ((useProbability && !probability.Validate()) || !avatar->propManager()) return nullptr;

  const Ref<SceneObject> tool = MakeTool(item, target ? target->Position() : WithinReachOf(avatar), kIdentity);
  const Ref<zvPropItem> prop = tool ? tool->Get<zvPropItem>() : nullptr;
  if (!prop) return nullptr;
  prop->Init();
  avatar->propManager()->PickUpPropItem(prop);
  return prop;
}

Ref<SceneObject> zvToolsOptions::MakeTool(int item, const Vec3& position, const Quat& rotation) {
  if (requiredItems.IsEmpty()) return nullptr;
  // kAnyItem is -1 and so never an index: it takes the same random path as an index past the end.
  if (!requiredItems.HasIndex(item)) item = RandomRange(0, requiredItems.Count());
  return zvToolManager::InstantiateById(requiredItems[item], position, rotation);
}

}  // namespace game
