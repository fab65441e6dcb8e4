#pragma once
// The small menu beside a pressed gift that offers it in several amounts, each slot with the
// points the receivers gain and the price for all of them. A slot press buys through the shop
// view; in the buy-N tutorial only the slot of ten reacts.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {

class GiftItemView;

// One amount of the menu.
class NGiftsSlot : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  enum class GiftType { League = 0, Clan = 1, Event = 2 };
  // How a kind of points looks: its sign, where its text sits and in which colour.
  struct SlotTypes {
    GiftType giftType = GiftType::League;
    std::string icon;
    float textOffset = 0;
    uint32_t textColor = 0xffffffff;  // RGBA
  };

  std::function<void(uint32_t)> onNGiftsPressed;

  // A kind without a slot type leaves the slot as it was.
  void Initialize(GiftType giftType, uint64_t points, uint64_t cost, int numOfTargets, uint32_t giftsAmount);
  uint32_t giftsAmount() const { return _giftsAmount; }
  engine::Text* pointsText() const { return _pointsTxt; }
  engine::Text* costText() const { return _giftsCost; }
  engine::Text* pointsIcon() const { return _pointsIcon; }
  engine::Button* buyButton() const { return _buyButton; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  bool _bound = false;
  uint32_t _giftsAmount = 0;
  std::vector<SlotTypes> _slotTypes;
  bool _pointsTextPlaced = false;
  engine::Vector2 _pointsTextBase;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _pointsIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _pointsTxt);
  // Its press is set at each initialization, for that slot's amount.
  VORL_PART_OR_OWN(engine::Button, _buyButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _buyButtonTxt);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _giftsCost);
};

class BuyNGiftsMenu : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_menuRect" (the menu's own rectangle, with "_arrowIcon" and the slots'
  // column "_slots"), "_slotPrefab", "_backBtn", "_handImage"; an Animator on the menu's
  // rectangle takes "visible", one under the hand "Visible".
  std::function<void(GiftItemView*, uint32_t)> onNGiftsPressed;
  // Any amount bought from the menu (after the purchase call).
  Utils::Event<uint32_t> onBuyNGifts;

  // `cost` and `points` are per gift and per receiver, at the shop's factors already.
  void Show(GiftItemView* itemView, uint32_t cost, uint32_t points, int numOfTargets, bool isTutorial);
  void Hide();
  void Disable();
  void OnNGiftsPressed(uint32_t count);
  void SetMenuPosition(GiftItemView* itemView);
  NGiftsSlot* GetSlot();
  void PoolAllSlots();

  // Open from a Show until the next Hide (it stays on screen 0.3 s longer while it closes).
  bool isShown() const { return _open; }
  GiftItemView* givenGift() const { return _givenGift.get(); }
  // The shown slots' amounts, in order.
  std::vector<uint32_t> shownAmounts() const;
  const std::vector<NGiftsSlot*>& slotsOnScene() const { return _slotsOnScene; }
  engine::RectTransform* menuRect() const { return _menuRect; }
  engine::RectTransform* arrowIcon() const { return _arrowIcon; }
  engine::SceneObject* handImage() const { return _handImage; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  engine::Routine DelayedDisable();

  bool _bound = false;
  bool _open = false;
  engine::Weak<GiftItemView> _givenGift;
  std::vector<NGiftsSlot*> _slotsPool;
  std::vector<NGiftsSlot*> _slotsOnScene;
  std::vector<uint32_t> _giftsAmount{1, 5, 10};
  engine::SceneObject* _slotPrefab = nullptr;
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _slotsParent, "_slots");
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _menuRect);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _arrowIcon);
  VORL_OPTIONAL_BUTTON(_backBtn, Hide());
  VORL_OPTIONAL_PART(engine::SceneObject, _handImage);
  // The menu's own animator, on "_menuRect".
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::Animator, _animator, "_menuRect");
  engine::Animator* _handAnimator = nullptr;
};

}  // namespace Vorl
