/*
 * Builds the popup's rows from a pack's sale bonus and shows, hides and places it. A cell calls
 * PlaceUnder, Initialize and then one of the press handlers, in that order, because placing needs
 * both the anchor position and the finished height. Item and line objects are pooled: a new pack
 * returns the ones in use and takes them out again before any are instantiated.
 */
#include "shop/payments/bank/BankPopupBonus.h"

#include <algorithm>

#include "data/config/GameConfig.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Payments {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(RemoteRawImage);

namespace {
// Counted twice in the popup's height, once for each end.
constexpr float kPadding = 12.0f;

bool Contains(const std::vector<ProductType>& list, ProductType type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}
}  // namespace

// ---- Item

void BankPopupBonusWidget::Resolve() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void BankPopupBonusWidget::Initialize(ProductType type, int32_t count) {
  Resolve();
  // Kept so that lines() can report what each row holds. A pooled item gets its new type, count
  // and name here.
  productType = type;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (_icon && config) _icon->Load(config->GetProductImageUrl(static_cast<int>(type), ProductSize::small), 0.3f, {}, {}, 1.0f);
  if (_count) _count->SetText(std::to_string(count));
  if (_name) _name->SetText(GameConfig::GetProductName(static_cast<int>(type)));
}

std::string BankPopupBonusWidget::nameText() const { return _name ? _name->text() : ""; }

// ---- Popup

void BankPopupBonus::Resolve() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // Parts already found or assigned are kept; only missing ones are searched for, so repeated
  // calls are cheap.
  if (!_popupAnimator) _popupAnimator = root->FindComponent<engine::Animator>();
  if (!_popupLineWidget) _popupLineWidget = engine::Prefabs::FindTemplate(root, "_popupLineWidget");
  if (!_popupElementWidget) _popupElementWidget = engine::Prefabs::FindTemplate(root, "_popupElementWidget");
  if (!_popupElementWidgetLong) _popupElementWidgetLong = engine::Prefabs::FindTemplate(root, "_popupElementWidgetLong");
}

// Long and normal items come from different templates, so each has its own pool and in-use list.
// Returns null when the pool is empty and no template gives a widget; Initialize then skips that
// product.
BankPopupBonusWidget* BankPopupBonus::GetWidget(ProductType type) {
  const bool isLong = Contains(_longProductsTypes, type);
  auto& pool = isLong ? _bonusLongWidgetsPool : _bonusWidgetsPool;
  BankPopupBonusWidget* widget = nullptr;
  if (!pool.empty()) {
    widget = pool.front();
    pool.erase(pool.begin());
  } else if (engine::SceneObject* tmpl = isLong ? _popupElementWidgetLong : _popupElementWidget) {
    engine::SceneObject* made = engine::Instantiate(tmpl, _infoPopup ? _infoPopup : sceneObject());
    widget = made ? made->FindComponent<BankPopupBonusWidget>() : nullptr;
    // A template without a widget component gets one here.
    if (made && !widget) widget = made->MakeComponent<BankPopupBonusWidgetTMP>();
  }
  if (!widget) return nullptr;
  widget->sceneObject()->SetActive(true);
  (isLong ? _bonusLongWidgetsOnScene : _bonusWidgetsOnScene).push_back(widget);
  return widget;
}

// Objects are hidden and kept for reuse, not destroyed. Items stay parented to their old line
// until Initialize moves them.
void BankPopupBonus::ReleaseAll() {
  for (auto* w : _bonusWidgetsOnScene) {
    w->sceneObject()->SetActive(false);
    _bonusWidgetsPool.push_back(w);
  }
  for (auto* w : _bonusLongWidgetsOnScene) {
    w->sceneObject()->SetActive(false);
    _bonusLongWidgetsPool.push_back(w);
  }
  for (Line& line : _lineWidgetsOnScene) {
    line.object->SetActive(false);
    _lineWidgetsPool.push_back(line.object);
  }
  _bonusWidgetsOnScene.clear();
  _bonusLongWidgetsOnScene.clear();
  _lineWidgetsOnScene.clear();
}

// A pack without a bonus leaves the previous content in place. Bonuses are compared by pointer, so
// an equal but newly created bonus object rebuilds the rows. An unchanged pack also keeps the
// earlier viewport.
void BankPopupBonus::Initialize(const Config::ProductsPack& pack, engine::RectTransform* viewportRT) {
  Resolve();
  if (!pack.saleBonus) return;
  // The same pack again keeps its lines and its place.
  if (pack.sku == _initializedSku && pack.saleBonus == _initializedBonus) return;
  ReleaseAll();
  _viewportRT = viewportRT;
  for (const auto& product : pack.saleBonus->products) {
    if (Contains(_ignoreBonusProducts, product.productId)) continue;
    BankPopupBonusWidget* widget = GetWidget(product.productId);
    if (!widget) continue;
    widget->Initialize(product.productId, product.count);
    // Each product goes to the first line with enough room. For normal A, long L, then normal B, C
    // and D, line one holds A, B and C, line two L and line three D, so rows can differ from the
    // product order.
    const int needs = Contains(_longProductsTypes, product.productId) ? kPlacesPerLine : 1;
    Line* target = nullptr;
    for (Line& line : _lineWidgetsOnScene)
      if (line.freePlaces >= needs) {
        target = &line;
        break;
      }
    if (!target) {
      engine::SceneObject* lineObject = nullptr;
      if (!_lineWidgetsPool.empty()) {
        lineObject = _lineWidgetsPool.front();
        _lineWidgetsPool.erase(_lineWidgetsPool.begin());
      } else if (_popupLineWidget) {
        lineObject = engine::Instantiate(_popupLineWidget, _infoPopup ? _infoPopup : sceneObject());
      }
      if (!lineObject) continue;
      lineObject->SetActive(true);
      // A pooled line still has its sibling place from an earlier pack, so it is moved again.
      lineObject->MoveToFront();
      _lineWidgetsOnScene.push_back(Line{lineObject, kPlacesPerLine, {}});
      // Taken after push_back, which may move the vector's elements. The pointer is not kept
      // beyond this product.
      target = &_lineWidgetsOnScene.back();
    }
    widget->sceneObject()->SetParent(target->object);
    // Sets the scale back to 1, whatever the change of parent left.
    if (auto* rect = engine::RectTransform::Of(widget->sceneObject())) rect->SetLocalScale({1, 1, 1});
    target->freePlaces -= needs;
    target->items.push_back(widget);
  }
  const int lines = static_cast<int>(_lineWidgetsOnScene.size());
  float lineHeight = 56.0f;
  if (auto* rect = _popupLineWidget ? engine::RectTransform::Of(_popupLineWidget) : nullptr; rect && rect->height() > 0)
    lineHeight = rect->height();
  float spacing = 8.0f;
  if (auto* layout = _infoPopup ? _infoPopup->FindComponent<engine::LayoutGroup>() : nullptr) spacing = layout->spacing();
  // Two lines at the fallback sizes give 56 * 2 + 8 * 1 + 24 = 144. The max keeps the spacing from
  // going negative when no product was listed.
  _popupHeight = lineHeight * static_cast<float>(lines) + spacing * static_cast<float>(std::max(0, lines - 1)) + 2 * kPadding;
  if (auto* own = engine::RectTransform::Of(sceneObject())) own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _popupHeight);
  _initializedSku = pack.sku;
  _initializedBonus = pack.saleBonus;
}

std::vector<std::vector<ProductType>> BankPopupBonus::lines() const {
  std::vector<std::vector<ProductType>> out;
  for (const Line& line : _lineWidgetsOnScene) {
    std::vector<ProductType> kinds;
    for (const auto* item : line.items) kinds.push_back(item->productType);
    out.push_back(kinds);
  }
  return out;
}

void BankPopupBonus::OnInfoButtonPressed() {
  if (_visible) HidePopup();
  else ShowPopup(false);
}

void BankPopupBonus::OnInfoButtonImmobilizePressed() {
  if (_visible) HidePopup();
  else ShowPopup(true);
}

void BankPopupBonus::ShowPopup(bool dontMove) {
  // Placed before it is activated, so it does not first appear at the old spot.
  if (!dontMove) Place();
  _visible = true;
  sceneObject()->SetActive(true);
  if (_popupAnimator) _popupAnimator->SetBool("visible", true);
}

// With an animator the object stays active and only the flag changes; without one it is switched
// off at once.
void BankPopupBonus::HidePopup() {
  _visible = false;
  if (_popupAnimator) _popupAnimator->SetBool("visible", false);
  else sceneObject()->SetActive(false);
}

// Only copies the button's position; Place adds the offset. Without a button the popup stays where
// it is.
void BankPopupBonus::PlaceUnder(engine::RectTransform* infoButton) {
  auto* own = engine::RectTransform::Of(sceneObject());
  if (!own || !infoButton) return;
  own->SetPosition(infoButton->position());
}

// Takes its current position as the button's, so PlaceUnder must run before each call or the
// offsets would add up. For a button at (300, 500) the top edge goes to y 460 and x to 240. At
// height 144 and scale 1 the bottom is at 316; if the viewport ends at 400, the popup flips and
// its bottom edge sits at 540.
void BankPopupBonus::Place() {
  auto* own = engine::RectTransform::Of(sceneObject());
  if (!own) return;
  // Downwards first: hanging from its top edge under the button.
  const engine::Vector3 anchor = own->position();
  own->SetPivot({own->pivot().x, 1});
  own->SetPosition({anchor.x + _defaultX, anchor.y + _defaultY, anchor.z});
  auto* arrow = _infoPopupArrow ? engine::RectTransform::Of(_infoPopupArrow) : nullptr;
  // Undoes the flip a previous upward placement may have left.
  if (arrow) arrow->SetLocalScale({1, 1, 1});
  _upwards = false;
  if (!_viewportRT) return;
  // Compares the lower edges after the move, so the popup's height must already be set.
  if (own->worldCorners()[0].y < _viewportRT->worldCorners()[0].y) {
    // It would leave the viewport below: over the button instead, the arrow turned over.
    own->SetPivot({own->pivot().x, 0});
    own->SetPosition({anchor.x + _defaultX, anchor.y - _defaultY, anchor.z});
    if (arrow) arrow->SetLocalScale({1, -1, 1});
    _upwards = true;
  }
}

}  // namespace Vorl::Payments

namespace {
// Nothing reads the constant; it exists to run the registrations during static initialization.
[[maybe_unused]] const bool kBankPopupRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Payments::BankPopupBonusWidget>("BankPopupBonusWidget");
  engine::ComponentRegistry::Register<Vorl::Payments::BankPopupBonusWidgetTMP>("BankPopupBonusWidgetTMP");
  engine::ComponentRegistry::Register<Vorl::Payments::BankPopupBonus>("BankPopupBonus");
  engine::ComponentRegistry::Register<Vorl::Payments::BankPopupBonusTMP>("BankPopupBonusTMP");
  return true;
}();
}  // namespace
