#pragma once
// What the benchmarks of gift flights and particles share: the flight of a regular gift, and
// particles of one batch scattered over the table and moved a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/ThreadPool.h"
#include "engine/media/Texture.h"
#include "engine/ui/ParticleBatch.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"

namespace flightsbench {

inline Vorl::Widgets::AnimationParameters Gift() {
  using Vorl::Widgets::Curve;
  Vorl::Widgets::AnimationParameters p;
  p.type = "regular";
  p.time = 1.0f;
  p.normalDistance = 300;
  p.beginDelayRange = 0.2f;
  p.moveCurveXMin = Curve{{{0, 0}, {0.6f, 0.7f}, {1, 1}}};
  p.moveCurveXMax = Curve{{{0, 0}, {0.4f, 0.8f}, {1, 1}}};
  p.moveCurveYMin = Curve{{{0, 0}, {0.5f, -0.2f}, {1, 0}}};
  p.moveCurveYMax = Curve{{{0, 0}, {0.5f, 0.3f}, {1, 0}}};
  p.rotationCurveMin = Curve::Linear(0, -30);
  p.rotationCurveMax = Curve::Linear(0, 30);
  p.moveCurveScaleMin = Curve::Linear(1, 0.6f);
  p.moveCurveScaleMax = Curve::Linear(1.2f, 0.8f);
  return p;
}

// Particles of one batch, scattered over the table, 40 units each, of a pink square picture.
struct ScatteredParticles {
  engine::ParticleBatch* batch = nullptr;
  std::vector<engine::Particle> particles;
};
inline ScatteredParticles Scatter(int n, engine::SceneObject* parent) {
  ScatteredParticles s;
  auto* object = engine::SceneObject::Create("Particles", parent);
  object->MakeComponent<engine::RectTransform>()->FillParent();
  s.batch = object->MakeComponent<engine::ParticleBatch>();
  auto texture = engine::Texture::Create(64, 64);
  texture->Fill({240, 80, 140, 255});
  texture->Apply();
  s.batch->SetTexture(texture);
  s.batch->startLifetime = 1e6f;
  s.batch->Emit(n);
  std::mt19937 random(11);
  std::uniform_real_distribution<float> x(0, 540), y(0, 900);
  s.batch->GetParticles(s.particles);
  for (int i = 0; i < n; ++i) {
    s.particles[static_cast<size_t>(i)].position = {x(random), y(random), 0.001f * static_cast<float>(i)};
    s.particles[static_cast<size_t>(i)].startSize = 40;
  }
  return s;
}

// One frame of the particles' own motion; each fades a little, as sparks do.
inline void MoveParticles(std::vector<engine::Particle>& particles, int n) {
  for (int i = 0; i < n; ++i) {
    engine::Particle& p = particles[static_cast<size_t>(i)];
    p.position.x = p.position.x >= 540 ? 0 : p.position.x + 3;
    p.rotation += 2;
    p.color.a = 0.2f + 0.8f * p.position.x / 540;
  }
}

// Gift flights of one picture through the flying animator's particle path, the one the room's
// gifts take: every flight is a particle of one batch.
class GiftFlights {
 public:
  // Launches `count` flights of `picture` (an address) and steps until the picture has loaded.
  bool Start(const std::string& picture, int count) {
    _picture = picture;
    _count = count;
    auto* host = engine::SceneObject::Create("Flying", engine::Ui::canvas());
    host->MakeComponent<engine::RectTransform>()->FillParent();
    _mover = host->MakeComponent<Vorl::Widgets::FlyingItemsAnimator>();
    _mover->animationTypesParameters = {Gift()};
    for (int i = 0; i < count; ++i) Launch();
    return engine::Engine::StepUntil([&] {
      engine::ThreadPool::WaitForIdle(1000);
      const auto groups = _mover->particleGroups();
      return !groups.empty() && groups.front().batch && groups.front().batch->particleCount() > 0;
    }, 3000, engine::Engine::kFrameTime, 5);
  }
  // Landed gifts take off again, so as many are always in the air (outside the timing).
  void Refill(benchmark::State& state) {
    state.PauseTiming();
    for (int i = flying(); i < _count; ++i) Launch();
    state.ResumeTiming();
  }
  int flying() const {
    const auto groups = _mover->particleGroups();
    return groups.empty() ? 0 : groups.front().items;
  }
  int batches() const { return static_cast<int>(_mover->particleGroups().size()); }

 private:
  void Launch() {
    _mover->AnimateWithParticles(_picture, nullptr, Vorl::Widgets::GiftAnimationType::RegularGift, "regular",
                                 engine::Vector2{_x(_random), 50}, engine::Vector2{_x(_random), 900}, nullptr, nullptr);
  }
  Vorl::Widgets::FlyingItemsAnimator* _mover = nullptr;
  std::string _picture;
  int _count = 0;
  std::mt19937 _random{7};
  std::uniform_real_distribution<float> _x{0, 540};
};

// The flights' motion arithmetic alone: `count` flights updated a frame, a landed one launched
// again outside the timing.
class BareFlights {
 public:
  explicit BareFlights(int count) : _parameters(Gift()) {
    for (int i = 0; i < count; ++i) _items.push_back(Launch());
  }
  void Frame(benchmark::State& state) {
    for (auto& item : _items) {
      if (item->completed()) {
        state.PauseTiming();
        item = Launch();
        state.ResumeTiming();
      }
      item->Update(engine::Engine::kFrameTime);
      benchmark::DoNotOptimize(item->position());
    }
  }

 private:
  std::unique_ptr<Vorl::Widgets::ParticleFlyingItem> Launch() {
    using Vorl::Widgets::BaseFlyingItem;
    return std::make_unique<Vorl::Widgets::ParticleFlyingItem>(
        BaseFlyingItem::Places{nullptr, nullptr, {_x(_random), 50, 0}, {_x(_random), 900, 0}, false}, _parameters, nullptr, nullptr,
        _random, nullptr);
  }
  Vorl::Widgets::AnimationParameters _parameters;
  std::mt19937 _random{7};
  std::uniform_real_distribution<float> _x{0, 540};
  std::vector<std::unique_ptr<Vorl::Widgets::ParticleFlyingItem>> _items;
};

}  // namespace flightsbench
