#pragma once
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/reactive/WaitCallback.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/ParticleBatch.h"
#include "ui/widgets/effects/BaseFlyingItem.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace Vorl::Utils {
class RemoteTexture;
}

namespace Vorl::Widgets {

// The kinds of gift flight; their names key the particle batches.
enum class GiftAnimationType {
  RegularGift = 0,
  GiftFromShop = 1,
  CollectionFromShop = 2,
  AnimatedVorlGift = 3,
  GiftFromShopHat = 4,
  RegularSlowerGift = 5,
};
const char* GiftAnimationTypeName(GiftAnimationType type);

// Every particle flight of one picture and gift type: one batch, one texture.
struct AnimatedParticlesGroup;

// The scene singleton that moves every flying reward, currency and gift picture, one step per
// frame, along the curves of its named transitions.
class FlyingItemsAnimator : public engine::Component {
 public:
  using AlphaSetter = GraphicFlyingItem::AlphaSetter;
  using FreeGraphic = GraphicFlyingItem::FreeGraphic;

  std::vector<AnimationParameters> animationTypesParameters;
  // Seconds added to a transition's time for the lifetime of particles and for keeping freed items.
  float safeDestroyDelay = 5;
  // The batch object copied for each picture; a plain batch when none is set.
  engine::SceneObject* particlesTemplate = nullptr;
  static constexpr int MaxPoolSize = 10;
  static constexpr int kParticlesBufferSize = 1000;

  FlyingItemsAnimator();
  ~FlyingItemsAnimator() override;
  static FlyingItemsAnimator* instance();
  // The transitions the program asks for, used for a type the configuration lacks: "regular", "slow",
  // "animatedVorlGift", "randomOffset", "randomOffsetSlower", "randomOffsetCollections",
  // "bigAppear" and "product".
  static std::vector<AnimationParameters> DefaultTransitions();
  const AnimationParameters* GetMoveParams(const std::string& type) const;

  // Flies `graphic` from `begin`'s position to `end`'s, following `end` while it moves, and
  // resizes it from the one's size to the other's. A transition without parameters is logged and
  // the flight ends at once: the picture goes back and the completion still runs.
  void Animate(const std::string& transitionType, engine::Graphic* graphic, engine::RectTransform* begin,
               engine::RectTransform* end, AlphaSetter setAlphaFunc, FreeGraphic freeGraphicFunc, std::function<void(float)> onMoved,
               std::function<void()> onMovementCompleted, Merovint::Utils::WaitCallbackPtr disappearHolder = nullptr);
  // The same between two fixed canvas points; the picture keeps its size.
  void Animate(const std::string& transitionType, engine::Graphic* graphic, engine::Vector2 beginPoint, engine::Vector2 endPoint,
               AlphaSetter setAlphaFunc, FreeGraphic freeGraphicFunc, std::function<void(float)> onMoved,
               std::function<void()> onMovementCompleted, Merovint::Utils::WaitCallbackPtr disappearHolder = nullptr);
  // Flies the picture at `imageUrl` as one particle of the batch shared by every flight of that
  // picture and gift type; a new batch is made (or taken from the pool) under `container`.
  void AnimateWithParticles(const std::string& imageUrl, engine::SceneObject* container, GiftAnimationType giftAnimationType,
                            const std::string& transitionType, engine::RectTransform* begin, engine::RectTransform* end,
                            std::function<void(float)> onMoved, std::function<void()> onMovementCompleted,
                            Merovint::Utils::WaitCallbackPtr disappearHolder = nullptr);
  void AnimateWithParticles(const std::string& imageUrl, engine::SceneObject* container, GiftAnimationType giftAnimationType,
                            const std::string& transitionType, engine::Vector2 beginPoint, engine::Vector2 endPoint,
                            std::function<void(float)> onMoved, std::function<void()> onMovementCompleted,
                            Merovint::Utils::WaitCallbackPtr disappearHolder = nullptr);
  // Clears now, or at the end of the frame step when called from inside it (a callback).
  void Reset();
  // Frees every flight and puts every batch away. Called during the frame step it waits for the
  // step's end too, so no list is changed while it is walked.
  void Clear();

  // One frame of every flight (the frame loop calls it through Update).
  void Step(float dt);

  // Read access for tests and the benchmarks.
  struct GroupInfo {
    std::string key;
    int sortingOrder = 0;
    int items = 0;
    engine::ParticleBatch* batch = nullptr;
  };
  std::vector<GroupInfo> particleGroups() const;
  int pooledGroupCount() const { return static_cast<int>(_particlesGroupsPool.size()); }
  int flyingCount() const { return static_cast<int>(_currentAnimatingItems.size()); }
  int freeingCount() const { return static_cast<int>(_freeingItems.size()); }

 protected:
  void OnCreated() override;
  void Update() override;
  void OnDestroying() override;

 private:
  using GroupPtr = std::shared_ptr<AnimatedParticlesGroup>;
  void StartGraphicItem(const AnimationParameters* params, const std::string& transitionType, engine::Graphic* graphic,
                        const BaseFlyingItem::Places& places, AlphaSetter setAlphaFunc, FreeGraphic freeGraphicFunc,
                        std::function<void(float)> onMoved, std::function<void()> onMovementCompleted,
                        Merovint::Utils::WaitCallbackPtr disappearHolder);
  void StartParticleItem(const std::string& imageUrl, engine::SceneObject* container, GiftAnimationType type,
                         const std::string& transitionType, const BaseFlyingItem::Places& places, std::function<void(float)> onMoved,
                         std::function<void()> onMovementCompleted);
  void FreeAnimatingItem(std::unique_ptr<GraphicFlyingItem> item);
  engine::Routine WaitForHolder(GraphicFlyingItem* item);
  void Complete(GraphicFlyingItem* item);
  GroupPtr GetParticleGroup(const std::string& imageUrl, engine::SceneObject* container, GiftAnimationType type,
                            const AnimationParameters& parameters);
  GroupPtr GetParticleGroupInstance(engine::SceneObject* container, const std::string& imageUrl, GiftAnimationType type,
                                    const AnimationParameters& parameters);
  GroupPtr CreateParticleGroup(const std::string& imageUrl, engine::SceneObject* container, GiftAnimationType type,
                               const AnimationParameters& parameters);
  void SetupParticlesGroup(AnimatedParticlesGroup& group, engine::SceneObject* container, const AnimationParameters& parameters);
  engine::Routine WaitForTexture(std::weak_ptr<AnimatedParticlesGroup> group, int generation);
  void RemoveDeletedGroups();
  int MaxSortingOrder() const;
  void UpdateParticleGroup(AnimatedParticlesGroup& group, float dt);
  void DestroyParticleGroup(GroupPtr group);
  void ParticlePass(float dt);

  std::vector<std::unique_ptr<GraphicFlyingItem>> _currentAnimatingItems;
  // Landed items waiting for their disappear holder.
  std::vector<std::unique_ptr<GraphicFlyingItem>> _freeingItems;
  std::vector<std::unique_ptr<GraphicFlyingItem>> _completedAnimatingItems;
  bool _itemsProcessingNow = false;
  bool _needResetAfterProcessing = false;
  std::vector<engine::Particle> _particlesBuffer;
  std::vector<std::string> _toDeleteGroups;
  std::vector<std::pair<std::string, GroupPtr>> _particleGroups;  // in creation order
  std::vector<GroupPtr> _particlesGroupsPool;
  std::mt19937 _random{12345};
};

}  // namespace Vorl::Widgets
