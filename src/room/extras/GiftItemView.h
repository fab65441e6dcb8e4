#pragma once
// One gift of the shop: its picture, its points and its price (or how many are free), pressed
// to buy and long-pressed for the buy-N menu.

#include <cstdint>
#include <functional>
#include <string>

#include "data/config/GiftCatalogueRecords.h"
#include "engine/loop/Scene.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {

class GiftItemView : public engine::Component {
 public:
  // Template parts: "_image" (RemoteRawImage), "_priceText", "_pointsText", "_selected" (a mark),
  // the root's Button; a long press comes through "_longPress" when the template has it.
  const Config::Gift& gift() const { return _gift; }
  bool hasGift() const { return _hasGift; }
  RemoteRawImage* image() const { return _image; }
  engine::RectTransform* imageRect() const;
  bool isTutorial = false;
  std::function<void(GiftItemView*)> onPressed;
  std::function<void(GiftItemView*)> onLongPressed;

  // Does nothing when the gift and both factors are what it shows already.
  void Initialize(const Config::Gift& gift, float costMultiplier, float pointsMultiplier, bool isMyStore, bool isSelected);
  void UpdateCost(float pointsMultiplier, float costMultiplier);
  // Shown in place of the price from now on (a free gift's "Free"); empty: the price again.
  void SetPriceLabel(std::string label);
  // The price it shows: the floor of cost times the factor.
  uint64_t shownPrice() const { return _shownPrice; }
  engine::Text* priceText() const { return _priceText; }
  engine::Text* pointsText() const { return _pointsText; }
  // The item's tap button (the root's), none when its template has none.
  engine::Button* button() {
    Bind();
    return _button;
  }
  void Press();

 protected:
  void OnCreated() override;

 private:
  void Bind();
  Config::Gift _gift;
  bool _hasGift = false;
  bool _bound = false;
  bool _isMyStore = false;
  float _costMultiplier = -1;
  float _pointsMultiplier = -1;
  uint64_t _shownPrice = 0;
  std::string _priceLabel;
  RemoteRawImage* _image = nullptr;
  engine::Text* _priceText = nullptr;
  engine::Text* _pointsText = nullptr;
  engine::SceneObject* _selected = nullptr;
  engine::Button* _button = nullptr;
  engine::Button* _longPress = nullptr;
};

}  // namespace Vorl
