#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/common/SingletonComponent.h"
#include "core/utils/images/SpriteRef.h"
#include "data/config/GameConfig.h"
#include "net/records/ProductType.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "ui/widgets/effects/FlyingItemsTarget.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace Vorl::Widgets {

class IFlyingItem;
class ImageFlyingItem;
class RemoteImageFlyingItem;

// How a prize's amount is cut into flying pieces.
struct PrizeCfg {
  int64_t smallPartSize = 10;
  int64_t middlePartSize = 100;
  int64_t largePartSize = 300;
  float delay = 0.1f;
  float disappearCoef = 0.9f;

  // The part the next piece carries while `left` remains: large ones while much is left, then
  // middle, then small.
  int64_t NextPart(int64_t left) const;
  std::vector<int64_t> Split(int64_t value) const;
};

// A product that flies to the target named `type`.
struct ProductCfgShort : PrizeCfg {
  std::string type;
  ProductType productType = ProductType::Unknown;
};

// A product that flies with a picture of the build.
struct ProductCfg : ProductCfgShort {
  SpriteRef sprite;
  engine::Image* image = nullptr;
};

// One prize's flight as collected by Animate.
struct ISequence {
  virtual ~ISequence() = default;
  engine::Weak<engine::RectTransform> begin;
  engine::Weak<FlyingItemsTarget> target;
  // Empty: the animator's default transition.
  std::string curveType;
  int64_t value = 0;
  std::function<void()> onCompleted;
};

struct AProductsSequence : ISequence {
  ~AProductsSequence() override = 0;
  ProductCfgShort config;
};
inline AProductsSequence::~AProductsSequence() = default;

struct ProductsSequence : AProductsSequence {
  SpriteRef sprite;
  engine::Weak<engine::Image> image;
};

struct RemoteProductsSequence : AProductsSequence {
  // Kept, but the picture is always taken at the middle size.
  ProductSize productSize = ProductSize::middle;
};

struct CommonSequence : ISequence {
  std::string imageUrl;
  // Below 0: the common config's delay.
  float sequenceDelay = -1;
};

// How a sequence makes its pieces and takes them back.
struct FlyingFreeItem {
  std::function<IFlyingItem*()> createFunc;
  std::function<void(engine::Graphic*)> freeAction;
};

// Collects prize flights with Animate and starts them with Flush; every piece moves through the
// flying items animator, and each landing counts its target up.
class FlyingPrizesAnimator : public Merovint::Utils::SingletonComponent<FlyingPrizesAnimator>, public virtual ::Vorl::UI::DeclaredParts {
 public:
  ImageFlyingItem* _imageItemTemplate = nullptr;
  RemoteImageFlyingItem* _remoteImageItemTemplate = nullptr;
  std::vector<ProductCfg> _productsConfigs;
  std::vector<ProductCfgShort> _remoteProductsConfigs;
  PrizeCfg _commonPrizeConfig;
  std::string animationType = "regular";
  // Pictures kept loaded for the pieces; hidden once the animator starts.
  engine::SceneObject* cachedImages = nullptr;
  engine::RectTransform* _productCenterPlace = nullptr;
  // Idle pieces kept for reuse, at most this many of each kind.
  static constexpr size_t kMaxPooledPieces = 10;

  engine::RectTransform* productCenterPlace() const { return _productCenterPlace; }

  // Collects a flight of pictures at `imageUrl` to the target `targetName` ("all": any counter).
  void Animate(const std::string& imageUrl, const std::string& targetName, engine::RectTransform* begin, int64_t value,
               std::function<void()> onSequenceCompleted, const std::string& curveType = "", float sequenceDelay = -1);
  // Collects a flight of a product: with a picture of the build when a local config has the type,
  // else with the server's picture when a remote config has it; else nothing.
  void Animate(ProductType type, engine::RectTransform* begin, int64_t value, std::function<void()> onSequenceCompleted,
               const std::string& curveType = "", bool isUseDefaultTarget = false);
  // Plays what was collected, in order, on the shared routine host, and opens a new collection.
  // `onSequenceCompleted` runs when the last sequence has launched its last piece; `onFlyFinished`
  // once, when the last sequence's pieces have landed (at once when nothing was collected).
  engine::RoutineHandle Flush(std::function<void()> onSequenceCompleted, std::function<void()> onFlyFinished);
  // Drops the collection, the pools and every flying piece.
  void Clear();

  size_t collectedSequences() const { return _currentSequencesBuffer.size(); }
  size_t pooledPieces() const { return _imageItemsPool.size() + _remoteImageItemsPool.size(); }

 protected:
  void OnCreated() override;
  void Start() override;

 private:
  void BindParts();
  engine::Routine ProcessSequences(std::vector<std::shared_ptr<ISequence>> sequences, std::function<void()> onSequenceCompleted,
                                   std::function<void()> onFlyFinished);
  engine::Routine RunSequence(std::shared_ptr<ISequence> sequence, PrizeCfg cfg, std::string transition, float delay,
                              FlyingFreeItem factory, std::function<void()> onFinish);
  FlyingFreeItem GetFlyingItemByType(const std::shared_ptr<ISequence>& sequence);
  ImageFlyingItem* CreateProductItem(const std::string& sprite);
  void FreeProductItem(engine::Graphic* graphic);
  RemoteImageFlyingItem* CreateCommonItem(const std::string& url);
  void FreeCommonItem(engine::Graphic* graphic);
  template <class T>
  T* NewPiece(T* itemTemplate);
  template <class T>
  T* TakePooled(std::vector<engine::Weak<T>>& pool);
  template <class T>
  void ReturnToPool(std::vector<engine::Weak<T>>& pool, engine::Graphic* graphic);

  std::vector<engine::Weak<ImageFlyingItem>> _imageItemsPool;
  std::vector<engine::Weak<RemoteImageFlyingItem>> _remoteImageItemsPool;
  std::vector<std::shared_ptr<ISequence>> _currentSequencesBuffer;
  // The parts as the prefab names them; the public fields above keep what a caller set first.
  VORL_NAMED_DECLARED_OPTIONAL_PART(ImageFlyingItem, _imageItemTemplatePart, "_imageItemTemplate");
  VORL_NAMED_DECLARED_OPTIONAL_PART(RemoteImageFlyingItem, _remoteImageItemTemplatePart, "_remoteImageItemTemplate");
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::RectTransform, _productCenterPlacePart, "_productCenterPlace");
};

}  // namespace Vorl::Widgets
