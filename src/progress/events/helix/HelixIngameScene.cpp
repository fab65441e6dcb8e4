/*
 * Connects one try's model to input, sound and the screen. Creation binds the parts, Start builds
 * the manager and wires the callbacks, and from then on Update feeds the pointer to the model and
 * redraws. Drawing reads the model's state and rebuilds the 3D lists from it; the one thing it
 * changes there is the queue of pending sounds, which it empties. The flag _left marks the try as
 * ended, whichever way that came about, and _life lets callbacks held elsewhere notice that the
 * scene is gone.
 */
#include "progress/events/helix/HelixIngameScene.h"

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/utils/log/Logg.h"
#include "engine/loop/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Input.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Scene3D.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiElements.h"
#include "progress/events/EventContestHelixService.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Openers.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::UiGradient);
VORL_PART_BINDING(engine::RectTransform);

namespace Vorl::HelixGame {

namespace {
constexpr float kHelixSceneDegToRad = 3.14159265358979f / 180.0f;

const char* HelixClipOf(SoundId id) {
  switch (id) {
    case SoundId::playerJump: return "Sounds/helixJump.wav";
    case SoundId::breakingHelix: return "Sounds/helixBreak.wav";
    case SoundId::playerExploded: return "Sounds/helixExplode.wav";
    case SoundId::collectCoin: return "Sounds/helixCoin.wav";
    case SoundId::collectMagnet: return "Sounds/helixMagnet.wav";
    case SoundId::levelCompleted: return "Sounds/helixComplete.wav";
  }
  return "";
}

// A development build may fix the try's seed (VORL_HELIX_SEED); a player's try draws a fresh one.
uint32_t HelixTrySeed() {
  if (const char* fixed = std::getenv("VORL_HELIX_SEED"); fixed && *fixed && UI::Dialogs::IsDevelopmentBuild()) {
    char* end = nullptr;
    unsigned long value = std::strtoul(fixed, &end, 10);
    // The seed counts only if the whole text was read as a decimal number: "12" is used, while
    // "12x" falls through to the random one.
    if (end && *end == 0) return static_cast<uint32_t>(value);
  }
  return std::random_device{}();
}

// The particle emitters of the scene: one for each effect, the finish celebration and the fire
// trailing the ball while it falls through floors.
constexpr int kHelixCoinSparks = 0, kHelixMagnetSparks = 1, kHelixExplodeSparks = 2, kHelixCelebration = 3,
              kHelixFire = 4;
// Draw fills batches 0 to 5 from the tower and its rings, so the platform takes 6 and 7.
constexpr int kHelixPlatformBatch = 6;  // and the next: the finish platform's two colours

int HelixSparksOf(EffectKind kind) {
  switch (kind) {
    case EffectKind::CollectCoin: return kHelixCoinSparks;
    case EffectKind::CollectMagnet: return kHelixMagnetSparks;
    case EffectKind::PlayerExplode: return kHelixExplodeSparks;
  }
  return kHelixCoinSparks;
}
}  // namespace

// The check lets callers run this before each opening without registering the component again.
void HelixIngameScene::EnsureRegistered() {
  if (!engine::ComponentRegistry::Has(kPrefabName)) engine::ComponentRegistry::Register<HelixIngameScene>(kPrefabName);
}

void HelixIngameScene::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  // The game stands over the app's screens, its touch blocker included.
  if (auto* rect = engine::RectTransform::Of(sceneObject())) rect->SetLayer(engine::Ui::kTopUILayer);
  sceneObject()->MoveToFront();
  BindDeclaredParts(parts);
  if (_worldObject) _world = _worldObject->MakeComponent<engine::Scene3D>();
  // The bar's anchored y is its top edge's, below the screen's top (100: out of sight above it).
  if (_topBar) _topBar->SetPivot({0.5f, 1.0f});
  // Separate sources let the music be muted, paused and faded without touching the effects.
  _sources.soundSource = sceneObject()->MakeComponent<engine::AudioSource>();
  _sources.musicSource = sceneObject()->MakeComponent<engine::AudioSource>();
}

void HelixIngameScene::Start() {
  TrySettings settings;
  settings.seed = HelixTrySeed();
  // The try's own tower, as its start answered: the event's record may have been loaded again
  // since. A scene shown with no try in play (a development tool) takes the record's.
  settings.maxPointPerTry = EventContestHelixService::tryMaxPointPerTry();
  if (settings.maxPointPerTry == 0)
    if (auto helix = EventContestHelixService::config()) settings.maxPointPerTry = helix->maxPointPerTry;
  _manager = std::make_unique<IngameManager>(std::move(settings));
  std::weak_ptr<char> life = _life;
  // The weak pointer is tested before any member is read, because the callback may run after the
  // scene is destroyed. Setting _left before the reward opens stops further steps and turns a
  // later Leave into a no-op.
  _manager->onReturnToVorl = [this, life](int score, bool isWin) {
    if (life.expired() || _left) return;
    _left = true;
    Logg::Log(std::string("[HelixIngame] The try ended ") + (isWin ? "at the finish" : "with the ball lost") + ": " +
              std::to_string(score) + " floors");
    if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowHelixReward(score, isWin);
  };
  _sources.soundSource->SetMute(_manager->sound().soundOff);
  _sources.musicSource->SetMute(_manager->sound().musicOff);
  if (_exitPanel) _exitPanel->SetActive(false);
  if (_world) {
    // The emitters are set up once; Draw addresses them by these same indices for its bursts and
    // streams.
    _world->SetEmitter(kHelixCoinSparks, engine::Color::FromBytes(255, 220, 80), 0.6f, 2.2f);
    _world->SetEmitter(kHelixMagnetSparks, engine::Color::FromBytes(120, 200, 255), 0.6f, 2.6f);
    _world->SetEmitter(kHelixExplodeSparks, engine::Color::FromBytes(255, 92, 160), 1.0f, 4.5f);
    _world->SetEmitter(kHelixCelebration, engine::Color::FromBytes(255, 230, 90), 1.2f, 3.0f);
    _world->SetEmitter(kHelixFire, engine::Color::FromBytes(255, 140, 40), 0.35f, 0.6f);
  }
  // The exit and "no" buttons go through the manager and leave the panel object alone; Draw
  // switches that object to match the model's view.
  if (_exitBtn) _exitBtn->onClick.AddListener([this] { if (_manager) _manager->ShowExitPanel(); });
  if (_noBtn) _noBtn->onClick.AddListener([this] { if (_manager) _manager->HideExitPanel(); });
  if (_yesBtn) _yesBtn->onClick.AddListener([this] { Leave(); });
  TakeBackKey();
  if (_background && _manager->playable()) {
    // The level's colours on the background's gradient, top to bottom.
    const HelixMaterial& material = _manager->level().backgroundMaterial;
    engine::Gradient gradient;
    gradient.colorKeys = {{material.GetColor("_TopColor"), 0.0f}, {material.GetColor("_BottomColor"), 1.0f}};
    _background->SetDirection(engine::UiGradient::Direction::Vertical);
    _background->SetEffectGradient(gradient);
  }
  if (!_manager->playable()) {
    // No tower for this try (a count outside the game's bounds, no level): back to the app.
    Logg::LogError("[HelixIngame] the try cannot be built");
    if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowToastDialog("The game could not be opened. Please try again later.");
    // Leave also sets _left, so Update does nothing from here on, and the return skips the first
    // drawing of a tower that was not built.
    Leave();
    return;
  }
  Draw();
}

// Routes the back key to the exit confirmation. Once the try has ended, a press is still taken but
// opens nothing.
void HelixIngameScene::TakeBackKey() {
  if (!UI::Openers::hasInstance()) return;
  std::weak_ptr<char> life = _life;
  // The handler runs once per press: it is set anew each time.
  UI::Openers::instance()->SetBackButtonHandler([this, life] {
    if (life.expired()) return;
    if (_manager && !_left) _manager->ShowExitPanel();
    TakeBackKey();
  });
}

// Closes the scene without a result, at most once: if the result callback came first, _left is
// already set and nothing happens.
void HelixIngameScene::Leave() {
  if (_left) return;
  _left = true;
  if (UI::Openers::hasInstance()) UI::Openers::instance()->HelixGameHideSilent();
}

void HelixIngameScene::OnDestroying() {
  // Dropping the only strong reference makes the weak copies in the result and back key callbacks
  // expire, so they return before using this object.
  _life.reset();
  if (UI::Openers::hasInstance()) UI::Openers::instance()->SetBackButtonHandler(nullptr);
}

void HelixIngameScene::Update() {
  if (!_manager || !_manager->playable() || _left) return;
  const float width = engine::Ui::canvasWidth();
  // The pointer is passed as a share of the canvas width: 270 on a canvas 1080 wide gives 0.25. A
  // canvas without width counts as the middle, which avoids a division by zero.
  const float x = width > 0 ? engine::Input::pointerPosition().x / width : 0.5f;
  _manager->Step(engine::Time::deltaTime(), engine::Input::GetPointer(), x);
  Draw();
}

void HelixIngameScene::Draw() {
  if (!_manager) return;
  const IngameManager& m = *_manager;
  const BuiltLevel& level = m.level();
  // Sounds and music.
  auto& sound = _manager->sound();
  _sources.soundSource->SetMute(sound.IsSoundOff());
  _sources.musicSource->SetMute(sound.IsMusicOff());
  for (SoundId id : sound.pending) _sources.soundSource->PlayOneShot(HelixClipOf(id));
  // Without this the same sounds would play again on the next frame.
  sound.pending.clear();
  // _musicStarted and _musicPaused remember what the source was last told, so Play, Pause, UnPause
  // and Stop are sent on a change and not on each frame. The volume of 0 set here gives way to the
  // model's a few lines below.
  if (sound.musicPlaying && !_musicStarted) {
    _musicStarted = true;
    _sources.musicSource->SetClip(sound.musicClip);
    _sources.musicSource->SetLoop(true);
    _sources.musicSource->SetVolume(0);
    _sources.musicSource->Play();
  }
  if (_musicStarted) _sources.musicSource->SetVolume(sound.musicVolume);
  if (_musicStarted && sound.musicPaused != _musicPaused) {
    _musicPaused = sound.musicPaused;
    if (_musicPaused) _sources.musicSource->Pause();
    else _sources.musicSource->UnPause();
  }
  if (_musicStarted && !sound.musicPlaying) {
    _sources.musicSource->Stop();
    // Both flags are reset so that a later start goes through Play again and a pause is compared
    // afresh.
    _musicStarted = false;
    _musicPaused = false;
  }

  // The playing panel.
  const PlayingViewController& view = m.view();
  if (_topBar) _topBar->SetAnchoredPosition({_topBar->anchoredPosition().x, view.topBarTrans.anchoredPosition.y});
  // The bar is sized from its track's current width: a track of 400 and a progress of 0.25 give
  // 100.
  if (_levelProgressImg && _levelProgressTrack)
    _levelProgressImg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                                 _levelProgressTrack->width() * view.levelProgressImg);
  if (_counter) _counter->SetText(view._counter);
  if (_exitPanel && _exitPanel->isActive() != view._exitPanel) _exitPanel->SetActive(view._exitPanel);

  // Sound and panel are already done here, so they keep working where no 3D view is available.
  if (!_world || !_world->available()) return;
  const CameraController& camera = m.camera();
  _world->SetCamera({0, static_cast<float>(camera.y), static_cast<float>(camera.z)}, CameraController::kPitchDegrees,
                    CameraController::kFieldOfView);
  // Batches: 0..2 the packs' pieces, 3 deadly pieces, 4 broken pieces, 5 the fading ring.
  std::array<std::vector<engine::Sector3D>, 6> batches;
  const float mid = (kRingInner + kRingOuter) * 0.5f;
  for (const HelixController& floor : m.floors()) {
    if (!floor.active) continue;
    const float angle = m.FloorAngle(floor);
    for (int k = 0; k < kPieceCount; ++k) {
      const HelixPieceController& piece = floor.listHelixPieceController[k];
      if (piece.IsDisable()) continue;
      engine::Sector3D s;
      s.startDegrees = kPieceDegrees * static_cast<float>(k);
      s.sweepDegrees = kPieceDegrees;
      s.inner = kRingInner;
      s.outer = kRingOuter;
      s.height = kPieceHeight;
      s.y = floor.y;
      s.turnDegrees = angle;
      // A material index outside 0 to 2 is pulled to the nearest pack, so 5 draws as pack 2. This
      // keeps the batch index within the array and apart from the special batches.
      int batch = piece.IsDeadly() ? 3 : std::clamp(level.listHelixParameterData[floor.parameterIndex].HelixPieceMaterial, 0, 2);
      if (piece.broken) {
        // A sector is drawn at its place in the ring, so a broken piece needs its distance from
        // there. The resting centre lies at the middle of the piece's arc, on the mean radius; a
        // piece still exactly there gets a zero offset.
        const float c = (angle + kPieceDegrees * (static_cast<float>(k) + 0.5f)) * kHelixSceneDegToRad;
        s.offset = piece.position - engine::Vector3{mid * std::sin(c), floor.y, mid * std::cos(c)};
        s.tumbleDegrees = piece.tumbleDegrees;
        // A deadly piece stays in batch 3 when broken and so keeps its deadly colour.
        if (!piece.IsDeadly()) batch = 4;
      }
      batches[batch].push_back(s);
    }
  }
  float ringAlpha = 0;
  engine::Color ringColor = m.BrokenPieceMaterial().color();
  for (const FadingHelixController& ring : m.rings()) {
    if (!ring.active) continue;
    for (int k = 0; k < kPieceCount; ++k) {
      engine::Sector3D s;
      s.startDegrees = kPieceDegrees * static_cast<float>(k);
      s.sweepDegrees = kPieceDegrees;
      // The scale serves as the inner radius while the band stays 0.35 wide: a scale of 2 spans 2
      // to 2.35.
      s.inner = ring.scale;
      s.outer = s.inner + 0.35f;
      s.height = 0.08f;
      s.y = ring.position.y;
      batches[5].push_back(s);
    }
    // A batch has one colour, so rings active together share the highest alpha and the last active
    // ring's colour. Alphas of 0.3 and 0.7 both draw at 0.7.
    ringAlpha = std::max(ringAlpha, ring.alpha);
    ringColor = ring.color;
  }
  auto packColor = [&level](size_t pack) {
    return pack < level.packMaterials.size() ? level.packMaterials[pack].color() : engine::Color::white();
  };
  const std::array<engine::Color, 6> colors = {
      packColor(0), packColor(1), packColor(2), m.DeadlyPieceMaterial().color(), m.BrokenPieceMaterial().color(),
      engine::Color{ringColor.r, ringColor.g, ringColor.b, ringAlpha}};
  // Empty batches are handed over too, so a kind whose last piece is gone is passed as an empty
  // list.
  for (int i = 0; i < 6; ++i) _world->SetSectors(i, colors[i], batches[i]);

  // The finish platform: a disc of two colours, turning with the pointer's side.
  std::array<std::vector<engine::Sector3D>, 2> platform;
  for (int k = 0; k < kPieceCount; ++k) {
    engine::Sector3D s;
    s.startDegrees = kPieceDegrees * static_cast<float>(k);
    s.sweepDegrees = kPieceDegrees;
    s.inner = 0.05f;
    s.outer = kRingOuter;
    s.height = kPieceHeight;
    s.y = m.platformY() - kPieceHeight * 0.5f;
    s.turnDegrees = m.platformRotator().eulerY;
    // Even slices go to the first colour and odd ones to the second; the colours alternate all the
    // way round only while kPieceCount is even.
    platform[k % 2].push_back(s);
  }
  _world->SetSectors(kHelixPlatformBatch, engine::Color::FromBytes(255, 214, 102), platform[0]);
  _world->SetSectors(kHelixPlatformBatch + 1, engine::Color::FromBytes(255, 246, 214), platform[1]);

  // Bodies: the ball (and its magnet halo) as spheres; the pole, the platform and the coins as
  // cylinders; magnets and sparks as cubes.
  std::vector<engine::Body3D> spheres, cylinders, cubes;
  const PlayerController& ball = m.ball();
  // A hidden ball takes its trail and magnet halo with it, as both are built inside this block.
  if (ball.meshRender) {
    engine::Body3D b;
    b.position = m.BallPosition();
    b.size = {2 * kBallRadius * ball.scaleX, 2 * kBallRadius, 2 * kBallRadius};
    b.color = ball.fireEffectObject ? engine::Color::FromBytes(255, 120, 40) : engine::Color::FromBytes(255, 92, 160);
    spheres.push_back(b);
    // The trail: where the ball was over the last frames, smaller and paler the older.
    if (ball.trailEffectObject) {
      // The array is a ring: _trailNext is the slot to write next, so the newest place is one
      // behind it. The loop starts at 1 because 0 is the ball itself.
      _trail[_trailNext] = b.position;
      _trailNext = (_trailNext + 1) % kTrailLength;
      _trailCount = std::min(_trailCount + 1, kTrailLength);
      for (int i = 1; i < _trailCount; ++i) {
        engine::Body3D t = b;
        // Adding twice the length keeps the index from going negative: with _trailNext 2 and i 3,
        // (2 - 1 - 3 + 14) % 7 gives slot 5.
        t.position = _trail[(_trailNext - 1 - i + 2 * kTrailLength) % kTrailLength];
        const float k = 1.0f - static_cast<float>(i) / static_cast<float>(kTrailLength);
        t.size = {2 * kBallRadius * k * 0.8f, 2 * kBallRadius * k * 0.8f, 2 * kBallRadius * k * 0.8f};
        t.color = engine::Color::FromBytes(255, 170, 205);
        spheres.push_back(t);
      }
    }
    if (ball.magnetObject) {
      for (int i = 0; i < 6; ++i) {
        // Six cubes stand 60 degrees apart and turn 240 degrees per unit of the model's time, a
        // full round in 1.5. The angle comes from that time alone, so no state is kept here.
        const float a = (static_cast<float>(i) * 60.0f + static_cast<float>(m.time()) * 240.0f) * kHelixSceneDegToRad;
        engine::Body3D orbit;
        orbit.position = m.BallPosition() + engine::Vector3{0.8f * std::cos(a), 0.1f, 0.8f * std::sin(a)};
        orbit.size = {0.14f, 0.14f, 0.14f};
        orbit.color = engine::Color::FromBytes(120, 200, 255);
        cubes.push_back(orbit);
      }
    }
  }
  engine::Body3D pole;
  const HelixTransform rotator = m.rotatorTrans();
  pole.position = rotator.position;
  pole.size = {2 * kPoleRadius * rotator.localScale.x, rotator.localScale.y, 2 * kPoleRadius * rotator.localScale.z};
  pole.color = level.rotatorMaterial.color();
  cylinders.push_back(pole);
  m.ForEachItem([&](const ItemController& item) {
    if (!item.active) return;
    // A negative floor means the item belongs to no floor; it is tested first because the value is
    // used as an index.
    const float turn = (item.floor >= 0 ? m.FloorAngle(m.floors()[item.floor]) : 0.0f) + item.localAngle + item.spin;
    engine::Body3D body;
    body.position = m.ItemPosition(item);
    if (item.type == ItemType::COIN) {
      body.size = {0.6f, 0.1f, 0.6f};
      // Tipped by 90 degrees, the flat cylinder stands on its edge like an upright coin.
      body.eulerDegrees = {90, turn, 0};
      body.color = engine::Color::FromBytes(255, 200, 40);
      cylinders.push_back(body);
    } else {
      body.size = {0.45f, 0.45f, 0.45f};
      body.eulerDegrees = {0, turn, 45};
      body.color = engine::Color::FromBytes(230, 40, 60);
      cubes.push_back(body);
    }
  });
  // The effects burst once each time one plays; the celebration and the fire stream while on.
  std::array<size_t, 3> ofKind{};
  m.effectManager().ForEachEffect([&](const EffectInstance& e) {
    // Effects are matched to their counters by the order of the visit within a kind, so that order
    // must stay the same between frames. The kind itself is the array index and must stay below 3.
    std::vector<int>& seen = _effectPlays[static_cast<size_t>(e.kind)];
    const size_t index = ofKind[static_cast<size_t>(e.kind)]++;
    if (seen.size() <= index) seen.push_back(0);
    // A new counter starts at 0, so a first play (plays = 1) bursts once and the next frame finds
    // 1 equal to 1. Two plays between two drawings make one burst.
    if (e.active && e.plays != seen[index])
      _world->Burst(HelixSparksOf(e.kind), e.position, e.kind == EffectKind::PlayerExplode ? 60 : 24);
    // Noted for inactive effects too, so a play that ended before it was drawn does not burst
    // later.
    seen[index] = e.plays;
  });
  const float around = m.celebrationRotator().eulerY * kHelixSceneDegToRad;
  const CompletedLevelEffects& celebration = m.completedLevelEffects();
  // Both streams are set on each drawing, with a rate of 0 while off; skipping the call instead
  // would leave the last rate standing.
  _world->SetStream(kHelixCelebration,
                    celebration.root + engine::Vector3{1.8f * std::sin(around), 0.8f, 1.8f * std::cos(around)},
                    celebration.active ? 90.0f : 0.0f);
  _world->SetStream(kHelixFire, m.BallPosition() + engine::Vector3{0, 0.3f, 0}, ball.fireEffectObject && ball.meshRender ? 70.0f : 0.0f);
  // The bodies are handed over last because several sources fill the same list: cubes, for one,
  // hold both the halo and the magnets.
  _world->SetBodies(engine::Scene3D::Shape::Sphere, spheres);
  _world->SetBodies(engine::Scene3D::Shape::Cylinder, cylinders);
  _world->SetBodies(engine::Scene3D::Shape::Cube, cubes);
}

}  // namespace Vorl::HelixGame
