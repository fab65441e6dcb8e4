/*
 * Simulates one try of the game, from the first hop to the reported result. Step cuts a frame into
 * short sub-steps, and each SubStep turns the tower, then moves the ball, items, floors, effects,
 * timers, camera and sound in a fixed order, all on shared state. Floors, items and effects live
 * in pools and are named by slot index, with new floors added below as the ball passes or breaks
 * others. State changes are announced through events, delayed actions wait in _timers, and both a
 * finish and a death stop the ball's normal control.
 */
#include "progress/events/helix/HelixTry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/device/Preferences.h"

namespace Vorl::HelixGame {

namespace {
// Slack for time and height sums that rounding leaves a hair short of their limit.
constexpr double kHelixEps = 1e-9;
constexpr float kHelixDegToRad = 3.14159265358979f / 180.0f;

float WrapHelixDegrees(float degrees) {
  // fmod keeps the sign of its input, so negative turns need the extra 360: -30 becomes 330.
  float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

engine::Vector3 HelixNormalised(engine::Vector3 v) {
  float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // A vector this short has no usable direction, and dividing by its length could give infinities.
  if (len <= 0.00001f) return {0, 0, 0};
  return v * (1.0f / len);
}

// The effects' start lifetimes, in seconds.
double HelixEffectLifetime(EffectKind kind) {
  switch (kind) {
    case EffectKind::CollectCoin: return 0.6;
    case EffectKind::CollectMagnet: return 0.6;
    case EffectKind::PlayerExplode: return 1.0;
  }
  return 1.0;
}

// A sphere against a box turned about y by `degrees`.
bool HelixSphereTouchesBox(engine::Vector3 centre, float radius, engine::Vector3 boxCentre, engine::Vector3 half,
                           float degrees) {
  // Turning the offset back by the box's angle lets the test use an unturned box. At 90 degrees,
  // an offset of 1 along world x becomes 1 along the box's z.
  float r = -degrees * kHelixDegToRad;
  float dx = centre.x - boxCentre.x, dz = centre.z - boxCentre.z;
  float lx = dx * std::cos(r) + dz * std::sin(r);
  float lz = -dx * std::sin(r) + dz * std::cos(r);
  float ly = centre.y - boxCentre.y;
  // Each term is the way from the centre to the nearest point of the box on one axis, 0 when
  // within it. With lx 0.5 and half.x 0.35 it is -0.15. Just touching counts as a hit.
  float cx = std::clamp(lx, -half.x, half.x) - lx;
  float cy = std::clamp(ly, -half.y, half.y) - ly;
  float cz = std::clamp(lz, -half.z, half.z) - lz;
  return cx * cx + cy * cy + cz * cz <= radius * radius;
}

// Half extents in the item's own frame. The coin is 0.7 wide but only 0.16 deep, so its spin
// affects whether the ball reaches it.
constexpr engine::Vector3 kCoinHalf{0.35f, 0.35f, 0.08f};
constexpr engine::Vector3 kMagnetHalf{0.35f, 0.35f, 0.15f};
}  // namespace

IngameManager::IngameManager(TrySettings settings) : IngameManagerState(std::move(settings)) {
  // The sound preferences: a missing one is stored as on.
  for (const char* key : {SoundManager::kSoundKey, SoundManager::kMusicKey})
    if (!engine::Preferences::HasKey(key)) engine::Preferences::SetInt(key, 1);
  // The preferences store 1 for on, while the flags say off, so the value is inverted here and in
  // the toggles.
  _services.soundManager.soundOff = engine::Preferences::GetInt(SoundManager::kSoundKey, 1) == 0;
  _services.soundManager.musicOff = engine::Preferences::GetInt(SoundManager::kMusicKey, 1) == 0;

  // The ball follows the game state from the start; the in-game view shows and follows it too.
  ListenAsBall();
  _views.OnShowView(ViewType::INGAME_VIEW, IngameStateChanged);
  // The listeners are attached by now, so a change made here reaches them.
  SetIngameState(IngameState::Prepare);
  SetPlayerState(PlayerState::Prepare);
  _ball.targetY = _ball.y;
  _camera.offsetY = 4.5;
  _camera.y = _ball.y + _camera.offsetY;

  auto built = BuildLevel(_settings.listLevelConfiguration, _settings.maxPointPerTry, kFirstFloorY, 0.0f, kPieceHeight,
                          _settings.helixVerticalSpace, _random);
  // Without a tower the set-up stops here: no floors, no start timer, and _playable, which Step
  // requires, is not raised.
  if (!built) return;
  _level = std::move(*built);
  _playable = true;
  _completedLevelEffects.root = FinishPlatformTrans();
  _services.soundManager.musicClip = backgroundMusic().AudioClip();
  _ball.SetFallingSpeed(_level.fallingSpeedFigure);
  _platformRotator.SetRotatingSpeed(static_cast<float>(_level.rotatingSpeed));
  // Maps a floor's index in the tower to its pool slot, -1 until it is made. CreateNextHelix
  // writes into it, so it must be sized first.
  _floorOfIndex.assign(_level.listHelixParameterData.size(), -1);
  // CreateNextHelix does nothing past the last floor, so a tower shorter than firstHelixAmount is
  // simply made whole.
  for (int i = 0; i < _settings.firstHelixAmount; ++i) CreateNextHelix();
  After(0.15, [](IngameManager& m) { m.PlayingGame(); });
}

void IngameManager::PlayingGame() {
  // This announcement starts the ball through the listener from ListenAsBall; SubStep also accepts
  // steering from here on.
  SetIngameState(IngameState::Playing);
  After(0.5, [](IngameManager& m) { m.PlayMusic(0.5); });
}

void SoundManager::ToggleSound() {
  soundOff = !soundOff;
  engine::Preferences::SetInt(kSoundKey, soundOff ? 0 : 1);
}

void SoundManager::ToggleMusic() {
  musicOff = !musicOff;
  engine::Preferences::SetInt(kMusicKey, musicOff ? 0 : 1);
}

// The ball's listener captures this, so the copy registers its own and ties its views to its own
// event. A member outside IngameManagerState that is not listed here starts at its default in a
// copy.
IngameManager::IngameManager(const IngameManager& other)
    : IngameManagerState(other), onReturnToVorl(other.onReturnToVorl) {
  ListenAsBall();
  _views.Rebind(IngameStateChanged);
}

void IngameManager::ListenAsBall() {
  // The handle is kept so that the destructor can take the listener out again.
  _ballListener = IngameStateChanged.Add([this](IngameState state) {
    if (state == IngameState::Playing) StartLiving();
  });
}

IngameManager::~IngameManager() {
  IngameStateChanged.Remove(_ballListener);
  _views.ingameViewController.OnHidden();
}

void IngameManager::SetIngameState(IngameState state) {
  if (state == _state) return;
  // Stored before the event is raised, so listeners that read the state, or change it in turn, see
  // the new one.
  _state = state;
  IngameStateChanged.Raise(state);
}

void IngameManager::SetPlayerState(PlayerState state) {
  if (state == _ball.state) return;
  _ball.state = state;
  PlayerStateChanged.Raise(state);
}

// Reached from the Playing announcement. Accepting only Prepare means a later one can neither
// revive a dead ball nor restart a hop.
void IngameManager::StartLiving() {
  // The ball starts living with its first hop.
  if (_ball.state != PlayerState::Prepare) return;
  SetPlayerState(PlayerState::Living);
  _ball.trailEffectObject = true;
  _ball.currentJumpVelocity = _ball.jumpVelocity;
}

// The action is handed the manager when it runs instead of capturing one, so it acts on whichever
// manager steps the timer.
void IngameManager::After(double seconds, std::function<void(IngameManager&)> action) {
  // A wait started within a step counts from the next one, as a routine resumes in later frames.
  _timers.push_back(Timer{seconds, std::move(action), _inStep});
}

int PoolManager::GetHelixController() {
  const HelixController& floor = TakeFromHelixPool(listHelixController, helixControllerPrefab);
  // The distance from the start of the vector is the slot. Callers keep this index because a
  // reference would dangle once the pool grows.
  return static_cast<int>(&floor - listHelixController.data());
}

void IngameManager::CreateNextHelix() {
  if (_helixParameterDataIndex > totalHelixAmount() - 1) return;
  int slot = _pools.GetHelixController();
  HelixController& floor = _pools.listHelixController[slot];
  // Copying the prefab over the slot wipes what its former floor left behind.
  floor = _pools.helixControllerPrefab;
  floor.active = true;
  floor.y = _nextHelixY;
  floor.parameterIndex = _helixParameterDataIndex;
  _floorOfIndex[_helixParameterDataIndex] = slot;
  // Needs the floor's height already set, because PlaceItem works out each item's position from
  // it.
  OnSetup(floor, slot, _level.listHelixParameterData[_helixParameterDataIndex]);
  _nextHelixY = floor.y - static_cast<float>(_settings.helixVerticalSpace);
  ++_helixParameterDataIndex;
}

void IngameManager::OnSetup(HelixController& floor, int slot, const HelixParameterData& data) {
  floor.pack = data.pack;
  for (auto& piece : floor.listHelixPieceController) piece.ResetThisPiece();
  // Fixed layouts replace the random draws. The last one repeats for deeper floors: with 3
  // layouts, floor 7 uses layout 2.
  if (!_settings.layouts.empty()) {
    const FloorLayout& layout =
        _settings.layouts[std::min<size_t>(static_cast<size_t>(floor.parameterIndex), _settings.layouts.size() - 1)];
    for (int k = 0; k < kPieceCount; ++k) {
      floor.listHelixPieceController[k].kind = layout.pieces[k];
      // Only a gap can hold an item: negative means none, 0 a coin, anything above a magnet.
      if (layout.pieces[k] != PieceKind::Gap || layout.items[k] < 0) continue;
      if (layout.items[k] == 0) CreateCoin(slot, k);
      else CreateMagnet(slot, k);
    }
    return;
  }
  // Gaps and deadly pieces together never outnumber the pieces: the draws below pick from the
  // pieces not used yet, so they always end.
  const int gaps = std::clamp(data.DisablePieceAmount, 0, kPieceCount);
  // Gaps take precedence; deadly pieces get at most what the gaps leave.
  const int deadly = std::clamp(data.DeadlyPieceAmount, 0, kPieceCount - gaps);
  std::array<int, kPieceCount> unused{};
  std::iota(unused.begin(), unused.end(), 0);
  int left = kPieceCount;
  auto drawUnused = [&] {
    // Draws without repeats by moving the last unused piece into the hole. From 0, 1, 2, 3 a pick
    // of 1 returns 1 and leaves 0, 3, 2. It needs left to be at least 1, which the clamps above
    // ensure.
    int pick = _random.Range(0, left);
    int piece = unused[pick];
    unused[pick] = unused[left - 1];
    --left;
    return piece;
  };
  float v = _random.Value();
  if (gaps >= 1) {
    // At most one magnet a floor, placed in the first gap that gets no coin. If every gap takes a
    // coin, there is none.
    bool mayHoldMagnet = v <= data.MagnetFrequency;
    // One gap holds at most one coin, so the wish for coins is cut to the number of gaps.
    int coinsLeft = std::min(gaps, data.CoinAmount);
    for (int i = 0; i < gaps; ++i) {
      int piece = drawUnused();
      floor.listHelixPieceController[piece].kind = PieceKind::Gap;
      float w = _random.Value();
      if (coinsLeft >= 1 && w <= data.CoinFrequency) {
        CreateCoin(slot, piece);
        --coinsLeft;
      } else {
        if (mayHoldMagnet) CreateMagnet(slot, piece);
        mayHoldMagnet = false;
      }
    }
  }
  // Draws from the same unused list as the gaps, so no gap is turned into a deadly piece.
  for (int i = 0; i < deadly; ++i) floor.listHelixPieceController[drawUnused()].SetDeadlyPiece();
}

void IngameManager::PlaceItem(ItemController& item, int slot, int piece) {
  const ItemType type = item.type;
  item.active = true;
  item.floor = slot;
  // The piece's own angle is its far edge; the item stands at the slot's middle.
  item.localAngle = kPieceDegrees * static_cast<float>(piece + 1) - 15.0f;
  // Read after the floor and angle are set, since ItemPosition depends on both.
  item.originalPos = ItemPosition(item);
  // The stages of a coin's pull, run by StepItems: 1 waits one step, 2 watches for magnet mode, 3
  // flies to the ball. At 0 there is no pull, which is where magnets stay.
  item.pullStage = type == ItemType::COIN ? 1 : 0;
  // A pooled item draws its spin speed once and keeps it on reuse, so reuse takes no draw from the
  // generator.
  if (!item.speedDrawn) {
    item.speedDrawn = true;
    item.rotatingSpeed = 150.0f + _random.Value() * (350.0f - 150.0f);
  }
}

engine::Vector3 IngameManager::ItemPosition(const ItemController& item) const {
  // An item tied to a floor is placed from that floor's present angle and height; a detached one
  // has only its stored position.
  if (item.floor < 0) return item.worldPos;
  const HelixController& floor = _pools.listHelixController[item.floor];
  float a = (FloorAngle(floor) + item.localAngle) * kHelixDegToRad;
  return {kItemRadius * std::sin(a), floor.y - 0.5f, kItemRadius * std::cos(a)};
}

float IngameManager::ViewportY(engine::Vector3 point) const {
  // The camera at (0, y, z) pitched down; a point's height over its depth in the view.
  const float pitch = CameraController::kPitchDegrees * kHelixDegToRad;
  float dy = point.y - static_cast<float>(_camera.y);
  float dz = point.z - static_cast<float>(_camera.z);
  // Into the camera's frame: forward is -z turned by the pitch.
  float up = dy * std::cos(pitch) + dz * std::sin(pitch);
  float depth = -dz * std::cos(pitch) + dy * std::sin(pitch);
  // Behind the camera the division would flip the sign, so a value far outside the view stands in,
  // above or below.
  if (depth <= 0.0001f) return up >= 0 ? 10.0f : -10.0f;
  // Half the field of view maps to 1, so the result is 0 at the bottom edge, 0.5 in the middle and
  // 1 at the top.
  float ndc = (up / depth) / std::tan(CameraController::kFieldOfView * 0.5f * kHelixDegToRad);
  return (ndc + 1.0f) * 0.5f;
}

int IngameManager::PieceUnderBall(const HelixController& floor) const {
  // The ball is at world angle 0; a boundary belongs to the piece that begins there.
  float local = WrapHelixDegrees(-FloorAngle(floor));
  int piece = static_cast<int>(std::floor(local / kPieceDegrees));
  // A tiny negative angle plus 360 can round to 360 itself, and the clamp keeps the index inside
  // the ring. Were pieces 30 degrees wide, a floor angle of 40 would give 320 and piece 10.
  return std::clamp(piece, 0, kPieceCount - 1);
}

void IngameManager::Step(double dt, bool pointerHeld, float pointerX) {
  if (!_playable || dt <= 0) return;
  // Long frames are cut into sub-steps of at most 1/60 s: nothing is jumped over.
  int steps = static_cast<int>(std::ceil(dt / kMaxSubStep - kHelixEps));
  // The slack above keeps rounding from adding a step, so 0.05 s gives 3. A dt tiny enough to
  // round up to 0 still gets one, which the division needs.
  steps = std::max(steps, 1);
  const double sub = dt / steps;
  for (int i = 0; i < steps; ++i) SubStep(sub, pointerHeld, pointerX);
}

void IngameManager::SubStep(double dt, bool pointerHeld, float pointerX) {
  _time += dt;
  // Set until the sub-step ends, so that After marks waits begun inside it as fresh.
  _inStep = true;
  if (_state == IngameState::Playing && pointerHeld) {
    float turn = static_cast<float>(_level.rotatingSpeed * dt);
    // The pointer's half of the screen picks the direction. A speed of 150 turns 2.5 degrees in
    // 1/60 s. Turning comes before StepBall, so landings are judged at the new angle.
    _towerAngle = WrapHelixDegrees(_towerAngle + (pointerX <= 0.5f ? turn : -turn));
  }
  StepBall(dt);
  StepItems(dt);
  StepFloors(dt);
  _effectManager.Step(dt);
  StepTimers(dt);
  StepCamera(dt);
  StepSound(dt);
  _views.Step(dt);
  _celebrationRotator.Update(dt);
  _platformRotator.Update(dt, pointerX);
  _inStep = false;
}

void IngameManager::MoveBall(double dt) {
  // Exact motion under the constant pull down to the lowest allowed velocity.
  const double a = _ball.fallingSpeed;  // negative
  const double vmin = _ball.fallingSpeed;
  double v = _ball.currentJumpVelocity;
  // Already at the lowest velocity, so the fall is linear.
  if (v <= vmin) {
    _ball.y += vmin * dt;
    _ball.currentJumpVelocity = vmin;
    return;
  }
  // The one value serves as both the pull and the lowest velocity: with -20 and a velocity of 10,
  // the limit is reached after 1.5 s.
  double untilLowest = (v - vmin) / -a;
  if (dt <= untilLowest) {
    _ball.y += v * dt + 0.5 * a * dt * dt;
    _ball.currentJumpVelocity = v + a * dt;
  } else {
    // The step is split at the moment the limit is reached: accelerated motion before it, steady
    // fall after.
    _ball.y += v * untilLowest + 0.5 * a * untilLowest * untilLowest + vmin * (dt - untilLowest);
    _ball.currentJumpVelocity = vmin;
  }
}

void IngameManager::StretchBall(double dt, bool rising) {
  const float lo = _ball.minScale, hi = _ball.maxScale, step = _ball.scalingFactor * static_cast<float>(dt);
  // Grows while rising and shrinks while falling, stopping exactly at the bounds.
  if (rising) _ball.scaleX = _ball.scaleX < hi ? std::min(hi, _ball.scaleX + step) : hi;
  else _ball.scaleX = _ball.scaleX > lo ? std::max(lo, _ball.scaleX - step) : lo;
}

void IngameManager::StepBall(double dt) {
  // Magnet mode counts down while it runs.
  if (_ball.magnetMode) {
    _ball.magnetTimeLeft -= dt;
    if (_ball.state != PlayerState::Living || _ball.magnetTimeLeft <= kHelixEps) {
      _ball.magnetMode = false;
      _ball.magnetObject = false;
    }
  }
  // After the finish the ball only hops on the platform. Returning here keeps the floor and finish
  // checks below from running again.
  if (_ball.platformBounce) {
    MoveBall(dt);
    bool rising = _ball.currentJumpVelocity > 0;
    StretchBall(dt, rising);
    // Tested only while falling, or the upward start of a hop would be cut off at once.
    if (!rising && _ball.y <= _ball.platformY) {
      _ball.y = _ball.platformY;
      _ball.currentJumpVelocity = _ball.jumpVelocity;
    }
    return;
  }
  if (_ball.state != PlayerState::Living || _ball.isStopControl) return;
  const double before = _ball.y;
  const double v0 = _ball.currentJumpVelocity;
  MoveBall(dt);
  // The highest point of this step: the apex when the ball turned within it.
  double top = before;
  // The rise to the apex is v0 squared over twice the pull: 10 against 20 adds 2.5. Without it, a
  // floor crossed after turning within one step could be missed.
  if (v0 > 0 && _ball.currentJumpVelocity <= 0) top = before + v0 * v0 / (2.0 * -_ball.fallingSpeed);
  if (_ball.currentJumpVelocity > 0) {
    // A rise ends the streak, so the count covers floors passed in a single fall.
    _ball.passedHelixCount = 0;
    _ball.fireEffectObject = false;
    StretchBall(dt, true);
    return;
  }
  StretchBall(dt, false);
  // Only ever lowered here, so the camera does not follow the ball up its hops.
  _ball.targetY = std::min(_ball.targetY, _ball.y);

  // Landing: the highest intact floor whose landing height the ball crossed in this step, with
  // a piece (not a gap, not debris) under the ball.
  const double landAbove = GetHalfHelixHeight() + 0.1;
  int landed = -1;
  for (size_t i = 0; i < _pools.listHelixController.size(); ++i) {
    const HelixController& floor = _pools.listHelixController[i];
    if (!floor.active || floor.broken) continue;
    double height = floor.y + landAbove;
    // The ball must have been at or above the landing height and now be at or below it. For a
    // height of 3.1, moving from 3.2 to 3.05 lands; a ball that stayed beneath does not.
    if (!(_ball.y <= height && top > height - kHelixEps)) continue;
    if (floor.listHelixPieceController[PieceUnderBall(floor)].IsDisable()) continue;
    if (landed < 0 || floor.y > _pools.listHelixController[landed].y) landed = static_cast<int>(i);
  }
  if (landed >= 0) {
    HelixController& floor = _pools.listHelixController[landed];
    // Undoes the overshoot of the step, so each hop starts from the same height above its floor.
    _ball.y = floor.y + landAbove;
    _ball.targetY = floor.y;
    HelixPieceController& piece = floor.listHelixPieceController[PieceUnderBall(floor)];
    // Checked before the deadly case, so a long enough streak breaks through a deadly piece as
    // well.
    if (_ball.passedHelixCount >= HelixCountForBreaking()) {
      _ball.currentJumpVelocity = _ball.jumpVelocity;
      PlaySound(SoundId::breakingHelix);
      ShatterAllPieces(landed);
      // A broken floor is skipped by the passing check below, so its successor is made here. The
      // pool may grow in this call, so floor and piece must not be used after it.
      CreateNextHelix();
    } else if (piece.IsDeadly()) {
      piece.active = false;
      PlayerDied();
      HandlePlayerDied();
      // Leaving now keeps a ball that has just died from passing a floor or finishing in the same
      // step.
      return;
    } else {
      PlaySound(SoundId::playerJump);
      _ball.currentJumpVelocity = _ball.jumpVelocity;
    }
  }

  // Passing: a floor whose band the probe above the ball (2 units up, 0.5 half height) met in
  // this step.
  const double probeHalf = 0.5 + GetHalfHelixHeight();
  int passed = -1;
  for (size_t i = 0; i < _pools.listHelixController.size(); ++i) {
    const HelixController& floor = _pools.listHelixController[i];
    if (!floor.active || floor.broken) continue;
    bool anyCollider = std::any_of(floor.listHelixPieceController.begin(), floor.listHelixPieceController.end(),
                                   [](const HelixPieceController& p) { return !p.IsDisable(); });
    if (!anyCollider) continue;
    double low = floor.y - 2.0 - probeHalf, high = floor.y - 2.0 + probeHalf;
    // Compares the ball's whole path in this step with the band. For a floor at 0 and a half
    // height of 0.25 the band is -2.75 to -1.25, so a fall from -1 to -1.5 meets it.
    if (_ball.y <= high && top >= low && (passed < 0 || floor.y > _pools.listHelixController[passed].y)) passed = static_cast<int>(i);
  }
  // The band can be met over several steps; remembering the tower index counts the floor once.
  if (passed >= 0 && _pools.listHelixController[passed].parameterIndex != _ball.currentHelixTrans) {
    _ball.currentHelixTrans = _pools.listHelixController[passed].parameterIndex;
    CreateNextHelix();
    if (++_ball.passedHelixCount == 2) _ball.fireEffectObject = true;
  }

  // The finish: only once every floor exists.
  if (IsCreatedAllHelix() && platformY() >= _ball.y) {
    _ball.isStopControl = true;
    _ball.platformBounce = true;
    _ball.platformY = platformY();
    _ball.y = platformY();
    // The camera rests on the platform, however far the last step went below it.
    _ball.targetY = std::max(_ball.targetY, static_cast<double>(platformY()));
    _ball.currentJumpVelocity = _ball.jumpVelocity;
    // The platform counts as one more passed floor, added before the level is closed.
    CountPassedHelixAmount();
    CompleteLevel();
  }
}

void IngameManager::ShatterAllPieces(int slot) {
  HelixController& floor = _pools.listHelixController[slot];
  // The tower goes on turning, so the angle at the moment of breaking is kept with the floor.
  floor.detachedAngle = _towerAngle;
  floor.broken = true;
  ++_brokenHelixCount;
  // Breaking a floor collects its coins but loses its magnets.
  _pools.ForEachItem([&](ItemController& item) {
    if (!item.active || item.floor != slot) return;
    if (item.type == ItemType::MAGNET) DisableThisItem(item);
    else CollectThisCoin(item);
  });
  for (int k = 0; k < kPieceCount; ++k) ShatterThisPiece(floor, k);
  CreateFadingHelixEffect({0, floor.y - GetHalfHelixHeight(), 0});
}

void IngameManager::ShatterThisPiece(HelixController& floor, int k) {
  HelixPieceController& piece = floor.listHelixPieceController[k];
  if (piece.IsDisable()) return;
  // A broken piece takes the broken colour unless it is deadly (the view colours by these flags).
  piece.broken = true;
  float centre = (FloorAngle(floor) + kPieceDegrees * (static_cast<float>(k) + 0.5f)) * kHelixDegToRad;
  float r = (kRingInner + kRingOuter) * 0.5f;
  engine::Vector3 at{r * std::sin(centre), floor.y, r * std::cos(centre)};
  // Outwards with some lift. At a radius of 1.2 and a half height of 0.5 the direction is about
  // 0.92 out and 0.38 up, so the piece leaves at 9.2 outwards and 6.2 down.
  engine::Vector3 d = HelixNormalised(engine::Vector3{at.x, GetHalfHelixHeight(), at.z});
  piece.position = at;
  // The velocity is set and the outward push added to it: both act.
  piece.velocity = engine::Vector3{0, -10, 0} + d * 10.0f;
  piece.tumbleSpeed = 0;
}

void IngameManager::DisableThisItem(ItemController& item) {
  // Must precede clearing the floor, since ItemPosition returns this stored value once floor is
  // -1.
  item.worldPos = ItemPosition(item);
  item.floor = -1;
  item.active = false;
  // A pooled item's pull ends with it: a reused coin starts afresh.
  item.pullStage = 0;
}

void IngameManager::CollectThisCoin(ItemController& item) {
  CreateCollectCoinEffect(ItemPosition(item));
  // The tie to the floor stays until StepFloors recycles that floor and clears it.
  item.active = false;
  item.pullStage = 0;
}

void IngameManager::StepItems(double dt) {
  const engine::Vector3 ballPos = BallPosition();
  const bool ballCollider = _ball.sphereCollider;
  _pools.ForEachItem([&](ItemController& item) {
    if (!item.active) return;
    item.spin = WrapHelixDegrees(item.spin + item.rotatingSpeed * static_cast<float>(dt));
    engine::Vector3 pos = ItemPosition(item);
    // The box turns with its floor, its slot and its own spin; a detached item has no floor angle
    // to add.
    float turned = (item.floor >= 0 ? FloorAngle(_pools.listHelixController[item.floor]) : 0.0f) + item.localAngle + item.spin;
    const engine::Vector3 half = item.type == ItemType::COIN ? kCoinHalf : kMagnetHalf;
    // PlayerDied switches the collider off, so a dead ball collects nothing.
    if (ballCollider && HelixSphereTouchesBox(ballPos, kBallRadius, pos, half, turned)) {
      if (item.type == ItemType::MAGNET) {
        PlaySound(SoundId::collectMagnet);
        CreateCollectMagnetEffect(pos + engine::Vector3{0, 0.1f, 0});
        ActiveMagnetMode();
      } else {
        PlaySound(SoundId::collectCoin);
        CreateCollectCoinEffect(pos);
      }
      item.active = false;
      item.pullStage = 0;
      return;
    }
    if (_state == IngameState::Playing && pos.z <= ballPos.z - 10.0f) {
      item.active = false;
      item.pullStage = 0;
      return;
    }
    // The coin's pull.
    if (item.pullStage == 1) {
      item.pullStage = 2;
    } else if (item.pullStage == 2) {
      float below = ballPos.y - pos.y;
      // Only coins up to 7 below the ball are caught: with the ball at 5, one at -1 is pulled and
      // one at -3 is not.
      if (_ball.magnetMode && below > 0 && below <= 7.0f) {
        // The position is stored before the tie is cut, so the coin starts its flight where it
        // stood.
        item.worldPos = pos;
        item.floor = -1;
        item.pullStage = 3;
      }
    } else if (item.pullStage == 3) {
      if (_state != IngameState::Playing) {
        item.worldPos = item.originalPos;
        item.pullStage = 0;
        return;
      }
      engine::Vector3 d = ballPos - item.worldPos;
      float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
      // Moves at 50 units a second, about 0.83 in 1/60 s, and no further than the ball itself. The
      // length check avoids dividing by zero.
      if (len > 0.00001f) item.worldPos = item.worldPos + d * (std::min(50.0f * static_cast<float>(dt), len) / len);
    }
  });
}

void IngameManager::StepFloors(double dt) {
  const float g = -9.81f;
  for (size_t i = 0; i < _pools.listHelixController.size(); ++i) {
    HelixController& floor = _pools.listHelixController[i];
    if (!floor.active) continue;
    if (floor.broken) {
      for (auto& piece : floor.listHelixPieceController) {
        if (!piece.broken) continue;
        piece.velocity.y += g * static_cast<float>(dt);
        piece.position = piece.position + piece.velocity * static_cast<float>(dt);
        // The steady torque about x, up to the usual cap of a spinning body.
        piece.tumbleSpeed = std::max(-7.0f, piece.tumbleSpeed - 100.0f * static_cast<float>(dt));
        // The speed is in radians a second, hence the division; the cap of 7 is reached after 0.07
        // s.
        piece.tumbleDegrees += piece.tumbleSpeed * static_cast<float>(dt) / kHelixDegToRad;
      }
    }
    // A floor is recycled once it is a tenth of the view's height above the top edge, whether
    // intact or broken.
    if (ViewportY({0, floor.y, 0}) > 1.1f) {
      for (auto& piece : floor.listHelixPieceController) piece.ResetThisPiece();
      // Items are detached while the slot still holds this floor's height and angle, which their
      // last position is taken from.
      _pools.ForEachItem([&](ItemController& item) {
        if (item.active && item.floor == static_cast<int>(i)) DisableThisItem(item);
      });
      _pools.ForEachItem([&](ItemController& item) {
        if (item.floor == static_cast<int>(i)) item.floor = -1;  // collected coins keep no tie to a reused floor
      });
      // The count behind the score grows here, when a floor leaves the view, and not when the ball
      // passes it.
      CountPassedHelixAmount();
      floor.active = false;
      floor.broken = false;
    }
  }
}

void EffectManager::Create(EffectKind kind, engine::Vector3 pos) {
  EffectInstance& slot =
      kind == EffectKind::CollectCoin     ? TakeFromHelixPool(listCollectCoinEffect, collectCoinEffectPrefab)
      : kind == EffectKind::CollectMagnet ? TakeFromHelixPool(listCollectMagnetEffect, collectMagnetEffectPrefab)
                                          : TakeFromHelixPool(listPlayerExplodeEffect, playerExplodeEffectPrefab);
  slot.active = true;
  slot.position = pos;
  slot.timeLeft = HelixEffectLifetime(kind);
  slot.age = 0;
  // Goes up with each start, so a reused slot can be told from one still playing.
  ++slot.plays;
}

void EffectManager::CreateFadingHelixEffect(engine::Vector3 pos, engine::Color brokenPieceColor) {
  FadingHelixController& slot = TakeFromHelixPool(listFadingHelixController, fadingHelixControllerPrefab);
  slot.active = true;
  slot.position = pos;
  slot.FadeThisHelix(brokenPieceColor);
}

void FadingHelixController::Step(double dt) {
  if (!active) return;
  // The ring turns itself off on the frame after its fade ended, back to the pool.
  if (finished) {
    active = false;
    return;
  }
  t += dt;
  const float u = std::clamp(static_cast<float>(t / 0.5), 0.0f, 1.0f);
  // Grows from 0.8 to 3 while fading: at 0.25 s the scale is 1.9 and the alpha 0.5.
  scale = 0.8f + u * (3.0f - 0.8f);
  alpha = 1.0f - u;
  if (t >= 0.5 - kHelixEps) finished = true;
}

void EffectManager::Step(double dt) {
  for (auto* list : {&listCollectCoinEffect, &listCollectMagnetEffect, &listPlayerExplodeEffect})
    for (auto& e : *list) {
      if (!e.active) continue;
      e.age += dt;
      e.timeLeft -= dt;
      if (e.timeLeft <= kHelixEps) e.active = false;
    }
  for (auto& r : listFadingHelixController) r.Step(dt);
}

void IngameManager::StepTimers(double dt) {
  for (size_t i = 0; i < _timers.size(); ++i) {
    // A wait begun earlier in this sub-step is already in the list, so it only loses its mark now
    // and counts from the next one.
    if (_timers[i].fresh) {
      _timers[i].fresh = false;
      continue;
    }
    _timers[i].left -= dt;
    if (_timers[i].left <= kHelixEps) {
      // Moved out and erased before it runs, because the action may call After and so reallocate
      // the list. The index steps back so that the following timer is not skipped.
      auto action = std::move(_timers[i].action);
      _timers.erase(_timers.begin() + static_cast<long>(i));
      --i;
      if (action) action(*this);
    }
  }
}

void IngameManager::StepCamera(double dt) {
  // A finished ball is still Living, so the camera goes on settling on the platform; after a death
  // it stays put.
  if (_ball.state != PlayerState::Living) return;
  // A critically damped step towards the followed height.
  const double target = _ball.targetY + _camera.offsetY;
  const double omega = 2.0 / _camera.smoothTime;
  const double x = omega * dt;
  const double decay = 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x);
  const double change = _camera.y - target;
  const double temp = (_camera.velocity + omega * change) * dt;
  _camera.velocity = (_camera.velocity - omega * temp) * decay;
  double next = target + (change + temp) * decay;
  // True when the step would reach or cross the target, from either side. Stopping there with no
  // velocity prevents swinging past it.
  if ((target - _camera.y > 0) == (next > target)) {
    next = target;
    _camera.velocity = 0;
  }
  _camera.y = next;
}

void IngameManager::PlayMusic(double volumeUpTime) {
  if (_services.soundManager.musicOff) return;
  _services.soundManager.musicPlaying = true;
  _services.soundManager.musicVolume = 0;
  // The ramp is 1 while fading in, -1 while fading out and 0 when StepSound has nothing to do.
  _services.soundManager.ramp = 1;
  _services.soundManager.rampTime = volumeUpTime;
  _services.soundManager.rampElapsed = 0;
}

void IngameManager::StopMusic(double volumeDownTime) {
  if (!_services.soundManager.musicPlaying) return;
  // The music fades out and then stops.
  _services.soundManager.ramp = -1;
  _services.soundManager.rampTime = volumeDownTime;
  _services.soundManager.rampElapsed = 0;
  // Fading from the present volume avoids a jump when the music is stopped during its rise.
  _services.soundManager.rampFrom = _services.soundManager.musicVolume;
}

void IngameManager::StepSound(double dt) {
  if (_services.soundManager.ramp == 0) return;
  _services.soundManager.rampElapsed += dt;
  // A ramp without duration goes straight to its end and does not divide by zero.
  float u = _services.soundManager.rampTime <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(_services.soundManager.rampElapsed / _services.soundManager.rampTime));
  if (_services.soundManager.ramp > 0) {
    // Full music volume is 0.3, so halfway through the rise it is 0.15.
    _services.soundManager.musicVolume = 0.3f * u;
  } else {
    _services.soundManager.musicVolume = _services.soundManager.rampFrom * (1.0f - u);
    if (u >= 1.0f) _services.soundManager.musicPlaying = false;
  }
  if (u >= 1.0f) _services.soundManager.ramp = 0;
}

void IngameManager::CountPassedHelixAmount() {
  ++_passedHelixAmount;
  // The bar and the count never pass the try's floors: the finish adds one, and the other packs
  // add floors beyond maxPointPerTry.
  const int shown = static_cast<int>(std::min<int64_t>(_passedHelixAmount, _settings.maxPointPerTry));
  // The view gets the capped count as well as the raw count and the tower's total: with a
  // maxPointPerTry of 20 and 25 floors gone by, it shows 20.
  view().UpdateLevelProgressImg(shown, _passedHelixAmount, totalHelixAmount());
}

void IngameManager::CompleteLevel() {
  After(0.5, [](IngameManager& m) { m.StopMusic(0.5); });
  PlaySound(SoundId::levelCompleted);
  _completedLevelEffects.active = true;
  // A test level leaves the saved progress alone. A missing key reads 0, so the first win stores
  // 1.
  if (_settings.testingLevel == 0)
    engine::Preferences::SetInt(kSavedLevelKey, engine::Preferences::GetInt(kSavedLevelKey, 0) + 1);
  ReturnToVorl(true);
}

void IngameManager::PlayerDied() {
  SetPlayerState(PlayerState::Died);
  PlaySound(SoundId::playerExploded);
  // Stops StepBall at its state and control check, so the ball stays where it died.
  _ball.isStopControl = true;
  _ball.meshRender = false;
  _ball.sphereCollider = false;
  _ball.trailEffectObject = false;
  _ball.fireEffectObject = false;
  CreatePlayerExplodeEffect(BallPosition() + engine::Vector3{0, 2 * kBallRadius, 0});
}

void IngameManager::ActiveMagnetMode() {
  // A second magnet during magnet mode does not extend the time left.
  if (_ball.magnetMode) return;
  _ball.magnetMode = true;
  _ball.magnetObject = true;
  _ball.magnetTimeLeft = GetMagnetModeTime();
}

void IngameManager::ReturnToVorl(bool isWin) {
  // One end per try: a second request (a finish after a death) changes nothing.
  if (_returning) return;
  _returning = true;
  After(0.9, [isWin](IngameManager& m) {
    m._reported = true;
    m._reportedWin = isWin;
    // Read when the wait ends, so floors that leave the view during those 0.9 s still count, up to
    // the cap.
    m._reportedScore = static_cast<int>(std::min<int64_t>(m._passedHelixAmount, m._settings.maxPointPerTry));
    // Called last, once the reported values are in place for the callback to read.
    if (m.onReturnToVorl) m.onReturnToVorl(m._reportedScore, isWin);
  });
}

}  // namespace Vorl::HelixGame
