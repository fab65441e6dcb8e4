/*
 * Runs the playable carrom lesson: the player places the striker with a slider, then shoots until
 * the one black chip is pocketed. The screen model builds local rules and wraps them in a
 * container, which sets up pieces and simulates shots; the view draws the container and turns
 * drags into calls on it. A shot comes back through onMovePredicted, after which a delayed routine
 * either repeats the shooting step or ends the lesson. The stage and the slider and aim flags
 * decide which input counts. The view holds the container by bare pointer beside a weak one, and
 * its routines and callbacks hold the view weakly.
 */
#include "games/minigames/CarromTutorialScreen.h"

#include <algorithm>
#include <cmath>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/carrom_rules/RulesSettings.h"
#include "games/minigames/CarromBetsLobbyScreen.h"
#include "games/minigames/MiniGameScreens.h"
#include "games/minigames/MiniGamesCollaborators.h"
#include "ui/framework/SoundPlayer.h"
#include "games/minigames/MiniGamesController.h"
#include "net/records/MiniGameRequestsRecords.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/Gallery.h"

namespace Vorl::MiniGames {
VORL_PART_BINDING(engine::Text);

VORL_SCREEN_RESOURCE(CarromBaseTutorialScreen, "CarromBaseTutorialScreen", CarromBaseTutorialScreenView)
VORL_GALLERY_SAMPLE(CarromBaseTutorialScreen, "place_striker", [] { return std::any(); })

namespace {
constexpr const char* kTutorialGame = "carrom";
constexpr int32_t kPlaceStrikerStep = 200;
constexpr int32_t kAimStep = 300;
constexpr int32_t kBaseTutorialStep = 301;
// If this step is still available the second version of the lesson is shown, with the text banner
// instead of the players. Finishing either version completes both this step and 301.
constexpr int32_t kBaseTutorialStepV2 = 303;
// A pull shorter than this (squared, as a share of full power) is no shot.

}  // namespace

// ---- Tutorial container

CarromBaseTutorialGameContainer::CarromBaseTutorialGameContainer(std::shared_ptr<Carrom::CarromGameRulesV1> rules)
    : _rules(std::move(rules)) {
  // The lists are indexed by piece id, so there must be one for the highest id too: with a highest
  // id of 19 that makes 20 lists.
  _predictedMoveSegments.resize(static_cast<size_t>(_rules->MaxPieceId() + 1));
  _rules->StartGame();
}

// An empty position takes a piece off the board; the id range includes both ends.
void CarromBaseTutorialGameContainer::ResetPiecePositions() {
  for (int32_t id = _rules->MinPieceId(); id <= _rules->MaxPieceId(); ++id) _rules->ForcePiecePos(id, std::nullopt);
}

// The board is cleared before the striker is set, so it is the sole piece shown while the player
// learns the slider.
void CarromBaseTutorialGameContainer::PlacePiecesForPlaceStrikerStep(engine::Vector2 strikerPos) {
  ResetPiecePositions();
  _rules->ForcePiecePos(Carrom::StrikerId, strikerPos);
}

// Gives -1 when the rules know no black piece. No id in the range is then meant to match, so the
// shooting step would clear the chips and place none.
int32_t CarromBaseTutorialGameContainer::FirstBlackPieceId() const {
  for (int32_t id = _rules->MinPieceId(); id <= _rules->MaxPieceId(); ++id)
    if (_rules->IsBlackPiece(id)) return id;
  return -1;
}

// Leaves the striker where the slider put it, puts one black chip on the given spot and removes
// all other pieces. It runs again after a miss, which brings a displaced chip back to its start.
void CarromBaseTutorialGameContainer::PlacePiecesForHitStrikerStep(engine::Vector2 hitChipPosition) {
  const int32_t black = FirstBlackPieceId();
  for (int32_t id = _rules->MinPieceId(); id <= _rules->MaxPieceId(); ++id) {
    if (id == Carrom::StrikerId) continue;
    _rules->ForcePiecePos(id, id == black ? std::optional<engine::Vector2>(hitChipPosition) : std::nullopt);
  }
}

// When the rules refuse the spot, their striker position stays as it was. The caller still reads
// gamePosition to draw the striker, so it holds whatever CanPlaceStriker wrote there.
bool CarromBaseTutorialGameContainer::TryPlaceStriker(const Session::GameGuid& playerGuid, float localPosition,
                                                      engine::Vector2& gamePosition) {
  if (!_rules->CanPlaceStriker(playerGuid, localPosition, gamePosition)) return false;
  _rules->ForcePiecePos(Carrom::StrikerId, gamePosition);
  return true;
}

// Simulates the whole shot at once and announces it through onMovePredicted before returning true.
// A false result means no event was raised, which is why the caller must then give the controls
// back itself.
bool CarromBaseTutorialGameContainer::HitStriker(Carrom::Vector2f hit, const Session::GameGuid& localPlayerGuid) {
  const bool canMove = _rules->IsPlayersTurnNow(localPlayerGuid);
  const auto striker = _rules->GetPiecePosition(Carrom::StrikerId);
  if (!canMove || !striker) {
    Logg::LogError(std::string("[CarromGameContainer] Cannot predict move: local player can make move: ") +
                   (canMove ? "True" : "False") + ", striker was placed " + (striker ? "True" : "False"));
    return false;
  }
  // The inner lists are emptied but the outer size is kept, since the simulation needs one list
  // per piece id.
  for (auto& list : _predictedMoveSegments) list.clear();
  _predictedMovePocketed.clear();
  float duration = 0;
  if (!_rules->SimulateNextMove(*striker, hit, _predictedMoveSegments, _predictedMovePocketed, duration)) return false;
  _moveData = {};
  _moveData.PlayerIndex = 0;
  // Each shot is announced as move 1; the view numbers the shots itself.
  _moveData.MoveNum = 1;
  _moveData.MovementDuration = duration;
  // The move carries pointers to this container's own buffers, which the next shot clears. A
  // listener that needs the segments for longer has to take them during the event.
  _moveData.Segments = &_predictedMoveSegments;
  _moveData.Pocketed = &_predictedMovePocketed;
  _moveData.StrikerPos = {striker->x, striker->y};
  _moveData.StrikerHit = hit;
  onMovePredicted.Invoke(_moveData);
  return true;
}

// ---- Screen

MiniGamesController* CarromBaseTutorialScreen::Controller() const {
  // An expired app lifetime counts as no controller, so the methods below fall back instead of
  // using a dead pointer.
  const auto* app = MiniGamesCollaborators::Of(_links);
  return app && !app->lifetime.expired() ? app->miniGames : nullptr;
}

CarromBaseTutorialScreen::~CarromBaseTutorialScreen() = default;

std::shared_ptr<BetsModel> CarromBaseTutorialScreen::betsModel() const {
  MiniGamesController* controller = Controller();
  return controller ? controller->GetBetsModel(kTutorialGame) : nullptr;
}

// The modes come from the configuration record rather than the controller, so null here means the
// record is missing or has no modes for the game.
std::shared_ptr<GameModesModel> CarromBaseTutorialScreen::gameModesModel() const {
  auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::MiniGamesConfig>();
  return record ? record->GetGameModesByType<GameModesModel>(kTutorialGame) : nullptr;
}

std::string CarromBaseTutorialScreen::playerName() const {
  const auto* app = MiniGamesCollaborators::Of(_links);
  return app && app->playerStats ? app->playerStats->profile().firstName : std::string("Me");
}

// Without a controller no step is available, so the gallery shows the first version.
bool CarromBaseTutorialScreen::CheckTutorialStepAvailable(int32_t step) const {
  MiniGamesController* controller = Controller();
  return controller && controller->CheckTutorialStepAvailable(kTutorialGame, step);
}

// Checking availability first makes a repeated call harmless. The view relies on this: it reports
// the placing step again each time the shooting step is set up.
void CarromBaseTutorialScreen::SetTutorialStepComplete(int32_t step) {
  MiniGamesController* controller = Controller();
  if (controller && controller->CheckTutorialStepAvailable(kTutorialGame, step))
    controller->SetTutorialStepComplete(kTutorialGame, step);
}

engine::Routine CarromBaseTutorialScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // The same screen object can be shown again, so the leave flag and the old container are
  // cleared. Dropping the container also lets the view notice through its weak pointer that it is
  // gone.
  _left = false;
  _gameContainer.reset();
  MiniGamesController* controller = Controller();
  std::shared_ptr<Session::BaseGameRules> base;
  // The game's own name serves as the mode when no current mode is configured.
  std::string mode = kTutorialGame;
  _settingsJson = "{}";
  if (controller) {
    auto modes = gameModesModel();
    if (auto current = modes ? modes->GetCurrentGameMode() : nullptr) mode = current->modeType;
    const auto versions = controller->rulesProvider().GetAvailableVersions(kTutorialGame);
    // Takes the first version listed, or asks for version 0 when none is listed.
    base = controller->rulesProvider().Get(kTutorialGame, mode, versions.empty() ? 0 : versions.front());
    auto settings = std::make_shared<Network::ResponseState<Network::GetMiniGameRulesSettingsResponse>>();
    co_await controller->GetMiniGameRulesSettingsRequest(settings, kTutorialGame);
    // A failed request keeps the default settings: the tutorial runs anyway.
    if (!settings->isFailed() && settings->result() && !settings->result()->gameRulesSettings.empty())
      _settingsJson = settings->result()->gameRulesSettings;
  } else {
    // Drawn without the mini games (the gallery): the local rules as they come.
    base = Session::GameRulesProvider(Carrom::GameRulesTable()).Get(kTutorialGame, mode, 1);
  }
  // A missing rules object and one of another type both give null here, and the next check handles
  // them together.
  auto rules = std::dynamic_pointer_cast<Carrom::CarromGameRulesV1>(base);
  // The order matters: the rules are initialized, then get their player, and only then does the
  // container's constructor start the game. A failure in either step leads to the matchmaking
  // screen.
  if (!rules || !rules->Initialize(_settingsJson, mode, Session::GameGuid{}) ||
      !rules->AddPlayer(_localPlayerGuid, false)) {
    Logg::LogError("[CarromBaseTutorialScreen] the tutorial's rules could not be made");
    // The base showing is completed even on failure, so the state is handed on before the next
    // screen is opened.
    co_await UI::AScreenViewModel<CarromBaseTutorialScreenView>::OnShowing(std::move(state), std::move(parameter));
    GoToMatchmakingScreen();
    co_return;
  }
  _gameContainer = std::make_shared<CarromBaseTutorialGameContainer>(std::move(rules));
  // The board starts empty; the view places the striker after its first delay.
  _gameContainer->ResetPiecePositions();
  // The view is filled before the base showing runs, so it does not appear with leftovers from an
  // earlier run.
  if (auto* view = _view()) view->Initialize(_gameContainer, CheckTutorialStepAvailable(kBaseTutorialStepV2));
  co_await UI::AScreenViewModel<CarromBaseTutorialScreenView>::OnShowing(std::move(state), std::move(parameter));
}

void CarromBaseTutorialScreen::ExitMatch(const std::string& warningBack, std::function<void()> onAccept,
                                         std::function<void()> onDecline) {
  UI::UIManager* manager = ScreensOf(_links);
  if (!manager) return;
  // The dialog's answers may come after this screen is gone, so the screen is held weakly and
  // looked up when the player accepts.
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  auto yes = [self, onAccept] {
    auto screen = std::static_pointer_cast<CarromBaseTutorialScreen>(self.lock());
    // If the lesson has ended and moved on while the warning was open, a late yes changes nothing:
    // no progress reset and no second screen change.
    if (!screen || screen->_left) return;
    // The view's callback goes first, as it stops the routine that would otherwise set up the next
    // shot during the exit.
    if (onAccept) onAccept();
    if (MiniGamesController* controller = screen->Controller()) controller->ResetTutorialProgressToLastCheckpoint(kTutorialGame);
    UI::FrameworkStatistics::Send("mini_games_button_click", "carromLeaveMatchWarningYes", "");
    screen->GotoPreviousScreen();
  };
  auto no = [onDecline] {
    if (onDecline) onDecline();
    UI::FrameworkStatistics::Send("mini_games_button_click", "carromLeaveMatchWarningNo", "");
  };
  UI::Dialogs::MessageConfirmationDialogData warning = UI::Dialogs::CarromLeaveMatchWarning(warningBack, std::move(yes), std::move(no));
  manager->ShowDialogOnce<UI::Dialogs::MessageConfirmationDialog>(std::move(warning));
}

// Returns false once the screen has been left. Before that it returns true and passes the wish to
// leave to the view, so that going back does not skip the warning.
bool CarromBaseTutorialScreen::OnGoBackHandle() {
  if (_left) return false;
  if (auto* view = _view()) view->RequestLeave();
  return true;
}

void CarromBaseTutorialScreen::GoToMatchmakingScreen() {
  // Shared with GotoPreviousScreen: whichever exit comes first sets the flag, and later ones do
  // nothing.
  if (_left) return;
  _left = true;
  std::shared_ptr<BetsModel> bets = betsModel();
  // With valid bets the matchmaking screen opens on the current bet; otherwise it gets just the
  // name of the place the player came from.
  if (bets && bets->IsValidData())
    OpenScreenNamed(_links, "CarromMatchmakingScreen", CarromMatchmakingBetShowParameters{STAT_PLACE, bets->GetCurrentBet(false)});
  else
    OpenScreenNamed(_links, "CarromMatchmakingScreen", std::any(std::string(STAT_PLACE)));
}

void CarromBaseTutorialScreen::GotoPreviousScreen() {
  if (_left) return;
  _left = true;
  OpenPreviousScreen(_links);
}

// ---- Text banner

void CarromTutorialTextPanel::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void CarromTutorialTextPanel::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

// Replaces any step still running, whose follow-up is then dropped without being called. Update is
// called at once, so the start value is applied in the same frame, and a step of zero duration
// finishes inside this call.
void CarromTutorialTextPanel::Animate(float from, float to, float duration, bool scale, std::function<void()> then) {
  _step = Step{from, to, duration, 0.0f, scale, std::move(then)};
  Update();
}

void CarromTutorialTextPanel::Update() {
  if (!_step) return;
  // Unscaled time keeps the banner moving at its normal pace whatever the game's time scale is.
  _step->elapsed += engine::Time::unscaledDeltaTime();
  // The share done stops at 1, and a duration of zero or less counts as done. Going from 0 to 1
  // over 0.4 s, after 0.1 s k is 0.25 and the value 0.25.
  const float k = _step->duration <= 0 ? 1.0f : std::min(1.0f, _step->elapsed / _step->duration);
  const float value = _step->from + (_step->to - _step->from) * k;
  if (_step->scale) {
    // Only the width is scaled, so the banner opens and closes sideways at full height.
    if (auto* rect = engine::RectTransform::Of(sceneObject())) rect->SetLocalScale({value, 1.0f, 1.0f});
  } else if (engine::Text* text = TextPart()) {
    text->SetAlpha(value);
  }
  if (k < 1.0f) return;
  // The follow-up is moved out and the step cleared before the call, because the follow-up usually
  // starts the next step through Animate. Clearing afterwards would wipe that new step.
  auto then = std::move(_step->then);
  _step.reset();
  if (then) then();
}

// The same text while shown does nothing, so the shooting step can ask for it after each miss
// without a flicker. A new text first hides the banner and calls Show again from the end of the
// hiding; _isShown is false by then, so the second call goes straight to opening.
void CarromTutorialTextPanel::Show(const std::string& text) {
  if (_isShown && _shownText == text) return;
  auto self = weak<CarromTutorialTextPanel>();
  if (_isShown) {
    _isShown = false;
    Hide([self, text] {
      if (auto* panel = self.get()) panel->Show(text);
    });
    return;
  }
  SetActive(true);
  if (auto* t = TextPart()) {
    t->SetText(text);
    // The text is made transparent before the banner opens, so it does not appear squeezed while
    // the width grows; it fades in once the opening has ended.
    t->SetAlpha(_hideEndVal);
  }
  _shownText = text;
  _isShown = true;
  Animate(_hideEndVal, _showEndVal, _scaleDuration, true, [self] {
    if (auto* panel = self.get()) panel->Animate(panel->_hideEndVal, panel->_showEndVal, panel->_textFadeDuration, false, nullptr);
  });
}

// Mirrors Show in reverse order: the text fades first, then the banner closes. onComplete runs
// after both, and is lost if another animation starts in between.
void CarromTutorialTextPanel::Hide(std::function<void()> onComplete) {
  auto self = weak<CarromTutorialTextPanel>();
  _isShown = false;
  // The lambda is mutable because it moves onComplete on into the second step.
  Animate(_showEndVal, _hideEndVal, _textFadeDuration, false, [self, onComplete = std::move(onComplete)]() mutable {
    if (auto* panel = self.get()) panel->Animate(panel->_showEndVal, panel->_hideEndVal, panel->_scaleDuration, true, std::move(onComplete));
  });
}

// ---- View

CarromBaseTutorialScreenView::~CarromBaseTutorialScreenView() = default;

// Turns the bare pointer to null once the weak one has expired. Calling this before using
// _container in code that may run late keeps it from reaching a destroyed container.
bool CarromBaseTutorialScreenView::ContainerGone() {
  if (_container && _containerLife.expired()) _container = nullptr;
  return _container == nullptr;
}

// Can run again for a new showing, so it first undoes the last one: routines stopped, old listener
// removed, board playback ended. Input stays off until the placing step begins. A null container
// leaves an idle board with no listeners added.
void CarromBaseTutorialScreenView::Initialize(const std::shared_ptr<CarromBaseTutorialGameContainer>& container,
                                              bool secondVersion) {
  StopResultRoutine();
  Merovint::Utils::CoroutinesHost::StopCoroutine(_firstStepRoutine);
  Merovint::Utils::CoroutinesHost::StopCoroutine(_victoryRoutine);
  // The token belongs to the old container, so it must be removed before _container is replaced
  // below, and only if that container still lives.
  if (!ContainerGone() && _moveToken >= 0) _container->onMovePredicted.RemoveListener(_moveToken);
  _moveToken = -1;
  _container = container.get();
  _containerLife = container;
  _secondVersion = secondVersion;
  _stage = Stage::Loading;
  _shots = 0;
  _boardView.StopPlayback();
  SetSliderEnabled(false);
  _aimEnabled = false;
  _queuedMessagesPanel->SetActive(false);
  _strikerAimView.Bind(_aimLine);
  _exitButton->SetInteractable(true);
  _overlay.Bind(_hardLockTutorialPanel);
  HideOverlay();
  const auto& texts = LocalizationData::instance();
  // The first version shows both players; the second shows the banner instead.
  _playersTopPanel->SetActive(!secondVersion);
  _textTopPanel->SetActive(false);
  auto* model = _viewModel();
  _playerNameText->SetText(model ? model->playerName() : std::string("Me"));
  auto bets = model ? model->betsModel() : nullptr;
  _playerTokensText->SetText(std::to_string(bets ? bets->tokenAmount().value() : 0));
  _opponentNameText->SetText(texts.GetString("ostrel_opponent", "Opponent"));
  // Without a container this still works, using default rules settings and showing no piece
  // positions.
  ResetView();
  if (!container) return;
  auto self = weak<CarromBaseTutorialScreenView>();
  _moveToken = container->onMovePredicted.AddListener([self](const CarromBaseTutorialGameContainer::CarromMoveData& move) {
    if (auto* v = self.get()) v->OnMovePredicted(move);
  });
  // The controls live longer than one run, so their old listeners go first; otherwise a second
  // Initialize would handle each drag twice.
  _strikerPositionerView->onBeginDrag.RemoveAllListeners();
  _strikerPositionerView->onDrag.RemoveAllListeners();
  _strikerPositionerView->onDragEnd.RemoveAllListeners();
  // All three slider listeners test _sliderEnabled, so a drag still under way when the slider is
  // switched off has no further effect.
  _strikerPositionerView->onBeginDrag.AddListener([self] {
    if (auto* v = self.get(); v && v->_sliderEnabled) v->HideOverlay();
  });
  _strikerPositionerView->onDrag.AddListener([self](float shift) {
    if (auto* v = self.get(); v && v->_sliderEnabled) v->PlaceStriker(shift);
  });
  // Letting go of the slider moves on to shooting. The slider stays on there, so the player may
  // shift the striker again, and each release sets up the shooting step afresh.
  _strikerPositionerView->onDragEnd.AddListener([self] {
    if (auto* v = self.get(); v && v->_sliderEnabled) v->ConfigureHitStrikerStep();
  });
  _board->onBeginDrag.RemoveAllListeners();
  _board->onDrag.RemoveAllListeners();
  _board->onEndDrag.RemoveAllListeners();
  _board->onBeginDrag.AddListener([self](const engine::PointerInput& input) {
    auto* v = self.get();
    if (!v) return;
    // Aim only while aiming is on and the striker stands on the board.
    const auto striker = v->PieceTexturePos(Carrom::StrikerId);
    v->_strikerAimView.dragEnabled = v->_aimEnabled && v->_stage == Stage::HitStriker && !v->_boardView.isPlaying() &&
                                     v->_container && striker.has_value();
    // The full pull is a share of the board's drawn size, so the same gesture gives the same power
    // on boards of different size.
    v->_strikerAimView.SetMaxForceDistance(v->_boardView.mapping().pictureSize * StrikerDirectionAimView::kFullPullBoardShare);
    if (!v->_strikerAimView.OnBeginDrag(input.pressPosition)) return;
    v->_strikerAimView.SetAnchoredPosition(*striker);
    v->HideOverlay();
  });
  _board->onDrag.AddListener([self](const engine::PointerInput& input) {
    if (auto* v = self.get()) v->_strikerAimView.OnDrag(input.position);
  });
  _board->onEndDrag.AddListener([self](const engine::PointerInput& input) {
    auto* v = self.get();
    if (!v) return;
    // A pull that was never started or was called off yields no direction, and so no shot.
    if (const auto direction = v->_strikerAimView.OnEndDrag(input.position)) v->OnAimDone(*direction);
  });
  // The view is passed as a parameter, not captured: a coroutine keeps its parameters in its
  // frame, while a capture would die with this temporary lambda at the first wait.
  _firstStepRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine([](engine::Weak<CarromBaseTutorialScreenView> self) -> engine::Routine {
    co_await engine::WaitSeconds(FIRST_STEP_SHOW_DELAY);
    if (auto* v = self.get()) v->ConfigurePlaceStrikerStep();
  }(self));
}

// Sets both the control and the flag that the listeners read, so the two cannot drift apart; use
// this instead of changing either one.
void CarromBaseTutorialScreenView::SetSliderEnabled(bool enabled) {
  _sliderEnabled = enabled;
  _strikerPositionerView->SetDragEnabled(enabled);
}

// Rebuilds the board picture from the container's present positions, which also ends the hold on
// the last shot's final positions. It has to be called after pieces are moved in the container for
// the change to show.
void CarromBaseTutorialScreenView::ResetView() {
  CarromBoardMapping& mapping = _boardView.mapping();
  // At least 1, so that a board not yet laid out does not give the mapping a size of zero.
  if (auto* rect = engine::RectTransform::Of(_board->sceneObject())) mapping.pictureSize = std::max(1.0f, rect->width());
  CarromViewParameters parameters;
  parameters.rulesSettings = _container ? _container->parameters() : Carrom::RulesSettings{};
  mapping.boardSize = parameters.rulesSettings.boardSize;
  mapping.turned = false;
  auto self = weak<CarromBaseTutorialScreenView>();
  // The board asks for positions through this callback whenever it needs them. Without a
  // container, or for an id above the highest, the answer is no position, meaning no piece to
  // show.
  parameters.staticPosProvider = [self](int32_t id) -> std::optional<engine::Vector2> {
    auto* v = self.get();
    if (!v || v->ContainerGone() || id > v->_container->rules().MaxPieceId()) return std::nullopt;
    return v->_container->GetPiecePosition(id);
  };
  parameters.posCalculator = [self](const Carrom::Physics::MoveSegment& segment, float t) {
    auto* v = self.get();
    // With the container gone, a piece simply stays at the start of its segment.
    return v && !v->ContainerGone() ? v->_container->CalculatePosition(segment, t) : segment.Ray.StartPoint;
  };
  _boardView.Init(_board->sceneObject(), engine::Prefabs::FindTemplate(sceneObject(), "_pieceTemplate"), std::move(parameters));
  _boardView.OnCollidedPiece = [self](Carrom::Physics::MovementReason reason) {
    if (auto* v = self.get()) v->OnPieceCollided(reason);
  };
  _boardView.Update();
}

// Chooses the sound by what ended the movement; reasons other than these three stay silent.
void CarromBaseTutorialScreenView::OnPieceCollided(Carrom::Physics::MovementReason reason) {
  auto* model = _viewModel();
  UI::ISoundPlayer* sounds = model ? MiniGamesCollaborators::SoundsOf(model->appLinks()) : nullptr;
  if (reason == Carrom::Physics::MovementReason::Board) UI::PlaySoundOn(sounds, UI::GameSound::carromChipsBoardCollided);
  else if (reason == Carrom::Physics::MovementReason::Pocket) UI::PlaySoundOn(sounds, UI::GameSound::carromChipsPocketed);
  else if (reason == Carrom::Physics::MovementReason::CollidedPiece) UI::PlaySoundOn(sounds, UI::GameSound::carromChipsCollided);
}

void CarromBaseTutorialScreenView::ShowOverlay(const std::string& key, const std::string& defaultText, engine::SceneObject* target) {
  _overlay.Show({key, defaultText}, target);
}

void CarromBaseTutorialScreenView::HideOverlay() { _overlay.Hide(); }
bool CarromBaseTutorialScreenView::overlayShown() const { return _overlay.shown(); }
std::string CarromBaseTutorialScreenView::overlayText() const { return _overlay.text(); }
engine::SceneObject* CarromBaseTutorialScreenView::overlayTarget() const { return _overlay.target(); }

void CarromBaseTutorialScreenView::ConfigurePlaceStrikerStep() {
  if (!_container) return;
  _stage = Stage::PlaceStriker;
  _container->PlacePiecesForPlaceStrikerStep(_placeStrikerStepStrikerPosition);
  // The slider works in shares of half the placement line. With a board size of 100 and a line
  // share of 0.6, half the line is 30, so a striker at x = 15 sets the slider to 0.5. A line of no
  // width puts it in the middle.
  const float halfLine = _container->parameters().boardSize * _container->parameters().strikerPlacementLineWidthPart * 0.5f;
  _strikerPositionerView->SetStrikerPos(halfLine > 0 ? _placeStrikerStepStrikerPosition.x / halfLine : 0.0f);
  // Comes after the pieces are placed, so the board draws the striker at its starting spot.
  ResetView();
  ShowOverlay(_secondVersion ? std::string("ostrel_carrom_tutor_place_striker_hint_txt") : _placeStrikerShowSettings.localizationKey,
              _placeStrikerShowSettings.defaultText, _strikerPositionerView->sceneObject());
  if (_secondVersion)
    _textTopPanel->Show(LocalizationData::instance().GetString(
        "ostrel_carrom_tutor_place_striker_main_txt", "Drag the slider to select where you want to place the striker"));
  else
    _textTopPanel->SetActive(false);
  // Input opens last, when the board, the hint and the banner are in place; aiming waits until the
  // slider is released.
  SetSliderEnabled(true);
  _aimEnabled = false;
}

void CarromBaseTutorialScreenView::PlaceStriker(float shift) {
  // The striker cannot be moved while a shot is being played.
  if (!_container || _boardView.isPlaying()) return;
  auto* model = _viewModel();
  engine::Vector2 at;
  const bool fits = _container->TryPlaceStriker(model ? model->localPlayerGuid() : _local, shift, at);
  // The drawn striker follows the slider even where the rules refuse the spot; the red highlight
  // below tells the player, while the container keeps the last accepted position.
  _boardView.ForceStrikerPos(at);
  // Aiming is on while the striker stands where it fits.
  _aimEnabled = fits && _stage == Stage::HitStriker;
  _boardView.SetStrikerHighlight(fits ? Carrom::Visual::HighlightColor::Yellow : Carrom::Visual::HighlightColor::Red);
  // After a shot the board still holds its final positions, so it is rebuilt before the striker
  // can be seen moving.
  if (_boardView.isHolding()) ResetView();
  _boardView.Update();
  _prevPos = at;
  // Asked with the drawn position and the unscaled time, so the sliding sound follows real
  // movement instead of playing on each drag event.
  if (_slideSound.Moved(_boardView.mapping().GamePosToTexturePos(at), engine::Time::unscaledTime())) {
    UI::ISoundPlayer* sounds = model ? MiniGamesCollaborators::SoundsOf(model->appLinks()) : nullptr;
    UI::PlaySoundOn(sounds, UI::GameSound::carromStrikerSliderMove);
  }
}

// Reached both from releasing the slider and from the result routine after a miss. It must
// therefore bear repeating: the chip goes back to its place, the step report has no effect the
// second time, and an unchanged banner stays as it is.
void CarromBaseTutorialScreenView::ConfigureHitStrikerStep() {
  if (!_container) return;
  if (auto* model = _viewModel()) model->SetTutorialStepComplete(kPlaceStrikerStep);
  _stage = Stage::HitStriker;
  _container->PlacePiecesForHitStrikerStep(_hitStrikerStepChipPosition);
  if (_secondVersion)
    _textTopPanel->Show(LocalizationData::instance().GetString(
        "ostrel_carrom_tutor_hit_striker_main_txt", "Drag the striker to aim and adjust force. Release to shoot"));
  // The board is rebuilt first, so the pocket selection below is shown on the new picture and not
  // wiped by the rebuild.
  ResetView();
  // A striker pocketed by the last shot takes no aim until the slider places it again.
  _aimEnabled = _container->GetPiecePosition(Carrom::StrikerId).has_value();
  // The pocket to aim for pulses.
  if (_aimEnabled) _boardView.ShowTutorialPocketSelection();
  ShowOverlay(_secondVersion ? std::string("ostrel_carrom_tutor_hit_striker_hint_txt") : _hitStrikerShowSettings.localizationKey,
              _hitStrikerShowSettings.defaultText, _board->sceneObject());
}

void CarromBaseTutorialScreenView::OnAimDone(engine::Vector2 direction) {
  if (!_container || !_aimEnabled) return;
  const float squared = direction.x * direction.x + direction.y * direction.y;
  // Compared as a square, so no root is needed for a pull too short to count. Nothing is shot and
  // aiming stays on for another try.
  if (squared <= StrikerDirectionAimView::kMinShotSquared) {
    SetSliderEnabled(true);
    return;
  }
  // The pull is split into direction and power. A pull of (0.3, 0.4) has length 0.5, so the
  // direction is (0.6, 0.8) and the speed half of maxStartSpeed; a length of 1.5 is cut to full
  // power.
  const float length = std::sqrt(squared);
  const float power = std::min(1.0f, length);
  // The drag is measured on the picture, so its direction is converted to the board's own axes
  // before it reaches the rules.
  const engine::Vector2 dir = _boardView.mapping().TextureDirToGameDir(direction / length);
  const float speed = power * _container->parameters().maxStartSpeed;
  auto* model = _viewModel();
  // The controls go off before the shot, because HitStriker calls OnMovePredicted before it
  // returns and the result routine switches them on again later.
  SetSliderEnabled(false);
  _aimEnabled = false;
  _boardView.SetStrikerHighlight(Carrom::Visual::HighlightColor::Unknown);
  if (!_container->HitStriker({dir.x * speed, dir.y * speed}, model ? model->localPlayerGuid() : _local)) {
    // Nothing was simulated: the controls come back rather than stay off.
    SetSliderEnabled(true);
    _aimEnabled = _container->GetPiecePosition(Carrom::StrikerId).has_value();
  }
}

void CarromBaseTutorialScreenView::StopResultRoutine() { Merovint::Utils::CoroutinesHost::StopCoroutine(_hitResultRoutine); }

void CarromBaseTutorialScreenView::OnMovePredicted(const CarromBaseTutorialGameContainer::CarromMoveData& move) {
  // A result still pending from an earlier shot must not set up the next step in the middle of
  // this one.
  StopResultRoutine();
  auto* model = _viewModel();
  // The simulation is already over when the event arrives, so the outcome is known before the
  // board starts to play it.
  const bool blackLeft = _container && _container->blackChipsLeftCount() > 0;
  // The winning shot counts as soon as it is made, without waiting for the animation. The exit
  // button goes off with it, so the player cannot leave between the win and the victory message.
  if (!blackLeft && model) model->SetTutorialStepComplete(kAimStep);
  _exitButton->SetInteractable(blackLeft);
  _boardView.HideTutorialPocketSelection();
  ++_shots;
  // The board plays the shot and keeps its final positions until it is built again.
  CarromViewMove shot;
  // The container gives each move the same number, so the view's own count tells the board that
  // this is a new shot.
  shot.moveNum = _shots;
  shot.duration = move.MovementDuration;
  shot.TakeSegments(move.Segments);
  _boardView.ShowPredictedMove(std::move(shot));
  auto self = weak<CarromBaseTutorialScreenView>();
  _hitResultRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine(
      [](engine::Weak<CarromBaseTutorialScreenView> self, bool blackLeft) -> engine::Routine {
        // The wait is a fixed delay, not the shot's own duration.
        co_await engine::WaitSeconds(HIT_RESULT_DELAY);
        auto* v = self.get();
        if (!v) co_return;
        if (!blackLeft) {
          v->Finish();
          co_return;
        }
        // The slider comes back after a miss, since the striker may have been pocketed and then
        // needs placing before aiming is allowed.
        v->SetSliderEnabled(true);
        v->ConfigureHitStrikerStep();
      }(self, blackLeft));
}

void CarromBaseTutorialScreenView::Finish() {
  _stage = Stage::Finished;
  _boardView.HideTutorialPocketSelection();
  if (auto* model = _viewModel()) {
    // Both versions' final steps are reported, so neither version is offered again; a step that is
    // not available is skipped by the model.
    model->SetTutorialStepComplete(kBaseTutorialStep);
    model->SetTutorialStepComplete(kBaseTutorialStepV2);
  }
  _messageTitleText->SetText(LocalizationData::instance().GetString("ostrel_victory", "Victory!"));
  _queuedMessagesPanel->SetActive(true);
  _victoryRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine([](engine::Weak<CarromBaseTutorialScreenView> self) -> engine::Routine {
    co_await engine::WaitSeconds(kVictorySeconds);
    auto* v = self.get();
    // A view hidden during the victory message does not move on, so the screen the player went to
    // is not replaced.
    if (!v || !v->isVisible()) co_return;
    v->_queuedMessagesPanel->SetActive(false);
    if (auto* model = v->_viewModel()) model->OnGameFinished();
  }(weak<CarromBaseTutorialScreenView>()));
}

void CarromBaseTutorialScreenView::OnExitPressed() {
  auto* model = _viewModel();
  // No leaving while the warning shows or between the winning shot and the end.
  if (!model || !_exitButton->interactable()) return;
  // The button's state doubles as the guard against a second warning. Declining switches it back
  // on; accepting leaves it off, as the screen is being left.
  _exitButton->SetInteractable(false);
  auto self = weak<CarromBaseTutorialScreenView>();
  model->ExitMatch(
      _leaveMatchWarningSprite,
      [self] {
        // Stops the pending shot result, so no new step is set up while the screen closes.
        if (auto* v = self.get()) v->StopResultRoutine();
      },
      [self] {
        if (auto* v = self.get()) v->_exitButton->SetInteractable(true);
      });
}

void CarromBaseTutorialScreenView::Update() {
  // ContainerGone comes first, as it clears a dead pointer. The board is updated here while it
  // plays or holds a shot; at other times the methods that change it call its Update themselves.
  if (!ContainerGone() && (_boardView.isPlaying() || _boardView.isHolding())) _boardView.Update();
}

// Nothing the tutorial started runs on behind a hidden screen.
void CarromBaseTutorialScreenView::OnHide() {
  StopResultRoutine();
  Merovint::Utils::CoroutinesHost::StopCoroutine(_firstStepRoutine);
  Merovint::Utils::CoroutinesHost::StopCoroutine(_victoryRoutine);
  _strikerAimView.dragEnabled = false;
  // Ends a half-made pull and ignores the direction it returns, so hiding the screen in mid-drag
  // does not shoot.
  _strikerAimView.OnEndDrag({});
}

void CarromBaseTutorialScreenView::OnDestroying() {
  OnHide();
  // The token is valid only for a living container, so the listener is removed before the pointer
  // is cleared. OnHide has already stopped the routines.
  if (!ContainerGone() && _moveToken >= 0) _container->onMovePredicted.RemoveListener(_moveToken);
  _moveToken = -1;
  _container = nullptr;
}

}  // namespace Vorl::MiniGames

namespace {
// Runs during static initialization, so templates can name the banner component before any screen
// is built.
[[maybe_unused]] const bool kCarromTutorialTextPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MiniGames::CarromTutorialTextPanel>("CarromTutorialTextPanel");
  return true;
}();
}  // namespace
