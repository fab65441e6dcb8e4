#pragma once
// The short form of the gift shop: a title, a description and the few gifts its opener names.
// The free shops give one gift per opening (the first tap disables every item); the dating and
// speakers-room shops sell theirs at the shop's ×N.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/GiftShopTypes.h"

namespace engine {
class Button;
class Text;
class LayoutGroup;
}  // namespace engine

namespace Vorl {

class GiftItemView;

class FreeGiftPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_title", "_description", "_additionalInfoPanel", the one-line row
  // "_freeGiftPlaceholder", the scroll area "_freeGiftPlaceholderMultiline" (its items go under
  // "_freeGiftPlaceholderContent") and the item template "_giftPrefab".
  void Initialize(const std::vector<uint32_t>& freeGifts, float pointsMultiplier, std::function<void(GiftItemView*)> onIconPressed,
                  CustomShortShop shopType, int baseMultiplier);
  void UpdateText(CustomShortShop shopType);
  void SetupAdditionalInfoPanel(CustomShortShop shopType);
  void SetPointsMultiplierAndUserCount(float pointsMultiplier, int userCount);
  void UpdateCost(CustomShortShop shopType, int baseMultiplier);
  void DisableButtons();
  // The shown item of that gift, or none.
  GiftItemView* GetElementById(int giftId) const;

  // The items shown now, in order (tests and the shop view read them).
  std::vector<GiftItemView*> shownItems() const;
  engine::Text* title() const { return _title; }
  engine::Text* description() const { return _description; }
  engine::SceneObject* additionalInfoPanel() const { return _additionalInfoPanel; }
  engine::LayoutGroup* freeGiftPlaceholderLayoutGroup() const { return _freeGiftPlaceholderLayoutGroup; }

  float _tourPointsMultiplier = 1;
  int _userCount = 1;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  engine::SceneObject* ContainerOf(CustomShortShop shopType) const;

  bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_OPTIONAL_PART(engine::SceneObject, _additionalInfoPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _freeGiftPlaceholder);
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::LayoutGroup, _freeGiftPlaceholderLayoutGroup, "_freeGiftPlaceholder");
  VORL_OPTIONAL_PART(engine::SceneObject, _freeGiftPlaceholderMultiline);
  VORL_OPTIONAL_PART(engine::SceneObject, _freeGiftPlaceholderContent);
  engine::SceneObject* _giftPrefab = nullptr;
  std::deque<GiftItemView*> _giftsPool;
  // The items' buttons of this opening with the listener that disables them, when it has one.
  std::vector<std::pair<engine::Button*, int>> _buttonsList;
  GiftItemView* _currentGift = nullptr;
};

}  // namespace Vorl
