/*
 * Counts a reward bundle by kind, derives a template path from kind and look, and instantiates the
 * views under a placeholder. The kind order fixed by the count is also the order in which the
 * views are made. A missing template or a template without the view component is logged and
 * skipped, so the rest of the bundle still appears. No state is kept between calls.
 */
#include "progress/events/PrizeFactory.h"

#include <algorithm>

#include "engine/ui/Prefab.h"
#include "net/records/RewardRecords.h"
#include "progress/events/EventPrizeViews.h"
#include "core/utils/log/Logg.h"

namespace Vorl {

std::vector<PrizeTypeCount> PrizeFactory::GetPrizeTypes(const PrizesBasic& prizes) {
  // The check runs on a local copy, and the effect count below is read from that copy afterwards,
  // not from the bundle.
  EffectsList effects = prizes.effects;
  effects.CheckTypes();
  // This array and the next are read by the same index, so a new kind needs an entry in both and a
  // higher loop bound. Two goods and one pet give {Good, 2}, {Pet, 1}.
  const int counts[] = {static_cast<int>(effects.allEffects().size()), static_cast<int>(prizes.goods.size()),
                        static_cast<int>(prizes.pieceItems.size()), static_cast<int>(prizes.pets.size()),
                        static_cast<int>(prizes.products.size())};
  const PrizeViewType types[] = {PrizeViewType::Effect, PrizeViewType::Good, PrizeViewType::Piece, PrizeViewType::Pet,
                                 PrizeViewType::Product};
  std::vector<PrizeTypeCount> out;
  for (size_t i = 0; i < 5; ++i)
    if (counts[i] > 0) out.push_back({types[i], counts[i]});
  return out;
}

namespace {

const char* PrizeLookName(PrizePrefabType look) {
  switch (look) {
    case PrizePrefabType::PrizesPrefabs: return "PrizesPrefabs";
    case PrizePrefabType::PrizesHintPrefabs: return "PrizesHintPrefabs";
    case PrizePrefabType::PrizesTopPrefabs: return "PrizesTopPrefabs";
    case PrizePrefabType::PrizesSmallPrefabs: return "PrizesSmallPrefabs";
  }
  // Reached only by a value outside the enum; the path then gets an empty segment.
  return "";
}

const char* PrizeKindName(PrizeViewType type) {
  switch (type) {
    case PrizeViewType::None: return "None";
    case PrizeViewType::Product: return "Product";
    case PrizeViewType::Good: return "Good";
    case PrizeViewType::Pet: return "Pet";
    case PrizeViewType::Piece: return "Piece";
    case PrizeViewType::Effect: return "Effect";
  }
  return "";
}

}  // namespace

std::string PrizeFactory::GetPrizeViewPath(PrizeViewType type, PrizePrefabType look) {
  return std::string("EventContest/") + PrizeLookName(look) + "/" + PrizeKindName(type);
}

bool PrizeFactory::GetPrizeView(PrizeViewType type, PrizePrefabType look) {
  return engine::Prefabs::Exists(GetPrizeViewPath(type, look));
}

std::vector<engine::SceneObject*> PrizeFactory::CreatePrizeViews(const PrizesBasic& prizes, engine::SceneObject* placeholder,
                                                                 PrizePrefabType look) {
  std::vector<engine::SceneObject*> made;
  if (!placeholder) return made;
  // An object without the view component is destroyed here, as it would otherwise stay under the
  // placeholder unfilled and absent from the result.
  const auto makeOne = [&](const std::string& path, int idx) {
    engine::SceneObject* view = engine::Prefabs::Instantiate(path, placeholder);
    auto* base = view ? view->FindComponent<PrizeViewBase>() : nullptr;
    if (!base) {
      Logg::LogError("[PrizeFactory] the template " + path + " carries no prize view");
      if (view) engine::SceneObject::Destroy(view);
      return;
    }
    base->Init(prizes, idx);
    made.push_back(view);
  };
  for (const PrizeTypeCount& kind : GetPrizeTypes(prizes)) {
    const std::string path = GetPrizeViewPath(kind.type, look);
    if (!GetPrizeView(kind.type, look)) {
      Logg::LogWarning("[PrizeFactory] no template " + path);
      continue;
    }
    // Grouped pets change what Init receives: the subtype itself, not a position. Pets of subtypes
    // 4, 4 and 7 make two views with 4 and 7 here, but three views with 0, 1 and 2 in the other
    // looks. Subtypes keep the order of their first appearance.
    const bool bySubtype = kind.type == PrizeViewType::Pet &&
                           (look == PrizePrefabType::PrizesHintPrefabs || look == PrizePrefabType::PrizesSmallPrefabs);
    if (bySubtype) {
      std::vector<int> subtypes;
      for (const Pet& pet : prizes.pets)
        if (std::find(subtypes.begin(), subtypes.end(), pet.subtype) == subtypes.end()) subtypes.push_back(pet.subtype);
      for (int subtype : subtypes) makeOne(path, subtype);
      continue;
    }
    for (int i = 0; i < kind.count; ++i) makeOne(path, i);
  }
  return made;
}

}  // namespace Vorl
