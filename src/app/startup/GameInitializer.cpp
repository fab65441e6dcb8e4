// The start-up chain: the start step, InitializeGame, the choice between first run, stored
// provider and authorisation screen, TryConnect, TryConnectGameServer and the first screen.
#include "app/startup/GameInitializer.h"

#include "ui/dialogs/common/SupportDialogs.h"
#include "auth/accounts/AccountDialogs.h"
#include "auth/accounts/AuthorizationScreen.h"
#include "analytics/ChannelUtils.h"
#include "analytics/HangStatistics.h"
#include "core/utils/common/AppUtils.h"
#include "core/utils/log/Logg.h"
#include "data/config/EditionVoiceChat.h"
#include "analytics/StatisticEventObserver.h"
#include "analytics/PerformanceStatistics.h"
#include "analytics/SessionStatsHandler.h"
#include "analytics/AnalyticsLauncher.h"
#include "analytics/Statistic.h"
#include "app/Game.h"
#include "app/shell/DebugUtils.h"
#include "app/shell/LocalizationData.h"
#include "app/shell/LoggSettings.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "app/shell/AddressableCommonLoader.h"
#include "app/startup/IdfaConfirmationController.h"
#include "net/backend/BackendProxyController.h"
#include "auth/providers/SocialNetwork.h"
#include "core/mapping/RecordImpl.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "core/reactive/ParallelTasks.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerConfigSource.h"
#include "data/player/PlayerStats.h"
#include "platform/DeviceIdentity.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Engine.h"
#include "games/minigames/MiniGamesController.h"
#include "games/story/SaveTheGirlController.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "games/dating/DatingRoutesController.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/backend/BackendProxyController.h"
#include "net/backend/ServerTime.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/facade/ServiceScreens.h"
#include "ui/framework/StartupLinks.h"
#include "ui/dialogs/account/AccountLinks.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/dialogs/common/PermissionDialogs.h"
#include "ui/facade/VorlUILinks.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/framework/UIManager.h"
#include "ui/facade/VorlUI.h"
#include "engine/loop/RoutineLife.h"
#include "core/reactive/AppWideTasks.h"

namespace Vorl {

VORL_RECORD_IMPL(ErrorMessage)

using Merovint::Utils::FunctionalTask;
using Merovint::Utils::ProgressState;
using Merovint::Utils::ProgressStatePtr;

namespace {

// Zero stands for no provider: ContinueInitialization reads a stored value of zero as "nobody
// signed in before", and ShowAuthorization gets it when no provider is to be preset.
constexpr SocnetType kInitializerNoSocnet = static_cast<SocnetType>(0);

std::string SocnetName(SocnetType type) { return Merovint::Socnet::SocnetTypeName(type); }

// Prefers the registered instance and otherwise searches the scene. The result can be null, so
// each caller tests it before use and start-up can run without a loading screen.
UI::LoadingScreen* FindLoadingScreen() {
  return UI::LoadingScreen::hasInstance() ? UI::LoadingScreen::instance()
                                          : engine::Scene::FindFirstOfType<UI::LoadingScreen>(true);
}

}  // namespace

// The record owns its Game through a unique_ptr. Constructor and destructor are defined here,
// where Game.h is included, because deleting through the pointer needs the complete type.
GameInitializer::GameInitializer() : _game(std::make_unique<Game>()) {}
GameInitializer::~GameInitializer() = default;

// The frame loop already runs at 60 frames a second and a desktop screen has no sleep to hold off.
void GameInitializer::OnCreated() {}

// The process-wide hooks the root set point into this record: they go with it.
void GameInitializer::OnDestroying() {
  // Without initialised dependencies there are no hooks of this record to take back, and clearing
  // them anyway could wipe hooks that somebody else had set.
  if (!_dependenciesInitialized) return;
  Auth::AccountDialogs::Set(nullptr);
  SessionStatsHandler::SetEnvironment({});
  ChannelUtils::SetEnvironment({});
  HangStatistics::SetEnvironment({});
  ExpermentHelper::SetExperimentsSource(nullptr);
  // Cleared only while it is still this record's connection; one registered by another owner in
  // the meantime stays in place.
  if (Statistic::backendConnection() == _game->backendConnection) Statistic::SetBackendConnection(nullptr);
  // The slots and the bridge read this record's services.
  PlayerConfigSource::Install(nullptr);
  UI::VorlUILinks::Reset();
  UI::LobbyControllers::Reset();
}

void GameInitializer::Start() {
  if (LoggSettings::hasInstance()) LoggSettings::instance()->UpdateLoggData();
  Mark("Begin");
  // Runs once per preferences store: the marker key is written on the first start, and later
  // starts find it and skip the clean-up of outdated keys.
  if (!engine::Preferences::HasKey(PlayerPrefsKeys::ostrel2018_prefs_cleared)) {
    engine::Preferences::SetInt(PlayerPrefsKeys::ostrel2018_prefs_cleared, 1);
    for (const std::string& key : PlayerPrefsKeys::OutdatedKeys()) engine::Preferences::DeleteKey(key);
  }
  InitializeDependencies();
  // Started before any loading, so the routine is already waiting when the options arrive. It also
  // runs when runOnStart is false; in that case Start ends with the dependencies set up and no
  // loading begun.
  engine::StartAppWide([&] { return StartRoutine(ServerTimeRoutine()); });
  if (!runOnStart) return;
  auto* settings = engine::Scene::FindFirstOfType<Network::BackendConnectionSettings>(true);
  if (settings && settings->selectServerOnStart) {
    // The server choice is a debug tool; release builds never stop here.
#ifndef NDEBUG
    if (auto* debug = engine::Scene::FindFirstOfType<DebugUtils>(true)) {
      // The callback is stored in an object with a lifetime of its own, so it holds a weak pointer
      // to _life and does nothing once this initializer is gone.
      debug->onServerConfirmed = [this, life = std::weak_ptr<char>(_life)] {
        if (!life.expired()) OnServerSelected();
      };
      // When the dialog is shown, Start stops here and OnServerSelected starts the same
      // InitializeGame later. When it isn't, control falls through to the ordinary start below, so
      // the chain is started by one of the two.
      if (debug->ShowSelectServerDialog()) {
        Logg::Log("[GameInitializer] Waiting for the server choice");
        return;
      }
    }
#endif
  }
  ShowLoading([this](ProgressStatePtr state) { return InitializeGame(state); }, true, true);
}

void GameInitializer::OnServerSelected() {
  ShowLoading([this](ProgressStatePtr state) { return InitializeGame(state); }, true, true);
}

engine::Routine GameInitializer::ServerTimeRoutine() {
  // Server time takes its settings from the game configuration, so it has to wait for the loaded
  // options rather than start together with the rest.
  co_await engine::WaitFor(*_optionsLoaded);
  if (_game->gameConfig) Network::ServerTime::Initialize(_game->gameConfig->server_time);
}

void GameInitializer::ShowLoading(std::function<engine::Routine(ProgressStatePtr)> routine, bool showProgress,
                                  bool showHelp) {
  auto task = std::make_shared<FunctionalTask>(std::move(routine));
  // Start-up outlives any account it signs in: a logout during it leaves the chain to end itself.
  Merovint::Utils::KeepAppWide(task);
  // With a loading screen the task is handed over and the screen is responsible for running it;
  // without one it is started directly, so the chain runs either way, just without visible
  // progress.
  if (UI::LoadingScreen* loading = FindLoadingScreen()) loading->Show(task, showProgress, showHelp);
  else task->Start();
}

// For work without a loading screen. Unlike ShowLoading it doesn't register the task with
// KeepAppWide, so start-up steps that must outlive a logout belong there instead.
void GameInitializer::Schedule(std::function<engine::Routine(ProgressStatePtr)> routine) {
  std::make_shared<FunctionalTask>(std::move(routine))->Start();
}

void GameInitializer::Mark(const std::string& point) {
  if (PerformanceStatistics::hasInstance()) PerformanceStatistics::instance()->TrackLoadingTime(point);
  Logg::Log("[GameInitializer] " + point);
}

void GameInitializer::SendLoadingProgress(LoadingProgressPhases phase) {
  // Without player stats the player counts as not new, so phases sent before the stats exist carry
  // "0".
  const bool isNew = _game->playerStats && _game->playerStats->isNewPlayer;
  Statistic::Send("loading_progress", Records::EnumName(phase), isNew ? "1" : "0",
                  platform::DeviceIdentity::uniqueIdentifier());
}

void GameInitializer::SetHelpText(Network::HelpTextType type) {
  UI::LoadingScreen* loading = FindLoadingScreen();
  if (!loading || type == Network::HelpTextType::None) return;
  Shell::LocalizationData::instance();
  loading->SetHelpTexts({Network::HelpTexts(Network::HelpTextType::DownloadResources)}, true);
}

void GameInitializer::ResetHelpText() {
  if (UI::LoadingScreen* loading = FindLoadingScreen()) loading->ResetHelpText();
}

// ---- InitializeGame

engine::Routine GameInitializer::InitializeGame(ProgressStatePtr state) {
  Mark("Run initialize task");
  Logg::Log("[GameInitializer] Initializing game...");
  // Lowered at the start of each run: a value left from an earlier run would keep
  // ContinueInitialization from opening the authorisation screen and would suppress the retry in
  // TryConnectGameServer.
  _isMaintenance = false;
  SendLoadingProgress(LoadingProgressPhases::init);
  {
    auto consent = state->SubProgress(0.05f);
    // Awaited before AnalyticsLauncher::Initialize below, so the consent step is over by the time
    // analytics starts. Moving the launcher up would break that order.
    if (IdfaConfirmationController::hasInstance())
      co_await consent->SafeContinue(IdfaConfirmationController::instance()->Initialize(consent));
    consent->Complete();
  }

  {
    auto step = state->SubProgress(0.05f);
    AnalyticsLauncher::Initialize();
    if (_game->backendProxyController) co_await step->SafeContinue(_game->backendProxyController->CheckProxy(step));
    step->Complete();
  }
  // Both steps need the configuration and are skipped together without it; the social network
  // set-up after them runs in either case.
  if (_game->gameConfig) {
    auto step = state->SubProgress(0.05f);
    co_await step->SafeContinue(_game->gameConfig->TrySaveAdvertisingId(step));
    step->Complete();
    auto prelogin = state->SubProgress(0.1f);
    co_await prelogin->SafeContinue(_game->gameConfig->PreloginData(prelogin));
    prelogin->Complete();
  }
  {
    auto step = state->SubProgress(0.1f);
    co_await step->SafeContinue(Merovint::Socnet::SocialNetwork::instance()->Initialize(step));
    step->Complete();
  }
  Mark("Socnet initialized");
  SendLoadingProgress(LoadingProgressPhases::primaryInitialization);
  co_await state->SafeContinue(ContinueInitialization(state));
}

engine::Routine GameInitializer::ContinueInitialization(ProgressStatePtr state) {
  // Read again at each entry, because this routine is also the way back from the dating app and
  // the stored provider may have changed by then.
  const SocnetType stored = Merovint::Socnet::SocialNetwork::instance()->GetLastLoggedNetwork();
  if (IsDatingAppActive()) {
    co_await state->SafeContinue(RunDatingApp(state));
    state->Complete();
    co_return;
  }
  if (stored != kInitializerNoSocnet) {
    // TryConnect reports its outcome through _lastConnectSucceeded, which it lowers on entry, so
    // the test below can't see a result left from an earlier connection.
    auto connect = state->SubProgress(0.8f);
    co_await state->SafeContinue(TryConnect(connect, stored));
    // Only a connection that reached its finale is an initialised game; a failed one has already
    // shown its dialog or the authorisation screen.
    if (!_lastConnectSucceeded) co_return;
    Mark("Connected");
    Mark("Text images loaded");
    Mark("Bank dialog loaded and all done");
    Statistic::Send("push_permission_check", PushNotificationsAllowed() ? "True" : "False", "");
    Statistic::Send("startApp");
    Logg::Log("Game initialized!");
    co_return;
  }
  Logg::Log("No last logged socnet stored in prefs, showing select socnet screen");
  if (!_isMaintenance) {
    auto screen = state->SubProgress(0.8f);
    co_await state->SafeContinue(ShowAuthorization(screen, kInitializerNoSocnet));
  }
  Mark("Gone to authorization");
  state->Complete();
}

engine::Routine GameInitializer::RunDatingApp(ProgressStatePtr state) {
  Logg::Log("[GameInitializer] Running dating app...");
  auto screen = state->SubProgress(0.8f);
  // Leaving the dating app resumes at ContinueInitialization, not InitializeGame, so consent,
  // analytics, the proxy check, prelogin and the social network set-up aren't repeated.
  std::function<void()> onExit = [this] {
    Logg::Log("[GameInitializer] Dating app exited!");
    ShowLoading([this](ProgressStatePtr next) { return ContinueInitialization(next); }, true, true);
  };
  co_await state->SafeContinue(ShowDatingApp(screen, onExit));
  screen->Complete();
  state->Complete();
}

engine::Routine GameInitializer::ShowAuthorization(ProgressStatePtr state, SocnetType target) {
  _firstScreen = "AuthorizationScreen";
  // Preset to the provider a logout asked to sign into again; none leaves the choice open.
  // The routine keeps a reference to the name for as long as it runs.
  const std::string screen = "AuthorizationScreen";
  co_await state->SafeContinue(OpenScreenByName(state, screen, Auth::AuthSocnetParameter{target}));
  state->Complete();
}

// ---- TryConnect

engine::Routine GameInitializer::TryConnect(ProgressStatePtr state, SocnetType provider) {
  Logg::Log("Try connect game");
  // Lowered and reset before the first await, so nobody takes an earlier connection for this one.
  // Only the finale raises the flag and calls Continue(); an early return leaves both as they are
  // set here.
  _lastConnectSucceeded = false;
  _gameInitializedSync->Reset();
  auto internet = state->SubProgress(0.001f);
  co_await state->SafeContinue(CheckInternet(internet, true));
  Mark("Checked internet");
  // Placed before the failure check, so the listeners are registered even when the internet check
  // has failed.
  RegisterPushListeners();
  if (state->isFailed()) {
    Statistic::SendError("no_internet", "");
    state->Complete();
    co_return;
  }
  auto login = state->SubProgress(0.1f);
  co_await state->SafeContinue(TryConnectSocialNetwork(login, provider));
  Mark("Socnet connected");
  if (state->isFailed()) {
    StatisticData data;
    // Limits the reason to 200 characters: a text of 500 is sent as its first 200, one of 40 goes
    // out whole, and an empty one stays empty.
    data.Add("reason", state->error().substr(0, 200));
    Statistic::SendError("can_not_connect_socnet", SocnetName(provider), data);
    state->Complete();
    co_return;
  }
  PerformanceStatistics* performance = PerformanceStatistics::hasInstance() ? PerformanceStatistics::instance() : nullptr;
  // The interval begins after the provider step, so time spent signing in isn't counted as
  // loading. A failed server attempt cancels it and a successful one completes it.
  if (performance) performance->StartInterval("game_loading_time");
  auto* socnet = Merovint::Socnet::SocialNetwork::instance();
  // The dating app goes on to the game server even without a signed-in provider; otherwise a
  // current provider is required.
  if (socnet->current() || IsDatingAppActive()) {
    SendLoadingProgress(LoadingProgressPhases::socnetLogin);
    // The flag isn't lowered here, because the finale still needs it to send
    // auth_and_load_success.
    if (_socialNetworkWasSelected) Statistic::Send("auth_success", SocnetName(socnet->currentSocnet()), "");
    auto server = state->SubProgress(0.8f);
    co_await state->SafeContinue(TryConnectGameServer(server, true));
    Mark("Connected game server");
    // The failure may sit on the sub-progress or on the parent, so both are tested; the error text
    // comes from the parent only when the sub-progress has none.
    if (server->isFailed() || state->isFailed()) {
      if (performance) performance->CancelInterval("game_loading_time");
      const std::string error = server->error().empty() ? state->error() : server->error();
      Statistic::SendError("can_not_connect_game_server", error);
      Logg::LogError("Failed to connect game server: " + error);
      // The maintenance screen or the forced update stays in front: it reconnects by itself.
      if (_isMaintenance || _isShowedVersionUpdateDialog) {
        state->Complete();
        co_return;
      }
      // The parent may already be failed, so the screen gets a separate progress. The return after
      // it skips the finale, and _lastConnectSucceeded stays false.
      auto screen = state->SeparateSubProgress(0.1f);
      co_await state->SafeContinue(ShowAuthorization(screen, kInitializerNoSocnet));
      co_return;
    }
    if (performance) performance->CompleteInterval("game_loading_time");
  } else {
    Logg::Log("Social networks isn't logged, showing select socnet screen");
    auto screen = state->SubProgress(0.9f);
    co_await state->SafeContinue(ShowAuthorization(screen, kInitializerNoSocnet));
    Mark("Gone to authorization");
  }
  // The finale.
  state->Complete();
  CheckStartupDialogs();
  Mark("Checked startup dialogs");
  if (_socialNetworkWasSelected) {
    Statistic::Send("auth_and_load_success", SocnetName(socnet->currentSocnet()), "");
    _socialNetworkWasSelected = false;
  }
  SendLoadingProgress(LoadingProgressPhases::connectComplete);
  Logg::Log("Game connected");
  // Raised before Continue(), so code resumed by it already reads a successful connection.
  _lastConnectSucceeded = true;
  _gameInitializedSync->Continue();
}

// ---- TryConnectGameServer

engine::Routine GameInitializer::TryConnectGameServer(ProgressStatePtr state, bool showErrors) {
  // One attempt runs at a time. A second caller keeps its own shared pointer, so the result stays
  // readable after the owner drops _serverAttempt. Its showErrors has no effect: the first
  // caller's value decides whether dialogs appear.
  if (auto running = _serverAttempt) {
    Logg::Log("A game server attempt is running; joining it");
    auto ended = [running] { return running->done; };
    co_await engine::WaitUntil(ended);
    if (running->error.empty()) state->Complete();
    else state->OnFailed(running->error);
    co_return;
  }
  auto attempt = std::make_shared<ServerAttempt>();
  _serverAttempt = attempt;
  // Ends the attempt however this routine ends, a stop included, so no joiner waits for ever.
  struct AttemptEnd {
    std::shared_ptr<ServerAttempt> attempt;
    GameInitializer* owner;
    std::weak_ptr<char> life;
    // May run after the initializer is destroyed, hence the life check before owner is touched.
    // The comparison makes sure that an attempt removes its own registration and not that of a
    // newer one.
    ~AttemptEnd() {
      attempt->done = true;
      if (!life.expired() && owner->_serverAttempt == attempt) owner->_serverAttempt.reset();
    }
  } end{attempt, this, _life};
  for (;;) {
    // Cleared for each pass, or a load failure from the previous pass would make a later internet
    // or backend failure look retryable.
    _loadStepFailed = false;
    auto run = state->SeparateSubProgress(1.0f);
    // Catch hands an exception back as a value, so it can't leave the loop. If it escaped while
    // the run still reads as a success, the next line turns it into a failure, and the attempt
    // ends with an error.
    std::exception_ptr escaped = co_await engine::Catch(run->SafeContinue(ConnectGameServerOnce(run, showErrors)));
    if (escaped && run->isSuccess()) run->OnFailed("Game server attempt failed");
    // A retry is offered for failures from the user step onward, which set _loadStepFailed.
    // Internet and backend failures end the attempt at once, as do silent callers and cases where
    // the maintenance screen or the update dialog is in front.
    const bool offerRetry = run->isFailed() && _loadStepFailed && showErrors && !_isMaintenance && !_isShowedVersionUpdateDialog;
    if (!offerRetry) {
      // A separate progress is used for each pass, so its failure is passed to the caller's state
      // here, once no retry follows. Passing it on earlier would mark the whole attempt as failed
      // while the player could still try again.
      if (run->isFailed()) state->OnFailed(run->error().empty() ? std::string("failed") : run->error());
      else state->Complete();
      break;
    }
    // The user or the options did not load: the player sees why and starts the loads again.
    Logg::LogError("Failed to load the game data: " + run->error());
    // Shared with the button callback, which may outlive this routine. The wait has no time limit,
    // and the attempt stays registered meanwhile, so joined callers wait for the button too. A
    // press repeats ConnectGameServerOnce from the internet check on.
    auto pressed = std::make_shared<bool>(false);
    ShowBackendError(run->error(), [pressed] { *pressed = true; }, true);
    auto released = [pressed] { return *pressed; };
    co_await engine::WaitUntil(released);
    run->ResetCurrentProgressOnly();
  }
  // A joiner takes an empty text for success, so a failure without a message must be stored as
  // "failed". It is written before the guard sets done, which is what joiners wait for.
  attempt->error = !state->isFailed() ? std::string() : state->error().empty() ? std::string("failed") : state->error();
}

engine::Routine GameInitializer::ConnectGameServerOnce(ProgressStatePtr state, bool showErrors) {
  auto internet = state->SubProgress(0.001f);
  co_await state->SafeContinue(CheckInternet(internet, showErrors));
  if (state->isFailed()) {
    Statistic::SendError("no_internet", "");
    // Completing must not erase the failure: TryConnectGameServer tests isFailed() on this same
    // state after the routine has returned. The other early returns below rely on this too.
    state->Complete();
    co_return;
  }
  Mark("Checked internet");
  auto backend = state->SubProgress(0.1f);
  co_await state->SafeContinue(TryConnectBackend(backend, showErrors));
  if (state->isFailed()) {
    Statistic::SendError("can_not_connect_backend", state->error());
    state->Complete();
    co_return;
  }
  Mark("Connected backend");
  SendLoadingProgress(LoadingProgressPhases::backendConnect);
  auto user = state->SubProgress(0.2f);
  co_await state->SafeContinue(GetUser(user));
  auto game = state->SubProgress(0.1f);
  co_await state->SafeContinue(SelectGame(game));
  // One check covers GetUser and SelectGame, so a failure in either is sent as can_not_get_user
  // and can be retried.
  if (state->isFailed()) {
    _loadStepFailed = true;
    Statistic::SendError("can_not_get_user", state->error());
    state->Complete();
    co_return;
  }

  // Options, contest, sale slides and translations side by side, each on a state of its own.
  auto makeTask = [this](std::function<engine::Routine(ProgressStatePtr)> routine, std::optional<LoadingProgressPhases> phase) {
    auto task = std::make_shared<FunctionalTask>(std::move(routine));
    // The phase is optional: translations pass nullopt and so report no loading phase when they
    // finish.
    if (phase) task->onCompleted.Add([this, phase] { SendLoadingProgress(*phase); });
    return task;
  };
  auto options = makeTask([this](ProgressStatePtr s) { return GetOptions(s); }, LoadingProgressPhases::getOptions);
  auto contest = makeTask([this](ProgressStatePtr s) { return GetContest(s); }, LoadingProgressPhases::getContest);
  auto slides = makeTask([this](ProgressStatePtr s) { return LoadSaleSlidesList(s); }, LoadingProgressPhases::getSaleSlides);
  auto translations = makeTask([this](ProgressStatePtr s) { return GetTranslations(s); }, std::nullopt);
  if (!IsDatingAppActive()) PreloadLobby();
  auto parallel = std::make_shared<Merovint::Utils::ParallelTasks>(
      std::vector<Merovint::Utils::AsyncTaskPtr>{options, contest, slides, translations});
  auto loads = state->SeparateSubProgress(0.6f);
  co_await state->SafeContinue(parallel->ProcessTask(loads));
  Mark("Parallel immediate tasks finished");
  // Translations are missing from the list on purpose of the flow: their failure doesn't stop
  // start-up. The first failed entry decides the report, so if options and slides both fail, just
  // can_not_get_options is sent and its error shown.
  const std::pair<Merovint::Utils::AsyncTaskPtr, const char*> checks[] = {
      {options, "can_not_get_options"}, {contest, "can_not_get_contest"}, {slides, "can_not_get_sale_slides"}};
  for (const auto& [task, key] : checks) {
    if (task->state() != Merovint::Utils::AsyncTask::State::Failed) continue;
    _loadStepFailed = true;
    Statistic::SendError(key, task->error());
    state->SetError(task->error());
    state->Complete();
    co_return;
  }

  // Called after the required loads have passed their checks and not awaited, so the first screen
  // doesn't wait for these tasks.
  RunParallelLoadsTasks();
  state->SubProgress(1.0f)->Complete();
  Mark("Ran parallel tasks");
  StartNotifications();
  if (auto* session = engine::Scene::FindFirstOfType<SessionStatsHandler>(true)) session->NewSessionBegin();
  SetHelpText(Network::HelpTextType::DownloadResources);
  if (_game->addressableCommonLoader) {
    auto content = state->SubProgress(1.0f);
    // Held weakly, so a callback kept by the loader doesn't keep the progress alive. A call after
    // the state is gone still sends the phase and skips the reset.
    std::weak_ptr<ProgressState> weakState = state;
    std::function<void()> started = [this, weakState] {
      SendLoadingProgress(LoadingProgressPhases::bundleStartDownload);
      if (auto s = weakState.lock()) s->ResetCurrentProgressOnly();
    };
    co_await state->SafeContinue(_game->addressableCommonLoader->Initialize(content, started));
  }
  // Sent even when there is no content loader, so the phase marks that this point was passed, not
  // that something was downloaded.
  SendLoadingProgress(LoadingProgressPhases::bundleDownloaded);
  // A new player's first options are the shipped template, which holds no ad points: adverts
  // wait for the real options (GetRealOptionsAfterInitialization), or they would stay off for the run.
  if (IsRealPath()) {
    InitializeAdvertising();
    Mark("Advertisement initialized");
  }
  co_await state->SafeContinue(FirstScreen(state));
}

// The order of the checks is the priority: the first match opens its screen and returns. A low-age
// player with a pending Save the Girl scene therefore gets LowAgeScreen. Each branch that opens a
// screen records it in _firstScreen before the await, and the lobby is the fallback.
engine::Routine GameInitializer::FirstScreen(ProgressStatePtr state) {
  const std::string provider = SocnetName(Merovint::Socnet::SocialNetwork::instance()->currentSocnet());
  auto show = [&](const char* suffix) { Logg::Log("Game logged to:" + provider + suffix); };
  auto shown = [&](const std::string& mark) {
    Mark(mark);
    SendLoadingProgress(LoadingProgressPhases::successfullyLoaded);
  };
  auto screen = state->SubProgress(0.2f);
  // Ends without opening a screen and without sending successfullyLoaded.
  if (IsDatingAppActive()) co_return;
  // Ranks above every screen choice below. The loaded phase is sent here directly, as this path
  // doesn't go through the shown helper, and _firstScreen is left as it was.
  if (CheckLinkingToScreen()) {
    SendLoadingProgress(LoadingProgressPhases::successfullyLoaded);
    co_return;
  }
  PlayerStats* player = _game->playerStats;
  if (player && player->isLowAge) {
    show(", going to is low age screen");
    _firstScreen = "LowAgeScreen";
    std::any none;
    co_await state->SafeContinue(_game->uiManager->ShowScreenAsync<UI::LowAgeScreen>(screen, none, false));
    shown("Gone to is low age screen");
    co_return;
  }
  if (_game->saveTheGirlController->CheckOpenSaveTheGirlScene()) {
    show(", going to Save the Girl");
    Statistic::Send("screen_open", "SaveTheGirlScreen", "start_game");
    _firstScreen = "SaveTheGirlScreen";
    std::string name = "SaveTheGirlScreen";
    co_await state->SafeContinue(OpenScreenByName(screen, name));
    shown("Gone to Save the Girl");
    co_return;
  }
  // Tested before the voice lobby, the dating routes and the room, so a player whom the mini-games
  // want in the lobby isn't sent back to a room first.
  if (_game->miniGamesController->CheckNeedToShowLobbyOnStart()) {
    show(", going to lobby");
    _firstScreen = "LobbyScreen";
    co_await state->SafeContinue(UI::VorlUI::OpenLobbyScreen(screen, false));
    shown("Gone to lobby");
    co_return;
  }
  // The voice lobby opens first in the voice-chat edition, where this build has it; otherwise
  // start-up goes on (the main edition reaches the voice rooms from its lobby).
  if (Config::IsEditionBundle(Config::kVoiceChatEdition, Utils::AppUtils::bundleName()) && _game->voiceGameController->isEnabled() &&
      UI::UiTypes::FindByName("VoiceGameLobbyScreen")) {
    show(", going to voice lobby");
    _firstScreen = "VoiceGameLobbyScreen";
    std::string name = "VoiceGameLobbyScreen";
    co_await state->SafeContinue(OpenScreenByName(screen, name));
    shown("Gone to  voice lobby");
    co_return;
  }
  // The routes open first only where this build has their screen; otherwise start-up goes on.
  if (_game->datingRoutesController->CheckOpenDatingRoutesScene() && UI::UiTypes::FindByName("DatingRoutesScreen")) {
    show(", going to dating routes");
    _firstScreen = "DatingRoutesScreen";
    std::string name = "DatingRoutesScreen";
    co_await state->SafeContinue(OpenScreenByName(screen, name));
    shown("Gone to dating routes");
    co_return;
  }
  // Any room state other than 1 leads to the room: 0 or 2 opens RoomScreen, while 1 falls through
  // to the lobby. Missing player stats also end in the lobby.
  if (player && static_cast<int>(player->roomState()) != 1) {
    show(", going to room");
    _firstScreen = "RoomScreen";
    co_await state->SafeContinue(OpenRoomScreen(screen));
    shown("Gone to room");
    co_return;
  }
  show(", going to lobby");
  _firstScreen = "LobbyScreen";
  co_await state->SafeContinue(UI::VorlUI::OpenLobbyScreen(screen, false));
  shown("Gone to lobby");
}

}  // namespace Vorl
