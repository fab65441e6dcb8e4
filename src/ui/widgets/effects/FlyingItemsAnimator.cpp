#include "ui/widgets/effects/FlyingItemsAnimator.h"

#include <algorithm>
#include <cmath>

#include "analytics/Logg.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "core/utils/images/RemoteTexture.h"
#include "engine/ui/ParticleBatch.h"
#include "engine/media/Texture.h"

namespace Vorl::Widgets {
namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
engine::Weak<FlyingItemsAnimator>& Instance() {
  static engine::Weak<FlyingItemsAnimator> instance;
  return instance;
}
}  // namespace

const char* GiftAnimationTypeName(GiftAnimationType type) {
  switch (type) {
    case GiftAnimationType::RegularGift: return "RegularGift";
    case GiftAnimationType::GiftFromShop: return "GiftFromShop";
    case GiftAnimationType::CollectionFromShop: return "CollectionFromShop";
    case GiftAnimationType::AnimatedVorlGift: return "AnimatedVorlGift";
    case GiftAnimationType::GiftFromShopHat: return "GiftFromShopHat";
    case GiftAnimationType::RegularSlowerGift: return "RegularSlowerGift";
  }
  return "RegularGift";
}

float Curve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      const float span = b.time - a.time;
      return span > 0 ? Lerp(a.value, b.value, (t - a.time) / span) : b.value;
    }
  return keys.back().value;
}

void FlyingItemMotion::Start(const AnimationParameters& p, engine::Vector2 from, engine::Vector2 to, std::mt19937& random) {
  params = &p;
  begin = from;
  end = to;
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  rotationCoef = unit(random);
  xCoef = unit(random);
  yCoef = unit(random);
  scaleCoef = unit(random);
  delay = unit(random) * p.beginDelayRange;
  itemTime = -delay;
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float distance = std::sqrt(dx * dx + dy * dy);
  animationTime = std::max(p.minTime, p.normalDistance > 0 ? distance / p.normalDistance * p.time : p.time);
  position = from;
}

float FlyingItemMotion::Step(float dt, engine::Vector2 e) {
  const AnimationParameters& p = *params;
  itemTime += dt;
  const float t = animationTime > 0 ? std::clamp(itemTime / animationTime, 0.0f, 1.0f) : 1.0f;
  const float sign = p.isMirrorCurve && begin.x >= end.x ? -1.0f : 1.0f;
  const float along = std::clamp(Lerp(p.moveCurveXMin.Evaluate(t), p.moveCurveXMax.Evaluate(t), std::clamp(xCoef, 0.0f, 1.0f)), 0.0f, 1.0f);
  const float side = Lerp(p.moveCurveYMin.Evaluate(t), p.moveCurveYMax.Evaluate(t), std::clamp(yCoef, 0.0f, 1.0f));
  const engine::Vector2 d{e.x - begin.x, e.y - begin.y};
  const engine::Vector2 perp{-d.y, d.x};
  position = {begin.x + d.x * along + perp.x * sign * side, begin.y + d.y * along + perp.y * sign * side};
  rotation = Lerp(p.rotationCurveMin.Evaluate(t), p.rotationCurveMax.Evaluate(t), std::clamp(rotationCoef, 0.0f, 1.0f));
  scale = p.moveCurveScaleMin.keys.empty() ? 1.0f : Lerp(p.moveCurveScaleMin.Evaluate(t), p.moveCurveScaleMax.Evaluate(t), scaleCoef);
  const float appear = p.appearTime > 0 ? std::clamp((itemTime + delay) / p.appearTime, 0.0f, 1.0f) : 1.0f;
  const float disappear = p.disappearTime > 0 ? std::clamp(remainingTime() / p.disappearTime, 0.0f, 1.0f) : 1.0f;
  alpha = std::min(appear, disappear);
  return t;
}

struct FlyingItemsAnimator::Item {
  FlyingItemMotion motion;
  engine::Weak<engine::Graphic> graphic;
  engine::RectTransform* graphicRect = nullptr;
  engine::Weak<engine::RectTransform> beginRect, endRect;
  engine::Vector2 beginSize, endSize;
  bool sized = false;
  bool follow = false;
  AlphaSetter setAlpha;
  FreeGraphic freeGraphic;
  std::function<void(float)> onMoved;
  std::function<void()> onCompleted;
  Merovint::Utils::WaitCallbackPtr disappearHolder;
  bool completed = false;
  // What was written last: unchanged values are not written again (hundreds fly at once).
  float shownAlpha = -1, shownRotation = 1e9f, shownScale = -1;
  engine::Vector2 shownPosition{1e9f, 1e9f};
};

// One batch of particles: every flight of one picture and gift type.
struct FlyingItemsAnimator::AnimatedParticlesGroup {
  std::string Key;
  std::unique_ptr<Vorl::Utils::RemoteTexture::Reference> ImgRef;
  int SortingOrder = 0;
  engine::Weak<engine::ParticleBatch> System;
  std::vector<std::unique_ptr<Item>> ParticleItems;
  float ParticleMaxSize = 50;
  float BaseParticleSize = 0;
  bool textureShown = false;
};

FlyingItemsAnimator::FlyingItemsAnimator() : _particlesBuffer(kParticlesBufferSize) {}
FlyingItemsAnimator::~FlyingItemsAnimator() = default;

FlyingItemsAnimator* FlyingItemsAnimator::instance() { return Instance().get(); }

void FlyingItemsAnimator::Awake() { Instance() = weak<FlyingItemsAnimator>(); }

void FlyingItemsAnimator::OnDestroy() {
  if (Instance().get() == this) Instance() = {};
}

const AnimationParameters* FlyingItemsAnimator::GetMoveParams(const std::string& type) const {
  for (const auto& p : animationTypesParameters)
    if (p.type == type) return &p;
  return nullptr;
}

void FlyingItemsAnimator::Animate(const std::string& transitionType, engine::Graphic* graphic, engine::RectTransform* begin,
                                  engine::RectTransform* end, AlphaSetter setAlpha, FreeGraphic freeGraphic,
                                  std::function<void(float)> onMoved, std::function<void()> onMovementCompleted,
                                  Merovint::Utils::WaitCallbackPtr disappearHolder) {
  const AnimationParameters* params = GetMoveParams(transitionType);
  if (!params || !graphic || !begin || !end) {
    Vorl::Logg::LogError("[FlyingItemsAnimator] No transition \"" + transitionType + "\" or no graphic to fly");
    if (freeGraphic && graphic) freeGraphic(graphic);
    return;
  }
  auto item = std::make_unique<Item>();
  const engine::Vector3 b = begin->position(), e = end->position();
  item->motion.Start(*params, {b.x, b.y}, {e.x, e.y}, _random);
  item->graphic = graphic->weak<engine::Graphic>();
  item->graphicRect = graphic->rectTransform();
  item->beginRect = begin->weak<engine::RectTransform>();
  item->endRect = end->weak<engine::RectTransform>();
  item->beginSize = begin->size();
  item->endSize = end->size();
  item->sized = begin != end;
  item->follow = true;
  item->setAlpha = std::move(setAlpha);
  item->freeGraphic = std::move(freeGraphic);
  item->onMoved = std::move(onMoved);
  item->onCompleted = std::move(onMovementCompleted);
  item->disappearHolder = std::move(disappearHolder);
  if (item->graphicRect) item->graphicRect->SetPosition({b.x, b.y, 0});
  _items.push_back(std::move(item));
}

void FlyingItemsAnimator::Animate(const std::string& transitionType, engine::Graphic* graphic, engine::Vector2 beginPoint,
                                  engine::Vector2 endPoint, AlphaSetter setAlpha, FreeGraphic freeGraphic,
                                  std::function<void(float)> onMoved, std::function<void()> onMovementCompleted,
                                  Merovint::Utils::WaitCallbackPtr disappearHolder) {
  const AnimationParameters* params = GetMoveParams(transitionType);
  if (!params || !graphic) {
    Vorl::Logg::LogError("[FlyingItemsAnimator] No transition \"" + transitionType + "\" or no graphic to fly");
    if (freeGraphic && graphic) freeGraphic(graphic);
    return;
  }
  auto item = std::make_unique<Item>();
  item->motion.Start(*params, beginPoint, endPoint, _random);
  item->graphic = graphic->weak<engine::Graphic>();
  item->graphicRect = graphic->rectTransform();
  item->setAlpha = std::move(setAlpha);
  item->freeGraphic = std::move(freeGraphic);
  item->onMoved = std::move(onMoved);
  item->onCompleted = std::move(onMovementCompleted);
  item->disappearHolder = std::move(disappearHolder);
  if (item->graphicRect) item->graphicRect->SetPosition({beginPoint.x, beginPoint.y, 0});
  _items.push_back(std::move(item));
}

void FlyingItemsAnimator::Free(Item& item) {
  if (engine::Graphic* g = item.graphic.get()) {
    if (item.freeGraphic) item.freeGraphic(g);
    else engine::GameObject::Destroy(g->gameObject());
  }
  item.graphic = {};
}

void FlyingItemsAnimator::Update() { Step(engine::Time::deltaTime()); }

void FlyingItemsAnimator::Step(float dt) {
  _processing = true;
  // Items started by a callback during this pass wait for the next frame.
  const size_t count = _items.size();
  for (size_t i = 0; i < count && i < _items.size(); ++i) {
    Item& item = *_items[i];
    if (item.completed) continue;
    engine::Graphic* graphic = item.graphic.get();
    if (!graphic) {
      item.completed = true;
      continue;
    }
    engine::Vector2 end = item.motion.end;
    if (item.follow)
      if (engine::RectTransform* e = item.endRect.get()) {
        const engine::Vector3 p = e->position();
        end = {p.x, p.y};
      }
    const float c = item.motion.Step(dt, end);
    if (item.graphicRect) {
      const FlyingItemMotion& m = item.motion;
      if (m.position.x != item.shownPosition.x || m.position.y != item.shownPosition.y) {
        item.graphicRect->SetPosition({m.position.x, m.position.y, 0});
        item.shownPosition = m.position;
      }
      if (m.rotation != item.shownRotation) {
        item.graphicRect->SetLocalEulerZ(m.rotation);
        item.shownRotation = m.rotation;
      }
      if (m.scale != item.shownScale) {
        item.graphicRect->SetLocalScale({m.scale, m.scale, m.scale});
        item.shownScale = m.scale;
      }
      if (item.sized) item.graphicRect->SetSize({item.beginSize.x + (item.endSize.x - item.beginSize.x) * c,
                                                 item.beginSize.y + (item.endSize.y - item.beginSize.y) * c});
    }
    if (item.setAlpha) item.setAlpha(item.motion.alpha);
    else if (item.motion.alpha != item.shownAlpha) graphic->SetAlpha(item.motion.alpha);
    item.shownAlpha = item.motion.alpha;
    if (item.onMoved) item.onMoved(c);
    if (item.motion.remainingTime() <= 0) {
      item.completed = true;
      if (auto done = std::move(item.onCompleted)) done();
      // A holder keeps the picture at its end until released.
      if (!item.disappearHolder || !item.disappearHolder->keepWaiting()) Free(item);
    }
  }
  std::erase_if(_items, [&](const std::unique_ptr<Item>& item) {
    if (!item->completed) return false;
    if (item->graphic && item->disappearHolder && item->disappearHolder->keepWaiting()) return false;
    Free(*item);
    return true;
  });
  ParticlePass(dt);
  _processing = false;
  if (_resetAfterProcessing) {
    _resetAfterProcessing = false;
    Clear();
  }
}

void FlyingItemsAnimator::Clear() {
  if (_processing) {
    _resetAfterProcessing = true;
    return;
  }
  for (auto& item : _items) Free(*item);
  _items.clear();
  auto groups = std::move(_particleGroups);
  _particleGroups.clear();
  for (auto& entry : groups) DestroyParticleGroup(std::move(entry.second));
}

void FlyingItemsAnimator::AnimateWithParticles(const std::string& imageUrl, engine::GameObject* container,
                                               GiftAnimationType giftAnimationType, const std::string& transitionType,
                                               engine::RectTransform* begin, engine::RectTransform* end,
                                               std::function<void(float)> onMoved, std::function<void()> onMovementCompleted,
                                               Merovint::Utils::WaitCallbackPtr) {
  const AnimationParameters* params = GetMoveParams(transitionType);
  if (!params || !begin || !end) {
    Vorl::Logg::LogError("[FlyingItemsAnimator] No transition \"" + transitionType + "\" or no place to fly between");
    return;
  }
  auto item = std::make_unique<Item>();
  const engine::Vector3 b = begin->position(), e = end->position();
  item->motion.Start(*params, {b.x, b.y}, {e.x, e.y}, _random);
  item->endRect = end->weak<engine::RectTransform>();
  item->follow = true;
  item->onMoved = std::move(onMoved);
  item->onCompleted = std::move(onMovementCompleted);
  StartParticleItem(imageUrl, container, giftAnimationType, *params, std::move(item));
}

void FlyingItemsAnimator::AnimateWithParticles(const std::string& imageUrl, engine::GameObject* container,
                                               GiftAnimationType giftAnimationType, const std::string& transitionType,
                                               engine::Vector2 beginPoint, engine::Vector2 endPoint,
                                               std::function<void(float)> onMoved, std::function<void()> onMovementCompleted,
                                               Merovint::Utils::WaitCallbackPtr) {
  const AnimationParameters* params = GetMoveParams(transitionType);
  if (!params) {
    Vorl::Logg::LogError("[FlyingItemsAnimator] No transition \"" + transitionType + "\"");
    return;
  }
  auto item = std::make_unique<Item>();
  item->motion.Start(*params, beginPoint, endPoint, _random);
  item->onMoved = std::move(onMoved);
  item->onCompleted = std::move(onMovementCompleted);
  StartParticleItem(imageUrl, container, giftAnimationType, *params, std::move(item));
}

void FlyingItemsAnimator::StartParticleItem(const std::string& imageUrl, engine::GameObject* container, GiftAnimationType type,
                                            const AnimationParameters& params, std::unique_ptr<Item> item) {
  const std::string key = std::string(GiftAnimationTypeName(type)) + imageUrl;
  for (auto& entry : _particleGroups)
    if (entry.first == key) {
      // A live batch stays under the container it was made for.
      entry.second->ParticleItems.push_back(std::move(item));
      return;
    }
  if (!container) container = gameObject();
  auto group = GetParticleGroupInstance(container, imageUrl, params);
  if (!group) return;
  group->Key = key;
  SetupParticlesGroup(*group, container, params);
  group->ParticleItems.push_back(std::move(item));
  _particleGroups.emplace_back(key, std::move(group));
}

std::unique_ptr<FlyingItemsAnimator::AnimatedParticlesGroup> FlyingItemsAnimator::GetParticleGroupInstance(
    engine::GameObject* container, const std::string& imageUrl, const AnimationParameters& params) {
  // Batches destroyed with their scene are dropped before reuse.
  std::erase_if(_particlesGroupsPool, [](const std::unique_ptr<AnimatedParticlesGroup>& g) { return !g || !g->System; });
  std::unique_ptr<AnimatedParticlesGroup> group;
  if (!_particlesGroupsPool.empty()) {
    group = std::move(_particlesGroupsPool.back());
    _particlesGroupsPool.pop_back();
    engine::GameObject* object = group->System->gameObject();
    if (auto* rt = object->GetComponent<engine::RectTransform>()) rt->SetParent(container, false);
    else object->SetParent(container);
    object->SetActive(true);
  } else {
    engine::GameObject* object = particlesTemplate ? engine::Instantiate(particlesTemplate, container)
                                                   : engine::GameObject::Create("Particles", container);
    if (!object) return nullptr;
    object->SetActive(true);
    auto* rt = object->GetComponent<engine::RectTransform>();
    if (!rt) rt = object->AddComponent<engine::RectTransform>();
    rt->SetLocalScale({1, 1, 1});
    auto* batch = object->GetComponent<engine::ParticleBatch>();
    if (!batch) batch = object->AddComponent<engine::ParticleBatch>();
    group = std::make_unique<AnimatedParticlesGroup>();
    group->System = batch->weak<engine::ParticleBatch>();
    group->ParticleMaxSize = params.particleImagesMaxSize;
    group->SortingOrder = batch->sortingOrder();
  }
  group->ImgRef = Vorl::Utils::RemoteTexture::GetTexture(imageUrl, group->System->gameObject());
  group->textureShown = false;
  return group;
}

void FlyingItemsAnimator::SetupParticlesGroup(AnimatedParticlesGroup& group, engine::GameObject* container,
                                              const AnimationParameters& params) {
  engine::ParticleBatch* batch = group.System.get();
  auto* containerRect = container->GetComponent<engine::RectTransform>();
  auto* ownRect = gameObject()->GetComponent<engine::RectTransform>();
  const int containerLayer = containerRect ? containerRect->layer() : 0;
  if (auto* rt = batch->gameObject()->GetComponent<engine::RectTransform>()) rt->SetLayer(containerLayer);
  batch->SetSortingLayerName(containerLayer == (ownRect ? ownRect->layer() : 0) ? "Effects" : "GameField");
  int maxOrder = 15;
  if (!_particleGroups.empty()) {
    maxOrder = _particleGroups.front().second->SortingOrder;
    for (const auto& entry : _particleGroups) maxOrder = std::max(maxOrder, entry.second->SortingOrder);
  }
  group.SortingOrder = maxOrder + 1;
  batch->SetSortingOrder(group.SortingOrder);
  batch->startLifetime = params.time + safeDestroyDelay;
}

bool FlyingItemsAnimator::UpdateParticleGroup(AnimatedParticlesGroup& group, float dt) {
  engine::ParticleBatch* batch = group.System.get();
  if (!group.textureShown) {
    // The picture arrived: its longer side becomes the batch's particle size at scale 1.
    const auto texture = group.ImgRef->texture();
    if (texture && texture->width() > 0 && texture->height() > 0) {
      group.BaseParticleSize = group.ParticleMaxSize;
      batch->SetTexture(texture);
    }
    group.textureShown = true;
  }
  std::erase_if(group.ParticleItems, [](const std::unique_ptr<Item>& item) { return item->completed; });
  for (auto& item : group.ParticleItems) {
    engine::Vector2 end = item->motion.end;
    if (item->follow)
      if (engine::RectTransform* e = item->endRect.get()) {
        const engine::Vector3 p = e->position();
        end = {p.x, p.y};
      }
    item->motion.Step(dt, end);
    if (item->motion.remainingTime() <= 0) {
      item->completed = true;
      if (auto done = std::move(item->onCompleted)) done();
    }
  }
  const int n = static_cast<int>(group.ParticleItems.size());
  if (batch->particleCount() < n) batch->Emit(n - batch->particleCount());
  const int live = batch->GetParticles(_particlesBuffer);
  bool changed = false;
  int used = 0;
  for (int i = 0; i < static_cast<int>(_particlesBuffer.size()); ++i) {
    engine::Particle& particle = _particlesBuffer[static_cast<size_t>(i)];
    const bool wasAlive = i < live && particle.remainingLifetime > 0;
    if (i < n) {
      Item& item = *group.ParticleItems[static_cast<size_t>(i)];
      const FlyingItemMotion& m = item.motion;
      particle.position = {m.position.x, m.position.y, static_cast<float>(i) * 0.001f};
      particle.rotation = m.rotation;
      particle.startSize = m.scale * group.BaseParticleSize;
      particle.remainingLifetime = m.remainingTime() + static_cast<float>(i);
      particle.color = engine::Color(1, 1, 1, static_cast<float>(static_cast<int>(m.alpha * 255) & 0xff) / 255.0f);
      if (item.onMoved) item.onMoved(std::clamp(m.itemTime / std::max(m.animationTime, 1e-6f), 0.0f, 1.0f));
      changed = true;
      used = i + 1;
    } else {
      if (!wasAlive) break;
      particle.remainingLifetime = 0;
      changed = true;
      used = i + 1;
    }
  }
  if (changed) batch->SetParticles(_particlesBuffer, used);
  return true;
}

void FlyingItemsAnimator::ParticlePass(float dt) {
  std::vector<std::string> toDelete;
  const size_t count = _particleGroups.size();
  for (size_t i = 0; i < count && i < _particleGroups.size(); ++i) {
    AnimatedParticlesGroup& group = *_particleGroups[i].second;
    engine::ParticleBatch* batch = group.System.get();
    const bool usable = !group.ParticleItems.empty() && batch && batch->gameObject()->activeInHierarchy() && group.ImgRef &&
                        !group.ImgRef->isFailed();
    if (!usable) {
      toDelete.push_back(_particleGroups[i].first);
      continue;
    }
    if (group.ImgRef->isReady()) UpdateParticleGroup(group, dt);
  }
  for (const std::string& key : toDelete) {
    auto it = std::find_if(_particleGroups.begin(), _particleGroups.end(), [&](const auto& e) { return e.first == key; });
    if (it == _particleGroups.end()) continue;
    auto group = std::move(it->second);
    _particleGroups.erase(it);
    DestroyParticleGroup(std::move(group));
  }
}

void FlyingItemsAnimator::DestroyParticleGroup(std::unique_ptr<AnimatedParticlesGroup> group) {
  if (!group) return;
  engine::ParticleBatch* batch = group->System.get();
  if (batch) {
    batch->SetTexture(nullptr);
    batch->Clear();
  }
  group->ImgRef.reset();
  // Items leave without their completion callbacks: a pooled batch starts empty.
  group->ParticleItems.clear();
  if (!batch) return;
  // The pool holds at most MaxPoolSize batches; one more is destroyed.
  if (static_cast<int>(_particlesGroupsPool.size()) >= MaxPoolSize) {
    engine::GameObject::Destroy(batch->gameObject());
    return;
  }
  engine::GameObject* object = batch->gameObject();
  if (auto* rt = object->GetComponent<engine::RectTransform>()) rt->SetParent(gameObject(), true);
  else object->SetParent(gameObject());
  object->SetActive(false);
  _particlesGroupsPool.push_back(std::move(group));
}

std::vector<FlyingItemsAnimator::GroupInfo> FlyingItemsAnimator::particleGroups() const {
  std::vector<GroupInfo> out;
  for (const auto& entry : _particleGroups)
    out.push_back({entry.first, entry.second->SortingOrder, static_cast<int>(entry.second->ParticleItems.size()),
                   entry.second->System.get()});
  return out;
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::FlyingItemsAnimator>("FlyingItemsAnimator");
  return true;
}();
}  // namespace
