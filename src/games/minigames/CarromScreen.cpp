/*
 * Runs one carrom match for its player, from making the local session to opening the result
 * screen. The model keeps the session, connection handler, voice, stake and outcome; the view
 * plays the container's moves on the board and turns slider and finger input into placements and
 * shots. Both hold a raw pointer to a container the entry point owns, so callbacks carry life
 * tokens and the view checks in Update that it still stands. Control runs OnShowing,
 * OnClientConnected, InitGame, the turns, OnGameComplete, the view's final message,
 * ProceedToResult. RemoveClientContainer ends the session and may be called twice.
 */
#include "games/minigames/CarromScreen.h"

#include "core/reactive/CoroutinesHost.h"
#include "games/minigames/CarromResultScreens.h"
#include "games/minigames/CarromVoice.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/MiniGameRecords.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/carrom_rules/CarromGameContainer.h"
#include "games/carrom_rules/RulesSettings.h"
#include "games/minigames/MiniGameScreens.h"
#include "games/minigames/MiniGamesCollaborators.h"
#include "games/minigames/MiniGamesController.h"
#include "games/minigames/ServerChoice.h"
#include "games/session/LocalEnterPoint.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/dialogs/common/PermissionDialogs.h"
#include "ui/framework/Openers.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/SoundPlayer.h"

namespace Vorl::MiniGames {

VORL_SCREEN_RESOURCE(CarromScreen, "CarromScreen", CarromScreenView)
VORL_PART_BINDING(MiniGames::PlayerMainMicButton);
// The sample name carries markup on purpose of the picture: drawn correctly, the tags appear as
// typed text and not as bold.
VORL_GALLERY_SAMPLE(CarromScreen, "start_position", [] {
  CarromScreenShowParameters params;
  params.opponent.profile.firstName = "Carrom <b>bot</b>";
  params.opponent.rating = 1200;
  return std::any(params);
})

namespace {
// The one key for this game's config record, stakes and tutorial steps; a change here moves all
// three lookups together.
constexpr const char* kCarromGameName = "carrom";

// Seconds on screen for the hints about fouls and about the red piece, whoever shot.
constexpr float kFoulHintSeconds = 5.0f;
constexpr float kStartMessageSeconds = 2.0f;
using HintPlace = CarromPlayersInfoHintView::PlaceType;

std::string CarromText(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }

float Length(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

// ---- Result

GameResultData::GameResultData(const Session::GameGuid& local, const std::vector<MiniGamePlayerResult>& results,
                               std::function<void()> onFinish)
    : onGameFinishAction(std::move(onFinish)) {
  // A concession or time-out by either player marks the whole result. If the opponent conceded,
  // the local player gets isWin and isReasonConceded both true, which the final message reads as
  // the opponent having conceded.
  for (const auto& result : results) {
    if (result.isConceded || result.isTimeout) isReasonConceded = true;
  }
  // Ids that do not parse are passed over, and the search stops at the first entry that is the
  // local player. With no such entry isWin keeps its default.
  for (const auto& result : results) {
    const auto guid = Session::GameGuid::Parse(result.playerId);
    if (guid && *guid == local) {
      isWin = result.isWin;
      break;
    }
  }
}

// ---- Screen

MiniGamesController* CarromScreen::Controller() const {
  // Null once the app's lifetime has expired or when the links lead to no app. The callers take
  // null as "no session", which is also how the gallery draws the screen.
  const auto* app = MiniGamesCollaborators::Of(_links);
  return app && !app->lifetime.expired() ? app->miniGames : nullptr;
}

std::shared_ptr<Config::GameData> CarromScreen::gameData() const {
  if (!Controller()) return nullptr;
  auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::MiniGamesConfig>();
  return record ? record->GetGameDataByType(kCarromGameName) : nullptr;
}

// Null without a controller; a model that is returned may still hold no valid stake, so callers
// that need one also ask IsValidData.
std::shared_ptr<BetsModel> CarromScreen::betsModel() const {
  MiniGamesController* controller = Controller();
  return controller ? controller->GetBetsModel(kCarromGameName) : nullptr;
}

// Covers a screen destroyed without being hidden. After a normal hide the session fields are
// already cleared and the call returns at once.
CarromScreen::~CarromScreen() { RemoveClientContainer(); }

// The match keeps its scores by colour, so the local player's colour picks the one to read;
// opponentScore picks the other. Both are 0 without a match.
int32_t CarromScreen::playerScore() const {
  if (!_gameContainer) return 0;
  return _gameContainer->IsPlayingBlack(_localPlayerGuid) ? _gameContainer->blackScore() : _gameContainer->whiteScore();
}

int32_t CarromScreen::opponentScore() const {
  if (!_gameContainer) return 0;
  return _gameContainer->IsPlayingBlack(_localPlayerGuid) ? _gameContainer->whiteScore() : _gameContainer->blackScore();
}

engine::Routine CarromScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // Cleared before the base call fills it, so that a show without a parameter does not run on the
  // last match's session.
  _parameter = {};
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
  MiniGamesController* controller = Controller();
  if (!controller) {
    // Drawn without a session (the gallery): the board as a match starts.
    CarromPlayerData me;
    me.nameWithIcons.name = "Me";
    me.tokens = 2500;
    if (auto* view = _view()) view->InitGame(nullptr, {}, _parameter.opponent, me, 1000);
    co_return;
  }
  // Has to come before the session is read below: it may replace `_parameter.session` with a copy
  // holding other rules, and CreateLocalSession must be given that copy.
  ApplyTutorialSessionSetup();
  const auto& session = _parameter.session;
  // A missing session, missing client data and an id that does not parse all end as an empty guid,
  // and so as one failed start.
  const auto guid = session && session->clientData ? Session::GameGuid::Parse(session->clientData->playerGuid) : std::nullopt;
  if (!guid) {
    FailStart("the session names no player");
    co_return;
  }
  _localPlayerGuid = *guid;
  // The token of this session's life. The callbacks below hold it weakly, so resetting it in
  // RemoveClientContainer silences them together, also those given to CreateLocalSession, for
  // which there is no listener token to remove.
  _sessionLife = std::make_shared<char>(0);
  std::weak_ptr<char> life = _sessionLife;
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  // Gives null when the session has ended or the screen is gone. The two are checked apart because
  // a screen can outlive its session.
  auto screen = [life, self]() -> CarromScreen* {
    if (life.expired()) return nullptr;
    return static_cast<CarromScreen*>(self.lock().get());
  };
  Session::ClientGameContainer* container = controller->CreateLocalSession(
      *session,
      [screen](const std::vector<MiniGamePlayerResult>& results) {
        if (CarromScreen* s = screen()) s->OnGameComplete(results);
      },
      [screen] {
        if (CarromScreen* s = screen()) s->OnClientConnected();
      },
      [screen](const std::string& serverAddress, float result) {
        if (CarromScreen* s = screen()) s->OnPingResult(serverAddress, result);
      });
  if (life.expired()) co_return;  // the session ended while it was being made
  // The entry point makes containers for more than one game, so the type is checked. A null
  // `container` and one of another game both leave the field null, and the error text tells them
  // apart.
  _gameContainer = dynamic_cast<Carrom::CarromGameContainer*>(container);
  if (!_gameContainer) {
    FailStart(container ? "the session is not a carrom match" : "the match session could not be made");
    co_return;
  }
  // Each attempt to make the link again shows the popup; the link back hides it; a link down for
  // the handler's whole time ends the match for this player.
  _reconnectListener = _gameContainer->onReconnect.AddListener([screen](int attempt) {
    if (CarromScreen* s = screen()) s->ShowOnReconnectPopup(attempt);
  });
  _connectedListener = _gameContainer->onClientConnected.AddListener([screen] {
    if (CarromScreen* s = screen())
      if (auto* view = s->_view()) view->HideConnectionPopup();
  });
  // Told of a link that stayed down. It works on the same container, so RemoveClientContainer
  // disposes of it before the container pointer is dropped.
  _connectionHandler = std::make_unique<ConnectionHandler>(_gameContainer, [screen] {
    if (CarromScreen* s = screen()) s->OnConnectionLostForGood();
  });
}

// The first match after the tutorial plays the view's custom rules (fewer pieces, a short match)
// with the pockets as the server sent them. Only a match on the app's own server is rewritten: that
// server reads this same session, while a dedicated one keeps its rules and both ends must agree.
void CarromScreen::ApplyTutorialSessionSetup() {
  const auto& session = _parameter.session;
  if (!session || !CheckTutorialStepAvailable(kCustomChipsTutorialStep) || !Session::LocalEnterPoint::IsLocalServerEnvironment(*session))
    return;
  // The custom rules live in the view's template, and the server's are parsed to take the pockets
  // from; both are needed before anything is replaced.
  auto* view = _view();
  std::string error;
  const auto server = Carrom::RulesSettings::Read(session->gameRulesSettings, error);
  if (!view || !server) return;  // rules the match cannot be played with fail the start as they are
  Carrom::RulesSettings custom = view->customChipsTutorialSessionSetting();
  custom.pocketDiameter = server->pocketDiameter;
  custom.pocketShift = server->pocketShift;
  // The session is copied and the pointer swapped, so other holders of the old session see no
  // change in its rules.
  auto rewritten = std::make_shared<MiniGameSessionData>(*session);
  rewritten->gameRulesSettings = custom.ToJson();
  _parameter.session = std::move(rewritten);
}

engine::Routine CarromScreen::OnHiding(UI::ProgressStatePtr state) {
  // The voice listeners go first. RemoveClientContainer then calls UnsubscribeVoice again, which
  // finds nothing subscribed, and leaves the channel.
  UnsubscribeVoice();
  RemoveClientContainer();
  co_await AScreenWith::OnHiding(std::move(state));
}

// The ready steps run once a match: a reconnect's readiness neither starts the view again nor
// subscribes it twice.
void CarromScreen::ShowOnReconnectPopup(int) {
  if (auto* view = _view()) view->AnimateConnectionPopup();
}

void CarromScreen::OnPingResult(const std::string& serverAddress, float result) {
  // to_chars writes the shortest text that reads back as the same number and ignores the locale,
  // so 42.5 goes out as "42.5" even where a comma is the decimal sign. Should it fail, an empty
  // value is sent.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, result);
  const std::string milliseconds = written.ec == std::errc() ? std::string(text, written.ptr) : std::string();
  UI::FrameworkStatistics::Send("mini_games_ping", serverAddress, "", milliseconds);
}

void CarromScreen::OnClientConnected() {
  // Counts every readiness, reconnects included, while the setup below runs once.
  ++_readyCount;
  if (_viewInitialised || !_gameContainer) return;
  // Also the mark of a match that really began: OnGameComplete and OnConnectionLostForGood treat
  // an end before it as a failed start.
  _viewInitialised = true;
  // The charge is settled only now that the match has connected. A start that fails earlier goes
  // through FailStart, which calls RefundCharge instead.
  if (auto bets = betsModel()) bets->SettleCharge();
  const auto* app = MiniGamesCollaborators::Of(_links);
  std::shared_ptr<BetsModel> bets = betsModel();
  const int64_t tokens = bets ? bets->tokenAmount().value() : 0;
  CarromPlayerData player;
  if (app && app->playerStats)
    player = CarromPlayerData::FromProfile(app->playerStats->profile(), _gameContainer->GetPlayerIndex(_localPlayerGuid), tokens);
  // Set outside the profile branch too, so that the index is right when there are no player stats
  // to build the card from.
  player.playerIndex = _gameContainer->GetPlayerIndex(_localPlayerGuid);
  // The stake shown in the match is the prize, while ExitMatch shows the charge. With a charge of
  // 50 and a prize of 90 the cards get 90 and the leave warning reads -50. Without a valid stake
  // it stays 0.
  int64_t stake = 0;
  if (bets && bets->IsValidData())
    if (auto bet = bets->GetCurrentBet(false)) stake = bet->prizeValue;
  // The match's voice: joined when the microphone may be used, the player's speaking counted, and
  // the microphone as the player last left it (asked for first when it may not be used yet).
  // A session that names no channel is a match without voice, as one without a voice room.
  _voiceInMatch = carromVoice() && carromVoice()->IsEnabled();
  // Read after `_voiceInMatch` is set, since MatchVoice gives null until then.
  IVoiceManager* voice = MatchVoice();
  const uint64_t ownId = app && app->playerStats ? app->playerStats->profile().userId : 0;
  if (voice && voice->HasUserPermission()) voice->ConnectToChannel();
  // Counts the seconds of the player's own id only; EndVoice reads that total when the match
  // completes.
  if (voice) _voiceStatHandler = std::make_unique<VoiceStatHandler>(voice, std::vector<uint64_t>{ownId});
  // Disabled stands for no voice, Default for a permission still to be asked for, and On or Off
  // for the choice remembered from the last press. Default makes InitGame open the microphone
  // dialog.
  MicButtonState micState = MicButtonState::Disabled;
  if (voice && voice->IsEnabled())
    micState = !voice->HasUserPermission() ? MicButtonState::Default : _lastLocalMicState.Value() ? MicButtonState::On : MicButtonState::Off;
  // Set from the button's state, so with Default or Disabled the microphone stays off whatever the
  // remembered choice was.
  if (voice) voice->SetLocalMicEnabled(micState == MicButtonState::On);
  if (auto* view = _view()) view->InitGame(_gameContainer, _localPlayerGuid, _parameter.opponent, player, stake, micState);
  if (voice && _gameContainer) {
    // The manager is held as a raw pointer together with a weak token of its life, which
    // UnsubscribeVoice checks before it touches the pointer.
    _subscribedVoice = voice;
    _subscribedVoiceAlive = voice->alive();
    std::weak_ptr<IScreenViewModel> self = weak_from_this();
    _speakingToken = voice->onSpeakingVolume.AddListener([self](const std::vector<VoiceRooms::SpeakingPlayerInfo>& reports) {
      if (auto screen = std::static_pointer_cast<CarromScreen>(self.lock())) screen->OnUsersSpeaking(reports);
    });
    _voiceConnectedToken = voice->onConnected.AddListener([self] {
      if (auto screen = std::static_pointer_cast<CarromScreen>(self.lock())) screen->OnVoiceChannelConnected();
    });
  }
  // The matchmaking's seconds, halves to even.
  const auto seconds = static_cast<long long>(std::nearbyint(_parameter.matchmakingTime));
  UI::FrameworkStatistics::Send("carrom_game_start", SessionPlace(), MicButtonStateName(micState), std::to_string(seconds));
}

std::string CarromScreen::SessionPlace() const { return _parameter.session ? _parameter.session->sessionGuid : std::string(); }

// The pointer came with the show parameter and is handed out only while the controller exists.
IVoiceManager* CarromScreen::carromVoice() const { return Controller() ? _parameter.carromVoice : nullptr; }

// The voice of this match, or null when voice was not enabled as the match connected. The voice
// handlers go through here, so in a match without voice a press or a dialog's answer does nothing.
IVoiceManager* CarromScreen::MatchVoice() const { return _voiceInMatch ? carromVoice() : nullptr; }

void CarromScreen::UnsubscribeVoice() {
  // The manager is the controller's; one gone with the app is not touched.
  if (_subscribedVoice && !_subscribedVoiceAlive.expired()) {
    _subscribedVoice->onSpeakingVolume.RemoveListener(_speakingToken);
    _subscribedVoice->onConnected.RemoveListener(_voiceConnectedToken);
    _subscribedVoice->onPermissionUpdateAction.RemoveListener(_permissionToken);
  }
  // Cleared even when the manager is gone. The zero in `_permissionToken` matters most:
  // OnYesMicAccessDialog reads it as no request waiting.
  _subscribedVoice = nullptr;
  _speakingToken = _voiceConnectedToken = _permissionToken = 0;
}

// Leaves the channel and drops the counting. OnGameComplete passes true to send the speaking time;
// RemoveClientContainer passes false. As the handler is reset either way, the teardown that
// follows a completed match does not report a second time.
void CarromScreen::EndVoice(bool reportSpeaking) {
  IVoiceManager* voice = MatchVoice();
  if (voice) voice->DisconnectFromChannel();
  UnsubscribeVoice();
  if (!_voiceStatHandler) return;
  // Reached when a match is torn down before its end, or without voice: the counted time is
  // dropped unsent.
  if (!reportSpeaking || !voice) {
    _voiceStatHandler.reset();
    return;
  }
  const auto* app = MiniGamesCollaborators::Of(_links);
  const uint64_t ownId = app && app->playerStats ? app->playerStats->profile().userId : 0;
  // Rounded to whole seconds with halves to even under the default rounding mode: 2.5 is sent as 2
  // and 3.5 as 4.
  const auto seconds = static_cast<long long>(std::nearbyint(_voiceStatHandler->GetTotalSecondsByUser(ownId)));
  UI::FrameworkStatistics::Send("carrom_player_voice", SessionPlace(), std::to_string(seconds));
  _voiceStatHandler->Dispose();
  _voiceStatHandler.reset();
}

// `fromPlace` tells the dialog what opened it: the start of the match or a press on the microphone
// button. The answers hold the screen weakly, since the dialog may still be open after the screen
// is gone.
void CarromScreen::ShowMicAccessDialog(const std::string& fromPlace) {
  if (!MatchVoice()) return;
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  UI::Dialogs::MicAccessDialogParams params{fromPlace,
                                            [self] {
                                              if (auto screen = std::static_pointer_cast<CarromScreen>(self.lock()))
                                                screen->OnYesMicAccessDialog();
                                            },
                                            [self] {
                                              if (auto screen = std::static_pointer_cast<CarromScreen>(self.lock()))
                                                screen->OnNoMicAccessDialog();
                                            }};
  // The openers are preferred and the links' manager is the fallback; with neither, no dialog
  // shows. The parameters are moved in just one of the branches.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<UI::Dialogs::MicAccessDialog>(std::move(params));
  else if (UI::UIManager* manager = ScreensOf(_links)) manager->ShowDialogOnce<UI::Dialogs::MicAccessDialog>(std::move(params));
}

// Asked once at a time: a second yes while the first waits for its answer asks nothing more.
void CarromScreen::OnYesMicAccessDialog() {
  IVoiceManager* voice = MatchVoice();
  if (!voice) return;
  // A token other than 0 means the listener is already there. Adding a second would run
  // OnPermissionUpdate twice for one answer, and the first token would be lost.
  if (_permissionToken == 0) {
    std::weak_ptr<IScreenViewModel> self = weak_from_this();
    _permissionToken = voice->onPermissionUpdateAction.AddListener([self](bool isGranted) {
      if (auto screen = std::static_pointer_cast<CarromScreen>(self.lock())) screen->OnPermissionUpdate(isGranted);
    });
    // OnClientConnected normally recorded the manager already. Where it did not, it is recorded
    // here, or UnsubscribeVoice would have no manager to remove the permission listener from.
    if (!_subscribedVoice) {
      _subscribedVoice = voice;
      _subscribedVoiceAlive = voice->alive();
    }
  }
  voice->TryRequestPermissions();
}

void CarromScreen::OnNoMicAccessDialog() { Logg::Log("[CarromScreen] MicAccessDialog: No"); }

// The microphone shown on is the microphone on: a granted permission switches it on as it joins.
void CarromScreen::OnPermissionUpdate(bool isGranted) {
  IVoiceManager* voice = MatchVoice();
  // The listener serves one answer. Its token goes back to 0 so that a later yes can subscribe
  // again.
  if (voice) {
    voice->onPermissionUpdateAction.RemoveListener(_permissionToken);
    _permissionToken = 0;
  }
  // The answer can arrive after the match has ended or been left; joining then would bring the
  // player back into a channel EndVoice has left.
  if (!voice || _left || _gameResult) return;
  // Joined on a refusal too; only the microphone depends on the answer.
  voice->ConnectToChannel();
  const MicButtonState state = isGranted ? MicButtonState::On : MicButtonState::Off;
  if (isGranted) voice->SetLocalMicEnabled(true);
  // The own card's button and the large one show the same microphone, so both are switched
  // together here and in OnPlayerMicButtonPressed.
  if (auto* view = _view()) {
    view->SetPlayerMicEnabled(state);
    view->SetPlayerMainMicEnabled(state);
  }
}

void CarromScreen::OnVoiceChannelConnected() {
  if (IVoiceManager* voice = MatchVoice()) voice->SetSoundEnabled(true);
}

void CarromScreen::OnUsersSpeaking(const std::vector<VoiceRooms::SpeakingPlayerInfo>& reports) {
  auto* view = _view();
  if (!view) return;
  const auto* app = MiniGamesCollaborators::Of(_links);
  const uint64_t ownId = app && app->playerStats ? app->playerStats->profile().userId : 0;
  // Reports name voice ids, not user ids, so the own id is converted before comparing. A report
  // that is not the player's moves the opponent's slider.
  for (const auto& report : reports)
    view->AnimateVolumeSlider(report.playerId == VoiceRooms::VoiceIdOf(ownId), static_cast<float>(report.volume));
}

void CarromScreen::OnPlayerMicButtonPressed(MicButtonState newState) {
  IVoiceManager* voice = MatchVoice();
  if (!voice) return;
  UI::FrameworkStatistics::Send("mini_games_button_click", "playerMicButton", SessionPlace(), MicButtonStateName(newState));
  // Without the permission the press only opens the dialog: neither the buttons nor the remembered
  // choice change, and OnPermissionUpdate sets the buttons once there is an answer.
  if (!voice->HasUserPermission()) {
    ShowMicAccessDialog("MicButton");
    return;
  }
  voice->ConnectToChannel();
  voice->SetLocalMicEnabled(newState == MicButtonState::On);
  // Remembered beyond this match: OnClientConnected reads it to choose between On and Off when the
  // next one starts.
  _lastLocalMicState.SetValue(newState == MicButtonState::On);
  if (auto* view = _view()) {
    view->SetPlayerMainMicEnabled(newState);
    view->SetPlayerMicEnabled(newState);
  }
}

void CarromScreen::OnOpponentMicButtonPressed(MicButtonState newState) {
  IVoiceManager* voice = MatchVoice();
  if (!voice) return;
  // The opponent is muted by user id and the sound is switched along with it. A press to Off gives
  // MutePlayer true and SetSoundEnabled false; On gives the reverse.
  voice->MutePlayer(_parameter.opponent.profile.userId, newState != MicButtonState::On);
  voice->SetSoundEnabled(newState == MicButtonState::On);
  if (auto* view = _view()) view->SetOpponentMicState(newState);
  UI::FrameworkStatistics::Send("mini_games_button_click", "opponentMicButton", SessionPlace(), MicButtonStateName(newState));
}

// The first end counts; the session tells it again a little later, and that is dropped.
void CarromScreen::OnGameComplete(const std::vector<MiniGamePlayerResult>& results) {
  if (_gameResult || _left) return;
  // No results, or an end before the view was set up, means there was no match to show a result
  // for, so the start counts as failed.
  if (results.empty() || !_viewInitialised) {
    FailStart("the match could not be started");
    return;
  }
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  // Once set, this blocks a concession, a second end and the lost-connection path. The callback
  // travels with the result into the view's final message, which runs it when it has been shown.
  _gameResult = GameResultData(_localPlayerGuid, results, [self] {
    if (auto screen = std::static_pointer_cast<CarromScreen>(self.lock())) screen->ProceedToResult();
  });
  // The view may hold the result back until the last shot has played out, so the result screen
  // does not open from here.
  if (auto* view = _view()) view->SetGameFinished(*_gameResult);
  // The speaking time is reported now, while the counting still exists; the teardown later calls
  // EndVoice without a report.
  EndVoice(true);
}

// A match that never started costs nothing: the stake goes back and the player is back in the lobby.
void CarromScreen::FailStart(const std::string& error) {
  if (_left) return;
  // Set before anything else, so that a callback raised during the teardown finds the match
  // already left and does not fail it again.
  _left = true;
  Logg::LogError("[CarromScreen] " + error);
  // Refunded before the links are asked for a manager, so the stake goes back even when no message
  // can be shown.
  if (auto bets = betsModel()) bets->RefundCharge();
  RemoveClientContainer();
  if (UI::UIManager* manager = ScreensOf(_links)) {
    const auto& texts = LocalizationData::instance();
    OpenHomeScreen(_links);
    manager->ShowDialogOnce<UI::Dialogs::MessageDialog>(UI::Dialogs::MessageDialogData{
        texts.GetString("carrom_start_failed_title", "Carrom"),
        texts.GetString("carrom_start_failed", "The match could not be started. Your stake was given back."),
        texts.GetString("ok", "ok"), nullptr, true});
  }
}

// The server plays the match out without the player: the stake stays with it, and the next
// options load shows the balance it keeps. A match that never connected costs nothing.
void CarromScreen::OnConnectionLostForGood() {
  if (_gameResult || _left) return;
  if (!_viewInitialised) {
    FailStart("the match could not be reached");
    return;
  }
  // From here the match is out of the player's hands: a late result is dropped by OnGameComplete
  // and back presses no longer open the warning.
  _left = true;
  Logg::LogError("[CarromScreen] the match's connection did not come back");
  RemoveClientContainer();
  if (UI::UIManager* manager = ScreensOf(_links)) {
    const auto& texts = LocalizationData::instance();
    OpenHomeScreen(_links);
    // The dialog's button waits for the connection on its own screen, whose attempt brings the
    // player back to the lobby once the servers answer again.
    if (UI::Openers* openers = UI::Openers::instance())
      openers->ShowConnectionProblemDialog(texts.GetString("ostrel_connection_problems", "Connection problems"),
                                           texts.GetString("ostrel_no_internet_connection", "No internet connection"),
                                           texts.GetString("ok", "OK"), [] {
                                             if (UI::Openers* shown = UI::Openers::instance())
                                               shown->ShowScreenNamed("WaitingConnectionScreen", {});
                                           });
  }
}

bool CarromScreen::OnGoBackHandle() {
  // During play a back press acts as the leave button and so leads to the warning. The method
  // returns true in either case, so the press counts as handled and does not close the match by
  // itself.
  if (auto* view = _view(); view && !_left && !_gameResult) view->OnLeavePressed();
  return true;
}

// True in a match for a valid stake, whose leave warning also shows the amount lost. ExitMatch
// relies on it to know that betsModel() is not null.
bool CarromScreen::IsGameWithExtendedDialog() const {
  std::shared_ptr<BetsModel> bets = betsModel();
  return bets && bets->IsValidData();
}

void CarromScreen::ExitMatch(const std::string& background, const std::string& dialogPicture, std::function<void()> onYesPressed,
                             std::function<void()> onNoPressed) {
  UI::UIManager* manager = ScreensOf(_links);
  // When no warning can be shown, "no" is reported at once. OnLeavePressed has already turned its
  // button off and waits for this call to turn it on again.
  if (!manager || _left || _gameResult || !IsContainerStanding()) {
    if (onNoPressed) onNoPressed();
    return;
  }
  // Copied into both answers, because they may run after the screen and its session are gone.
  const std::string place = _parameter.session ? _parameter.session->sessionGuid : std::string();
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  // A yes only concedes and does not leave the screen. The match then ends like any other, with
  // its result coming back through OnGameComplete.
  auto yes = [self, place, onYesPressed] {
    UI::FrameworkStatistics::Send("mini_games_button_click", "carromLeaveMatchWarningYes", place);
    auto screen = std::static_pointer_cast<CarromScreen>(self.lock());
    // A match that ended while the warning showed is not conceded after its end.
    if (screen && screen->IsContainerStanding() && !screen->_gameResult) screen->_gameContainer->Concede();
    if (onYesPressed) onYesPressed();
  };
  auto no = [place, onNoPressed] {
    UI::FrameworkStatistics::Send("mini_games_button_click", "carromLeaveMatchWarningNo", place);
    if (onNoPressed) onNoPressed();
  };
  UI::Dialogs::MessageConfirmationDialogData warning = UI::Dialogs::CarromLeaveMatchWarning(background, std::move(yes), std::move(no));
  if (!IsGameWithExtendedDialog()) {
    manager->ShowDialogOnce<UI::Dialogs::MessageConfirmationDialog>(std::move(warning));
    return;
  }
  // The stake that leaving loses, as a loss: a charge of 50 reads -50.
  std::shared_ptr<BetModel> bet = betsModel()->GetCurrentBet(false);
  const std::string lost = bet ? "-" + std::to_string(bet->chargeValue) : std::string();
  manager->ShowDialogOnce<UI::Dialogs::MessageConfirmationDialogExtended>(
      UI::Dialogs::MessageConfirmationDialogExtendedData{std::move(warning), dialogPicture, lost});
}

// Runs when the view's final message has been shown. It picks the result screen by whether a valid
// stake was played for, and falls back to the lobby if that screen cannot be opened.
void CarromScreen::ProceedToResult() {
  if (_left) return;
  // Keeps a second call, and the failure paths, from opening another screen over the result.
  _left = true;
  // Whether this was the custom-chips first match, read before that step is done.
  const bool isTutorial = CheckTutorialStepAvailable(kCustomChipsTutorialStep);
  if (isTutorial) SetTutorialStepComplete(kCustomChipsTutorialStep);
  std::shared_ptr<BetsModel> bets = betsModel();
  if (!bets || !bets->IsValidData()) {
    // Played for no stake: the plain result.
    CarromGameResultsShowParameters plain;
    plain.isWin = _gameResult && _gameResult->isWin;
    plain.opponent = _parameter.opponent;
    // The session ends before the next screen opens. What the result needs is copied into its
    // parameters first, here and in the stake's branch below.
    RemoveClientContainer();
    if (!OpenScreenNamed(_links, "CarromGameResultsScreen", std::move(plain))) OpenHomeScreen(_links);
    return;
  }
  CarromBetsGameResultShowParameters params;
  params.isWin = _gameResult && _gameResult->isWin;
  params.isConceded = _gameResult && _gameResult->isReasonConceded;
  params.opponent = _parameter.opponent;
  params.betsModel = bets;
  params.isTutorial = isTutorial;
  RemoveClientContainer();
  if (!OpenScreenNamed(_links, "CarromBetsGameResultScreen", std::move(params))) OpenHomeScreen(_links);
}

// False without a controller, so the gallery shows no tutorial step.
bool CarromScreen::CheckTutorialStepAvailable(int32_t step) const {
  MiniGamesController* controller = Controller();
  return controller && controller->CheckTutorialStepAvailable(kCarromGameName, step);
}

void CarromScreen::SetTutorialStepComplete(int32_t step) {
  if (MiniGamesController* controller = Controller()) controller->TrySetTutorialStepComplete(kCarromGameName, step);
}

// True while the entry point's current container is still this one. The pointer is compared and
// not followed, so the question may be asked about a container that has already been destroyed.
bool CarromScreen::IsContainerStanding() const {
  MiniGamesController* controller = Controller();
  Session::LocalEnterPoint* entry = controller ? controller->localEnterPoint() : nullptr;
  return _gameContainer && entry && entry->CurrentContainer() == _gameContainer;
}

void CarromScreen::RemoveClientContainer() {
  // Nothing to end: the session was never made or has been removed already. This lets the hide,
  // the destructor, the view and the failure paths all call here without agreeing on who comes
  // first.
  if (!_sessionLife && !_gameContainer) return;
  // However the match ends, its voice channel is left.
  EndVoice(false);
  // The container is the entry point's until its session ends (a logout may end it first): only
  // a container that still stands is unsubscribed from.
  const bool standing = IsContainerStanding();
  const bool hadContainer = _gameContainer != nullptr;
  // The handler must forget a container that is gone before it is disposed of, or Dispose would be
  // left with a pointer to an ended match.
  if (_connectionHandler && !standing) _connectionHandler->ForgetContainer();
  if (_connectionHandler) _connectionHandler->Dispose();
  _connectionHandler.reset();
  if (standing) {
    _gameContainer->onReconnect.RemoveListener(_reconnectListener);
    _gameContainer->onClientConnected.RemoveListener(_connectedListener);
  }
  // From here the callbacks made in OnShowing find their session ended, even if the container
  // still raises them while it closes.
  _sessionLife.reset();
  _gameContainer = nullptr;
  // A null container tells the view to unsubscribe. If it was showing a match, its last picture
  // stays on screen.
  if (auto* view = _view()) view->InitGame(nullptr, {}, {}, {}, 0);
  // The entry's session is this screen's while its container stands (or when none was made for
  // it); one a logout already ended is not ended twice.
  if (standing || !hadContainer)
    if (MiniGamesController* controller = Controller()) controller->ClearEntryPoint();
}

// ---- View

CarromScreenView::~CarromScreenView() = default;

// Takes the view off its container's events and stops the playback. Without a container or its
// token there is nothing to remove, so it can be called again.
void CarromScreenView::Unsubscribe() {
  if (_container && _containerLife) {
    _container->OnMovePredicted.RemoveListener(_predictToken);
    _container->OnMoveResimulated.RemoveListener(_resimulateToken);
    _container->OnPlayerEmoji.RemoveListener(_emojiToken);
  }
  _container = nullptr;
  _containerLife.reset();
  _boardView.StopPlayback();
}

// Gives the board its rules and the callbacks it asks for positions, colours and events. They hold
// the view weakly and the settings by value, because InitGame's settings may be a local of that
// call.
void CarromScreenView::InitBoard(const Carrom::RulesSettings& settings) {
  CarromViewParameters parameters;
  parameters.rulesSettings = settings;
  // Between moves the pieces stand where the match has them; drawn without one (the gallery),
  // as a match starts.
  parameters.staticPosProvider = [self = weak<CarromScreenView>(), settings](int32_t id) -> std::optional<engine::Vector2> {
    auto* v = self.get();
    if (v && v->_container) return v->_container->GetPiecePosition(id);
    if (id == Carrom::StrikerId) return Carrom::BoardGeometry::StrikerPosition(settings, Carrom::PlayerSide::Bottom, 0.0f);
    if (id == Carrom::QueenId) return engine::Vector2{0, 0};
    // Ids from 2 on take the start slot one below their id: id 2 stands in slots[1], id 3 in
    // slots[2]. An id beyond the last slot has no position.
    const auto slots = Carrom::BoardGeometry::StartSlots(settings);
    if (id >= 2 && static_cast<size_t>(id - 1) < slots.size()) return slots[static_cast<size_t>(id - 1)];
    return std::nullopt;
  };
  // Without a match to work out the movement the piece stays at the start of its segment.
  parameters.posCalculator = [self = weak<CarromScreenView>()](const Carrom::Physics::MoveSegment& segment, float t) {
    auto* v = self.get();
    return v && v->_container ? v->_container->GetPositionAtTime(segment, t) : segment.Ray.StartPoint;
  };
  // The match decides a piece's colour; without one it follows from the id and the number of
  // pieces of one colour.
  parameters.blackPieceQualifier = [self = weak<CarromScreenView>(), count = settings.coloredPiecesCount](int32_t id) {
    auto* v = self.get();
    return v && v->_container ? v->_container->IsBlackPiece(id) : Carrom::IsBlackPieceFor(id, count);
  };
  // The player's striker wears its skin.
  auto* model = _viewModel();
  const auto data = model ? model->gameData() : nullptr;
  // Without game data the default striker is worn.
  parameters.strikerId = data ? data->GetCurrentStrikerId() : DEFAULT_ID;
  _boardView.Init(_board, engine::Prefabs::FindTemplate(sceneObject(), "_pieceTemplate"), std::move(parameters));
  _boardView.OnCollidedPiece = [self = weak<CarromScreenView>()](Carrom::Physics::MovementReason reason) {
    if (auto* v = self.get()) v->OnCollidedPiece(reason);
  };
  _boardView.OnPocketedPiece = [self = weak<CarromScreenView>()](int32_t pieceId, const CarromViewMove& move) {
    if (auto* v = self.get()) v->OnPocketedPiece(pieceId, move);
  };
  _boardView.OnDoneVisualizingMove = [self = weak<CarromScreenView>()](const CarromViewMove& move) {
    auto* v = self.get();
    if (!v) return;
    if (move.returnedPieces) UI::PlaySoundOn(v->Sounds(), UI::GameSound::carromChipsReturn);
    v->OnDoneVisualizingMove(move);
  };
}

// A hit and an edge sound as the playback reaches them; pockets sound with their own event.
void CarromScreenView::OnCollidedPiece(Carrom::Physics::MovementReason reason) {
  if (reason == Carrom::Physics::MovementReason::CollidedPiece) UI::PlaySoundOn(Sounds(), UI::GameSound::carromChipsCollided);
  else if (reason == Carrom::Physics::MovementReason::Board) UI::PlaySoundOn(Sounds(), UI::GameSound::carromChipsBoardCollided);
}

// A piece of the confirmed move reached its pocket: the red one, when the move really pocketed
// it, counts for whoever shot (the player is told to cover it), and the scores follow.
void CarromScreenView::OnPocketedPiece(int32_t pieceId, const CarromViewMove& move) {
  if (!_container) return;
  if (pieceId == Carrom::QueenId && _container->CheckQueenWasPocketed()) {
    if (move.playerIndex == _playerIndex) {
      _playerRedChipsScore = 1;
      _topPanel->ShowHint(CarromText("ostrel_carrom_queen_pocketed_hint", "Pot one more puck to cover the Red"), HintPlace::playerQueen,
                          kFoulHintSeconds);
    } else {
      _opponentRedChipsScore = 1;
    }
  }
  UI::PlaySoundOn(Sounds(), UI::GameSound::carromChipsPocketed);
  // The coloured pieces are not counted here but read from the match; only the red piece's score
  // is kept by the view.
  UpdatePlayersScore();
}

void CarromScreenView::InitGame(Carrom::CarromGameContainer* container, const Session::GameGuid& local,
                                const CarromPlayer& opponent, const CarromPlayerData& player, int64_t stake,
                                MicButtonState playerMicInitialState) {
  // Null has two meanings. After a match it means the match ended: the view unsubscribes and
  // changes nothing more. On a view that holds no match it draws the start position, as the
  // gallery does.
  if (!container) {
    const bool hadOne = _container != nullptr;
    Unsubscribe();
    if (hadOne) return;  // the match ended: the last picture stays
  } else {
    // The same container again changes nothing; setting up a second time would reset the turn and
    // the red piece's scores in mid-match.
    if (_initialised && container == _container) return;
    Unsubscribe();
    _initialised = true;
    _container = container;
    // Listeners hold this weakly beside the view, so one raised after Unsubscribe does nothing
    // even though the view still exists.
    _containerLife = std::make_shared<char>(0);
    _local = local;
    std::weak_ptr<char> life = _containerLife;
    auto self = weak<CarromScreenView>();
    // The move passed along is ignored: OnMove reads it from the container, from PredictedMove for
    // this event and from LastMove for the next.
    _predictToken = container->OnMovePredicted.AddListener([self, life](const Carrom::CarromGameContainer::CarromMoveData&) {
      if (auto* v = self.get(); v && !life.expired()) v->OnMove(true);
    });
    _resimulateToken = container->OnMoveResimulated.AddListener([self, life](const Carrom::CarromGameContainer::CarromMoveData&) {
      if (auto* v = self.get(); v && !life.expired()) v->OnMove(false);
    });
    _emojiToken = container->OnPlayerEmoji.AddListener([self, life](const Session::GameGuid& from, const std::string& emojiId) {
      if (auto* v = self.get(); v && !life.expired()) v->OnPlayerEmoji(from, emojiId);
    });
  }
  CarromBoardMapping& mapping = _boardView.mapping();
  // Kept at 1 or more, so that a board whose rectangle has no width yet does not give a picture of
  // size zero.
  if (auto* rect = engine::RectTransform::Of(_board)) mapping.pictureSize = std::max(1.0f, rect->width());
  // Declared outside the condition because `settings` may refer to it until the method ends.
  Carrom::RulesSettings defaults;
  const Carrom::RulesSettings& settings = container ? container->parameters() : defaults;
  mapping.boardSize = settings.boardSize;
  _playerIndex = container ? container->GetPlayerIndex(local) : 0;
  // The player with index 1 sees the board turned, so positions and directions between board and
  // picture go through the mapping.
  mapping.turned = _playerIndex == 1;
  InitBoard(settings);
  _isTurnActive = false;
  // Equal to neither of the turn values 0 and 1, so CheckStatus sees the first turn as a change.
  _previousGameStatus = -1;
  _playerRedChipsScore = _opponentRedChipsScore = 0;
  _isQueenCovered = false;
  // OnAimDone demands it, and before the first shot there is no playback whose end could set it.
  _isVisualizationDone = true;
  _pendingResult.reset();
  _finalQueued = false;
  auto* model = _viewModel();
  const auto& session = model ? model->showParameters().session : nullptr;
  _sessionPlace = session ? session->sessionGuid : std::string();

  // Both players' cards: the opponent's name is their own text and shows as typed.
  CarromPlayersData players;
  players.player = player;
  players.player.playerIndex = _playerIndex;
  // The opponent has the other index: 1 when the player is black or when there is no match,
  // otherwise 0.
  players.opponent = CarromPlayerData::FromProfile(opponent.profile, !container || container->IsPlayingBlack(local) ? 1 : 0,
                                                   opponent.tokens);
  players.parameters = settings;
  // Comes before InitializeVoiceComponents, which takes the microphone buttons and volume sliders
  // from this panel's two cards.
  _topPanel->Initialize(players, true, stake);
  InitializeVoiceComponents(playerMicInitialState);
  _chatPopup->Initialize([self = weak<CarromScreenView>()](const std::string& emojiId) {
    if (auto* v = self.get()) v->SendEmoji(emojiId);
  });
  _queuedMessagesPanel->Clear();
  _overlay.Bind(_hardLockTutorialPanel);
  _overlay.Hide();
  _overlayStep = 0;
  _aimStepOnSlideEnd = false;
  // The text key and the fallback text of the two steps this screen can show; ShowTutorialStep
  // refuses a step that is not listed.
  _tutorialInfos = {
      {kPlaceStrikerHintStep, {"ostrel_carrom_tutor_place_striker", "Place the striker"}},
      {kAimHintStep, {"ostrel_carrom_tutor_aim_striker", "Pull the striker back and release"}},
  };
  _strikerAimView.Bind(_aimLine);
  _isStrikerPlacedCorrectly = false;
  // Negative means that no opponent's aim is waiting to be hidden.
  _opponentAimUntil = -1;
  // The slider outlives a match, so listeners from an earlier InitGame are removed first or one
  // drag would place the striker twice. The slider is set to the middle while nobody listens.
  _strikerPositionerView->onBeginDrag.RemoveAllListeners();
  _strikerPositionerView->onDrag.RemoveAllListeners();
  _strikerPositionerView->onDragEnd.RemoveAllListeners();
  _strikerPositionerView->SetStrikerPos(0);
  _strikerPositionerView->onBeginDrag.AddListener([self = weak<CarromScreenView>()] {
    if (auto* v = self.get()) v->OnSliderBeginDrag();
  });
  _strikerPositionerView->onDragEnd.AddListener([self = weak<CarromScreenView>()] {
    if (auto* v = self.get()) v->OnSliderDragEnd();
  });
  // The slider's knob wears the striker's skin too.
  if (const auto skin = _boardView.strikerSkin())
    if (auto* knob = _strikerPositionerView->sceneObject()->FindChild("_strikerRt", true))
      if (auto* face = knob->FindComponent<engine::Image>()) face->SetColor(*skin);
  // The slider shows the player's striker (its template's picture without game data).
  if (const auto data = model ? model->gameData() : nullptr; data && !data->strikerTemplate.empty())
    _strikerPositionerView->SetStrikerImage(data->GetRewardImgPathByReward(data->GetCurrentStrikerId(), "striker_small_"));
  _strikerPositionerView->onDrag.AddListener([self = weak<CarromScreenView>()](float shift) {
    if (auto* v = self.get()) v->PlaceStriker(shift);
  });
  _boardView.Update();
  UpdatePlayersScore();
  // With a match this can start the first turn at once, through CheckStatus and StartTurn, so the
  // board, the panels and the slider must be set up before it.
  UpdateHud();
  // The messages, the tutorial and the voice question below belong to a real match.
  if (!container) return;
  // Who plays first, with the player's colour; then what to do to win.
  const bool black = container->IsPlayingBlack(local);
  // Black has the first turn, so the player's colour settles both the title and which pieces the
  // text names. The hint about winning follows when this message has been shown.
  CarromMessage start;
  start.title = black ? CarromText("ostrel_carrom_player_first_turn", "You play first!")
                      : CarromText("ostrel_carrom_player_second_turn", "Opponent plays first!");
  start.text = black ? CarromText("ostrel_carrom_hit_the_chips", "Pot the blacks") : CarromText("ostrel_carrom_hit_white_chips", "Pot the white chips");
  start.isShowImage = true;
  start.playerIndex = _playerIndex;
  start.showDuration = kStartMessageSeconds;
  start.onShowCompleted = [self = weak<CarromScreenView>()] {
    if (auto* v = self.get())
      v->_topPanel->ShowHint(CarromText("ostrel_carrom_tutor_pocket_all_chips", "Pot all your pucks to win the match"), HintPlace::playerScore,
                             SHOW_HINT_DELAY);
  };
  _queuedMessagesPanel->AddMessage(std::move(start));
  ShowTutorialStep(kPlaceStrikerHintStep);
  // Voice in the match, the microphone not allowed yet: the player is asked for it.
  if (playerMicInitialState == MicButtonState::Default && model) model->ShowMicAccessDialog("CarromScreenView");
}

// The large button and the own card's show the player's microphone; the opponent's card shows
// the opponent heard, unless the match has no voice.
void CarromScreenView::InitializeVoiceComponents(MicButtonState playerMicInitialState) {
  // A card may be missing, so each pointer taken here can be null and is checked where it is used.
  CarromPlayerProgressPanel* own = _topPanel->player();
  CarromPlayerProgressPanel* other = _topPanel->opponent();
  _playerMicButton = own ? own->micButton() : nullptr;
  _opponentMicButton = other ? other->micButton() : nullptr;
  _playerVolumeSlider = own ? own->volumeSlider() : nullptr;
  _opponentVolumeSlider = other ? other->volumeSlider() : nullptr;
  auto self = weak<CarromScreenView>();
  if (_playerMainMicButton)
    _playerMainMicButton->Initialize(playerMicInitialState, [self](MicButtonState state) {
      auto* v = self.get();
      if (auto* model = v ? v->_viewModel() : nullptr) model->OnPlayerMicButtonPressed(state);
    });
  // The own card's button gets a state but no handler here; presses come from the large button.
  // The opponent's button gets both.
  if (_playerMicButton) _playerMicButton->SwitchState(playerMicInitialState);
  if (_opponentMicButton) {
    _opponentMicButton->SwitchState(playerMicInitialState == MicButtonState::Disabled ? MicButtonState::Disabled : MicButtonState::On);
    _opponentMicButton->Initialize([self](MicButtonState state) {
      auto* v = self.get();
      if (auto* model = v ? v->_viewModel() : nullptr) model->OnOpponentMicButtonPressed(state);
    });
  }
  if (_playerVolumeSlider) _playerVolumeSlider->Initialize(0);
  if (_opponentVolumeSlider) _opponentVolumeSlider->Initialize(0);
}

// Read from the view's template on first use and kept. A missing or empty value gives the default
// rules with 3 pieces of each colour, and so does one that cannot be read, which is also logged.
const Carrom::RulesSettings& CarromScreenView::customChipsTutorialSessionSetting() {
  if (!_customChipsTutorialSessionSetting) {
    Carrom::RulesSettings custom;
    custom.coloredPiecesCount = 3;
    std::string error;
    if (const auto text = engine::TemplateValue(sceneObject(), "customChipsTutorialSessionSetting"); text && !text->empty()) {
      if (auto read = Carrom::RulesSettings::Read(*text, error)) custom = *read;
      else Logg::LogError("[CarromScreenView] the custom-chips rules do not read: " + error);
    }
    _customChipsTutorialSessionSetting = custom;
  }
  return *_customChipsTutorialSessionSetting;
}

void CarromScreenView::SetPlayerMainMicEnabled(MicButtonState state) {
  if (_playerMainMicButton) _playerMainMicButton->SwitchState(state);
}

void CarromScreenView::SetPlayerMicEnabled(MicButtonState state) {
  if (_playerMicButton) _playerMicButton->SwitchState(state);
}

void CarromScreenView::SetOpponentMicState(MicButtonState state) {
  if (_opponentMicButton) _opponentMicButton->SwitchState(state);
}

AnimatedSliderComponent* CarromScreenView::GetPlayerSlider(bool isPlayer) const {
  return isPlayer ? _playerVolumeSlider : _opponentVolumeSlider;
}

void CarromScreenView::AnimateVolumeSlider(bool isPlayer, float volume) {
  if (AnimatedSliderComponent* slider = GetPlayerSlider(isPlayer)) slider->AnimatedSetValue(volume);
}

// Shows the step's overlay over the slider or, for the aim, over the board. Returns false and
// shows nothing when there is no model, the step is not listed or it is not available to the
// player.
bool CarromScreenView::ShowTutorialStep(int32_t step) {
  auto* model = _viewModel();
  const CarromTutorialInfo* info = FindCarromTutorialInfo(_tutorialInfos, step);
  if (!model || !info || !model->CheckTutorialStepAvailable(step)) return false;
  engine::SceneObject* target = step == kPlaceStrikerHintStep ? _strikerPositionerView->sceneObject() : _board;
  _overlay.Show(info->settings, target);
  // Remembered so that a drag ends the step it belongs to: a slide does not complete the aim's
  // step, nor an aim the slider's.
  _overlayStep = step;
  return true;
}

// The slider's first drag ends step 200; from then on each slide's end points at the aim.
void CarromScreenView::OnSliderBeginDrag() {
  if (_overlayStep != kPlaceStrikerHintStep) return;
  _overlay.Hide();
  _overlayStep = 0;
  _aimStepOnSlideEnd = true;
  if (auto* model = _viewModel()) model->SetTutorialStepComplete(kPlaceStrikerHintStep);
}

void CarromScreenView::OnSliderDragEnd() {
  // Repeats after each slide until OnAimStarted clears the flag; ShowTutorialStep refuses once the
  // step is no longer available.
  if (_aimStepOnSlideEnd) ShowTutorialStep(kAimHintStep);
}

void CarromScreenView::SendEmoji(const std::string& emojiId) {
  // An id that is not among the carrom emojis is not sent. Nothing is drawn here either; the emoji
  // shows when the match relays it back to OnPlayerEmoji.
  if (!_container || !FindCarromEmoji(emojiId)) return;
  UI::FrameworkStatistics::Send("mini_games_button_click", "emoticons", _sessionPlace, emojiId);
  _container->SendEmoji(emojiId);
}

// The match relays every emoji to both players, the sender's own included: each shows once, on
// its sender's card, and only the picker's own.
void CarromScreenView::OnPlayerEmoji(const Session::GameGuid& from, const std::string& emojiId) {
  _topPanel->ShowEmoji(emojiId, from == _local);
}

void CarromScreenView::OnChatButtonPressed() {
  if (!_container) return;
  // The popup is placed by the button's rectangle, built from two opposite world corners. Without
  // a transform it gets an empty one.
  engine::Rect at;
  if (auto* rect = engine::RectTransform::Of(_chatButton->sceneObject())) {
    const auto corners = rect->worldCorners();
    at = engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  }
  _chatPopup->Show(at);
}

void CarromScreenView::UpdatePlayersScore() {
  auto* model = _viewModel();
  if (!model) return;
  _topPanel->UpdateScore(model->playerScore(), _playerRedChipsScore, true, _isQueenCovered);
  _topPanel->UpdateScore(model->opponentScore(), _opponentRedChipsScore, false, _isQueenCovered);
}

void CarromScreenView::PlaceStriker(float localOffset) {
  // The slider moves the striker in the player's own turn and while nothing plays; otherwise it
  // would pull the striker out of a running shot.
  if (!_container || _boardView.isPlaying() || !_container->IsPlayersTurn(_local)) return;
  engine::Vector2 at;
  // A striker on another piece or off the board shows where the finger put it but takes no aim.
  _isStrikerPlacedCorrectly = _container->TryPlaceStriker(_local, std::clamp(localOffset, -1.0f, 1.0f), at);
  _boardView.ForceStrikerPos(at);
  _strikerAimView.dragEnabled = _isStrikerPlacedCorrectly;
  _boardView.SetStrikerHighlight(_isStrikerPlacedCorrectly ? Carrom::Visual::HighlightColor::Yellow : Carrom::Visual::HighlightColor::Red);
  // Measured in picture coordinates, so the distance that sounds is the one the finger sees.
  if (_slideSound.Moved(_boardView.mapping().GamePosToTexturePos(at), engine::Time::unscaledTime()))
    UI::PlaySoundOn(Sounds(), UI::GameSound::carromStrikerSliderMove);
}

UI::ISoundPlayer* CarromScreenView::Sounds() const {
  auto* model = _viewModel();
  return model ? MiniGamesCollaborators::SoundsOf(model->appLinks()) : nullptr;
}

// Decides whether the striker has slid far enough for another sound. Small steps add up, because
// the remembered position moves only on a sound or during the cooldown: with steps of 0.6 of the
// distance the first is silent and the second, at 1.2, sounds.
bool CarromSlideSound::Moved(engine::Vector2 at, double now) {
  if (!_soundCanBePlayed && now >= _soundAllowedAgainAt) _soundCanBePlayed = true;
  const float dx = at.x - _prevPos.x, dy = at.y - _prevPos.y;
  if (_soundCanBePlayed && dx * dx + dy * dy <= kDistance * kDistance) return false;
  _prevPos = at;
  // During the cooldown the position follows silently, so a slide made then does not count towards
  // the next sound.
  if (!_soundCanBePlayed) return false;
  _soundCanBePlayed = false;
  _soundAllowedAgainAt = now + _slideSoundCooldown;
  return true;
}

// A shot plays at once as its prediction; the server's confirmation of the same move then blends
// into it. Any confirmed move of another number, time-outs included, ends whatever played.
void CarromScreenView::OnMove(bool predicted) {
  if (!_container) return;
  const auto& move = predicted ? _container->PredictedMove() : _container->LastMove();
  if (!predicted) {
    // A confirmation that is not newer than the last one played is dropped: after move 7 another 7
    // is ignored and 8 plays. Predictions do not touch the number, so the confirmation of a
    // predicted shot still gets through.
    if (move.MoveNum <= _lastPlayedMove) return;
    _lastPlayedMove = move.MoveNum;
    ++_playedMoves;
  } else {
    // The own shot runs: no clock while it plays.
    _topPanel->StopTurnTimers();
    // Makes CheckStatus start a turn afresh after the shot, even when the same player is to move
    // again and the status has not changed.
    _isTurnActive = false;
  }
  if (!predicted && move.IsTimeout) {
    // A turn passed by time-out moves nothing: the next turn is made ready.
    _boardView.StopPlayback();
    PrepareTurn();
    return;
  }
  CarromViewMove played = ViewMoveOf(move);
  if (predicted) {
    _boardView.ShowPredictedMove(std::move(played));
    return;
  }
  // Returned pieces and fouls are taken from the confirmed move alone, so a prediction carries no
  // foul to report.
  played.returnedPieces = move.IsHasReturnedPieces;
  played.fouls = move.Fouls;
  // The opponent's shot: its aim shows where its striker stood, and the pieces move a moment later.
  const bool opponents = move.PlayerIndex != _playerIndex;
  _boardView.CorrectPredictionWithMove(std::move(played), opponents ? _opponentStrikerHitDelay : 0.0f);
  if (opponents)
    ShowOpponentAim({move.StrikerPos.x, move.StrikerPos.y}, {move.StrikerHit.x, move.StrikerHit.y});
}

// Shows the aim the opponent's shot had, worked out from its start speed. A hit of (3, 4) has
// length 5 and direction (0.6, 0.8), which is (-0.6, -0.8) on a turned board; with a maximum speed
// of 10 its strength is 0.5.
void CarromScreenView::ShowOpponentAim(engine::Vector2 strikerPos, engine::Vector2 hit) {
  const float length = Length(hit);
  // On the picture the board is turned for the second player: so is every direction.
  engine::Vector2 dir = length > 0.00001f ? hit / length : engine::Vector2{0, 0};
  if (_boardView.mapping().turned) dir = {-dir.x, -dir.y};
  const float maxSpeed = _container ? _container->maxStartSpeed() : 0.0f;
  const double now = engine::Time::unscaledTime();
  _strikerAimView.ShowAim(_boardView.mapping().GamePosToTexturePos(strikerPos), dir,
                          maxSpeed > 0 ? std::min(1.0f, length / maxSpeed) : 0.0f, now);
  // The same delay that holds the pieces back, so the aim goes as they start to move. Update does
  // the hiding.
  _opponentAimUntil = now + _opponentStrikerHitDelay;
}

void CarromScreenView::AnimateConnectionPopup() {
  if (!_connectionPopup) return;
  auto* group = _connectionPopup->FindComponent<engine::OpacityGroup>();
  if (!group) group = _connectionPopup->MakeComponent<engine::OpacityGroup>();
  // Starts from the opacity the popup has now. A new attempt while it is shown or fading out
  // brings it back without a jump to transparent, and starts its time on screen again.
  _connectionFadeFrom = _connectionPopup->isActive() ? group->alpha() : 0.0f;
  // Set before the popup is made active, so that it does not appear for a frame at an old opacity.
  group->SetAlpha(_connectionFadeFrom);
  _connectionPopup->SetActive(true);
  _connectionFadingOut = false;
  _connectionFadeStartedAt = engine::Time::unscaledTime();
}

void CarromScreenView::HideConnectionPopup() {
  // A popup already fading out goes on as it is; starting again would make it last longer.
  if (!_connectionPopup || !_connectionPopup->isActive() || _connectionFadingOut) return;
  auto* group = _connectionPopup->FindComponent<engine::OpacityGroup>();
  _connectionFadeFrom = group ? group->alpha() : 1.0f;
  _connectionFadingOut = true;
  _connectionFadeStartedAt = engine::Time::unscaledTime();
}

bool CarromScreenView::connectionPopupShown() const { return _connectionPopup && _connectionPopup->isActive(); }

// Runs the popup each frame through fading in, standing and fading out, from one start time and a
// flag. A negative start time means there is nothing to animate.
void CarromScreenView::UpdateConnectionPopup() {
  if (!_connectionPopup || _connectionFadeStartedAt < 0) return;
  auto* group = _connectionPopup->FindComponent<engine::OpacityGroup>();
  if (!group) return;
  const double now = engine::Time::unscaledTime();
  if (!_connectionFadingOut) {
    const double elapsed = now - _connectionFadeStartedAt;
    if (elapsed < kConnectionPopupFadeSeconds) {
      // Runs from the starting opacity to 1: from 0.4, halfway through the fade, it is 0.4 + 0.6 *
      // 0.5 = 0.7.
      group->SetAlpha(_connectionFadeFrom + (1.0f - _connectionFadeFrom) * static_cast<float>(elapsed / kConnectionPopupFadeSeconds));
      return;
    }
    group->SetAlpha(1.0f);
    if (elapsed < kConnectionPopupFadeSeconds + SHOW_CONNECTION_POPUP_DELAY) return;
    _connectionFadingOut = true;
    _connectionFadeFrom = 1.0f;
    // Moved on by the planned time and not set to now, so a late frame does not stretch the popup.
    // With a fade of 0.5 and a stay of 3, one begun at 10 fades out from 13.5; a frame at 13.6 is
    // already a fifth of the way.
    _connectionFadeStartedAt += kConnectionPopupFadeSeconds + SHOW_CONNECTION_POPUP_DELAY;
  }
  const float k = std::min(1.0f, static_cast<float>((now - _connectionFadeStartedAt) / kConnectionPopupFadeSeconds));
  group->SetAlpha(_connectionFadeFrom * (1.0f - k));
  if (k < 1.0f) return;
  _connectionFadeStartedAt = -1;
  _connectionFadingOut = false;
  _connectionPopup->SetActive(false);
}

void CarromScreenView::UpdateHud() {
  const auto& texts = LocalizationData::instance();
  if (!_container) {
    _turnText->SetText(texts.GetString("carrom_your_turn", "Your turn"));
    return;
  }
  const bool mine = _container->IsPlayersTurn(_local);
  const auto status = static_cast<int>(_container->status());
  // Values of 10 and above are ends of the match; 0 and 1 are the turns CheckStatus handles.
  const bool over = status >= 10;
  // The slider while it is the player's turn and nothing plays out, and not while the finger aims.
  const bool slider = mine && _isVisualizationDone && !_boardView.isPlaying() && !over && !_strikerAimView.dragging();
  // Passed on only when it changes, as this runs every frame.
  if (slider != _strikerPositionerView->dragEnabled()) _strikerPositionerView->SetDragEnabled(slider);
  // Comes before the words are chosen, because it may start a turn and so change `_isTurnActive`
  // and `_isTurnMine`.
  CheckStatus();
  // The words name the turn whose clock runs, or whose shot plays out: a turn that changed while
  // a shot plays is the next one only once that shot has ended and its clock starts.
  const bool named = _isTurnActive || _boardView.isPlaying() ? _isTurnMine : mine;
  _turnText->SetText(over ? std::string() : named ? texts.GetString("carrom_your_turn", "Your turn")
                                                  : texts.GetString("carrom_opponent_turn", "Opponent's turn"));
}

// A player is to move: their clock runs from the seconds the match has left for the turn (not
// while a shot plays out); a result or anything else stops both clocks.
void CarromScreenView::CheckStatus() {
  const auto status = _container->status();
  // An unknown status changes nothing: the clocks and the remembered status stay as they are.
  if (status == Carrom::CarromGameStatus::Unknown) return;
  const int value = static_cast<int>(status);
  const bool mine = _container->IsPlayersTurn(_local);
  if (value == 0 || value == 1) {
    // A turn that changed while a shot played out starts once it has.
    if (_boardView.isPlaying()) return;
    // A new turn is a clock that does not run or a change between the two turn values. The time
    // left is then refreshed each frame.
    if (!_isTurnActive || value != _previousGameStatus) StartTurn();
    _topPanel->UpdatePlayerTurnTime(_container->secondsLeftForTurn(), mine);
  } else {
    _topPanel->StopTurnTimers();
    _isTurnActive = false;
  }
  // Not reached while a shot plays, as the method returns above, so a turn that changed meanwhile
  // still differs from the remembered one when the shot ends.
  _previousGameStatus = value;
}

void CarromScreenView::StartTurn() {
  _topPanel->StopTurnTimers();
  const bool mine = _container->IsPlayersTurn(_local);
  // The opponent's turn clears what the player's left behind: the placed striker, the aim, the
  // highlight and the shine.
  if (!mine) {
    _boardView.ForceStrikerPos(std::nullopt);
    _strikerAimView.HideAim();
    _boardView.SetStrikerHighlight(Carrom::Visual::HighlightColor::Unknown);
    StopChipsShine();
  }
  // The striker stands where the slider is (a shot still playing places it when it ends).
  _isStrikerPlacedCorrectly = false;
  if (mine) {
    PlaceStriker(_strikerPositionerView->currentStrikerPos());
    // PrepareTurn may have started the shine already; starting it again would begin its wait anew.
    if (!_chipsShineRoutine.IsRunning()) StartChipsShine();
  }
  _topPanel->StartTurn(_container->secondsLeftForTurn(), mine);
  _isTurnActive = true;
  // Kept for the words in UpdateHud, which must name this turn's player while a shot plays even if
  // the match has moved on.
  _isTurnMine = mine;
}

// What a played-out move tells: the red piece's state, the scores, and the fouls of the player's
// own shot (a hint on the cards or a message of its own).
void CarromScreenView::OnDoneVisualizingMove(const CarromViewMove& move) {
  if (!_container) return;
  const bool own = move.playerIndex == _playerIndex;
  // Told for the opponent's moves as well as the player's own: this side has finished showing the
  // move.
  _container->SetPlayerReady();
  StopChipsShine();
  const bool uncovered = std::find(move.fouls.begin(), move.fouls.end(), Carrom::CarromFoulType::DidntCoverQueen) != move.fouls.end();
  auto* model = _viewModel();
  const int32_t playerScore = model ? model->playerScore() : 0;
  // The player has one coloured piece left and nobody has the red: with 9 pieces, a score of 8.
  // PrepareTurn then shows its own hint about the red, so the hint on the opponent's failed cover
  // gives way to it.
  const bool lastPieceHint = !_isQueenCovered && _container->coloredPiecesCount() == playerScore + 1 && _playerRedChipsScore == 0;
  if (uncovered) {
    // The red piece counts for nobody again. This comes before the check below, which would
    // otherwise mark it as covered from the old scores.
    _isQueenCovered = false;
    _playerRedChipsScore = _opponentRedChipsScore = 0;
    UpdatePlayersScore();
    if (!own && _container->IsPlayersTurn(_local) && !lastPieceHint)
      _topPanel->ShowHint(CarromText("ostrel_carrom_opponent_did_not_covered_queen", "Opponent does not cover the Red"),
                          HintPlace::opponentQueen, kFoulHintSeconds);
  }
  // A red piece on either score is marked covered when its move ends; a later move with the foul
  // of not covering it takes the mark back above.
  if (!_isQueenCovered && (_playerRedChipsScore == 1 || _opponentRedChipsScore == 1)) _isQueenCovered = true;
  if (own) {
    const std::string foulTitle = CarromText("ostrel_foul", "Foul");
    for (auto foul : move.fouls) {
      CarromMessage message;
      message.title = foulTitle;
      message.isAltBack = true;
      // Fouls about what to pocket or cover point at the player's card as hints; the other two get
      // a queued message on the alternative background. A foul not listed tells nothing.
      switch (foul) {
        case Carrom::CarromFoulType::PocketedEnemy:
          _topPanel->ShowHint(CarromText("ostrel_carrom_tutor_pocket_all_chips", "Pot all your pucks to win the match"), HintPlace::playerScore,
                              kFoulHintSeconds);
          break;
        case Carrom::CarromFoulType::DidntCoverQueen:
          _topPanel->ShowHint(CarromText("ostrel_carrom_queen_did_not_covered", "You didn’t cover the Red"), HintPlace::playerQueen,
                              kFoulHintSeconds);
          break;
        case Carrom::CarromFoulType::PocketedStriker:
          message.text = CarromText("ostrel_carrom_striker_scored", "Potting the Striker is foul");
          _queuedMessagesPanel->AddMessage(std::move(message));
          break;
        case Carrom::CarromFoulType::DidntPocketQueen:
          message.text = CarromText("ostrel_carrom_queen_should_be_pocketed", "Potting the last puck before potting the Red is Foul");
          _queuedMessagesPanel->AddMessage(std::move(message));
          break;
        default:
          break;
      }
    }
  }
  // An overtaken move still updates the scores and tells its fouls, but it neither readies the
  // next turn nor releases a waiting result.
  if (move.overtaken) return;
  PrepareTurn();
  // A result that came while the shot was playing has waited for this moment.
  if (_pendingResult) TryToFinishGame();
}

// The player's turn again: the striker back where the slider stands, and the red piece's hint
// when only one own piece is left.
void CarromScreenView::StartChipsShine() {
  // Ends the running routine first, so one at most is alive and its wait begins from zero.
  StopChipsShine();
  _chipsShineRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine(ChipsShineRoutine());
}

void CarromScreenView::StopChipsShine() {
  if (_chipsShineRoutine.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_chipsShineRoutine);
  _chipsShineRoutine = {};
}

// Makes the pieces shine every five seconds until stopped. The view is looked up again after each
// wait, as it may have been destroyed meanwhile.
engine::Routine CarromScreenView::ChipsShineRoutine() {
  auto self = weak<CarromScreenView>();
  for (;;) {
    co_await engine::WaitSeconds(5.0f);
    auto* v = self.get();
    if (!v) co_return;
    v->_boardView.RunChipsShineEffect();
  }
}

void CarromScreenView::PrepareTurn() {
  // On the opponent's turn nothing is readied, and `_isVisualizationDone` stays false after the
  // player's own shot, so the slider and the aim remain off.
  if (!_container || !_container->IsPlayersTurn(_local)) return;
  StartChipsShine();
  PlaceStriker(_strikerPositionerView->currentStrikerPos());
  auto* model = _viewModel();
  const int32_t playerScore = model ? model->playerScore() : 0;
  // One own piece left with the red still out, such as a score of 8 with 9 pieces: potting that
  // piece first would be a foul, so the red is pointed out and highlighted.
  if (!_isQueenCovered && _container->coloredPiecesCount() == playerScore + 1 && _playerRedChipsScore == 0) {
    _topPanel->ShowHint(CarromText("ostrel_carrom_last_chip_on_board_hint", "Pot the Red then cover it with another puck"),
                        HintPlace::playerQueen, kFoulHintSeconds);
    _boardView.SetQueenHighlight(Carrom::Visual::HighlightColor::White);
  }
  // Opens the way for the next shot: OnAimDone and the slider wait for it.
  _isVisualizationDone = true;
  Logg::Log("[CarromScreenView] The player's shot is awaited after move " + std::to_string(_lastPlayedMove));
}

// For a container that has already ended. The pointer is dropped without removing listeners, and
// before the model is called, because the model passes a null container to InitGame, whose
// Unsubscribe must not reach for the ended one.
void CarromScreenView::ForgetContainer() {
  StopChipsShine();
  _container = nullptr;
  _containerLife.reset();
  _boardView.StopPlayback();
  if (auto* model = _viewModel()) model->RemoveClientContainer();
}

void CarromScreenView::Update() {
  // Checked first in the frame, since the board and the texts below read the container, and a
  // logout may have ended it since the last frame.
  if (_container) {
    auto* model = _viewModel();
    if (!model || !model->IsContainerStanding()) ForgetContainer();
  }
  UpdateConnectionPopup();
  if (_opponentAimUntil >= 0 && engine::Time::unscaledTime() >= _opponentAimUntil) {
    _opponentAimUntil = -1;
    // An aim the player has begun meanwhile is left alone.
    if (!_strikerAimView.dragging()) _strikerAimView.HideAim();
  }
  _strikerAimView.Update(engine::Time::unscaledTime());
  if (!_container) return;
  _boardView.Update();
  UpdateHud();
}

// Turns a finished pull into a shot and returns whether one was made. The pull's length is the
// power, limited to 1: (0.3, 0.4) has length 0.5 and gives half the maximum speed, while (3, 4)
// gives full speed and no more.
bool CarromScreenView::OnAimDone(engine::Vector2 direction) {
  // Aim only while it is the player's turn and the striker stands where it fits.
  if (!_container || !_isVisualizationDone || _boardView.isPlaying() || !_container->IsPlayersTurn(_local) ||
      !_isStrikerPlacedCorrectly || !_container->GetPiecePosition(Carrom::StrikerId))
    return false;
  // Compared as squares, so a pull too short to count is dropped before a root is taken or a
  // length divided by. The player can aim again.
  const float squared = direction.x * direction.x + direction.y * direction.y;
  if (squared <= StrikerDirectionAimView::kMinShotSquared) return false;
  const float length = std::sqrt(squared);
  const float power = std::min(1.0f, length);
  // The finger pulled on the picture, so the direction is turned back into the board's before the
  // match gets it.
  const engine::Vector2 dir = _boardView.mapping().TextureDirToGameDir(direction / length);
  const float speed = power * _container->maxStartSpeed();
  // Aiming and both highlights go off before the shot is given to the match, whose prediction
  // starts the playback.
  _strikerAimView.dragEnabled = false;
  _boardView.SetStrikerHighlight(Carrom::Visual::HighlightColor::Unknown);
  _boardView.SetQueenHighlight(Carrom::Visual::HighlightColor::Unknown);
  _container->HitStriker({dir.x * speed, dir.y * speed}, _local);
  // Nothing more is shot until this shot has played out and the player's next turn is made ready.
  _isVisualizationDone = false;
  StopChipsShine();
  return true;
}

void CarromScreenView::OnBeginDrag(engine::PointerInput& eventData) {
  const auto striker = PieceTexturePos(Carrom::StrikerId);
  const bool canAim = _container && striker && _isVisualizationDone && !_boardView.isPlaying() && _container->IsPlayersTurn(_local);
  // Decided anew at each press, so an earlier permission to aim does not carry over into another
  // turn or placement.
  _strikerAimView.dragEnabled = canAim && _isStrikerPlacedCorrectly;
  // Full power is a share of the board's drawn size, so the same pull relative to the board gives
  // the same shot on screens of different sizes.
  _strikerAimView.SetMaxForceDistance(_boardView.mapping().pictureSize * StrikerDirectionAimView::kFullPullBoardShare);
  if (!_strikerAimView.OnBeginDrag(eventData.pressPosition)) return;
  // The opponent's aim uses the same view; without its end time it is no longer due to be hidden
  // under the player's own.
  _opponentAimUntil = -1;
  _strikerAimView.SetAnchoredPosition(*striker);
  OnAimStarted();
}

void CarromScreenView::OnAimStarted() {
  // Off at once; UpdateHud keeps it off for as long as the aim is being dragged.
  _strikerPositionerView->SetDragEnabled(false);
  if (_overlayStep != kAimHintStep) return;
  _overlay.Hide();
  _overlayStep = 0;
  _aimStepOnSlideEnd = false;
  if (auto* model = _viewModel()) model->SetTutorialStepComplete(kAimHintStep);
}

void CarromScreenView::OnDrag(engine::PointerInput& eventData) { _strikerAimView.OnDrag(eventData.position); }

void CarromScreenView::OnEndDrag(engine::PointerInput& eventData) {
  // Letting go without a direction makes no shot.
  if (const auto direction = _strikerAimView.OnEndDrag(eventData.position)) OnAimDone(*direction);
}

void CarromScreenView::SetGameFinished(GameResultData& result) {
  // The first result stays, whether it still waits for the shot or its message is already queued.
  if (_finalQueued || _pendingResult) return;
  result.isFinished = true;
  _pendingResult = result;
  // A concession ends it at once; a won or lost last shot plays out first.
  if (result.isReasonConceded || !_boardView.isPlaying()) TryToFinishGame();
}

void CarromScreenView::TryToFinishGame() {
  if (_finalQueued || !_pendingResult) return;
  _finalQueued = true;
  // Copied before the pending result is cleared, since the message below still reads it.
  const GameResultData result = *_pendingResult;
  _pendingResult.reset();
  CarromMessage message;
  message.title = result.isWin ? CarromText("ostrel_victory", "Victory!") : CarromText("ostrel_defeat", "Defeat!");
  // Only the winner is told of a concession; a player who conceded sees the defeat alone.
  if (result.isWin && result.isReasonConceded) message.text = CarromText("ostrel_carrom_player_conceded", "Opponent conceded");
  message.isAltBack = !result.isWin;
  message.showDuration = CarromScreen::kFinalMessageSeconds;
  // The panel stops with the match's view: nothing is opened from a hidden match.
  message.onShowCompleted = [self = weak<CarromScreenView>(), finish = result.onGameFinishAction] {
    if (auto* v = self.get(); v && v->isVisible() && finish) finish();
  };
  _queuedMessagesPanel->AddMessage(std::move(message));
}

void CarromScreenView::OnLeavePressed() {
  auto* model = _viewModel();
  if (!model || !_leaveButton->interactable()) return;
  // Off at once; Leave keeps it off, Continue gives it back.
  _leaveButton->SetInteractable(false);
  // A match for a stake shows the stake's picture in the warning, any other the reward's.
  // ExitMatch uses the picture only in the extended dialog.
  const std::string& picture = model->IsGameWithExtendedDialog() ? _betWarninigSprite : _rewardWarningSprite;
  // No action is passed for a yes, so the button stays off while the conceded match ends.
  model->ExitMatch(_leaveMatchWarningSprite, picture, nullptr, [self = weak<CarromScreenView>()] {
    if (auto* v = self.get()) v->_leaveButton->SetInteractable(true);
  });
}

void CarromScreenView::OnHide() {
  StopChipsShine();
  _overlay.Hide();
  _overlayStep = 0;
  _aimStepOnSlideEnd = false;
  _strikerAimView.dragEnabled = false;
  // Ends a drag the finger still holds. The direction it may return is ignored, so hiding the
  // screen does not shoot.
  _strikerAimView.OnEndDrag({});
  _boardView.StopPlayback();
  // Clearing the queue also drops a final message that has not finished.
  _queuedMessagesPanel->Clear();
  _chatPopup->Hide();
}

void CarromScreenView::OnDestroying() {
  // The view lets go of the container itself, before the model ends the session.
  Unsubscribe();
  if (auto* model = _viewModel()) model->RemoveClientContainer();
}

// Looks for the view from the board's own object upwards, so the board may sit at any depth below
// it. Null when no parent has one.
CarromScreenView* CarromBoardInput::View() const {
  for (engine::SceneObject* at = sceneObject(); at; at = at->parent())
    if (auto* view = at->FindComponent<CarromScreenView>()) return view;
  return nullptr;
}

void CarromBoardInput::OnBeginDrag(engine::PointerInput& eventData) {
  CarromScreenView* view = View();
  // A drag belongs to the view only if it was visible at the press; one begun otherwise is ignored
  // until its end.
  _held = view && view->isVisible();
  if (_held) view->OnBeginDrag(eventData);
}

void CarromBoardInput::OnDrag(engine::PointerInput& eventData) {
  CarromScreenView* view = View();
  if (!_held) return;
  // A view hidden in mid-drag loses the drag for good: the rest of it is ignored even if the view
  // shows again before the finger lifts.
  if (!view || !view->isVisible()) {
    _held = false;
    return;
  }
  view->OnDrag(eventData);
}

void CarromBoardInput::OnEndDrag(engine::PointerInput& eventData) {
  CarromScreenView* view = View();
  if (!_held) return;
  // Cleared before the view is called, so the drag is over whatever the shot leads to.
  _held = false;
  if (view && view->isVisible()) view->OnEndDrag(eventData);
}

// The match's leave warning on a background picture: its texts turn white to stand on it.
VORL_GALLERY_SAMPLE(UI::Dialogs::MessageConfirmationDialog, "carrom_leave_on_picture", [] {
  return std::any(UI::Dialogs::CarromLeaveMatchWarning("Sprites/carrom_leave_warning_back.png", [] {}, [] {}));
})

}  // namespace Vorl::MiniGames

namespace {
// Runs once as the program's static objects are made, so that the component can be found by this
// name. The value itself is not used.
[[maybe_unused]] const bool kCarromBoardInputRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MiniGames::CarromBoardInput>("CarromBoardInput");
  return true;
}();
}  // namespace
