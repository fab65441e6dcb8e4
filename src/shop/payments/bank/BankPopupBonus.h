#pragma once
// The bank's bonus popup: the sale-bonus products of one pack in rows of three places (a long
// item takes a whole row), placed under the pressed cell's info button, or over it when it would
// leave the bank's viewport. One popup serves every cell.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/StoreProductRecords.h"
#include "net/records/ProductType.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl::Payments {

// One bonus product: its picture, name and count.
class BankPopupBonusWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(ProductType productType, int32_t count);
  ProductType productType{};
  std::string nameText() const;

 protected:
  void OnCreated() override { Resolve(); }
  void Resolve();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _name);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _count);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _icon);
};

// The same item with rich text (the bank's cells use this pair).
class BankPopupBonusWidgetTMP : public BankPopupBonusWidget {};

class BankPopupBonus : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float _defaultX = -60.0f;
  static constexpr float _defaultY = -40.0f;
  static constexpr int kPlacesPerLine = 3;

  // Product kinds shown on a whole line, and kinds never listed.
  std::vector<ProductType> _longProductsTypes;
  std::vector<ProductType> _ignoreBonusProducts;

  void Initialize(const Config::ProductsPack& pack, engine::RectTransform* viewportRT);
  void OnInfoButtonPressed();
  void OnInfoButtonImmobilizePressed();
  void ShowPopup(bool dontMove);
  void HidePopup();
  // Moves the popup to hang under `infoButton`.
  void PlaceUnder(engine::RectTransform* infoButton);

  bool isVisible() const { return _visible; }
  float popupHeight() const { return _popupHeight; }
  // The lines in use, each the product kinds it holds.
  std::vector<std::vector<ProductType>> lines() const;
  // True when the last placement turned the popup upwards.
  bool placedUpwards() const { return _upwards; }

 protected:
  void OnCreated() override { Resolve(); }
  void Resolve();

 private:
  struct Line {
    engine::SceneObject* object = nullptr;
    int freePlaces = kPlacesPerLine;
    std::vector<BankPopupBonusWidget*> items;
  };
  BankPopupBonusWidget* GetWidget(ProductType type);
  void ReleaseAll();
  void Place();

  std::vector<engine::SceneObject*> _lineWidgetsPool;
  std::vector<BankPopupBonusWidget*> _bonusWidgetsPool;
  std::vector<BankPopupBonusWidget*> _bonusLongWidgetsPool;
  engine::SceneObject* _popupLineWidget = nullptr;
  engine::SceneObject* _popupElementWidget = nullptr;
  engine::SceneObject* _popupElementWidgetLong = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _infoPopup);
  VORL_OPTIONAL_PART(engine::SceneObject, _infoPopupArrow);
  engine::Animator* _popupAnimator = nullptr;
  // The pack the popup was built for (by product and bonus, since packs are copied).
  std::string _initializedSku;
  std::shared_ptr<Config::SaleBonus> _initializedBonus;
  engine::RectTransform* _viewportRT = nullptr;
  float _popupHeight = 120.0f;
  std::vector<Line> _lineWidgetsOnScene;
  std::vector<BankPopupBonusWidget*> _bonusWidgetsOnScene;
  std::vector<BankPopupBonusWidget*> _bonusLongWidgetsOnScene;
  bool _visible = false;
  bool _upwards = false;
};

class BankPopupBonusTMP : public BankPopupBonus {};

}  // namespace Vorl::Payments
