#pragma once
// The finger that points at a gift cell the first time the shop offers to buy several of one
// gift: the cell is lifted above the shop's shadow, the finger sits on it, and the first buy from
// the buy-N menu (or the shop closing) ends the tutorial, which then removes itself.

#include <cstdint>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
}

namespace Vorl {

class BuyNGiftsMenu;
class GiftItemView;
class GiftsAndCollectionsShopView;

class BuyNGiftsTutorial : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template part: "_fingerRect".
  void Show(GiftItemView* itemView, BuyNGiftsMenu* menu, GiftsAndCollectionsShopView* shopView);
  void OnBuyPressed(uint32_t count);
  void Hide();

  bool isShown() const { return _shown; }
  engine::RectTransform* fingerRect() const { return _fingerRect; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;
  // The finger follows its cell (the list may move under it).
  void LateStep() override;

 private:
  void StopListening();
  void PlaceFinger();
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _fingerRect);
  engine::Weak<GiftItemView> _itemView;
  engine::Weak<BuyNGiftsMenu> _menu;
  engine::Weak<GiftsAndCollectionsShopView> _shopView;
  uint64_t _buyToken = 0;
  uint64_t _hideToken = 0;
  int _itemLayer = 0;
  int _menuLayer = 0;
  bool _shown = false;
};

}  // namespace Vorl
