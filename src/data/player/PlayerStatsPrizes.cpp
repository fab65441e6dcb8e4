// The player state's unpacking of reward bundles and prize records.
#include <algorithm>

#include "analytics/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "data/player/ContestStats.h"
#include "data/player/Inventory.h"
#include "data/player/LeagueRecords.h"
#include "data/player/PlayerConfigSource.h"
#include "data/player/PlayerStats.h"
#include "data/player/Profile.h"
#include "data/player/ProfileUpdateService.h"
#include "data/player/RevertSequence.h"
#include "data/player/RewardRecords.h"
#include "data/player/SocialStores.h"
#include "data/player/Tasks.h"
#include "net/records/MessagesRecords.h"

namespace Vorl {

namespace {

// The bag of a good as it was, so an undo of a booked reward can put it back.
struct BagSnapshot {
  Artifact::Type type;
  std::vector<ExpiredGood> goods;
};

Utils::RevertAction RestoreBags(PlayerStats* stats, std::vector<BagSnapshot> bags, NewItemsConfig newItems) {
  return Utils::RevertAction([stats, bags = std::move(bags), newItems] {
    for (auto it = bags.rbegin(); it != bags.rend(); ++it)
      if (InventoryBag* bag = stats->inventory().GetBag(it->type)) {
        bag->goods = it->goods;
        bag->onBagChanged.Invoke();
      }
    stats->inventory().newItemConfig = newItems;
    stats->inventory().newItemConfig.Save();
  });
}

void Snapshot(PlayerStats& stats, Artifact::Type type, std::vector<BagSnapshot>& out) {
  if (InventoryBag* bag = stats.inventory().GetBag(type)) out.push_back(BagSnapshot{type, bag->goods});
}

// A prize's effects go to the effects inventory, each for its duration from now, and are worn.
void AddPrizeEffects(PlayerStats& stats, EffectsList effects) {
  effects.CheckTypes();
  for (const auto* list : {&effects.roomEnterEffects, &effects.roomExitEffects, &effects.moveToCenterEffects,
                           &effects.playerChooseEffects})
    for (const auto& item : *list) {
      EffectInventoryItem owned;
      owned.effectId = item.effectId;
      owned.countUsages = item.countUsages;
      owned.type = item.type;
      owned.endTime = static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp()) + item.duration;
      owned.isNew = true;
      stats.effectsInventory().AddEffect(owned);
    }
  for (const auto& effect : effects.allEffects()) stats.ActivateEffect(effect);
}

}  // namespace

// ---- Prizes

Utils::RevertAction PlayerStats::AddPrizesBasic(const PrizesBasic* bundle) {
  if (!bundle) return Utils::RevertAction();
  std::vector<Utils::RevertAction> undo;
  for (const auto& p : bundle->products) undo.push_back(AddProduct(p.id, p.count));
  std::vector<BagSnapshot> bags;
  const NewItemsConfig newItems = _inventory->newItemConfig;
  for (const auto& good : bundle->goods) {
    Snapshot(*this, good.type, bags);
    _inventory->AddExpiredGood(good);
  }
  if (!bundle->bottles.empty()) Snapshot(*this, Artifact::Type::Bottles, bags);
  AddPrizeEffects(*this, bundle->effects);
  PlayerConfigSource::Current().AddMessageStickers(bundle->messageStickers);
  for (int32_t bottle : bundle->bottles) {
    Artifact artifact;
    artifact.id = std::to_string(bottle);
    artifact.type = Artifact::Type::Bottles;
    EstimatedGood good(artifact);
    good.estimate = -1;
    _inventory->AddEstimatedGood(good);
  }
  if (!bundle->pieceItems.empty()) PlayerConfigSource::Current().AddEventPiece(bundle->pieceItems.front());
  undo.push_back(RestoreBags(this, std::move(bags), newItems));
  return UndoInReverse(std::move(undo));
}

Utils::RevertAction PlayerStats::AddPrizes(const Basic::Prizes& prizes) {
  std::vector<Utils::RevertAction> undo;
  for (const auto& p : prizes.products) undo.push_back(AddProduct(p.productId, p.count));
  std::vector<BagSnapshot> bags;
  const NewItemsConfig newItems = _inventory->newItemConfig;
  for (const auto& good : prizes.goods) {
    Snapshot(*this, good.type, bags);
    _inventory->AddEstimatedGood(good);
  }
  AddPrizeEffects(*this, prizes.effects);
  undo.push_back(RestoreBags(this, std::move(bags), newItems));
  return UndoInReverse(std::move(undo));
}

Utils::RevertAction PlayerStats::AddContestPrizes(const ContestPrizes& prizes) {
  Utils::RevertAction undo = AddPrizes(prizes);
  for (const auto& pack : prizes.collectionGifts) {
    if (const Config::Gift* gift = PlayerConfigSource::Current().FindGift(pack.giftId))
      undo = undo + _profile->AddGifts(*gift, static_cast<int32_t>(pack.count), 0, nullptr);
    else Logg::LogError("Cant add contest prizes gift: " + std::to_string(pack.giftId) + " - not found in config");
  }
  for (const auto& good : prizes.GetAllGoods()) _inventory->AddExpiredGood(good);
  return undo;
}

}  // namespace Vorl
