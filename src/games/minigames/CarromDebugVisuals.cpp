/*
 * Runs a local carrom table for debugging, one player against a bot on an in-process server. Reset
 * ends the old game and, after a delay, StartGame requests a session; once connected, the board
 * view is set up. Drags and arrow keys act on the striker through the container, confirmed moves
 * come back as events and are animated, and the end of an animation updates score and striker. The
 * token _gameLife stands for one game: session callbacks hold it weakly and stop acting when
 * EndGame drops it.
 */
#include "games/minigames/CarromDebugVisuals.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "engine/loop/Time.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/carrom_rules/CarromGameContainer.h"
#include "games/carrom_rules/CarromGameRulesV1.h"
#include "games/minigames/MiniGameScreens.h"
#include "games/session/LocalEnterPoint.h"
#include "ui/framework/Gallery.h"

namespace Vorl::MiniGames {

VORL_SCREEN_RESOURCE(CarromDebugVisuals, "CarromDebugVisuals", CarromDebugVisualsView)
VORL_GALLERY_SAMPLE(CarromDebugVisuals, "board", [] { return std::any(); })

namespace {
// A pull this long on the board (board units) shoots at full force.
constexpr float kDebugFullPullBoardUnits = 2.0f;
// The table's server takes a port of this range that is free, trying a few.
constexpr int kDebugTableFirstPort = 42000;
constexpr int kDebugTablePortCount = 16000;
constexpr int kDebugTablePortTries = 8;

int DebugTablePort() {
  static std::mt19937 generator{std::random_device{}()};
  // The remainder runs from 0 to 15999, which gives ports 42000 to 57999. First port plus count
  // must stay within 65536.
  return kDebugTableFirstPort + static_cast<int>(generator() % static_cast<unsigned>(kDebugTablePortCount));
}
}  // namespace

engine::Routine CarromDebugVisuals::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  co_await AScreenViewModel::OnShowing(std::move(state), std::move(parameter));
  if (auto* view = _view()) view->Reset();
}

CarromDebugVisualsView::~CarromDebugVisualsView() = default;

void CarromDebugVisualsView::Reset() {
  engine::Keyboard::Install();
  // A second Reset within the delay replaces the pending start, so two quick presses of R still
  // make one game.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_resetRoutine);
  EndGame();
  // The weak view is a parameter and not a capture: parameters are copied into the coroutine's
  // frame, while captures would die with this temporary lambda at the first wait.
  _resetRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine([](engine::Weak<CarromDebugVisualsView> self) -> engine::Routine {
    co_await engine::WaitSeconds(kResetDelaySeconds);
    // The view may have been hidden or destroyed during the wait.
    if (auto* v = self.get(); v && v->isVisible()) v->StartGame();
  }(weak<CarromDebugVisualsView>()));
}

void CarromDebugVisualsView::EndGame() {
  if (_container && _gameLife) {
    _container->OnPlayerEmoji.RemoveListener(_emojiToken);
    _container->OnMoveResimulated.RemoveListener(_moveToken);
  }
  // Dropped before the entry point is cleared, so that a session callback raised by Clear finds
  // its token expired and leaves the view alone.
  _gameLife.reset();
  _container = nullptr;
  _ready = false;
  _pressedAt.reset();
  if (_enterPoint) _enterPoint->Clear();
  _boardView.StopPlayback();
}

void CarromDebugVisualsView::StartGame() {
  EndGame();
  // The table's own entry: its in-process server reports to no backend.
  if (!_enterPoint) _enterPoint = sceneObject()->MakeComponent<Session::LocalEnterPoint>();
  _localGuid = Session::GameGuid::New();
  _targetShift = 0;
  // Starting at -1 lets a first move numbered 0 pass the check in OnConfirmedMove.
  _lastMoveNum = -1;
  _blackPocketed = _whitePocketed = 0;
  _scoreText = "0:0";
  _gameOverText.clear();
  MiniGameSessionData session;
  session.sessionGuid = Session::GameGuid::New().ToString();
  session.gameType = "carrom";
  session.gameVersion = 1;
  session.modeType = "carrom";
  session.gameRulesSettings = "{}";
  session.clientData = std::make_shared<MiniGameClientData>();
  session.clientData->serverIp = Session::LocalEnterPoint::kLocalServerIp;
  session.clientData->playerGuid = _localGuid.ToString();
  session.serverData = std::make_shared<MiniGameServerData>();
  session.serverData->guidPass = Session::GameGuid::New().ToString();
  MiniGamePlayerData player;
  player.playerId = _localGuid.ToString();
  MiniGamePlayerData bot;
  bot.playerId = Session::GameGuid::New().ToString();
  bot.isBot = true;
  bot.botPreset = "{}";
  session.serverData->players = {player, bot};
  static const Session::GameRulesProvider kDebugRules(Carrom::GameRulesTable());
  Session::ClientGameContainer* made = nullptr;
  std::weak_ptr<char> life;
  // A port another program holds fails at once (an empty result): the next try takes another.
  for (int attempt = 0; attempt < kDebugTablePortTries && !made; ++attempt) {
    session.clientData->serverPort = DebugTablePort();
    // Each try gets its own token. Replacing the old one expires it, which silences the callbacks
    // of the try that failed.
    _gameLife = std::make_shared<char>(0);
    life = _gameLife;
    auto self = weak<CarromDebugVisualsView>();
    auto current = [life, self]() -> CarromDebugVisualsView* { return life.expired() ? nullptr : self.get(); };
    // While this is set, a result that arrives from inside the request is ignored, so a failed try
    // is not shown as a finished game.
    _requesting = true;
    made = _enterPoint->RequestNewSession(
        session, kDebugRules,
        [current](const std::vector<MiniGamePlayerResult>& results) {
          if (auto* v = current(); v && !v->_requesting) v->OnGameDone(results);
        },
        [current] {
          if (auto* v = current()) v->OnConnectionReady();
        },
        nullptr);
    _requesting = false;
    // The local weak copy tells whether the game was ended during the request; if so, no listeners
    // may be attached.
    if (life.expired()) return;
  }
  if (life.expired()) return;
  ++_gamesStarted;
  // A null here means that no try made a container or that it is of another type; both end in the
  // error below.
  _container = dynamic_cast<Carrom::CarromGameContainer*>(made);
  if (!_container) {
    Logg::LogError("[CarromDebugVisuals] the game could not be made");
    _gameLife.reset();
    return;
  }
  auto self = weak<CarromDebugVisualsView>();
  auto current = [life, self]() -> CarromDebugVisualsView* { return life.expired() ? nullptr : self.get(); };
  _emojiToken = _container->OnPlayerEmoji.AddListener([current](const Session::GameGuid& from, const std::string& emojiId) {
    if (current()) Logg::Log("[CarromDebugVisuals] Got emoji " + emojiId + " from player " + from.ToString());
  });
  _moveToken = _container->OnMoveResimulated.AddListener([current](const Carrom::CarromGameContainer::CarromMoveData&) {
    if (auto* v = current()) v->OnConfirmedMove();
  });
}

void CarromDebugVisualsView::OnConnectionReady() {
  if (!_container) return;
  // Set first, because IsLocalTurn is false without it and is asked further down to place the
  // striker.
  _ready = true;
  CarromBoardMapping& mapping = _boardView.mapping();
  // A board with no width yet counts as 1, so the picture size stays positive.
  if (auto* rect = engine::RectTransform::Of(_board)) mapping.pictureSize = std::max(1.0f, rect->width());
  CarromViewParameters parameters;
  parameters.rulesSettings = _container->parameters();
  mapping.boardSize = parameters.rulesSettings.boardSize;
  mapping.turned = false;
  auto self = weak<CarromDebugVisualsView>();
  // Both providers look up the container on each call, so after EndGame they answer with no
  // position or the origin and never use an old pointer.
  parameters.staticPosProvider = [self](int32_t id) -> std::optional<engine::Vector2> {
    auto* v = self.get();
    if (!v || !v->_container) return std::nullopt;
    return v->_container->GetPiecePosition(id);
  };
  parameters.posCalculator = [self](const Carrom::Physics::MoveSegment& segment, float t) {
    auto* v = self.get();
    return v && v->_container ? v->_container->GetPositionAtTime(segment, t) : engine::Vector2{0, 0};
  };
  _boardView.Init(_board, engine::Prefabs::FindTemplate(sceneObject(), "_pieceTemplate"), std::move(parameters));
  _boardView.OnDoneVisualizingMove = [self](const CarromViewMove& move) {
    if (auto* v = self.get()) v->OnDoneVisualizingMove(move);
  };
  _boardView.SetStrikerHighlight(Carrom::Visual::HighlightColor::Yellow);
  if (IsLocalTurn()) PlaceStriker(_targetShift);
  _boardView.Update();
}

// The server's move, played from where the pieces stand (the table predicts no shot of its own);
// a turn that passed by time-out moves nothing.
void CarromDebugVisualsView::OnConfirmedMove() {
  if (!_container) return;
  const auto& move = _container->LastMove();
  // Repeated or older notices are dropped: after move 5, another 5 or a 4 is not animated. The
  // number is recorded before the time-out check, so passed turns count too.
  if (move.MoveNum <= _lastMoveNum) return;
  _lastMoveNum = move.MoveNum;
  if (move.IsTimeout) return;
  _boardView.CorrectPredictionWithMove(ViewMoveOf(move), 0.0f);
}

void CarromDebugVisualsView::OnDoneVisualizingMove(const CarromViewMove& move) {
  Logg::Log("[CarromDebugVisuals] Done move animation: " + std::to_string(move.moveNum) + ", player " +
            std::to_string(move.playerIndex));
  for (int32_t id : move.pocketed) {
    Logg::Log("[CarromDebugVisuals] Pocketed piece " + std::to_string(id) + " at move " + std::to_string(move.moveNum) +
              ", player " + std::to_string(move.playerIndex));
    // Counted when the animation ends, so the score keeps step with the picture. Two black pieces
    // and one white read "2:1"; a piece of neither colour adds nothing.
    if (_container && _container->IsBlackPiece(id)) ++_blackPocketed;
    else if (_container && _container->IsWhitePiece(id)) ++_whitePocketed;
  }
  _scoreText = std::to_string(_blackPocketed) + ":" + std::to_string(_whitePocketed);
  if (IsLocalTurn()) {
    _targetShift = 0;
    PlaceStriker(0);
  } else {
    _boardView.SetStrikerHighlight(Carrom::Visual::HighlightColor::Unknown);
  }
}

void CarromDebugVisualsView::OnGameDone(const std::vector<MiniGamePlayerResult>& results) {
  std::string won, lost;
  // The conditional picks the string that takes the id: with a winning and b losing, the text is
  // "Game over. Won: a, lost: b, ".
  for (const auto& result : results) (result.isWin ? won : lost) += result.playerId + ", ";
  _gameOverText = "Game over. Won: " + won + "lost: " + lost;
  Logg::Log("[CarromDebugVisuals] " + _gameOverText);
}

bool CarromDebugVisualsView::IsLocalTurn() const {
  // True also guarantees a container, which OnEndDrag relies on when it shoots.
  return _container && _ready && _container->IsPlayersTurn(_localGuid) && static_cast<int>(_container->status()) < 10;
}

void CarromDebugVisualsView::PlaceStriker(float shift) {
  if (!_container) return;
  engine::Vector2 at;
  // Only the yes or no is used here, shown as yellow where the striker fits and red where it does
  // not.
  const bool fits = _container->TryPlaceStriker(_localGuid, std::clamp(shift, -1.0f, 1.0f), at);
  _boardView.SetStrikerHighlight(fits ? Carrom::Visual::HighlightColor::Yellow : Carrom::Visual::HighlightColor::Red);
}

std::optional<engine::Vector2> CarromDebugVisualsView::BoardPosAt(engine::Vector2 screen) const {
  auto* rect = engine::RectTransform::Of(_board);
  if (!rect) return std::nullopt;
  const auto corners = rect->worldCorners();
  // Taking the smaller and larger of two opposite corners keeps the rectangle valid when the board
  // is mirrored or turned by half a circle.
  const engine::Rect picture = engine::Rect::MinMax(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                                                    std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
  if (!picture.Contains(screen)) return std::nullopt;
  // The mapping works from the picture's centre: on a picture from 100 to 500 on both axes, the
  // screen point (400, 300) becomes (100, 0).
  return _boardView.mapping().TexturePosToGamePos(screen - picture.center());
}

void CarromDebugVisualsView::OnBeginDrag(engine::PointerInput& eventData) {
  _pressedAt.reset();
  if (!IsLocalTurn() || _boardView.isPlaying()) return;
  // The pull is measured from where the finger went down, as it has already moved when the drag is
  // recognised.
  _pressedAt = BoardPosAt(eventData.pressPosition);
  if (_pressedAt) _currentAt = BoardPosAt(eventData.position).value_or(*_pressedAt);
  ShowDirection();
}

void CarromDebugVisualsView::OnDrag(engine::PointerInput& eventData) {
  if (!_pressedAt) return;
  // Off the board there is no position, so the last point on it stays in use.
  if (const auto at = BoardPosAt(eventData.position)) _currentAt = *at;
  ShowDirection();
}

void CarromDebugVisualsView::OnEndDrag(engine::PointerInput& eventData) {
  if (!_pressedAt) return;
  if (const auto at = BoardPosAt(eventData.position)) _currentAt = *at;
  const engine::Vector2 pull = _currentAt - *_pressedAt;
  _pressedAt.reset();
  ShowDirection();
  const float squared = pull.x * pull.x + pull.y * pull.y;
  // Asked again because the turn may have passed while the finger was held.
  if (squared <= kMinShotSquared || !IsLocalTurn() || _boardView.isPlaying()) return;
  const float length = std::sqrt(squared);
  // A pull of (0.6, 0.8) has length 1, half of the full pull, so the striker leaves at half the
  // top speed along (0.6, 0.8). Pulls longer than 2 give no more.
  const float speed = std::min(1.0f, length / kDebugFullPullBoardUnits) * _container->maxStartSpeed();
  _container->HitStriker({pull.x / length * speed, pull.y / length * speed}, _localGuid);
  _boardView.SetStrikerHighlight(Carrom::Visual::HighlightColor::Unknown);
}

// The arrow stands at the pressed point and points at the finger while it is held.
void CarromDebugVisualsView::ShowDirection() {
  _direction->SetActive(_pressedAt.has_value());
  if (!_pressedAt) return;
  auto* rect = engine::RectTransform::Of(_direction);
  if (!rect) return;
  const CarromBoardMapping& mapping = _boardView.mapping();
  const engine::Vector2 from = mapping.GamePosToTexturePos(*_pressedAt), to = mapping.GamePosToTexturePos(_currentAt);
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  // The pivot is the middle of the lower edge, so the arrow stretches and turns around the pressed
  // point.
  rect->SetPivot({0.5f, 0.0f});
  rect->SetAnchoredPosition(from);
  const engine::Vector2 d = to - from;
  rect->SetSizeDelta({rect->sizeDelta().x, std::max(4.0f, std::sqrt(d.x * d.x + d.y * d.y))});
  // The arrow points up when unrotated, while atan2 counts from the x axis, hence the 90 degrees
  // taken off: a pull straight up gives 0, one to the right gives -90.
  rect->SetLocalEulerZ(std::atan2(d.y, d.x) * 180.0f / 3.14159265f - 90.0f);
}

void CarromDebugVisualsView::ShowStatus() {
  std::string text = "Status: ";
  text += _container ? Carrom::StatusName(_container->status()) : "none";
  text += "\nScore: " + _scoreText;
  text += "\nMove# " + std::to_string(_container ? _container->rules().LastMoveNum() : 0);
  text += "\n" + _gameOverText;
  // Built on each update but set only when changed, which spares the text part needless work.
  if (text != _shownStatus) {
    _shownStatus = text;
    _statusText->SetText(text);
  }
}

void CarromDebugVisualsView::Update() {
  // Read before the container check, so R can also start a table when none is running.
  if (engine::Keyboard::ConsumePress(engine::Key::R)) Reset();
  if (!_container) return;
  if (IsLocalTurn() && !_boardView.isPlaying()) {
    float shift = _targetShift;
    if (engine::Keyboard::ConsumePress(engine::Key::Left)) shift -= kShiftStep;
    if (engine::Keyboard::ConsumePress(engine::Key::Right)) shift += kShiftStep;
    shift = std::clamp(shift, -1.0f, 1.0f);
    // At either end the clamp gives back the old shift, so a further press in that direction does
    // not place the striker again.
    if (shift != _targetShift) {
      _targetShift = shift;
      PlaceStriker(_targetShift);
    }
  }
  _boardView.Update();
  ShowStatus();
}

void CarromDebugVisualsView::OnHide() {
  // Stops a start that is still waiting out its delay, which EndGame alone would not cancel.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_resetRoutine);
  EndGame();
}

void CarromDebugVisualsView::OnDestroying() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_resetRoutine);
  // When OnHide has already run, the container is null here and the listeners are not removed a
  // second time.
  EndGame();
}

void CarromDebugVisualsView::OnBack() {
  if (auto* model = _viewModel()) OpenPreviousScreen(model->appLinks());
}

}  // namespace Vorl::MiniGames
