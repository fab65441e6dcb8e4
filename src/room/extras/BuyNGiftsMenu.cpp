/*
 * Opens a menu beside a gift where the player picks how many to buy, with one slot for each
 * amount. Show places the menu, returns old slots to the pool and fills new ones; a press goes
 * from the slot through its onNGiftsPressed to the menu, which reports the gift and count and
 * hides. Slots move between _slotsPool and _slotsOnScene and are reused, so whatever a slot was
 * given must be replaced or cleared at its next use. Hiding is delayed, and a new Show cancels
 * that delay.
 */
#include "room/extras/BuyNGiftsMenu.h"

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "net/records/GiftCatalogueRecords.h"
#include "data/config/ModulesConfig.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "room/extras/CollectionsWidget.h"
#include "room/extras/GiftItemView.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(engine::Animator);

namespace Vorl {

namespace {

// Reads the bytes from the top as red, green, blue and alpha: 0xffd54aff gives 255, 213, 74 and
// 255, or about 1, 0.84, 0.29 and 1.
engine::Color SlotColour(uint32_t rgba) {
  return {static_cast<float>((rgba >> 24) & 0xff) / 255.0f, static_cast<float>((rgba >> 16) & 0xff) / 255.0f,
          static_cast<float>((rgba >> 8) & 0xff) / 255.0f, static_cast<float>(rgba & 0xff) / 255.0f};
}

}  // namespace

// ---- NGiftsSlot

void NGiftsSlot::OnCreated() {}

void NGiftsSlot::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // League hearts, clan shields and contest stars, each in the colour of its kind of points.
  _slotTypes = {{GiftType::League, "❤️", 0, 0xff7eb6ff}, {GiftType::Clan, "🛡️", 2, 0x8fc2ffff}, {GiftType::Event, "⭐", 2, 0xffd54aff}};
}

// Binds first, since the table of slot types is filled there. A gift type that isn't in the table
// leaves the slot as it was.
void NGiftsSlot::Initialize(GiftType giftType, uint64_t points, uint64_t cost, int numOfTargets, uint32_t giftsAmount) {
  Bind();
  const SlotTypes* type = nullptr;
  for (const SlotTypes& t : _slotTypes)
    if (t.giftType == giftType) type = &t;
  if (!type) return;
  _giftsAmount = giftsAmount;
  if (_pointsIcon) _pointsIcon->SetText(type->icon);
  if (_pointsTxt) {
    // The offset is from where the template puts the text.
    if (auto* rect = engine::RectTransform::Of(_pointsTxt->sceneObject())) {
      // The template's position is saved only once. Taken again on each reuse, it would include
      // the last offset, and a text at 10 would move to 12, then 14.
      if (!_pointsTextPlaced) {
        _pointsTextBase = rect->anchoredPosition();
        _pointsTextPlaced = true;
      }
      rect->SetAnchoredPosition({_pointsTextBase.x + type->textOffset, _pointsTextBase.y});
    }
    _pointsTxt->SetColor(SlotColour(type->textColor));
  }
  // Widened before multiplying, so the product is made in 64 bits. 3 targets and 10 gifts give 30,
  // so a cost of 5 shows 150; no targets, or a negative number, gives 0.
  const uint64_t times = static_cast<uint64_t>(numOfTargets > 0 ? numOfTargets : 0) * giftsAmount;
  if (_pointsTxt) _pointsTxt->SetText(ShortRoundedNumber(points * times));
  if (_giftsCost) _giftsCost->SetText(ShortRoundedNumber(cost * times));
  if (_buyButtonTxt) {
    std::string text = LocalizationData::instance().GetString("n_gifts", "{amount} gifts", giftsAmount);
    const std::string key = "{amount}";
    // The search goes on from the same place, which is enough because the digits put in can't
    // contain the key.
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at))
      text.replace(at, key.size(), std::to_string(giftsAmount));
    _buyButtonTxt->SetText(text);
  }
  if (_buyButton) {
    // A reused slot still has the listener of its last use; without this one click would report
    // twice. The new listener reads onNGiftsPressed at the click, so the menu can set or clear it
    // after Initialize.
    _buyButton->onClick.RemoveAllListeners();
    _buyButton->onClick.AddListener([this, giftsAmount] {
      if (onNGiftsPressed) onNGiftsPressed(giftsAmount);
    });
  }
}

// ---- BuyNGiftsMenu

void BuyNGiftsMenu::OnCreated() {}

void BuyNGiftsMenu::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_handImage) {
    std::vector<engine::Animator*> animators;
    _handImage->FindComponentsInChildren<engine::Animator>(animators, true);
    _handAnimator = animators.empty() ? nullptr : animators.front();
  }
  _slotPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_slotPrefab");
  // Slots the template brings start in the pool.
  if (_slotsParent)
    for (engine::SceneObject* child : _slotsParent->children())
      if (auto* slot = child->FindComponent<NGiftsSlot>()) {
        child->SetActive(false);
        _slotsPool.push_back(slot);
      }
}

// An empty item stops the call before anything changes, so a menu that is already open stays as it
// is.
void BuyNGiftsMenu::Show(GiftItemView* itemView, uint32_t cost, uint32_t points, int numOfTargets, bool isTutorial) {
  Bind();
  if (!itemView || !itemView->hasGift()) return;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const bool onTap = config && config->multiGiftMenuEnabled;
  Statistic::Send("buy_gifts_menu_click", onTap ? "click" : "longTap", "");
  // Held weakly, as the item may go away while the menu is open.
  _givenGift = itemView->weak<GiftItemView>();
  SetMenuPosition(itemView);
  _open = true;
  sceneObject()->SetActive(true);
  UI::SetTakesInput(sceneObject(), true);
  if (_backBtn) _backBtn->sceneObject()->SetActive(true);
  if (_animator) _animator->SetBool("visible", true);
  // Cancels the delayed disabling of a recent Hide, which would otherwise pool the new slots and
  // switch off the reopened menu.
  StopAllRoutines();

  const Config::Gift& gift = itemView->gift();
  // The clan flag is tested first, so a gift with both flags counts as a clan gift.
  const NGiftsSlot::GiftType kind = gift.isClanGift      ? NGiftsSlot::GiftType::Clan
                                    : gift.isContestGift ? NGiftsSlot::GiftType::Event
                                                         : NGiftsSlot::GiftType::League;
  // Done before slots are taken, so the ones shown last time can be used again.
  PoolAllSlots();
  // The shop's amounts replace the list only when its module is enabled and has some; otherwise
  // the list already held is used.
  if (auto module = GameConfig::ModuleConfig<Config::GiftShopConfig>();
      module && GameConfig::ModuleEnabled<Config::GiftShopConfig>() && !module->giftsCount.empty())
    _giftsAmount = module->giftsCount;
  for (uint32_t amount : _giftsAmount) {
    NGiftsSlot* slot = GetSlot();
    // No pooled slot and no usable template: the remaining amounts are left out.
    if (!slot) break;
    slot->Initialize(kind, points, cost, numOfTargets, amount);
    // In the tutorial only the slot of ten buys.
    const bool reacts = !isTutorial || amount == 10;
    // Set on every use, because a slot from the pool has had its handler cleared.
    slot->onNGiftsPressed = reacts ? std::function<void(uint32_t)>([this](uint32_t count) { OnNGiftsPressed(count); }) : nullptr;
    // A single gift is a plain tap when the menu opens on a long press.
    if (amount == 1 && !onTap) slot->sceneObject()->SetActive(false);
  }
  if (_handImage) _handImage->SetActive(isTutorial);
  if (isTutorial && _handAnimator) _handAnimator->SetBool("Visible", true);
}

// Puts the menu's near edge against the item and turns the arrow to that side. Corners 0 and 2 are
// opposite ones, so their mean is the item's centre.
void BuyNGiftsMenu::SetMenuPosition(GiftItemView* itemView) {
  engine::RectTransform* item = itemView ? engine::RectTransform::Of(itemView->sceneObject()) : nullptr;
  if (!_menuRect || !item) return;
  const auto corners = item->worldCorners();
  const float middleX = (corners[0].x + corners[2].x) / 2;
  const float middleY = (corners[0].y + corners[2].y) / 2;
  // The menu stays in the shop's sheet, out of the gift grid's clipping, and is placed at the
  // item's side edge: left of an item on the screen's right half, right of one on the left half.
  const bool opensLeft = middleX > engine::Ui::canvasWidth() / 2;
  // The pivot is the edge that touches the item. On a canvas 1000 wide, an item from 600 to 700
  // has its centre at 650, past 500, so the menu's right edge goes to 600; an item from 100 to 200
  // puts the left edge at 200. A centre exactly in the middle opens to the right.
  _menuRect->SetPivot(opensLeft ? engine::Vector2{1, 0.5f} : engine::Vector2{0, 0.5f});
  _menuRect->SetPosition({opensLeft ? corners[0].x : corners[2].x, middleY, 0});
  if (_arrowIcon) {
    const engine::Vector2 side = opensLeft ? engine::Vector2{1, 0.5f} : engine::Vector2{0, 0.5f};
    _arrowIcon->SetAnchorMin(side);
    _arrowIcon->SetAnchorMax(side);
    _arrowIcon->SetPivot(side);
    // A negative x scale mirrors the arrow when the menu opens to the right.
    _arrowIcon->SetLocalScale({opensLeft ? 1.0f : -1.0f, 1, 1});
    _arrowIcon->SetAnchoredPosition({opensLeft ? -1.0f : 7.0f, 0});
  }
}

// Takes the oldest pooled slot, or makes one from the template. Returns null when neither is
// possible; a returned slot is active and already listed in _slotsOnScene.
NGiftsSlot* BuyNGiftsMenu::GetSlot() {
  NGiftsSlot* slot = nullptr;
  if (!_slotsPool.empty()) {
    slot = _slotsPool.front();
    _slotsPool.erase(_slotsPool.begin());
    slot->sceneObject()->SetActive(true);
  } else if (_slotPrefab && _slotsParent) {
    engine::SceneObject* made = engine::Instantiate(_slotPrefab, _slotsParent);
    made->SetActive(true);
    slot = made->FindComponent<NGiftsSlot>();
    if (!slot) {
      // A copy without the slot component is of no use and would stay in the row, so it is
      // destroyed.
      engine::SceneObject::Destroy(made);
      return nullptr;
    }
  }
  if (slot) {
    // Done for each slot as it is taken, so the stacking follows the order of the amounts and not
    // the slots' earlier places.
    if (auto* rect = engine::RectTransform::Of(slot->sceneObject())) rect->MoveToFront();
    _slotsOnScene.push_back(slot);
  }
  return slot;
}

void BuyNGiftsMenu::PoolAllSlots() {
  for (NGiftsSlot* slot : _slotsOnScene) {
    slot->sceneObject()->SetActive(false);
    // The button's listener stays on the slot, but with no handler a press does nothing.
    slot->onNGiftsPressed = nullptr;
    _slotsPool.push_back(slot);
  }
  _slotsOnScene.clear();
}

// Slots can be in use yet hidden, as the single gift is when the menu opens on a long press, so
// inactive ones are skipped.
std::vector<uint32_t> BuyNGiftsMenu::shownAmounts() const {
  std::vector<uint32_t> out;
  for (NGiftsSlot* slot : _slotsOnScene)
    if (slot->sceneObject()->isActive()) out.push_back(slot->giftsAmount());
  return out;
}

// The gift is reported before the menu hides, and onBuyNGifts is raised after. If the item has
// gone, the menu just hides.
void BuyNGiftsMenu::OnNGiftsPressed(uint32_t count) {
  GiftItemView* gift = _givenGift.get();
  if (onNGiftsPressed && gift) onNGiftsPressed(gift, count);
  Hide();
  if (gift) onBuyNGifts.Invoke(count);
}

void BuyNGiftsMenu::Hide() {
  // Input goes off first, so the slots can't be pressed while they remain on screen during the
  // delay.
  UI::SetTakesInput(sceneObject(), false);
  Disable();
  _open = false;
  if (_animator) _animator->SetBool("visible", false);
  if (_backBtn) _backBtn->sceneObject()->SetActive(false);
}

void BuyNGiftsMenu::Disable() {
  // Outside the active tree there is nothing on screen to fade, so the menu is cleared at once.
  if (!sceneObject()->isActiveInTree()) {
    PoolAllSlots();
    sceneObject()->SetActive(false);
    return;
  }
  // A repeated Hide starts the wait again instead of leaving two running.
  StopAllRoutines();
  StartRoutine(DelayedDisable());
}

// Keeps the slots in place for 0.3 seconds after the animator is told to hide the menu, then pools
// them and switches the menu off.
engine::Routine BuyNGiftsMenu::DelayedDisable() {
  co_await engine::WaitSeconds(0.3);
  PoolAllSlots();
  sceneObject()->SetActive(false);
}

}  // namespace Vorl

namespace {
// Runs while the program's globals are initialised, so both components can be found by name
// afterwards.
[[maybe_unused]] const bool kBuyNGiftsMenuRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::BuyNGiftsMenu>("BuyNGiftsMenu");
  engine::ComponentRegistry::Register<Vorl::NGiftsSlot>("NGiftsSlot");
  return true;
}();
}  // namespace
