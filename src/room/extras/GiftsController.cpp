/*
 * Sends gifts and whole collection levels to the server, changing the local state first: the
 * receiver's profile, clan points and coins change at once, and a combined undo action puts them
 * back if the request fails. Single gifts and the missing gifts of a collection go through a pool,
 * where purchases for the same receivers merge and one coroutine sends an entry, then waits, until
 * the pool is empty. Whole collection levels, and the purchase that fills a collection up, skip
 * the pool and go out directly. The send methods share an order: work out the price, check the
 * coins, call onWillBought, change and send, call onBought. So onBought means that the purchase
 * was accepted here, not that the server has answered.
 */
#include "room/extras/GiftsController.h"

#include <algorithm>
#include <limits>
#include <set>

#include "core/utils/log/Logg.h"
#include "data/config/DebugSwitches.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "net/records/SalesConfigRecords.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/ProfileSubRecords.h"
#include "net/backend/BackendConnection.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "net/records/RoomRequestsRecords.h"
#include "notifications/InGameNotificationController.h"

namespace Vorl {

namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

// Prices are multiplied with a cap, since a wrapped product could turn a huge price into a small
// one that passes the coin check. The test divides first, so it cannot overflow itself; the zero
// case must come before it because b is the divisor.
uint64_t SaturatingMul(uint64_t a, uint64_t b) {
  if (a == 0 || b == 0) return 0;
  return a > kMax / b ? kMax : a * b;
}
uint64_t SaturatingAdd(uint64_t a, uint64_t b) { return a > kMax - b ? kMax : a + b; }

// Null until the configuration singleton exists, so callers test the result before reading from
// it.
GameConfig* GameConfigOf() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

const Config::Gift* FindGift(uint32_t giftId) {
  GameConfig* config = GameConfigOf();
  return config && config->gifts ? config->gifts->Find(giftId) : nullptr;
}

void LogMissing(uint32_t giftId) {
  Logg::LogError("Failed to send gift " + std::to_string(giftId) + " - not found in config");
}

// The result points into the profile's own list, so it must not be kept across a change to that
// list. Null means that the player has no record of this collection.
const Collection* PlayerCollectionOf(const Profile& profile, uint32_t collectionId) {
  for (const Collection& c : profile.collections)
    if (c.id == collectionId) return &c;
  return nullptr;
}

// One level of a collection at the collection's own prices.
uint64_t GiftsControllerLevelCost(const Config::Collection& collection) {
  // Example: 3 gifts at 10 and 2 gifts at 25 give 80 for a level. A negative count or price counts
  // as 0, because casting it to unsigned would make it enormous.
  uint64_t sum = 0;
  for (const Config::CollectionGift& g : collection.gifts)
    sum = SaturatingAdd(sum, SaturatingMul(g.count > 0 ? uint64_t(g.count) : 0, g.cost > 0 ? uint64_t(g.cost) : 0));
  return sum;
}

// As a set, the key ignores the order of the receivers, repeated ones and null entries: receivers
// 5, 9 and 9, 5 give the same key.
std::set<uint64_t> ReceiverKey(const std::vector<GiftsController::ProfilePtr>& profiles) {
  std::set<uint64_t> ids;
  for (const auto& p : profiles)
    if (p) ids.insert(p->userId);
  return ids;
}

}  // namespace

// The two tokens end at different times. _senderLife is replaced by Clear and stops a waiting
// sender; _life lasts as long as the controller and guards the callbacks of requests already sent.
GiftsController::GiftsController() : _senderLife(std::make_shared<uint64_t>(0)), _life(std::make_shared<char>()) {}

GiftsController::~GiftsController() = default;

// The pointers are not owned, and each is tested for null before use. Undo actions keep the
// PlayerStats pointer while _life exists, so the stats must outlive this controller.
void GiftsController::SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats,
                                        InGameNotificationController* inGameNotificationController) {
  _backendConnection = backendConnection;
  _playerStats = playerStats;
  _inGameNotificationController = inGameNotificationController;
}

// Without a connection this is a steady 0, so pooled entries still match their session, reach the
// sender and are undone through the "No backend connection" failure.
uint64_t GiftsController::sessionGeneration() const {
  return _backendConnection ? _backendConnection->sessionGeneration() : 0;
}

// Without player stats even a price of 0 is refused.
bool GiftsController::HasCoins(uint64_t amount) const {
  return _playerStats && _playerStats->money().value() >= amount;
}

// The sum is for one receiver; TrySendGift multiplies it by the number of receivers.
uint64_t GiftsController::GetGiftsCost(const std::vector<GiftPack>& packs) {
  uint64_t sum = 0;
  for (const GiftPack& p : packs) sum = SaturatingAdd(sum, SaturatingMul(p.unitCost, p.count));
  return sum;
}

// Two types named GiftPack meet here: the controller's, with the full gift and its unit price, and
// Vorl::GiftPack, with just count, id and the novice flag. The price is dropped on the way, so
// undo and charging work from the controller's packs.
GiftsController::Packs GiftsController::ToWirePacks(const std::vector<GiftPack>& packs) {
  Packs out;
  out.reserve(packs.size());
  for (const GiftPack& p : packs) out.push_back(Vorl::GiftPack{p.count, p.gift.giftId, p.isNoviceFree});
  return out;
}

// Example: a price of 100 with 60 coins left takes 60, and the undo covers 60, not 100.
Utils::RevertAction GiftsController::TakeCoins(uint64_t amount) {
  if (!_playerStats || amount == 0) return {};
  PlayerStats* stats = _playerStats;
  const uint64_t now = stats->money().value();
  // The check before a charge makes this the whole price; a free or unchecked send takes what
  // there is and gives back exactly that.
  Utils::RevertAction undo;
  stats->TakeCoins(std::min(now, amount), undo);
  return undo;
}

// Applies the packs to one receiver and returns a single action that undoes them all. A purchase
// for several receivers calls this once per receiver, which is how the charge adds up to the full
// price.
Utils::RevertAction GiftsController::AddLocalGifts(const ProfilePtr& profile, const std::vector<GiftPack>& gifts,
                                                   bool isTutorial) {
  std::vector<Utils::RevertAction> undo;
  if (!profile) return {};
  Profile* own = _playerStats ? &_playerStats->profile() : nullptr;
  const uint64_t ownId = own ? own->userId : 0;
  for (const GiftPack& pack : gifts) {
    // AddGifts receives a signed 32-bit count, so a larger one is capped instead of turning
    // negative. The own id is 0 when there are no player stats.
    undo.push_back(profile->AddGifts(pack.gift, static_cast<int32_t>(std::min<uint32_t>(pack.count, INT32_MAX)), ownId, own));
    // With isTutorial the gift is added, but neither clan points nor coins change.
    if (isTutorial) continue;
    if (pack.gift.isClanGift && _playerStats) {
      GameConfig* config = GameConfigOf();
      // The test against 0 keeps a profile that has not loaded from being taken for the receiver.
      const bool self = own && own->userId != 0 && own->userId == profile->userId;
      float coefficient = 1;
      if (config && config->sales)
        coefficient = self ? config->sales->selfGiftsClanLeaguePointsCoefficient() : config->sales->giftsClanLeaguePointsCoefficient();
      // Example: 10 clan points at a coefficient of 1.5 for 4 gifts add 60 to the score. Gifts to
      // oneself use their own points and their own coefficient.
      const float points = static_cast<float>(self ? pack.gift.selfClanPoints : pack.gift.clanPoints) * coefficient *
                           static_cast<float>(pack.count);
      auto& score = _playerStats->clanLeague().score;
      score.SetLocal(score.value() + points);
      PlayerStats* stats = _playerStats;
      std::weak_ptr<char> life = _life;
      // The undo subtracts the same points from the score as it is then, instead of restoring the
      // old value, so points gained in the meantime stay.
      undo.push_back(Utils::RevertAction([stats, points, life] {
        if (life.expired()) return;
        auto& s = stats->clanLeague().score;
        s.SetLocal(s.value() - points);
      }));
    }
    if (!pack.isNoviceFree) undo.push_back(TakeCoins(SaturatingMul(pack.unitCost, pack.count)));
  }
  Utils::RevertAction all;
  for (const auto& u : undo) all = all + u;
  return all;
}

// Merges a purchase into a waiting entry with the same receivers and flags, or adds a new entry,
// and applies the local changes at once. Example: gift 7 bought once and then 5 times for one
// receiver before the entry is sent becomes one pack of 6. The flags must match because each
// request carries them once for all its gifts.
void GiftsController::PoolGifts(const std::vector<ProfilePtr>& profiles, const std::vector<GiftPack>& giftPacks,
                                const Failed& onFailed, bool isNoCheckingMoney, bool isFreeGiftAnswer) {
  const uint64_t generation = sessionGeneration();
  // Entries of an ended session were never sent and must not be now.
  std::erase_if(_pooledGiftsInfo, [generation](const PooledInfo& e) { return e.sessionGeneration != generation; });
  // Compared by user id and not by pointer, so two profile objects of the same player still merge.
  const std::set<uint64_t> key = ReceiverKey(profiles);
  PooledInfo* entry = nullptr;
  for (PooledInfo& e : _pooledGiftsInfo)
    if (e.isNoCheckingMoney == isNoCheckingMoney && e.isFreeGiftAnswer == isFreeGiftAnswer && ReceiverKey(e.profiles) == key) {
      entry = &e;
      break;
    }
  if (!entry) {
    _pooledGiftsInfo.push_back(PooledInfo{});
    entry = &_pooledGiftsInfo.back();
    entry->profiles = profiles;
    entry->isNoCheckingMoney = isNoCheckingMoney;
    entry->isFreeGiftAnswer = isFreeGiftAnswer;
    entry->sessionGeneration = generation;
  }
  for (const GiftPack& pack : giftPacks) {
    // Price and novice flag are part of the match, since a merged pack has one unit price and is
    // either charged or free as a whole.
    auto same = std::find_if(entry->giftPacks.begin(), entry->giftPacks.end(), [&pack](const GiftPack& p) {
      return p.gift.giftId == pack.gift.giftId && p.isNoviceFree == pack.isNoviceFree && p.unitCost == pack.unitCost;
    });
    if (same != entry->giftPacks.end()) {
      // Added in 64 bits and then capped, so the 32-bit count cannot wrap to a small number.
      same->count = static_cast<uint32_t>(std::min<uint64_t>(uint64_t(same->count) + pack.count, UINT32_MAX));
    } else {
      entry->giftPacks.push_back(pack);
    }
  }
  // Each caller's own packs are kept beside the merged ones, so a failure can tell every caller
  // about its part alone. A purchase without a callback is still undone through revertAction.
  if (onFailed) entry->senders.push_back(PooledInfo::Sender{onFailed, giftPacks});
  // The changes go to the entry's profiles, the same ones the request is built from. Only the new
  // packs are applied, as the earlier ones took effect when they were pooled.
  for (const ProfilePtr& receiver : entry->profiles)
    entry->revertAction = entry->revertAction + AddLocalGifts(receiver, giftPacks, false);
}

// At most one sender runs. The flag is set before the start because the routine clears it when it
// finds the pool empty; setting it afterwards could leave it true with no sender running.
void GiftsController::StartSender() {
  if (_giftsPoolSenderCoroutine) return;
  _giftsPoolSenderCoroutine = true;
  Merovint::Utils::CoroutinesHost::StartCoroutine(GiftsPoolSender());
}

// An entry goes out as soon as the routine reaches it, and the wait comes after. Purchases made
// during the wait collect in the pool and merge, so quick presses become few requests. The wait
// also follows the last entry, so a purchase right after it is pooled too.
engine::Routine GiftsController::GiftsPoolSender() {
  std::weak_ptr<uint64_t> life = _senderLife;
  GiftsController* self = this;
  while (true) {
    // Must come before any use of self: after the wait the controller may be destroyed, or Clear
    // may have handed the flag to a newer sender.
    if (life.expired()) co_return;
    const uint64_t generation = self->sessionGeneration();
    std::erase_if(self->_pooledGiftsInfo, [generation](const PooledInfo& e) { return e.sessionGeneration != generation; });
    if (self->_pooledGiftsInfo.empty()) {
      self->_giftsPoolSenderCoroutine = false;
      co_return;
    }
    // The entry leaves the pool before it is sent, so a later purchase cannot merge into a request
    // that has already gone out.
    PooledInfo entry = std::move(self->_pooledGiftsInfo.front());
    self->_pooledGiftsInfo.erase(self->_pooledGiftsInfo.begin());
    // Shared with the failure callback, which may run long after this loop has moved on to other
    // entries.
    auto shared = std::make_shared<PooledInfo>(std::move(entry));
    // Guarded by _life and not by the sender's token, so a request already sent can still be
    // undone after Clear.
    std::weak_ptr<char> alive = self->_life;
    self->AddGiftsRequest(shared->profiles, shared->giftPacks, shared->isNoCheckingMoney, shared->isFreeGiftAnswer,
                          [self, shared, alive](const std::string& error) {
                            if (alive.expired()) return;
                            self->ReportFailure("Failed to send add gifts request: ", error);
                            // One revert covers the whole merged entry and comes before the
                            // callbacks, so these see the profile and coins already put back. Each
                            // sender is then called once per receiver.
                            shared->revertAction.ApplyRevert();
                            for (const auto& sender : shared->senders) {
                              if (!sender.onFailed) continue;
                              const Packs packs = ToWirePacks(sender.giftPacks);
                              for (const ProfilePtr& receiver : shared->profiles)
                                if (receiver) sender.onFailed(receiver, packs);
                            }
                          });
    GameConfig* config = GameConfigOf();
    // A negative configured delay counts as 0, and so does an absent configuration.
    const double delay = config ? std::max(0.0f, config->giftsPoolDelay) : 0.0;
    co_await engine::WaitSeconds(delay);
  }
}

// The technical error goes to the log only; the player sees the localized text.
void GiftsController::ReportFailure(const std::string& logPrefix, const std::string& error) {
  Logg::LogError(logPrefix + error);
  const std::string text = LocalizationData::instance().GetString("error_sending_gift", "Can not send gift");
  // The error toast: the same plain notice the facade shows for other refused actions.
  if (_inGameNotificationController) _inGameNotificationController->CreateModerationErrorToast(text);
}

namespace {
// Stands in for a refusing server when DebugSwitches::giftsFail is set: the local changes stay
// visible for three seconds and are then undone by the usual failure path. The callback is taken
// by value so that it survives the wait.
template <class TRequest>
engine::Routine FailAfterTest(std::function<void(const std::string&)> onFailed) {
  co_await engine::WaitSeconds(3);
  if (onFailed) onFailed("test");
}
}  // namespace

// Each receiver gets the full list of packs, so a pack's count is per receiver: 3 gifts to 2
// receivers are 6 gifts. Only failure is handled, since on success the local changes simply stand.
void GiftsController::AddGiftsRequest(const std::vector<ProfilePtr>& profiles, const std::vector<GiftPack>& packs,
                                      bool isNoCheckingMoney, bool isFreeGiftAnswer, RequestFailed onFailed) {
  Network::SendGiftsRequest request;
  for (const ProfilePtr& p : profiles) {
    if (!p) continue;
    GiftReceiver receiver;
    receiver.receiverId = p->userId;
    for (const GiftPack& pack : packs) {
      GiftGoodsPack wire;
      wire.count = pack.count;
      wire.giftId = pack.gift.giftId;
      wire.isNoviceFreeGift = pack.isNoviceFree;
      receiver.gifts.push_back(std::move(wire));
    }
    request.receivers.push_back(std::move(receiver));
  }
  request.isFreeGiftAnswer = isFreeGiftAnswer;
  request.isMassGiftForGirl = isNoCheckingMoney;
  if (DebugSwitches::giftsFail) {
    Merovint::Utils::CoroutinesHost::StartCoroutine(FailAfterTest<Network::SendGiftsRequest>(std::move(onFailed)));
    return;
  }
  // This failure runs inside the call, before it returns, so callers must have made their local
  // changes and hold the undo by now.
  if (!_backendConnection) {
    if (onFailed) onFailed("No backend connection");
    return;
  }
  _backendConnection->SendServerRequestAsync<Network::SendGiftsRequest, Network::PaidAnswer>(
      std::move(request), nullptr, [onFailed](const std::string& error) {
        if (onFailed) onFailed(error);
      });
}

void GiftsController::AddCollectionsRequest(const ProfilePtr& profile, const Config::Collection& collection, int amount,
                                            RequestFailed onFailed) {
  Network::AddCollectionRequest request;
  // The callers reject a null profile, so the fallback id 0 is not reached from them.
  request.userId = profile ? profile->userId : 0;
  request.collectionId = collection.collectionId;
  request.count = amount;
  if (DebugSwitches::giftsFail) {
    Merovint::Utils::CoroutinesHost::StartCoroutine(FailAfterTest<Network::AddCollectionRequest>(std::move(onFailed)));
    return;
  }
  if (!_backendConnection) {
    if (onFailed) onFailed("No backend connection");
    return;
  }
  _backendConnection->SendServerRequestAsync<Network::AddCollectionRequest, Network::PaidAnswer>(
      std::move(request), nullptr, [onFailed](const std::string& error) {
        if (onFailed) onFailed(error);
      });
}

// On false, requiredCoinsAmount tells the reasons apart: 0 for an unknown gift or a zero amount,
// and the full price when the coins are short.
bool GiftsController::TrySendGift(const std::vector<ProfilePtr>& profiles, uint32_t giftId, uint32_t amount, bool isFreeGift,
                                  uint64_t& requiredCoinsAmount, const ProfileAmount& onWillBought,
                                  const ProfileAmount& onBought, const Failed& onFailed, bool isTutorial,
                                  bool isNoCheckingMoney, bool isFreeGiftAnswer) {
  const Config::Gift* gift = FindGift(giftId);
  if (!gift) {
    LogMissing(giftId);
    requiredCoinsAmount = 0;
    return false;
  }
  if (amount == 0) {
    requiredCoinsAmount = 0;
    return false;
  }
  const std::vector<GiftPack> packs{GiftPack{*gift, amount, isFreeGift, gift->cost}};
  size_t receivers = 0;
  for (const auto& p : profiles)
    if (p) ++receivers;
  // Example: a gift of cost 50, 3 times for 2 receivers, needs 300 coins. Null receivers are not
  // counted, and the full price is reported even for a free gift.
  requiredCoinsAmount = SaturatingMul(GetGiftsCost(packs), receivers);
  if (receivers == 0) return false;
  // A novice free gift is not charged later either, while isNoCheckingMoney skips just this test:
  // AddLocalGifts still takes what the balance holds, up to the price.
  if (!HasCoins(requiredCoinsAmount) && !isTutorial && !isFreeGift && !isNoCheckingMoney) return false;
  for (const auto& p : profiles)
    if (p && onWillBought) onWillBought(p, amount);
  if (!isTutorial) {
    PoolGifts(profiles, packs, onFailed, isNoCheckingMoney, isFreeGiftAnswer);
    StartSender();
  }
  for (const auto& p : profiles)
    if (p && onBought) onBought(p, amount);
  return true;
}

bool GiftsController::TrySendCollectionGift(const ProfilePtr& profile, const Config::Collection& collection, uint32_t amount,
                                            uint64_t& requiredCoinsAmount, const CollectionGiftCallback& onWillBought,
                                            const CollectionGiftCallback& onBought, const Failed& onFailed, bool isTutorial) {
  requiredCoinsAmount = 0;
  if (!profile || collection.gifts.empty() || amount == 0) return false;
  // GetGift picks the gift by the receiver's profile; when it names none, the first gift of the
  // collection is sent.
  const Config::CollectionGift* next = collection.GetGift(*profile);
  if (!next) next = &collection.gifts.front();
  const Config::Gift* gift = FindGift(next->giftId);
  if (!gift) {
    LogMissing(next->giftId);
    return false;
  }
  // Priced at the gift's own cost, not at the price listed in the collection.
  const std::vector<GiftPack> packs{GiftPack{*gift, amount, false, gift->cost}};
  requiredCoinsAmount = GetGiftsCost(packs);
  if (!isTutorial && !HasCoins(requiredCoinsAmount)) return false;
  if (onWillBought) onWillBought(collection, profile, gift->giftId, amount);
  if (!isTutorial) {
    PoolGifts({profile}, packs, onFailed, false, false);
    StartSender();
  }
  if (onBought) onBought(collection, profile, gift->giftId, amount);
  return true;
}

// Works out what the receiver lacks for one level, and its price. Example: a slot asks for 5, the
// receiver holds 3, and the gift costs 20, so the pack has 2 gifts and adds 40. Without a player
// record every slot is needed in full.
std::vector<GiftsController::GiftPack> GiftsController::GetRemainingCollectionGiftsPacks(
    const Config::Collection& collection, const Collection* playerCollection, uint64_t& cost) const {
  std::vector<GiftPack> packs;
  cost = 0;
  for (const Config::CollectionGift& slot : collection.gifts) {
    int64_t remaining = slot.count;
    if (playerCollection)
      for (const CollectionGift& held : playerCollection->gifts)
        if (held.id == slot.giftId) {
          remaining -= held.count;
          break;
        }
    // A receiver who holds more than the slot asks for needs none of it.
    if (remaining <= 0) continue;
    const Config::Gift* gift = FindGift(slot.giftId);
    if (!gift) {
      LogMissing(slot.giftId);
      // A gift without configuration is left out of both the packs and the price, so the remaining
      // ones can still be bought.
      continue;
    }
    // The request buys plain gifts, which the server prices at their own cost: the check and the
    // charge use that one price.
    const uint32_t unit = gift->cost;
    packs.push_back(GiftPack{*gift, static_cast<uint32_t>(std::min<int64_t>(remaining, UINT32_MAX)), false, unit});
    cost = SaturatingAdd(cost, SaturatingMul(uint64_t(remaining), unit));
  }
  return packs;
}

bool GiftsController::TrySendRemainingCollectionGifts(const ProfilePtr& profile, const Config::Collection& collection,
                                                      uint64_t& requiredCoinsAmount,
                                                      const CollectionPacksCallback& onWillBought,
                                                      const CollectionPacksCallback& onBought, const Failed& onFailed,
                                                      bool isTutorial) {
  requiredCoinsAmount = 0;
  if (!profile) return false;
  const std::vector<GiftPack> packs =
      GetRemainingCollectionGiftsPacks(collection, PlayerCollectionOf(*profile, collection.collectionId), requiredCoinsAmount);
  // Nothing is missing, or no missing gift is configured; the price is 0 then.
  if (packs.empty()) return false;
  if (!isTutorial && !HasCoins(requiredCoinsAmount)) return false;
  const Packs wire = ToWirePacks(packs);
  if (onWillBought) onWillBought(collection, profile, wire);
  if (!isTutorial) {
    PoolGifts({profile}, packs, onFailed, false, false);
    StartSender();
  }
  if (onBought) onBought(collection, profile, wire);
  return true;
}

bool GiftsController::TrySendCollections(const ProfilePtr& profile, const Config::Collection& collection, int amount,
                                         uint64_t& requiredCoinsAmount, const CollectionsCallback& onWillBought,
                                         const CollectionsCallback& onBought, const CollectionsFailed& onFailed,
                                         bool isTutorial) {
  requiredCoinsAmount = 0;
  if (!profile || amount <= 0) return false;
  // Whole levels cost the full level price at the collection's own prices; gifts the receiver
  // already holds do not lower it.
  requiredCoinsAmount = SaturatingMul(GiftsControllerLevelCost(collection), static_cast<uint64_t>(amount));
  if (!isTutorial && !HasCoins(requiredCoinsAmount)) return false;
  if (onWillBought) onWillBought(collection, profile, amount);
  // The tutorial sends nothing, so it changes nothing that would need an undo.
  if (!isTutorial) {
    Utils::RevertAction undo = profile->AddCollections(collection, static_cast<uint32_t>(amount)) + TakeCoins(requiredCoinsAmount);
    // Copies for the failure callback, because the caller's references may be gone when the answer
    // arrives.
    const ProfilePtr receiver = profile;
    const Config::Collection config = collection;
    std::weak_ptr<char> alive = _life;
    AddCollectionsRequest(profile, collection, amount, [this, alive, undo, receiver, config, amount, onFailed](const std::string& error) {
      if (alive.expired()) return;
      ReportFailure("Failed to send add collections request: ", error);
      undo.ApplyRevert();
      if (onFailed) onFailed(error, config, receiver, amount);
    });
  }
  if (onBought) onBought(collection, profile, amount);
  return true;
}

bool GiftsController::TrySendAllCollections(const ProfilePtr& profile, const Config::Collection& collection,
                                            uint64_t& requiredCoinsAmount, const AllCollectionsCallback& onWillBought,
                                            const AllCollectionsCallback& onBought, const AllCollectionsFailed& onFailed,
                                            bool isTutorial) {
  requiredCoinsAmount = 0;
  if (!profile) return false;
  const Collection* record = PlayerCollectionOf(*profile, collection.collectionId);
  // One level is left out because the missing gifts, bought separately below, complete it.
  // Example: with maxLevel 5 and a count of 1, 3 whole levels are bought beside them. Capping the
  // count keeps the subtraction within int.
  int levels = collection.maxLevel - 1 - (record ? static_cast<int>(std::min<uint32_t>(record->count, INT32_MAX)) : 0);
  if (levels < 0) levels = 0;
  uint64_t giftsCost = 0;
  const std::vector<GiftPack> packs = GetRemainingCollectionGiftsPacks(collection, record, giftsCost);
  const uint64_t levelsCost = SaturatingMul(GiftsControllerLevelCost(collection), static_cast<uint64_t>(levels));
  // The two parts use different prices: missing gifts at each gift's own cost, whole levels at the
  // collection's prices. The coin check covers both, so neither is bought alone for lack of coins.
  requiredCoinsAmount = SaturatingAdd(giftsCost, levelsCost);
  if (packs.empty() && levels == 0) return false;
  if (!isTutorial && !HasCoins(requiredCoinsAmount)) return false;
  // Packs and levels are fixed before any callback or local change, so record, which points into
  // the profile, is not read after the profile may have changed.
  const Packs wire = ToWirePacks(packs);
  if (onWillBought) onWillBought(collection, profile, wire, levels);
  if (!isTutorial) {
    // The two requests can fail independently, so each has its own undo with its own share of the
    // coins. The callback gets the packs and levels of the whole purchase whichever request
    // failed.
    const Utils::RevertAction giftsUndo = AddLocalGifts(profile, packs, false);
    Utils::RevertAction collectionsUndo;
    if (levels > 0)
      collectionsUndo = profile->AddCollections(collection, static_cast<uint32_t>(levels)) + TakeCoins(levelsCost);
    const ProfilePtr receiver = profile;
    const Config::Collection config = collection;
    std::weak_ptr<char> alive = _life;
    auto fail = [this, alive, receiver, config, wire, levels, onFailed](const char* prefix, const Utils::RevertAction& undo,
                                                                        const std::string& error) {
      if (alive.expired()) return;
      ReportFailure(prefix, error);
      undo.ApplyRevert();
      if (onFailed) onFailed(error, config, receiver, wire, levels);
    };
    if (!packs.empty())
      AddGiftsRequest({profile}, packs, false, false,
                      [fail, giftsUndo](const std::string& e) { fail("Failed to send add gifts request: ", giftsUndo, e); });
    if (levels > 0)
      AddCollectionsRequest(profile, collection, levels, [fail, collectionsUndo](const std::string& e) {
        fail("Failed to send add collections request: ", collectionsUndo, e);
      });
  }
  if (onBought) onBought(collection, profile, wire, levels);
  return true;
}

// Picks the list by the player's own gender and then by the receiver's. Before the profile has
// loaded the player counts as male; any gender other than male or female, on either side, gives no
// list.
std::optional<std::vector<uint32_t>> GiftsController::GetFreeGiftConfig(Gender targetSex) const {
  GameConfig* config = GameConfigOf();
  if (!config || !config->newbieGifts) return std::nullopt;
  const bool loaded = _playerStats && _playerStats->profile().userId != 0;
  const Gender own = loaded ? _playerStats->profile().gender : Gender::Male;
  const GameConfig::NewbieGiftsByReceiver* from = nullptr;
  if (own == Gender::Female) from = &config->newbieGifts->fromFemale;
  else if (own == Gender::Male) from = &config->newbieGifts->fromMale;
  if (!from) return std::nullopt;
  if (targetSex == Gender::Male) return from->toMale;
  if (targetSex == Gender::Female) return from->toFemale;
  return std::nullopt;
}

// Empties the pool without undoing local changes or calling the failure callbacks. Requests
// already sent keep theirs, since _life stays.
void GiftsController::Clear() {
  _pooledGiftsInfo.clear();
  // A sender waiting for its next slot finds its life gone and ends; the next send starts anew.
  _senderLife = std::make_shared<uint64_t>(0);
  // Can be cleared at once because the old sender leaves at its life check without touching the
  // flag, so it cannot switch off a sender started after this.
  _giftsPoolSenderCoroutine = false;
}

}  // namespace Vorl
