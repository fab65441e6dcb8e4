// The player state's unpacking of reward bundles and prize records.
#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "data/player/ContestStats.h"
#include "data/player/Inventory.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerConfigSource.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "data/player/ProfileUpdateService.h"
#include "data/player/RevertSequence.h"
#include "net/records/RewardRecords.h"
#include "data/player/SocialStores.h"
#include "data/player/Tasks.h"
#include "net/records/MessagesRecords.h"

namespace Vorl {

namespace {

// Exactly the goods a change added, taken back (the latest first): goods the bags got from other
// changes meanwhile stay where they are.
Utils::RevertAction TakeBackGoods(PlayerStats* stats, std::vector<GoodAddition> added) {
  // With nothing added there is nothing to take back, so callers get an empty action they can
  // store like the others.
  if (added.empty()) return Utils::RevertAction();
  // The action holds the store by bare pointer and owns the list of additions, so it has to run
  // while the store is still alive.
  return Utils::RevertAction([stats, added = std::move(added)] {
    for (auto it = added.rbegin(); it != added.rend(); ++it) stats->inventory().TakeBack(*it);
  });
}

void Note(std::optional<GoodAddition> addition, std::vector<GoodAddition>& out) {
  // An empty addition is not recorded, so the undo covers just the goods for which the inventory
  // handed back a record.
  if (addition) out.push_back(std::move(*addition));
}

// A prize's effects go to the effects inventory, each for its duration from now, and are worn.
// The undo takes out exactly those entries and puts back what was worn of each kind, where the
// prize's effect is still the one worn.
Utils::RevertAction AddPrizeEffects(PlayerStats& stats, EffectsList effects) {
  effects.CheckTypes();
  std::vector<EffectInventoryItem> owned;
  for (const auto* list : {&effects.roomEnterEffects, &effects.roomExitEffects, &effects.moveToCenterEffects,
                           &effects.playerChooseEffects})
    for (const auto& item : *list) {
      EffectInventoryItem entry;
      entry.effectId = item.effectId;
      entry.countUsages = item.countUsages;
      entry.type = item.type;
      // The duration becomes an absolute end time: at 1,700,000,000 an effect of 86,400 seconds
      // ends at 1,700,086,400. The cast keeps the sum in signed 64 bits.
      entry.endTime = static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp()) + item.duration;
      entry.isNew = true;
      stats.effectsInventory().AddEffect(entry);
      // The entry is kept exactly as it was added, because the undo finds it again by effect id
      // and end time.
      owned.push_back(entry);
    }
  struct Worn {
    EffectType type;
    std::optional<ActiveEffect> before;
    int32_t prizeEffectId;
  };
  std::vector<Worn> worn;
  for (const auto& effect : effects.allEffects()) {
    std::optional<ActiveEffect> before;
    // What is worn now is copied before ActivateEffect switches the profile; the pointer itself
    // could not be relied on after the switch.
    if (const ActiveEffect* now = stats.profile().GetActiveEffect(effect.type)) before = *now;
    worn.push_back(Worn{effect.type, before, effect.effectId});
    stats.ActivateEffect(effect);
  }
  if (owned.empty() && worn.empty()) return Utils::RevertAction();
  return Utils::RevertAction([&stats, owned = std::move(owned), worn = std::move(worn)] {
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
      // A kind without a bag is skipped, and so is an entry that is no longer in its bag.
      std::vector<EffectInventoryItem>* bag = stats.effectsInventory().GetBag(it->type);
      if (!bag) continue;
      // The search runs from the back, so the latest of several equal entries goes first, and each
      // recorded entry removes at most one.
      auto same = std::find_if(bag->rbegin(), bag->rend(), [&](const EffectInventoryItem& e) {
        return e.effectId == it->effectId && e.endTime == it->endTime;
      });
      // A reverse iterator's base() is one place further on. If the match is B in A, B, C,
      // same.base() points to C and next(same).base() to B, which is the form erase needs.
      if (same != bag->rend()) bag->erase(std::next(same).base());
    }
    Profile& profile = stats.profile();
    // Going backwards matters when one prize holds two effects of a kind. With X worn and P1 then
    // P2 put on, the undo turns P2 into P1 and then P1 into X. Going forwards, P1 would be skipped
    // because P2 is worn, and the player would end with P1.
    for (auto it = worn.rbegin(); it != worn.rend(); ++it) {
      const ActiveEffect* now = profile.GetActiveEffect(it->type);
      if (!now || now->effectId != it->prizeEffectId) continue;
      profile.DeactivateEffect(it->type);
      if (it->before) profile.activeEffects.push_back(*it->before);
      // Fired after the old effect is back in the list, so handlers of this event see the restored
      // state.
      profile.FireActiveEffectChangedEvent(it->type);
    }
  });
}

}  // namespace

// ---- Prizes

Utils::RevertAction PlayerStats::AddPrizesBasic(const PrizesBasic* bundle) {
  // A null bundle is allowed and grants nothing.
  if (!bundle) return Utils::RevertAction();
  std::vector<Utils::RevertAction> undo;
  for (const auto& p : bundle->products) undo.push_back(AddProduct(p.id, p.count));
  std::vector<GoodAddition> goods;
  for (const auto& good : bundle->goods) Note(_inventory->AddExpiredGood(good), goods);
  undo.push_back(AddPrizeEffects(*this, bundle->effects));
  undo.push_back(PlayerConfigSource::Current().AddMessageStickers(bundle->messageStickers));
  for (int32_t bottle : bundle->bottles) {
    Artifact artifact;
    artifact.id = std::to_string(bottle);
    artifact.type = Artifact::Type::Bottles;
    // A bottle comes as a bare number and is turned into a good: bottle 7 becomes an artifact of
    // type Bottles with the id "7".
    EstimatedGood good(artifact);
    good.estimate = -1;
    Note(_inventory->AddEstimatedGood(good), goods);
  }
  // At most one piece is taken, the first; the check is needed because front() on an empty list is
  // undefined.
  if (!bundle->pieceItems.empty()) undo.push_back(PlayerConfigSource::Current().AddEventPiece(bundle->pieceItems.front()));
  undo.push_back(TakeBackGoods(this, std::move(goods)));
  // The steps were collected in the order they were applied, and that order has to be kept when a
  // new kind of prize is added.
  return UndoInReverse(std::move(undo));
}

Utils::RevertAction PlayerStats::AddPrizes(const Basic::Prizes& prizes) {
  std::vector<Utils::RevertAction> undo;
  for (const auto& p : prizes.products) undo.push_back(AddProduct(p.productId, p.count));
  std::vector<GoodAddition> goods;
  // These goods carry an estimate and enter through AddEstimatedGood, while the ones in
  // AddPrizesBasic and AddContestPrizes go through AddExpiredGood.
  for (const auto& good : prizes.goods) Note(_inventory->AddEstimatedGood(good), goods);
  undo.push_back(TakeBackGoods(this, std::move(goods)));
  undo.push_back(AddPrizeEffects(*this, prizes.effects));
  return UndoInReverse(std::move(undo));
}

Utils::RevertAction PlayerStats::AddContestPrizes(const ContestPrizes& prizes) {
  // The part shared with ordinary prizes is applied first, and its whole undo counts as one step
  // of this one.
  std::vector<Utils::RevertAction> undo{AddPrizes(prizes)};
  for (const auto& pack : prizes.collectionGifts) {
    // A gift unknown to the config is logged and leaves no undo step, while the rest of the prizes
    // are still granted.
    if (const Config::Gift* gift = PlayerConfigSource::Current().FindGift(pack.giftId))
      undo.push_back(_profile->AddGifts(*gift, static_cast<int32_t>(pack.count), 0, nullptr));
    else Logg::LogError("Cant add contest prizes gift: " + std::to_string(pack.giftId) + " - not found in config");
  }
  std::vector<GoodAddition> goods;
  for (const auto& good : prizes.GetAllGoods()) Note(_inventory->AddExpiredGood(good), goods);
  undo.push_back(TakeBackGoods(this, std::move(goods)));
  return UndoInReverse(std::move(undo));
}

}  // namespace Vorl
