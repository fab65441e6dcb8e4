/*
 * Draws the carrom pieces and plays moves over time. Once Init has made the pieces, Update either
 * advances the shown move through PlayMove or, at rest, eases the pieces towards the positions the
 * caller's provider gives; DressPieces then picks faces and highlight discs. A prediction and its
 * confirmation are held side by side on one playback clock, and a set correction start time means
 * that the confirmation has come. Pockets, collisions and the end of a move go out through
 * callbacks, which may call back into the view, so playback checks a generation counter after
 * raising them.
 */
#include "games/minigames/CarromView.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "core/utils/log/Logg.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"

namespace Vorl::MiniGames {

namespace {
// The highlight disc's colour, half seen through.
engine::Color CarromHighlightTint(Carrom::Visual::HighlightColor color) {
  // White falls to the default. So would Unknown, but DressPieces hides the disc for it and asks
  // for no tint.
  switch (color) {
    case Carrom::Visual::HighlightColor::Yellow: return {1.0f, 0.84f, 0.2f, 0.55f};
    case Carrom::Visual::HighlightColor::Red: return {0.95f, 0.2f, 0.2f, 0.55f};
    default: return {1.0f, 1.0f, 1.0f, 0.55f};
  }
}
}  // namespace

// ---- Board mapping

// A board with no picture (or no size) has no place to map to: said once for each conversion
// asked, and the centre answered rather than a division by zero.
bool CarromBoardMapping::HasPicture() const {
  // Both sizes must be positive because each conversion divides by one of them: by the board's on
  // the way to the picture, by the picture's on the way back.
  if (pictureSize > 0 && boardSize > 0) return true;
  Logg::LogError("[CarromView] No camera or render texture set for carrom view");
  return false;
}

engine::Vector2 CarromBoardMapping::GamePosToTexturePos(engine::Vector2 gamePos) const {
  if (!HasPicture()) return {0, 0};
  // With a 600 picture and a 5 board k is 120, so (1, -0.5) lands at (120, -60), or at (-120, 60)
  // when turned.
  const float k = pictureSize / boardSize;
  return turned ? engine::Vector2{-gamePos.x * k, -gamePos.y * k} : engine::Vector2{gamePos.x * k, gamePos.y * k};
}

engine::Vector2 CarromBoardMapping::TexturePosToGamePos(engine::Vector2 texture) const {
  if (!HasPicture()) return {0, 0};
  // The exact inverse of GamePosToTexturePos: (120, -60) comes back as (1, -0.5). Negating twice
  // gives the start again, so the turn needs no separate inverse.
  const float k = boardSize / pictureSize;
  return turned ? engine::Vector2{-texture.x * k, -texture.y * k} : engine::Vector2{texture.x * k, texture.y * k};
}

engine::Vector2 CarromBoardMapping::TextureDirToGameDir(engine::Vector2 dir) const {
  // Only the half turn matters to a direction. The length is left in picture units, and no picture
  // size is needed.
  return turned ? engine::Vector2{-dir.x, -dir.y} : dir;
}

void CarromBoardMapping::PlacePiece(engine::SceneObject* piece, engine::Vector2 at, float diameter) const {
  auto* rect = piece ? engine::RectTransform::Of(piece) : nullptr;
  // Tests the sizes itself instead of calling HasPicture, which would log an error for each piece
  // in each frame while the board has no size.
  if (!rect || pictureSize <= 0 || boardSize <= 0) return;
  const float across = diameter * pictureSize / boardSize;
  // Centred anchors and pivot make the anchored position an offset from the board's centre, which
  // is what GamePosToTexturePos yields and DrawnPosition reads back. With both anchors on one
  // point the size delta is the piece's whole size.
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({across, across});
  rect->SetAnchoredPosition(GamePosToTexturePos(at));
}

// ---- Playback

void CarromViewMove::TakeSegments(const std::vector<std::vector<Carrom::Physics::MoveSegmentEx>>* lists) {
  // Cleared before the null test, so a move without lists ends up with no segments rather than its
  // earlier ones.
  segments.clear();
  reasons.clear();
  if (!lists) return;
  for (const auto& list : *lists) {
    // The two lists grow in step: ActiveSegmentOf finds a segment's reason under the same piece
    // and segment index.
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

CarromView::CarromView() = default;
CarromView::~CarromView() {
  _chipsShineTween.Kill(false);
  _pocketSelectionTween.Kill(false);
}

void CarromView::Init(engine::SceneObject* board, engine::SceneObject* pieceTemplate, CarromViewParameters parameters) {
  _parameters = std::move(parameters);
  // A move still playing is dropped here: its remaining pockets and its end are not told, unlike
  // in FinishMove.
  ResetVisualization(false);
  _correctedMove = {};
  _predictedMove = {};
  // No move is shown: the first confirmed move, whatever its number, plays from its start.
  _predictedMove.moveNum = -1;
  _pocketedToRaiseEvent.clear();
  if (board) {
    if (engine::SceneObject* shine = board->FindChild("_chipsShine", true)) _chipsShine = shine->weak();
    if (engine::SceneObject* selection = board->FindChild("_selection", true)) _pocketSelection = selection->weak();
  }
  // A piece's index in _pieces is its id, which PieceOf relies on. Each starts hidden and appears
  // once PlacePiece is given a position for it.
  if (_pieces.empty() && board && pieceTemplate) {
    for (int id = 0; id < kMaxPieces; ++id) {
      engine::SceneObject* piece = engine::Instantiate(pieceTemplate, board);
      piece->SetName(id == Carrom::StrikerId ? std::string("_striker") : "_piece" + std::to_string(id));
      piece->SetActive(false);
      _pieces.push_back(piece);
    }
  }
  // The rules say how many pieces of each colour there are: ids 2 .. N+1 white, N+2 .. 2N+1 black.
  const int n = std::clamp(_parameters.rulesSettings.coloredPiecesCount, 0, (kMaxPieces - 2) / 2);
  _strikerPiece = PieceOf(Carrom::StrikerId);
  _queenPiece = PieceOf(Carrom::QueenId);
  // Rebuilt on each Init because the new rules may count other pieces. The size of _whitePieces
  // later serves as the count per colour in PlaceStatically and DressPieces.
  _whitePieces.clear();
  _blackPieces.clear();
  // With n = 4 white takes ids 2 to 5 and black 6 to 9, leaving 10 to 19 for the loop below to
  // hide. The clamp's limit of 9 gives white 2 to 10 and black 11 to 19, which just fills the 20
  // pieces.
  for (int i = 0; i < n; ++i) {
    if (engine::SceneObject* white = PieceOf(i + 2)) _whitePieces.push_back(white);
    if (engine::SceneObject* black = PieceOf(i + n + 2)) _blackPieces.push_back(black);
  }
  // Pieces beyond the rules' count stay off the board.
  for (int id = 2 * n + 2; id < static_cast<int>(_pieces.size()); ++id) _pieces[static_cast<size_t>(id)]->SetActive(false);
  // The table has to be read before SetStrikerTexture picks from it, and _strikerPiece must
  // already be set for the skin to have a face to go on.
  ReadStrikerTextures(board);
  SetStrikerTexture(_parameters.strikerId);
  _isInitialized = !_pieces.empty();
  _snapNextPlacement = true;
}

void CarromView::ReadStrikerTextures(const engine::SceneObject* board) {
  // A second read would append the same list again, and an id past its end would then find a
  // repeated skin instead of the default. A null board does not use up the one read.
  if (_skinsRead || !board) return;
  _skinsRead = true;
  if (const auto list = engine::TemplateValue(board, "strikerTextures")) {
    std::stringstream colours(*list);
    std::string item;
    // A skin that does not read keeps its place in the table: the ids after it stay theirs.
    while (std::getline(colours, item, ','))
      _strikerTextures.push_back(engine::Color::ParseHtml(item).value_or(engine::Color::white()));
  }
  if (const auto fallback = engine::TemplateValue(board, "defaultStrikerTexture"))
    if (auto colour = engine::Color::ParseHtml(*fallback)) _defaultStrikerTexture = *colour;
}

void CarromView::SetStrikerTexture(int32_t strikerId) {
  engine::SceneObject* face = _strikerPiece ? _strikerPiece->FindChild("_strikerFace") : nullptr;
  auto* image = face ? face->FindComponent<engine::Image>() : nullptr;
  if (!image) return;
  // With two skins in the table, ids 0 and 1 take theirs, while 2 or -1 takes the default. If
  // there is no default either, the face keeps its colour and _strikerSkin its value.
  const bool known = strikerId >= 0 && static_cast<size_t>(strikerId) < _strikerTextures.size();
  const std::optional<engine::Color> skin = known ? std::optional(_strikerTextures[static_cast<size_t>(strikerId)]) : _defaultStrikerTexture;
  if (!skin) return;
  image->SetColor(*skin);
  _strikerSkin = skin;
  Logg::Log("[CarromView] striker _MainTex changed to arenaId: " + std::to_string(strikerId));
}

engine::SceneObject* CarromView::PieceOf(int32_t id) const {
  // An id out of range gives null, so ids taken from a move can be passed in unchecked.
  return id >= 0 && static_cast<size_t>(id) < _pieces.size() ? _pieces[static_cast<size_t>(id)] : nullptr;
}

void CarromView::RunChipsShineEffect() {
  // An earlier sweep is stopped first, or two tweens would move the same band.
  _chipsShineTween.Kill(false);
  engine::SceneObject* shine = _chipsShine.get();
  if (!shine) return;
  shine->SetActive(true);
  if (auto* rect = engine::RectTransform::Of(shine)) {
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // On a 600 picture the band is 120 wide and 960 tall, so it reaches past the top and bottom
    // edges.
    rect->SetSizeDelta({_mapping.pictureSize * 0.2f, _mapping.pictureSize * 1.6f});
  }
  // The band runs from a board's width left of the centre to one right of it.
  const auto place = [weak = _chipsShine, width = _mapping.pictureSize](float offset) {
    // The band is held weakly, so a step after the board is destroyed does nothing. The width was
    // copied at the start, so resizing the picture does not alter a running sweep.
    engine::SceneObject* band = weak.get();
    auto* rect = band ? engine::RectTransform::Of(band) : nullptr;
    if (rect) rect->SetAnchoredPosition({offset * width, 0});
  };
  // The band is already visible and may still stand where the last sweep ended, so it is moved to
  // its start before the tween takes over.
  place(-1);
  _chipsShineTween = engine::Tweens::Value(-1, 1, 0.8f, place).OnComplete([weak = _chipsShine] {
    if (engine::SceneObject* band = weak.get()) band->SetActive(false);
  });
}

bool CarromView::chipsShineRunning() const { return _chipsShineTween.IsActive(); }

void CarromView::ShowTutorialPocketSelection() {
  // Ends any pulse still running, so that only one tween drives the marker's alpha.
  HideTutorialPocketSelection();
  engine::SceneObject* selection = _pocketSelection.get();
  auto* picture = selection ? selection->FindComponent<engine::Image>() : nullptr;
  if (!selection) return;
  selection->SetActive(true);
  // A marker without an image is still shown; it just has nothing to fade.
  if (!picture) return;
  // The last pulse may have been stopped partway, so the alpha is put back to full before fading
  // from it.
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

bool CarromView::isHolding() const {
  // A prediction of 3 s holds from playback time 3 on. The confirmation sets _correctionStartTime,
  // which ends the hold, and isPlaying is true again until FinishMove.
  return _visualizingMovement && !_correctionStartTime && _visualizationTime >= _predictedMove.duration;
}
bool CarromView::isPlaying() const { return _visualizingMovement && !isHolding(); }
bool CarromView::isPredicting() const { return _visualizingMovement && !_correctionStartTime; }

// Raising the generation is what makes a PlayMove loop further up the call stack stop after a
// callback. The stored moves, the pockets still to be told and the forced striker position are
// left alone; Init and ShowPredictedMove clear those pockets themselves.
void CarromView::ResetVisualization(bool active) {
  ++_playbackGeneration;
  _visualizingMovement = active;
  _visualizationTime = 0;
  _startMoveDelay = 0;
  _currentActiveSegment = -1;
  _collisionExcludeList.clear();
  _correctionStartTime.reset();
}

std::optional<engine::Vector2> CarromView::PieceTexturePos(int32_t id) const {
  engine::SceneObject* piece = PieceOf(id);
  // A hidden piece still has its old coordinates, but it counts as off the board. PlaceStatically
  // therefore puts a returning piece straight at its target instead of sliding it from there.
  if (!piece || !piece->isActive()) return std::nullopt;
  auto* rect = engine::RectTransform::Of(piece);
  return rect ? std::optional<engine::Vector2>(rect->anchoredPosition()) : std::nullopt;
}

std::optional<engine::Vector2> CarromView::DrawnPosition(int32_t id) const {
  // Read back from the picture rather than stored, so easing after a move begins wherever playback
  // left the piece.
  const auto texture = PieceTexturePos(id);
  if (!texture || _mapping.pictureSize <= 0 || _mapping.boardSize <= 0) return std::nullopt;
  return _mapping.TexturePosToGamePos(*texture);
}

void CarromView::ShowPredictedMove(CarromViewMove move) {
  // The shot takes the striker from the player's hand.
  _forcedStrikerPos.reset();
  ResetVisualization(true);
  _predictedMove = std::move(move);
  // A confirmation of an earlier move has nothing to say about this one.
  _correctedMove = {};
  _correctedMove.moveNum = -1;
  _pocketedToRaiseEvent.clear();
}

void CarromView::CorrectPredictionWithMove(CarromViewMove move, float startMoveDelay) {
  // A confirmed move still playing when the next one is confirmed (the opponent shot soon after)
  // is told as played first: its pots, its fouls and the turn it hands over are not lost.
  if (_visualizingMovement && _correctionStartTime && _correctedMove.moveNum >= 0 && _correctedMove.moveNum != move.moveNum) {
    Logg::Log("[CarromView] Move " + std::to_string(_correctedMove.moveNum) + " still played as move " + std::to_string(move.moveNum) +
              " came: it ends first");
    // Marked before FinishMove, because the handlers are given a copy taken there.
    _correctedMove.overtaken = true;
    FinishMove();
  }
  _forcedStrikerPos.reset();
  // Raised even when no reset follows: the old confirmed segments are about to be replaced, and a
  // PlayMove loop whose handler led here must stop reading them.
  ++_playbackGeneration;
  _correctedMove = std::move(move);
  if (_predictedMove.moveNum != _correctedMove.moveNum) {
    // No prediction of this move was shown (every opponent's move): it plays from its start.
    _predictedMove = _correctedMove;
    ResetVisualization(true);
  }
  // Set after the reset above, which would zero it. PlayMove holds the clock still until this has
  // run out.
  _startMoveDelay = std::max(0.0f, startMoveDelay);
  if (_visualizingMovement) {
    // The blend starts at the current clock: a confirmation at 1.2 s blends from 1.2 on. For a
    // move that was not predicted the clock is 0 and both paths are the same, so the blend shows
    // no change.
    _correctionStartTime = _visualizationTime;
    _pocketedToRaiseEvent = std::set<int32_t>(_correctedMove.pocketed.begin(), _correctedMove.pocketed.end());
    return;
  }
  // Its prediction was already put away: the move is told as played, and the pieces ease to
  // their places.
  _pocketedToRaiseEvent = std::set<int32_t>(_correctedMove.pocketed.begin(), _correctedMove.pocketed.end());
  FinishMove();
}

// Finds the last segment that has started by `time`: with starts 0, 0.8 and 1.5, time 1.0 gives
// index 1. The list must be ordered by start time, as the search stops at the first later one. An
// unknown id or a path not yet begun gives index -1 and a null segment. The pointer leads into
// `move` and is good only until that move is replaced.
CarromView::ActiveSegment CarromView::ActiveSegmentOf(const CarromViewMove& move, int32_t id, float time) {
  ActiveSegment active;
  if (id < 0 || static_cast<size_t>(id) >= move.segments.size()) return active;
  const auto& list = move.segments[static_cast<size_t>(id)];
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].StartTime > time) break;
    active.index = static_cast<int>(i);
  }
  if (active.index < 0) return active;
  const auto at = static_cast<size_t>(active.index);
  active.segment = &list[at];
  // The reasons may be fewer than the segments; the reason then stays None.
  if (static_cast<size_t>(id) < move.reasons.size() && at < move.reasons[static_cast<size_t>(id)].size())
    active.reason = move.reasons[static_cast<size_t>(id)][at];
  // A piece the move pockets counts as pocketed as soon as its last segment begins. With three
  // segments it is drawn along the first two and gone from the third.
  active.pocketed = at + 1 == list.size() && std::find(move.pocketed.begin(), move.pocketed.end(), id) != move.pocketed.end();
  return active;
}

void CarromView::FinishMove() {
  // The handlers may start the next move or build the board again: they get their own copy.
  const CarromViewMove done = _correctedMove;
  // Done before any handler runs, so a move that a handler starts is not reset afterwards.
  ResetVisualization(false);
  // The due ids are gathered before any is told, since a handler may refill _pocketedToRaiseEvent
  // for another move. If the move pockets 5 and 9 and playback has already told 5, only 9 is due.
  std::vector<int32_t> due;
  for (int32_t id : done.pocketed)
    if (_pocketedToRaiseEvent.erase(id)) due.push_back(id);
  _pocketedToRaiseEvent.clear();
  for (int32_t id : due)
    if (OnPocketedPiece) OnPocketedPiece(id, done);
  if (OnDoneVisualizingMove) OnDoneVisualizingMove(done);
}

void CarromView::PlayMove(float frameSeconds) {
  // The delay counts real seconds, without the time scale, and the frame that uses it up does not
  // advance the clock. With 0.05 s to wait and frames of 0.03 s, two frames wait and the third
  // moves.
  if (_startMoveDelay > 0) _startMoveDelay = std::max(0.0f, _startMoveDelay - frameSeconds);
  else _visualizationTime += frameSeconds * _parameters.rulesSettings.visualizationTimeScale;
  const float time = _visualizationTime;
  const bool corrected = _correctionStartTime.has_value();
  float factor = 0;
  if (corrected) {
    // The blend takes _lerpToCorrectedDuration, or less when the move is nearly over. Confirmed at
    // 1.0 in a 3 s move, the factor at 1.25 is 0.25 / 0.5 = 0.5. In a 1.4 s move the span at 1.2
    // is only 0.2, so the factor is already 1. A span of zero or less gives 1 without dividing.
    const float span = std::min(_lerpToCorrectedDuration, _correctedMove.duration - time);
    factor = span <= 0 ? 1.0f : std::clamp((time - *_correctionStartTime) / span, 0.0f, 1.0f);
    // Only a confirmed move ends here. One whose duration the clock has already passed, as after a
    // long hold, ends at the first step after its confirmation. The return matters because
    // FinishMove's handlers may have replaced both moves.
    if (time >= _correctedMove.duration) {
      FinishMove();
      return;
    }
  }
  // The two moves may list different numbers of pieces, so the longer list sets the range;
  // ActiveSegmentOf answers an id beyond the shorter one with no segment.
  const size_t count = std::max(_predictedMove.segments.size(), corrected ? _correctedMove.segments.size() : size_t{0});
  // A handler that starts another move or resets the board ends this frame's playing: the
  // segments it was reading are gone.
  const uint64_t generation = _playbackGeneration;
  for (size_t piece = 0; piece < count; ++piece) {
    const auto id = static_cast<int32_t>(piece);
    const ActiveSegment predicted = ActiveSegmentOf(_predictedMove, id, time);
    const ActiveSegment confirmed = corrected ? ActiveSegmentOf(_correctedMove, id, time) : ActiveSegment{};
    // A piece that begins a new part of its path tells why, once for each part.
    if (_currentActiveSegment == -1) _currentActiveSegment = predicted.index;
    if (predicted.index != _currentActiveSegment) {
      auto& told = _collisionExcludeList[id];
      if (std::find(told.begin(), told.end(), predicted.index) == told.end()) {
        if (predicted.segment && OnCollidedPiece) OnCollidedPiece(predicted.reason);
        told.push_back(predicted.index);
        _currentActiveSegment = predicted.index;
      }
    }
    if (_playbackGeneration != generation) return;
    // The piece counts as pocketed in every later frame too, but erase succeeds only the first
    // time, so it is told once. The handler gets a copy because it may cause _correctedMove to be
    // replaced.
    if (corrected && confirmed.pocketed && _pocketedToRaiseEvent.erase(id) && OnPocketedPiece) {
      const CarromViewMove told = _correctedMove;
      OnPocketedPiece(id, told);
      if (_playbackGeneration != generation) return;
    }
    // With no path begun in either move, the piece stays as it is drawn.
    if (!predicted.segment && !confirmed.segment) continue;
    std::optional<engine::Vector2> from, to;
    // A pocketed piece gets no position, and PlacePiece hides a piece without one.
    if (predicted.segment && !predicted.pocketed && _parameters.posCalculator) from = _parameters.posCalculator(*predicted.segment, time);
    if (confirmed.segment && !confirmed.pocketed && _parameters.posCalculator) to = _parameters.posCalculator(*confirmed.segment, time);
    // Factor 0 is the predicted place and 1 the confirmed one: from (1, 0) to (2, 0) at 0.25 gives
    // (1.25, 0). When only one side has a position there is nothing to blend, and the confirmed
    // side takes over once the factor passes 0.01. A piece wrongly predicted as pocketed so
    // reappears on its confirmed path.
    if (from && to) PlacePiece(id, *from + (*to - *from) * factor);
    else PlacePiece(id, factor > 0.01f ? to : from);
  }
}

// Between moves each piece eases to where the match has it; one that was off the board appears
// there at once, and the striker in the player's hand stands exactly where it is held.
void CarromView::PlaceStatically(float frameSeconds) {
  // Leaves before the snap flag is cleared, so the snap still waits for the first placement with a
  // provider.
  if (!_parameters.staticPosProvider) return;
  // The share of the remaining distance covered this frame: at rate 3 a 0.02 s frame covers 6
  // percent. The clamp keeps a long frame from overshooting, as 0.5 s would otherwise give 1.5.
  const float k = _snapNextPlacement ? 1.0f : std::clamp(_chipStaticMovementSpeed * frameSeconds, 0.0f, 1.0f);
  _snapNextPlacement = false;
  const int n = static_cast<int>(_whitePieces.size());
  std::vector<int32_t> order;
  for (int i = 0; i < n; ++i) {
    order.push_back(i + 2);
    order.push_back(i + n + 2);
  }
  order.push_back(Carrom::StrikerId);
  order.push_back(Carrom::QueenId);
  for (int32_t id : order) {
    const std::optional<engine::Vector2> target = _parameters.staticPosProvider(id);
    const std::optional<engine::Vector2> drawn = DrawnPosition(id);
    if (target && drawn) PlacePiece(id, *drawn + (*target - *drawn) * k);
    else PlacePiece(id, target);
  }
}

void CarromView::PlacePiece(int32_t id, std::optional<engine::Vector2> at) {
  engine::SceneObject* piece = PieceOf(id);
  if (!piece) return;
  // This wins during playback as well as at rest, which is why ShowPredictedMove and
  // CorrectPredictionWithMove drop it. It also shows a striker that the board has no place for.
  if (id == Carrom::StrikerId && _forcedStrikerPos) at = _forcedStrikerPos;
  // Off the board is out of sight.
  piece->SetActive(at.has_value());
  if (!at) return;
  const auto& settings = _parameters.rulesSettings;
  // Size and position are worked out anew at each placement, so a change to the mapping shows the
  // next time the piece is placed.
  _mapping.PlacePiece(piece, *at, id == Carrom::StrikerId ? settings.strikerPieceDiameter : settings.colorPieceDiameter);
}

void CarromView::Update() {
  if (!_isInitialized) return;
  const int64_t frame = engine::Time::frameCount();
  // A second call in the same frame gets zero seconds: it places the pieces again, but neither the
  // clock nor the easing moves. The unscaled delta keeps playback independent of the game's time
  // scale.
  const float frameSeconds = frame == _lastStepFrame ? 0.0f : engine::Time::unscaledDeltaTime();
  _lastStepFrame = frame;
  if (_visualizingMovement) PlayMove(frameSeconds);
  else PlaceStatically(frameSeconds);
  // Runs after placement because it skips hidden pieces; one that has just appeared gets its face
  // in the same frame.
  DressPieces();
}

// Each piece shows the face of its kind, and the striker and the queen their highlight discs.
void CarromView::DressPieces() {
  const int n = static_cast<int>(_whitePieces.size());
  for (int id = 0; id < static_cast<int>(_pieces.size()); ++id) {
    engine::SceneObject* piece = _pieces[static_cast<size_t>(id)];
    if (!piece->isActive()) continue;
    // Ids up to the queen's are neither black nor white; any later id that is not black is white.
    const bool black = id > Carrom::QueenId &&
                       (_parameters.blackPieceQualifier ? _parameters.blackPieceQualifier(id) : Carrom::IsBlackPieceFor(id, n));
    const bool white = id > Carrom::QueenId && !black;
    for (const char* kind : {"_strikerFace", "_queenFace", "_whiteFace", "_blackFace"}) {
      // Every piece comes from the same template, so its kind is shown by switching faces on and
      // off. A face the template lacks is skipped.
      engine::SceneObject* face = piece->FindChild(kind);
      if (!face) continue;
      const std::string k = kind;
      face->SetActive((k == "_strikerFace" && id == Carrom::StrikerId) || (k == "_queenFace" && id == Carrom::QueenId) ||
                      (k == "_whiteFace" && white) || (k == "_blackFace" && black));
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
