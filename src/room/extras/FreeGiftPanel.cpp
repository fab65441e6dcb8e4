/*
 * Fills a small gift shop with the gifts its opener names, reusing the item objects already under
 * the container. `Initialize` does the whole opening: it binds the template parts, sets texts and
 * layout for the shop type, hides the old items and shows one item per known gift. `_buttonsList`
 * then describes the current opening, and disabling and looking up items both work from it. For a
 * later change of cost, `SetPointsMultiplierAndUserCount` has to come before `UpdateCost`, which
 * reads the values it stores.
 */
#include "room/extras/FreeGiftPanel.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "room/extras/GiftItemView.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::LayoutGroup);

namespace Vorl {

namespace {

constexpr float kFreeCostMultiplier = 0;
constexpr float kDefaultCostMultiplier = 1;

std::string FreeGiftText(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }

// Decides both the zero cost factor and the "Free" caption. `DatingSim` is not among these types,
// so its items keep the default factor of 1.
bool IsFree(CustomShortShop type) {
  return type == CustomShortShop::Free || type == CustomShortShop::Novice || type == CustomShortShop::CongratsLeague;
}

}  // namespace

void FreeGiftPanel::OnCreated() {}

void FreeGiftPanel::Bind() {
  // Each public method that needs the parts calls this, so they can be used in any order and the
  // search still runs once.
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _giftPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_giftPrefab");
}

engine::SceneObject* FreeGiftPanel::ContainerOf(CustomShortShop shopType) const {
  // The speakers' room puts its items under the content object of the scroll area, while
  // `Initialize` shows or hides the scroll area itself.
  return shopType == CustomShortShop::SpeakersRoom ? _freeGiftPlaceholderContent : _freeGiftPlaceholder;
}

void FreeGiftPanel::Initialize(const std::vector<uint32_t>& freeGifts, float pointsMultiplier,
                               std::function<void(GiftItemView*)> onIconPressed, CustomShortShop shopType, int baseMultiplier) {
  Bind();
  UpdateText(shopType);
  SetupAdditionalInfoPanel(shopType);
  const bool multiline = shopType == CustomShortShop::SpeakersRoom;
  if (_freeGiftPlaceholderMultiline) _freeGiftPlaceholderMultiline->SetActive(multiline);
  if (_freeGiftPlaceholder) _freeGiftPlaceholder->SetActive(!multiline);
  _tourPointsMultiplier = pointsMultiplier;

  // The disabling listeners of the last opening go first: a reused item must not carry two.
  for (auto& [button, token] : _buttonsList)
    if (token) button->onClick.RemoveListener(token);
  _buttonsList.clear();
  _currentGift = nullptr;

  engine::SceneObject* container = ContainerOf(shopType);
  // The pool is rebuilt from the container's children at each opening, and all of them are hidden
  // first. With three items left from last time and two gifts now, the third stays hidden; with
  // five gifts, two more items are made.
  _giftsPool.clear();
  if (container)
    for (engine::SceneObject* child : container->children())
      if (auto* item = child->FindComponent<GiftItemView>()) {
        child->SetActive(false);
        _giftsPool.push_back(item);
      }
  if (!container) return;

  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const float costFactor = IsFree(shopType)                           ? kFreeCostMultiplier
                           : shopType == CustomShortShop::SpeakersRoom ? static_cast<float>(baseMultiplier)
                                                                       : kDefaultCostMultiplier;
  for (uint32_t giftId : freeGifts) {
    const Config::Gift* gift = config && config->gifts ? config->gifts->Find(giftId) : nullptr;
    // A list from the server may name a gift this configuration lacks: it is left out.
    if (!gift) {
      Logg::LogWarning("[FreeGiftPanel] Gift " + std::to_string(giftId) + " is not in the configuration");
      continue;
    }
    // Taken from the front, so reused items keep the order of the container's children and the
    // gifts appear in the order of the list.
    if (!_giftsPool.empty()) {
      _currentGift = _giftsPool.front();
      _giftsPool.pop_front();
      _currentGift->sceneObject()->SetActive(true);
    } else {
      // Without a template no further item can be made, so the rest of the list is dropped. The
      // gifts placed so far stay.
      if (!_giftPrefab) return;
      engine::SceneObject* made = engine::Instantiate(_giftPrefab, container);
      made->SetActive(true);
      _currentGift = made->FindComponent<GiftItemView>();
      if (!_currentGift) {
        engine::SceneObject::Destroy(made);
        return;
      }
    }
    engine::Button* button = _currentGift->button();
    int token = 0;
    if (button) {
      // A reused item may still be disabled by the tap that ended the last opening.
      button->SetInteractable(true);
      // One free gift per opening: the item's own press sends it, this listener closes the rest.
      if (shopType != CustomShortShop::SpeakersRoom) token = button->onClick.AddListener([this] { DisableButtons(); });
      // A token of 0 marks a button without a disabling listener, and the cleanup of the next
      // opening skips it. An item without a button is not recorded, so `shownItems` does not
      // return it.
      _buttonsList.emplace_back(button, token);
    }
    // With a base multiplier of 5 and a points multiplier of 2, the points factor is 10. The cost
    // factor is 0 in a free shop, 5 in the speakers' room and 1 in the dating shop.
    _currentGift->Initialize(*gift, costFactor, static_cast<float>(baseMultiplier) * pointsMultiplier, false, false);
    // The empty caption is set too, so a reused item does not keep "Free" from an earlier opening.
    _currentGift->SetCostTextCaption(IsFree(shopType) ? FreeGiftText("free_gift_price", "Free") : std::string());
    _currentGift->onPressed = onIconPressed;
  }
}

void FreeGiftPanel::UpdateText(CustomShortShop shopType) {
  Bind();
  // A case that sets no description, such as `Novice`, leaves it empty, and the write below then
  // clears the text of the shop shown before.
  std::string title, description;
  switch (shopType) {
    case CustomShortShop::Free:
      title = FreeGiftText("free_gift_title", "Choose a free gift");
      description = FreeGiftText("free_gift_description",
                      "Give gifts to beginners, it's free and very nice! Bonuses for free gifts are calculated in full.");
      break;
    case CustomShortShop::DatingSim:
      title = FreeGiftText("ostrel_burning_coins_title", "Give a free gift");
      description = FreeGiftText("ostrel_burning_coins_description", "Bonuses for free gifts are accrued \n in full.");
      break;
    case CustomShortShop::SpeakersRoom:
      // No edition of this client is the voice-game one, whose shop says how big gifts are shown.
      title = FreeGiftText("ostrel_speaker_gifts_title", "Gifts");
      description = FreeGiftText("ostrel_speaker_gifts_description", "Give gifts and raise the level of the room!");
      break;
    case CustomShortShop::Novice:
      title = FreeGiftText("free_gift_title", "Choose a free gift");
      break;
    case CustomShortShop::CongratsLeague:
      title = FreeGiftText("ostrel_congrats_league_shop_title", "Congratulate the player on winning the league!");
      description = FreeGiftText("ostrel_congrats_league_shop_description",
                      "Congratulate players who win the league for the first time, it's free!");
      break;
  }
  if (_title) _title->SetText(title);
  if (_description) _description->SetText(description);
}

void FreeGiftPanel::SetupAdditionalInfoPanel(CustomShortShop shopType) {
  Bind();
  const bool congrats = shopType == CustomShortShop::CongratsLeague;
  if (_additionalInfoPanel) _additionalInfoPanel->SetActive(congrats);
  // The bottom padding grows from 30 to 72 while the additional panel is shown, and goes back for
  // the other shop types.
  if (_freeGiftPlaceholderLayoutGroup) _freeGiftPlaceholderLayoutGroup->SetBottomPadding(congrats ? 72 : 30);
}

// Stores the values only; the items shown change at the next `UpdateCost`.
void FreeGiftPanel::SetPointsMultiplierAndUserCount(float pointsMultiplier, int userCount) {
  _tourPointsMultiplier = pointsMultiplier;
  _userCount = userCount;
}

void FreeGiftPanel::UpdateCost(CustomShortShop shopType, int baseMultiplier) {
  Bind();
  engine::SceneObject* container = ContainerOf(shopType);
  if (!container) return;
  // For 3 users and a base multiplier of 10 the factor is 30; a points multiplier of 1.5 then
  // makes the first argument below 45. Hidden items are passed over, as they belong to an earlier
  // opening.
  const float factor = static_cast<float>(_userCount) * static_cast<float>(baseMultiplier);
  for (engine::SceneObject* child : container->children())
    if (auto* item = child->FindComponent<GiftItemView>(); item && child->isActive() && item->hasGift())
      item->UpdateCost(_tourPointsMultiplier * factor, factor);
}

void FreeGiftPanel::DisableButtons() {
  // `Initialize` makes the buttons it uses again interactable.
  for (auto& entry : _buttonsList) entry.first->SetInteractable(false);
}

GiftItemView* FreeGiftPanel::GetElementById(int giftId) const {
  for (GiftItemView* item : shownItems())
    if (item->hasGift() && static_cast<int>(item->gift().giftId) == giftId) return item;
  return nullptr;
}

// Follows `_buttonsList`, so the order is that of the gifts given to `Initialize`.
std::vector<GiftItemView*> FreeGiftPanel::shownItems() const {
  std::vector<GiftItemView*> out;
  for (const auto& entry : _buttonsList)
    if (auto* item = entry.first->sceneObject()->FindComponent<GiftItemView>()) out.push_back(item);
  return out;
}

}  // namespace Vorl

namespace {
// Runs during static initialization, so the component can be found under this name without anyone
// calling into this file.
[[maybe_unused]] const bool kFreeGiftPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FreeGiftPanel>("FreeGiftPanel");
  return true;
}();
}  // namespace
