#pragma once
// One gift of the shop: its picture, its points and its price (or how many are free), pressed
// to buy and long-pressed for the buy-N menu.

#include <cstdint>
#include <functional>
#include <string>

#include "net/records/GiftCatalogueRecords.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {

class GiftItemView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_image" (RemoteRawImage); the points as "_heartIcon"/"_heartCaption",
  // "_starIcon"/"_starCaption" (a contest gift), "_clanIcon"/"_clanCaption" (a clan gift) and
  // "_loveIcon"/"_loveCaption" (a relationship gift); "_costParent" with "_costCaption";
  // "_amountCaption" (how many are free); "_selection"; the root's Button, and a long press
  // through "_longPress" when the template has it.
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
  // Shown in the cost caption in place of the price from now on (a free gift's "Free"); empty:
  // the price again.
  void SetCostTextCaption(std::string text);
  // The price it shows: the floor of cost times the factor.
  uint64_t shownPrice() const { return _shownPrice; }
  engine::Text* costCaption() const { return _costCaption; }
  engine::Text* amountCaption() const { return _amountCaption; }
  // The caption of the points icon the gift shows (heart, star, clan or love).
  engine::Text* pointsCaption() const;
  // The item's tap button (the root's), none when its template has none.
  engine::Button* button() {
    Bind();
    return _button;
  }
  void OnPressed();
  void OnLongPressed();
  // The tap as the cell's button gives it.
  void Press() { OnPressed(); }

 protected:
  void OnCreated() override;

 private:
  // Factors closer than this are the same: the cell is left as it is.
  static constexpr float _threshhold = 0.001f;
  void Bind();
  Config::Gift _gift;
  bool _hasGift = false;
  bool _bound = false;
  bool _isMyStore = false;
  float _costMultiplier = -1;
  float _pointsMultiplier = -1;
  uint64_t _shownPrice = 0;
  std::string _costText;
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _image);
  VORL_OPTIONAL_PART(engine::SceneObject, _heartIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _heartCaption);
  VORL_OPTIONAL_PART(engine::SceneObject, _starIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _starCaption);
  VORL_OPTIONAL_PART(engine::SceneObject, _clanIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _clanCaption);
  VORL_OPTIONAL_PART(engine::SceneObject, _loveIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _loveCaption);
  VORL_OPTIONAL_PART(engine::SceneObject, _costParent);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _costCaption);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _amountCaption);
  VORL_OPTIONAL_PART(engine::SceneObject, _selection);
  engine::Button* _button = nullptr;
  VORL_OPTIONAL_BUTTON(_longPress, OnLongPressed());
};

}  // namespace Vorl
