/*
 * Carries a player from picking a carrom stake to an opened match. The lobby's screen model fills
 * its view with stakes, balance and callbacks, and the view's presses come back through those
 * callbacks to the model, which opens matchmaking or a dialog. Matchmaking sends a start request,
 * takes the outcome from a backend event or, for an entertainer, from the answer itself, and lets
 * its view play a pause or the stake animation before the stake is charged and the game opens.
 * Both screens read the same bets through the controller, and _leftForGame makes matchmaking
 * ignore whatever arrives after it has been left.
 */
#include "games/minigames/CarromBetsLobbyScreen.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/log/Logg.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/games/CarromTasksDialog.h"
#include "net/records/Profile.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/minigames/CarromBetsLobbySlider.h"
#include "games/minigames/CarromMatchPanels.h"
#include "games/minigames/CarromPeriodicalRewardsDialog.h"
#include "games/minigames/CarromTokenShopDialog.h"
#include "games/minigames/MiniGameDailyTaskService.h"
#include "games/minigames/MiniGamesPeriodicalRewardsController.h"
#include "games/minigames/CarromScreen.h"
#include "games/minigames/CarromVoice.h"
#include "games/minigames/MiniGamesCollaborators.h"
#include "ui/framework/SoundPlayer.h"
#include "games/minigames/MiniGamesController.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/MastersGamesEventsRecords.h"
#include "net/records/MiniGameRequestsRecords.h"
#include "core/utils/text/LocalizationData.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "games/minigames/MiniGameScreens.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"

VORL_PART_BINDING(Vorl::MiniGames::CarromBetsLobbySlider);
VORL_PART_BINDING(Vorl::MiniGames::BetsLobbyBottomPanel);
VORL_PART_BINDING(Vorl::MiniGames::CarromPlayerPanel);

namespace Vorl::MiniGames {

VORL_SCREEN_RESOURCE(CarromBetsLobbyScreen, "CarromBetsLobbyScreen", CarromBetsLobbyScreenView)
VORL_SCREEN_RESOURCE(CarromMatchmakingScreen, "CarromMatchmakingScreen", CarromMatchmakingScreenView)

namespace {
// The game type passed to the controller and the config for bets, tasks, tutorial steps, modes and
// servers; all these lookups have to use the same key.
constexpr const char* kCarrom = "carrom";
// The tutorial step that points out the task button once a task is done.
constexpr int32_t kDailyTaskButtonStep = 501;

MiniGamesController* ControllerOf(const UI::AppLinks* links) { return MiniGamesCollaborators::MiniGamesOf(links); }

// Builds a stake that belongs to no bets model, for samples. The online count is derived from the
// id, so stake 2 shows 24 users.
std::shared_ptr<BetModel> GalleryBet(uint32_t id, int32_t charge, int32_t prize, bool current) {
  auto bet = std::make_shared<BetModel>();
  bet->betId = id;
  bet->chargeValue = charge;
  bet->prizeValue = prize;
  bet->usersOnline = 12 * id;
  bet->isCurrent = current;
  return bet;
}
}  // namespace

// Pictured once the pager has come to rest on the current stake (its move takes a second).
VORL_GALLERY_SAMPLE(CarromBetsLobbyScreen, "default", [] { return std::any(CarromBetsLobbyShowParameters{"gallery", true}); }, 90)
VORL_GALLERY_SAMPLE(CarromMatchmakingScreen, "stake", [] {
  return std::any(CarromMatchmakingBetShowParameters{"gallery", GalleryBet(2, 500, 950, true)});
})

// ---- Bets lobby

MiniGamesController* CarromBetsLobbyScreen::Controller() const { return ControllerOf(_links); }

// Null when there is no controller or it has no bets for the game. Callers treat that as a normal
// case: the lobby then shows sample stakes and its play button does nothing.
std::shared_ptr<BetsModel> CarromBetsLobbyScreen::betsModel() const {
  MiniGamesController* controller = Controller();
  return controller ? controller->GetBetsModel(kCarrom) : nullptr;
}

engine::Routine CarromBetsLobbyScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  std::shared_ptr<BetsModel> bets = betsModel();
  if (const auto* given = std::any_cast<CarromBetsLobbyShowParameters>(&parameter)) {
    // Unless the opener has already chosen a stake, one is picked from the balance. This has to
    // come before the stakes are handed to the view below, so that the view starts on the right
    // one.
    if (bets && !given->isStartBetSet) bets->SetCurrentBetByTokensAmount();
    UI::FrameworkStatistics::Send("screen_open", "CarromBetsLobby", given->fromPlace);
  }
  MiniGamesController* controller = Controller();
  MiniGameDailyTaskService* tasks = controller ? controller->GetTaskServiceByType(kCarrom) : nullptr;
  // The registration doubles as the "already listening" mark for both handlers, so showing the
  // screen again without a hide in between does not register them twice.
  if (tasks && !_taskListener) {
    // Held weakly: a screen dropped at shutdown without its hide leaves a handler that does nothing.
    std::weak_ptr<IScreenViewModel> self = weak_from_this();
    _taskListener = tasks->onChangedQuestCount.Add([self] {
      if (auto screen = std::static_pointer_cast<CarromBetsLobbyScreen>(self.lock())) screen->OnTaskCompleted();
    });
    // A change of the active task only affects the hand hint, so this handler goes to the view
    // directly and leaves the counter and the tutorial panel alone.
    _activeTaskListener = tasks->onChangeActiveTask.Add([self] {
      auto screen = std::static_pointer_cast<CarromBetsLobbyScreen>(self.lock());
      if (auto* view = screen ? screen->_view() : nullptr) view->CheckHandDailyTaskTutorial();
    });
  }
  if (auto* view = _view()) {
    BetsLobbyScreenViewParams screenViewParams;
    // The view receives the model's own shared stakes, not copies. Without a model it gets three
    // samples with the middle one current, and a balance of 1500 to match, enough for the 500
    // stake but not for the 2500 one.
    if (bets)
      for (const auto& bet : bets->bets) screenViewParams.betsList.push_back(bet);
    else
      screenViewParams.betsList = {GalleryBet(1, 100, 190, false), GalleryBet(2, 500, 950, true), GalleryBet(3, 2500, 4750, false)};
    screenViewParams.currentTokens = bets ? bets->tokenAmount().value() : 1500;
    std::weak_ptr<IScreenViewModel> self = weak_from_this();
    // Turns a member function into a callback that the view can keep. It holds the screen weakly,
    // so a press after the screen is gone does nothing, and the lock keeps the screen alive while
    // the action runs.
    const auto act = [self](void (CarromBetsLobbyScreen::*action)()) {
      return [self, action] {
        if (auto screen = std::static_pointer_cast<CarromBetsLobbyScreen>(self.lock())) (screen.get()->*action)();
      };
    };
    screenViewParams.onPlayButton = act(&CarromBetsLobbyScreen::OnPlayButton);
    screenViewParams.onRatingsButton = act(&CarromBetsLobbyScreen::OnRatingsButton);
    screenViewParams.onExitButton = act(&CarromBetsLobbyScreen::OnExitButton);
    screenViewParams.onShopButton = act(&CarromBetsLobbyScreen::OnShopButton);
    screenViewParams.onDailyTaskButton = act(&CarromBetsLobbyScreen::OnDailyTaskButton);
    screenViewParams.dailyTasksCompleteCount = dailyTasksCompleteCount();
    screenViewParams.onDailyRewardButton = [self](std::function<void()> onHide) {
      if (auto screen = std::static_pointer_cast<CarromBetsLobbyScreen>(self.lock())) screen->OnDailyRewardButton(std::move(onHide));
    };
    screenViewParams.onBetSelected = [self](const std::shared_ptr<BetModel>& bet) {
      if (auto screen = std::static_pointer_cast<CarromBetsLobbyScreen>(self.lock())) screen->OnBetSelected(bet);
    };
    view->Initialize(screenViewParams);
  }
  // Runs after the view's Initialize, which binds the tutorial panel that this may show.
  CheckTutorialDailyTask();
  // The parameter is moved away here, so nothing that points into it may be used after this line.
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
}

// Can be called repeatedly: without a registration it returns at once. The two marks are cleared
// even when the task service can no longer be reached, so the next showing registers afresh.
void CarromBetsLobbyScreen::StopListeningTasks() {
  if (!_taskListener) return;
  MiniGamesController* controller = Controller();
  if (MiniGameDailyTaskService* tasks = controller ? controller->GetTaskServiceByType(kCarrom) : nullptr)
  {
    tasks->onChangedQuestCount.RemoveRegistration(_taskListener);
    tasks->onChangeActiveTask.RemoveRegistration(_activeTaskListener);
  }
  _taskListener = 0;
  _activeTaskListener = 0;
}

// The handlers go before the base class hides the screen, so a task finished meanwhile no longer
// updates a view that is on its way out.
engine::Routine CarromBetsLobbyScreen::OnHiding(UI::ProgressStatePtr state) {
  StopListeningTasks();
  co_await AScreenWith::OnHiding(std::move(state));
}

// Called on showing and after each change of the task count. The panel appears only while the step
// is still open, the tasks are active and at least one is complete; with a count of 0 it waits for
// the next change.
void CarromBetsLobbyScreen::CheckTutorialDailyTask() {
  MiniGamesController* controller = Controller();
  auto* view = _view();
  if (!view || !controller || !controller->CheckTutorialStepAvailable(kCarrom, kDailyTaskButtonStep)) return;
  if (dailyTasksActive() && dailyTasksCompleteCount() >= 1) view->ShowDailyTaskTutorialPanel();
}

void CarromBetsLobbyScreen::OnTaskCompleted() {
  if (auto* view = _view()) view->UpdateTaskCounter(dailyTasksCompleteCount());
  CheckTutorialDailyTask();
}

// Only compares the balance with the stake; nothing is charged here. An exact match is enough: 500
// tokens start a 500 stake, while 499 lead to the dialog. The charge comes later, when matchmaking
// switches to the game.
void CarromBetsLobbyScreen::OnPlayButton() {
  std::shared_ptr<BetsModel> bets = betsModel();
  std::shared_ptr<BetModel> bet = bets ? bets->GetCurrentBet(false) : nullptr;
  if (!bet) return;
  if (bets->tokenAmount().value() >= bet->chargeValue) {
    GoToMatchmakingScreen();
    return;
  }
  ShowNotEnoughTokensDialog();
}

void CarromBetsLobbyScreen::ShowNotEnoughTokensDialog() {
  UI::UIManager* manager = ScreensOf(_links);
  if (!manager) return;
  // A player who is short of tokens is sent to the tasks while the game has them; otherwise a
  // plain notice is shown.
  if (dailyTasksActive())
    manager->ShowDialogOnce<FeatureDialogs::CarromTasksDialog>(FeatureDialogs::CarromTasksDialog::ShowParameters{true, UI::UIManager::currentPlc()});
  else
    manager->ShowDialogOnce<CarromNotEnoughTokensDialog>();
}

void CarromBetsLobbyScreen::GoToMatchmakingScreen() {
  std::shared_ptr<BetsModel> bets = betsModel();
  if (!bets || !_isCanGoToMatchmaking) return;
  // A second start right after the first is not taken.
  _isCanGoToMatchmaking = false;
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  // The flag is set again by time alone, not by the outcome of the search, so a player who comes
  // back from matchmaking after the delay can start again on the same screen object.
  Merovint::Utils::CoroutinesHost::DelayedInvoke(MATCH_START_INTERACTION_DELAY, [self] {
    if (auto screen = std::static_pointer_cast<CarromBetsLobbyScreen>(self.lock())) screen->_isCanGoToMatchmaking = true;
  });
  // The current stake is read at this moment and travels with the parameters, so the matchmaking
  // view shows and animates exactly this stake. The start request and the charge read the current
  // stake from the bets model again.
  OpenScreenNamed(_links, "CarromMatchmakingScreen", CarromMatchmakingBetShowParameters{kStatPlace, bets->GetCurrentBet(false)});
}

void CarromBetsLobbyScreen::OnBetSelected(const std::shared_ptr<BetModel>& bet) {
  std::shared_ptr<BetsModel> bets = betsModel();
  // The stake is selected by id, because the model owns the selection. With the sample stakes
  // there is no model and the choice goes nowhere.
  if (bets && bet) bets->SetBetAsCurrent(bet->betId);
}

void CarromBetsLobbyScreen::OnRatingsButton() {
  OpenScreenNamed(_links, "CarromRatingsScreen");
}

void CarromBetsLobbyScreen::OnShopButton() {
  if (UI::UIManager* manager = ScreensOf(_links)) manager->ShowDialogOnce<CarromTokenShopDialog>();
}

void CarromBetsLobbyScreen::OnExitButton() { ShowMiniGamesLobbyScreen(); }

void CarromBetsLobbyScreen::ShowMiniGamesLobbyScreen() { OpenHomeScreen(_links); }

bool CarromBetsLobbyScreen::OnGoBackHandle() {
  ShowMiniGamesLobbyScreen();
  return true;
}

bool CarromBetsLobbyScreen::dailyTasksActive() const {
  MiniGamesController* controller = Controller();
  MiniGameDailyTaskService* tasks = controller ? controller->GetTaskServiceByType(kCarrom) : nullptr;
  return tasks && tasks->isActive();
}

int CarromBetsLobbyScreen::dailyTasksCompleteCount() const {
  MiniGamesController* controller = Controller();
  MiniGameDailyTaskService* tasks = controller ? controller->GetTaskServiceByType(kCarrom) : nullptr;
  return tasks ? tasks->dailyTasksCompleteCount() : 0;
}

// Gives three kinds of answer: 1 when there are no collaborators at all, 0 when they exist but the
// rewards controller is absent or their lifetime is over, and otherwise the number of rewards
// active at the current wall-clock time in seconds.
int CarromBetsLobbyScreen::GetPeriodicalRewardsCount() const {
  const auto* app = MiniGamesCollaborators::Of(_links);
  MiniGamesPeriodicalRewardsController* rewards = app && !app->lifetime.expired() ? app->periodicalRewards : nullptr;
  if (!rewards) return app ? 0 : 1;  // the gallery's sample has one ready
  return rewards->GetActiveRewardsCount(kCarrom, static_cast<int64_t>(std::time(nullptr)));
}

void CarromBetsLobbyScreen::OnDailyTaskButton() {
  // Pressing the button is what completes the tutorial step. It is recorded with the controller,
  // the same place CheckTutorialDailyTask asks before it shows the panel. The dialog below opens
  // whether or not the step was pending.
  if (MiniGamesController* controller = Controller(); controller && controller->CheckTutorialStepAvailable(kCarrom, kDailyTaskButtonStep)) {
    if (auto* view = _view()) view->HideDailyTaskTutorialPanel();
    controller->SetTutorialStepComplete(kCarrom, kDailyTaskButtonStep);
  }
  if (UI::UIManager* manager = ScreensOf(_links))
    manager->ShowDialogOnce<FeatureDialogs::CarromTasksDialog>(FeatureDialogs::CarromTasksDialog::ShowParameters{false, kStatPlace});
}

void CarromBetsLobbyScreen::OnDailyRewardButton(std::function<void()> onHide) {
  // The view's callback is handed on to the dialog, which is how the reward badge gets recounted
  // after rewards may have been taken. If there is no screen manager, the callback is dropped
  // without being called.
  if (UI::UIManager* manager = ScreensOf(_links))
    manager->ShowDialogOnce<CarromPeriodicalRewardsDialog>(CarromPeriodicalRewardsDialogParameters{kStatPlace, std::move(onHide)});
}

void CarromBetsLobbyScreenView::Initialize(const BetsLobbyScreenViewParams& screenViewParams) {
  // Kept as a copy because the press handlers read their callbacks from it long after this call;
  // each of them checks for an empty callback first.
  _screenViewParams = screenViewParams;
  const auto* app = MiniGamesCollaborators::Of(_viewModel() ? _viewModel()->appLinks() : nullptr);
  // The signed-in player's photo and name (shown as typed) with the balance.
  if (app && app->playerStats) {
    const CarromPlayerData me = CarromPlayerData::FromProfile(app->playerStats->profile(), 0, screenViewParams.currentTokens);
    _playerPanel->SetInfo(me.photo, me.nameWithIcons, me.tokens);
  } else {
    NameWithIconsData sample;
    sample.name = "Me";
    _playerPanel->SetInfo(nullptr, sample, screenViewParams.currentTokens);
  }
  _slider->Init(screenViewParams);
  auto self = weak<CarromBetsLobbyScreenView>();
  _bottomPanel->Initialize(screenViewParams.onExitButton,
                           [self] {
                             if (auto* v = self.get()) v->OnPlayPressed();
                           },
                           screenViewParams.onRatingsButton);
  // The game's tasks while it has them, its free rewards otherwise.
  const bool tasks = _viewModel() && _viewModel()->dailyTasksActive();
  // The two buttons are shown in turn, never together. Without a screen model the tasks count as
  // inactive and the reward button is the one shown.
  if (_dailyTaskButton) _dailyTaskButton->sceneObject()->SetActive(tasks);
  if (_dailyRewardButton) _dailyRewardButton->sceneObject()->SetActive(!tasks);
  UpdateTaskCounter(screenViewParams.dailyTasksCompleteCount);
  UpdateRewardsCounter();
  _dailyTaskTutorial.Bind(_dailyTaskTutorialPanel);
  CheckHandDailyTaskTutorial();
  // Dropping the earlier subscription first keeps a repeated Initialize from leaving two of them,
  // which would report each balance change twice.
  StopFollowingTokens();
  if (std::shared_ptr<BetsModel> model = _viewModel() ? _viewModel()->betsModel() : nullptr) {
    // Remembers the balance last reported, in shared storage so that every copy of the handler
    // sees the same value. When 1500 becomes 1000, the exchange yields 1500 as the start and
    // stores 1000. A notification that repeats the stored value is ignored, so subscribing cannot
    // animate a change that did not happen.
    auto shown = std::make_shared<int64_t>(model->tokenAmount().value());
    _tokensSubscription = model->tokenAmount().Subscribe([self, shown](const int64_t& tokens) {
      const int64_t from = std::exchange(*shown, tokens);
      if (auto* v = self.get(); v && from != tokens) v->OnTokensChanged(from, tokens);
    });
  }
}

// Safe to repeat: once the subscription has been reset there is nothing left to dispose of.
// Initialize and OnHide both rely on this.
void CarromBetsLobbyScreenView::StopFollowingTokens() {
  if (_tokensSubscription) _tokensSubscription->Dispose();
  _tokensSubscription.reset();
}

void CarromBetsLobbyScreenView::OnHide() {
  StopFollowingTokens();
  AScreenView::OnHide();
}

void CarromBetsLobbyScreenView::OnTokensChanged(int64_t fromTokens, int64_t tokensAmount) {
  // The panel takes the new balance first and the old one second, the reverse of this method's own
  // parameters.
  _playerPanel->UpdateTokensAmount(tokensAmount, fromTokens, true);
}

std::string CarromBetsLobbyScreenView::shownTokens() const { return _playerPanel->shownTokens(); }

// Sets the hint both ways, so it also disappears when the active task changes to one without a
// hint. Without a controller or task service the hint is hidden.
void CarromBetsLobbyScreenView::CheckHandDailyTaskTutorial() {
  if (!_handHint) return;
  const auto* app = MiniGamesCollaborators::Of(_viewModel() ? _viewModel()->appLinks() : nullptr);
  MiniGamesController* controller = app && !app->lifetime.expired() ? app->miniGames : nullptr;
  MiniGameDailyTaskService* tasks = controller ? controller->GetTaskServiceByType("carrom") : nullptr;
  _handHint->SetActive(tasks && tasks->IsHintInQuest("winMatchCarrom"));
}

namespace {
// A count on a button's corner: hidden at 0.
void ShowBadgeCount(engine::SceneObject* badge, int count) {
  if (!badge) return;
  engine::SceneObject* label = badge->FindChild("_count");
  // The label is written even for 0, before the badge is hidden, so a badge shown later never
  // carries an old number.
  if (auto* text = label ? label->FindComponent<engine::Text>() : nullptr) text->SetText(std::to_string(count));
  badge->SetActive(count > 0);
  // A reward waiting to be taken pulses.
  if (auto* pulse = badge->FindComponent<PulseImageComponent>()) pulse->SetActive(count > 0);
}
}  // namespace

void CarromBetsLobbyScreenView::UpdateRewardsCounter() {
  // The reward count is fetched from the screen model here, whereas the task count is pushed in by
  // the caller. That is why this method can serve directly as the callback after the rewards
  // dialog.
  if (auto* model = _viewModel()) ShowBadgeCount(_dailyRewardBadge, model->GetPeriodicalRewardsCount());
}

void CarromBetsLobbyScreenView::UpdateTaskCounter(int count) { ShowBadgeCount(_dailyTaskBadge, count); }

void CarromBetsLobbyScreenView::ShowDailyTaskTutorialPanel() {
  _dailyTaskTutorial.Show(_dailyTaskTutorialData.settings, _dailyTaskButton ? _dailyTaskButton->sceneObject() : nullptr);
}

void CarromBetsLobbyScreenView::HideDailyTaskTutorialPanel() { _dailyTaskTutorial.Hide(); }

bool CarromBetsLobbyScreenView::dailyTaskTutorialShown() const { return _dailyTaskTutorial.shown(); }

void CarromBetsLobbyScreenView::OnDailyRewardPressed() {
  if (!_screenViewParams.onDailyRewardButton) return;
  auto self = weak<CarromBetsLobbyScreenView>();
  // The press goes from the view to the screen and on to the dialog, and the inner callback comes
  // back the same way to refresh the badge. The outer callback is copied into the closure, so it
  // does not depend on the stored parameters, and the view is held weakly because the dialog may
  // outlive it.
  RunOnce(_dailyRewardButton, [onPress = _screenViewParams.onDailyRewardButton, self] {
    onPress([self] {
      if (auto* v = self.get()) v->UpdateRewardsCounter();
    });
  });
}

void CarromBetsLobbyScreenView::OnDailyTaskPressed() {
  if (_screenViewParams.onDailyTaskButton) RunOnce(_dailyTaskButton, _screenViewParams.onDailyTaskButton);
}

// The press that spends: once, until the matchmaking screen takes over.
void CarromBetsLobbyScreenView::OnPlayPressed() {
  if (_screenViewParams.onPlayButton) RunOnce(_bottomPanel->middleButton(), _screenViewParams.onPlayButton);
}

void CarromBetsLobbyScreenView::OnShopButton() {
  if (_screenViewParams.onShopButton) _screenViewParams.onShopButton();
}

// Opens the shop once a press: the dialog is shown at most once however often it is pressed.
void CarromBetsLobbyScreenView::OnShopPressed() {
  auto self = weak<CarromBetsLobbyScreenView>();
  RunOnce(_shopButton, [self] {
    if (auto* v = self.get()) v->OnShopButton();
  });
}

// ---- Matchmaking

MiniGamesController* CarromMatchmakingScreen::Controller() const { return ControllerOf(_links); }

// The listener refers to this object by plain pointer, so it must be gone before the object is.
CarromMatchmakingScreen::~CarromMatchmakingScreen() { StopListening(); }

void CarromMatchmakingScreen::StopListening() {
  if (!_listening) return;
  _listening = false;
  // Removal names the same object and method as the registration in OnShowing; the two have to
  // change together, or the handler would stay registered.
  Network::BackendEventDispatch::RemoveListener<Network::Events::UpdateMiniGameSessionStatus>(
      {this, &CarromMatchmakingScreen::OnGameStatus});
}

engine::Routine CarromMatchmakingScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // The start of the search, from which GoToCarromScreen works out the time passed on to the game.
  _matchmakingStartTime = engine::Time::realtimeSinceStartup();
  _startFailed = false;
  MiniGamesController* controller = Controller();
  if (const auto* plain = std::any_cast<CarromMatchmakingShowParameters>(&parameter); plain && !plain->fromPlace.empty())
    UI::FrameworkStatistics::Send("mini_games_show", "CarromMatchmakingScreen", plain->fromPlace);
  // The charge is handed to the view as a callback and runs only when the view switches to the
  // game, so a search that ends before that costs no tokens here. This has to come before the
  // request below, since a match found later is shown on this prepared view.
  if (auto* view = _view()) view->Initialize(parameter, [this] { ChargeBetTokens(); });
  if (controller && controller->enabled()) {
    StopListening();
    // Registered before the start request is sent, so a status that arrives ahead of the request's
    // answer is still received. The StopListening call above keeps a repeated showing down to one
    // registration.
    Network::BackendEventDispatch::AddEventsListener<Network::Events::UpdateMiniGameSessionStatus>(
        {this, &CarromMatchmakingScreen::OnGameStatus});
    _listening = true;
    // Null when the lobby opened the screen with a stake, because the parameter then has the other
    // type. Such a start is never marked as a revanche.
    const auto* plain = std::any_cast<CarromMatchmakingShowParameters>(&parameter);
    // The search runs beside the showing: the screen searches while it waits for the answer.
    if (controller->IsEntertainer(kCarrom)) StartEntertainerSession(controller);
    else StartMiniGameSession(controller, plain && plain->isRevanche);
  } else if (controller) {
    // With the games turned off the player is led away at once. With no controller at all the
    // screen is merely shown and no search starts.
    GoToLobbyScreen();
  }
  co_await UI::AScreenViewModel<CarromMatchmakingScreenView>::OnShowing(std::move(state), std::move(parameter));
}

namespace {
// The carrom game's current mode and its fastest server (none before the pings are known).
std::pair<std::string, std::string> CarromMatchmakingModeAndServer() {
  // Each lookup may come back empty. The mode then falls back to the game type itself and the
  // server name stays empty, so a search can still be requested without the config.
  auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::MiniGamesConfig>();
  auto modes = record ? record->GetGameModesByType<GameModesModel>(kCarrom) : nullptr;
  auto mode = modes ? modes->GetCurrentGameMode() : nullptr;
  auto servers = record ? record->GetServersModelByType<ServersModel>(kCarrom) : nullptr;
  return {mode ? mode->modeType : std::string(kCarrom), servers ? servers->GetFastestServerName() : std::string()};
}
}  // namespace

void CarromMatchmakingScreen::StartMiniGameSession(MiniGamesController* controller, bool isRevanche) {
  std::shared_ptr<BetsModel> bets = controller->GetBetsModel(kCarrom);
  // Without valid bets the request below carries stake id 0.
  std::shared_ptr<BetModel> bet = bets && bets->IsValidData() ? bets->GetCurrentBet(false) : nullptr;
  auto [mode, server] = CarromMatchmakingModeAndServer();
  auto start = std::make_shared<Network::ResponseState<Network::StartMiniGameResponse>>();
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  // Everything the routine needs is passed as an argument instead of being captured. Arguments are
  // copied into the coroutine's own frame, while captures would live in this temporary lambda,
  // which is gone at the end of the statement although the routine is still waiting for the
  // server.
  Merovint::Utils::CoroutinesHost::StartCoroutine([](std::shared_ptr<Network::ResponseState<Network::StartMiniGameResponse>> start,
                                                     MiniGamesController* controller, std::string mode, bool isRevanche,
                                                     uint32_t betId, std::string server,
                                                     std::weak_ptr<IScreenViewModel> self) -> engine::Routine {
    co_await controller->StartMiniGameSessionRequest(start, kCarrom, mode, isRevanche, betId, server);
    auto screen = std::static_pointer_cast<CarromMatchmakingScreen>(self.lock());
    // The screen may have been destroyed, or already left through a status event, while the
    // request was pending. A late failure must not pull the player out of an opened match.
    if (!screen || screen->_leftForGame) co_return;
    // Only a failure is acted upon. After a success the screen goes on waiting, and the match
    // itself arrives through OnGameStatus.
    if (start->isFailed() || !start->result() || !start->result()->success) {
      Logg::LogError("[CarromMatchmakingScreen] the match could not be started: " + start->error());
      screen->_startFailed = true;
      screen->GoToLobbyScreen();
    }
  }(start, controller, mode, isRevanche, bet ? bet->betId : 0u, server, self));
}

// An entertainer is matched by the answer itself: its status goes straight to the status handler.
void CarromMatchmakingScreen::StartEntertainerSession(MiniGamesController* controller) {
  auto [mode, server] = CarromMatchmakingModeAndServer();
  auto start = std::make_shared<Network::ResponseState<Network::StartEntertainerMiniGameResponse>>();
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  Merovint::Utils::CoroutinesHost::StartCoroutine(
      [](std::shared_ptr<Network::ResponseState<Network::StartEntertainerMiniGameResponse>> start, MiniGamesController* controller,
         std::string mode, std::string server, std::weak_ptr<IScreenViewModel> self) -> engine::Routine {
        co_await controller->StartMiniGameAsEntertainer(start, kCarrom, mode, server);
        auto screen = std::static_pointer_cast<CarromMatchmakingScreen>(self.lock());
        if (!screen || screen->_leftForGame) co_return;
        // Here the answer's success field is the session status itself rather than a yes or no, so
        // a null covers a failed request, an empty answer and a refusal alike.
        const auto status = !start->isFailed() && start->result() ? start->result()->success : nullptr;
        if (!status) {
          Logg::LogError("[CarromMatchmakingScreen] the entertainer's match could not be started: " + start->error());
          screen->_startFailed = true;
          screen->GoToLobbyScreen();
          co_return;
        }
        screen->HandleGameStatus(status->status, status->sessionData, status->users);
      }(start, controller, mode, server, self));
}

engine::Routine CarromMatchmakingScreen::OnHiding(UI::ProgressStatePtr state) {
  StopListening();
  co_await UI::AScreenViewModel<CarromMatchmakingScreenView>::OnHiding(std::move(state));
}

void CarromMatchmakingScreen::OnGameStatus(const Network::Events::UpdateMiniGameSessionStatus& status) {
  HandleGameStatus(status.status, status.sessionData, status.users);
}

// The common end of both ways to a match, the backend event and the entertainer's answer. Only
// "canceled" and "matched" have an effect; any other status leaves the search running, and nothing
// is handled once the screen has been left.
void CarromMatchmakingScreen::HandleGameStatus(const std::string& status, const std::shared_ptr<MiniGameSessionData>& sessionData,
                                               const std::vector<ShortProfile>& users) {
  if (_leftForGame) return;
  if (status == "canceled") GoToLobbyScreen();
  else if (status == "matched") StartMatch(sessionData, users);
}

void CarromMatchmakingScreen::StartMatch(const std::shared_ptr<MiniGameSessionData>& sessionData,
                                         const std::vector<ShortProfile>& users) {
  // All checks come before anything is stored, so a session that cannot be played leaves no
  // half-set match behind and leads home.
  if (!sessionData || !sessionData->serverData || users.empty()) {
    Logg::LogError("Session data is null!");
    GoToLobbyScreen();
    return;
  }
  const auto* app = MiniGamesCollaborators::Of(_links);
  const uint64_t own = app && app->playerStats ? app->playerStats->profile().userId : 0;
  const auto& players = sessionData->serverData->players;
  // The opponent is the first player whose id is not the signed-in one: with own id 7 and players
  // 7 and 9, it is 9. Without player stats the own id counts as 0, and the first player with a
  // nonzero id is taken.
  auto entry = std::find_if(players.begin(), players.end(), [own](const MiniGamePlayerData& p) { return p.uid != own; });
  if (entry == players.end()) {
    Logg::LogError("Opponent not found!");
    GoToLobbyScreen();
    return;
  }
  auto profile = std::find_if(users.begin(), users.end(), [&](const ShortProfile& u) { return u.userId == entry->uid; });
  if (profile == users.end()) {
    Logg::LogError("Opponent's profile not found!");
    GoToLobbyScreen();
    return;
  }
  _sessionData = sessionData;
  // Joins two sources by user id: the profile comes from the status's user list, the rating and
  // tokens from the session's player entry. Both have to be present for a match to start.
  _opponentPlayer = CarromPlayer{*profile, entry->rating, entry->tokens};
  // The match's voice channel, when the session names one (a name and a token); a session without
  // one leaves no earlier match's channel behind.
  _carromVoice = Controller() ? Controller()->carromVoice() : nullptr;
  if (_carromVoice) {
    auto voiceData = sessionData->clientData ? sessionData->clientData->voiceData : nullptr;
    if (voiceData && (voiceData->channelName.empty() || voiceData->token.empty())) voiceData = nullptr;
    _carromVoice->SetChannelInfo(voiceData ? std::optional<VoiceRooms::VoiceConnectionInfo>(
                                                 VoiceRooms::VoiceConnectionInfo{voiceData->token, voiceData->channelName})
                                           : std::nullopt);
  }
  // Comes last because the view's pause or animation ends in GoToCarromScreen, which needs the
  // session and the opponent stored above.
  if (auto* view = _view()) view->StartMatch(*_opponentPlayer);
}

void CarromMatchmakingScreen::CancelMiniGameSession() {
  MiniGamesController* controller = Controller();
  if (!controller) return;
  // An entertainer's match is not searched for: there is nothing to cancel, and the exit leads
  // home at once rather than leaving the player waiting.
  if (controller->IsEntertainer(kCarrom)) {
    GoToLobbyScreen();
    return;
  }
  auto state = std::make_shared<Network::ResponseState<Network::CancelMiniGameResponse>>();
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  // The player asked to leave: once the server has answered (or failed to), the search ends on the
  // lobby, as the server's "canceled" status would end it; a server that never sends it keeps no
  // one waiting.
  Merovint::Utils::CoroutinesHost::StartCoroutine(
      [](std::shared_ptr<Network::ResponseState<Network::CancelMiniGameResponse>> state, MiniGamesController* controller,
         std::weak_ptr<IScreenViewModel> self) -> engine::Routine {
        co_await controller->CancelMiniGameSessionRequest(state);
        auto screen = std::static_pointer_cast<CarromMatchmakingScreen>(self.lock());
        // If the server's "canceled" status got here first, it has already led home and set the
        // flag, so the home screen is not opened a second time.
        if (!screen || screen->_leftForGame) co_return;
        if (state->isFailed()) Logg::LogError("[CarromMatchmakingScreen] the search could not be canceled: " + state->error());
        screen->GoToLobbyScreen();
      }(state, controller, self));
}

void CarromMatchmakingScreen::ChargeBetTokens() {
  MiniGamesController* controller = Controller();
  std::shared_ptr<BetsModel> bets = controller ? controller->GetBetsModel(kCarrom) : nullptr;
  // An entertainer's match asks for no stake, and the server takes none: the balance stays.
  if (bets && bets->IsValidData() && !controller->IsEntertainer(kCarrom)) bets->ChargeCurrentBet();
}

void CarromMatchmakingScreen::GoToCarromScreen() {
  // The game is opened only with both a session and an opponent, which StartMatch stores together;
  // otherwise the player goes home.
  if (!_sessionData || !_opponentPlayer) {
    GoToLobbyScreen();
    return;
  }
  // Set before the game opens, so that answers still pending and later statuses find the screen
  // already left.
  _leftForGame = true;
  StopListening();
  CarromScreenShowParameters params;
  params.opponent = *_opponentPlayer;
  params.session = _sessionData;
  params.carromVoice = _carromVoice;
  // In seconds, measured up to this moment, so it includes the pause or stake animation after the
  // opponent was found and not just the wait for one.
  params.matchmakingTime = static_cast<float>(engine::Time::realtimeSinceStartup() - _matchmakingStartTime);
  OpenScreenNamed(_links, "CarromScreen", std::move(params));
}

// Despite its name this opens the home screen, not the bets lobby. It sets the same flag as the
// way into the game, because the flag means that the screen has been left, whatever the direction.
void CarromMatchmakingScreen::GoToLobbyScreen() {
  _leftForGame = true;
  StopListening();
  OpenHomeScreen(_links);
}

// Puts back everything an earlier search may have changed: StartMatch disables the exit button,
// and the stake animation hides the bottom panel. The old routines stop first, so two timers never
// count on one label.
void CarromMatchmakingScreenView::Initialize(const std::any& showParameter, std::function<void()> onAnimationFinished) {
  StopRoutines();
  _onAnimationFinished = std::move(onAnimationFinished);
  const auto* app = MiniGamesCollaborators::Of(_viewModel() ? _viewModel()->appLinks() : nullptr);
  _playerNameText->SetText(app && app->playerStats ? app->playerStats->profile().firstName : std::string("Me"));
  _opponentNameText->SetText("?");
  _statusText->SetText(LocalizationData::instance().GetString("carrom_searching_opponent", "Searching for an opponent…"));
  _exitButton->SetInteractable(true);
  _bottomPanel->SetActive(true);
  _betInfoPanel->SetActive(false);
  // Cleared first so that a start without a stake does not inherit the previous one. StartMatch
  // later reads the stake from here to choose between the short pause and the animation.
  _showParameters.reset();
  if (const auto* bet = std::any_cast<CarromMatchmakingBetShowParameters>(&showParameter); bet && bet->currentBet) {
    _showParameters = *bet;
    if (auto* panel = sceneObject()->FindComponent<BetInfoPanel>())
      panel->Init(*bet->currentBet, bet->currentBet->chargeValue, bet->currentBet->chargeValue);
    _betInfoPanel->SetActive(true);
    // Counts only openings with a stake. Openings with plain parameters are counted by the screen
    // model, so one showing is not reported twice.
    UI::FrameworkStatistics::Send("mini_games_show", "CarromMatchmakingScreen", bet->fromPlace);
  }
  _searchSeconds = 0;
  _timerText->SetText("00:00");
  _timerRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine(SearchTimer());
}

engine::Routine CarromMatchmakingScreenView::SearchTimer() {
  auto self = weak<CarromMatchmakingScreenView>();
  for (;;) {
    co_await engine::WaitSeconds(1.0f);
    // The view is looked up again after each wait, since it may have been destroyed in the
    // meantime; the loop has no other end of its own and otherwise runs until StopRoutines.
    auto* v = self.get();
    if (!v) co_return;
    ++v->_searchSeconds;
    char text[16];
    // 75 seconds show as 01:15. The minutes wrap at 100, so 99:59 is followed by 00:00 and the
    // label keeps its five characters.
    std::snprintf(text, sizeof text, "%02d:%02d", v->_searchSeconds / 60 % 100, v->_searchSeconds % 60);
    v->_timerText->SetText(text);
  }
}

void CarromMatchmakingScreenView::StartMatch(const CarromPlayer& opponent) {
  // A second call restarts the sequence instead of running two side by side, each of which would
  // switch to the game.
  if (_startMatchRoutine.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_startMatchRoutine);
  // From here on the player can no longer cancel; Initialize enables the button again for the next
  // search.
  _exitButton->SetInteractable(false);
  // The opponent's name is player text: shown as typed.
  _opponentNameText->SetText(opponent.profile.firstName);
  _statusText->SetText(LocalizationData::instance().GetString("carrom_opponent_found", "Opponent found!"));
  _startMatchRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine(
      StartMatchRoutine(_showParameters ? _showParameters->currentBet : nullptr));
}

// Without a stake the match opens after a short pause; with one both stakes fly into the pot,
// the pot counts up to the prize and then the match opens.
engine::Routine CarromMatchmakingScreenView::StartMatchRoutine(std::shared_ptr<BetModel> bet) {
  auto self = weak<CarromMatchmakingScreenView>();
  // Null both when there is no stake and when the view has no bet panel; either way the match
  // opens after the pause alone, so a missing panel cannot block the game.
  auto* panel = bet ? sceneObject()->FindComponent<BetInfoPanel>() : nullptr;
  if (!panel) {
    co_await engine::WaitSeconds(_startDelay);
    if (auto* v = self.get()) v->SwitchToGameScreen();
    co_return;
  }
  _bottomPanel->SetActive(false);
  auto* model = _viewModel();
  // The routine ends here while the animation goes on; the switch to the game now depends on the
  // panel calling back. The callback holds the view weakly, as the animation may finish after the
  // view is gone.
  panel->AnimateBetOnStart(*bet, model ? MiniGamesCollaborators::SoundsOf(model->appLinks()) : nullptr, [self] {
    if (auto* v = self.get()) v->SwitchToGameScreen();
  });
}

void CarromMatchmakingScreenView::SwitchToGameScreen() {
  auto* model = _viewModel();
  if (!model) return;
  // Run once: a second switch charges nothing.
  if (auto action = std::exchange(_onAnimationFinished, nullptr)) action();
  UI::FrameworkStatistics::Send("mini_games_close", "CarromMatchmakingScreen", "", std::to_string(_searchSeconds % 60));
  StopRoutines();
  model->GoToCarromScreen();
}

void CarromMatchmakingScreenView::OnCancelButtonPressed() {
  auto* model = _viewModel();
  if (!model) return;
  // Goes through RunOnce so that repeated presses do not each send a cancel request.
  RunOnce(_exitButton, [model] { model->CancelMiniGameSession(); });
}

void CarromMatchmakingScreenView::StopRoutines() {
  // Checking each routine first lets Initialize, SwitchToGameScreen and OnHide call this at any
  // stage, whether a search is running, a match is starting or nothing has begun.
  if (_timerRoutine.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_timerRoutine);
  if (_startMatchRoutine.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_startMatchRoutine);
  // A stake still flying stops with the screen: nothing opens the match from a hidden search.
  if (auto* panel = sceneObject()->FindComponent<BetInfoPanel>()) panel->Stop();
}

// A hidden search neither counts on nor opens the match.
void CarromMatchmakingScreenView::OnHide() { StopRoutines(); }

}  // namespace Vorl::MiniGames
