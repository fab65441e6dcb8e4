/*
 * Turns prize amounts into streams of small pictures that fly to named targets. The Animate calls
 * only resolve a target and buffer a sequence; Flush hands the buffer to a routine that launches
 * the sequences one after another. For each sequence RunSequence cuts the amount into parts, takes
 * a piece from a pool or makes one, gives it to the mover and waits before the next. The landing
 * callback then adds the part to the target and keeps count of the pieces in the air. The routine
 * can outlive the animator, the targets and the start points, so these are held weakly and looked
 * up again after each wait.
 */
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"
#include "ui/widgets/effects/IFlyingItem.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Widgets::ImageFlyingItem);
VORL_PART_BINDING(Vorl::Widgets::RemoteImageFlyingItem);
VORL_PART_BINDING(engine::RectTransform);

using Merovint::Utils::CoroutinesHost;

namespace Vorl::Widgets {

int64_t PrizeCfg::NextPart(int64_t left) const {
  // The comparisons are strict, so an amount equal to a size is cut by the next smaller one. With
  // the defaults, 450 flies as 300, 100 and five tens, while exactly 300 becomes two hundreds and
  // ten tens. A positive amount never gives a part larger than itself.
  int64_t part = left > largePartSize ? largePartSize : left > middlePartSize ? middlePartSize : std::min(left, smallPartSize);
  // A part size of 0 or below would never use the amount up: the rest flies as one piece.
  if (part <= 0) part = left;
  return part;
}

std::vector<int64_t> PrizeCfg::Split(int64_t value) const {
  std::vector<int64_t> parts;
  // An amount of 0 or below gives an empty list.
  while (value > 0) {
    const int64_t p = NextPart(value);
    parts.push_back(p);
    value -= p;
  }
  return parts;
}

void FlyingPrizesAnimator::OnCreated() {
  SingletonComponent::OnCreated();
  BindParts();
}

// A prefab's parts get their components after the root woke: taken again at the start.
void FlyingPrizesAnimator::BindParts() {
  // This also runs before each piece is made, so it has to be repeatable: fields are filled only
  // while they are null, and the product pictures are read only while the config list is empty.
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (!_imageItemTemplate) _imageItemTemplate = _imageItemTemplatePart;
  if (!_remoteImageItemTemplate) _remoteImageItemTemplate = _remoteImageItemTemplatePart;
  if (!cachedImages) cachedImages = parts.FindObject("cachedImages");
  if (!_productCenterPlace) _productCenterPlace = _productCenterPlacePart;
  for (IFlyingItem* t : {static_cast<IFlyingItem*>(_imageItemTemplate), static_cast<IFlyingItem*>(_remoteImageItemTemplate)})
    if (t) t->sceneObject()->SetActive(false);
  // A prefab's product pictures name the product and the target they fly to.
  if (_productsConfigs.empty() && cachedImages)
    for (engine::SceneObject* picture : cachedImages->children()) {
      const auto product = engine::TemplateValue(picture, "productType");
      const auto target = engine::TemplateValue(picture, "targetType");
      auto* image = picture->FindComponent<engine::Image>();
      if (!product || !target || !image) continue;
      ProductCfg config;
      try {
        // std::stoi throws on text that does not start with a number and on one out of range; such
        // a picture is skipped and the others are still read.
        config.productType = static_cast<ProductType>(std::stoi(*product));
      } catch (const std::exception&) {
        continue;
      }
      config.type = *target;
      // A picture the prefab draws as an emoji is flown as that emoji.
      if (image->sprite().empty())
        if (auto emoji = engine::TemplateValue(picture, "emoji"); emoji && !emoji->empty()) image->SetSprite("emoji:" + *emoji);
      config.image = image;
      _productsConfigs.push_back(std::move(config));
    }
}

void FlyingPrizesAnimator::Start() {
  BindParts();
  // Only the holder is hidden. Its Image components are still read for their sprites when a
  // product sequence starts.
  if (cachedImages) cachedImages->SetActive(false);
}

void FlyingPrizesAnimator::Animate(const std::string& imageUrl, const std::string& targetName, engine::RectTransform* begin,
                                   int64_t value, std::function<void()> onSequenceCompleted, const std::string& curveType,
                                   float sequenceDelay) {
  FlyingItemsTarget* target = FlyingItemsTarget::Find(targetName, false);
  // The sequence is never made in this case, so its own onSequenceCompleted is dropped too.
  if (!target || !begin) return;  // nothing to fly to: skipped, the flush's callbacks still run
  // The counter is told while the flight is being collected, before Flush launches anything.
  target->WillAnimate();
  auto s = std::make_shared<CommonSequence>();
  s->begin = begin->weak<engine::RectTransform>();
  s->target = target->weak<FlyingItemsTarget>();
  s->curveType = curveType;
  s->value = value;
  s->onCompleted = std::move(onSequenceCompleted);
  s->imageUrl = imageUrl;
  s->sequenceDelay = sequenceDelay;
  _currentSequencesBuffer.push_back(std::move(s));
}

void FlyingPrizesAnimator::Animate(ProductType type, engine::RectTransform* begin, int64_t value,
                                   std::function<void()> onSequenceCompleted, const std::string& curveType,
                                   bool isUseDefaultTarget) {
  if (!begin) return;
  // Moves the completion callback away, so it may run only once per call; each path that uses it
  // returns right after. Assigning the config copies just the ProductCfgShort part, which is why
  // the local picture is stored separately on the sequence.
  auto fill = [&](AProductsSequence& s, const ProductCfgShort& config, FlyingItemsTarget* target) {
    s.begin = begin->weak<engine::RectTransform>();
    s.target = target->weak<FlyingItemsTarget>();
    s.curveType = curveType;
    s.value = value;
    s.onCompleted = std::move(onSequenceCompleted);
    s.config = config;
  };
  for (const ProductCfg& config : _productsConfigs) {
    if (config.productType != type) continue;
    FlyingItemsTarget* target = FlyingItemsTarget::Find(config.type, isUseDefaultTarget);
    // Leaves the local configs but not the method: a remote config of the same product may name a
    // target that does exist.
    if (!target) break;
    target->WillAnimate();
    auto s = std::make_shared<ProductsSequence>();
    fill(*s, config, target);
    if (config.image) s->image = config.image->weak<engine::Image>();
    _currentSequencesBuffer.push_back(std::move(s));
    return;
  }
  for (const ProductCfgShort& config : _remoteProductsConfigs) {
    if (config.productType != type) continue;
    FlyingItemsTarget* target = FlyingItemsTarget::Find(config.type, isUseDefaultTarget);
    if (!target) return;
    target->WillAnimate();
    auto s = std::make_shared<RemoteProductsSequence>();
    fill(*s, config, target);
    s->productSize = ProductSize::middle;
    _currentSequencesBuffer.push_back(std::move(s));
    return;
  }
}

engine::RoutineHandle FlyingPrizesAnimator::Flush(std::function<void()> onSequenceCompleted, std::function<void()> onFlyFinished) {
  // The buffer is emptied before any callback runs, so an Animate called from a callback collects
  // for the next Flush.
  auto sequences = std::move(_currentSequencesBuffer);
  _currentSequencesBuffer.clear();
  // With nothing collected the callback runs inside this call, before the handle is returned. The
  // routine is still started, with no sequences, so that onSequenceCompleted runs as well.
  if (sequences.empty() && onFlyFinished) {
    auto finished = std::move(onFlyFinished);
    onFlyFinished = nullptr;
    finished();
  }
  // On the shared host, so closing the dialog that flushed does not stop the pieces.
  return CoroutinesHost::StartCoroutine(ProcessSequences(std::move(sequences), std::move(onSequenceCompleted), std::move(onFlyFinished)));
}

engine::Routine FlyingPrizesAnimator::ProcessSequences(std::vector<std::shared_ptr<ISequence>> sequences,
                                                      std::function<void()> onSequenceCompleted, std::function<void()> onFlyFinished) {
  auto self = weak<FlyingPrizesAnimator>();
  for (size_t i = 0; i < sequences.size(); ++i) {
    // The animator may have been destroyed during the previous sequence, and the lines below use
    // its members.
    if (!self) co_return;
    const std::shared_ptr<ISequence>& sequence = sequences[i];
    // Only the last sequence carries the finish callback; pieces of earlier sequences are not
    // waited for.
    std::function<void()> finish = i + 1 == sequences.size() ? onFlyFinished : nullptr;
    const std::string transition = sequence->curveType.empty() ? animationType : sequence->curveType;
    if (auto* common = dynamic_cast<CommonSequence*>(sequence.get())) {
      const float delay = common->sequenceDelay >= 0 ? common->sequenceDelay : _commonPrizeConfig.delay;
      // Waits for the launches, not the landings. With the default sizes and delay, an amount of
      // 450 makes seven pieces, so the next sequence starts about 0.7 seconds later, while pieces
      // may still be flying.
      co_await RunSequence(sequence, _commonPrizeConfig, transition, delay, GetFlyingItemByType(sequence), std::move(finish));
    } else if (auto* product = dynamic_cast<AProductsSequence*>(sequence.get())) {
      const PrizeCfg cfg = product->config;
      co_await RunSequence(sequence, cfg, transition, cfg.delay, GetFlyingItemByType(sequence), std::move(finish));
    }
  }
  if (onSequenceCompleted) onSequenceCompleted();
}

// Pairs a way to make pieces with a way to take them back into the same pool. The closures capture
// copies of the URL or sprite and a weak animator, not the sequence. Once the animator is gone,
// making gives null, which ends the launching, and freeing destroys the piece instead of pooling
// it. A sequence of another kind gets empty functions, which RunSequence checks for.
FlyingFreeItem FlyingPrizesAnimator::GetFlyingItemByType(const std::shared_ptr<ISequence>& sequence) {
  auto self = weak<FlyingPrizesAnimator>();
  FlyingFreeItem factory;
  if (auto* common = dynamic_cast<CommonSequence*>(sequence.get())) {
    factory.createFunc = [self, url = common->imageUrl]() -> IFlyingItem* {
      auto* a = self.get();
      return a ? a->CreateCommonItem(url) : nullptr;
    };
    factory.freeAction = [self](engine::Graphic* g) {
      if (auto* a = self.get()) a->FreeCommonItem(g);
      else if (g) engine::SceneObject::Destroy(g->sceneObject());
    };
  } else if (auto* local = dynamic_cast<ProductsSequence*>(sequence.get())) {
    engine::Image* image = local->image.get();
    // The sprite is read once, when the sequence starts, so all its pieces show the same picture
    // even if the source image changes or goes during the flight.
    factory.createFunc = [self, sprite = image ? image->sprite() : std::string()]() -> IFlyingItem* {
      auto* a = self.get();
      return a ? a->CreateProductItem(sprite) : nullptr;
    };
    factory.freeAction = [self](engine::Graphic* g) {
      if (auto* a = self.get()) a->FreeProductItem(g);
      else if (g) engine::SceneObject::Destroy(g->sceneObject());
    };
  } else if (auto* remote = dynamic_cast<RemoteProductsSequence*>(sequence.get())) {
    const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
    const std::string url =
        config ? config->GetProductImageUrl(static_cast<int>(remote->config.productType), ProductSize::middle) : std::string();
    // A remote product is drawn from a URL, so it shares the pieces and the pool of the plain
    // picture flights.
    factory.createFunc = [self, url]() -> IFlyingItem* {
      auto* a = self.get();
      return a ? a->CreateCommonItem(url) : nullptr;
    };
    factory.freeAction = [self](engine::Graphic* g) {
      if (auto* a = self.get()) a->FreeCommonItem(g);
      else if (g) engine::SceneObject::Destroy(g->sceneObject());
    };
  }
  return factory;
}

engine::Routine FlyingPrizesAnimator::RunSequence(std::shared_ptr<ISequence> sequence, PrizeCfg cfg, std::string transition,
                                                 float delay, FlyingFreeItem factory, std::function<void()> onFinish) {
  auto self = weak<FlyingPrizesAnimator>();
  auto* product = dynamic_cast<AProductsSequence*>(sequence.get());
  const std::string productTarget = product ? product->config.type : std::string();
  // The finish callback runs once: after the landing of the last piece in the air once every
  // piece was launched (or, when launching stopped early, once nothing is left in the air).
  struct Flight {
    int inAir = 0;
    bool launchedAll = false;
    std::function<void()> finish;
    void TryFinish() {
      // The count alone is not enough: with a long delay each piece can land before the next is
      // launched, and the count drops to 0 in the middle of the sequence.
      if (launchedAll && inAir == 0 && finish) {
        // Taken out and cleared before the call, so a callback that leads back here finds nothing
        // to run.
        auto f = std::move(finish);
        finish = nullptr;
        f();
      }
    }
  };
  // Shared with the landing callbacks, because pieces can land after this routine has ended.
  auto flight = std::make_shared<Flight>();
  flight->finish = std::move(onFinish);
  int64_t left = sequence->value;
  while (left > 0) {
    // Must come first after each wait, since the mover lookup below uses this object. Leaving here
    // skips both the finish callback and onCompleted.
    if (!self) co_return;
    // The stage's own mover moves its pieces: a screen's mover may be hidden with its screen.
    FlyingItemsAnimator* mover = sceneObject()->FindComponent<FlyingItemsAnimator>();
    if (!mover) mover = FlyingItemsAnimator::instance();
    FlyingItemsTarget* target = sequence->target.get();
    engine::RectTransform* begin = sequence->begin.get();
    // Stops launching, not the flight: pieces in the air still land, and the code after the loop
    // settles the callbacks.
    if (!mover || !target || !begin || !factory.createFunc) break;
    const int64_t part = cfg.NextPart(left);
    left -= part;
    IFlyingItem* piece = factory.createFunc();
    engine::Graphic* graphic = piece ? piece->graphic() : nullptr;
    if (!graphic) break;
    // Counted only once a piece with a graphic exists, so that each count has a landing to take it
    // back.
    ++flight->inAir;
    auto pieceWeak = piece->weak<IFlyingItem>();
    const float coef = cfg.disappearCoef;
    auto setAlpha = [pieceWeak](float a) {
      if (auto* p = pieceWeak.get()) p->SetAlpha(a);
    };
    // Fades out over the last part of the move; runs after the move's own alpha and overrides it.
    auto fade = [pieceWeak, coef](float c) {
      // With a coefficient of 0.9, progress 0.95 gives alpha 0.5 and progress 1 gives 0. A
      // coefficient of 1 or more turns the fade off and also keeps the division away from 0.
      if (c > coef && coef < 1)
        if (auto* p = pieceWeak.get()) p->SetAlpha(1 - (c - coef) / (1 - coef));
    };
    // A product piece counts only on a target of its own type; a URL piece and a catch-all
    // target only pulse.
    const int64_t counted = product ? part : 0;
    auto targetWeak = sequence->target;
    // The part was already subtracted above, so nothing left means that this piece is the last.
    const bool last = left <= 0;
    const bool isProduct = product != nullptr;
    auto landed = [targetWeak, counted, productTarget, flight, last, isProduct] {
      // A target that went away during the flight gets nothing, but the piece still has to leave
      // the count below.
      if (auto* t = targetWeak.get()) t->AddValue(t->itemsType() == productTarget && !productTarget.empty() ? counted : 0);
      --flight->inAir;
      // A product's finish follows the landing of its last piece; a URL sequence's the landing
      // that leaves nothing in the air.
      if (isProduct && last && flight->finish) {
        auto f = std::move(flight->finish);
        flight->finish = nullptr;
        f();
      }
      flight->TryFinish();
    };
    // Set before the piece is handed over, so a landing during the wait below can finish the
    // flight at once instead of after it.
    if (last) flight->launchedAll = true;
    mover->Animate(transition, graphic, begin, target->rectTransform(), setAlpha, factory.freeAction, fade, landed, nullptr);
    // Also waits after the last piece, which keeps the same gap before the first piece of the next
    // sequence.
    co_await engine::WaitSeconds(delay);
  }
  // Reached after an early stop as well. If the pieces have already landed, or the amount was 0
  // and none was launched, the finish callback runs here, as no landing is left to trigger it.
  flight->launchedAll = true;
  flight->TryFinish();
  if (sequence->onCompleted) sequence->onCompleted();
}

// Copies the template when there is one; otherwise builds a plain 48 by 48 piece with the picture
// components its kind needs. Either way the piece becomes a child of the animator, which is how
// Clear finds it.
template <class T>
T* FlyingPrizesAnimator::NewPiece(T* itemTemplate) {
  engine::SceneObject* object = nullptr;
  if (itemTemplate) {
    object = engine::Instantiate(itemTemplate->sceneObject(), sceneObject());
    if (object) {
      object->SetName("FlyingPiece");
      // A copy of the hidden template starts hidden whatever its flag says.
      object->SetActive(false);
      object->SetActive(true);
    }
  }
  if (!object) {
    object = engine::SceneObject::Create("FlyingPiece", sceneObject());
    object->MakeComponent<engine::RectTransform>()->SetSize({48, 48});
    if constexpr (std::is_same_v<T, ImageFlyingItem>) {
      object->MakeComponent<engine::Image>();
    } else {
      object->MakeComponent<engine::RawPicture>();
      object->MakeComponent<RemoteRawImage>();
    }
  }
  T* item = object->FindComponent<T>();
  // Covers the piece built by hand as well as a copy that has no such component.
  if (!item) item = object->MakeComponent<T>();
  return item;
}

template <class T>
T* FlyingPrizesAnimator::TakePooled(std::vector<engine::Weak<T>>& pool) {
  // Oldest first.
  while (!pool.empty()) {
    // The pool holds weak references, so an entry may be dead; it is dropped and the next one
    // tried. Null tells the caller to make a new piece.
    T* piece = pool.front().get();
    pool.erase(pool.begin());
    if (piece) {
      piece->sceneObject()->SetActive(true);
      return piece;
    }
  }
  return nullptr;
}

template <class T>
void FlyingPrizesAnimator::ReturnToPool(std::vector<engine::Weak<T>>& pool, engine::Graphic* graphic) {
  if (!graphic) return;
  T* piece = graphic->sceneObject()->FindComponent<T>();
  // A graphic whose object lacks this kind of piece cannot be reused by this pool, so it is
  // destroyed.
  if (!piece) {
    engine::SceneObject::Destroy(graphic->sceneObject());
    return;
  }
  // Dead entries go before the size check, otherwise they would take up places and live pieces
  // would be destroyed for nothing.
  std::erase_if(pool, [](const auto& p) { return !p; });
  if (pool.size() >= kMaxPooledPieces) {
    engine::SceneObject::Destroy(piece->sceneObject());
    return;
  }
  piece->sceneObject()->SetActive(false);
  pool.push_back(piece->template weak<T>());
}

ImageFlyingItem* FlyingPrizesAnimator::CreateProductItem(const std::string& sprite) {
  BindParts();
  ImageFlyingItem* item = TakePooled(_imageItemsPool);
  if (!item) item = NewPiece(_imageItemTemplate);
  // A pooled piece may keep the alpha and picture of its last flight, so it is made transparent
  // until the mover sets its alpha.
  item->SetAlpha(0);
  item->SetSprite(sprite);
  return item;
}

void FlyingPrizesAnimator::FreeProductItem(engine::Graphic* graphic) { ReturnToPool(_imageItemsPool, graphic); }

RemoteImageFlyingItem* FlyingPrizesAnimator::CreateCommonItem(const std::string& url) {
  BindParts();
  RemoteImageFlyingItem* item = TakePooled(_remoteImageItemsPool);
  if (!item) item = NewPiece(_remoteImageItemTemplate);
  item->SetAlpha(0);
  item->SetUrl(url);
  return item;
}

void FlyingPrizesAnimator::FreeCommonItem(engine::Graphic* graphic) { ReturnToPool(_remoteImageItemsPool, graphic); }

void FlyingPrizesAnimator::Clear() {
  // The callbacks of flights collected but not yet flushed go with them and do not run.
  _currentSequencesBuffer.clear();
  // The mover hands the flying pieces back first; then the pools go with them.
  if (auto* mover = FlyingItemsAnimator::instance()) mover->Clear();
  _imageItemsPool.clear();
  _remoteImageItemsPool.clear();
  // Pooled and flying pieces go; the piece templates and the picture holder stay for later flights.
  for (engine::SceneObject* child : sceneObject()->children()) {
    // Spared because the product configs point to pictures inside this holder.
    if (child == cachedImages) continue;
    if (_imageItemTemplate && child == _imageItemTemplate->sceneObject()) continue;
    if (_remoteImageItemTemplate && child == _remoteImageItemTemplate->sceneObject()) continue;
    engine::SceneObject::Destroy(child);
  }
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kFlyingPrizesAnimatorRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::FlyingPrizesAnimator>("FlyingPrizesAnimator");
  return true;
}();
}  // namespace
