#pragma once
// The providers publish what the procedural screens show into the data-source storage, and
// withdraw every name they published when disposed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ReactiveProperty.h"
#include "engine/loop/Scene.h"

namespace Vorl {
class PlayerStats;
}

namespace Vorl::Procedural {

class IProceduralCarromBets;
class IProceduralMiniGames;
class ProceduralDataSourceStorage;

// What the homes' flags ask of the features, wired in the composition root; an unset one is off.
struct ProceduralFeatureFlags {
  std::function<bool()> isEventContestActive;
  std::function<bool()> isVoiceGameActive;
  std::function<bool()> isMentorButtonAllowed;
  std::function<bool()> isLoveHouseEnabled;
  static bool Ask(const std::function<bool()>& flag) { return flag && flag(); }
};

class AProceduralDataProvider {
 public:
  explicit AProceduralDataProvider(ProceduralDataSourceStorage* storage);
  virtual ~AProceduralDataProvider() { Dispose(); }
  AProceduralDataProvider(const AProceduralDataProvider&) = delete;
  AProceduralDataProvider& operator=(const AProceduralDataProvider&) = delete;

  virtual void FillData() = 0;
  void Dispose();
  const std::vector<std::string>& provided() const { return _provided; }
  // Before FillData.
  void SetFeatureFlags(ProceduralFeatureFlags flags) { _flags = std::move(flags); }

 protected:
  ProceduralFeatureFlags _flags;
  template <class Property>
  void Provide(const std::string& name, Property* value);
  template <class T>
  void ProvideFunction(const std::string& name, std::function<T()> value);
  // Notes a published name once, for Dispose.
  void Remember(const std::string& name);

  ProceduralDataSourceStorage* _storage;
  std::vector<std::string> _provided;
  std::vector<std::shared_ptr<void>> _held;
};

// The player's own values: the coins as "1 234 567" under "DMoney", the own short profile under
// "DPlayerShortProfile", the cached league table under "DLeaguesStats", the unread private
// messages' counter text under "DGetUnreadPrivateMessagesCount" with "DMessagesCounterEnabled",
// and the tasks' counter text under "DGetTasksCount" with "DTasksCounterEnabled" (empty until the
// task list first says it was updated); "DIsSuperVipActive" as the subscription module stands,
// "DIsEventContestActive" and "DIsVoiceGameActive" as the features say.
class ProceduralDataProvider : public AProceduralDataProvider {
 public:
  ProceduralDataProvider(ProceduralDataSourceStorage* storage, PlayerStats* player);
  ~ProceduralDataProvider() override;
  void FillData() override;
  // A counter's text: empty for 0 or less, the number up to 99, "99+" past it.
  static std::string CounterText(int64_t count);
  // "DIsSuperVipActive" while the VIP subscription module is off: every player counts as super
  // VIP then, so nothing offers the subscription; with the module on it is false.
  static constexpr bool kSuperVipActiveWithoutSubscriptionModule = true;

 private:
  void UpdateUnreadCounter();
  void UpdateTasksCounter();
  engine::Weak<PlayerStats> _player;
  RX::ReactiveProperty<std::string> _moneyCountProperty{std::string()};
  RX::ReactiveProperty<std::string> _unreadedMessagesCountProperty{std::string()};
  RX::ReactiveProperty<bool> _messagesCounterEnabledProperty{false};
  RX::ReactiveProperty<std::string> _tasksCountProperty{std::string()};
  RX::ReactiveProperty<bool> _tasksCounterEnabledProperty{false};
  uint64_t _moneyRegistration = 0;
  uint64_t _unreadRegistration = 0;
  uint64_t _tasksRegistration = 0;
};

// The carrom lobby's values: the token balance as "1 234 567" under "DCarromBetTokens", the
// lobby's flags, and, while the mini-games module record holds carrom, its stakes under
// "DCarronBetsList" with the place of the current one under "DGetActualBetIndex". The mini-games
// are asked only while `miniGamesLife` stands (they belong to the app, which may go first).
class CarromDataProvider : public AProceduralDataProvider {
 public:
  CarromDataProvider(ProceduralDataSourceStorage* storage, IProceduralMiniGames* miniGames,
                     std::weak_ptr<const void> miniGamesLife);
  ~CarromDataProvider() override;
  void FillData() override;
  // 0 unless the redesign is on, the lobby's tutorial is over and the stakes are valid; then the
  // stake the balance reaches becomes current and its place is given.
  int ActualBetIndex() const;

 private:
  IProceduralMiniGames* miniGames() const { return _miniGamesLife.expired() ? nullptr : _miniGames; }
  void OnMiniGamesRecord();
  IProceduralMiniGames* _miniGames;
  std::weak_ptr<const void> _miniGamesLife;
  RX::ReactiveProperty<std::string> _carromBetTokensCountProperty{std::string()};
  std::shared_ptr<IProceduralCarromBets> _bets;
  RX::SubscriptionPtr _recordSubscription;
  RX::SubscriptionPtr _tokensSubscription;
};

}  // namespace Vorl::Procedural
