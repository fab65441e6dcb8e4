#include "room/extras/BuyNGiftsMenu.h"

#include <cmath>

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/config/GiftCatalogueRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "room/extras/CollectionsWidget.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/GiftsAndCollectionsShopView.h"

namespace Vorl {

// Closed in its template until a gift opens it; the slots are bound then.
void BuyNGiftsMenu::OnCreated() {}

void BuyNGiftsMenu::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  _backBtn = parts.Find<engine::Button>("_backBtn");
  _title = parts.Find<engine::Text>("_title");
  if (_backBtn) _backBtn->onClick.AddListener([this] { Hide(); });
  for (int i = 0;; ++i) {
    const std::string n = "_slot" + std::to_string(i);
    engine::SceneObject* root = parts.FindObject(n);
    if (!root) break;
    Slot slot;
    slot.root = root;
    engine::TemplateParts own(root);
    slot.points = own.Find<engine::Text>("_pointsTxt");
    slot.cost = own.Find<engine::Text>("_giftsCost");
    slot.label = own.Find<engine::Text>("_buyButtonTxt");
    slot.button = root->FindComponent<engine::Button>();
    const size_t index = _slots.size();
    if (slot.button)
      slot.button->onClick.AddListener([this, index] {
        if (index < _slots.size() && _slots[index].reacts) OnNGiftsPressed(_slots[index].amount);
      });
    _slots.push_back(slot);
  }
}

bool BuyNGiftsMenu::isShown() const { return sceneObject()->isActive(); }

void BuyNGiftsMenu::Show(GiftItemView* itemView, bool isTutorial) {
  Bind();
  if (!itemView || !itemView->hasGift()) return;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const bool onTap = config && config->multiGiftMenuEnabled;
  Statistic::Send("buy_gifts_menu_click", onTap ? "click" : "longTap", "");
  _givenGift = itemView->weak<GiftItemView>();
  if (auto module = GameConfig::ModuleConfig<Config::GiftShopConfig>();
      module && GameConfig::ModuleEnabled<Config::GiftShopConfig>() && !module->giftsCount.empty())
    _giftsAmount = module->giftsCount;
  sceneObject()->SetActive(true);
  if (_title) _title->SetText(itemView->gift().isHat() ? "🎩" : "🎁");
  // What the item shows is for one gift to every receiver, at the current factors.
  const uint64_t cost = itemView->shownPrice();
  const Config::Gift& gift = itemView->gift();
  const uint64_t points = gift.isClanGift ? gift.clanPoints : gift.isRelationshipGift ? gift.lovePoints : gift.points;
  const int base = _view ? std::max(1, _view->baseMultiplier()) : 1;
  const size_t receivers = _view ? std::max<size_t>(1, _view->receiversCount()) : 1;
  _shownAmounts.clear();
  for (size_t i = 0; i < _slots.size(); ++i) {
    Slot& slot = _slots[i];
    const bool used = i < _giftsAmount.size();
    // A single gift is a plain tap when the menu opens on a long press.
    const bool shown = used && !(_giftsAmount[i] == 1 && !onTap);
    slot.root->SetActive(shown);
    if (!used) continue;
    slot.amount = _giftsAmount[i];
    slot.reacts = !isTutorial || slot.amount == 10;
    if (!shown) continue;
    _shownAmounts.push_back(slot.amount);
    // The item's price already counts the receivers and the ×N; the menu's amount replaces ×N.
    const uint64_t perGift = cost / static_cast<uint64_t>(base);
    if (slot.cost) slot.cost->SetText(ShortRoundedNumber(perGift * slot.amount));
    if (slot.points) slot.points->SetText("❤ " + ShortRoundedNumber(points * receivers * slot.amount));
    if (slot.label) {
      std::string text = LocalizationData::instance().GetString("n_gifts", "{amount} gifts");
      const std::string key = "{amount}";
      if (auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), std::to_string(slot.amount));
      slot.label->SetText(text);
    }
  }
}

void BuyNGiftsMenu::OnNGiftsPressed(uint32_t count) {
  GiftItemView* gift = _givenGift.get();
  Hide();
  if (_view && gift) _view->OnBuyNGiftsPressed(gift, count);
}

void BuyNGiftsMenu::Hide() {
  sceneObject()->SetActive(false);
}

std::vector<engine::Text*> BuyNGiftsMenu::costTexts() const {
  std::vector<engine::Text*> out;
  for (const Slot& s : _slots)
    if (s.root->isActive()) out.push_back(s.cost);
  return out;
}
std::vector<engine::Text*> BuyNGiftsMenu::pointsTexts() const {
  std::vector<engine::Text*> out;
  for (const Slot& s : _slots)
    if (s.root->isActive()) out.push_back(s.points);
  return out;
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kBuyNGiftsMenuRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::BuyNGiftsMenu>("BuyNGiftsMenu");
  return true;
}();
}  // namespace
