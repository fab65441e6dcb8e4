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
#include "engine/ui/Scene3D.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/events/EventContestHelixService.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Openers.h"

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
    if (end && *end == 0) return static_cast<uint32_t>(value);
  }
  return std::random_device{}();
}

// Eight sparks of a burst, flying out from where it played as it ages.
void AddHelixSparks(std::vector<engine::Body3D>& out, engine::Vector3 at, double age, double life, engine::Color color,
                    float reach) {
  const float u = static_cast<float>(std::min(1.0, age / life));
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 45.0f * kHelixSceneDegToRad;
    const float r = reach * u;
    engine::Body3D spark;
    spark.position = at + engine::Vector3{r * std::cos(a), r * std::sin(a) * 0.8f + 0.6f * u, 0.3f * std::sin(a * 2)};
    const float size = 0.22f * (1.0f - u) + 0.02f;
    spark.size = {size, size, size};
    spark.eulerDegrees = {45.0f * u * 4, static_cast<float>(i) * 20.0f, 0};
    spark.color = color;
    out.push_back(spark);
  }
}
}  // namespace

void HelixIngameScene::EnsureRegistered() {
  if (!engine::ComponentRegistry::Has(kPrefabName)) engine::ComponentRegistry::Register<HelixIngameScene>(kPrefabName);
}

void HelixIngameScene::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  // The game stands over the app's screens, its touch blocker included.
  if (auto* rect = engine::RectTransform::Of(sceneObject())) rect->SetLayer(engine::Ui::kTopUILayer);
  sceneObject()->MoveToFront();
  if (engine::SceneObject* world = parts.FindObject("_world")) _world = world->MakeComponent<engine::Scene3D>();
  if (engine::SceneObject* bar = parts.FindObject("_topBar")) _topBar = engine::RectTransform::Of(bar);
  // The bar's anchored y is its top edge's, below the screen's top (100: out of sight above it).
  if (_topBar) _topBar->SetPivot({0.5f, 1.0f});
  if (engine::SceneObject* fill = parts.FindObject("_levelProgressImg")) _levelProgressImg = engine::RectTransform::Of(fill);
  if (engine::SceneObject* track = parts.FindObject("_levelProgressTrack")) _levelProgressTrack = engine::RectTransform::Of(track);
  parts.BindOptional(_counter, "_counter");
  parts.BindOptional(_exitBtn, "_exitBtn");
  parts.BindOptional(_exitPanel, "_exitPanel");
  parts.BindOptional(_yesBtn, "_yesBtn");
  parts.BindOptional(_noBtn, "_noBtn");
  _soundSource = sceneObject()->MakeComponent<engine::AudioSource>();
  _musicSource = sceneObject()->MakeComponent<engine::AudioSource>();
}

void HelixIngameScene::Start() {
  TrySettings settings;
  settings.seed = HelixTrySeed();
  if (auto helix = EventContestHelixService::config()) settings.maxPointPerTry = helix->maxPointPerTry;
  _manager = std::make_unique<IngameManager>(std::move(settings));
  std::weak_ptr<char> life = _life;
  _manager->onReturnToVorl = [this, life](int score, bool isWin) {
    if (life.expired() || _left) return;
    _left = true;
    Logg::Log(std::string("[HelixIngame] The try ended ") + (isWin ? "at the finish" : "with the ball lost") + ": " +
              std::to_string(score) + " floors");
    if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowHelixReward(score, isWin);
  };
  _soundSource->SetMute(_manager->sound().soundOff);
  _musicSource->SetMute(_manager->sound().musicOff);
  if (_exitPanel) _exitPanel->SetActive(false);
  if (_exitBtn) _exitBtn->onClick.AddListener([this] { if (_manager) _manager->ShowExitPanel(); });
  if (_noBtn) _noBtn->onClick.AddListener([this] { if (_manager) _manager->HideExitPanel(); });
  if (_yesBtn) _yesBtn->onClick.AddListener([this] { Leave(); });
  TakeBackKey();
  if (!_manager->playable()) {
    // No tower for this try (a count outside the game's bounds, no level): back to the app.
    Logg::LogError("[HelixIngame] the try cannot be built");
    if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowToastDialog("The game could not be opened. Please try again later.");
    Leave();
    return;
  }
  Draw();
}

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

void HelixIngameScene::Leave() {
  if (_left) return;
  _left = true;
  if (UI::Openers::hasInstance()) UI::Openers::instance()->HelixGameHideSilent();
}

void HelixIngameScene::OnDestroying() {
  _life.reset();
  if (UI::Openers::hasInstance()) UI::Openers::instance()->SetBackButtonHandler(nullptr);
}

void HelixIngameScene::Update() {
  if (!_manager || !_manager->playable() || _left) return;
  const float width = engine::Ui::canvasWidth();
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
  _soundSource->SetMute(sound.IsSoundOff());
  _musicSource->SetMute(sound.IsMusicOff());
  for (SoundId id : sound.pending) _soundSource->PlayOneShot(HelixClipOf(id));
  sound.pending.clear();
  if (sound.musicPlaying && !_musicStarted) {
    _musicStarted = true;
    _musicSource->SetClip(sound.musicClip);
    _musicSource->SetLoop(true);
    _musicSource->SetVolume(0);
    _musicSource->Play();
  }
  if (_musicStarted) _musicSource->SetVolume(sound.musicVolume);
  if (_musicStarted && !sound.musicPlaying) {
    _musicSource->Stop();
    _musicStarted = false;
  }

  // The playing panel.
  const PlayingViewController& view = m.view();
  if (_topBar) _topBar->SetAnchoredPosition({_topBar->anchoredPosition().x, view.shown ? view.topBarY : 100.0f});
  if (_levelProgressImg && _levelProgressTrack)
    _levelProgressImg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _levelProgressTrack->width() * view.fill);
  if (_counter) _counter->SetText(view.counter);
  if (_exitPanel && _exitPanel->isActive() != view.exitPanel) _exitPanel->SetActive(view.exitPanel);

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
      const HelixPieceController& piece = floor.pieces[k];
      if (piece.IsDisable()) continue;
      engine::Sector3D s;
      s.startDegrees = kPieceDegrees * static_cast<float>(k);
      s.sweepDegrees = kPieceDegrees;
      s.inner = kRingInner;
      s.outer = kRingOuter;
      s.height = kPieceHeight;
      s.y = floor.y;
      s.turnDegrees = angle;
      int batch = piece.IsDeadly() ? 3 : std::clamp(floor.pack, 0, 2);
      if (piece.broken) {
        const float c = (angle + kPieceDegrees * (static_cast<float>(k) + 0.5f)) * kHelixSceneDegToRad;
        s.offset = piece.position - engine::Vector3{mid * std::sin(c), floor.y, mid * std::cos(c)};
        s.tumbleDegrees = piece.tumbleDegrees;
        if (!piece.IsDeadly()) batch = 4;
      }
      batches[batch].push_back(s);
    }
  }
  float ringAlpha = 0;
  for (const FadingHelixController& ring : m.rings()) {
    if (!ring.active) continue;
    for (int k = 0; k < kPieceCount; ++k) {
      engine::Sector3D s;
      s.startDegrees = kPieceDegrees * static_cast<float>(k);
      s.sweepDegrees = kPieceDegrees;
      s.inner = ring.scale;
      s.outer = s.inner + 0.35f;
      s.height = 0.08f;
      s.y = ring.position.y;
      batches[5].push_back(s);
    }
    ringAlpha = std::max(ringAlpha, ring.alpha);
  }
  const std::array<engine::Color, 6> colors = {
      level.packColors.size() > 0 ? level.packColors[0] : engine::Color::white(),
      level.packColors.size() > 1 ? level.packColors[1] : engine::Color::white(),
      level.packColors.size() > 2 ? level.packColors[2] : engine::Color::white(),
      level.level.deadlyPieceColor,
      level.level.brokenPieceColor,
      engine::Color{level.level.brokenPieceColor.r, level.level.brokenPieceColor.g, level.level.brokenPieceColor.b,
                    ringAlpha}};
  for (int i = 0; i < 6; ++i) _world->SetSectors(i, colors[i], batches[i]);

  // Bodies: the ball (and its magnet halo) as spheres; the pole, the platform and the coins as
  // cylinders; magnets and sparks as cubes.
  std::vector<engine::Body3D> spheres, cylinders, cubes;
  const PlayerController& ball = m.ball();
  if (ball.visible) {
    engine::Body3D b;
    b.position = m.BallPosition();
    b.size = {2 * kBallRadius * ball.scaleX, 2 * kBallRadius, 2 * kBallRadius};
    b.color = ball.fire ? engine::Color::FromBytes(255, 120, 40) : engine::Color::FromBytes(255, 92, 160);
    spheres.push_back(b);
    if (ball.magnet) {
      for (int i = 0; i < 6; ++i) {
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
  pole.position = {0, -level.poleLength * 0.5f, 0};
  pole.size = {2 * kPoleRadius, level.poleLength, 2 * kPoleRadius};
  pole.color = level.level.rotatorColor;
  cylinders.push_back(pole);
  engine::Body3D platform;
  platform.position = {0, level.platformY - kPieceHeight * 0.5f, 0};
  platform.size = {2 * kRingOuter, kPieceHeight, 2 * kRingOuter};
  platform.color = engine::Color::FromBytes(255, 214, 102);
  cylinders.push_back(platform);
  for (const ItemController& item : m.items()) {
    if (!item.active) continue;
    const float turn = (item.floor >= 0 ? m.FloorAngle(m.floors()[item.floor]) : 0.0f) + item.localAngle + item.spin;
    engine::Body3D body;
    body.position = m.ItemPosition(item);
    if (item.type == ItemType::COIN) {
      body.size = {0.6f, 0.1f, 0.6f};
      body.eulerDegrees = {90, turn, 0};
      body.color = engine::Color::FromBytes(255, 200, 40);
      cylinders.push_back(body);
    } else {
      body.size = {0.45f, 0.45f, 0.45f};
      body.eulerDegrees = {0, turn, 45};
      body.color = engine::Color::FromBytes(230, 40, 60);
      cubes.push_back(body);
    }
  }
  for (const EffectInstance& e : m.effects()) {
    if (!e.active) continue;
    switch (e.kind) {
      case EffectKind::CollectCoin: AddHelixSparks(cubes, e.position, e.age, 0.6, engine::Color::FromBytes(255, 220, 80), 1.0f); break;
      case EffectKind::CollectMagnet: AddHelixSparks(cubes, e.position, e.age, 0.6, engine::Color::FromBytes(120, 200, 255), 1.2f); break;
      case EffectKind::PlayerExplode: AddHelixSparks(cubes, e.position, e.age, 1.0, engine::Color::FromBytes(255, 92, 160), 2.2f); break;
    }
  }
  if (m.levelEffectsActive()) {
    const double age = std::fmod(m.time(), 1.0);
    AddHelixSparks(cubes, {-1.5f, level.platformY + 1.0f, 1.5f}, age, 1.0, engine::Color::FromBytes(255, 230, 90), 2.0f);
    AddHelixSparks(cubes, {1.5f, level.platformY + 1.0f, 1.5f}, age, 1.0, engine::Color::FromBytes(120, 230, 150), 2.0f);
  }
  _world->SetBodies(engine::Scene3D::Shape::Sphere, spheres);
  _world->SetBodies(engine::Scene3D::Shape::Cylinder, cylinders);
  _world->SetBodies(engine::Scene3D::Shape::Cube, cubes);
}

}  // namespace Vorl::HelixGame
