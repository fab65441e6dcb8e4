#include "games/minigames/CarromView.h"

#include <algorithm>
#include <utility>

#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"

namespace Vorl::MiniGames {

namespace {
// The highlight disc's colour, half seen through.
engine::Color CarromHighlightTint(Carrom::Visual::HighlightColor color) {
  switch (color) {
    case Carrom::Visual::HighlightColor::Yellow: return {1.0f, 0.84f, 0.2f, 0.55f};
    case Carrom::Visual::HighlightColor::Red: return {0.95f, 0.2f, 0.2f, 0.55f};
    default: return {1.0f, 1.0f, 1.0f, 0.55f};
  }
}
}  // namespace

// ---- Board mapping

engine::Vector2 CarromBoardMapping::GamePosToTexturePos(engine::Vector2 game) const {
  const float k = pictureSize / boardSize;
  return turned ? engine::Vector2{-game.x * k, -game.y * k} : engine::Vector2{game.x * k, game.y * k};
}

engine::Vector2 CarromBoardMapping::TexturePosToGamePos(engine::Vector2 texture) const {
  const float k = boardSize / pictureSize;
  return turned ? engine::Vector2{-texture.x * k, -texture.y * k} : engine::Vector2{texture.x * k, texture.y * k};
}

engine::Vector2 CarromBoardMapping::TextureDirToGameDir(engine::Vector2 dir) const {
  return turned ? engine::Vector2{-dir.x, -dir.y} : dir;
}

void CarromBoardMapping::PlacePiece(engine::SceneObject* piece, engine::Vector2 at, float diameter) const {
  auto* rect = piece ? engine::RectTransform::Of(piece) : nullptr;
  if (!rect) return;
  const float across = diameter * pictureSize / boardSize;
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({across, across});
  rect->SetAnchoredPosition(GamePosToTexturePos(at));
}

// ---- Playback

void CarromViewMove::TakeSegments(const std::vector<std::vector<Carrom::Physics::MoveSegmentEx>>* lists) {
  segments.clear();
  reasons.clear();
  if (!lists) return;
  for (const auto& list : *lists) {
    std::vector<Carrom::Physics::MoveSegment> copy;
    std::vector<Carrom::Physics::MovementReason> why;
    for (const auto& segment : list) {
      copy.push_back(segment.Segment);
      why.push_back(segment.MoveReason);
    }
    segments.push_back(std::move(copy));
    reasons.push_back(std::move(why));
  }
}

struct CarromView::Playback {
  CarromViewMove move;
  bool predicted = false;
  double startedAt = 0;
  // Where each piece was drawn as the move began.
  std::vector<std::optional<engine::Vector2>> from;
  // A confirmed move that takes over its prediction blends in from where the pieces were drawn.
  double blendStartedAt = -1;
  std::vector<std::optional<engine::Vector2>> blendFrom;
  bool held = false;
};

CarromView::CarromView() = default;
CarromView::~CarromView() {
  _chipsShineTween.Kill(false);
  _pocketSelectionTween.Kill(false);
}

void CarromView::Init(engine::SceneObject* board, engine::SceneObject* pieceTemplate, CarromViewParameters parameters) {
  _parameters = std::move(parameters);
  _playback.reset();
  if (board) {
    if (engine::SceneObject* shine = board->FindChild("_chipsShine", true)) _chipsShine = shine->weak();
    if (engine::SceneObject* selection = board->FindChild("_selection", true)) _pocketSelection = selection->weak();
  }
  if (!_pieces.empty() || !board || !pieceTemplate) return;
  for (int id = 0; id < kMaxPieces; ++id) {
    engine::SceneObject* piece = engine::Instantiate(pieceTemplate, board);
    piece->SetName(id == Carrom::StrikerId ? std::string("_striker") : "_piece" + std::to_string(id));
    piece->SetActive(false);
    _pieces.push_back(piece);
  }
}

void CarromView::RunChipsShineEffect() {
  _chipsShineTween.Kill(false);
  engine::SceneObject* shine = _chipsShine.get();
  if (!shine) return;
  shine->SetActive(true);
  if (auto* rect = engine::RectTransform::Of(shine)) {
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({_mapping.pictureSize * 0.2f, _mapping.pictureSize * 1.6f});
  }
  // The band runs from a board's width left of the centre to one right of it.
  const auto place = [weak = _chipsShine, width = _mapping.pictureSize](float offset) {
    engine::SceneObject* band = weak.get();
    auto* rect = band ? engine::RectTransform::Of(band) : nullptr;
    if (rect) rect->SetAnchoredPosition({offset * width, 0});
  };
  place(-1);
  _chipsShineTween = engine::Tweens::Value(-1, 1, 0.8f, place).OnComplete([weak = _chipsShine] {
    if (engine::SceneObject* band = weak.get()) band->SetActive(false);
  });
}

bool CarromView::chipsShineRunning() const { return _chipsShineTween.IsActive(); }

void CarromView::ShowTutorialPocketSelection() {
  HideTutorialPocketSelection();
  engine::SceneObject* selection = _pocketSelection.get();
  auto* picture = selection ? selection->FindComponent<engine::Image>() : nullptr;
  if (!selection) return;
  selection->SetActive(true);
  if (!picture) return;
  picture->SetAlpha(1);
  _pocketSelectionTween = engine::Tweens::Fade(picture, 0, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
}

void CarromView::HideTutorialPocketSelection() {
  _pocketSelectionTween.Kill(false);
  if (engine::SceneObject* selection = _pocketSelection.get()) selection->SetActive(false);
}

bool CarromView::tutorialPocketSelectionShown() const {
  engine::SceneObject* selection = _pocketSelection.get();
  return selection && selection->isActive();
}

bool CarromView::isPlaying() const { return _playback && !_playback->held; }
bool CarromView::isPredicting() const { return _playback && _playback->predicted && !_playback->held; }
bool CarromView::isHolding() const { return _playback && _playback->held; }

void CarromView::StopPlayback() { _playback.reset(); }

std::optional<engine::Vector2> CarromView::PieceTexturePos(int32_t id) const {
  if (id < 0 || static_cast<size_t>(id) >= _pieces.size() || !_pieces[static_cast<size_t>(id)]->isActive()) return std::nullopt;
  auto* rect = engine::RectTransform::Of(_pieces[static_cast<size_t>(id)]);
  return rect ? std::optional<engine::Vector2>(rect->anchoredPosition()) : std::nullopt;
}

std::vector<std::optional<engine::Vector2>> CarromView::DrawnPositions() const {
  std::vector<std::optional<engine::Vector2>> drawn(kMaxPieces);
  for (int id = 0; id < kMaxPieces; ++id)
    if (const auto texture = PieceTexturePos(id)) drawn[static_cast<size_t>(id)] = _mapping.TexturePosToGamePos(*texture);
  return drawn;
}

void CarromView::ShowPredictedMove(CarromViewMove move) {
  // The shot takes the striker from the player's hand.
  _forcedStrikerPos.reset();
  auto playback = std::make_unique<Playback>();
  playback->predicted = true;
  playback->startedAt = engine::Time::unscaledTime();
  playback->from = DrawnPositions();
  if (_toldMove != move.moveNum) {
    _toldMove = move.moveNum;
    _toldUpTo = -1;
  }
  playback->move = std::move(move);
  _playback = std::move(playback);
}

void CarromView::CorrectPredictionWithMove(CarromViewMove move, float startMoveDelay) {
  _forcedStrikerPos.reset();
  const double now = engine::Time::unscaledTime();
  const bool replacesPrediction = _playback && _playback->predicted && _playback->move.moveNum == move.moveNum;
  auto playback = std::make_unique<Playback>();
  const auto drawn = DrawnPositions();
  playback->startedAt = replacesPrediction ? _playback->startedAt : now + startMoveDelay;
  playback->from = replacesPrediction ? _playback->from : drawn;
  if (replacesPrediction) {
    playback->blendStartedAt = now;
    playback->blendFrom = drawn;
  }
  if (_toldMove != move.moveNum) {
    _toldMove = move.moveNum;
    _toldUpTo = -1;
  }
  playback->move = std::move(move);
  _playback = std::move(playback);
}

// Each kind once a frame however many pieces met at once: a segment that began because a piece
// hit another tells a hit, one off the board's edge the edge, one into a pocket the pocket.
void CarromView::TellPassed(float t) {
  if (!_playback || _playback->move.moveNum != _toldMove) return;
  bool hit = false, edge = false, pocket = false;
  const auto& segments = _playback->move.segments;
  const auto& reasons = _playback->move.reasons;
  for (size_t piece = 0; piece < segments.size() && piece < reasons.size(); ++piece)
    for (size_t i = 0; i < segments[piece].size() && i < reasons[piece].size(); ++i) {
      const float at = segments[piece][i].StartTime;
      if (at <= _toldUpTo || at > t) continue;
      hit |= reasons[piece][i] == Carrom::Physics::MovementReason::CollidedPiece;
      edge |= reasons[piece][i] == Carrom::Physics::MovementReason::Board;
      pocket |= reasons[piece][i] == Carrom::Physics::MovementReason::Pocket;
    }
  _toldUpTo = std::max(_toldUpTo, t);
  if (!onCollidedPiece) return;
  if (hit) onCollidedPiece(Carrom::Physics::MovementReason::CollidedPiece);
  if (edge) onCollidedPiece(Carrom::Physics::MovementReason::Board);
  if (pocket) onCollidedPiece(Carrom::Physics::MovementReason::Pocket);
}

void CarromView::Update() {
  const auto& settings = _parameters.rulesSettings;
  const int maxId = settings.MaxPieceId();
  const double now = engine::Time::unscaledTime();
  float t = 0;
  if (_playback) {
    t = static_cast<float>((now - _playback->startedAt) * settings.visualizationTimeScale);
    if (_playback->held) t = _playback->move.duration;
    TellPassed(t);
    if (t >= _playback->move.duration && !_playback->held) {
      if (_playback->predicted && _parameters.holdsUnconfirmedPrediction) {
        _playback->held = true;
        t = _playback->move.duration;
      } else {
        std::unique_ptr<Playback> done = std::move(_playback);
        if (!done->predicted && onDoneVisualizingMove) onDoneVisualizingMove(done->move);
      }
    }
  }
  for (int id = 0; id < static_cast<int>(_pieces.size()); ++id) {
    engine::SceneObject* piece = _pieces[static_cast<size_t>(id)];
    std::optional<engine::Vector2> at;
    if (id <= maxId) {
      if (_playback) {
        const auto& segments = _playback->move.segments;
        at = _playback->from.size() > static_cast<size_t>(id) ? _playback->from[static_cast<size_t>(id)] : std::nullopt;
        if (static_cast<size_t>(id) < segments.size() && !segments[static_cast<size_t>(id)].empty() && _parameters.posCalculator) {
          const Carrom::Physics::MoveSegment* current = nullptr;
          for (const auto& segment : segments[static_cast<size_t>(id)])
            if (segment.StartTime <= t) current = &segment;
          if (current) at = _parameters.posCalculator(*current, t);
        }
        if (_playback->blendStartedAt >= 0 && static_cast<size_t>(id) < _playback->blendFrom.size() &&
            _playback->blendFrom[static_cast<size_t>(id)] && at) {
          const float k = std::min(1.0f, static_cast<float>((now - _playback->blendStartedAt) / kLerpToCorrectedSeconds));
          at = engine::Vector2::Lerp(*_playback->blendFrom[static_cast<size_t>(id)], *at, k);
        }
      } else if (_parameters.staticPosProvider) {
        at = _parameters.staticPosProvider(id);
      }
      if (id == Carrom::StrikerId && _forcedStrikerPos && !_playback) at = _forcedStrikerPos;
    }
    piece->SetActive(at.has_value());
    if (!at) continue;
    _mapping.PlacePiece(piece, *at, id == Carrom::StrikerId ? settings.strikerPieceDiameter : settings.colorPieceDiameter);
    const bool white = id >= 2 && id < settings.coloredPiecesCount + 2;
    for (const char* kind : {"_strikerFace", "_queenFace", "_whiteFace", "_blackFace"}) {
      engine::SceneObject* face = piece->FindChild(kind);
      if (!face) continue;
      const std::string k = kind;
      face->SetActive((k == "_strikerFace" && id == Carrom::StrikerId) || (k == "_queenFace" && id == Carrom::QueenId) ||
                      (k == "_whiteFace" && white) || (k == "_blackFace" && id > Carrom::QueenId && !white));
    }
    if (engine::SceneObject* highlight = piece->FindChild("_highlight")) {
      using Carrom::Visual::HighlightColor;
      const HighlightColor color = id == Carrom::StrikerId ? _strikerHighlight : id == Carrom::QueenId ? _queenHighlight : HighlightColor::Unknown;
      highlight->SetActive(color != HighlightColor::Unknown);
      if (auto* disc = highlight->FindComponent<engine::Image>(); disc && color != HighlightColor::Unknown)
        disc->SetColor(CarromHighlightTint(color));
    }
  }
}

}  // namespace Vorl::MiniGames
