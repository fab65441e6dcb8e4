/*
 * Declares two offer components for a purchase dialog: Initialize receives an offer's data and the
 * callback to run on a purchase, and the buy button is tied to BuyPressed. Each component binds
 * its parts on creation and keeps a config record of its own next to the callback, whose parameter
 * has that record's type.
 */
#pragma once
// The two offers of the season pass's purchase dialogs: the premium pass (with the levels it
// adds) and a pack of levels, each priced in the store's own text with its discount.

#include <functional>

#include "engine/loop/Scene.h"
#include "data/config/VorlPassPackData.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {

class VorlPassPack : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using Buy = std::function<void(const Config::VorlPassPremiumPackInfo&)>;
  using InfoClick = std::function<void(engine::RectTransform*, int)>;
  void Initialize(const Payments::VorlPassPackData& data, Buy onBuy, InfoClick infoClick, bool isSale, bool isHideHintBtn);
  void InfoButtonPressed();
  void BuyPressed();
  // The button is an optional part, so a caller checks for null before using it.
  engine::Button* buyButton() const { return _buyButton; }

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _priceText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _salePriceText);
  VORL_OPTIONAL_BUTTON(_buyButton, BuyPressed());
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _discountText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::SceneObject, _labelRed);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _infoButtonRect);
  // Bound by the name of the rect member above rather than by its own, so renaming that object in
  // a layout affects both members.
  VORL_NAMED_OPTIONAL_BUTTON(_infoButton, "_infoButtonRect", InfoButtonPressed());
  // Held by value, so a later press does not depend on the data given to Initialize still being
  // alive.
  Config::VorlPassPremiumPackInfo _passPremiumInfo;
  Buy _onBuy;
  InfoClick _infoClick;
};

class VorlPassLevelsPack : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using Buy = std::function<void(const Config::VorlPassLevelsPackInfo&)>;
  void Initialize(const Payments::VorlPassLevelsPackData& data, Buy onBuy, bool isSale);
  void BuyPressed();
  engine::Button* buyButton() const { return _buyButton; }

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _priceText);
  VORL_OPTIONAL_BUTTON(_buyButton, BuyPressed());
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _oneLevelPriceText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _levelText);
  VORL_OPTIONAL_PART(engine::SceneObject, _labelRedHit);
  VORL_OPTIONAL_PART(engine::SceneObject, _labelRedSale);
  VORL_OPTIONAL_PART(engine::SceneObject, _perLevelPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _saleImg);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _oldPriceText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _discountText);
  // The record type differs from the premium offer's, so the two Buy callbacks cannot stand in for
  // each other.
  Config::VorlPassLevelsPackInfo _pack;
  Buy _onBuy;
};

}  // namespace Vorl
