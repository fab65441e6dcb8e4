#pragma once
// The views of one product (its type and count): the picture from the content server with the
// count, optionally a local picture beside it with a tooltip; a count alone; a reward panel that
// lists several products from a pool of views and can show and hide itself; the store badge.

#include <map>
#include <string>
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "data/config/GameConfig.h"
#include "net/records/ProductBasic.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class CanvasGroupAppearController;
class PopupWithText;
}  // namespace Vorl::Widgets

namespace Vorl::UI {

class ProductView : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  virtual void Initialize(const ProductBasic& product);

  engine::Text* countText() const { return _countText; }
  engine::RectTransform* iconRectTransform() const;
  ProductType productType() const { return _product.id; }
  uint64_t count() const { return _product.count; }
  ProductSize _size = ProductSize::small;

 protected:
  void OnCreated() override;
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countText);
  ProductBasic _product;
};

class ProductViewAdditionalImage : public ProductView {
 public:
  static constexpr const char* path = "Common/Products/Images/";

  void Initialize(const ProductBasic& product) override;
  void Initialize(ProductType productType, uint64_t count);
  void Initialize(const ProductBasic& product, Widgets::PopupWithText* hint, engine::Color color);
  void Initialize(const ProductBasic& product, engine::Color color);

  std::string GetSpritePath(bool withSuffix) const;
  static std::string GetSuffixByProduct(ProductType type);
  // The picture's tap: the tooltip of the type, when it has one.
  void OnShowTooltip();
  engine::RectTransform* GetRectTransform() const;
  ProductSize _additionalSize = ProductSize::small;
  // Whether a local picture was found (the view shows only then).
  const std::string& additionalSprite() const { return _additionalSprite; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _additionalImage);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _rectTransformForAnimate);
  // The tooltip bubble: the one a caller hands in, else the named one.
  Widgets::PopupWithText* _hint = nullptr;
  ::Vorl::UI::DeclaredPart<Widgets::PopupWithText, true> _hintPart{this, "_hint", false};
  ProductType _productType = ProductType::Unknown;
  uint64_t _count = 0;
  std::string _additionalSprite;
  std::map<ProductType, std::string> _tooltips{{ProductType::LeaguePoints, "ostrel_dailyquests_helper_league_points"},
                                               {ProductType::ContestPoints, "ostrel_dailyquests_helper_event_points"},
                                               {ProductType::ClanPoints, "ostrel_dailyquests_helper_club_points"}};
};

class ProductCountView : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  void Initialize(const ProductBasic& product);

 protected:
  void OnCreated() override;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countText);
};

class ProductCountWithRectView : public ProductCountView {
 public:
  engine::RectTransform* GetRectTransform() const;
  // The rectangle reward flights start from.
  engine::RectTransform* rectTransformForAnimate() const { return _rectTransformForAnimate; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _rectTransformForAnimate);
};

// Views are never destroyed: they move between the active list and the pool.
class ProductsRewardPanel : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  virtual void Initialize(const std::vector<ProductBasic>& products);
  void RemoveItemsToPool();
  ProductView* GetProductViewItem();
  const std::vector<ProductView*>& activeViews() const { return _activeView; }
  size_t pooled() const { return _ItemsPool.size(); }

 protected:
  void OnCreated() override;
  void BindParts();

 private:
  engine::SceneObject* _productViewPrefab = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  std::vector<ProductView*> _ItemsPool;
  std::vector<ProductBasic> _products;
  std::vector<ProductView*> _activeView;
};

class ProductsRewardAppearPanel : public ProductsRewardPanel {
 public:
  void Initialize(const std::vector<ProductBasic>& products) override { Initialize(products, false); }
  void Initialize(const std::vector<ProductBasic>& products, bool isAutoHide);
  void Hide();
  float _visibleDuration = 1.0f;
  bool visible() const;

 protected:
  void OnCreated() override;

 private:
  engine::Routine AutoHide();
  Widgets::CanvasGroupAppearController* _appearController = nullptr;
  engine::RoutineHandle _autoHide;
};

// The store badge: the Android store's picture once shown.
class StoreButton : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  std::string _googleSprite = "emoji:🛒";

 protected:
  void OnShown() override;

 private:
  VORL_PART_OR_OWN(engine::Image, _image);
  bool _shown = false;
};

}  // namespace Vorl::UI
