#pragma once
// One try of the helix game: the tower of floors on its pole, the ball bouncing down through the
// gaps, the coins and magnets in the gaps, the camera that follows the ball, the pools and
// effects, the music's ramps and the playing panel's state. Everything the try decides happens
// here, stepped by the frame time in sub-steps of at most 1/60 s, with one seeded generator: the
// same seed, input and frames give the same try. The scene only draws this and plays its sounds.
//
// Geometry: the tower turns about the y axis; a floor is a ring of kPieceCount sectors between
// kRingInner and kRingOuter, kPieceHeight thick, centred on its y. The ball stays at (0, y,
// kBallZ): the world angle 0 (the +z direction) is under it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Geometry.h"
#include "progress/events/helix/HelixLevel.h"
#include "progress/events/helix/HelixViews.h"

namespace Vorl::HelixGame {

enum class PlayerState { Prepare = 0, Living = 1, CompletedLevel = 2, Died = 3 };
enum class ItemType { COIN = 0, MAGNET = 1 };
enum class PieceKind { Normal, Deadly, Gap };
enum class SoundId { playerJump, breakingHelix, playerExploded, collectCoin, collectMagnet, levelCompleted };
enum class EffectKind { CollectCoin, CollectMagnet, PlayerExplode };

inline constexpr int kPieceCount = 12;
inline constexpr float kPieceDegrees = 360.0f / kPieceCount;
inline constexpr float kPieceHeight = 0.5f;
inline constexpr float kRingInner = 1.0f;
inline constexpr float kRingOuter = 3.0f;
inline constexpr float kPoleRadius = 0.8f;
inline constexpr float kBallZ = 2.2f;
inline constexpr float kBallRadius = 0.45f;
inline constexpr float kItemRadius = 2.5f;
inline constexpr float kFirstFloorY = -1.0f;
inline constexpr float kMaxSubStep = 1.0f / 60.0f;

// A floor's layout given by a test in place of the drawn one: the pieces and, per gap, an item
// (-1 none, 0 coin, 1 magnet).
struct FloorLayout {
  std::array<PieceKind, kPieceCount> pieces{};
  std::array<int8_t, kPieceCount> items{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

struct TrySettings {
  uint32_t seed = 1;
  int64_t maxPointPerTry = 0;
  std::vector<LevelConfiguration> listLevelConfiguration = SceneLevels();
  int testingLevel = 0;
  int firstHelixAmount = 7;
  int helixVerticalSpace = 7;
  int helixCountForBreaking = 2;
  // When not empty, floor k is laid out as layouts[min(k, size - 1)] instead of by its draws.
  std::vector<FloorLayout> layouts;
};

struct HelixPieceController {
  PieceKind kind = PieceKind::Normal;
  bool broken = false;  // flying debris, out of every probe
  bool active = true;   // renderer and collider on (a deadly piece the ball died on is off)
  // Debris flight, in world space.
  engine::Vector3 position;
  engine::Vector3 velocity;
  float tumbleDegrees = 0;
  float tumbleSpeed = 0;  // radians per second about x
  bool IsDisable() const { return !active || kind == PieceKind::Gap; }
  bool IsDeadly() const { return kind == PieceKind::Deadly; }
  void SetDeadlyPiece() { kind = PieceKind::Deadly; }
  void SetNormalPiece() { kind = PieceKind::Normal; }
  // Back in its ring, whole and kinematic.
  void ResetThisPiece() { *this = HelixPieceController{}; }
};

// One floor: pooled, laid out when created, broken or scrolled off.
struct HelixController {
  bool active = false;
  bool broken = false;  // detached: it no longer turns with the tower
  float y = 0;
  float detachedAngle = 0;  // the tower's angle when it broke
  int parameterIndex = -1;
  int pack = 0;
  std::array<HelixPieceController, kPieceCount> listHelixPieceController{};
};

struct ItemController {
  ItemType type = ItemType::COIN;
  bool active = false;
  int floor = -1;            // the floor it turns with; -1 once detached
  float localAngle = 0;      // about the tower's axis, on its floor
  engine::Vector3 worldPos;  // while detached
  engine::Vector3 originalPos;
  float rotatingSpeed = 0;
  bool speedDrawn = false;
  float spin = 0;
  // The pull: waits a frame, then waits for the magnet, then flies to the ball.
  int pullStage = 0;  // 0 off, 1 first frame, 2 waiting, 3 flying
};

struct PlayerController {
  PlayerState state = PlayerState::Died;
  double y = 1.5;
  double targetY = 1.5;
  double jumpVelocity = 0;
  double fallingSpeed = 0;  // negative
  double currentJumpVelocity = 0;
  int passedHelixCount = 0;
  int currentHelixTrans = -1;  // the floor (its record's index) last fallen past
  bool isStopControl = false;
  bool meshRender = true;      // the visible ball
  bool sphereCollider = true;  // what the items touch
  // Shown: the trail while the ball lives, the fire while it falls through floors, the magnet
  // during magnet mode.
  bool trailEffectObject = false, fireEffectObject = false, magnetObject = false;
  // The stretch of the ball along x: it grows to maxScale while rising, shrinks to minScale
  // while falling, by scalingFactor a second.
  float minScale = 0.85f, maxScale = 1.0f, scalingFactor = 0.75f;
  bool magnetMode = false;
  double magnetTimeLeft = 0;
  float scaleX = 1;
  bool platformBounce = false;
  double platformY = 0;
  bool IsActiveMagnetMode() const { return magnetMode; }
  void SetFallingSpeed(double speed) {
    jumpVelocity = speed * 0.5;
    fallingSpeed = -speed;
  }
};

struct CameraController {
  double y = 0;
  double z = 13.0;
  double offsetY = 0;
  double velocity = 0;
  double smoothTime = 0.15;
  static constexpr float kPitchDegrees = -22.0f;
  static constexpr float kFieldOfView = 48.0f;  // vertical, degrees
};

struct EffectInstance {
  EffectKind kind = EffectKind::CollectCoin;
  bool active = false;
  engine::Vector3 position;
  double timeLeft = 0;
  double age = 0;
  int plays = 0;
};

// The finish celebration: its effects share one root, at the finish platform, off until the
// level is completed.
struct CompletedLevelEffects {
  bool active = false;
  engine::Vector3 root;
};

// The ring shown where a floor broke: it widens and fades out in 0.5 s.
struct FadingHelixController {
  bool active = false;
  engine::Vector3 position;
  double t = 0;
  bool finished = false;
  float scale = 1;
  float alpha = 1;
  engine::Color color = engine::Color::white();
  // The ring takes the broken pieces' colour at full size and starts its fade.
  void FadeThisHelix(engine::Color brokenPieceColor) {
    color = brokenPieceColor;
    scale = 1;
    alpha = 1;
    t = 0;
    finished = false;
  }
  void Step(double dt);
};

// The floors, coins and magnets of the try: never destroyed, the first inactive one is handed
// out again, a new one made only when none is free.
// The first free object of a pool, or a new one copied from the pool's template.
template <class T>
T& TakeFromHelixPool(std::vector<T>& list, const T& prefab) {
  for (T& object : list)
    if (!object.active) return object;
  return list.emplace_back(prefab);
}

struct PoolManager {
  // The templates new objects are copied from.
  HelixController helixControllerPrefab;
  ItemController coinControllerPrefab{.type = ItemType::COIN};
  ItemController magnetControllerPrefab{.type = ItemType::MAGNET};
  std::vector<HelixController> listHelixController;
  std::vector<ItemController> listCoinController;
  std::vector<ItemController> listMagnetController;
  int GetHelixController();  // its slot
  ItemController& GetCoinController() { return TakeFromHelixPool(listCoinController, coinControllerPrefab); }
  ItemController& GetMagnetController() { return TakeFromHelixPool(listMagnetController, magnetControllerPrefab); }
  template <class F>
  void ForEachItem(F&& f) {
    for (auto* list : {&listCoinController, &listMagnetController})
      for (ItemController& item : *list) f(item);
  }
  template <class F>
  void ForEachItem(F&& f) const {
    for (auto* list : {&listCoinController, &listMagnetController})
      for (const ItemController& item : *list) f(item);
  }
};

// The particle effects and the fading rings, pooled the same way; an effect turns itself off
// after its lifetime.
struct EffectManager {
  EffectInstance collectCoinEffectPrefab{.kind = EffectKind::CollectCoin};
  EffectInstance collectMagnetEffectPrefab{.kind = EffectKind::CollectMagnet};
  EffectInstance playerExplodeEffectPrefab{.kind = EffectKind::PlayerExplode};
  FadingHelixController fadingHelixControllerPrefab;
  std::vector<EffectInstance> listCollectCoinEffect;
  std::vector<EffectInstance> listCollectMagnetEffect;
  std::vector<EffectInstance> listPlayerExplodeEffect;
  std::vector<FadingHelixController> listFadingHelixController;
  void CreateCollectCoinEffect(engine::Vector3 pos) { Create(EffectKind::CollectCoin, pos); }
  void CreateCollectMagnetEffect(engine::Vector3 pos) { Create(EffectKind::CollectMagnet, pos); }
  void CreatePlayerExplodeEffect(engine::Vector3 pos) { Create(EffectKind::PlayerExplode, pos); }
  void CreateFadingHelixEffect(engine::Vector3 pos, engine::Color brokenPieceColor);
  void Step(double dt);
  template <class F>
  void ForEachEffect(F&& f) const {
    for (auto* list : {&listCollectCoinEffect, &listCollectMagnetEffect, &listPlayerExplodeEffect})
      for (const EffectInstance& e : *list) f(e);
  }

 private:
  void Create(EffectKind kind, engine::Vector3 pos);
};

// The music's ramps and the two sound preferences.
struct SoundManager {
  static constexpr const char* kSoundKey = "HELIX_GAME_SOUND_KEY";
  static constexpr const char* kMusicKey = "HELIX_GAME_MUSIC_KEY";
  bool soundOff = false, musicOff = false;
  std::string musicClip;
  bool musicPlaying = false;
  float musicVolume = 0;
  // A ramp: up to 0.3 from 0 or down from where it stood to 0, then the music stops.
  int ramp = 0;  // 0 none, 1 up, -1 down
  double rampTime = 0, rampElapsed = 0;
  float rampFrom = 0;
  std::vector<SoundId> pending;  // effects to play, oldest first (the scene plays them)
  bool musicPaused = false;
  bool IsSoundOff() const { return soundOff; }
  bool IsMusicOff() const { return musicOff; }
  void PauseMusic() { musicPaused = true; }
  void ResumeMusic() { musicPaused = false; }
  // Turn a preference over and (un)mute its source; the game itself never calls them.
  void ToggleSound();
  void ToggleMusic();
};

// The game's services as its classes reach them: the sound.
struct ServicesManager {
  SoundManager soundManager;
};

class IngameManager;

// Everything one try holds, apart from its events and callback: a copy of a try (the benchmark
// starts each round from one) copies this and then wires its own listeners.
struct IngameManagerState {
  explicit IngameManagerState(TrySettings settings) : _settings(std::move(settings)), _random(_settings.seed) {}

  TrySettings _settings;
  HelixRandom _random;
  BuiltLevel _level;
  bool _playable = false;
  IngameState _state = IngameState::GameOver;
  float _towerAngle = 0;
  float _nextHelixY = kFirstFloorY;
  int _helixParameterDataIndex = 0;
  int _passedHelixAmount = 0;
  int _brokenHelixCount = 0;
  CompletedLevelEffects _completedLevelEffects;
  bool _returning = false;
  bool _reported = false;
  int _reportedScore = 0;
  bool _reportedWin = false;
  double _time = 0;
  PlayerController _ball;
  CameraController _camera;
  ServicesManager _services;
  ViewManager _views;
  CameraRotator _celebrationRotator;
  RotatorController _platformRotator;
  int _ballListener = 0;
  PoolManager _pools;
  std::vector<int> _floorOfIndex;  // floor-record index -> pool slot
  EffectManager _effectManager;
  struct Timer {
    double left;
    std::function<void(IngameManager&)> action;
    bool fresh;
  };
  bool _inStep = false;
  std::vector<Timer> _timers;
};

class IngameManager : private IngameManagerState {
 public:
  static constexpr const char* kSavedLevelKey = "HELIX_GAME_SAVED_LEVEL";

  // Builds the try's tower and its first floors. Nothing is built (and `playable()` is false)
  // when `maxPointPerTry` is outside the playable bounds or no level record serves level 1.
  explicit IngameManager(TrySettings settings);
  // A copy goes on from the same state with its own listeners; its waits act on the copy.
  IngameManager(const IngameManager& other);
  IngameManager& operator=(const IngameManager&) = delete;
  ~IngameManager();

  // Raised with the new game state whenever it changes (the ball and the in-game view follow
  // it), and with the ball's new state (nothing in the game listens).
  HelixEvent<IngameState> IngameStateChanged;
  HelixEvent<PlayerState> PlayerStateChanged;

  bool playable() const { return _playable; }
  // Advances the try by `dt` seconds with the pointer as it is this frame (`pointerX` over the
  // canvas width, 0 left to 1 right).
  void Step(double dt, bool pointerHeld, float pointerX);
  // The back key or the exit button: the confirmation shows; the game goes on under it.
  void ShowExitPanel() { view().ShowExitPanel(); }
  void HideExitPanel() { view().HideExitPanel(); }
  // The end of the try: called once, 0.9 s after the ball died or finished, with the floors
  // passed (never above maxPointPerTry) and whether it finished.
  std::function<void(int score, bool isWin)> onReturnToVorl;

  IngameState ingameState() const { return _state; }
  // The try's level (always the first), its figures and materials.
  int CurrentLevel() const { return 1; }
  int HelixCountForBreaking() const { return _settings.helixCountForBreaking; }
  const HelixMaterial& DeadlyPieceMaterial() const { return _level.deadlyPieceMaterial; }
  const HelixMaterial& BrokenPieceMaterial() const { return _level.brokenPieceMaterial; }
  const SoundClip& backgroundMusic() const { return _level.level.backgroundMusicClip; }
  // The finish platform's place under the last floor, and where the next floor will stand.
  engine::Vector3 FinishPlatformTrans() const { return _level.finishPlatformTrans.position; }
  float platformY() const { return _level.finishPlatformTrans.position.y; }
  // The tower root, what turns (the floors hang from it), and the pole on it, as long as the tower.
  HelixTransform rotatorRootTrans() const { return {{0, 0, 0}, _towerAngle}; }
  HelixTransform rotatorTrans() const {
    HelixTransform pole = _level.rotatorTrans;
    pole.eulerY = _towerAngle;
    return pole;
  }
  engine::Vector3 nextHelixPosition() const { return {0, _nextHelixY, 0}; }
  const PlayerController& ball() const { return _ball; }
  const CameraController& camera() const { return _camera; }
  const BuiltLevel& level() const { return _level; }
  float towerAngle() const { return _towerAngle; }
  int rotatingSpeed() const { return _level.rotatingSpeed; }
  int passedHelixAmount() const { return _passedHelixAmount; }
  int totalHelixAmount() const { return _level.totalHelixAmount(); }
  int helixParameterDataIndex() const { return _helixParameterDataIndex; }
  bool IsCreatedAllHelix() const { return _helixParameterDataIndex == totalHelixAmount(); }
  bool reported() const { return _reported; }
  int reportedScore() const { return _reportedScore; }
  bool reportedWin() const { return _reportedWin; }
  const CompletedLevelEffects& completedLevelEffects() const { return _completedLevelEffects; }
  double time() const { return _time; }
  float GetHalfHelixHeight() const { return kPieceHeight * 0.5f; }
  float GetMagnetModeTime() const { return static_cast<float>(_level.level.activeMagnetTime); }
  int64_t maxPointPerTry() const { return _settings.maxPointPerTry; }

  const std::vector<HelixController>& floors() const { return _pools.listHelixController; }
  const PoolManager& pools() const { return _pools; }
  const EffectManager& effectManager() const { return _effectManager; }
  template <class F>
  void ForEachItem(F&& f) const { _pools.ForEachItem(std::forward<F>(f)); }
  const std::vector<FadingHelixController>& rings() const { return _effectManager.listFadingHelixController; }
  const ViewManager& views() const { return _views; }
  const PlayingViewController& view() const { return _views.ingameViewController.playingViewController; }
  PlayingViewController& view() { return _views.ingameViewController.playingViewController; }
  // The spinners: the finish celebration's root turns on its own, the platform with the pointer.
  const CameraRotator& celebrationRotator() const { return _celebrationRotator; }
  const RotatorController& platformRotator() const { return _platformRotator; }
  SoundManager& sound() { return _services.soundManager; }
  const SoundManager& sound() const { return _services.soundManager; }
  const BuiltLevel& currentLevelConfig() const { return _level; }

  // World positions and the camera's projection.
  float FloorAngle(const HelixController& floor) const { return floor.broken ? floor.detachedAngle : _towerAngle; }
  engine::Vector3 ItemPosition(const ItemController& item) const;
  engine::Vector3 BallPosition() const { return {0, static_cast<float>(_ball.y), kBallZ}; }
  // The vertical viewport coordinate of a world point (0 bottom, 1 top).
  float ViewportY(engine::Vector3 point) const;
  // The piece under the ball on a floor.
  int PieceUnderBall(const HelixController& floor) const;

  // Work counters for the benchmark and tests.
  int floorsMade() const { return static_cast<int>(_pools.listHelixController.size()); }
  int brokenHelixCount() const { return _brokenHelixCount; }

 private:
  void SetIngameState(IngameState state);
  void SetPlayerState(PlayerState state);
  void StartLiving();
  void CreateNextHelix();
  void OnSetup(HelixController& floor, int slot, const HelixParameterData& parameterData);
  void CreateCoin(int slot, int piece) { PlaceItem(_pools.GetCoinController(), slot, piece); }
  void CreateMagnet(int slot, int piece) { PlaceItem(_pools.GetMagnetController(), slot, piece); }
  void PlaceItem(ItemController& item, int slot, int piece);
  void ShatterThisPiece(HelixController& floor, int piece);
  void PlayingGame();
  void HandlePlayerDied() { ReturnToVorl(false); }
  void SubStep(double dt, bool pointerHeld, float pointerX);
  void StepBall(double dt);
  void MoveBall(double dt);
  void StretchBall(double dt, bool rising);
  void StepItems(double dt);
  void StepFloors(double dt);
  void StepTimers(double dt);
  void StepCamera(double dt);
  void StepSound(double dt);
  void ShatterAllPieces(int floorIndex);
  void DisableThisItem(ItemController& item);
  void CollectThisCoin(ItemController& item);
  void CreateCollectCoinEffect(engine::Vector3 pos) { _effectManager.CreateCollectCoinEffect(pos); }
  void CreateCollectMagnetEffect(engine::Vector3 pos) { _effectManager.CreateCollectMagnetEffect(pos); }
  void CreatePlayerExplodeEffect(engine::Vector3 pos) { _effectManager.CreatePlayerExplodeEffect(pos); }
  void CreateFadingHelixEffect(engine::Vector3 pos) {
    _effectManager.CreateFadingHelixEffect(pos, BrokenPieceMaterial().color());
  }
  void PlaySound(SoundId id) { _services.soundManager.pending.push_back(id); }
  void PlayMusic(double volumeUpTime);
  void StopMusic(double volumeDownTime);
  void CountPassedHelixAmount();
  void CompleteLevel();
  void PlayerDied();
  void ActiveMagnetMode();
  void ReturnToVorl(bool isWin);
  void After(double seconds, std::function<void(IngameManager&)> action);
  void ListenAsBall();
};


}  // namespace Vorl::HelixGame
