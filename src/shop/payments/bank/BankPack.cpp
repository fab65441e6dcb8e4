/*
 * Fills one bank cell from a pack and the store's data, and runs its purchase press through to the
 * coins' flight. SetData binds the parts, works out the coin amount and texts from the active
 * sales and stores the pack that the button handlers read later. A press holds the coin panel and
 * hands the work to the host's callback, whose answer leads to OnPurchaseSucceed or
 * OnPurchaseFailed. Pictures come from a shared table that is built once and looked up by the
 * pack's value.
 */
#include "shop/payments/bank/BankPack.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/utils/log/Logg.h"
#include "app/shell/LocalizationData.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "net/records/SalesConfigRecords.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "shop/payments/CoinsPanel.h"
#include "shop/payments/bank/OfferPackItemView.h"
#include "shop/payments/bank/BankPopupBonus.h"
#include "ui/widgets/player/PlayerView.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Payments {
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::Text);

namespace {

// Runs during static initialization. The Has check keeps a second registration of the same name
// from happening.
const bool kBankPackRegistered = [] {
  if (!engine::ComponentRegistry::Has("BankPack")) engine::ComponentRegistry::Register<BankPack>("BankPack");
  return true;
}();

std::string Loc(const std::string& key, const std::string& text) {
  return Shell::LocalizationData::instance().GetString(key, text);
}

// Returns a pointer the config still owns, or null when there is no config or it has no sales.
// Callers use it within one call and do not store it.
const Config::SalesConfig* Sales() {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config && config->sales ? config->sales.get() : nullptr;
}

}  // namespace

// ---- Pack pictures

BankPackIconsData& BankPackIconsData::instance() {
  static BankPackIconsData table = [] {
    BankPackIconsData t;
    t.packIcons = {{0, "emoji:🪙", "emoji:🎁"},
                                  {1, "emoji:💰", "emoji:🎁"},
                                  {2, "emoji:💰", "emoji:🎀"},
                                  {3, "emoji:👛", "emoji:🎀"},
                                  {4, "emoji:💎", "emoji:🎉"},
                                  {5, "emoji:👑", "emoji:🎉"},
                                  {6, "emoji:🏆", "emoji:🌟"},
                                  {7, "emoji:🏦", "emoji:🌟"}};
    return t;
  }();
  return table;
}

// The first call copies packIcons into the cache, and later calls search that copy, so changes
// made to packIcons afterwards are not seen. The returned pointer stays valid because the cache is
// not touched again. With the keys 0 to 7 above, key 8 gives null and a warning.
const BankPackIconsData::PackIcon* BankPackIconsData::Find(int32_t key) {
  if (!_cached) {
    _cached = true;
    // Keys are unique; a repeated key keeps its first entry.
    for (const PackIcon& icon : packIcons) {
      bool known = false;
      for (const PackIcon& kept : _cachedPackIcons) known = known || kept.key == icon.key;
      if (!known) _cachedPackIcons.push_back(icon);
    }
  }
  for (const PackIcon& icon : _cachedPackIcons)
    if (icon.key == key) return &icon;
  Logg::LogWarning("don't found pack icon in bank");
  return nullptr;
}

std::string BankPackIconsData::GetPackIcon(int32_t key) {
  const PackIcon* icon = Find(key);
  return icon ? icon->spritePack : std::string();
}

std::string BankPackIconsData::GetBonusIcon(int32_t key) {
  // Checked before the lookup, so the seasonal case logs no missing icon. The empty result is what
  // sends SetBonusIcon on to the downloaded picture.
  if (auto player = UI::PlayerView(); player && player->christmasEnabled()) return {};
  const PackIcon* icon = Find(key);
  return icon ? icon->spriteBonus : std::string();
}

void BankPackIconsData::Preload() {
  // The table has no key -1, so the lookup serves for its side effects: it builds the table and
  // fills the cache. It also logs the missing-icon warning.
  instance().Find(-1);
  Logg::Log(std::string("Preload bank icons: ") + kName);
}

// ---- Cell

void BankPack::OnCreated() {
  (void)kBankPackRegistered;
  Resolve();
}

// A flight cut short by the cell's end must still let go of the coin panel, which
// CancelCoinsAnimation does.
void BankPack::OnDestroying() { CancelCoinsAnimation(); }

// Runs on creation and again in each SetData, so it has to stand repeating: the badge list is
// gathered only while it is empty. Slots are named _badge0 to _badge3 and the search stops at the
// first gap, so _badge2 is not found without _badge1. Slots made here keep type -1 and take any
// kind.
void BankPack::Resolve() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (_badges.empty())
    for (int i = 0; i < 4; ++i) {
      engine::SceneObject* slot = root->FindChild("_badge" + std::to_string(i));
      if (!slot) break;
      Badge badge;
      badge.badgeImg = slot;
      badge.badgeText = slot->FindComponentInChildren<engine::Text>(true);
      _badges.push_back(badge);
    }
}

int32_t BankPack::SaleCount(int32_t count, int32_t percent) {
  // Worked out in 64 bits, since count times percent can exceed 32 bits before the division. 1000
  // coins at 50 percent give 1000 * 150 / 100 = 1500. The division drops fractions, so 5 coins
  // give 7.
  const int64_t multiplied = static_cast<int64_t>(count) * (static_cast<int64_t>(percent) + 100) / 100;
  return static_cast<int32_t>(std::clamp<int64_t>(multiplied, 0, INT32_MAX));
}

// Undoes the discount: the sale price is the share (100 - percent) of the old one. A price of 5 at
// 30 percent gives 5 / 70 * 100 = 7.14, shown as "7". The result is bare digits, without a
// currency sign.
std::string BankPack::OldPrice(double localizedPrice, int32_t percent) {
  // A sale of all the price or more has no price before it.
  if (percent >= 100 || percent <= 0 || localizedPrice <= 0) return {};
  const float old = static_cast<float>(localizedPrice) / static_cast<float>(100 - percent) * 100.0f;
  return std::to_string(static_cast<int64_t>(std::trunc(old)));
}

std::string BankPack::BadgeText(int32_t kind, const Config::ProductsPack& pack) {
  // A pack without a bonus counts as 0 percent. SetStickers leaves out the two percent kinds in
  // that case, so "-0%" does not reach a badge.
  const int32_t percent = pack.saleBonus ? pack.saleBonus->percent : 0;
  switch (kind) {
    case profitable: return Loc("profitable", "Profitable") + "-" + std::to_string(percent) + "%";
    case popular: return Loc("popular", "Popular");
    case points: return ":heart: + " + std::to_string(pack.points);
    case bonus: return Loc("bonus", "Bonus") + "-" + std::to_string(percent) + "%";
    default: return {};
  }
}

// Success handling reads _data and _coinsAmount when the answer arrives, not when the button was
// pressed. Filling the cell with another pack while isBusy is true would therefore fly the wrong
// amounts, and this method does not check for that itself.
void BankPack::SetData(const BankPackData& data, engine::RectTransform* viewportRT) {
  Resolve();
  _viewportRT = viewportRT;
  _data = data;
  _hasData = true;
  const Config::ProductsPack& pack = data.pack;
  const Config::SalesConfig* sales = Sales();
  const bool multiplied = sales && sales->coinsXNSale && sales->coinsXNSale->isActive();
  // Must come before SetCountText, which shows _coinsAmount. The same number is later given to the
  // flying coins, so the animation matches the label.
  _coinsAmount = multiplied ? SaleCount(pack.count, sales->coinsXNSale->percent) : pack.count;
  SetCountText(pack, multiplied);
  SetStickers(pack.stickers, pack);
  const bool hasBonus = pack.saleBonus != nullptr;
  if (_infoButton) _infoButton->sceneObject()->SetActive(hasBonus);
  if (_plusInfo) _plusInfo->sceneObject()->SetActive(hasBonus);
  if (_priceText) _priceText->SetText(Utils::Extensions::TruncatePrice(data.storeMetadata.localizedPriceString));
  // The price sale is separate from the coins multiplier, so a cell can show both an old count and
  // an old price.
  const std::string old = sales && sales->coinsSale && sales->coinsSale->isActive()
                              ? OldPrice(data.storeMetadata.localizedPrice, sales->coinsSale->percent)
                              : std::string();
  if (_oldText) {
    _oldText->SetText(old);
    _oldText->sceneObject()->SetActive(!old.empty());
  }
  if (_packIcon) {
    _packIcon->SetSprite(BankPackIconsData::instance().GetPackIcon(pack.value));
    _packIcon->SetPreserveAspect(true);
  }
  SetBonusIcon(pack);
  if (_buyButton) _buyButton->SetInteractable(true);
  // The new texts can change the row's width, so its layout is rebuilt at once, but only when the
  // cell is active in the tree.
  if (_countText && sceneObject()->isActiveInTree())
    if (auto* layout = _countText->sceneObject()->parent() ? _countText->sceneObject()->parent()->FindComponent<engine::LayoutGroup>()
                                                           : nullptr)
      layout->ForceRebuild();
}

void BankPack::SetCountText(const Config::ProductsPack& pack, bool multiplied) {
  if (!_countText) return;
  _countText->SetText(std::to_string(multiplied ? _coinsAmount : pack.count));
  // The plain count is written even when it is hidden, which is why prevCountText checks that the
  // object is active before it reports the text.
  if (_prevCountText) {
    _prevCountText->SetText(std::to_string(pack.count));
    _prevCountText->sceneObject()->SetActive(multiplied);
  }
}

// Gives each kind a slot in list order, first one reserved for that kind, then one of type -1. The
// first kind that finds neither ends the loop, so earlier stickers win. With stickers {1, 2} and
// no percent, kind 1 is skipped without using a slot and kind 2 takes slot 0.
void BankPack::SetStickers(const std::vector<int32_t>& badges, const Config::ProductsPack& pack) {
  std::vector<bool> used(_badges.size(), false);
  const bool hasPercent = pack.saleBonus && pack.saleBonus->percent != 0;
  for (int32_t kind : badges) {
    if ((kind == profitable || kind == bonus) && !hasPercent) continue;
    int slot = -1;
    for (size_t i = 0; i < _badges.size() && slot < 0; ++i)
      if (!used[i] && _badges[i].type == kind) slot = static_cast<int>(i);
    for (size_t i = 0; i < _badges.size() && slot < 0; ++i)
      if (!used[i] && _badges[i].type == -1) slot = static_cast<int>(i);
    if (slot < 0) break;
    used[slot] = true;
    Badge& badge = _badges[slot];
    // A kind the colour table does not know keeps the badge's own colour.
    if (auto* image = badge.badgeImg ? badge.badgeImg->FindComponent<engine::Graphic>() : nullptr;
        image && kind >= 0 && static_cast<size_t>(kind) < badgesColors.size())
      image->SetColor(badgesColors[kind]);
    if (badge.badgeText) badge.badgeText->SetMarkup(engine::Markup(BadgeText(kind, pack)));
  }
  // Also switches off slots left showing from the previous pack.
  for (size_t i = 0; i < _badges.size(); ++i)
    if (_badges[i].badgeImg) _badges[i].badgeImg->SetActive(used[i]);
}

// Picks the picture in order: the sticker icon when the bonus is a single album sticker, then the
// local table, then a download. Local and remote pictures are separate objects, so the last two
// cases show one and hide the other.
void BankPack::SetBonusIcon(const Config::ProductsPack& pack) {
  const auto& bonus = pack.saleBonus;
  if (bonus && bonus->products.size() == 1 && bonus->products[0].productId == ProductType::AlbumsSticker) {
    if (_infoIcon) _infoIcon->SetSprite(_stickerProductIcon);
    return;
  }
  const std::string sprite = BankPackIconsData::instance().GetBonusIcon(pack.value);
  if (!sprite.empty()) {
    if (_infoIcon) {
      _infoIcon->sceneObject()->SetActive(true);
      _infoIcon->SetSprite(sprite);
    }
    if (_remotePackIcon) _remotePackIcon->sceneObject()->SetActive(false);
    return;
  }
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->coinsBonusSale) return;
  if (_infoIcon) _infoIcon->sceneObject()->SetActive(false);
  if (_remotePackIcon) {
    _remotePackIcon->sceneObject()->SetActive(true);
    std::string url = Utils::TextUtils::ReplaceAll(config->coinsBonusSale->bankBonusesIconsUrlTemplate, "{resolution}",
                                                   Utils::Resolution::currentName());
    // The picture ids start at 1 while pack values start at 0, so value 0 loads id 1.
    url = Utils::TextUtils::ReplaceAll(url, "{id}", std::to_string(pack.value + 1));
    _remotePackIcon->Load(url, 0.3f, {}, {}, 1.0f);
  }
}

// Ignored without data, without a host callback or while the button is locked. The callback, sku
// and bonus are copied into the request, so it does not depend on the cell's fields afterwards.
void BankPack::OnBuyButtonPressed() {
  if (!_hasData || !buyPack || (_buyButton && !_buyButton->interactable())) return;
  HoldCoinsForPurchase(true);
  // The answer may come after the cell is gone. _life dies with the cell, so an expired copy means
  // `this` must not be touched.
  std::weak_ptr<char> life = _life;
  _presses.StartCallback(
      _buyButton,
      [this, life, buy = buyPack, sku = _data.pack.sku, bonus = _data.pack.saleBonus](std::function<void()> done,
                                                                                      std::function<void(const std::string&)> failed) {
        buy(
            sku, bonus,
            [this, life, done] {
              // The request is closed first and regardless of the cell's life; only the follow-up
              // needs the cell.
              done();
              if (!life.expired()) OnPurchaseSucceed();
            },
            [this, life, failed](const std::string& error) {
              failed(error);
              if (!life.expired()) OnPurchaseFailed(error);
            });
      },
      UI::RequestControls::Holder{nullptr, [life] { return !life.expired(); }},
      // A coin pack may be bought again once the answer is in.
      UI::AfterSuccess::TakesPresses);
}

void BankPack::OnPurchaseSucceed() {
  auto* animator = engine::Scene::FindFirstOfType<Widgets::FlyingPrizesAnimator>(true);
  if (!animator) {
    // Nothing flies: the panel follows the balance again at once.
    HoldCoinsForPurchase(false);
    return;
  }
  animator->Animate(ProductType::Coins, _coinsIcon ? _coinsIcon->rectTransform() : nullptr, _coinsAmount, nullptr);
  // Bonus products fly from the info button, while the coins fly from the coin icon.
  if (_data.pack.saleBonus)
    for (const auto& product : _data.pack.saleBonus->products)
      animator->Animate(product.productId, _infoButton ? _infoButton->rectTransform() : nullptr, product.count, nullptr);
  std::weak_ptr<char> life = _life;
  // Clearing the handle at the end is what makes isCoinsAnimationPlaying, and with it isBusy, turn
  // false.
  _coinsAnimationRoutine = animator->Flush(nullptr, [this, life] {
    if (!life.expired()) _coinsAnimationRoutine = {};
  });
}

void BankPack::OnPurchaseFailed(const std::string& error) {
  Logg::Log("OnPurchaseFailed " + error);
  HoldCoinsForPurchase(false);
}

bool BankPack::isBusy() const { return isCoinsAnimationPlaying() || _presses.IsRunning(_buyButton); }

// With no flight running this leaves the hold on the coin panel as it is.
void BankPack::CancelCoinsAnimation() {
  if (!_coinsAnimationRoutine.empty()) {
    Merovint::Utils::CoroutinesHost::StopCoroutine(_coinsAnimationRoutine);
    HoldCoinsForPurchase(false);
  }
  _coinsAnimationRoutine = {};
}

void BankPack::OnInfoButtonPressed() {
  if (!_hasData) return;
  if (_bankPopup) {
    // The order matters: the popup takes the button's position as its anchor, then gets its lines
    // and height, and only then is placed and shown from both. The popup keeps one visible flag
    // for all cells, so a press while it is open closes it.
    _bankPopup->PlaceUnder(_infoButton ? _infoButton->rectTransform() : nullptr);
    _bankPopup->Initialize(_data.pack, _viewportRT);
    _bankPopup->OnInfoButtonPressed();
  }
  if (onBonusButtonPressed) onBonusButtonPressed(_data.pack.sku);
}

// As OnInfoButtonPressed, but the popup stays exactly at the button's position, with no offset and
// no check against the viewport.
void BankPack::OnInfoButtonImmobilizePressed() {
  if (!_hasData) return;
  if (_bankPopup) {
    _bankPopup->PlaceUnder(_infoButton ? _infoButton->rectTransform() : nullptr);
    _bankPopup->Initialize(_data.pack, _viewportRT);
    _bankPopup->OnInfoButtonImmobilizePressed();
  }
  if (onBonusButtonPressed) onBonusButtonPressed(_data.pack.sku);
}

std::string BankPack::countText() const { return _countText ? _countText->text() : ""; }
std::string BankPack::prevCountText() const {
  return _prevCountText && _prevCountText->sceneObject()->isActive() ? _prevCountText->text() : "";
}
std::string BankPack::priceText() const { return _priceText ? _priceText->text() : ""; }
std::string BankPack::oldPriceText() const { return _oldText && _oldText->sceneObject()->isActive() ? _oldText->text() : ""; }
bool BankPack::infoShown() const { return _infoButton && _infoButton->sceneObject()->isActive(); }
std::string BankPack::infoIcon() const { return _infoIcon ? _infoIcon->sprite() : ""; }

std::vector<std::string> BankPack::shownBadges() const {
  std::vector<std::string> out;
  for (const Badge& badge : _badges)
    if (badge.badgeImg && badge.badgeImg->isActive() && badge.badgeText) out.push_back(badge.badgeText->text());
  return out;
}

}  // namespace Vorl::Payments
