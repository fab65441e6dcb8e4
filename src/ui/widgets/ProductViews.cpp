/*
 * Shows products as pictures with counts, singly or as a reward list built from pooled views. Each
 * view binds its parts from the template and skips those that are missing; ProductView binds again
 * in Initialize before it writes. The view with an additional image also picks a local sprite by
 * build, size and product type, and its visibility depends on finding one. The reward panel
 * returns its active views to the pool before filling itself again, and the appearing panel adds
 * visibility and an optional timed hide around that fill.
 */
#include "ui/widgets/ProductViews.h"

#include <filesystem>

#include "core/utils/text/LocalizationData.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/BuildConfig.h"
#include "net/records/EventContestRecords.h"
#include "net/records/PetRecords.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/paging/PageIndexViews.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(Vorl::Widgets::PopupWithText);

namespace Vorl::UI {

namespace {
// Any size other than middle and big uses the small folder.
const char* SizeName(ProductSize size) {
  switch (size) {
    case ProductSize::middle: return "middle";
    case ProductSize::big: return "big";
    default: return "small";
  }
}
// A local picture of the assets, by its path without the extension.
bool SpriteExists(const std::string& sprite) {
  // The overload with an error code does not throw on a failed lookup; it returns false, which
  // counts as no picture.
  std::error_code ignored;
  return std::filesystem::exists(engine::Ui::assetsRoot() + "/" + sprite + ".png", ignored);
}
engine::RectTransform* RectOf(engine::SceneObject* object) { return object ? engine::RectTransform::Of(object) : nullptr; }
}  // namespace

// ---- One product

void ProductView::OnCreated() { BindParts(); }

void ProductView::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

engine::RectTransform* ProductView::iconRectTransform() const { return _icon ? RectOf(_icon->sceneObject()) : nullptr; }

void ProductView::Initialize(const ProductBasic& product) {
  BindParts();
  _product = product;
  if (_icon && GameConfig::hasInstance())
    _icon->Load(GameConfig::instance()->GetProductImageUrl(static_cast<int>(product.id), _size), 0.3f);
  if (_countText) _countText->SetText(std::to_string(product.count));
}

void ProductViewAdditionalImage::OnCreated() {
  ProductView::OnCreated();
  // A hint handed in before creation wins over the template's own part.
  if (!_hint) _hint = _hintPart;
  if (_additionalImage)
    if (auto* button = _additionalImage->sceneObject()->FindComponent<engine::Button>()) {
      // The listener holds a weak handle and checks it, so a tap that arrives after the view is
      // gone does nothing.
      auto self = weak<ProductViewAdditionalImage>();
      button->onClick.AddListener([self] {
        if (auto* view = self.get()) view->OnShowTooltip();
      });
    }
}

void ProductViewAdditionalImage::Initialize(const ProductBasic& product) {
  ProductView::Initialize(product);
  // Must be set before GetSpritePath runs, since the file name is built from it.
  _productType = product.id;
  _count = product.count;
  // Without the image part no picture is searched for, and the view's active state stays as it
  // was.
  if (!_additionalImage) return;
  // The picture with the regional suffix is tried first, then the plain one. If no suffix applies,
  // both paths are the same.
  std::string sprite = GetSpritePath(true);
  if (!SpriteExists(sprite)) sprite = GetSpritePath(false);
  // Stored without the extension, because SpriteExists adds it for the check and the line below
  // adds it for loading.
  _additionalSprite = SpriteExists(sprite) ? sprite : std::string();
  if (!_additionalSprite.empty()) _additionalImage->SetSprite(_additionalSprite + ".png");
  // Without a local picture the whole view stays hidden.
  sceneObject()->SetActive(!_additionalSprite.empty());
}

// ProductBasic takes the count first and the type second, the reverse of these parameters.
void ProductViewAdditionalImage::Initialize(ProductType productType, uint64_t count) { Initialize(ProductBasic{count, productType}); }

void ProductViewAdditionalImage::Initialize(const ProductBasic& product, Widgets::PopupWithText* hint, engine::Color color) {
  // A null hint passed after creation replaces the bound one too, and taps then show no tooltip.
  _hint = hint;
  Initialize(product, color);
}

void ProductViewAdditionalImage::Initialize(const ProductBasic& product, engine::Color color) {
  Initialize(product);
  if (_countText) _countText->SetColor(color);
}

std::string ProductViewAdditionalImage::GetSpritePath(bool withSuffix) const {
  // For a build named A, size middle and type number 7 this gives
  // Common/Products/Images/A/middle/7. The regional suffix is then appended directly, with no
  // separator.
  std::string sprite = std::string(path) + Utils::Resolution::currentBuildInName() + "/" + SizeName(_additionalSize) + "/" +
                       GetSuffixByProduct(_productType);
  if (withSuffix && GameConfig::hasInstance())
    if (const auto& build = GameConfig::instance()->buildConfig) sprite += build->regionalSuffix;
  return sprite;
}

// Food varies with the configured pet type and event currency with the contest type: type number 7
// with pet type 3 gives 7_3. When the config is absent, the feature is off or its record is
// missing, the plain number is used.
std::string ProductViewAdditionalImage::GetSuffixByProduct(ProductType type) {
  const std::string number = std::to_string(static_cast<int>(type));
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (config && type == ProductType::Food && config->petsEnabled())
    if (auto pets = config->petsConfig()) return number + "_" + std::to_string(pets->type);
  if (config && type == ProductType::EventCurrency && config->eventContestEnabled())
    if (auto contest = config->eventContestConfig()) return number + "_" + std::to_string(contest->type);
  return number;
}

void ProductViewAdditionalImage::OnShowTooltip() {
  auto key = _tooltips.find(_productType);
  // Types without an entry in _tooltips, and views without a hint, ignore the tap.
  if (key == _tooltips.end() || !_hint) return;
  const std::string text = LocalizationData::instance().GetString(key->second, "Product info");
  engine::RectTransform* at = _additionalImage ? RectOf(_additionalImage->sceneObject()) : nullptr;
  _hint->Show(at ? Utils::Extensions::GetScreenRect(at) : engine::Rect{}, engine::Markup::Plain(text), true, false, nullptr);
}

engine::RectTransform* ProductViewAdditionalImage::GetRectTransform() const { return _rectTransformForAnimate; }

// ---- The count alone

void ProductCountView::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void ProductCountView::Initialize(const ProductBasic& product) {
  if (_countText) _countText->SetText(std::to_string(product.count));
}

void ProductCountWithRectView::OnCreated() { ProductCountView::OnCreated(); }

engine::RectTransform* ProductCountWithRectView::GetRectTransform() const { return _rectTransformForAnimate; }

// ---- The reward panel

void ProductsRewardPanel::OnCreated() { BindParts(); }

void ProductsRewardPanel::BindParts() {
  // Looked up only until a template is found, whereas the parts below are bound on every call.
  if (!_productViewPrefab) _productViewPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_productViewPrefab");
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void ProductsRewardPanel::RemoveItemsToPool() {
  // Views are hidden and kept for reuse, not destroyed. The list is cleared afterwards, so no view
  // is both active and pooled.
  for (ProductView* view : _activeView) {
    if (!view) continue;
    view->sceneObject()->SetActive(false);
    _ItemsPool.push_back(view);
  }
  _activeView.clear();
}

// Takes the front view of the pool, or instantiates the template if the pool is empty. The
// returned view is already active and listed, so the caller only has to fill it. Returns null when
// neither source yields a view.
ProductView* ProductsRewardPanel::GetProductViewItem() {
  BindParts();
  ProductView* view = nullptr;
  if (!_ItemsPool.empty()) {
    view = _ItemsPool.front();
    _ItemsPool.erase(_ItemsPool.begin());
  } else if (_productViewPrefab) {
    // Without a content part, new views go directly under the panel.
    engine::SceneObject* made = engine::Instantiate(_productViewPrefab, _content ? _content : sceneObject());
    view = made ? made->FindComponent<ProductView>() : nullptr;
    // The component may sit below the template's root, so the children are searched when the root
    // has none.
    if (!view) view = made ? made->FindComponentInChildren<ProductView>(true) : nullptr;
  }
  if (!view) return nullptr;
  _activeView.push_back(view);
  view->sceneObject()->SetActive(true);
  return view;
}

void ProductsRewardPanel::Initialize(const std::vector<ProductBasic>& products) {
  RemoveItemsToPool();
  _products = products;
  // A product for which no view can be had is skipped, and the rest are still shown.
  for (const ProductBasic& product : _products)
    if (ProductView* view = GetProductViewItem()) view->Initialize(product);
}

void ProductsRewardAppearPanel::OnCreated() {
  ProductsRewardPanel::OnCreated();
  _appearController = sceneObject()->FindComponent<Widgets::CanvasGroupAppearController>();
}

bool ProductsRewardAppearPanel::visible() const { return _appearController && _appearController->visible(); }

void ProductsRewardAppearPanel::Initialize(const std::vector<ProductBasic>& products, bool isAutoHide) {
  // Searched again in case the controller was not there when OnCreated ran.
  if (!_appearController) _appearController = sceneObject()->FindComponent<Widgets::CanvasGroupAppearController>();
  if (_appearController) _appearController->SetVisible(true);
  ProductsRewardPanel::Initialize(products);
  // A timer left from an earlier call would hide the new products too soon, so it is stopped
  // first. Without isAutoHide the panel then stays visible until Hide is called.
  StopRoutine(_autoHide);
  if (isAutoHide) _autoHide = StartRoutine(AutoHide());
}

engine::Routine ProductsRewardAppearPanel::AutoHide() {
  co_await engine::WaitSeconds(_visibleDuration);
  Hide();
}

void ProductsRewardAppearPanel::Hide() {
  // Only the visibility changes: the views stay active and listed until the next Initialize or
  // RemoveItemsToPool.
  if (_appearController) _appearController->SetVisible(false);
}

// ---- The store badge

void StoreButton::OnShown() {
  // Binding and setting the picture happen on the first showing only; later showings keep whatever
  // the image holds.
  if (_shown) return;
  _shown = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_image) _image->SetSprite(_googleSprite);
}

}  // namespace Vorl::UI

namespace {
// The constant exists to run the registrations during static initialisation; its value is not
// used.
[[maybe_unused]] const bool kProductViewsRegistered = [] {
  using namespace Vorl::UI;
  engine::ComponentRegistry::Register<ProductView>("ProductView");
  engine::ComponentRegistry::Register<ProductViewAdditionalImage>("ProductViewAdditionalImage");
  engine::ComponentRegistry::Register<ProductCountView>("ProductCountView");
  engine::ComponentRegistry::Register<ProductCountWithRectView>("ProductCountWithRectView");
  engine::ComponentRegistry::Register<ProductsRewardPanel>("ProductsRewardPanel");
  engine::ComponentRegistry::Register<ProductsRewardAppearPanel>("ProductsRewardAppearPanel");
  engine::ComponentRegistry::Register<StoreButton>("StoreButton");
  return true;
}();
}  // namespace
