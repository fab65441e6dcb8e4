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

namespace engine {
class Graphic;
class ParticleBatch;
class RectTransform;
}  // namespace engine

namespace Vorl::Widgets {

// A keyframed function of time, linear between its keys and flat outside them.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
  };
  std::vector<Key> keys;
  float Evaluate(float t) const;
  static Curve Constant(float v) { return {{{0, v}}}; }
  static Curve Linear(float from, float to) { return {{{0, from}, {1, to}}}; }
};

// The shape and timing of one kind of flight.
struct AnimationParameters {
  std::string type;
  float time = 0;
  float minTime = 0;
  float normalDistance = 0;
  Curve rotationCurveMin, rotationCurveMax;
  Curve moveCurveXMin, moveCurveXMax;
  Curve moveCurveYMin, moveCurveYMax;
  Curve moveCurveScaleMin, moveCurveScaleMax;
  float beginDelayRange = 0.2f;
  float appearTime = 0.06f;
  float disappearTime = 0;
  float disappearDelay = 0;
  float particleImagesMaxSize = 50;
  bool isMirrorCurve = false;
};

// One flying picture's motion: pure arithmetic, stepped by the animator each frame.
struct FlyingItemMotion {
  const AnimationParameters* params = nullptr;
  engine::Vector2 begin, end;
  float rotationCoef = 0, xCoef = 0, yCoef = 0, scaleCoef = 0;
  float delay = 0;
  float itemTime = 0;
  float animationTime = 0;
  // Results of the last step.
  engine::Vector2 position;
  float rotation = 0;
  float scale = 1;
  float alpha = 0;

  void Start(const AnimationParameters& p, engine::Vector2 from, engine::Vector2 to, std::mt19937& random);
  // Advances by dt towards `currentEnd`; the move coefficient in 0..1.
  float Step(float dt, engine::Vector2 currentEnd);
  float remainingTime() const { return animationTime - itemTime + params->disappearDelay; }
};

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

// The scene singleton that moves every flying reward, currency and gift picture, one step per
// frame, along the curves of its named transitions.
class FlyingItemsAnimator : public engine::Component {
 public:
  using AlphaSetter = std::function<void(float)>;
  using FreeGraphic = std::function<void(engine::Graphic*)>;

  std::vector<AnimationParameters> animationTypesParameters;

  FlyingItemsAnimator();
  ~FlyingItemsAnimator() override;
  static FlyingItemsAnimator* instance();
  const AnimationParameters* GetMoveParams(const std::string& type) const;

  // Flies `graphic` from `begin`'s position to `end`'s, following `end` while it moves.
  void Animate(const std::string& transitionType, engine::Graphic* graphic, engine::RectTransform* begin,
               engine::RectTransform* end, AlphaSetter setAlpha, FreeGraphic freeGraphic, std::function<void(float)> onMoved,
               std::function<void()> onMovementCompleted, Merovint::Utils::WaitCallbackPtr disappearHolder = nullptr);
  // The same between two fixed canvas points.
  void Animate(const std::string& transitionType, engine::Graphic* graphic, engine::Vector2 beginPoint, engine::Vector2 endPoint,
               AlphaSetter setAlpha, FreeGraphic freeGraphic, std::function<void(float)> onMoved,
               std::function<void()> onMovementCompleted, Merovint::Utils::WaitCallbackPtr disappearHolder = nullptr);
  // Flies the picture at `imageUrl` as one particle of the batch shared by every flight of that
  // picture and gift type; a new batch is made (or taken from the pool) under `container`.
  void AnimateWithParticles(const std::string& imageUrl, engine::GameObject* container, GiftAnimationType giftAnimationType,
                            const std::string& transitionType, engine::RectTransform* begin, engine::RectTransform* end,
                            std::function<void(float)> onMoved, std::function<void()> onMovementCompleted,
                            Merovint::Utils::WaitCallbackPtr disappearHolder = nullptr);
  void AnimateWithParticles(const std::string& imageUrl, engine::GameObject* container, GiftAnimationType giftAnimationType,
                            const std::string& transitionType, engine::Vector2 beginPoint, engine::Vector2 endPoint,
                            std::function<void(float)> onMoved, std::function<void()> onMovementCompleted,
                            Merovint::Utils::WaitCallbackPtr disappearHolder = nullptr);
  // Clear now, or at the end of the frame step when called from inside it.
  void Reset() { Clear(); }
  void Clear();
  int flyingCount() const { return static_cast<int>(_items.size()); }

  // Seconds added to a transition's time for the lifetime of particles.
  float safeDestroyDelay = 5;
  // The batch object copied for each picture; a plain batch when none is set.
  engine::GameObject* particlesTemplate = nullptr;
  static constexpr int MaxPoolSize = 10;
  static constexpr int kParticlesBufferSize = 1000;

  struct GroupInfo {
    std::string key;
    int sortingOrder = 0;
    int items = 0;
    engine::ParticleBatch* batch = nullptr;
  };
  std::vector<GroupInfo> particleGroups() const;
  int pooledGroupCount() const { return static_cast<int>(_particlesGroupsPool.size()); }
  // One frame of every flight (the frame loop calls it through Update).
  void Step(float dt);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Item;
  struct AnimatedParticlesGroup;
  void Free(Item& item);
  void StartParticleItem(const std::string& imageUrl, engine::GameObject* container, GiftAnimationType type,
                         const AnimationParameters& params, std::unique_ptr<Item> item);
  std::unique_ptr<AnimatedParticlesGroup> GetParticleGroupInstance(engine::GameObject* container, const std::string& imageUrl,
                                                                    const AnimationParameters& params);
  void SetupParticlesGroup(AnimatedParticlesGroup& group, engine::GameObject* container, const AnimationParameters& params);
  bool UpdateParticleGroup(AnimatedParticlesGroup& group, float dt);
  void DestroyParticleGroup(std::unique_ptr<AnimatedParticlesGroup> group);
  void ParticlePass(float dt);
  std::vector<std::pair<std::string, std::unique_ptr<AnimatedParticlesGroup>>> _particleGroups;  // in creation order
  std::vector<std::unique_ptr<AnimatedParticlesGroup>> _particlesGroupsPool;
  std::vector<engine::Particle> _particlesBuffer;
  std::vector<std::unique_ptr<Item>> _items;
  std::vector<std::unique_ptr<Item>> _waitingForHolder;
  std::mt19937 _random{12345};
  bool _processing = false;
  bool _resetAfterProcessing = false;
};

}  // namespace Vorl::Widgets
