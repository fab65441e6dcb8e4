#pragma once
// The one store of the signed-in player's own state. Only a fixed set of writers change it: the
// start-up and login flow (loads, reset), the backend client (session flags, the user status of
// every answer, the presence samples of every ping), the options load, feature controllers
// (product and prize changes with undo, clan hooks, profile edits) and its own push listeners.
// Everyone else reads it through PlayerStatsReadOnly. Main thread only.
//
// The sub-stores and the profile are stable objects: loads and the reset give them new contents
// in place, so handlers that readers attached (through the read-only views) keep hearing the
// current state after every replacement.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "core/reactive/ReactiveProperty.h"
#include "core/utils/common/Owned.h"
#include "net/backend/BackendPlayerState.h"
#include "core/utils/common/ReadOnlySingletonComponent.h"
#include "core/utils/common/RevertAction.h"
#include "core/utils/text/DateTime.h"
#include "net/records/UserProfileRecords.h"
#include "net/records/GoodsRecords.h"
#include "data/player/IProfileUpdateListener.h"
#include "net/records/ProductType.h"
#include "net/records/RecordEvents.h"
#include "net/backend/RoomStatus.h"
#include "engine/loop/Routine.h"
#include "net/records/AlbumsRecords.h"
#include "net/records/LeaguesClansRecords.h"

// The sub-stores, the profile and the records of the operations' signatures are declared only:
// a source that reaches into one of them includes its header itself.
namespace Vorl {
class Profile;
class ProfileReadOnly;
class ShortProfile;
class Inventory;
class EffectsInventory;
class Tasks;
class Contacts;
class BlackList;
class Guests;
class Dialogs;
class League;
class ClanLeagueData;
class ContestStats;
class AlbumsStats;
class ProfileUpdateService;
class IInventoryItemActions;
struct Dialog;
struct ProfileSettingsData;
struct UserFactModel;
struct PrizesBasic;
struct ContestPrizes;
enum class InviteState;
namespace Basic {
struct Prizes;
}  // namespace Basic
namespace Config {
struct Collection;
}  // namespace Config
}  // namespace Vorl

namespace Vorl::Network {
struct ServerResponseUserStatus;
class BackendConnection;
namespace Events {
struct GiftsReceived;
struct InventoryActivated;
struct InventoryDeactivated;
struct TaskProgress;
struct ContestPoints;
struct RoomUpdateLeaguePoints;
struct LeagueReward;
struct LeagueUpdate;
struct PrizesReceived;
struct InventoryReceived;
struct AdPointsUpdate;
struct ClanPointsUpdated;
struct ActivateImageUpload;
struct ActivateVoiceMessaging;
struct ProductsUpdate;
struct ClanLeagueRewardEvent;
struct ProfileCompletionState;
}  // namespace Events
}  // namespace Vorl::Network

namespace Vorl {

class PlayerStatsReadOnly;

// What a social network tells of a new player.
struct SocialNetworkUser {
  std::string name;
  std::string avatarUrl;
  std::string socialId;
  int32_t age = 0;
  Gender sex = Gender::Unknown;
};

// The cached data of the league screens.
struct LeaguesStats {
  std::vector<LeagueSubgroup> leagueGroups;
  std::vector<LeagueBenefit> leagueBenefits;
  std::shared_ptr<HallOfFameTop> hallOfFameTop;
  std::shared_ptr<VorlPassPointsReward> passPointsReward;
  bool operator==(const LeaguesStats& o) const { return this == &o; }
};

class PlayerStats : public Merovint::Utils::ReadOnlySingletonComponent<PlayerStats, PlayerStatsReadOnly>,
                    public IProfileUpdateListener,
                    public Network::IBackendPlayerState {
 public:
  PlayerStats();
  ~PlayerStats() override;

  // ---- Session flags, written by the backend client and the login flow
  bool isNewPlayer = false;
  bool isLoadFullOptions = false;
  bool isNeedSex = false;
  bool isFastLogin = false;
  bool isLowAge = false;
  bool isNeedChooseGame = false;

  // ---- Written directly by the options load and the features
  // None when no friend is waiting; the store keeps a card of its own.
  std::shared_ptr<ShortProfile> friendToJoin;
  bool needShowDialogsIcon = true;
  bool coinsBonusSaleEnabled = true;
  // Unix second of the next free wheel spin.
  uint64_t leftTimeForFreeSpin = 0;
  std::vector<std::string> adPointsAvailable;
  std::shared_ptr<Albums::StickersBoosters> stickersBoosters;
  Config::UserInfo userInfo;
  std::vector<Dialog> dialogsInfo;
  std::shared_ptr<ClanData> clan;

  // ---- State
  Profile& profile() { return *_profile; }
  const Profile& profile() const { return *_profile; }
  // The same profile, for holders that keep it (the profile screen shows it as it changes).
  const std::shared_ptr<Profile>& sharedProfile() const { return _profile; }
  SyncCounter<uint64_t>& money() { return _money; }
  const SyncCounter<uint64_t>& money() const { return _money; }
  const Utils::DateTime& registeredTime() const { return _registeredTime; }
  const Utils::DateTime& referenceTime() const { return _referenceTime; }
  int32_t roomId() const { return _roomId; }
  RoomStatus state() const { return _state; }
  RoomStatus roomState() const { return _state; }
  uint32_t guestCount() const { return _guestCount; }
  bool isSuperVip() const { return _isSuperVip; }
  bool superVip() const { return _isSuperVip; }
  uint64_t superVipFinishTime() const { return _superVipFinishTime; }
  int32_t unreadMessageCount() const { return _unreadMessageCount; }
  int32_t unreadMessageCountWard() const { return _unreadMessageCountWard; }
  int32_t totalUnreadMessageCount() const { return _unreadMessageCount + _unreadMessagesIncrement; }
  int32_t totalUnreadMessageCountWard() const { return _unreadMessageCountWard + _unreadMessagesIncrementWard; }
  // Offset in seconds within the ping period -> room id.
  const std::map<int32_t, int32_t>& presenceStatus() const { return _presenceStatus; }
  // The presence samples as the ping carries them.
  std::string PresenceStatusJson() const override;

  Inventory& inventory() { return *_inventory; }
  EffectsInventory& effectsInventory() { return *_effectsInventory; }
  Tasks& tasks() { return *_tasks; }
  Contacts& contacts() { return *_contacts; }
  BlackList& blackList() { return *_blackList; }
  Guests& guests() { return *_guests; }
  Dialogs& dialogsContent() { return *_dialogsContent; }
  League& league() { return *_league; }
  ClanLeagueData& clanLeague() { return *_clanLeague; }
  ContestStats& contestStats() { return *_contestStats; }
  AlbumsStats& albums() { return *_albums; }
  RX::ReactiveProperty<std::shared_ptr<LeaguesStats>>& leaguesStats() { return _leaguesStats; }

  // The own profile and clan league state of the live store; none without one.
  static Profile* OwnProfile();
  static const ClanLeagueData* OwnClanLeague();
  static PlayerStats* Current();

  // ---- Events
  Utils::Event<uint64_t> onGuestCountChanged;
  Utils::Event<> onVipTimeChanged;
  Utils::Event<> onTotalUnreadMessagesChanged;
  Utils::Event<ProductType, uint64_t> onProductChanged;
  Utils::Event<bool> onMuteSoundSettingsChanged;
  Utils::Event<> onInventoryLoaded;
  Utils::Event<uint64_t> onActivateImageUpload;
  Utils::Event<> onPhotoGalleryUpdated;
  Utils::Event<uint64_t, float> onActivateVoiceMessaging;
  Utils::Event<ProfileReadOnly*> onProfileChanged;
  Utils::Event<Network::Events::ProfileCompletionState> onProfileCompletionUpdate;

  // ---- Lifecycle and loads
  // `inventoryController` equips and takes off the goods without a request of their own; without
  // it the store sends the generic inventory action itself.
  void SetupDependencies(Network::BackendConnection* backend, ProfileUpdateService* profileUpdateService = nullptr,
                         IInventoryItemActions* inventoryController = nullptr);
  IInventoryItemActions* inventoryController() const { return _inventoryController; }
  void SetupDependenciesLocal();
  // Reads the user record; false with the error when it cannot be read (the profile then stays).
  bool Load(const std::string& profileJson, std::string* error = nullptr);
  void Reset();
  void InjectSocialUserData(uint64_t userId, const SocialNetworkUser& user);
  engine::Routine LoadContest(Merovint::Utils::ProgressStatePtr progress);
  engine::Routine LoadInventory(Merovint::Utils::ProgressStatePtr progress);
  engine::Routine LoadEffectsInventory(Merovint::Utils::ProgressStatePtr progress);
  void CacheLeagues(std::vector<LeagueSubgroup> groups, std::vector<LeagueBenefit> benefits,
                    std::shared_ptr<HallOfFameTop> top, std::shared_ptr<VorlPassPointsReward> passPointsReward);
  bool isLeaguesCached() const { return _leaguesStats.value() != nullptr; }
  void UpdateLeagueStatus();
  // Does nothing for an absent status.
  void UpdateState(const std::optional<Network::ServerResponseUserStatus>& status) override;
  void TakeSessionStart(const Network::SessionStartResponse& response) override;
  // The player left the room at once: outside rooms until the server says otherwise, so that the
  // next entry searches a table instead of fetching the one left.
  void OnRoomLeft();

  // ---- Presence, counters, settings, profile edits
  void RestartPresenceStatus() override;
  void ClearPresenceStatus();
  void IncrementUnreadMessageCount(bool isWard);
  void UpdateMuteSoundsSetting(bool muted);
  void UpdateProfileWithSettings(const ProfileSettingsData& settings);
  void UpdateProfileAbout(const std::string& text);
  void UpdateProfilePhoto(std::shared_ptr<UserPhoto> photo);
  void UpdateProfileFacts(const std::vector<UserFactModel>& facts, bool silent);
  void OnProfileUpdated(const ShortProfile& data) override;
  void OnInventoryActivated(uint64_t userId, const ExpiredGood& good);
  void OnInventoryDeactivated(uint64_t userId, Artifact::Type type);
  bool isMeRoomOwner() const;
  bool isRoomEntertainer() const;

  // ---- Clan and profile hooks
  void TryUpdateClanId(int32_t clanId);
  void TryUpdateClanData(int32_t clanId, std::shared_ptr<ClanData> data, int32_t iconId, const std::string& name,
                         float points);
  void TryUpdateClubLeague(const ShortProfile& joined);
  // How many clan points pushes have come: a clan record asked for before the latest of them
  // carries older points than the push.
  uint64_t clanPointsPushes() const { return _clanPointsPushes; }
  void OnUserCreatedClan(int32_t clanId, int32_t emblemId, const std::string& clanName);
  void OnUserLeftClan(uint64_t userId, bool kicked);
  void OnClanInviteUpdated(uint64_t senderId, uint32_t clanId, InviteState state);
  void OnPhotoGalleryUpdated(const std::string& originalUrl);
  void OnProfileCompletionUpdate(const Network::Events::ProfileCompletionState& state);
  void OnProfileCollectionCompleted(const Config::Collection& collection);
  void UpdateLeagueStatusAfterVorl();

  // ---- Product and prize changes; each returns the undo of exactly its change
  Utils::RevertAction AddProduct(ProductType type, uint64_t amount);
  bool SubstractProduct(ProductType type, uint64_t amount, Utils::RevertAction& undo);
  // Takes `price` from the shown balance at once when the balance holds it. The undo withdraws
  // exactly this change while no server balance has come since; after one, the server's balance
  // stands (it either holds the charge or never did).
  bool TakeCoins(uint64_t price, Utils::RevertAction& undo);
  Utils::RevertAction AddPrizesBasic(const PrizesBasic* bundle);
  Utils::RevertAction AddPrizes(const Basic::Prizes& prizes);
  Utils::RevertAction AddContestPrizes(const ContestPrizes& prizes);
  void ActivateEffect(const EffectItem& effect);
  void ActivateItem(const ExpiredGood& good);
  void DeactivateItem(Artifact::Type type);
  void ActivateFrame(const ExpiredGood& good);
  void ActivateHat(const ExpiredGood& good);
  void ActivateIcon(const ExpiredGood& good);
  void ActivateBottle(const ExpiredGood& good);
  void ActivateBackground(const ExpiredGood& good);
  void DeactivateHat();
  void DeactivateIcon();
  void DeactivateBottle();
  void DeactivateBackground();

  // ---- Push events applied to the state (registered with the backend client at wake, in this
  // order)
  void RegisterEventListeners();
  void OnGiftsReceived(const Network::Events::GiftsReceived& data);
  void OnPlayerInventoryActivated(const Network::Events::InventoryActivated& data);
  void OnPlayerInventoryDeactivated(const Network::Events::InventoryDeactivated& data);
  void OnTaskProgressChanged(const Network::Events::TaskProgress& data);
  void OnContestPointsChanged(const Network::Events::ContestPoints& data);
  void OnTourPointsChanged(const Network::Events::RoomUpdateLeaguePoints& data);
  void OnLeagueChanged(const Network::Events::LeagueReward& data);
  void OnLeagueUpdate(const Network::Events::LeagueUpdate& data);
  void OnPrizesReceived(const Network::Events::PrizesReceived& data);
  void OnInventoryReceived(const Network::Events::InventoryReceived& data);
  void OnAdPointsUpdate(const Network::Events::AdPointsUpdate& data);
  void OnClanPointsUpdate(const Network::Events::ClanPointsUpdated& data);
  void OnActivateImageUpload(const Network::Events::ActivateImageUpload& data);
  void OnActivateVoiceMessaging(const Network::Events::ActivateVoiceMessaging& data);
  void OnProductsUpdate(const Network::Events::ProductsUpdate& data);
  void OnClanLeagueReward(const Network::Events::ClanLeagueRewardEvent& data);

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void UpdateVipState(bool isSuperVip, uint64_t finishTime);
  engine::Routine CheckSuperVipState();
  engine::Routine PresenceStatusCycle();
  void WireProfile();
  template <class TRequest>
  void SendFireAndForget(const TRequest& request);
  // Sends the activation whose field `id` carries the good's id, and switches the profile at once.
  template <class TRequest, class TId>
  void ActivateGood(TId TRequest::*id, const ExpiredGood& good);

  Network::BackendConnection* _backend = nullptr;
  IInventoryItemActions* _inventoryController = nullptr;
  std::shared_ptr<Profile> _profile;
  SyncCounter<uint64_t> _money;
  Utils::DateTime _registeredTime;
  Utils::DateTime _referenceTime;
  int32_t _roomId = 0;
  RoomStatus _state = RoomStatus::None;
  uint32_t _guestCount = 0;
  bool _isSuperVip = false;
  uint64_t _superVipFinishTime = 0;
  int32_t _unreadMessageCount = 0;
  int32_t _unreadMessageCountWard = 0;
  int32_t _unreadMessagesIncrement = 0;
  int32_t _unreadMessagesIncrementWard = 0;
  std::map<int32_t, int32_t> _presenceStatus;
  std::unique_ptr<Inventory> _inventory;
  Utils::Owned<EffectsInventory> _effectsInventory;
  Utils::Owned<Tasks> _tasks;
  Utils::Owned<Contacts> _contacts;
  Utils::Owned<BlackList> _blackList;
  Utils::Owned<Guests> _guests;
  Utils::Owned<Dialogs> _dialogsContent;
  Utils::Owned<League> _league;
  Utils::Owned<ClanLeagueData> _clanLeague;
  uint64_t _clanPointsPushes = 0;
  Utils::Owned<ContestStats> _contestStats;
  Utils::Owned<AlbumsStats> _albums;
  RX::ReactiveProperty<std::shared_ptr<LeaguesStats>> _leaguesStats;
  engine::RoutineHandle _superVipCheck;
  engine::RoutineHandle _presenceCycle;
  bool _profileWired = false;
};

}  // namespace Vorl
