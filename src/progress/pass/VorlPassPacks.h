#pragma once
// The two offers of the season pass's purchase dialogs: the premium pass (with the levels it
// adds) and a pack of levels, each priced in the store's own text with its discount.

#include <functional>

#include "engine/loop/Scene.h"
#include "data/config/VorlPassPackData.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {

class VorlPassPack : public engine::Component {
 public:
  using Buy = std::function<void(const Config::VorlPassPremiumPackInfo&)>;
  using InfoClick = std::function<void(engine::RectTransform*, int)>;
  void Initialize(const Payments::VorlPassPackData& data, Buy onBuy, InfoClick infoClick, bool isSale, bool isHideHintBtn);
  void InfoButtonPressed();
  void BuyPressed();
  engine::Button* buyButton() const { return _buyButton; }

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  engine::Text* _priceText = nullptr;
  engine::Text* _salePriceText = nullptr;
  engine::Button* _buyButton = nullptr;
  engine::Text* _discountText = nullptr;
  engine::Text* _titleText = nullptr;
  engine::SceneObject* _labelRed = nullptr;
  engine::RectTransform* _infoButtonRect = nullptr;
  engine::Button* _infoButton = nullptr;
  Config::VorlPassPremiumPackInfo _passPremiumInfo;
  Buy _onBuy;
  InfoClick _infoClick;
};

class VorlPassLevelsPack : public engine::Component {
 public:
  using Buy = std::function<void(const Config::VorlPassLevelsPackInfo&)>;
  void Initialize(const Payments::VorlPassLevelsPackData& data, Buy onBuy, bool isSale);
  void BuyPressed();
  engine::Button* buyButton() const { return _buyButton; }

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  engine::Text* _priceText = nullptr;
  engine::Button* _buyButton = nullptr;
  engine::Text* _oneLevelPriceText = nullptr;
  engine::Text* _countText = nullptr;
  engine::Text* _levelText = nullptr;
  engine::SceneObject* _labelRedHit = nullptr;
  engine::SceneObject* _labelRedSale = nullptr;
  engine::SceneObject* _perLevelPanel = nullptr;
  engine::SceneObject* _saleImg = nullptr;
  engine::Text* _oldPriceText = nullptr;
  engine::Text* _discountText = nullptr;
  Config::VorlPassLevelsPackInfo _pack;
  Buy _onBuy;
};

}  // namespace Vorl
