/*
 * Raises a gift cell, the buy-N menu and the finger to the top interface layer, and puts the cell
 * and menu back when it ends. Show keeps weak references, remembers both old layers and registers
 * with the menu and the shop. While shown, LateStep places the finger again through PlaceFinger. A
 * buy or the shop's hide event leads to Hide, which drops the registrations, restores the layers
 * and destroys the scene object, so one instance serves one run.
 */
#include "room/extras/BuyNGiftsTutorial.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "room/extras/BuyNGiftsMenu.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::RectTransform);

namespace Vorl {

namespace {
[[maybe_unused]] const bool kBuyNGiftsTutorialRegistered = [] {
  engine::ComponentRegistry::Register<BuyNGiftsTutorial>("BuyNGiftsTutorial");
  return true;
}();

// Where the finger sits from the cell's centre.
constexpr engine::Vector3 kFingerOffset{5, -30, 0};
}  // namespace

void BuyNGiftsTutorial::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void BuyNGiftsTutorial::OnDestroying() { StopListening(); }

void BuyNGiftsTutorial::Show(GiftItemView* itemView, BuyNGiftsMenu* menu, GiftsAndCollectionsShopView* shopView) {
  if (!itemView || !menu) return;
  // Earlier registrations go first, while the weak references still name the menu and shop they
  // were made with.
  StopListening();
  _itemView = itemView->weak<GiftItemView>();
  _menu = menu->weak<BuyNGiftsMenu>();
  _shopView = shopView ? shopView->weak<GiftsAndCollectionsShopView>() : engine::Weak<GiftsAndCollectionsShopView>();
  // Active first: an element that is not drawn yet cannot be lifted onto the top layer.
  sceneObject()->SetActive(true);
  // The cell is drawn above the tutorial's shadow while the finger points at it.
  if (auto* cell = engine::RectTransform::Of(itemView->sceneObject())) {
    _itemLayer = cell->layer();
    cell->SetLayer(engine::Ui::kTopUILayer);
  }
  // The menu it watches stays in sight over the shadow, and the finger over both.
  if (auto* menuRect = engine::RectTransform::Of(menu->sceneObject())) {
    _menuLayer = menuRect->layer();
    menuRect->SetLayer(engine::Ui::kTopUILayer);
  }
  if (_fingerRect) _fingerRect->SetLayer(engine::Ui::kTopUILayer);
  PlaceFinger();
  // The listener holds a weak reference, so an event raised after the tutorial is gone finds null
  // and does nothing.
  _buyToken = menu->onBuyNGifts.Add([self = weak<BuyNGiftsTutorial>()](const uint32_t& count) {
    if (BuyNGiftsTutorial* tutorial = self.get()) tutorial->OnBuyPressed(count);
  });
  if (shopView)
    _hideToken = shopView->onHide.Add([self = weak<BuyNGiftsTutorial>()] {
      if (BuyNGiftsTutorial* tutorial = self.get()) tutorial->Hide();
    });
  _shown = true;
}

void BuyNGiftsTutorial::OnBuyPressed(uint32_t) { Hide(); }

// The offset is added in x and y, and z is the cell's own: a cell at (100, 200) puts the finger at
// (105, 170).
void BuyNGiftsTutorial::PlaceFinger() {
  GiftItemView* item = _itemView.get();
  auto* cell = item ? engine::RectTransform::Of(item->sceneObject()) : nullptr;
  if (!cell || !_fingerRect) return;
  const engine::Vector3 at = cell->position();
  _fingerRect->SetPosition({at.x + kFingerOffset.x, at.y + kFingerOffset.y, at.z});
}

void BuyNGiftsTutorial::LateStep() {
  if (_shown) PlaceFinger();
}

void BuyNGiftsTutorial::StopListening() {
  if (BuyNGiftsMenu* menu = _menu.get(); menu && _buyToken) menu->onBuyNGifts.RemoveRegistration(_buyToken);
  if (GiftsAndCollectionsShopView* shop = _shopView.get(); shop && _hideToken) shop->onHide.RemoveRegistration(_hideToken);
  // Zero marks "not registered", so a second call, as from OnDestroying after Hide, removes
  // nothing.
  _buyToken = _hideToken = 0;
}

void BuyNGiftsTutorial::Hide() {
  if (!_shown) return;
  _shown = false;
  StopListening();
  if (GiftItemView* item = _itemView.get())
    if (auto* cell = engine::RectTransform::Of(item->sceneObject())) cell->SetLayer(_itemLayer);
  if (BuyNGiftsMenu* menu = _menu.get())
    if (auto* menuRect = engine::RectTransform::Of(menu->sceneObject())) menuRect->SetLayer(_menuLayer);
  if (_fingerRect) _fingerRect->SetLayer(0);
  engine::SceneObject::Destroy(sceneObject());
}

}  // namespace Vorl
