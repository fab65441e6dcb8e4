#pragma once
// The small menu beside a pressed gift that offers it in several amounts, each with the points
// the receivers gain and the price for all of them. A slot press buys through the shop view.

#include <cstdint>
#include <vector>

#include "engine/loop/Scene.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class GiftItemView;
class GiftsAndCollectionsShopView;

class BuyNGiftsMenu : public engine::Component {
 public:
  void Initialize(GiftsAndCollectionsShopView* view) { _view = view; }
  // Opens for the item; the price and points per gift come from what the item shows.
  void Show(GiftItemView* itemView, bool isTutorial = false);
  void Hide();
  void OnNGiftsPressed(uint32_t count);
  bool isShown() const;
  GiftItemView* givenGift() const { return _givenGift.get(); }
  // The amounts of the shown slots and their texts, in order.
  const std::vector<uint32_t>& shownAmounts() const { return _shownAmounts; }
  std::vector<engine::Text*> costTexts() const;
  std::vector<engine::Text*> pointsTexts() const;

 protected:
  void OnCreated() override;

 private:
  struct Slot {
    engine::SceneObject* root = nullptr;
    engine::Text* points = nullptr;
    engine::Text* cost = nullptr;
    engine::Text* label = nullptr;
    engine::Button* button = nullptr;
    uint32_t amount = 0;
    bool reacts = true;
  };
  void Bind();
  GiftsAndCollectionsShopView* _view = nullptr;
  bool _bound = false;
  engine::Weak<GiftItemView> _givenGift;
  std::vector<Slot> _slots;
  std::vector<uint32_t> _giftsAmount{1, 5, 10, 50};
  std::vector<uint32_t> _shownAmounts;
  engine::Button* _backBtn = nullptr;
  engine::Text* _title = nullptr;
};

}  // namespace Vorl
