/*
 * Holds the signed-in player's state and keeps it in step with three sources: the loaded user
 * record, the status that comes with server answers, and local changes made ahead of the server.
 * Load and Reset replace the contents of the profile object but not the object itself, so hooks
 * and pointers to it stay good. Local product changes hand back an undo for the case that the
 * server refuses them. Slow work, such as league loads, the VIP check and presence sampling, runs
 * in routines. TakeSessionStart has to come before Load, which reads its new-player flag.
 */
#include "data/player/PlayerStats.h"


#include <limits>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordImpl.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/DateUtils.h"
#include "data/player/ContestStats.h"
#include "data/player/Inventory.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerConfigSource.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "net/records/Profile.h"
#include "data/player/ProfileUpdateService.h"
#include "net/records/RewardRecords.h"
#include "data/player/SocialStores.h"
#include "data/player/Tasks.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/backend/ServerRecords.h"
#include "net/backend/UrlRequest.h"
#include "net/records/MessagesRecords.h"

namespace Vorl {

namespace {

// The store in use, returned by reference so that callers can also set it. Null until OnCreated
// and again after the store is destroyed, which is why the static getters can return null.
PlayerStats*& LiveStore() {
  static PlayerStats* store = nullptr;
  return store;
}

// Stops at zero where unsigned subtraction would wrap: 5 minus 8 gives 0.
uint64_t PlayerStatsMinus(uint64_t current, uint64_t amount) { return current > amount ? current - amount : 0; }
// The limit is tested before adding, since the sum itself could wrap; an amount that does not fit
// gives the largest value.
uint64_t PlayerStatsPlus(uint64_t current, uint64_t amount) {
  return current > std::numeric_limits<uint64_t>::max() - amount ? std::numeric_limits<uint64_t>::max() : current + amount;
}

uint64_t PlayerStatsUnixNow() { return Utils::DateUtils::TimeNowUnixTimestamp(); }

// The user record's black list, when it has one.
struct BlackListMember {
  // Optional, to tell a record without the list from one with an empty list: only the latter
  // empties the stored black list.
  std::optional<std::vector<uint64_t>> black_list;
};
VORL_RECORD(BlackListMember, VORL_FIELD(black_list))
VORL_RECORD_IMPL(BlackListMember)

// The registration time is kept per account as whole Unix seconds: a text of the device culture
// would not read back after a change of the device language, and one key for every account would
// give a second account the first one's date.
std::string RegisteredTimeKey(uint64_t userId) { return "registeredTime." + std::to_string(userId); }

}  // namespace

PlayerStats::PlayerStats()
    : _profile(std::make_shared<Profile>()),
      _registeredTime(Utils::DateTime::FromUnixSeconds(0)),
      _inventory(std::make_unique<Inventory>()),
      _effectsInventory(Utils::MakeOwned<EffectsInventory>()),
      _tasks(Utils::MakeOwned<Tasks>()),
      _contacts(Utils::MakeOwned<Contacts>()),
      _blackList(Utils::MakeOwned<BlackList>()),
      _guests(Utils::MakeOwned<Guests>()),
      _dialogsContent(Utils::MakeOwned<Dialogs>()),
      _league(Utils::MakeOwned<League>()),
      _clanLeague(Utils::MakeOwned<ClanLeagueData>()),
      _contestStats(Utils::MakeOwned<ContestStats>()),
      _albums(Utils::MakeOwned<AlbumsStats>()) {}

PlayerStats::~PlayerStats() {
  // Cleared only if this store is still the live one, so that the late end of an old store does
  // not unhook its successor.
  if (LiveStore() == this) LiveStore() = nullptr;
}

Profile* PlayerStats::OwnProfile() {
  PlayerStats* s = LiveStore();
  return s ? s->_profile.get() : nullptr;
}

const ClanLeagueData* PlayerStats::OwnClanLeague() {
  PlayerStats* s = LiveStore();
  return s ? s->_clanLeague.get() : nullptr;
}

PlayerStats* PlayerStats::Current() { return LiveStore(); }

void PlayerStats::OnCreated() {
  LiveStore() = this;
  Merovint::Utils::ReadOnlySingletonComponent<PlayerStats, PlayerStatsReadOnly>::OnCreated();
  _leaguesStats.SetValue(nullptr);
  clan.reset();
  WireProfile();
  RegisterEventListeners();
}

void PlayerStats::OnDestroying() {
  if (LiveStore() == this) LiveStore() = nullptr;
}

void PlayerStats::WireProfile() {
  // The profile object stays for the life of the store (loads give it new contents), so its two
  // hooks are attached once.
  if (_profileWired) return;
  _profileWired = true;
  _profile->onCollectionCompleted.Add(Utils::Delegate<void(const Config::Collection&)>(
      this, &PlayerStats::OnProfileCollectionCompleted));
  _profile->onVorlesCountChanged.Add(Utils::Action(this, &PlayerStats::UpdateLeagueStatusAfterVorl));
}

void PlayerStats::SetupDependencies(Network::BackendConnection* backend, ProfileUpdateService* profileUpdateService,
                                    IInventoryItemActions* inventoryController) {
  _backend = backend;
  _inventoryController = inventoryController;
  if (profileUpdateService)
    profileUpdateService->onProfileCompletionUpdate.Add(
        Utils::Delegate<void(const Network::Events::ProfileCompletionState&)>(this, &PlayerStats::OnProfileCompletionUpdate));
  SetupDependenciesLocal();
}

// Kept apart from SetupDependencies because Reset needs it as well: it puts new objects in place
// of the old ones, and those know no backend yet.
void PlayerStats::SetupDependenciesLocal() {
  _tasks->SetupDependencies(_backend);
  _contacts->SetupDependencies(_backend);
  _blackList->SetupDependencies(_backend);
  _league->SetupDependencies(_backend, this);
  _clanLeague->SetupDependencies(_backend, this);
  _albums->SetupDependencies(_backend);
}

// ---- Load and reset

bool PlayerStats::Load(const std::string& profileJson, std::string* error) {
  _referenceTime = Utils::DateTime::Now();
  // Everything is read into a separate profile and copied over only after the last check, so a
  // failed load leaves the current profile as it was.
  Profile fresh;
  {
    // A bad value costs only itself (logged, the member keeps its default); a text that is no
    // user record at all fails the load.
    std::string readError;
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (!Records::ParseJsonText(profileJson, parser, root, readError)) {
      if (error) *error = readError;
      return false;
    }
    std::vector<Records::ReadError> faults;
    const size_t count = Records::ReadJsonElement(root, fresh, faults);
    if (!Network::UrlRequestDetail::LogReadErrors(faults, count, {}, &readError)) {
      if (error) *error = readError;
      return false;
    }
  }
  try {
    fresh.OnDeserialized();
  } catch (const std::exception& e) {
    // A throw from OnDeserialized becomes an ordinary load failure with its text in error.
    if (error) *error = e.what();
    return false;
  }
  *_profile = fresh;

  BlackListMember blackList;
  std::string ignored;
  // The same text is read a second time, just for the black list. A failure here does not fail the
  // load, as the profile has already been accepted; the list then stays as it is.
  if (Records::ReadJson(profileJson, blackList, ignored) && blackList.black_list)
    _blackList->usersIds = *blackList.black_list;

  const std::string key = RegisteredTimeKey(_profile->userId);
  // For a new account the present moment becomes the registration time and is stored; for others
  // the stored time is read back, if this device has one.
  if (isNewPlayer) {
    _registeredTime = Utils::DateTime::UtcNow();
    engine::Preferences::SetString(key, std::to_string(_registeredTime.ClockSeconds()));
  } else if (engine::Preferences::HasKey(key)) {
    const std::string text = engine::Preferences::GetString(key, "");
    int64_t seconds = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text has to be a number: "1700000000" is taken, while "1700000000x" stops before
    // the end and is ignored.
    if (!text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size())
      _registeredTime = Utils::DateTime::FromUnixSeconds(seconds);
  }
  // Raised last, so listeners find the black list and registration time already loaded too.
  onProfileChanged.Invoke(_profile->readOnly());
  return true;
}

void PlayerStats::Reset() {
  // The fields and sub-objects go back to their starting values first, and only then is the
  // profile event raised, so a listener does not meet the former account's data halfway through.
  _referenceTime = Utils::DateTime::Now();
  *_profile = Profile();
  _roomId = 0;
  _money.Replace(0);
  _guestCount = 0;
  _state = RoomStatus::None;
  _isSuperVip = false;
  _unreadMessageCount = _unreadMessageCountWard = 0;
  _unreadMessagesIncrement = _unreadMessagesIncrementWard = 0;
  adPointsAvailable.clear();

  _contacts->Reset();
  _blackList->Reset();
  _guests->Reset();
  _dialogsContent->Reset();
  _tasks->Reset();
  _inventory->Reset();
  _clanLeague->Reset();

  dialogsInfo.clear();
  _leaguesStats.SetValue(nullptr);

  *_effectsInventory = EffectsInventory();
  // A fresh league without a tour: no end is scheduled for it.
  Merovint::Utils::CoroutinesHost::PreventDelayedInvoke(Utils::Action(_league.get(), &League::Finish));
  *_league = League();
  *_clanLeague = ClanLeagueData();
  _tasks->tasks.clear();
  *_contestStats = ContestStats();
  stickersBoosters.reset();
  userInfo = Config::UserInfo();

  // The league objects assigned above are new and have lost their backend and their link to this
  // store, so the wiring is repeated before the event lets anyone use them.
  SetupDependenciesLocal();
  onProfileChanged.Invoke(_profile->readOnly());
  // Also stops the sampling routine, which would otherwise go on adding rooms to the emptied map.
  ClearPresenceStatus();
}

void PlayerStats::InjectSocialUserData(uint64_t userId, const SocialNetworkUser& user) {
  // Overwrites just these fields and leaves the rest of the profile alone. No profile event is
  // raised, so a caller that needs one has to see to it.
  _profile->userId = userId;
  _profile->firstName = user.name;
  _profile->photo = std::make_shared<UserPhoto>(user.avatarUrl);
  _profile->socialId = user.socialId;
  _profile->age = user.age;
  _profile->gender = user.sex;
}

void PlayerStats::CacheLeagues(std::vector<LeagueSubgroup> groups, std::vector<LeagueBenefit> benefits,
                               std::shared_ptr<HallOfFameTop> top,
                               std::shared_ptr<VorlPassPointsReward> passPointsReward) {
  // A new object is filled completely and published in one step at the end, so observers of
  // _leaguesStats do not see groups without their benefits.
  auto stats = std::make_shared<LeaguesStats>();
  stats->leagueGroups = std::move(groups);
  stats->leagueBenefits = std::move(benefits);
  stats->hallOfFameTop = std::move(top);
  stats->passPointsReward = std::move(passPointsReward);
  _leaguesStats.SetValue(stats);
}

void PlayerStats::UpdateLeagueStatus() {
  // Started and left to run: nobody here waits for the result or reads the progress object.
  auto progress = std::make_shared<Merovint::Utils::ProgressState>();
  Merovint::Utils::CoroutinesHost::StartCoroutine(_league->UpdateLeagueStatus(progress));
}

// ---- The status of every answer

void PlayerStats::TakeSessionStart(const Network::SessionStartResponse& response) {
  // Load depends on this flag to choose between storing a new registration time and reading the
  // old one.
  isNewPlayer = response.isNew;
  isNeedSex = response.isNeedSex;
  isLoadFullOptions = response.isLoadFullOptions;
  isLowAge = response.isLowAge;
  isNeedChooseGame = response.isNeedChooseGame;
}

void PlayerStats::UpdateState(const std::optional<Network::ServerResponseUserStatus>& status) {
  // An answer without a status changes nothing.
  if (!status) return;
  // The old totals are read first because the lines below overwrite the counts they are made of.
  const int32_t oldTotal = totalUnreadMessageCount();
  const int32_t oldTotalWard = totalUnreadMessageCountWard();
  _roomId = status->roomId;
  _state = status->state;
  _unreadMessageCount = status->totalUnreadedMessageCount;
  _unreadMessageCountWard = status->totalUnreadedMessageCountWard;
  // The server's counts take the place of the local increments; keeping both would count a message
  // twice once the server knows it.
  _unreadMessagesIncrement = _unreadMessagesIncrementWard = 0;
  if (oldTotal != _unreadMessageCount || oldTotalWard != _unreadMessageCountWard) onTotalUnreadMessagesChanged.Invoke();

  // Set as the server's word, unlike the SetLocal calls of AddProduct and TakeCoins, which run
  // ahead of it.
  _money.SetRemote(status->money);

  if (_guestCount != status->guestCount) {
    _guestCount = status->guestCount;
    onGuestCountChanged.Invoke(static_cast<uint64_t>(_guestCount));
  }

  const uint64_t oldFinish = _superVipFinishTime;
  UpdateVipState(status->superVip, status->superVipFinishTime);
  // Only a moved finish time raises the event; a change of the VIP flag alone does not.
  if (_superVipFinishTime != oldFinish) onVipTimeChanged.Invoke();
}

void PlayerStats::OnRoomLeft() {
  // Set at once, without waiting for the server; the next status overwrites both values.
  _state = RoomStatus::Meta;
  _roomId = 0;
}

void PlayerStats::UpdateVipState(bool isSuperVip, uint64_t finishTime) {
  _isSuperVip = isSuperVip;
  _superVipFinishTime = finishTime;
  // A check still waiting needs no stop here: when it wakes it finds the flag false and ends.
  if (!_isSuperVip) return;
  // The old check sleeps until the old finish time, so it is replaced by one that uses the new
  // time.
  if (_superVipCheck.IsRunning()) StopRoutine(_superVipCheck);
  _superVipCheck = StartRoutine(CheckSuperVipState());
}

engine::Routine PlayerStats::CheckSuperVipState() {
  while (_isSuperVip) {
    const uint64_t now = PlayerStatsUnixNow();
    // Tested before the subtraction below, which is unsigned and would wrap for a time already
    // past.
    if (now >= _superVipFinishTime) break;
    // Sleeps for the whole remainder at once, then looks at the clock again: with the finish at
    // 1000 and now 940 it waits 60 seconds and leaves the loop if the clock says 1000 or more.
    co_await engine::WaitRealSeconds(static_cast<double>(_superVipFinishTime - now));
  }
  _isSuperVip = false;
}

// ---- Presence

std::string PlayerStats::PresenceStatusJson() const {
  // Room 12 at offset 0 and no room at offset 5 give {"0":12,"5":0}; with no samples the result is
  // {}.
  std::string json = "{";
  bool first = true;
  for (const auto& [offset, room] : _presenceStatus) {
    if (!first) json += ",";
    first = false;
    json += "\"" + std::to_string(offset) + "\":" + std::to_string(room);
  }
  return json + "}";
}

void PlayerStats::RestartPresenceStatus() {
  // The running cycle has to stop before a new one starts, or both would write into the same map.
  // Offsets count from this restart.
  ClearPresenceStatus();
  _presenceCycle = StartRoutine(PresenceStatusCycle());
}

void PlayerStats::ClearPresenceStatus() {
  _presenceStatus.clear();
  if (_presenceCycle.IsRunning()) StopRoutine(_presenceCycle);
}

engine::Routine PlayerStats::PresenceStatusCycle() {
  // Used when the connection settings do not exist yet.
  float delay = 60;
  if (Network::BackendConnectionSettings::hasInstance())
    delay = Network::BackendConnectionSettings::instance()->socketPingDelay;
  const int32_t period = static_cast<int32_t>(std::nearbyint(static_cast<double>(delay)));
  // One sample every 5 seconds for one ping period: a period of 60 gives 12 samples, at offsets 0
  // to 55. The cycle then ends, and sampling resumes only with the next restart.
  for (int32_t offset = 0; offset < period; offset += 5) {
    const auto& source = PlayerConfigSource::Current();
    // Room 0 stands for a moment when the room screen was not the current one.
    const int32_t room = source.isRoomScreenCurrent() ? source.currentRoomId() : 0;
    _presenceStatus.try_emplace(offset, room);
    co_await engine::WaitSeconds(5.0);
  }
}

// ---- Counters, settings and profile edits

void PlayerStats::IncrementUnreadMessageCount(bool isWard) {
  // Counted apart from the server's numbers, so that the next status can drop the increments
  // without touching the counts.
  if (isWard) ++_unreadMessagesIncrementWard;
  else ++_unreadMessagesIncrement;
  onTotalUnreadMessagesChanged.Invoke();
}

void PlayerStats::UpdateMuteSoundsSetting(bool muted) {
  engine::Preferences::SetInt("isSoundOff", muted ? 1 : 0);
  onMuteSoundSettingsChanged.Invoke(muted);
}

void PlayerStats::UpdateProfileWithSettings(const ProfileSettingsData& settings) {
  _profile->UpdateWithSettings(settings);
  onProfileChanged.Invoke(_profile->readOnly());
}

void PlayerStats::UpdateProfileAbout(const std::string& text) {
  _profile->about = text;
  onProfileChanged.Invoke(_profile->readOnly());
}

void PlayerStats::UpdateProfilePhoto(std::shared_ptr<UserPhoto> photo) {
  _profile->photo = std::move(photo);
  onProfileChanged.Invoke(_profile->readOnly());
}

void PlayerStats::UpdateProfileFacts(const std::vector<UserFactModel>& facts, bool silent) {
  // The facts are stored either way; silent only holds back the event.
  _profile->facts = facts;
  if (!silent) onProfileChanged.Invoke(_profile->readOnly());
}

void PlayerStats::OnProfileUpdated(const ShortProfile& data) {
  // Updates about other users arrive here too and are passed over. No event is raised from here.
  if (data.userId == _profile->userId) _profile->SetProfileData(data);
}

void PlayerStats::OnInventoryActivated(uint64_t userId, const ExpiredGood& good) {
  if (userId == _profile->userId) _profile->SwitchActiveGood(good);
}

void PlayerStats::OnInventoryDeactivated(uint64_t userId, Artifact::Type type) {
  if (userId == _profile->userId) _profile->DeactivateGood(type);
}

bool PlayerStats::isMeRoomOwner() const { return PlayerConfigSource::Current().isMeRoomOwner(); }
bool PlayerStats::isRoomEntertainer() const { return PlayerConfigSource::Current().isRoomEntertainer(); }

// ---- Clan hooks

void PlayerStats::TryUpdateClanId(int32_t clanId) { _profile->clanId = clanId; }

void PlayerStats::TryUpdateClanData(int32_t clanId, std::shared_ptr<ClanData> data, int32_t iconId,
                                    const std::string& name, float points) {
  // Data of a clan other than the player's present one is dropped, for example an answer that
  // arrives after a change of clan. The profile's clan id must therefore be set before this call.
  if (_profile->clanId != clanId) return;
  clan = std::move(data);
  _profile->clanIconId = iconId;
  _profile->clanName = name;
  _clanLeague->score.SetRemote(points);
}

void PlayerStats::TryUpdateClubLeague(const ShortProfile& joined) {
  if (joined.userId != _profile->userId) return;
  // The id is set before the load starts, so the routine already finds the new clan in the
  // profile.
  _profile->clanId = joined.clanId;
  auto progress = std::make_shared<Merovint::Utils::ProgressState>();
  Merovint::Utils::CoroutinesHost::StartCoroutine(progress->SafeContinue(_clanLeague->LoadClubLeague(progress)));
}

void PlayerStats::OnUserCreatedClan(int32_t clanId, int32_t emblemId, const std::string& clanName) {
  // Id, emblem and name are known locally, so the profile shows the new clan while its league is
  // still loading.
  _profile->clanId = clanId;
  _profile->clanIconId = emblemId;
  _profile->clanName = clanName;
  auto progress = std::make_shared<Merovint::Utils::ProgressState>();
  Merovint::Utils::CoroutinesHost::StartCoroutine(progress->SafeContinue(_clanLeague->LoadClubLeague(progress)));
}

void PlayerStats::OnUserLeftClan(uint64_t userId, bool) {
  if (userId != _profile->userId) {
    // The own clan's record stays true to its members: one who left is offered to no one (the
    // owner's hand-over lists them) until the record is loaded again.
    if (!clan) return;
    auto& users = clan->users;
    const auto before = users.size();
    std::erase_if(users, [userId](const std::shared_ptr<Profile>& member) { return member && member->userId == userId; });
    // The count is matched to the list only when someone was really removed; an unknown user
    // leaves it alone.
    if (users.size() != before) clan->usersCount = static_cast<int32_t>(users.size());
    return;
  }
  // The player has left: the score, the league status, the clan record and the profile's clan
  // fields are all cleared, so that none of them still points to the old clan.
  _clanLeague->score.SetRemote(0);
  _clanLeague->SetNewStatus(ClanLeagueStatus::haventClan);
  clan.reset();
  _profile->clanId = 0;
  _profile->clanIconId = 0;
  _profile->clanName.clear();
}

void PlayerStats::OnClanInviteUpdated(uint64_t senderId, uint32_t clanId, InviteState state) {
  _dialogsContent->TryUpdateClanInviteMessage(senderId, clanId, state);
}

// ---- Profile hooks

void PlayerStats::OnPhotoGalleryUpdated(const std::string& originalUrl) {
  auto& gallery = _profile->photoGallery;
  // Compared by original address, so a photo reported twice is kept once and raises no second
  // event.
  if (std::any_of(gallery.begin(), gallery.end(), [&](const UserPhoto& p) { return p.EqualsOriginal(originalUrl); }))
    return;
  // The newest photo goes to the front.
  gallery.insert(gallery.begin(), UserPhoto(originalUrl));
  onPhotoGalleryUpdated.Invoke();
}

void PlayerStats::OnProfileCompletionUpdate(const Network::Events::ProfileCompletionState& state) {
  // The profile keeps its own copy, since the event's object is only borrowed for the call.
  _profile->profileCompletionState = std::make_shared<Network::Events::ProfileCompletionState>(state);
  onProfileCompletionUpdate.Invoke(state);
}

void PlayerStats::OnProfileCollectionCompleted(const Config::Collection& collection) {
  if (!collection.reward) return;
  // The level is the profile's count for this collection, or 0 if it has no entry.
  uint32_t level = 0;
  for (const auto& c : _profile->collections)
    if (c.id == collection.collectionId) level = c.count;
  const EstimatedGood reward = *collection.reward;
  // A copy, not the pointer: SwitchActiveGood below changes the profile the pointer leads into,
  // and the undo may run much later.
  std::optional<ExpiredGood> wornBefore;
  if (const ExpiredGood* worn = _profile->GetActiveItem(reward.type)) wornBefore = *worn;

  const std::optional<GoodAddition> added = _inventory->AddEstimatedGood(reward);
  _profile->SwitchActiveGood(ExpiredGood(reward, level));

  // The set reward belongs to the booking that completed the set: its undo takes it back, and
  // only it (goods the bag got meanwhile stay).
  _profile->CollectUndo(Utils::RevertAction([this, type = reward.type, added, wornBefore, id = reward.id] {
    if (added) _inventory->TakeBack(*added);
    const ExpiredGood* worn = _profile->GetActiveItem(type);
    // The worn item goes back only while the reward is still the one worn. If the player has put
    // on something else since, that choice stays, though the bag still gives the reward back.
    if (!worn || worn->id != id) return;
    if (wornBefore) _profile->SwitchActiveGood(*wornBefore);
    else _profile->DeactivateGood(type);
  }));
}

void PlayerStats::UpdateLeagueStatusAfterVorl() {
  // Equal, not at least, so that further vorles do not ask again: with a minimum of 10, a count of
  // 10 asks and 11 does not.
  if (_profile->vorlesCount == PlayerConfigSource::Current().minVorlesForLeagues()) UpdateLeagueStatus();
}

// ---- Products

Utils::RevertAction PlayerStats::AddProduct(ProductType type, uint64_t amount) {
  // Coins and the three kinds of points have fields of their own and return from this switch.
  // Other types go on to the feature counters and then to the profile's product list.
  switch (type) {
    case ProductType::Coins: {
      // Taken before the local change and handed to WithdrawLocal with the undo. The undo holds
      // the store weakly, so it does nothing once the store is gone.
      const uint64_t words = _money.serverWords();
      _money.SetLocal(PlayerStatsPlus(_money.value(), amount));
      return Utils::RevertAction([held = weak<PlayerStats>(), words, amount] {
        if (PlayerStats* s = held.get()) s->_money.WithdrawLocal(words, [amount](uint64_t v) { return PlayerStatsMinus(v, amount); });
      });
    }
    case ProductType::LeaguePoints:
      _profile->points += amount;
      onProductChanged.Invoke(type, _profile->points);
      // The undo stops at zero, as the points may have dropped in the meantime, and it raises no
      // event.
      return Utils::RevertAction([this, amount] { _profile->points = PlayerStatsMinus(_profile->points, amount); });
    case ProductType::ContestPoints:
      _profile->contestPoints.SetLocal(_profile->contestPoints.value() + amount);
      onProductChanged.Invoke(type, _profile->contestPoints.value());
      return Utils::RevertAction(
          [this, amount] { _profile->contestPoints.SetLocal(PlayerStatsMinus(_profile->contestPoints.value(), amount)); });
    case ProductType::ClanPoints: {
      _profile->clanPoints += static_cast<float>(amount);
      const float points = _profile->clanPoints;
      // The event carries a whole number, so 12.7 is reported as 12. Zero and below are reported
      // as 0, because a negative float has no valid conversion to an unsigned type.
      onProductChanged.Invoke(type, points > 0 ? static_cast<uint64_t>(std::trunc(points)) : 0);
      return Utils::RevertAction([this, amount] {
        _profile->clanPoints -= static_cast<float>(amount);
        if (_profile->clanPoints < 0) _profile->clanPoints = 0;
      });
    }
    default: break;
  }
  auto& source = PlayerConfigSource::Current();
  switch (type) {
    case ProductType::Food: source.AddPetFood(amount); break;
    case ProductType::EventCurrency: source.AddEventCurrency(amount); break;
    case ProductType::HelixTry: source.AddHelixTries(amount); break;
    case ProductType::EnergyStg: source.AddStoryEnergy(amount); break;
    case ProductType::CarromToken:
      // No answer means mini-games are off, so there is no token amount to report.
      if (auto tokens = source.AddCarromTokens(amount)) onProductChanged.Invoke(type, *tokens);
      break;
    default: break;
  }
  // Types that fed a feature above are booked here as well, so the list and the feature both hold
  // the amount.
  auto& products = _profile->products;
  auto it = std::find_if(products.begin(), products.end(), [&](const Products& p) { return p.type == type; });
  if (it != products.end()) {
    it->count += amount;
    onProductChanged.Invoke(type, it->count);
  } else {
    products.push_back(Products{type, amount});
    onProductChanged.Invoke(type, amount);
  }
  // The feature counter fed above gives the amount back too: a refused change leaves neither
  // the list nor the feature richer.
  const bool counted = type == ProductType::Food || type == ProductType::EventCurrency ||
                       type == ProductType::HelixTry || type == ProductType::EnergyStg ||
                       type == ProductType::CarromToken;
  return Utils::RevertAction([this, type, amount, counted] {
    auto& list = _profile->products;
    // Searched anew when the undo runs: the list may have grown or been replaced since, which
    // would leave the earlier iterator dangling.
    auto p = std::find_if(list.begin(), list.end(), [&](const Products& e) { return e.type == type; });
    if (p != list.end()) p->count = PlayerStatsMinus(p->count, amount);
    if (!counted) return;
    // The event is raised only where the feature reports its remaining amount.
    if (auto left = PlayerConfigSource::Current().TakeBackCounter(type, amount)) onProductChanged.Invoke(type, *left);
  });
}

bool PlayerStats::TakeCoins(uint64_t price, Utils::RevertAction& undo) {
  // Emptied first, so a refused purchase does not leave the caller with the undo of an earlier
  // one.
  undo = Utils::RevertAction();
  // Also protects the unsigned subtraction below. A price equal to the balance passes: 50 of 50
  // leaves 0.
  if (_money.value() < price) return false;
  const uint64_t words = _money.serverWords();
  _money.SetLocal(_money.value() - price);
  undo = Utils::RevertAction([held = weak<PlayerStats>(), words, price] {
    if (PlayerStats* s = held.get()) s->_money.WithdrawLocal(words, [price](uint64_t v) { return PlayerStatsPlus(v, price); });
  });
  return true;
}

bool PlayerStats::SubstractProduct(ProductType type, uint64_t amount, Utils::RevertAction& undo) {
  auto& products = _profile->products;
  auto it = std::find_if(products.begin(), products.end(), [&](const Products& p) { return p.type == type; });
  // Fails without changing anything if the product is not in the list or too few are held.
  if (it == products.end() || it->count < amount) {
    undo = Utils::RevertAction();
    return false;
  }
  // An entry that reaches 0 stays in the list. No product event is raised, here or in the undo.
  it->count -= amount;
  undo = Utils::RevertAction([this, type, amount] {
    auto& list = _profile->products;
    auto p = std::find_if(list.begin(), list.end(), [&](const Products& e) { return e.type == type; });
    // Adds to the entry if it is still there; if the list has been replaced without it, the undo
    // creates it with the amount taken.
    if (p != list.end()) p->count += amount;
    else list.push_back(Products{type, amount});
  });
  return true;
}

}  // namespace Vorl
