#pragma once
// What flies when a gift is sent, and how: one entry point that asks the special animators in
// order and falls back to the default, and the gift shop's queue that launches copies one by one.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/WaitCallback.h"
#include "core/utils/common/SingletonComponent.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {

class PlayerIcon;

class IGiftAnimator {
 public:
  virtual ~IGiftAnimator() = default;
  // Flies one copy of the gift from `begin` to `end` (or to `endIcon`'s seat); particle batches go
  // under `container`'s parent. `disappearHolder` keeps a graphic flight on screen until released.
  virtual void CreateGiftAnimationElement(uint32_t giftId, engine::SceneObject* container, engine::RectTransform* begin,
                                          engine::RectTransform* end, GiftAnimationType giftAnimationType,
                                          std::function<void()> onMovementCompleted,
                                          Merovint::Utils::WaitCallbackPtr disappearHolder, PlayerIcon* endIcon) = 0;
  virtual bool CheckCurrentAnimator(uint32_t giftId) = 0;
  virtual void Reset() = 0;
  // The gift's picture: the configured template with its id, or empty without one.
  static std::string GiftImageUrl(uint32_t giftId);
};

class GiftAnimatorCommon : public engine::Component, public IGiftAnimator {
 public:
  float staticImageFadeOffCoef = 0.8f;
  std::map<GiftAnimationType, std::string> _animationTypeMap = {
      {GiftAnimationType::RegularGift, "regular"},
      {GiftAnimationType::GiftFromShop, "regular"},
      {GiftAnimationType::CollectionFromShop, "slow"},
      {GiftAnimationType::AnimatedVorlGift, "animatedVorlGift"},
      {GiftAnimationType::GiftFromShopHat, "regular"},
      // No transition of its own: a slowed room's gift flies as a regular one.
      {GiftAnimationType::RegularSlowerGift, "regular"},
  };

  void CreateGiftAnimationElement(uint32_t giftId, engine::SceneObject* container, engine::RectTransform* begin,
                                  engine::RectTransform* end, GiftAnimationType giftAnimationType,
                                  std::function<void()> onMovementCompleted, Merovint::Utils::WaitCallbackPtr disappearHolder,
                                  PlayerIcon* endIcon) override;
  bool CheckCurrentAnimator(uint32_t) override { return false; }
  void Reset() override {}
};

class GiftAnimatorRandomOffset : public engine::Component, public IGiftAnimator {
 public:
  float staticImageFadeOffCoef = 0.8f;
  float animationElementSize = 45;
  std::map<GiftAnimationType, std::string> _animationTypeMap = {
      {GiftAnimationType::RegularGift, "randomOffset"},
      {GiftAnimationType::GiftFromShop, "randomOffset"},
      {GiftAnimationType::CollectionFromShop, "randomOffsetCollections"},
      {GiftAnimationType::AnimatedVorlGift, "animatedVorlGift"},
      {GiftAnimationType::GiftFromShopHat, "regular"},
      {GiftAnimationType::RegularSlowerGift, "randomOffsetSlower"},
  };
  // Offsets drawn uniformly in -kOffset..kOffset on each axis, in canvas units per world unit.
  static constexpr float kOffset = 0.4f;
  // Canvas units of one world unit (a seat is about 0.9 world units wide).
  static inline float unitsPerWorldUnit = 100.0f;

  void CreateGiftAnimationElement(uint32_t giftId, engine::SceneObject* container, engine::RectTransform* begin,
                                  engine::RectTransform* end, GiftAnimationType giftAnimationType,
                                  std::function<void()> onMovementCompleted, Merovint::Utils::WaitCallbackPtr disappearHolder,
                                  PlayerIcon* endIcon) override;
  bool CheckCurrentAnimator(uint32_t giftId) override;
  void Reset() override {}

 private:
  std::mt19937 _random{std::random_device{}()};
};

class GiftAnimatorMultiVorl : public engine::Component, public IGiftAnimator {
 public:
  static constexpr uint32_t kGiftId = 336;
  std::vector<std::string> _spriteCollection336;
  float _staticImageFadeOffCoef = 0.8f;

  void CreateGiftAnimationElement(uint32_t giftId, engine::SceneObject* container, engine::RectTransform* begin,
                                  engine::RectTransform* end, GiftAnimationType giftAnimationType,
                                  std::function<void()> onMovementCompleted, Merovint::Utils::WaitCallbackPtr disappearHolder,
                                  PlayerIcon* endIcon) override;
  // The configuration's multi-picture gift, kGiftId without a configuration.
  bool CheckCurrentAnimator(uint32_t giftId) override;
  void Reset() override;
  size_t pooled() const { return _imagesPool.size(); }

 private:
  engine::Image* CreateGiftImage(const std::string& picture);
  void FreeGiftImage(engine::Graphic* graphic);

  std::vector<engine::Weak<engine::Image>> _imagesPool;
  std::mt19937 _random{std::random_device{}()};
};

// The scene's single gift entry point; its object carries the three animators.
class GiftAnimator : public Merovint::Utils::SingletonComponent<GiftAnimator>, public IGiftAnimator {
 public:
  static constexpr int MaxGiftsAmount = 500;

  void CreateGiftAnimationElement(uint32_t giftId, engine::SceneObject* container, engine::RectTransform* begin,
                                  engine::RectTransform* end, GiftAnimationType giftAnimationType,
                                  std::function<void()> onMovementCompleted, Merovint::Utils::WaitCallbackPtr disappearHolder,
                                  PlayerIcon* endIcon) override;
  bool CheckCurrentAnimator(uint32_t) override { return false; }
  void Reset() override;

 protected:
  void OnCreated() override;

 private:
  IGiftAnimator* _giftAnimatorCommon = nullptr;
  std::vector<IGiftAnimator*> _customGiftAnimators;
};

struct GiftInfo {
  engine::RectTransform* beginPlace = nullptr;
  engine::RectTransform* targetPlace = nullptr;
  PlayerIcon* targetPlaceIcon = nullptr;
  uint32_t giftId = 0;
  std::function<void()> onMovementCompleted;
  Merovint::Utils::WaitCallbackPtr disappearHolder;
  GiftAnimationType giftAnimationType = GiftAnimationType::GiftFromShop;
  // A queued flight starts from a shop cell that a list may recycle meanwhile, and flies to a
  // receiver who may leave: it starts only while both places live.
  engine::Weak<engine::RectTransform> beginAlive;
  engine::Weak<engine::RectTransform> targetAlive;
  engine::Weak<PlayerIcon> targetIconAlive;

  // Takes the places' handles; null places stay null.
  GiftInfo& Track();
  bool placesAlive() const;
};

// The gift shop's queues: copies launch one every `_giftsDelay` seconds per queue.
class SimpleGiftAnimator : public engine::Component {
 public:
  float _giftsDelay = 0.1f;

  ~SimpleGiftAnimator() override;
  void AnimateGift(engine::RectTransform* beginPlace, engine::RectTransform* targetPlace, uint32_t giftId, uint32_t amount,
                   std::function<void()> onMovementCompleted, PlayerIcon* targetPlaceIcon);
  void AnimateHat(engine::RectTransform* beginPlace, engine::RectTransform* targetPlace, uint32_t giftId, uint32_t amount,
                  std::function<void()> onMovementCompleted, Merovint::Utils::WaitCallbackPtr disappearHolder);
  void AnimateCollection(engine::RectTransform* beginPlace, engine::RectTransform* targetPlace, uint32_t giftId, uint32_t amount);
  void CancelGiftAnimation(uint32_t giftId, uint32_t amount) { Cancel(_giftsQueue, giftId, amount); }
  void CancelHatAnimation(uint32_t giftId, uint32_t amount) { Cancel(_hatsQueue, giftId, amount); }
  void CancelCollectionAnimation(uint32_t giftId, uint32_t amount) { Cancel(_collectionGiftsQueue, giftId, amount); }
  const std::vector<GiftInfo>& hatsQueue() const { return _hatsQueue; }
  // The shop shows: the queues start empty and are emptied again when `shopHide` is raised.
  void OnShow(Vorl::Utils::Event<>* shopHide = nullptr);
  void OnHide();
  void ClearQueues();

  const std::vector<GiftInfo>& giftsQueue() const { return _giftsQueue; }

 protected:
  void OnDestroying() override;

 private:
  static void Cancel(std::vector<GiftInfo>& queue, uint32_t giftId, uint32_t amount);
  engine::Routine QueueLoop(std::vector<GiftInfo>* queue);
  void Unsubscribe();

  std::vector<GiftInfo> _giftsQueue;
  std::vector<GiftInfo> _hatsQueue;
  std::vector<GiftInfo> _collectionGiftsQueue;
  Vorl::Utils::Event<>* _shopHide = nullptr;
  uint64_t _shopHideToken = 0;
};

}  // namespace Vorl::Widgets
