#pragma once
// The fruit roulette that all players share: the client follows the server's rounds on the
// roulette's socket channel (bet, spin and reward phases), sends the player's bets with the coins
// taken off at once and given back when a bet is refused, and reports each round to the panel.
// The server decides every outcome: no win is computed or credited here; the coins arrive with the
// server's status. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "net/records/FruitRouletteRecords.h"
#include "engine/loop/Routine.h"
#include "net/records/OffersRecords.h"
#include "ui/framework/TableFruitRoulette.h"

namespace Vorl {

class ShortProfile;
class PlayerStats;
namespace Network {
class BackendConnection;
struct FruitRouletteGetTopResponse;
struct FruitRouletteGetLastBetsResponse;
namespace Events {
struct FruitRouletteStateData;
struct FruitRouletteRoundBet;
struct FruitRouletteRoundStart;
struct FruitRouletteRoundResult;
struct FruitRouletteRoundWin;
struct FruitRouletteJackpotWin;
struct FruitRouletteWinNotify;
}  // namespace Events
}  // namespace Network

enum class BetResultState { lose = 0, notInvolved = 1, win = 2 };
enum class FruitRouletteJackpotLogoSize { Small = 1, Big = 2 };

// What the round's result dialog shows; it closes itself after `showTime` seconds.
struct FruitRouletteBetResultsParameters {
  int32_t fruitId = 0;
  uint64_t roundNumber = 0;
  uint64_t rewardCount = 0;
  int showTime = 0;
  std::vector<Config::FruitRouletteTopWinner> winners;
  BetResultState resultState = BetResultState::notInvolved;
};

// What the jackpot dialogs show: the time they stay, the jackpot, the coins and the winner; the
// other player's one also the play button that opens the roulette.
struct FruitRouletteJackpotWinParameters {
  int time = 5;
  Config::FruitRouletteJackpotType type = Config::FruitRouletteJackpotType::Unknown;
  uint64_t winValue = 0;
  std::shared_ptr<ShortProfile> user;
  std::function<void(const std::string&)> playButtonPressed;
  bool isShowPlayButton = false;
};

// One bet of the player: the slot, the coins and the slot's fruit.
struct FruitRouletteLocalBet {
  uint32_t slotId = 0;
  uint64_t betValue = 0;
  int32_t fruitId = 0;
};

class IFruitRouletteEventsDelegate {
 public:
  virtual ~IFruitRouletteEventsDelegate() = default;
  virtual void OnStartRewardPhase(int winFruitId, uint64_t todayWining) = 0;
  virtual void OnStartBetPhase(int roundSec, uint64_t roundNumber, const std::vector<Config::FruitRouletteJackpot>& jackpots) = 0;
  virtual void OnStartSpinPhase(int roundSec, int winFruitId) = 0;
  virtual void OnChangeBets(uint64_t sum) = 0;
};

// The round as the client mirrors it.
class FruitRouletteState {
 public:
  ~FruitRouletteState();
  void SetupState(FruitRouletteRoundStateEnum state, int timeLeft, std::vector<int32_t> lastWins, uint64_t roundNumber,
                  uint64_t todayWining);
  void OnStartBetPhase(int roundSec, uint64_t roundNumber, const std::vector<Config::FruitRouletteJackpot>& jackpots);
  void OnStartSpinPhase(int roundSec, int winFruitId);
  void AddBet(const FruitRouletteLocalBet& bet);
  void AddWin(uint64_t winAmount);
  void SetWinners(std::vector<Config::FruitRouletteTopWinner> winners);
  // Back to no round: the bets, result and win of the last account's round go; the listeners stay.
  void Reset();
  void AddEventsDelegate(IFruitRouletteEventsDelegate* listener) { _listeners.insert(listener); }
  void RemoveEventsDelegate(IFruitRouletteEventsDelegate* listener) { _listeners.erase(listener); }

  FruitRouletteRoundStateEnum state = FruitRouletteRoundStateEnum::Unknown;
  int timeLeft = 0;
  std::vector<int32_t> lastWins;
  uint64_t roundNumber = 0;
  uint64_t todayWining = 0;
  int32_t currentWinFruitId = 0;
  uint64_t currentWinAmount = 0;
  BetResultState currentResultState = BetResultState::notInvolved;
  std::vector<Config::FruitRouletteTopWinner> currentWinners;
  std::vector<FruitRouletteLocalBet> fruitRouletteBets;
  uint64_t betSum() const;

 private:
  engine::Routine SpinWait(int roundSec);
  template <class F>
  void Tell(F call);
  std::set<IFruitRouletteEventsDelegate*> _listeners;
  engine::RoutineHandle _spinWait;
};

class FruitRouletteController {
 public:
  FruitRouletteController();
  ~FruitRouletteController();
  FruitRouletteController(const FruitRouletteController&) = delete;
  FruitRouletteController& operator=(const FruitRouletteController&) = delete;

  void SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats);
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  PlayerStats* playerStats() const { return _playerStats; }
  // Every options load: the channel and round listeners while the feature is enabled.
  void Initialize();
  void Clear();
  // The account's session ended: its round (bets, result, win, the snapshot it was shown) ends
  // with it, so the next account's reward phase shows nothing of it.
  void ClearForLogout();

  // The module is enabled and has its record.
  bool isEnabled() const;
  std::shared_ptr<Config::FruitRouletteConfig> config() const;
  const std::shared_ptr<Network::Events::FruitRouletteStateData>& fruitRouletteStateData() const { return _snapshot; }
  FruitRouletteState& state() { return *_state; }
  // Expires when the controller goes, so a panel that outlives it at shutdown leaves it alone.
  std::weak_ptr<const bool> lifetime() const { return _alive; }

  // Subscribes to the roulette's channel; each snapshot then runs `onConnected`.
  void ConnectFruitRoulette(std::function<void()> onConnected);
  void AddEventsDelegate(IFruitRouletteEventsDelegate* listener) { _state->AddEventsDelegate(listener); }
  void RemoveEventsDelegate(IFruitRouletteEventsDelegate* listener) { _state->RemoveEventsDelegate(listener); }
  // One bet; several may be in flight, each with its own revert.
  void SetBet(const FruitRouletteLocalBet& bet, std::function<void()> onComplete, std::function<void()> onError,
              std::function<void()> onPrepare);

  // Today's winners top and the player's bet history: each continues `state` with its request's
  // answer or failure.
  engine::Routine RequestFruitRouletteWinnersTop(
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::FruitRouletteGetTopResponse>>> state);
  engine::Routine RequestLastBets(
      std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::FruitRouletteGetLastBetsResponse>>> state);
  // The rules, today's winners and the bet history, shown at once.
  void ShowFaqDialog();
  void ShowWinnersTopDialog();
  void ShowBetHistoryDialog();
  // Somebody else's jackpot; `onPlayButtonPressed` opens the roulette where the play button shows.
  void ShowJackpotWinDialog(const FruitRouletteJackpotWin& data, std::function<void(const std::string&)> onPlayButtonPressed,
                            bool isShowPlayButton);
  // The seconds the jackpot dialogs stay: the configured result time, 5 without one.
  int jackpotDialogTime() const;

  // The reward phase's reporting, called by the panel in this order.
  void AddBetInfo();
  void AddWinProduct();
  void ShowResultDialog();

  std::string GetFruitTitleById(int fruitId) const;
  std::string GetFruitPluralTitleById(int fruitId) const;
  bool IsMe(const ShortProfile& profile) const;

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  Utils::Event<Config::FruitRouletteLastBetInfo> onBetInfoAdded;
  Utils::Event<FruitRouletteJackpotWin> onJackpotWin;
  Utils::Event<std::shared_ptr<ShortProfile>, uint64_t> onWinNotify;

  static constexpr const char* kDontShowConfirmationKey = "fruitRouletteDontShowConfirmationDialog";

 private:
  void OnSnapshot(const Network::Events::FruitRouletteStateData& data);
  void OnRoundBet(const Network::Events::FruitRouletteRoundBet& event);
  void OnRoundStart(const Network::Events::FruitRouletteRoundStart& event);
  void OnRoundResult(const Network::Events::FruitRouletteRoundResult& event);
  void OnRoundWin(const Network::Events::FruitRouletteRoundWin& event);
  void OnFruitRouletteJackpotWin(const Network::Events::FruitRouletteJackpotWin& event);
  void OnWinNotify(const Network::Events::FruitRouletteWinNotify& event);
  void TrySendBet(FruitRouletteLocalBet bet, std::function<void()> onComplete, std::function<void()> onError,
                  std::function<void()> onPrepare);
  int Timer(int Config::FruitRouletteTimerInfo::*field, int fallback) const;

  Network::BackendConnection* _backendConnection = nullptr;
  PlayerStats* _playerStats = nullptr;
  std::unique_ptr<FruitRouletteState> _state;
  std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
  std::shared_ptr<Network::Events::FruitRouletteStateData> _snapshot;
  std::function<void()> _onConnected;
  bool _dontShowConfirmation = false;
  bool _listening = false;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
