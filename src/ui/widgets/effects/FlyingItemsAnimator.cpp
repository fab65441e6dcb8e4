/*
 * Moves pictures along named transitions in two ways: as separate graphics, or as particles in a
 * batch shared by flights with the same picture and gift type. Step drives both, graphics first
 * and then batches. A landed graphic passes from the current list, through the freeing list if a
 * holder keeps it, to the completed list, where it stays for a grace time. An idle batch goes to a
 * pool and is taken out again for another picture, with its generation number telling the uses
 * apart. Callbacks may start flights or ask for a reset during a step, so lists are walked by
 * index and clearing is put off to the step's end.
 */
#include "ui/widgets/effects/FlyingItemsAnimator.h"

#include <algorithm>
#include <exception>

#include "core/utils/log/Logg.h"
#include "core/utils/images/RemoteTexture.h"
#include "engine/loop/Time.h"
#include "engine/media/Texture.h"
#include "engine/ui/ParticleBatch.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"

namespace Vorl::Widgets {

// Shared by the active list or the pool, while texture waits hold it only weakly. Each item is
// built with a raw pointer to its group, which holds because the group owns the items.
struct AnimatedParticlesGroup {
  std::string Key;
  std::unique_ptr<Vorl::Utils::RemoteTexture::Reference> ImgRef;
  int SortingOrder = 0;
  // The emitter and its renderer in one.
  engine::Weak<engine::ParticleBatch> System;
  // Item i is drawn by particle i of the batch, so removing an item shifts the later ones to other
  // particles.
  std::vector<std::unique_ptr<ParticleFlyingItem>> ParticleItems;
  float ParticleMaxSize = 50;
  // The particle size at scale 1; 0 until the picture is there.
  float BaseParticleSize = 0;
  // Counts the group's uses, so a texture wait of an earlier use ends without effect.
  int generation = 0;
};

namespace {
engine::Weak<FlyingItemsAnimator>& Instance() {
  // A weak handle, so instance() gives null once the animator is gone.
  static engine::Weak<FlyingItemsAnimator> instance;
  return instance;
}

engine::Vector3 Flat(engine::Vector3 p) { return {p.x, p.y, 0}; }

// Once the picture is there, its longer side at the group's maximum becomes the particle size.
void ApplyTexture(AnimatedParticlesGroup& group) {
  engine::ParticleBatch* batch = group.System.get();
  if (!batch || !group.ImgRef || group.ImgRef->isFailed() || !group.ImgRef->isReady()) return;
  // Both the texture wait and the frame step call this; whichever comes first with a usable
  // picture sets the size, and later calls stop here.
  if (group.BaseParticleSize > 0) return;
  const auto texture = group.ImgRef->texture();
  // A picture without an area leaves the size at 0, so a later step tries again.
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
  group.BaseParticleSize = group.ParticleMaxSize;
  batch->SetTexture(texture);
}
}  // namespace

// The name is the first part of a batch's key, so two types must not share one, or their flights
// would land in the same batch. A value outside the enum reads as "RegularGift".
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

// One buffer of kParticlesBufferSize particles is allocated here and reused for each batch in
// turn.
FlyingItemsAnimator::FlyingItemsAnimator() : _particlesBuffer(kParticlesBufferSize) {}
FlyingItemsAnimator::~FlyingItemsAnimator() = default;

FlyingItemsAnimator* FlyingItemsAnimator::instance() { return Instance().get(); }

// The animator created last becomes the one that instance() returns.
void FlyingItemsAnimator::OnCreated() { Instance() = weak<FlyingItemsAnimator>(); }

std::vector<AnimationParameters> FlyingItemsAnimator::DefaultTransitions() {
  // An arc: ahead fast, slowing at the end, bent to one side by up to `bend` of the distance.
  auto arc = [](std::string type, float time, float bend, float beginDelay) {
    AnimationParameters p;
    p.type = std::move(type);
    p.time = time;
    // The shortest time follows the full one: 0.8 s for "regular" gives 0.48 s.
    p.minTime = time * 0.6f;
    p.normalDistance = 500;
    p.beginDelayRange = beginDelay;
    p.moveCurveXMin = Curve{{{0, 0}, {0.6f, 0.75f}, {1, 1}}};
    p.moveCurveXMax = Curve{{{0, 0}, {0.5f, 0.85f}, {1, 1}}};
    // The two Y curves mirror each other, so a bend of 0.15 puts the middle of the path anywhere
    // from -0.15 to 0.15, and both ends stay on the straight line.
    p.moveCurveYMin = Curve{{{0, 0}, {0.5f, -bend}, {1, 0}}};
    p.moveCurveYMax = Curve{{{0, 0}, {0.5f, bend}, {1, 0}}};
    p.rotationCurveMin = Curve::Linear(0, -20);
    p.rotationCurveMax = Curve::Linear(0, 20);
    p.moveCurveScaleMin = Curve{{{0, 0.9f}, {0.5f, 1.15f}, {1, 0.8f}}};
    p.moveCurveScaleMax = Curve{{{0, 1.0f}, {0.5f, 1.3f}, {1, 0.9f}}};
    p.disappearTime = 0.08f;
    return p;
  };
  std::vector<AnimationParameters> all{
      arc("regular", 0.8f, 0.15f, 0.2f),       arc("slow", 1.4f, 0.15f, 0.2f),
      arc("animatedVorlGift", 1.2f, 0.1f, 0.1f), arc("randomOffset", 0.9f, 0.35f, 0.3f),
      arc("randomOffsetSlower", 1.3f, 0.35f, 0.3f), arc("randomOffsetCollections", 1.1f, 0.3f, 0.4f),
      arc("product", 0.8f, 0.2f, 0.15f),
  };
  // A big picture that swells where it appears before it flies.
  AnimationParameters big = arc("bigAppear", 1.2f, 0.1f, 0);
  // The X curve stays at 0 for the first 35% of the flight, which is 0.42 s of the full 1.2 s. The
  // scale peaks at 1.6 within that pause, at 20%. Equal minimum and maximum curves leave no spread
  // in either.
  big.moveCurveXMin = big.moveCurveXMax = Curve{{{0, 0}, {0.35f, 0}, {1, 1}}};
  big.moveCurveScaleMin = big.moveCurveScaleMax = Curve{{{0, 0.2f}, {0.2f, 1.6f}, {0.35f, 1.4f}, {1, 0.8f}}};
  all.push_back(big);
  return all;
}

void FlyingItemsAnimator::OnDestroying() {
  // Clears the handle only if it still points here, so that destroying an older animator does not
  // unregister a newer one.
  if (Instance().get() == this) Instance() = {};
}

// Configured transitions win over built-in ones of the same name, and the first match counts. The
// pointer leads into the vector itself, so it must not be kept across a change to
// animationTypesParameters. An unknown name gives null.
const AnimationParameters* FlyingItemsAnimator::GetMoveParams(const std::string& type) const {
  for (const auto& p : animationTypesParameters)
    if (p.type == type) return &p;
  // A type the configuration lacks flies on the built-in one of that name.
  static const std::vector<AnimationParameters> defaults = DefaultTransitions();
  for (const auto& p : defaults)
    if (p.type == type) return &p;
  return nullptr;
}

// ---- Graphic items

void FlyingItemsAnimator::Animate(const std::string& transitionType, engine::Graphic* graphic, engine::RectTransform* begin,
                                  engine::RectTransform* end, AlphaSetter setAlphaFunc, FreeGraphic freeGraphicFunc,
                                  std::function<void(float)> onMoved, std::function<void()> onMovementCompleted,
                                  Merovint::Utils::WaitCallbackPtr disappearHolder) {
  // A missing end is treated like an unknown transition: null parameters send StartGraphicItem
  // down its fallback path.
  const AnimationParameters* params = begin && end ? GetMoveParams(transitionType) : nullptr;
  BaseFlyingItem::Places places;
  if (params) places = {begin, end, Flat(begin->position()), Flat(end->position()), true};
  StartGraphicItem(params, transitionType, graphic, places, std::move(setAlphaFunc), std::move(freeGraphicFunc), std::move(onMoved),
                   std::move(onMovementCompleted), std::move(disappearHolder));
}

void FlyingItemsAnimator::Animate(const std::string& transitionType, engine::Graphic* graphic, engine::Vector2 beginPoint,
                                  engine::Vector2 endPoint, AlphaSetter setAlphaFunc, FreeGraphic freeGraphicFunc,
                                  std::function<void(float)> onMoved, std::function<void()> onMovementCompleted,
                                  Merovint::Utils::WaitCallbackPtr disappearHolder) {
  const AnimationParameters* params = GetMoveParams(transitionType);
  engine::RectTransform* own = graphic ? graphic->rectTransform() : nullptr;
  // The picture's own rectangle at both ends: its size does not change.
  BaseFlyingItem::Places places{own, own, {beginPoint.x, beginPoint.y, 0}, {endPoint.x, endPoint.y, 0}, false};
  StartGraphicItem(params, transitionType, graphic, places, std::move(setAlphaFunc), std::move(freeGraphicFunc), std::move(onMoved),
                   std::move(onMovementCompleted), std::move(disappearHolder));
}

void FlyingItemsAnimator::StartGraphicItem(const AnimationParameters* params, const std::string& transitionType,
                                           engine::Graphic* graphic, const BaseFlyingItem::Places& places, AlphaSetter setAlphaFunc,
                                           FreeGraphic freeGraphicFunc, std::function<void(float)> onMoved,
                                           std::function<void()> onMovementCompleted,
                                           Merovint::Utils::WaitCallbackPtr disappearHolder) {
  if (!params || !graphic) {
    // Nothing can fly: the picture goes back and the landing still happens, so what the flight
    // carried is not lost and nobody waits for it for ever.
    Vorl::Logg::LogError("[FlyingItemsAnimator] No transition \"" + transitionType + "\" or nothing to fly");
    if (graphic) {
      if (freeGraphicFunc) freeGraphicFunc(graphic);
      else engine::SceneObject::Destroy(graphic->sceneObject());
    }
    if (onMovementCompleted) onMovementCompleted();
    return;
  }
  auto item = std::make_unique<GraphicFlyingItem>(places, *params, std::move(onMoved), std::move(onMovementCompleted), _random, graphic,
                                                  std::move(setAlphaFunc), std::move(freeGraphicFunc));
  item->disappearHolder = std::move(disappearHolder);
  // The item first moves in the next step or, when a callback started it during the graphics walk,
  // later in that same walk.
  _currentAnimatingItems.push_back(std::move(item));
}

// Takes a landed graphic out of flight. Without a holder, or with one already released, it is
// freed at once; otherwise a routine frees it later. The raw pointer stays valid because moving
// the unique_ptr does not move the item.
void FlyingItemsAnimator::FreeAnimatingItem(std::unique_ptr<GraphicFlyingItem> item) {
  GraphicFlyingItem* raw = item.get();
  if (!raw->disappearHolder || !raw->disappearHolder->keepWaiting()) {
    _completedAnimatingItems.push_back(std::move(item));
    raw->Free();
    return;
  }
  // It stays where it ended, with its last opacity, until the holder is released.
  _freeingItems.push_back(std::move(item));
  raw->freeRoutine = StartRoutine(WaitForHolder(raw));
}

engine::Routine FlyingItemsAnimator::WaitForHolder(GraphicFlyingItem* item) {
  co_await engine::WaitFor(*item->disappearHolder);
  Complete(item);
}

void FlyingItemsAnimator::Complete(GraphicFlyingItem* item) {
  // Looks the item up by address only, so a pointer that is no longer listed is never
  // dereferenced.
  auto it = std::find_if(_freeingItems.begin(), _freeingItems.end(), [item](const auto& p) { return p.get() == item; });
  if (it == _freeingItems.end()) return;
  std::unique_ptr<GraphicFlyingItem> owned = std::move(*it);
  _freeingItems.erase(it);
  // This runs inside that very routine, so its handle is dropped and Step will not try to stop it
  // later.
  owned->freeRoutine = {};
  owned->Free();
  _completedAnimatingItems.push_back(std::move(owned));
}

// ---- Particle items

void FlyingItemsAnimator::AnimateWithParticles(const std::string& imageUrl, engine::SceneObject* container,
                                               GiftAnimationType giftAnimationType, const std::string& transitionType,
                                               engine::RectTransform* begin, engine::RectTransform* end,
                                               std::function<void(float)> onMoved, std::function<void()> onMovementCompleted,
                                               Merovint::Utils::WaitCallbackPtr) {
  if (!begin || !end) {
    Vorl::Logg::LogError("[FlyingItemsAnimator] No place to fly between");
    return;
  }
  StartParticleItem(imageUrl, container, giftAnimationType, transitionType,
                    {begin, end, Flat(begin->position()), Flat(end->position()), true}, std::move(onMoved),
                    std::move(onMovementCompleted));
}

void FlyingItemsAnimator::AnimateWithParticles(const std::string& imageUrl, engine::SceneObject* container,
                                               GiftAnimationType giftAnimationType, const std::string& transitionType,
                                               engine::Vector2 beginPoint, engine::Vector2 endPoint,
                                               std::function<void(float)> onMoved, std::function<void()> onMovementCompleted,
                                               Merovint::Utils::WaitCallbackPtr) {
  StartParticleItem(imageUrl, container, giftAnimationType, transitionType,
                    {nullptr, nullptr, {beginPoint.x, beginPoint.y, 0}, {endPoint.x, endPoint.y, 0}, false}, std::move(onMoved),
                    std::move(onMovementCompleted));
}

void FlyingItemsAnimator::StartParticleItem(const std::string& imageUrl, engine::SceneObject* container, GiftAnimationType type,
                                            const std::string& transitionType, const BaseFlyingItem::Places& places,
                                            std::function<void(float)> onMoved, std::function<void()> onMovementCompleted) {
  const AnimationParameters* params = GetMoveParams(transitionType);
  if (!params) {
    Vorl::Logg::LogError("[FlyingItemsAnimator] No transition \"" + transitionType + "\"");
    return;
  }
  // The same picture under two gift types gives two keys and so two batches.
  const std::string key = std::string(GiftAnimationTypeName(type)) + imageUrl;
  GroupPtr group;
  for (auto& entry : _particleGroups)
    if (entry.first == key) group = entry.second;  // a live batch stays under the container it was made for
  // Without a container the batch goes under the animator's own object.
  if (!group) group = GetParticleGroup(imageUrl, container ? container : sceneObject(), type, *params);
  if (!group) return;
  group->ParticleItems.push_back(std::make_unique<ParticleFlyingItem>(places, *params, std::move(onMoved),
                                                                      std::move(onMovementCompleted), _random, group.get()));
}

FlyingItemsAnimator::GroupPtr FlyingItemsAnimator::GetParticleGroup(const std::string& imageUrl, engine::SceneObject* container,
                                                                    GiftAnimationType type, const AnimationParameters& parameters) {
  // The order matters: the group gets its sorting order before it joins _particleGroups, so that
  // MaxSortingOrder does not count the value left from an earlier use.
  GroupPtr group = GetParticleGroupInstance(container, imageUrl, type, parameters);
  if (!group) return nullptr;
  SetupParticlesGroup(*group, container, parameters);
  _particleGroups.emplace_back(group->Key, group);
  StartRoutine(WaitForTexture(group, group->generation));
  return group;
}

// Walks from the back, so an erase shifts only entries already checked.
void FlyingItemsAnimator::RemoveDeletedGroups() {
  // Batches destroyed with their scene are dropped before reuse.
  for (size_t i = _particlesGroupsPool.size(); i-- > 0;)
    if (!_particlesGroupsPool[i] || !_particlesGroupsPool[i]->System) _particlesGroupsPool.erase(_particlesGroupsPool.begin() + static_cast<long>(i));
}

FlyingItemsAnimator::GroupPtr FlyingItemsAnimator::GetParticleGroupInstance(engine::SceneObject* container, const std::string& imageUrl,
                                                                            GiftAnimationType type,
                                                                            const AnimationParameters& parameters) {
  // Must come before the pool is used: afterwards each pooled group has a live batch, so System
  // can be followed below without a check.
  RemoveDeletedGroups();
  if (_particlesGroupsPool.empty()) return CreateParticleGroup(imageUrl, container, type, parameters);
  // The batch put away last is reused first.
  GroupPtr group = std::move(_particlesGroupsPool.back());
  _particlesGroupsPool.pop_back();
  engine::SceneObject* object = group->System->sceneObject();
  if (auto* rt = object->FindComponent<engine::RectTransform>()) rt->SetParent(container, false);
  else object->SetParent(container);
  object->SetActive(true);
  group->ImgRef = Vorl::Utils::RemoteTexture::GetTexture(imageUrl, object);
  group->Key = std::string(GiftAnimationTypeName(type)) + imageUrl;
  // A size of 0 makes ApplyTexture accept the new picture; the old value would make it return
  // early.
  group->BaseParticleSize = 0;
  // Ends any texture wait begun for an earlier use of this group.
  ++group->generation;
  return group;
}

FlyingItemsAnimator::GroupPtr FlyingItemsAnimator::CreateParticleGroup(const std::string& imageUrl, engine::SceneObject* container,
                                                                       GiftAnimationType type, const AnimationParameters& parameters) {
  // Works with or without a template: the rectangle and the batch are added below only if the
  // object lacks them.
  engine::SceneObject* object = particlesTemplate ? engine::Instantiate(particlesTemplate, container)
                                                 : engine::SceneObject::Create("Particles", container);
  if (!object) return nullptr;
  object->SetActive(true);
  auto* rt = object->FindComponent<engine::RectTransform>();
  if (!rt) rt = object->MakeComponent<engine::RectTransform>();
  rt->SetLocalScale({1, 1, 1});
  auto* batch = object->FindComponent<engine::ParticleBatch>();
  if (!batch) batch = object->MakeComponent<engine::ParticleBatch>();
  auto group = std::make_shared<AnimatedParticlesGroup>();
  group->Key = std::string(GiftAnimationTypeName(type)) + imageUrl;
  group->System = batch->weak<engine::ParticleBatch>();
  group->ImgRef = Vorl::Utils::RemoteTexture::GetTexture(imageUrl, object);
  group->ParticleMaxSize = parameters.particleImagesMaxSize;
  group->SortingOrder = batch->sortingOrder();
  return group;
}

int FlyingItemsAnimator::MaxSortingOrder() const {
  // The base of 15 puts the first batch at 16 and the next at 17. If 16 is put away while 17 still
  // flies, the next gets 18; once none are left, numbering starts at 16 again.
  if (_particleGroups.empty()) return 15;
  int order = _particleGroups.front().second->SortingOrder;
  for (const auto& entry : _particleGroups) order = std::max(order, entry.second->SortingOrder);
  return order;
}

void FlyingItemsAnimator::SetupParticlesGroup(AnimatedParticlesGroup& group, engine::SceneObject* container,
                                              const AnimationParameters& parameters) {
  engine::ParticleBatch* batch = group.System.get();
  auto* containerRect = container->FindComponent<engine::RectTransform>();
  auto* ownRect = sceneObject()->FindComponent<engine::RectTransform>();
  const int containerLayer = containerRect ? containerRect->layer() : 0;
  if (auto* rt = batch->sceneObject()->FindComponent<engine::RectTransform>()) rt->SetLayer(containerLayer);
  // A container on the animator's own layer draws in "Effects", one on another layer in
  // "GameField". A missing rectangle counts as layer 0 on either side.
  batch->SetSortingLayerName(containerLayer == (ownRect ? ownRect->layer() : 0) ? "Effects" : "GameField");
  group.SortingOrder = MaxSortingOrder() + 1;
  batch->SetSortingOrder(group.SortingOrder);
  // Particles are emitted to outlast their flight: a time of 0.8 s with the default delay of 5 s
  // gives 5.8 s.
  batch->startLifetime = parameters.time + safeDestroyDelay;
}

// Holds the group weakly, so a waiting routine does not keep a discarded group alive. The wait
// also ends when the group is gone, has been given to another picture or has lost its image
// reference.
engine::Routine FlyingItemsAnimator::WaitForTexture(std::weak_ptr<AnimatedParticlesGroup> group, int generation) {
  auto settled = [group, generation] {
    GroupPtr g = group.lock();
    return !g || g->generation != generation || !g->ImgRef || !g->ImgRef->keepWaiting();
  };
  co_await engine::WaitUntil(settled);
  // The wait can end for any of those reasons, so the group and its generation are checked again
  // before the texture is applied.
  GroupPtr g = group.lock();
  if (!g || g->generation != generation) co_return;
  ApplyTexture(*g);
}

// ---- The frame step

void FlyingItemsAnimator::Update() { Step(engine::Time::deltaTime()); }

void FlyingItemsAnimator::Step(float dt) {
  // While this is set, Reset and Clear only leave a request, which keeps the lists below intact
  // during callbacks.
  _itemsProcessingNow = true;
  for (size_t i = 0; i < _completedAnimatingItems.size();) {
    GraphicFlyingItem& item = *_completedAnimatingItems[i];
    item.AdvanceTime(dt);
    // Freed items are kept for the grace time: with a move time of 0.8 s and a delay of 5 s, one
    // is dropped once its own time passes 5.8 s. The completed list is walked before the flights,
    // so an item landing in this step is first looked at here in the next.
    if (item.itemTime() > item.moveTime() + safeDestroyDelay) {
      if (!item.freeRoutine.empty()) StopRoutine(item.freeRoutine);
      item.Free();
      _completedAnimatingItems.erase(_completedAnimatingItems.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  try {
    // By index: a callback may start new flights, which join this pass.
    for (size_t i = 0; i < _currentAnimatingItems.size();) {
      // The reference survives callbacks that add flights: the vector may reallocate its pointers,
      // but the item itself stays where it is.
      GraphicFlyingItem& item = *_currentAnimatingItems[i];
      item.Update(dt);
      // A picture destroyed by its owner keeps its timing, so its landing still comes.
      if (engine::Graphic* graphic = item.Graphic()) item.ApplyTo(graphic);
      if (item._remainingTime() <= 0) {
        // Taken out of the list before it is freed, so the list is already consistent whatever the
        // freeing calls. The index stays, because the next item has moved into this place.
        std::unique_ptr<GraphicFlyingItem> done = std::move(_currentAnimatingItems[i]);
        _currentAnimatingItems.erase(_currentAnimatingItems.begin() + static_cast<long>(i));
        FreeAnimatingItem(std::move(done));
      } else {
        ++i;
      }
    }
  } catch (const std::exception& e) {
    // An exception ends only this walk: the particles still move in this step, and the graphics
    // not reached wait for the next one.
    Vorl::Logg::LogError(std::string("[FlyingItemsAnimator] ") + e.what());
  }
  ParticlePass(dt);
  // Must be cleared before the delayed Clear, which would otherwise only ask for itself again.
  _itemsProcessingNow = false;
  if (_needResetAfterProcessing) {
    _needResetAfterProcessing = false;
    Clear();
  }
}

void FlyingItemsAnimator::ParticlePass(float dt) {
  // Walked by index because a landing callback may start a flight that adds a group. For the same
  // reason unusable groups are only noted here and removed after the walk.
  for (size_t i = 0; i < _particleGroups.size(); ++i) {
    AnimatedParticlesGroup& group = *_particleGroups[i].second;
    engine::ParticleBatch* batch = group.System.get();
    const bool usable = !group.ParticleItems.empty() && batch && batch->sceneObject()->isActiveInTree() && group.ImgRef &&
                        !group.ImgRef->isFailed();
    // A group is put away when it has no items, its batch is destroyed or hidden, or its picture
    // failed. While the picture is still loading neither branch applies, so its flights stand
    // still and lose no time.
    if (!usable) _toDeleteGroups.push_back(_particleGroups[i].first);
    else if (group.ImgRef->isReady()) UpdateParticleGroup(group, dt);
  }
  for (const std::string& key : _toDeleteGroups) {
    // Looked up again by key, since positions shift as earlier groups are erased.
    auto it = std::find_if(_particleGroups.begin(), _particleGroups.end(), [&](const auto& e) { return e.first == key; });
    if (it == _particleGroups.end()) continue;
    GroupPtr group = std::move(it->second);
    _particleGroups.erase(it);
    DestroyParticleGroup(std::move(group));
  }
  _toDeleteGroups.clear();
}

void FlyingItemsAnimator::UpdateParticleGroup(AnimatedParticlesGroup& group, float dt) {
  engine::ParticleBatch* batch = group.System.get();
  ApplyTexture(group);
  // Items leave in the step after their landing.
  std::erase_if(group.ParticleItems, [](const auto& item) { return item->completed(); });
  // By index, because a callback may add a flight to this same group. The count is taken after the
  // loop, so that flight gets a particle in this step too.
  for (size_t i = 0; i < group.ParticleItems.size(); ++i) group.ParticleItems[i]->Update(dt);
  const int n = static_cast<int>(group.ParticleItems.size());
  // Only the shortfall is emitted: 5 items with 3 live particles add 2.
  if (batch->particleCount() < n) batch->Emit(n - batch->particleCount());
  const int live = batch->GetParticles(_particlesBuffer);
  bool changed = false;
  int used = 0;
  for (int i = 0; i < static_cast<int>(_particlesBuffer.size()); ++i) {
    engine::Particle& particle = _particlesBuffer[static_cast<size_t>(i)];
    // Entries at or past live are leftovers in the shared buffer from another batch or step, so
    // their lifetime is not trusted.
    const bool wasAlive = i < live && particle.remainingLifetime > 0;
    if (i < n) {
      group.ParticleItems[static_cast<size_t>(i)]->ApplyTo(particle, i, group.BaseParticleSize);
    } else {
      if (!wasAlive) break;
      // Surplus particles are ended by hand. With 2 items and 3 live particles, 0 and 1 follow
      // their items, 2 gets a lifetime of 0, the loop stops at 3 and three entries are written
      // back.
      particle.remainingLifetime = 0;
    }
    changed = true;
    used = i + 1;
  }
  if (changed) batch->SetParticles(_particlesBuffer, used);
}

// Empties a group and pools it if its batch still exists and there is room; otherwise the last
// reference goes and the group with it. Callers take it out of _particleGroups first.
void FlyingItemsAnimator::DestroyParticleGroup(GroupPtr group) {
  if (!group) return;
  engine::ParticleBatch* batch = group->System.get();
  if (batch) {
    batch->SetTexture(nullptr);
    batch->Clear();
  }
  group->ImgRef.reset();
  group->BaseParticleSize = 0;
  // Makes a texture wait still running for this use end without touching the pooled batch.
  ++group->generation;
  // Items leave without their completion callbacks: a pooled batch starts empty.
  group->ParticleItems.clear();
  if (!batch) return;
  // The pool holds at most MaxPoolSize batches; one more is destroyed.
  if (static_cast<int>(_particlesGroupsPool.size()) >= MaxPoolSize) {
    engine::SceneObject::Destroy(batch->sceneObject());
    return;
  }
  engine::SceneObject* object = batch->sceneObject();
  // Moved under the animator, so a pooled batch does not go down with the container it last flew
  // in.
  if (auto* rt = object->FindComponent<engine::RectTransform>()) rt->SetParent(sceneObject(), true);
  else object->SetParent(sceneObject());
  object->SetActive(false);
  _particlesGroupsPool.push_back(std::move(group));
}

void FlyingItemsAnimator::Reset() {
  if (_itemsProcessingNow) {
    _needResetAfterProcessing = true;
    return;
  }
  Clear();
}

void FlyingItemsAnimator::Clear() {
  if (_itemsProcessingNow) {
    _needResetAfterProcessing = true;
    return;
  }
  // The lists are moved to locals and emptied first, so flights started while the old ones are
  // freed go into fresh lists and are not cleared with them.
  auto items = std::move(_currentAnimatingItems);
  _currentAnimatingItems.clear();
  for (auto& item : items) item->Free();
  auto groups = std::move(_particleGroups);
  _particleGroups.clear();
  for (auto& entry : groups) DestroyParticleGroup(std::move(entry.second));
}

// A snapshot in creation order; batch is null for a group whose batch was destroyed but not yet
// removed by a step.
std::vector<FlyingItemsAnimator::GroupInfo> FlyingItemsAnimator::particleGroups() const {
  std::vector<GroupInfo> out;
  for (const auto& entry : _particleGroups)
    out.push_back({entry.first, entry.second->SortingOrder, static_cast<int>(entry.second->ParticleItems.size()),
                   entry.second->System.get()});
  return out;
}

}  // namespace Vorl::Widgets

namespace {
// Runs during static initialisation, which makes the component known to the registry by name
// without an explicit call.
[[maybe_unused]] const bool kFlyingItemsAnimatorRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::FlyingItemsAnimator>("FlyingItemsAnimator");
  return true;
}();
}  // namespace
