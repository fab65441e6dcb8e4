// The player's own changes to a profile: gifts booked with their points, hats and collections,
// league cups, tour points and settings, each with the undo that takes it back; the clan league
// values read from the signed-in player's state.
#include "net/records/LeagueRecords.h"
#include "net/records/Profile.h"

#include <algorithm>
#include <cmath>

#include "data/player/PlayerConfigSource.h"
#include "data/player/PlayerStats.h"
#include "data/player/RevertSequence.h"

namespace Vorl {

namespace {

// "current - amount" on an unsigned counter never wraps round.
uint64_t Minus(uint64_t current, uint64_t amount) { return current > amount ? current - amount : 0; }

// Lowers the counter by what was booked, stopping at 0: taking 8 back from 5 leaves 0.
template <class T>
void TakeBack(SyncCounter<T>& counter, uint64_t amount) {
  counter.SetLocal(Minus(counter.value(), amount));
}

Utils::RevertAction Combine(std::vector<Utils::RevertAction>& parts) { return UndoInReverse(std::move(parts)); }

// True only when the signed-in player is both sender and receiver; false while no own profile is
// there.
bool IsOwnSelfGift(const Profile& receiver, uint64_t senderId) {
  const Profile* own = PlayerStats::OwnProfile();
  return own && receiver.userId == own->userId && senderId == own->userId;
}

}  // namespace

namespace {
// A counter of the profile takes its new value, then tells its listeners.
template <class T, class TEvent>
void SetAndNotify(T& counter, T value, TEvent& changed) {
  // The value is stored before the event, so a listener that reads the counter sees the new one.
  counter = value;
  changed.Invoke();
}
}  // namespace

void Profile::SetVorlesCount(uint64_t value) { SetAndNotify(vorlesCount, value, onVorlesCountChanged); }
void Profile::SetGiftsCount(uint64_t value) { SetAndNotify(giftsCount, value, onGiftsCountChanged); }
void Profile::SetToDPointsCount(uint64_t value) { SetAndNotify(todPointsCount, value, onToDPointsCountChanged); }
void Profile::SetSpyPointsCount(uint64_t value) { SetAndNotify(spyPointsCount, value, onSpyPointsCountChanged); }
void Profile::SetCrystalCount(uint64_t value) { SetAndNotify(crystalCount, value, onCrystalCountChanged); }


uint64_t Profile::GetProductsAmount(ProductType type) const {
  for (const auto& p : products)
    if (p.type == type) return p.count;
  return 0;
}

uint32_t Profile::GetLeagueCupsCount(uint32_t leagueId) const {
  for (const auto& c : leagueCups)
    if (c.leagueId == leagueId) return c.count;
  return 0;
}

uint32_t Profile::GetSuperLeagueCupsCount(uint32_t leagueId) const {
  for (const auto& c : superLeagueCups)
    if (c.leagueId == leagueId) return c.count;
  return 0;
}

namespace {
// Null for another player's profile, or when the own state has no clan league; the three getters
// below then fall back to the values read with the profile.
const ClanLeagueData* OwnClanLeagueFor(const Profile& p) {
  const Profile* own = PlayerStats::OwnProfile();
  if (!own || own->userId != p.userId) return nullptr;
  return PlayerStats::OwnClanLeague();
}
}  // namespace

uint32_t Profile::GetClanLeagueId() const {
  const ClanLeagueData* league = OwnClanLeagueFor(*this);
  return league ? league->leagueId : clanLeagueId;
}
uint32_t Profile::GetClanLeagueExpire() const {
  const ClanLeagueData* league = OwnClanLeagueFor(*this);
  return league ? static_cast<uint32_t>(league->timeLeft) : clanLeagueExpire;
}
uint32_t Profile::GetClanPointsTotal() const {
  const ClanLeagueData* league = OwnClanLeagueFor(*this);
  if (!league) return clanPointsTotal;
  const float score = league->score.value();
  // Fractions are dropped, so 12.9 shows as 12. Zero and negative scores give 0, because
  // converting a negative float to an unsigned type is undefined.
  return score > 0 ? static_cast<uint32_t>(std::trunc(score)) : 0;
}

// Lets code that runs during a booking, such as an event listener, add its own undo to that
// booking. With no booking under way the undo is dropped.
void Profile::CollectUndo(const Utils::RevertAction& undo) {
  if (_undoCollector) _undoCollector->push_back(undo);
}

// ---- Gifts

Utils::RevertAction Profile::AddGifts(const Config::Gift& gift, int32_t amount, uint64_t senderId,
                                      Profile* statsProfile) {
  std::vector<Utils::RevertAction> undo;
  auto* previousCollector = _undoCollector;
  // From here on, listeners' undos land in this call's list. The earlier collector is remembered
  // so that a booking started inside another one hands it back afterwards.
  _undoCollector = &undo;
  const uint64_t count = amount > 0 ? static_cast<uint64_t>(amount) : 0;
  const uint32_t giftId = gift.giftId;

  SetGiftsCount(giftsCount + count);
  // A creation time of 0 marks the entry as booked here; the undo searches for that mark together
  // with the gift, sender and receiver.
  gifts.insert(gifts.begin(), Gift{giftId, senderId, userId, 0});

  // The pack goes before the first pack whose count is not greater than its own.
  GiftPack pack{static_cast<uint32_t>(count), giftId, false};
  if (auto it = std::find_if(giftPacks.begin(), giftPacks.end(), [&](const GiftPack& p) { return p.giftId == giftId; });
      it != giftPacks.end()) {
    // The pack is lifted out and inserted again to keep the largest count first. With counts 9, 5,
    // 2, adding 3 to the last makes it 5, and it lands ahead of the other 5: 9, 5, 5.
    pack = *it;
    pack.count += static_cast<uint32_t>(count);
    giftPacks.erase(it);
  }
  auto at = std::find_if(giftPacks.begin(), giftPacks.end(), [&](const GiftPack& p) { return p.count <= pack.count; });
  giftPacks.insert(at, pack);

  // Points.
  uint64_t p = 0;
  enum class PointsKind { None, Contest, League } kind = PointsKind::None;
  const auto coefficients = PlayerConfigSource::Current().giftPointsCoefficients();
  const bool selfGift = coefficients && IsOwnSelfGift(*this, senderId);
  // The sender is credited only when it is a different object and a different player, otherwise
  // one gift would count twice on the same profile.
  const bool creditSender = statsProfile && statsProfile != this && statsProfile->userId != userId;
  const double base = static_cast<double>(static_cast<uint64_t>(gift.points) * count);
  if (gift.isContestGift) {
    kind = PointsKind::Contest;
    const float factor = !coefficients ? 1.f
                         : selfGift   ? coefficients->selfGiftsContestPointsCoefficient
                                      : coefficients->giftsContestPointsCoefficient;
    // Points are cut to whole numbers after the factor: a 10-point gift sent 3 times has a base of
    // 30, and a factor of 0.25 gives 7.5, booked as 7. Without coefficients the factor is 1.
    const double v = std::trunc(static_cast<double>(factor) * static_cast<double>(static_cast<float>(base)));
    p = v > 0 ? static_cast<uint64_t>(v) : 0;
    contestPoints.SetLocal(contestPoints.value() + p);
    if (creditSender) statsProfile->contestPoints.SetLocal(statsProfile->contestPoints.value() + p);
  } else if (!gift.isClanGift) {
    kind = PointsKind::League;
    const float factor = !coefficients ? 1.f
                         : selfGift   ? coefficients->selfGiftsLeaguePointsCoefficient
                                      : coefficients->giftsLeaguePointsCoefficient;
    const double v = std::trunc(static_cast<double>(factor) * static_cast<double>(static_cast<float>(base)));
    p = v > 0 ? static_cast<uint64_t>(v) : 0;
    tourPoints.SetLocal(tourPoints.value() + p);
    points += p;
    if (creditSender) {
      statsProfile->tourPoints.SetLocal(statsProfile->tourPoints.value() + p);
      statsProfile->points += p;
    }
  }

  // The undo of the booking itself runs last, after the undo of its consequences.
  Utils::RevertAction booking([this, giftId, senderId, count, p, kind, creditSender, statsProfile] {
    if (kind == PointsKind::Contest) {
      TakeBack(contestPoints, p);
      if (creditSender) TakeBack(statsProfile->contestPoints, p);
    } else if (kind == PointsKind::League) {
      TakeBack(tourPoints, p);
      points = Minus(points, p);
      if (creditSender) {
        TakeBack(statsProfile->tourPoints, p);
        statsProfile->points = Minus(statsProfile->points, p);
      }
    }
    SetGiftsCount(Minus(giftsCount, count));
    auto entry = std::find_if(gifts.begin(), gifts.end(), [&](const Gift& g) {
      return g.giftId == giftId && g.senderId == senderId && g.receiverId == userId && g.created == 0;
    });
    if (entry != gifts.end()) gifts.erase(entry);
    auto packIt = std::find_if(giftPacks.begin(), giftPacks.end(), [&](const GiftPack& gp) { return gp.giftId == giftId; });
    if (packIt != giftPacks.end()) {
      // A pack holding no more than the booked count goes entirely, which also covers a pack this
      // gift created.
      if (packIt->count <= count) giftPacks.erase(packIt);
      else packIt->count -= static_cast<uint32_t>(count);
    }
  });

  CheckHat(giftId, undo);
  CheckCollectionGift(giftId, amount, undo);
  // Undos run from the back of the list, so the front position makes the booking's own undo the
  // last to run.
  undo.insert(undo.begin(), booking);
  // The collector points at a local list, so it has to be reset before this method returns.
  _undoCollector = previousCollector;
  return Combine(undo);
}

// Puts a received hat on at once, if the gift is a hat and the hats group has an item for it. The
// undo is added only when the hat is really worn afterwards.
void Profile::CheckHat(uint32_t giftId, std::vector<Utils::RevertAction>& undo) {
  auto& config = PlayerConfigSource::Current();
  const Config::Gift* gift = config.FindGift(giftId);
  if (!gift || !gift->isHat()) return;
  const Config::InventoryGroup* hats = config.hatsGroup();
  if (!hats || hats->items.empty()) return;
  const std::string plain = std::to_string(giftId);
  const InventoryItem* item = nullptr;
  for (const auto& i : hats->items)
    if (i.id == plain + "-1") {
      item = &i;
      break;
    }
  if (!item)
    for (const auto& i : hats->items)
      if (i.id == plain) {
        item = &i;
        break;
      }
  if (!item) return;
  // An animated hat being worn is not replaced by one that is not animated.
  if (isAnimatedActiveHat() && !item->isAnimated()) return;

  std::optional<ExpiredGood> previous;
  // Copied by value, because the switch below may change the good that `worn` points to.
  if (const ExpiredGood* worn = GetActiveHat()) previous = *worn;
  ExpiredGood hat(static_cast<const Artifact&>(*item));
  hat.isLocked = false;
  SwitchActiveGood(hat);
  // The truth-or-dare look may have kept the old hat: nothing to take back then.
  const ExpiredGood* now = GetActiveHat();
  if (!now || now->id != hat.id) return;
  undo.push_back(Utils::RevertAction([this, previous, hatId = hat.id] {
    const ExpiredGood* worn = GetActiveHat();
    // Taken off or changed since: the player's later choice stays.
    if (!worn || worn->id != hatId) return;
    if (previous) SwitchActiveGood(*previous);
    else DeactivateGood(Artifact::Type::Hats);
  }));
}

// The returned reference points into `collections` and is lost as soon as that vector grows, so
// callers finish with it before they fire events.
Collection& Profile::FindOrAddCollection(const Config::Collection& config, std::vector<Utils::RevertAction>& undo) {
  for (auto& c : collections)
    if (c.id == config.collectionId) return c;
  Collection created(config.collectionId);
  if (config.reward) created.reward = *config.reward;
  collections.push_back(std::move(created));
  // Added before the caller's own undo, so it runs after it and sees the counts already taken
  // back. Only then can it tell whether the collection is empty.
  undo.push_back(Utils::RevertAction([this, id = config.collectionId] {
    // A collection this change created goes with it once nothing is left in it.
    auto it = std::find_if(collections.begin(), collections.end(), [&](const Collection& c) { return c.id == id; });
    if (it == collections.end()) return;
    const bool empty = it->count == 0 && it->completed <= 0 &&
                       std::all_of(it->gifts.begin(), it->gifts.end(), [](const CollectionGift& g) { return g.count <= 0; });
    if (empty) collections.erase(it);
  }));
  return collections.back();
}

namespace {
// Points of one full set, each gift weighted by how many the set needs: 2 gifts of 10 and 1 of 30
// make 50. A negative sum counts as 0.
uint64_t CollectionPoints(const Config::Collection& config) {
  int64_t sum = 0;
  for (const auto& g : config.gifts) sum += static_cast<int64_t>(g.count) * g.points;
  return sum > 0 ? static_cast<uint64_t>(sum) : 0;
}
}  // namespace

// Books whole sets at once: `count` and the tour points rise, while `completed` and the single
// gifts stay untouched.
Utils::RevertAction Profile::AddCollections(const Config::Collection& collection, uint32_t amount) {
  std::vector<Utils::RevertAction> undo;
  auto* previousCollector = _undoCollector;
  _undoCollector = &undo;
  Collection& own = FindOrAddCollection(collection, undo);
  own.count += amount;
  const uint64_t tour = static_cast<uint64_t>(amount) * CollectionPoints(collection);
  tourPoints.SetLocal(tourPoints.value() + tour);
  const uint32_t id = collection.collectionId;
  // Looks the collection up by id, since a reference could have gone stale by the time the undo
  // runs.
  undo.push_back(Utils::RevertAction([this, id, amount, tour] {
    TakeBack(tourPoints, tour);
    for (auto& c : collections)
      if (c.id == id) {
        c.count = c.count > amount ? c.count - amount : 0;
        break;
      }
  }));
  // Fired while the collector is still set, so what listeners undo joins this action and runs
  // ahead of the undo above.
  onCollectionCompleted.Invoke(collection);
  _undoCollector = previousCollector;
  return Combine(undo);
}

// Counts the gift towards its collection, turns full sets into completed ones, then tells the
// listeners. Does nothing when no collection matches the gift for this player's gender.
void Profile::CheckCollectionGift(uint32_t giftId, int32_t amount, std::vector<Utils::RevertAction>& undo) {
  auto& config = PlayerConfigSource::Current();
  if (!config.hasCollections()) return;
  const Config::Collection* collection = config.FindCollectionByGiftId(giftId, gender);
  if (!collection) return;
  const Config::Collection configCopy = *collection;
  Collection& own = FindOrAddCollection(configCopy, undo);
  // Taken before the gift's entry is added, so the undo can tell an entry that was there from one
  // this gift created.
  const Collection before = own;
  CollectionGift* received = own.FindGift(giftId);
  if (!received) {
    own.gifts.push_back(CollectionGift{giftId, 0});
    received = &own.gifts.back();
  }
  received->count += amount;

  auto setComplete = [&] {
    // A collection without slots is never complete; the loop over no slots would otherwise report
    // it as full.
    if (configCopy.gifts.empty()) return false;
    for (const auto& slot : configCopy.gifts) {
      const CollectionGift* g = own.FindGift(slot.giftId);
      if (!g || g->count < slot.count) return false;
    }
    return true;
  };
  // A slot needing 0 gifts would complete sets for ever.
  const bool bounded = std::any_of(configCopy.gifts.begin(), configCopy.gifts.end(), [](const auto& s) { return s.count > 0; });
  std::vector<Config::Collection> completedSets;
  // One booking can complete several sets. With slots A needing 2 and B needing 1, holdings of A 4
  // and B 1 plus one more B run the loop twice: A goes 4, 2, 0 and B goes 2, 1, 0.
  while (bounded && setComplete()) {
    // `FindGift` cannot return null here, as `setComplete` has just found an entry for every slot.
    for (const auto& slot : configCopy.gifts) own.FindGift(slot.giftId)->count -= slot.count;
    own.count += 1;
    own.completed += 1;
    completedSets.push_back(configCopy);
  }
  const Collection after = own;
  // The progress goes back by exactly what this gift changed, whatever happened in between.
  undo.push_back(Utils::RevertAction([this, id = own.id, before, after] {
    auto it = std::find_if(collections.begin(), collections.end(), [&](const Collection& c) { return c.id == id; });
    if (it == collections.end()) return;
    const uint32_t addedSets = after.count - before.count;
    it->count = it->count > addedSets ? it->count - addedSets : 0;
    it->completed -= after.completed - before.completed;
    if (it->completed < 0) it->completed = 0;
    for (const auto& g : after.gifts) {
      const CollectionGift* old = before.FindGift(g.id);
      // Negative when completed sets used up more than came in. In the example above A went from 4
      // to 0, so delta is -4 and subtracting it gives the 4 back.
      const int32_t delta = g.count - (old ? old->count : 0);
      if (CollectionGift* current = it->FindGift(g.id)) {
        current->count -= delta;
        if (current->count < 0) current->count = 0;
      }
    }
    // Entries that this gift introduced disappear once they are back at 0; older ones stay even at
    // 0.
    std::erase_if(it->gifts, [&](const CollectionGift& g) { return g.count == 0 && !before.FindGift(g.id); });
  }));
  // Taken after the sets were deducted, so listeners get the remaining count, not the received
  // one.
  const CollectionGift receivedCopy = *own.FindGift(giftId);
  // The profile is final before the first event, and only copies are used from here on: a listener
  // that adds a collection may move the vector and leave `own` dangling. Each completed set gets
  // its own event, ahead of the general change.
  for (const auto& set : completedSets) onCollectionCompleted.Invoke(set);
  const Collection ownCopy = after;
  onCollectionChanged.Invoke(ownCopy, receivedCopy, configCopy);
}

// The undo subtracts the same count again and removes the entry at 0: 3 cups plus 2 make 5 and go
// back to 3, while a league first added here vanishes.
Utils::RevertAction Profile::AddLeagueCup(uint32_t leagueId, uint32_t count) {
  auto it = std::find_if(leagueCups.begin(), leagueCups.end(), [&](const LeagueCup& c) { return c.leagueId == leagueId; });
  if (it != leagueCups.end()) it->count += count;
  else leagueCups.push_back(LeagueCup(leagueId, count));
  return Utils::RevertAction([this, leagueId, count] {
    auto cup = std::find_if(leagueCups.begin(), leagueCups.end(), [&](const LeagueCup& c) { return c.leagueId == leagueId; });
    if (cup == leagueCups.end()) return;
    cup->count = cup->count > count ? cup->count - count : 0;
    if (cup->count == 0) leagueCups.erase(cup);
  });
}

Utils::RevertAction Profile::ResetTourPoints() {
  const uint64_t remembered = tourPoints.value();
  tourPoints.SetLocal(0);
  // Puts back the remembered total itself, not a difference as the gift undo does.
  return Utils::RevertAction([this, remembered] { tourPoints.SetLocal(remembered); });
}

void Profile::UpdateWithSettings(const ProfileSettingsData& settings) {
  firstName = settings.firstName;
  gender = settings.gender;
  // Has to come before `birthday` is overwritten, or the two would always be equal and the age
  // would never follow. An age of 0 or less keeps the present one.
  if (settings.birthday != birthday && settings.age > 0) age = settings.age;
  birthday = settings.birthday;
  isAgeHidden = settings.isAgeHidden;
  // Settings that carry no push list leave the present one in place.
  if (settings.pushSettings) pushSettings = *settings.pushSettings;
  isCityHidden = settings.isCityHidden;
  privacyReceiveMessages = settings.privacyReceiveMessages;
}

void Profile::SetMatch(bool value) {
  // A profile may come without this data, so it is created on first use.
  if (!tod) tod = std::make_shared<ToDProfileData>();
  tod->isMatch = value;
}

}  // namespace Vorl
