/*
 * Follows the fruit roulette round from server messages and places the player's bets. The
 * controller turns round messages into calls on its FruitRouletteState, which holds the round and
 * tells its listeners; the reward phase alone begins from a local wait after the spin. Initialize
 * must run before messages are heard. A bet passes from SetBet, with or without the confirmation
 * dialog, to TrySendBet, which takes the coins, and it joins the round once the server accepts it.
 * ShowResultDialog and AddBetInfo read the same state, so they must run before the next bet phase
 * empties it.
 */
#include "shop/offers/FruitRouletteController.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "app/shell/LocalizationData.h"
#include "core/mapping/RecordWriter.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/ExtensionsDates.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/SocketMessages.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "net/records/StoryEventContestRecords.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Network::BackendConnection;
using Network::BackendEventDispatch;
namespace Events = Network::Events;

namespace {

// Null while no Openers instance exists, so callers test the result before opening a dialog.
UI::Openers* RouletteUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

}  // namespace

// ---- The round

FruitRouletteState::~FruitRouletteState() { Merovint::Utils::CoroutinesHost::StopCoroutine(_spinWait); }

template <class F>
void FruitRouletteState::Tell(F call) {
  // A copy: a listener may leave while it is told.
  const auto listeners = _listeners;
  // The copy keeps the loop valid, and the check against the live set skips a listener that an
  // earlier one removed in the same round of calls. A listener added meanwhile is first told at
  // the next call.
  for (IFruitRouletteEventsDelegate* listener : listeners)
    if (_listeners.count(listener)) call(*listener);
}

uint64_t FruitRouletteState::betSum() const {
  uint64_t sum = 0;
  for (const auto& bet : fruitRouletteBets) sum += bet.betValue;
  return sum;
}

// Takes over the server's view of the round without telling the listeners. Local bets, winners and
// the result state are left as they are.
void FruitRouletteState::SetupState(FruitRouletteRoundStateEnum s, int left, std::vector<int32_t> wins, uint64_t round,
                                    uint64_t today) {
  state = s;
  timeLeft = left;
  lastWins = std::move(wins);
  roundNumber = round;
  todayWining = today;
}

// Empties what belonged to the last round before the listeners hear of the new one, so they never
// read old bets or winners. The result starts as notInvolved and stays so until a bet is accepted
// or a win arrives. The last winning fruit is kept until the next spin replaces it.
void FruitRouletteState::OnStartBetPhase(int roundSec, uint64_t round, const std::vector<Config::FruitRouletteJackpot>& jackpots) {
  fruitRouletteBets.clear();
  currentWinners.clear();
  currentWinAmount = 0;
  roundNumber = round;
  state = FruitRouletteRoundStateEnum::Bet;
  currentResultState = BetResultState::notInvolved;
  Tell([&](IFruitRouletteEventsDelegate& l) { l.OnStartBetPhase(roundSec, round, jackpots); });
}

void FruitRouletteState::OnStartSpinPhase(int roundSec, int winFruitId) {
  currentWinFruitId = winFruitId;
  state = FruitRouletteRoundStateEnum::Spin;
  // A second spin message replaces the first one's wait; otherwise both would run out and the
  // reward phase would be announced twice.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_spinWait);
  _spinWait = Merovint::Utils::CoroutinesHost::StartCoroutine(SpinWait(roundSec));
  Tell([&](IFruitRouletteEventsDelegate& l) { l.OnStartSpinPhase(roundSec, winFruitId); });
}

engine::Routine FruitRouletteState::SpinWait(int roundSec) {
  // A negative duration is treated as no wait.
  co_await engine::WaitSeconds(std::max(0, roundSec));
  // The wait is over, so its handle is dropped before listeners run, and a spin started from one
  // of them finds nothing to stop.
  _spinWait = {};
  state = FruitRouletteRoundStateEnum::Reward;
  const int fruit = currentWinFruitId;
  // Read after the wait, so wins that came during the spin count: with 200 won today and a win of
  // 50 during a 5 second spin, listeners get 250. The local copies give every listener the same
  // values even if one of them changes the state.
  const uint64_t today = todayWining;
  Tell([&](IFruitRouletteEventsDelegate& l) { l.OnStartRewardPhase(fruit, today); });
}

void FruitRouletteState::AddBet(const FruitRouletteLocalBet& bet) {
  // A bet counts as lost until a win is reported. A win already there is kept, because the
  // server's win message may come before the answer to the bet request.
  currentResultState = currentResultState == BetResultState::win ? BetResultState::win : BetResultState::lose;
  fruitRouletteBets.push_back(bet);
  // Summed after the bet was added, so listeners get the new total: a bet of 250 after one of 100
  // tells 350.
  const uint64_t sum = betSum();
  Tell([&](IFruitRouletteEventsDelegate& l) { l.OnChangeBets(sum); });
}

// The round's amount is replaced while the day's total grows: a win of 50 on a day that stood at
// 200 leaves 50 and 250. No listener is told here; the day's total reaches them with the reward
// phase.
void FruitRouletteState::AddWin(uint64_t winAmount) {
  currentWinAmount = winAmount;
  currentResultState = BetResultState::win;
  todayWining += winAmount;
}

void FruitRouletteState::SetWinners(std::vector<Config::FruitRouletteTopWinner> winners) { currentWinners = std::move(winners); }

void FruitRouletteState::Reset() {
  // Stopped first, so that no reward phase is announced for a round that has been wiped. The reset
  // itself tells no listener.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_spinWait);
  _spinWait = {};
  state = FruitRouletteRoundStateEnum::Unknown;
  timeLeft = 0;
  lastWins.clear();
  roundNumber = 0;
  todayWining = 0;
  currentWinFruitId = 0;
  currentWinAmount = 0;
  currentResultState = BetResultState::notInvolved;
  currentWinners.clear();
  fruitRouletteBets.clear();
}

// ---- The controller

FruitRouletteController::FruitRouletteController() : _state(std::make_unique<FruitRouletteState>()) {}

FruitRouletteController::~FruitRouletteController() { Clear(); }

void FruitRouletteController::SetupDependencies(Network::BackendConnection* backendConnection, PlayerStats* playerStats) {
  _backendConnection = backendConnection;
  _playerStats = playerStats;
}

std::shared_ptr<Config::FruitRouletteConfig> FruitRouletteController::config() const {
  return GameConfig::ModuleConfig<Config::FruitRouletteConfig>();
}

// The module can be on without a record, so both are asked for.
bool FruitRouletteController::isEnabled() const {
  return GameConfig::ModuleEnabled<Config::FruitRouletteConfig>() && config() != nullptr;
}

// The member pointer picks which duration to read. The fallback is used only when the record or
// its timers are missing: bet then gives 30, while a field that holds 0 is returned as 0.
int FruitRouletteController::Timer(int Config::FruitRouletteTimerInfo::*field, int fallback) const {
  auto record = config();
  return record && record->timers ? (*record->timers).*field : fallback;
}

void FruitRouletteController::Initialize() {
  // Removes the listeners of an earlier run, so that repeated calls do not handle a message twice.
  Clear();
  ++initializeCount;
  initialized = true;
  // With the module off nothing is registered although initialized stays true; switching it on
  // later takes another Initialize.
  if (!isEnabled()) return;
  // The state snapshot arrives as a channel event and has its own pair of add and remove calls;
  // the others are plain events. Each listener added here needs its counterpart in Clear.
  BackendConnection::AddChannelEventsListener<Events::FruitRouletteStateData>(
      BackendEventDispatch::Listener<Events::FruitRouletteStateData>(this, &FruitRouletteController::OnSnapshot));
  BackendConnection::AddEventsListener<Events::FruitRouletteRoundBet>(
      BackendEventDispatch::Listener<Events::FruitRouletteRoundBet>(this, &FruitRouletteController::OnRoundBet));
  BackendConnection::AddEventsListener<Events::FruitRouletteRoundStart>(
      BackendEventDispatch::Listener<Events::FruitRouletteRoundStart>(this, &FruitRouletteController::OnRoundStart));
  BackendConnection::AddEventsListener<Events::FruitRouletteRoundResult>(
      BackendEventDispatch::Listener<Events::FruitRouletteRoundResult>(this, &FruitRouletteController::OnRoundResult));
  BackendConnection::AddEventsListener<Events::FruitRouletteRoundWin>(
      BackendEventDispatch::Listener<Events::FruitRouletteRoundWin>(this, &FruitRouletteController::OnRoundWin));
  BackendConnection::AddEventsListener<Events::FruitRouletteJackpotWin>(
      BackendEventDispatch::Listener<Events::FruitRouletteJackpotWin>(this, &FruitRouletteController::OnFruitRouletteJackpotWin));
  BackendConnection::AddEventsListener<Events::FruitRouletteWinNotify>(
      BackendEventDispatch::Listener<Events::FruitRouletteWinNotify>(this, &FruitRouletteController::OnWinNotify));
  _listening = true;
}

void FruitRouletteController::Clear() {
  initialized = false;
  // The skipped confirmation lasts only until the next Clear; after that the dialog asks again,
  // with the stored choice passed to it.
  _dontShowConfirmation = false;
  // Makes repeated calls harmless, including the one from the destructor after an explicit Clear.
  if (!_listening) return;
  _listening = false;
  BackendConnection::RemoveChannelListener<Events::FruitRouletteStateData>(
      BackendEventDispatch::Listener<Events::FruitRouletteStateData>(this, &FruitRouletteController::OnSnapshot));
  BackendConnection::RemoveListener<Events::FruitRouletteRoundBet>(
      BackendEventDispatch::Listener<Events::FruitRouletteRoundBet>(this, &FruitRouletteController::OnRoundBet));
  BackendConnection::RemoveListener<Events::FruitRouletteRoundStart>(
      BackendEventDispatch::Listener<Events::FruitRouletteRoundStart>(this, &FruitRouletteController::OnRoundStart));
  BackendConnection::RemoveListener<Events::FruitRouletteRoundResult>(
      BackendEventDispatch::Listener<Events::FruitRouletteRoundResult>(this, &FruitRouletteController::OnRoundResult));
  BackendConnection::RemoveListener<Events::FruitRouletteRoundWin>(
      BackendEventDispatch::Listener<Events::FruitRouletteRoundWin>(this, &FruitRouletteController::OnRoundWin));
  BackendConnection::RemoveListener<Events::FruitRouletteJackpotWin>(
      BackendEventDispatch::Listener<Events::FruitRouletteJackpotWin>(this, &FruitRouletteController::OnFruitRouletteJackpotWin));
  BackendConnection::RemoveListener<Events::FruitRouletteWinNotify>(
      BackendEventDispatch::Listener<Events::FruitRouletteWinNotify>(this, &FruitRouletteController::OnWinNotify));
}

// Clear only stops the listening; the round, the snapshot and the connect callback belong to the
// player who leaves and are dropped here as well.
void FruitRouletteController::ClearForLogout() {
  Clear();
  _state->Reset();
  _snapshot.reset();
  _onConnected = nullptr;
}

void FruitRouletteController::ConnectFruitRoulette(std::function<void()> onConnected) {
  // Stored before the subscription is sent, so that the snapshot finds it. Without a connection it
  // is stored but nothing is sent.
  _onConnected = std::move(onConnected);
  if (!_backendConnection) return;
  Network::ChannelSubscribeData message;
  message.data.channelName = "fruitRoulette";
  _backendConnection->SendSocketsMessage(Records::ToJson(message).dump());
}

void FruitRouletteController::OnSnapshot(const Events::FruitRouletteStateData& data) {
  _snapshot = std::make_shared<Events::FruitRouletteStateData>(data);
  // The state is filled before the callback runs, so the callback can read the round. The callback
  // is kept and runs again for each later snapshot.
  _state->SetupState(data.state, data.timeLeft, data.lastWins, data.roundNumber, data.todayWining);
  if (_onConnected) _onConnected();
}

void FruitRouletteController::OnRoundBet(const Events::FruitRouletteRoundBet& event) {
  _state->OnStartBetPhase(Timer(&Config::FruitRouletteTimerInfo::bet, 30), event.roundNumber, event.jackpots);
}

void FruitRouletteController::OnRoundStart(const Events::FruitRouletteRoundStart& event) {
  _state->OnStartSpinPhase(Timer(&Config::FruitRouletteTimerInfo::spin, 5), event.winner);
}

void FruitRouletteController::OnRoundResult(const Events::FruitRouletteRoundResult& event) { _state->SetWinners(event.winners); }

void FruitRouletteController::OnRoundWin(const Events::FruitRouletteRoundWin& event) { _state->AddWin(event.winAmount); }

void FruitRouletteController::OnFruitRouletteJackpotWin(const Events::FruitRouletteJackpotWin& event) {
  auto record = config();
  if (!record || !record->isJackpotEnabled) return;
  FruitRouletteJackpotWin win;
  win.user = event.user;
  // An event without a user gives id 0, which is also the value IsMe refuses.
  win.userId = event.user ? event.user->userId : 0;
  win.amount = event.winAmount;
  win.type = event.type;
  // The jackpot's coins come with the server's status, as every win's do.
  if (event.user && IsMe(*event.user)) {
    // The player's own jackpot opens a dialog whatever isShowJackpotNotifications says; that
    // switch only governs news of other winners.
    FruitRouletteJackpotWinParameters parameters;
    parameters.time = jackpotDialogTime();
    parameters.type = event.type;
    parameters.winValue = event.winAmount;
    if (auto* ui = RouletteUi()) ui->ShowDialogImmediately<UI::FruitRouletteJackpotWinSelfDialogKey>(parameters);
    return;
  }
  if (record->isShowJackpotNotifications) onJackpotWin.Invoke(win);
}

void FruitRouletteController::OnWinNotify(const Events::FruitRouletteWinNotify& event) {
  auto record = config();
  if (record && record->isShowNotifications) onWinNotify.Invoke(event.user, event.winAmount);
}

void FruitRouletteController::SetBet(const FruitRouletteLocalBet& bet, std::function<void()> onComplete,
                                     std::function<void()> onError, std::function<void()> onPrepare) {
  // Set by an earlier answer in this run, it sends the bet straight away.
  if (_dontShowConfirmation) {
    TrySendBet(bet, std::move(onComplete), std::move(onError), std::move(onPrepare));
    return;
  }
  auto* ui = RouletteUi();
  if (!ui) return;
  const bool stored = engine::Preferences::GetInt(kDontShowConfirmationKey, 0) == 1;
  // The dialog may answer after the controller is gone, so this weak pointer is tested before any
  // member is touched.
  std::weak_ptr<char> life = _life;
  ui->ShowFruitRouletteConfirmationBetDialog(
      stored, GetFruitPluralTitleById(bet.fruitId), static_cast<int64_t>(bet.betValue),
      [this, life, bet, onComplete, onError, onPrepare](bool dontShowAgain) {
        if (life.expired()) return;
        _dontShowConfirmation = dontShowAgain;
        engine::Preferences::SetInt(kDontShowConfirmationKey, dontShowAgain ? 1 : 0);
        TrySendBet(bet, onComplete, onError, onPrepare);
      });
}

void FruitRouletteController::TrySendBet(FruitRouletteLocalBet bet, std::function<void()> onComplete,
                                         std::function<void()> onError, std::function<void()> onPrepare) {
  // The only failure before sending that calls onError; too little money is answered with the
  // dialog alone.
  if (!_playerStats || !_backendConnection) {
    if (onError) onError();
    return;
  }
  const uint64_t money = _playerStats->money().value();
  // Checked before the subtraction below, which is unsigned and would wrap otherwise. With 300
  // coins and a bet of 500 the dialog is told that 200 are missing. No coins have been touched at
  // this point.
  if (money < bet.betValue) {
    if (auto* ui = RouletteUi())
      ui->ShowNotEnoughMoneyDialog(static_cast<int32_t>(UI::NotEnoughMoneyReason::FruitRouletteBet),
                                   static_cast<int64_t>(bet.betValue - money));
    return;
  }
  // Runs once the checks have passed and before the coins go, so callers can prepare for a request
  // that is really about to be sent.
  if (onPrepare) onPrepare();
  // Each bet takes its own coins and gives back only those, whatever the others in flight do.
  Utils::RevertAction revert;
  _playerStats->TakeCoins(bet.betValue, revert);
  Network::FruitRouletteSetBetRequest request;
  request.slotId = bet.slotId;
  request.betValue = bet.betValue;
  std::weak_ptr<char> life = _life;
  _backendConnection->SendServerRequestAsync<Network::FruitRouletteSetBetRequest, Network::FruitRouletteSetBetResponse>(
      request,
      [this, life, bet, revert, onComplete, onError](const std::shared_ptr<Network::FruitRouletteSetBetResponse>& response) {
        if (life.expired()) return;
        // A missing answer counts as a refusal, just like one without success.
        if (!response || !response->success) {
          revert.ApplyRevert();
          if (onError) onError();
          return;
        }
        // The bet joins the round only here, so betSum covers accepted bets and not those still in
        // flight.
        _state->AddBet(bet);
        if (onComplete) onComplete();
      },
      [life, revert, onError](const std::string& error) {
        if (life.expired()) return;
        // A status that came with the refusal stands; without one the bet's own coins come back.
        revert.ApplyRevert();
        if (onError) onError();
      });
}

void FruitRouletteController::AddBetInfo() {
  // Skips the work when nobody listens, and a round without accepted bets leaves no entry.
  if (onBetInfoAdded.size() == 0 || _state->fruitRouletteBets.empty()) return;
  std::vector<Config::FruitRouletteBet> bets;
  for (const auto& bet : _state->fruitRouletteBets) bets.emplace_back(bet.betValue, bet.fruitId);
  onBetInfoAdded.Invoke(Config::FruitRouletteLastBetInfo(static_cast<int32_t>(_state->roundNumber), _state->currentWinFruitId,
                                                         static_cast<uint64_t>(Utils::Extensions::GetUnixTime()), std::move(bets)));
}

void FruitRouletteController::AddWinProduct() {
  // Nothing is added here: the round's coins are the server's to credit, and they arrive with
  // its status; adding them too would count them twice.
}

void FruitRouletteController::ShowResultDialog() {
  auto* ui = RouletteUi();
  if (!ui) return;
  FruitRouletteBetResultsParameters parameters;
  // These values describe the round until the next bet phase resets them, so the dialog gets its
  // own set of parameters.
  parameters.resultState = _state->currentResultState;
  parameters.fruitId = _state->currentWinFruitId;
  parameters.rewardCount = _state->currentWinAmount;
  parameters.winners = _state->currentWinners;
  parameters.showTime = Timer(&Config::FruitRouletteTimerInfo::result, 0);
  parameters.roundNumber = _state->roundNumber;
  ui->ShowDialogOverOthers<UI::FruitRouletteBetResultsDialogKey>(parameters);
}

// Reads the same result duration as the result dialog, but falls back to 5 where that one falls
// back to 0.
int FruitRouletteController::jackpotDialogTime() const { return Timer(&Config::FruitRouletteTimerInfo::result, 5); }

engine::Routine FruitRouletteController::RequestFruitRouletteWinnersTop(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::FruitRouletteGetTopResponse>>> state) {
  if (!_backendConnection) {
    // The failure is put into the state, so a caller that waits on it is not left without an
    // outcome.
    state->OnFailed("No backend connection");
    co_return;
  }
  co_await _backendConnection->SendServerRequestAsync<Network::FruitRouletteGetTopRequest, Network::FruitRouletteGetTopResponse>(
      state, Network::FruitRouletteGetTopRequest{});
}

engine::Routine FruitRouletteController::RequestLastBets(
    std::shared_ptr<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::FruitRouletteGetLastBetsResponse>>> state) {
  if (!_backendConnection) {
    state->OnFailed("No backend connection");
    co_return;
  }
  co_await _backendConnection
      ->SendServerRequestAsync<Network::FruitRouletteGetLastBetsRequest, Network::FruitRouletteGetLastBetsResponse>(
          state, Network::FruitRouletteGetLastBetsRequest{});
}

void FruitRouletteController::ShowFaqDialog() {
  if (auto* ui = RouletteUi()) ui->ShowDialogImmediately<UI::FruitRouletteFaqDialogKey>();
}

void FruitRouletteController::ShowWinnersTopDialog() {
  if (auto* ui = RouletteUi()) ui->ShowDialogImmediately<UI::FruitRouletteDailyWinnersTopDialogKey>();
}

void FruitRouletteController::ShowBetHistoryDialog() {
  if (auto* ui = RouletteUi()) ui->ShowDialogImmediately<UI::FruitRouletteBetHistoryDialogKey>();
}

void FruitRouletteController::ShowJackpotWinDialog(const FruitRouletteJackpotWin& data,
                                                   std::function<void(const std::string&)> onPlayButtonPressed,
                                                   bool isShowPlayButton) {
  auto* ui = RouletteUi();
  if (!ui) return;
  FruitRouletteJackpotWinParameters parameters;
  parameters.time = jackpotDialogTime();
  parameters.type = data.type;
  parameters.winValue = data.amount;
  parameters.user = data.user;
  parameters.playButtonPressed = std::move(onPlayButtonPressed);
  parameters.isShowPlayButton = isShowPlayButton;
  ui->ShowDialogImmediately<UI::FruitRouletteJackpotWinDialogKey>(parameters);
}

std::string FruitRouletteController::GetFruitTitleById(int fruitId) const {
  return Shell::LocalizationData::instance().GetString("ostrel_fruit_roulette_fruit_title_" + std::to_string(fruitId), "Cherry");
}

std::string FruitRouletteController::GetFruitPluralTitleById(int fruitId) const {
  // These two fruits have a separate text for the plural: 4 looks up
  // "ostrel_fruit_roulette_fruit_title_4_case", while 2 uses its plain title key.
  if (fruitId == 1 || fruitId == 4)
    return Shell::LocalizationData::instance().GetString("ostrel_fruit_roulette_fruit_title_" + std::to_string(fruitId) + "_case",
                                                         "Cherry");
  return GetFruitTitleById(fruitId);
}

bool FruitRouletteController::IsMe(const ShortProfile& profile) const {
  // Id 0 never matches, otherwise a winner without an id would pass for a player whose profile has
  // none yet.
  return _playerStats && profile.userId != 0 && profile.userId == _playerStats->profile().userId;
}

}  // namespace Vorl
