/*
 * Publishes player and carrom values into a shared storage under fixed names. Each FillData hands
 * over addresses of reactive properties and functions that capture the provider, then hooks
 * handlers that keep the properties up to date. The base class notes the published names and
 * Dispose withdraws them. Both derived destructors therefore drop their handlers first and call
 * Dispose while the properties are still alive.
 */
#include "ui/procedural/ProceduralDataProviders.h"

#include <algorithm>
#include <string>

#include "data/config/MiniGameRecords.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "data/player/Tasks.h"
#include "net/records/PollRecords.h"
#include "net/records/VipRecords.h"
#include "ui/procedural/IProceduralMiniGames.h"
#include "ui/procedural/ProceduralComponents.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "ui/procedural/ProceduralNames.h"

namespace Vorl::Procedural {

AProceduralDataProvider::AProceduralDataProvider(ProceduralDataSourceStorage* storage)
    : _storage(storage) {}

// The storage gets a plain address, so the property must stay alive until Dispose has removed the
// name. The template is defined in this source file, so only code here can instantiate it.
template <class Property>
void AProceduralDataProvider::Provide(const std::string& name, Property* value) {
  ProceduralDataSourceStorage* storage = _storage;
  if (!storage) return;
  storage->ProvideData(name, value);
  Remember(name);
}

template <class T>
void AProceduralDataProvider::ProvideFunction(const std::string& name, std::function<T()> value) {
  ProceduralDataSourceStorage* storage = _storage;
  if (!storage) return;
  storage->ProvideFunction<T>(name, std::move(value));
  Remember(name);
}

void AProceduralDataProvider::Remember(const std::string& name) {
  if (std::find(_provided.begin(), _provided.end(), name) == _provided.end()) _provided.push_back(name);
}

// Clearing the list makes a repeated call do nothing, which matters because the derived
// destructors call this and the base destructor calls it again.
void AProceduralDataProvider::Dispose() {
  if (ProceduralDataSourceStorage* storage = _storage)
    for (const std::string& name : _provided) storage->RemoveData(name);
  _provided.clear();
}

ProceduralDataProvider::ProceduralDataProvider(ProceduralDataSourceStorage* storage, PlayerStats* player)
    : AProceduralDataProvider(storage),
      _player(player ? engine::Weak<PlayerStats>(player, player->lifeToken()) : engine::Weak<PlayerStats>()) {}

// The handlers capture this object, so they are taken off the player if it still exists. Dispose
// has to run here: by the time the base destructor calls it, the counter properties of this class
// are already destroyed while the storage would still have their names.
ProceduralDataProvider::~ProceduralDataProvider() {
  if (PlayerStats* player = _player.get()) {
    if (_moneyRegistration) player->money().onChanged.RemoveRegistration(_moneyRegistration);
    if (_unreadRegistration) player->onTotalUnreadMessagesChanged.RemoveRegistration(_unreadRegistration);
    if (_tasksRegistration) player->tasks().onTasksUpdated.RemoveRegistration(_tasksRegistration);
  }
  Dispose();
}

void ProceduralDataProvider::FillData() {
  Provide(ProceduralDataSources::MONEY, &_moneyCountProperty);
  Provide(ProceduralDataSources::GET_UNREAD_PRIVATE_MESSAGES_COUNT, &_unreadedMessagesCountProperty);
  Provide(ProceduralDataSources::MESSAGES_COUNTER_ENABLED, &_messagesCounterEnabledProperty);
  Provide(ProceduralDataSources::GET_TASKS_COUNT, &_tasksCountProperty);
  Provide(ProceduralDataSources::TASKS_COUNTER_ENABLED, &_tasksCounterEnabledProperty);
  // The super-VIP end as local time; the epoch for a player who is not super VIP.
  ProvideFunction<Utils::DateTime>(ProceduralDataSources::GET_SUPER_VIP_LEFT_TIME, [this] {
    PlayerStats* stats = _player.get();
    if (!stats || !stats->isSuperVip()) return Utils::DateTime::FromUnixSeconds(0);
    return Utils::DateTime::FromUnixSeconds(static_cast<int64_t>(stats->superVipFinishTime())).ToLocalTime();
  });
  ProvideFunction<bool>(ProceduralDataSources::IS_SUPER_VIP_ACTIVE, [] {
    return Config::ModulesConfig::instance().GetModuleEnabled<Config::VipSubscriptionConfig>()
               ? false
               : kSuperVipActiveWithoutSubscriptionModule;
  });
  ProvideFunction<bool>(ProceduralDataSources::IS_EVENT_CONTEST_ACTIVE,
                        [this] { return ProceduralFeatureFlags::Ask(_flags.isEventContestActive); });
  ProvideFunction<bool>(ProceduralDataSources::IS_VOICE_GAME_ACTIVE,
                        [this] { return ProceduralFeatureFlags::Ask(_flags.isVoiceGameActive); });
  PlayerStats* player = _player.get();
  // Without a player the names above stay published with their empty starting texts and false
  // flags, while the profile and the league table are not published at all.
  if (!player) return;
  auto format = [this](const uint64_t& coins) {
    _moneyCountProperty.SetValue(ProceduralGroupedCount(static_cast<long long>(coins)));
  };
  auto view = PlayerStats::readOnly();
  // The storage is given the address of a property inside the view, so the view is kept until the
  // provider itself goes.
  _held.push_back(view);
  Provide(ProceduralDataSources::PLAYER_SHORT_PROFILE, &view->shortProfileProperty());
  // The league banners redraw when the cached league table changes.
  Provide(ProceduralDataSources::LEAGUES_STATS, &player->leaguesStats());
  format(player->money().value());
  // A non-zero registration doubles as a guard, so a second FillData adds no second handler.
  if (!_moneyRegistration) _moneyRegistration = player->money().onChanged.Add(format);
  UpdateUnreadCounter();
  if (!_unreadRegistration) _unreadRegistration = player->onTotalUnreadMessagesChanged.Add([this] { UpdateUnreadCounter(); });
  // One handler on the task list, however often this runs.
  if (_tasksRegistration) player->tasks().onTasksUpdated.RemoveRegistration(_tasksRegistration);
  _tasksRegistration = player->tasks().onTasksUpdated.Add([this] { UpdateTasksCounter(); });
}

// The text alone decides the flag: 5 tasks give "5" and true, 120 give "99+" and true, and 0 or a
// missing player gives an empty text and false.
void ProceduralDataProvider::UpdateTasksCounter() {
  PlayerStats* player = _player.get();
  const std::string text = CounterText(player ? player->tasks().taskCount() : 0);
  _tasksCountProperty.SetValue(text);
  _tasksCounterEnabledProperty.SetValue(!text.empty());
}

std::string ProceduralDataProvider::CounterText(int64_t count) {
  constexpr int64_t kShownMost = 99;
  if (count <= 0) return {};
  if (count > kShownMost) return std::to_string(kShownMost) + "+";
  return std::to_string(count);
}

void ProceduralDataProvider::UpdateUnreadCounter() {
  PlayerStats* player = _player.get();
  const std::string text = CounterText(player ? player->totalUnreadMessageCount() : 0);
  _unreadedMessagesCountProperty.SetValue(text);
  _messagesCounterEnabledProperty.SetValue(!text.empty());
}

// ---- Carrom

namespace {

constexpr const char* kCarromProviderGameType = "carrom";
// The carrom lobby's own tutorial step.
constexpr int kCarromLobbyTutorialStep = 100;

// With `enabledOnly` a switched-off module gives null; without it the record is returned whether
// or not the module is on. Callers test the result for null.
std::shared_ptr<Config::RedesignConfig> CarromProviderRedesign(bool enabledOnly) {
  Config::ModulesConfig& modules = Config::ModulesConfig::instance();
  if (enabledOnly && !modules.GetModuleEnabled<Config::RedesignConfig>()) return nullptr;
  return modules.GetModuleConfig<Config::RedesignConfig>();
}

}  // namespace

CarromDataProvider::CarromDataProvider(ProceduralDataSourceStorage* storage, IProceduralMiniGames* miniGames,
                                       std::weak_ptr<const void> miniGamesLife)
    : AProceduralDataProvider(storage), _miniGames(miniGames), _miniGamesLife(std::move(miniGamesLife)) {}

// Both subscriptions run handlers on this object, so they end first. Dispose then removes the
// names while the token property and the held stakes still exist.
CarromDataProvider::~CarromDataProvider() {
  if (_recordSubscription) _recordSubscription->Dispose();
  if (_tokensSubscription) _tokensSubscription->Dispose();
  Dispose();
}

void CarromDataProvider::FillData() {
  Provide(ProceduralDataSources::CARROM_BET_TOKENS, &_carromBetTokensCountProperty);
  ProvideFunction<bool>(ProceduralDataSources::CARROM_LOBBY_TUTORIAL_ACTIVE, [this] {
    IProceduralMiniGames* games = miniGames();
    return games && games->CheckTutorialStepAvailable(kCarromProviderGameType, kCarromLobbyTutorialStep);
  });
  ProvideFunction<bool>(ProceduralDataSources::IS_CARROM_BETS_LOBBY_ACTIVE, [this] {
    auto redesign = CarromProviderRedesign(false);
    IProceduralMiniGames* games = miniGames();
    std::shared_ptr<IProceduralCarromBets> bets = games ? games->CarromBets() : nullptr;
    return redesign && redesign->isCarromMainScene && bets && bets->IsValidData();
  });
  // This flag and the chat lobby flag below are opposites while a redesign record exists, and both
  // are false without one.
  ProvideFunction<bool>(ProceduralDataSources::IS_MAIN_LOBBY_ACTIVE, [] {
    auto redesign = CarromProviderRedesign(false);
    return redesign && !redesign->isCarromMainScene;
  });
  ProvideFunction<bool>(ProceduralDataSources::IS_CHAT_LOBBY_ACTIVE, [] {
    auto redesign = CarromProviderRedesign(false);
    return redesign && redesign->isCarromMainScene;
  });
  ProvideFunction<bool>(ProceduralDataSources::IS_CARROM_DAILY_TASKS_ACTIVE, [this] {
    IProceduralMiniGames* games = miniGames();
    return games && games->CarromDailyTasksActive();
  });
  // The plain negation of the daily tasks flag, so with the mini-games gone this one is true.
  ProvideFunction<bool>(ProceduralDataSources::IS_CARROM_FREE_BETS_ACTIVE, [this] {
    IProceduralMiniGames* games = miniGames();
    return !(games && games->CarromDailyTasksActive());
  });
  // The pager may be built before any record holds carrom: its list is there from the start.
  if (ProceduralDataSourceStorage* storage = _storage) (void)storage->GetCollection<ProceduralCarromBet>(ProceduralDataSources::CARROM_BETS_LIST);
  // A repeated FillData replaces the subscription, so one record does not run the handler twice.
  if (_recordSubscription) _recordSubscription->Dispose();
  // The builder may be set up before the app registers its modules: the registry is set up now
  // (a second set-up does nothing), so the subscription follows every record from the first.
  Config::ModulesConfig& modules = Config::ModulesConfig::instance();
  if (!modules.isSetUp()) modules.Setup();
  _recordSubscription = modules.Subscribe<Config::MiniGamesConfig>(
      [this](const std::shared_ptr<Config::MiniGamesConfig>&) { OnMiniGamesRecord(); });
}

void CarromDataProvider::OnMiniGamesRecord() {
  // Only the current record's balance is followed.
  if (_tokensSubscription) _tokensSubscription->Dispose();
  // Nulled because the early return below may leave no new subscription, and the next record or
  // the destructor would otherwise dispose this one again.
  _tokensSubscription = nullptr;
  IProceduralMiniGames* games = miniGames();
  std::shared_ptr<IProceduralCarromBets> bets = games ? games->CarromBets() : nullptr;
  ProceduralDataSourceStorage* storage = _storage;
  if (!bets || !storage) return;
  // Holding the stakes keeps their list alive, whose address goes to the storage in the next step.
  _bets = bets;
  storage->ProvideCollection(ProceduralDataSources::CARROM_BETS_LIST, &bets->bets());
  // The collection went to the storage directly and not through Provide, so its name has to be
  // noted by hand for Dispose.
  Remember(ProceduralDataSources::CARROM_BETS_LIST);
  ProvideFunction<int>(ProceduralDataSources::GET_ACTUAL_BET_INDEX, [this] { return ActualBetIndex(); });
  _tokensSubscription = bets->tokenAmount().Subscribe(RX::ReadOnlyReactiveProperty<int64_t>::ChangeHandler(
      [this](const int64_t& tokens) { _carromBetTokensCountProperty.SetValue(ProceduralGroupedCount(tokens)); }));
}

// Asking for the index also moves the current stake, although the method is const: the stake is
// first matched to the balance and only then read. The checks before that return 0 and leave the
// current stake untouched. At the end an index of -1 becomes 0, while 2 stays 2.
int CarromDataProvider::ActualBetIndex() const {
  if (!CarromProviderRedesign(true)) return 0;
  IProceduralMiniGames* games = miniGames();
  if (!games || games->CheckTutorialStepAvailable(kCarromProviderGameType, kCarromLobbyTutorialStep)) return 0;
  std::shared_ptr<IProceduralCarromBets> bets = games->CarromBets();
  if (!bets || !bets->IsValidData()) return 0;
  bets->SetCurrentBetByTokensAmount();
  return std::max(bets->CurrentBetIndex(), 0);
}

}  // namespace Vorl::Procedural
