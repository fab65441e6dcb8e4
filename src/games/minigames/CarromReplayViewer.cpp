/*
 * Rebuilds a recorded carrom match by running its history through the rules again and shows the
 * result on a board, one move at a time. The screen turns its parameter into show parameters and
 * hands them to Load, which keeps the resimulated moves and sets up the board; ShowMove then
 * starts one of them and the frame update carries it on. Load has to come before ShowMove, because
 * it initializes the board view. A failure is kept as text and appears under the status line.
 */
#include "games/minigames/CarromReplayViewer.h"

#include <algorithm>
#include <utility>

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/carrom_rules/CarromGameRulesV1.h"
#include "games/minigames/MiniGameScreens.h"
#include "ui/framework/Gallery.h"

namespace Vorl::MiniGames {

VORL_SCREEN_RESOURCE(CarromReplayViewer, "CarromReplayViewer", CarromReplayViewerView)

namespace {
// Two moves a match of the in-process server recorded: the player's shot, then the bot's.
constexpr const char* kReplaySample = "AgAAAAAAAAAAAAAAAAAAAGIYhj8BAAAAAACAv8S67z7M0H6/";
}  // namespace

VORL_GALLERY_SAMPLE(CarromReplayViewer, "recorded_match", [] { return std::any(CarromReplayShowParameters{kReplaySample}); })

engine::Routine CarromReplayViewer::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // The base call comes first because _parameter and the view are read after it. A bare text fills
  // only replayText, leaving the default rules and mode.
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
  CarromReplayShowParameters shown;
  if (const auto* full = std::get_if<CarromReplayShowParameters>(&_parameter)) shown = *full;
  else if (const auto* text = std::get_if<std::string>(&_parameter)) shown.replayText = *text;
  if (auto* view = _view()) view->Load(shown);
}

// Defined here, where ReplayedMove is a complete type; the header only declares it, and destroying
// the vector of moves needs its definition.
CarromReplayViewerView::~CarromReplayViewerView() = default;

size_t CarromReplayViewerView::movesCount() const { return _moves.size(); }

void CarromReplayViewerView::Load(const CarromReplayShowParameters& parameters) {
  _moves.clear();
  _error.clear();
  _moveNum = 0;
  auto base = Session::GameRulesProvider(Carrom::GameRulesTable()).Get("carrom", parameters.modeType, 1);
  // The cast gives null when the provider returns another kind of rules, which ends in the same
  // error as a failed Initialize.
  _rules = std::dynamic_pointer_cast<Carrom::CarromGameRulesV1>(base);
  if (!_rules || !_rules->Initialize(parameters.rulesSettings, parameters.modeType, Session::GameGuid{})) {
    _error = "the rules could not be made";
  } else {
    // Both players join and the game starts before the history is set, so that the resimulation
    // begins from a new game.
    _rules->AddPlayer(Session::GameGuid::New(), true);
    _rules->AddPlayer(Session::GameGuid::New(), true);
    _rules->StartGame();
    // An empty text counts as unreadable. Resimulation receives _error as well, so it can report a
    // failure of its own.
    if (parameters.replayText.empty() || !_rules->SetMovesHistory(parameters.replayText)) _error = "the history cannot be read";
    else _moves = _rules->ResimulateHistoryFromCurrentState(_error);
  }
  if (!_error.empty()) Logg::LogError("[CarromReplayViewer] " + _error);
  CarromBoardMapping& mapping = _boardView.mapping();
  // The lower bound of 1 keeps a board without a width from giving the mapping a picture size of
  // zero.
  if (auto* rect = engine::RectTransform::Of(_board)) mapping.pictureSize = std::max(1.0f, rect->width());
  CarromViewParameters board;
  // Without rules the default settings are used, so the board is still built and the error can be
  // shown beside it.
  board.rulesSettings = _rules ? _rules->Parameters() : Carrom::RulesSettings{};
  mapping.boardSize = board.rulesSettings.boardSize;
  // Between moves nothing stands: each move shows its own pieces from its start.
  board.staticPosProvider = [](int32_t) { return std::optional<engine::Vector2>(); };
  // The lambda shares ownership of the rules, so their physics lives as long as the board view may
  // ask for positions.
  board.posCalculator = [rules = _rules](const Carrom::Physics::MoveSegment& segment, float t) {
    return rules ? rules->Physics().GetPositionAtTime(segment, t) : segment.Ray.StartPoint;
  };
  _boardView.Init(_board, engine::Prefabs::FindTemplate(sceneObject(), "_pieceTemplate"), std::move(board));
  ShowMove(0);
}

void CarromReplayViewerView::ShowMove(int32_t moveNum) {
  // The number is held only from below. With two moves, moves 0 and 1 play, while 2 and above
  // leave the board empty and still show their number.
  _moveNum = std::max<int32_t>(0, moveNum);
  // Every piece off the board first, so that one the move does not name is not left standing.
  _boardView.StopPlayback();
  _boardView.Update();
  if (static_cast<size_t>(_moveNum) < _moves.size()) {
    CarromViewMove move;
    move.moveNum = _moveNum;
    move.TakeSegments(&_moves[static_cast<size_t>(_moveNum)].Segments);
    move.pocketed = _moves[static_cast<size_t>(_moveNum)].Pocketed;
    // The duration grows to the latest segment start: starts at 0, 0.4 and 1.5 give at least 1.5.
    for (const auto& list : move.segments)
      for (const auto& segment : list) move.duration = std::max(move.duration, segment.StartTime);
    _boardView.ShowPredictedMove(std::move(move));
    // One update at once places the pieces at the move's start without waiting for the next frame.
    _boardView.Update();
  }
  ShowStatus();
}

void CarromReplayViewerView::ShowStatus() {
  std::string text = "Move#: " + std::to_string(_moveNum) + "\nPocketed: ";
  if (static_cast<size_t>(_moveNum) < _moves.size()) {
    const auto& pocketed = _moves[static_cast<size_t>(_moveNum)].Pocketed;
    // The separator goes before every entry but the first, so pieces 3 and 7 read "3, 7".
    for (size_t i = 0; i < pocketed.size(); ++i) text += (i ? ", " : "") + std::to_string(pocketed[i]);
  }
  if (!_error.empty()) text += "\n" + _error;
  _statusText->SetText(text);
}

void CarromReplayViewerView::Update() {
  if (_boardView.isPlaying()) _boardView.Update();
}

void CarromReplayViewerView::OnBack() {
  if (auto* model = _viewModel()) OpenPreviousScreen(model->appLinks());
}

}  // namespace Vorl::MiniGames
