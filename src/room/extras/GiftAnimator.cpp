/*
 * Flies gift pictures from one place on the screen to another and swaps the receiver's picture on
 * landing. `SimpleGiftAnimator` queues the requests and lets one loop per queue pass them on at
 * intervals to `GiftAnimator`, which picks the animator for the gift id. That animator works out
 * the picture, the end point and the callbacks, and `FlyingItemsAnimator` does the movement.
 * Places may vanish while a request waits or flies, so pointers kept over time are paired with
 * weak handles or replaced by them.
 */
#include "room/extras/GiftAnimator.h"

#include "core/utils/text/TextUtils.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "ui/framework/Openers.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/PlayerIcon.h"

namespace Vorl::Widgets {
namespace {

Vorl::GameConfig* Config() { return Vorl::GameConfig::hasInstance() ? Vorl::GameConfig::instance() : nullptr; }

RemoteRawImage* RemoteImageOn(engine::RectTransform* rect) {
  return rect ? rect->sceneObject()->FindComponent<RemoteRawImage>() : nullptr;
}

// Where a gift lands and whose picture it replaces: the seat icon's gift picture when there is
// one, else the picture on the end rectangle.
struct Landing {
  RemoteRawImage* picture = nullptr;
  engine::RectTransform* rect = nullptr;
};

// A seat icon with its own gift picture takes precedence over `end`, and the flight then aims at
// the icon's rectangle. When neither is given, both fields are null and the callers check for
// that.
Landing LandingFor(engine::RectTransform* end, PlayerIcon* endIcon) {
  if (endIcon && endIcon->_staticGiftImage)
    return {endIcon->_staticGiftImage, endIcon->sceneObject()->FindComponent<engine::RectTransform>()};
  if (end) return {RemoteImageOn(end), end};
  return {};
}

// The receiver's current gift fades out over the last part of the flight; on landing the new
// gift's picture loads into it and the caller hears of it.
struct EndPictureHandling {
  std::function<void(float)> onMoved;
  std::function<void()> onLanded;
  Merovint::Utils::WaitCallbackPtr holder;
};

EndPictureHandling HandleEndPicture(RemoteRawImage* picture, uint32_t giftId, float fadeOffCoef,
                                    std::function<void()> onMovementCompleted, Merovint::Utils::WaitCallbackPtr disappearHolder) {
  // With no picture to change, the completion callback is handed on unwrapped, and both `onMoved`
  // and the holder stay empty.
  if (!picture) return {nullptr, std::move(onMovementCompleted), nullptr};
  // The callbacks run during and after the flight, when the receiver may already be gone, so they
  // hold the picture weakly.
  auto weakPicture = picture->weak<RemoteRawImage>();
  auto holder = std::make_shared<Merovint::Utils::WaitCallback>();
  if (disappearHolder) holder->AddChild(disappearHolder);
  EndPictureHandling out;
  out.holder = holder;
  out.onMoved = [weakPicture, fadeOffCoef](float c) {
    RemoteRawImage* p = weakPicture.get();
    if (c <= fadeOffCoef || !p || !p->rawImage()) return;
    // Full alpha until `fadeOffCoef`, then a straight fall to 0 at the end. With a coefficient of
    // 0.8, progress 0.9 gives 1 - 0.1 / 0.2 = 0.5. The check above also keeps a coefficient of 1
    // from dividing by zero, since progress up to 1 returns there.
    p->rawImage()->SetAlpha(1 - (c - fadeOffCoef) / (1 - fadeOffCoef));
  };
  const std::string url = IGiftAnimator::GiftImageUrl(giftId);
  out.onLanded = [weakPicture, url, holder, done = std::move(onMovementCompleted)] {
    // The holder goes on whether the new picture loads, fails to load or has no receiver any more;
    // otherwise whatever waits on it would stay. `done` does not wait for the load.
    if (RemoteRawImage* p = weakPicture.get()) p->Load(url, 0, [holder] { holder->Continue(); }, [holder] { holder->Continue(); }, 1);
    else holder->Continue();
    if (done) done();
  };
  return out;
}

// The flight is placed one level above the container when there is one. A null container stays
// null.
engine::SceneObject* ParentOf(engine::SceneObject* container) {
  return container && container->parent() ? container->parent() : container;
}

engine::Vector2 GiftAnimatorFlat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

std::string IGiftAnimator::GiftImageUrl(uint32_t giftId) {
  Vorl::GameConfig* config = Config();
  // An empty address is returned when there is no configuration or no template.
  if (!config || config->giftUrlTemplate.empty()) return {};
  std::string url = config->giftUrlTemplate;
  const std::string key = "{giftId}", id = std::to_string(giftId);
  url = Vorl::Utils::TextUtils::ReplaceAll(std::move(url), key, id);
  // Templates name the picture size as the other content addresses do.
  const std::string size = "{resolution}", resolution = Vorl::GameConfig::CurrentResolutionName();
  url = Vorl::Utils::TextUtils::ReplaceAll(std::move(url), size, resolution);
  return url;
}

bool GiftAnimatorMultiVorl::CheckCurrentAnimator(uint32_t giftId) {
  Vorl::GameConfig* config = Config();
  // Without a configuration the built-in `kGiftId` decides instead.
  return giftId == (config ? config->multiPictureGiftId : kGiftId);
}

// ---- GiftAnimatorCommon

void GiftAnimatorCommon::CreateGiftAnimationElement(uint32_t giftId, engine::SceneObject* container, engine::RectTransform* begin,
                                                    engine::RectTransform* end, GiftAnimationType type,
                                                    std::function<void()> onMovementCompleted,
                                                    Merovint::Utils::WaitCallbackPtr disappearHolder, PlayerIcon*) {
  FlyingItemsAnimator* flying = FlyingItemsAnimator::instance();
  if (!flying) return;
  EndPictureHandling landing =
      HandleEndPicture(RemoteImageOn(end), giftId, staticImageFadeOffCoef, std::move(onMovementCompleted), std::move(disappearHolder));
  flying->AnimateWithParticles(GiftImageUrl(giftId), ParentOf(container), type, _animationTypeMap[type], begin, end,
                               std::move(landing.onMoved), std::move(landing.onLanded), landing.holder);
}

// ---- GiftAnimatorRandomOffset

bool GiftAnimatorRandomOffset::CheckCurrentAnimator(uint32_t) {
  Vorl::GameConfig* config = Config();
  // The gift id plays no part: when the configuration enables it, this animator accepts each gift
  // it is asked about.
  return config && config->giftCustomAnimateEnabled();
}

void GiftAnimatorRandomOffset::CreateGiftAnimationElement(uint32_t giftId, engine::SceneObject* container,
                                                          engine::RectTransform* begin, engine::RectTransform* end,
                                                          GiftAnimationType type, std::function<void()> onMovementCompleted,
                                                          Merovint::Utils::WaitCallbackPtr disappearHolder, PlayerIcon* endIcon) {
  FlyingItemsAnimator* flying = FlyingItemsAnimator::instance();
  if (!flying) return;
  const Landing target = LandingFor(end, endIcon);
  EndPictureHandling landing =
      HandleEndPicture(target.picture, giftId, staticImageFadeOffCoef, std::move(onMovementCompleted), std::move(disappearHolder));
  // Hats fly straight to `end` with no scatter and with a fixed animation name. The other types
  // use `target.rect`, which may be the seat icon's.
  if (type == GiftAnimationType::GiftFromShopHat) {
    flying->AnimateWithParticles(GiftImageUrl(giftId), ParentOf(container), type, "regular", begin, end,
                                 std::move(landing.onMoved), std::move(landing.onLanded), landing.holder);
    return;
  }
  if (!target.rect || !begin) return;
  std::uniform_real_distribution<float> offset(-kOffset, kOffset);
  // Each axis gets its own draw between -`kOffset` and `kOffset`, scaled to interface units, so
  // several gifts sent to one receiver do not land on a single point. If the scale were 100, a
  // draw of 0.2 would shift the end by 20.
  const float dx = offset(_random) * unitsPerWorldUnit;
  const float dy = offset(_random) * unitsPerWorldUnit;
  const engine::Vector2 to = GiftAnimatorFlat(target.rect->position());
  flying->AnimateWithParticles(GiftImageUrl(giftId), ParentOf(container), type, _animationTypeMap[type], GiftAnimatorFlat(begin->position()),
                               {to.x + dx, to.y + dy}, std::move(landing.onMoved), std::move(landing.onLanded), landing.holder);
}

// ---- GiftAnimatorMultiVorl

void GiftAnimatorMultiVorl::CreateGiftAnimationElement(uint32_t giftId, engine::SceneObject* container, engine::RectTransform* begin,
                                                       engine::RectTransform* end, GiftAnimationType,
                                                       std::function<void()> onMovementCompleted,
                                                       Merovint::Utils::WaitCallbackPtr disappearHolder, PlayerIcon* endIcon) {
  FlyingItemsAnimator* flying = FlyingItemsAnimator::instance();
  if (!flying || !begin) return;
  std::string picture;
  // The distribution includes both of its bounds, hence the size minus one. On an empty collection
  // that subtraction would wrap round to a huge index, so the pick is skipped and the name stays
  // empty.
  if (!_spriteCollection336.empty())
    picture = _spriteCollection336[std::uniform_int_distribution<size_t>(0, _spriteCollection336.size() - 1)(_random)];
  engine::Image* image = CreateGiftImage(picture);
  if (auto* rt = image->rectTransform(); rt && container) rt->SetParent(container, true);
  auto weakImage = image->weak<engine::Image>();
  auto setAlpha = [weakImage](float a) {
    if (engine::Image* i = weakImage.get()) i->SetAlpha(a);
  };
  const float coef = _staticImageFadeOffCoef;
  std::function<void(float)> onMoved;
  // Fades the flying image itself near the end of the path, but only when no holder was given to
  // decide when it goes.
  if (!disappearHolder)
    onMoved = [weakImage, coef](float c) {
      engine::Image* i = weakImage.get();
      if (c > coef && i) i->SetAlpha(1 - (c - coef) / (1 - coef));
    };
  const Landing target = LandingFor(end, endIcon);
  // `disappearHolder` is copied here, not moved, because the call to `Animate` may still need it.
  EndPictureHandling landing = HandleEndPicture(target.picture, giftId, coef, std::move(onMovementCompleted), disappearHolder);
  // A picture at the landing place takes over the movement callback: the receiver's old gift fades
  // then, and the flying image does not fade with it.
  if (target.picture) onMoved = std::move(landing.onMoved);
  if (!target.rect) return;  // the image stays, transparent, where it was put
  std::uniform_real_distribution<float> offset(-GiftAnimatorRandomOffset::kOffset, GiftAnimatorRandomOffset::kOffset);
  const float dx = offset(_random) * GiftAnimatorRandomOffset::unitsPerWorldUnit;
  const float dy = offset(_random) * GiftAnimatorRandomOffset::unitsPerWorldUnit;
  const engine::Vector2 to = GiftAnimatorFlat(target.rect->position());
  auto self = weak<GiftAnimatorMultiVorl>();
  flying->Animate(
      "animatedVorlGift", image, GiftAnimatorFlat(begin->position()), {to.x + dx, to.y + dy}, setAlpha,
      [self](engine::Graphic* g) {
        if (auto* a = self.get()) a->FreeGiftImage(g);
        else if (g) engine::SceneObject::Destroy(g->sceneObject());
      },
      std::move(onMoved), std::move(landing.onLanded), landing.holder ? landing.holder : disappearHolder);
}

engine::Image* GiftAnimatorMultiVorl::CreateGiftImage(const std::string& picture) {
  engine::Image* image = nullptr;
  // The pool holds weak handles, and an image may have been destroyed while idle. Dead entries are
  // popped until a live one turns up: with a live A below a dead B, B is discarded and A is
  // returned.
  while (!image && !_imagesPool.empty()) {
    image = _imagesPool.back().get();
    _imagesPool.pop_back();
  }
  if (image) {
    image->sceneObject()->SetActive(true);
    image->SetSprite(picture);
  } else {
    engine::SceneObject* object = engine::SceneObject::Create("AnimatedGift");
    auto* rt = object->MakeComponent<engine::RectTransform>();
    rt->SetParent(sceneObject(), false);
    rt->SetLocalScale({1, 1, 1});
    image = object->MakeComponent<engine::Image>();
    image->SetSprite(picture);
    // Created with alpha 0. Pooled images were set to 0 when they were returned, so both kinds
    // start invisible until the flight raises the alpha.
    image->SetColor(engine::Color(1, 1, 1, 0));
    image->SetRaycastTarget(false);
  }
  if (auto* rt = image->rectTransform()) rt->MoveToBack();
  return image;
}

void GiftAnimatorMultiVorl::FreeGiftImage(engine::Graphic* graphic) {
  auto* image = dynamic_cast<engine::Image*>(graphic);
  // The cast yields null both for a null graphic and for one that is not an image, so this covers
  // all three cases. Nothing unusable enters the pool.
  if (!image || image->isDestroyed()) {
    Vorl::Logg::LogError("Gifts animator free object is null!!!");
    return;
  }
  image->sceneObject()->SetActive(false);
  image->SetAlpha(0);
  // Taken back under this object, so that an idle image does not hang on the container of its last
  // flight.
  if (auto* rt = image->rectTransform()) rt->SetParent(sceneObject(), true);
  _imagesPool.push_back(image->weak<engine::Image>());
}

// Destroys only idle images. Those still flying are not in the pool until `FreeGiftImage` puts
// them there.
void GiftAnimatorMultiVorl::Reset() {
  for (auto& weakImage : _imagesPool)
    if (engine::Image* image = weakImage.get()) engine::SceneObject::Destroy(image->sceneObject());
  _imagesPool.clear();
}

// ---- GiftAnimator

void GiftAnimator::OnCreated() {
  Merovint::Utils::SingletonComponent<GiftAnimator>::OnCreated();
  _giftAnimatorCommon = sceneObject()->FindComponent<GiftAnimatorCommon>();
  _customGiftAnimators.clear();
  // The order is the priority, as the first match wins. The random offset animator accepts each id
  // when enabled, so placed first it would keep the animator for the special gift id from being
  // chosen.
  if (auto* multi = sceneObject()->FindComponent<GiftAnimatorMultiVorl>()) _customGiftAnimators.push_back(multi);
  if (auto* offset = sceneObject()->FindComponent<GiftAnimatorRandomOffset>()) _customGiftAnimators.push_back(offset);
}

void GiftAnimator::CreateGiftAnimationElement(uint32_t giftId, engine::SceneObject* container, engine::RectTransform* begin,
                                              engine::RectTransform* end, GiftAnimationType type,
                                              std::function<void()> onMovementCompleted,
                                              Merovint::Utils::WaitCallbackPtr disappearHolder, PlayerIcon* endIcon) {
  // The common animator is the fallback when no custom one claims the gift. It may be missing,
  // which the check below reports.
  IGiftAnimator* chosen = _giftAnimatorCommon;
  for (IGiftAnimator* custom : _customGiftAnimators)
    if (custom->CheckCurrentAnimator(giftId)) {
      chosen = custom;
      break;
    }
  if (!chosen) {
    Vorl::Logg::LogError("[GiftAnimator] no gift animator on its object");
    return;
  }
  chosen->CreateGiftAnimationElement(giftId, container, begin, end, type, std::move(onMovementCompleted), std::move(disappearHolder),
                                     endIcon);
}

void GiftAnimator::Reset() {
  if (_giftAnimatorCommon) _giftAnimatorCommon->Reset();
  for (IGiftAnimator* custom : _customGiftAnimators) custom->Reset();
}

// ---- SimpleGiftAnimator

SimpleGiftAnimator::~SimpleGiftAnimator() = default;

// Queues one entry per copy, each with the same callback: an amount of 3 can bring three calls,
// and an amount of 0 queues nothing.
void SimpleGiftAnimator::AnimateGift(engine::RectTransform* beginPlace, engine::RectTransform* targetPlace, uint32_t giftId,
                                     uint32_t amount, std::function<void()> onMovementCompleted, PlayerIcon* targetPlaceIcon) {
  for (uint32_t i = 0; i < amount; ++i) {
    _giftsQueue.push_back({beginPlace, targetPlace, targetPlaceIcon, giftId, onMovementCompleted, nullptr, GiftAnimationType::GiftFromShop});
    _giftsQueue.back().Track();
  }
}

void SimpleGiftAnimator::AnimateHat(engine::RectTransform* beginPlace, engine::RectTransform* targetPlace, uint32_t giftId,
                                    uint32_t amount, std::function<void()> onMovementCompleted,
                                    Merovint::Utils::WaitCallbackPtr disappearHolder) {
  for (uint32_t i = 0; i < amount; ++i) {
    // All copies share one `disappearHolder`. Hats have a queue of their own because dropping one
    // has to release its waiters.
    _hatsQueue.push_back({beginPlace, targetPlace, nullptr, giftId, onMovementCompleted, disappearHolder, GiftAnimationType::GiftFromShopHat});
    _hatsQueue.back().Track();
  }
}

void SimpleGiftAnimator::AnimateCollection(engine::RectTransform* beginPlace, engine::RectTransform* targetPlace, uint32_t giftId,
                                           uint32_t amount) {
  for (uint32_t i = 0; i < amount; ++i) {
    _collectionGiftsQueue.push_back({beginPlace, targetPlace, nullptr, giftId, nullptr, nullptr, GiftAnimationType::CollectionFromShop});
    _collectionGiftsQueue.back().Track();
  }
}

// Reads through the raw pointers, so it has to be called while the places exist, right after
// queuing. The handles are copied along with the entry when the loop takes it out.
GiftInfo& GiftInfo::Track() {
  beginAlive = beginPlace ? beginPlace->weak<engine::RectTransform>() : engine::Weak<engine::RectTransform>();
  targetAlive = targetPlace ? targetPlace->weak<engine::RectTransform>() : engine::Weak<engine::RectTransform>();
  targetIconAlive = targetPlaceIcon ? targetPlaceIcon->weak<PlayerIcon>() : engine::Weak<PlayerIcon>();
  return *this;
}

bool GiftInfo::placesAlive() const {
  // A null raw pointer means the place was not given, which counts as alive; a given place counts
  // only while its weak handle still resolves. A hat, queued without an icon, therefore depends on
  // its begin and target alone.
  return (!beginPlace || beginAlive.get()) && (!targetPlace || targetAlive.get()) && (!targetPlaceIcon || targetIconAlive.get());
}

namespace {
// A hat flight that never flies still releases what waits for it: the receiver's new hat waits
// for its arrival, and the flying copy's holder for the new hat.
void ReleaseDroppedHat(const GiftInfo& info) {
  if (info.giftAnimationType != GiftAnimationType::GiftFromShopHat) return;
  if (info.onMovementCompleted) info.onMovementCompleted();
  if (info.disappearHolder) info.disappearHolder->Continue();
}
}  // namespace

// Takes out the oldest matching entries, at most `amount` of them. From gifts 5, 7, 5, 5 with id 5
// and amount 2, the queue keeps 7, 5.
void SimpleGiftAnimator::Cancel(std::vector<GiftInfo>& queue, uint32_t giftId, uint32_t amount) {
  uint32_t removed = 0;
  std::vector<GiftInfo> dropped;
  // Captures by reference because the algorithm may copy the predicate, and each copy has to share
  // the same count.
  std::erase_if(queue, [&](const GiftInfo& info) {
    if (removed >= amount || info.giftId != giftId) return false;
    ++removed;
    dropped.push_back(info);
    return true;
  });
  // Callbacks run only after the erasing is finished, so one that queues another gift does not
  // change the vector during the pass.
  for (const GiftInfo& info : dropped) ReleaseDroppedHat(info);
}

engine::Routine SimpleGiftAnimator::QueueLoop(std::vector<GiftInfo>* queue) {
  while (true) {
    // Waiting for a frame is what gives control back while the queue is empty; without it this
    // loop would never return to the engine.
    if (queue->empty()) {
      co_await engine::WaitForFrameEnd();
      continue;
    }
    // Copied and removed before anything else runs. The callbacks and the wait below may change or
    // clear the queue, and a reference to its front would not survive that.
    GiftInfo info = queue->front();
    queue->erase(queue->begin());
    if (!info.placesAlive()) {
      // Its cell or its receiver went meanwhile: it never flies, and nothing waits for it.
      ReleaseDroppedHat(info);
      // Hats are left out because `ReleaseDroppedHat` has already called theirs; they would hear
      // of it twice. A dropped entry also costs no delay, as the loop goes straight to the next
      // one.
      if (info.giftAnimationType != GiftAnimationType::GiftFromShopHat && info.onMovementCompleted) info.onMovementCompleted();
      continue;
    }
    if (GiftAnimator* animator = GiftAnimator::hasInstance() ? GiftAnimator::instance() : engine::Scene::FindFirstOfType<GiftAnimator>())
      animator->CreateGiftAnimationElement(info.giftId, sceneObject(), info.beginPlace, info.targetPlace, info.giftAnimationType,
                                           info.onMovementCompleted, info.disappearHolder, info.targetPlaceIcon);
    // The pause follows each entry passed on, so copies leave one after another. The three queues
    // have separate loops and do not hold each other up.
    co_await engine::WaitSeconds(_giftsDelay);
  }
}

void SimpleGiftAnimator::OnShow(Vorl::Utils::Event<>* shopHide) {
  // Without a given event, the one of the app's gift shop view.
  if (!shopHide)
    if (const auto shop = GiftsAndCollectionsShop::Current())
      if (GiftsAndCollectionsShopView* view = shop->view()) shopHide = &view->onHide;
  ClearQueues();
  // The loops of an earlier showing have to end first, otherwise two of them would draw from the
  // same queue and halve the interval.
  StopAllRoutines();
  StartRoutine(QueueLoop(&_giftsQueue));
  StartRoutine(QueueLoop(&_hatsQueue));
  StartRoutine(QueueLoop(&_collectionGiftsQueue));
  // Removes the subscription to the previous event before `_shopHide` is overwritten, as the token
  // is valid only together with that event.
  Unsubscribe();
  if (shopHide) {
    _shopHide = shopHide;
    auto self = weak<SimpleGiftAnimator>();
    _shopHideToken = shopHide->Add([self] {
      if (auto* a = self.get()) a->ClearQueues();
    });
  }
}

void SimpleGiftAnimator::OnHide() {
  // The loops stop before the animators are reset, so no new flight is started into what is being
  // taken down.
  StopAllRoutines();
  if (FlyingItemsAnimator* flying = FlyingItemsAnimator::instance()) flying->Reset();
  if (GiftAnimator* animator = GiftAnimator::hasInstance() ? GiftAnimator::instance() : nullptr) animator->Reset();
  Unsubscribe();
}

void SimpleGiftAnimator::ClearQueues() {
  _giftsQueue.clear();
  // The hats are moved to a local list and the queues emptied before any callback runs, so a
  // callback that queues a new hat neither disturbs this pass nor loses its entry. The explicit
  // `clear` gives the moved-from vector a definite state. Entries in the other two queues go
  // without a callback.
  std::vector<GiftInfo> hats = std::move(_hatsQueue);
  _hatsQueue.clear();
  _collectionGiftsQueue.clear();
  for (const GiftInfo& info : hats) ReleaseDroppedHat(info);
}

void SimpleGiftAnimator::Unsubscribe() {
  // May be called repeatedly, since the pointer is null after the first time. `_shopHide` is a raw
  // pointer, so the event has to live until this has run.
  if (_shopHide) _shopHide->RemoveRegistration(_shopHideToken);
  _shopHide = nullptr;
  _shopHideToken = 0;
}

void SimpleGiftAnimator::OnDestroying() { Unsubscribe(); }

}  // namespace Vorl::Widgets

namespace {
// Registers the five components by name during static initialization, so a scene object can carry
// them without a direct reference to these classes.
[[maybe_unused]] const bool kGiftAnimatorRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::GiftAnimator>("GiftAnimator");
  engine::ComponentRegistry::Register<Vorl::Widgets::GiftAnimatorCommon>("GiftAnimatorCommon");
  engine::ComponentRegistry::Register<Vorl::Widgets::GiftAnimatorMultiVorl>("GiftAnimatorMultiVorl");
  engine::ComponentRegistry::Register<Vorl::Widgets::GiftAnimatorRandomOffset>("GiftAnimatorRandomOffset");
  engine::ComponentRegistry::Register<Vorl::Widgets::SimpleGiftAnimator>("SimpleGiftAnimator");
  return true;
}();
}  // namespace
