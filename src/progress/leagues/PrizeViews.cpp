/*
 * Draws prizes as icons, product cells and a details panel, and turns raw prize data into the
 * short texts they show. Durations in seconds become finish times, then time-left labels, and an
 * empty text hides its field. Cells and icons are reused between shows, so each fill must set
 * every visible part again, including the rarity frame. The views look for their parts again when
 * filled, because parts may arrive after the component was created.
 */
#include "progress/leagues/PrizeViews.h"

#include "core/utils/text/DateUtils.h"
#include "core/utils/text/TimeSpan.h"
#include "core/utils/text/TimeSpanExtentions.h"
#include "data/config/Gifts.h"
#include "data/config/InventoryConfig.h"
#include "data/player/ContestStats.h"
#include "data/player/ProductTexts.h"
#include "net/records/GoodsRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/PlayerListRecords.h"
#include "net/records/Profile.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/LeaguePlayerWidgets.h"
#include "progress/leagues/LeaguesCommon.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/FrameRarityData.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::Text);

using LeaguesCommon::Localized;
using LeaguesCommon::Replaced;
using LeaguesCommon::Shown;
using LeaguesCommon::TheConfig;

namespace PrizeTexts {

// A profile with user id 0 counts as not loaded, and Male is then the default, so the image
// lookups have a gender to work with.
Gender PlayerGender() {
  PlayerStats* stats = PlayerStats::Current();
  return stats && stats->profile().userId != 0 ? stats->profile().gender : Gender::Male;
}

// Only hats and frames depend on the player's gender here. Any other type except icons, or a
// missing inventory config, gives an empty address.
std::string GoodImageUrl(const Artifact& good) {
  const GameConfig* config = TheConfig();
  const Config::InventoryConfig* inventory = config ? config->inventory.get() : nullptr;
  if (!inventory) return {};
  switch (good.type) {
    case Artifact::Type::Icons:
      return inventory->GetIconUrl(good.id, IconSize::Large);
    case Artifact::Type::Hats:
    case Artifact::Type::Frames:
      return inventory->GetGoodStaticUrl(good.type, good.id, PlayerGender());
    default:
      return {};
  }
}

std::string TimeLeftTo(uint64_t finishTime) {
  const uint64_t now = Utils::DateUtils::TimeNowUnixTimestamp();
  // True when the finish is now or earlier. It must come before the subtraction, which is unsigned
  // and would wrap to a huge value. At now = 1000, a finish of 1000 gives no text and 1001 leaves
  // one second; 0, used for no time limit, also gives none.
  if (finishTime < now + 1) return {};
  const auto left = Utils::TimeSpan::FromSeconds(static_cast<int64_t>(finishTime - now));
  // The leading token is a sprite, so this text has to be set as markup; as plain text the token
  // itself would be read.
  return ":time: " + Utils::TimeSpanExtentions::FormatTimeLeft(left, 2);
}

// Levels below 1 give an empty text, which hides the level field of a prize icon.
std::string Level(int32_t level) {
  return level >= 1 ? Replaced(Localized("ostrel_reward_level", "level {value}"), "{value}", std::to_string(level)) : std::string();
}

// Premium is counted in seconds and shown in whole days, rounded down: 172800 gives 2 days and
// 90000 gives 1. Other products show their count unchanged.
std::string ProductCount(ProductType productType, int64_t count) {
  if (productType != ProductType::Premium) return std::to_string(count);
  return std::to_string(count / 86400) + " " + Localized("day_short", "d");
}

}  // namespace PrizeTexts

namespace {

// Returns 0 for a duration of zero or less, which TimeLeftTo() turns into an empty text, so such a
// prize shows no time.
uint64_t NowPlus(int64_t seconds) {
  const uint64_t now = Utils::DateUtils::TimeNowUnixTimestamp();
  return seconds > 0 ? now + static_cast<uint64_t>(seconds) : 0;
}

const Config::InventoryConfig* InventoryCatalogue() {
  const GameConfig* config = TheConfig();
  return config ? config->inventory.get() : nullptr;
}

// Sprites and colours come as text, so a rarity's frame travels as its sprite name.
void ApplyRarity(engine::Image* background, uint32_t rarity) {
  if (!background) return;
  const Widgets::FrameRarityData* table = Widgets::FrameRarityData::instance();
  const Widgets::RarityInfo* info = table ? table->Find(rarity) : nullptr;
  // Rarity 0 hides the frame even when no table is loaded. The sprite changes only for a rarity
  // the table knows.
  Shown(background->sceneObject(), rarity != 0);
  if (info) background->SetSprite(info->frame);
}

}  // namespace

// ---- Prize icon

void PrizeIcon::OnCreated() { Bind(); }

void PrizeIcon::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

bool PrizeIcon::rarityShown() const { return _rarityBg && _rarityBg->sceneObject()->isActive(); }

// The base filling that the other overloads end in. Each text field is shown or hidden by whether
// its value is empty, so a reused icon does not keep the last prize's time or level.
void PrizeIcon::Initialize(const std::string& caption, const std::string& imageUrl, const std::string& time,
                           const std::string& level, uint32_t rarity) {
  Bind();
  auto text = [](engine::Text* field, const std::string& value, bool markup) {
    if (!field) return;
    Shown(field->sceneObject(), !value.empty());
    // Times carry our own sprite token; captions and levels are plain.
    if (markup) field->SetMarkup(engine::Markup(value));
    else field->SetText(value);
  };
  text(_caption, caption, false);
  text(_time, time, true);
  text(_level, level, false);
  if (_image) _image->Load(imageUrl, 0.3f);
  InitializeRarity(rarity);
}

// Takes raw values: a finish time that has passed or is 0, and a level below 1, become empty texts
// and hide their fields.
void PrizeIcon::Initialize(const std::string& caption, const std::string& imageUrl, uint64_t finishTime, int32_t level,
                           uint32_t rarity) {
  Initialize(caption, imageUrl, PrizeTexts::TimeLeftTo(finishTime), PrizeTexts::Level(level), rarity);
}

void PrizeIcon::InitializeRarity(uint32_t rarity) { ApplyRarity(_rarityBg, rarity); }

void PrizeIconWithCounter::OnCreated() {
  PrizeIcon::OnCreated();
}

// Clears the time, the level and the rarity frame through the base, then writes the count as a
// plain number.
void PrizeIconWithCounter::Initialize(const std::string& text, const std::string& imageUrl, int64_t count) {
  PrizeIcon::Initialize(text, imageUrl, std::string(), std::string(), 0);
  if (!_counter) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_counter) _counter->SetText(std::to_string(count));
}

// ---- Product cells

void ProductRewardSlot::OnCreated() { Bind(); }

void ProductRewardSlot::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

// Returns the filled slots in product order. A product whose cell has no slot component is
// skipped, so the result can be shorter than the list and its indexes need not match the products.
std::vector<ProductRewardSlot*> FillProductRewardSlots(engine::SceneObject* container, engine::SceneObject* prefab,
                                                       const std::vector<RewardProduct>& products) {
  std::vector<ProductRewardSlot*> slots;
  std::vector<engine::SceneObject*> spare = LeaguesCommon::SpareCells<ProductRewardSlot>(container);
  for (const RewardProduct& product : products) {
    engine::SceneObject* cell = LeaguesCommon::TakeOrMake(spare, prefab, container);
    auto* slot = cell ? cell->FindComponent<ProductRewardSlot>() : nullptr;
    if (!slot) continue;
    // The record's count is 64-bit and unsigned while a slot takes 32 signed bits. A larger value
    // stops at the maximum, so 3000000000 becomes 2147483647 instead of a negative number.
    const int32_t count = product.count > static_cast<uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(product.count);
    slot->Initialize(product.productId, count, ProductSize::small);
    slots.push_back(slot);
  }
  return slots;
}

// Without a config only the image is left out; the count and the glyph are still set. The raw type
// and count are kept for later use, such as the button's press.
void ProductRewardSlot::Initialize(ProductType productType, int32_t count, ProductSize size) {
  Bind();
  const GameConfig* config = TheConfig();
  if (_image && config) _image->Load(config->GetProductImageUrl(static_cast<int>(productType), size), 0.3f);
  if (_textCountComponent) _textCountComponent->SetText(PrizeTexts::ProductCount(productType, count));
  if (_glyph) _glyph->SetMarkup(engine::Markup(Utils::Extensions::ProductSign(productType)));
  _productType = productType;
  _count = count;
}

void ProductRewardSlotButton::OnCreated() {
  ProductRewardSlot::OnCreated();
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _defaultColor = LeagueWidgets::LayoutColor(sceneObject(), "_defaultColor", _defaultColor);
  _buttonTextColor = LeagueWidgets::LayoutColor(sceneObject(), "_buttonTextColor", _buttonTextColor);
  // The listener is added once at creation and not in Initialize(), which runs again for reused
  // cells and would make one press fire several times. The weak reference makes a press after the
  // slot is gone do nothing.
  if (_button)
    _button->onClick.AddListener([self = weak<ProductRewardSlotButton>()] {
      if (auto* slot = self.get()) slot->OnPressed();
    });
}

bool ProductRewardSlotButton::buttonShown() const { return _button && _button->sceneObject()->isActive(); }

// Offers the button only on the cell of the target product. Button visibility, text colour and
// inset are set in both cases, so a cell that held the target before returns to its plain look.
void ProductRewardSlotButton::Initialize(ProductType productTypeId, int32_t count, ProductSize size, PressAction onButtonPressed,
                                         ProductType targetProduct) {
  _onButtonPressed = std::move(onButtonPressed);
  ProductRewardSlot::Initialize(productTypeId, count, size);
  const bool target = productTypeId == targetProduct;
  if (_button) Shown(_button->sceneObject(), target);
  if (_textCountComponent) _textCountComponent->SetColor(target ? _buttonTextColor : _defaultColor);
  _inset = target ? kSideInset : 0;
}

void ProductRewardSlotButton::OnPressed() {
  // Passes the raw count, not the text on the cell: for two days of Premium that is 172800. The
  // button's object goes along so the receiver knows where the press happened.
  if (_onButtonPressed && _button) _onButtonPressed(_count, _button->sceneObject());
}

// ---- Prize details

void PrizeDetailsPanel::OnCreated() { Bind(); }

// Parts made after this component are looked for again at each use.
void PrizeDetailsPanel::Bind() {
  engine::TemplateParts parts(sceneObject());
  _iconTemplate = parts.GetTemplate("_iconTemplate");
  BindDeclaredParts(parts);
  _animator = sceneObject()->FindComponent<engine::Animator>();
}

// Common start of both Show() overloads: makes the panel visible, moves it under the anchor if
// there is one, and empties it. It must run before the first AddIcon(), or the new icons would
// join the old ones.
void PrizeDetailsPanel::Setup(engine::SceneObject* anchor) {
  Bind();
  sceneObject()->SetActive(true);
  if (anchor) sceneObject()->SetParent(anchor);
  if (_animator) _animator->SetBool("visible", true);
  // A Hide() from less than a second ago still has its routine waiting; left running, it would
  // switch off the panel just shown.
  engine::Routines::Stop(_hiding);
  // Old icons are hidden and go to the pool that AddIcon() draws from. Clearing the list
  // afterwards keeps an icon from being both shown and free.
  for (PrizeIcon* icon : _shown) {
    Shown(icon->sceneObject(), false);
    _pool.push_back(icon->sceneObject());
  }
  _shown.clear();
}

// Reuses a pooled icon before making one from the template. Returns null when the object carries
// no icon component, so callers check before setting a rarity.
PrizeIcon* PrizeDetailsPanel::AddIcon(const std::string& caption, const std::string& imageUrl, uint64_t finishTime,
                                      int32_t level) {
  engine::SceneObject* object = LeaguesCommon::TakeOrMake(_pool, _iconTemplate, _iconContainer);
  PrizeIcon* icon = object ? object->FindComponent<PrizeIcon>() : nullptr;
  if (!icon) return nullptr;
  // The caption serves as both key and fallback, so a key such as "hat" is translated while a
  // count such as "25" shows as it is. Rarity starts at 0 to drop a reused icon's old frame; the
  // caller sets the real one afterwards.
  icon->Initialize(Localized(caption, caption), imageUrl, finishTime, level, 0);
  _shown.push_back(icon);
  return icon;
}

// Icons appear in a fixed order: new gifts, collection gifts, hats, icons, then the frame. Gifts
// need the gift config and the rest need the inventory, so either half can show without the other.
void PrizeDetailsPanel::Show(const ContestPrizes& prizes, engine::SceneObject* anchor) {
  Setup(anchor);
  const GameConfig* config = TheConfig();
  const bool gifts = config && config->gifts;
  const Config::InventoryConfig* inventory = InventoryCatalogue();
  const Gender gender = PrizeTexts::PlayerGender();
  if (gifts)
    for (int32_t id : prizes.newGifts) AddIcon(Localized("gift", "Gift"), Config::Gifts::GetGiftImageUrl(std::to_string(id)), 0, 0);
  if (gifts)
    for (const GiftPack& pack : prizes.collectionGifts)
      AddIcon(Localized("gift", "Gift"), Config::Gifts::GetGiftImageUrl(std::to_string(pack.giftId)), 0, 0);
  if (!inventory) return;
  for (const ContestHats& hat : prizes.hats)
    if (auto* icon = AddIcon(Localized("hat", "hat"), inventory->GetHatStaticUrl(hat.id, gender), NowPlus(hat.duration), 0))
      icon->InitializeRarity(Widgets::FrameRarityData::GetHatRarity(hat.id));
  for (const ContestIcons& item : prizes.icons) {
    const std::string id = std::to_string(item.id);
    if (auto* icon = AddIcon(Localized("icon", "icon"), inventory->GetIconUrl(id, IconSize::Large), NowPlus(item.duration), 0))
      icon->InitializeRarity(Widgets::FrameRarityData::GetIconRarity(id));
  }
  // At most one frame, and the only contest prize here that passes a level.
  if (prizes.frame) {
    const std::string id = std::to_string(prizes.frame->id);
    if (auto* icon = AddIcon(Localized("frame", "frame"), inventory->GetFrameStaticUrl(id, gender), NowPlus(prizes.frame->duration),
                             prizes.frame->level))
      icon->InitializeRarity(Widgets::FrameRarityData::GetFrameRarity(id));
  }
}

void PrizeDetailsPanel::Show(const Basic::Prizes& prizes, engine::SceneObject* anchor) {
  Setup(anchor);
  const GameConfig* config = TheConfig();
  const Config::InventoryConfig* inventory = InventoryCatalogue();
  const Gender gender = PrizeTexts::PlayerGender();
  if (inventory)
    for (const EstimatedGood& good : prizes.goods) {
      // Picks the text key, which AddIcon() translates. A good of another type gets no caption and
      // is skipped, so a new type needs a branch here to appear at all.
      const char* caption = good.type == Artifact::Type::Icons  ? "icon"
                            : good.type == Artifact::Type::Hats ? "hat"
                            : good.type == Artifact::Type::Frames ? "frame"
                                                                 : nullptr;
      if (!caption) continue;
      // The estimate is used as seconds from now: 3600 shows an hour left, and 0 or less shows no
      // time.
      if (auto* icon = AddIcon(caption, inventory->GetGoodStaticUrl(good.type, good.id, gender), NowPlus(good.estimate), 0))
        icon->InitializeRarity(Widgets::FrameRarityData::GetRarityOfGood(&good));
    }
  for (const RewardProduct& product : prizes.products) {
    // Premium gets no number because its count is in seconds: three days would read as 259200.
    const std::string caption = product.productId == ProductType::Premium ? std::string() : std::to_string(product.count);
    AddIcon(caption, config ? config->GetProductImageUrl(static_cast<int>(product.productId), static_cast<int>(Gender::Male)) : "", 0, 0);
  }
}

// Starts the closing animation and switches the panel off a second later, which leaves the
// animation time to play. The earlier routine is stopped first, so a repeated call restarts the
// wait.
void PrizeDetailsPanel::Hide() {
  if (_animator) _animator->SetBool("visible", false);
  engine::Routines::Stop(_hiding);
  // The panel is a parameter and not a capture: a coroutine keeps its parameters in its own frame,
  // while captures live in the lambda object, which is gone by the time the wait ends.
  _hiding = engine::Routines::Start(this, [](engine::SceneObject* panel) -> engine::Routine {
    co_await engine::WaitSeconds(1.0);
    panel->SetActive(false);
  }(sceneObject()));
}

// One entry per shown icon in display order, with an empty string for an icon that has no caption
// part, so positions match the icons.
std::vector<std::string> PrizeDetailsPanel::shownCaptions() const {
  std::vector<std::string> out;
  for (const PrizeIcon* icon : _shown) out.push_back(icon->caption() ? icon->caption()->text() : std::string());
  return out;
}

// ---- One additional prize

void AdditionalPrizePanel::OnCreated() { _prizeIcon = sceneObject()->FindComponentInChildren<PrizeIcon>(true); }

// Shows only the image and the rarity frame; the empty texts hide caption, time and level. The
// icon is searched for again if it was not there at creation.
void AdditionalPrizePanel::Initialize(const std::string& url, uint32_t rarity) {
  if (!_prizeIcon) _prizeIcon = sceneObject()->FindComponentInChildren<PrizeIcon>(true);
  if (_prizeIcon) _prizeIcon->Initialize(std::string(), url, std::string(), std::string(), rarity);
}

void PlayersTop::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  _ratingPlayerSlotTemplate = parts.GetTemplate("_ratingPlayerSlotTemplate");
  _separatorTemplate = parts.GetTemplate("_separatorTemplate");
  BindDeclaredParts(parts);
}

// One row for each place, in the order given; the index passed to the callback picks the place
// that fills the row.
void PlayersTop::Initialize(const std::vector<Place>& places) {
  LeaguesCommon::ShowRowsWithSeparators<RatingPlayerSlot>(
      _slotContainer, _ratingPlayerSlotTemplate, _separatorTemplate, places.size(), [&](size_t i, RatingPlayerSlot* slot) {
        slot->Initialize(places[i].user, places[i].rank, places[i].count, false, false);
      });
}

}  // namespace Vorl

namespace {
// Initializing this constant runs the registrations at program start, before any layout is built
// from these names. Nothing reads the value itself, and a new component type needs its own line in
// the list.
[[maybe_unused]] const bool kPrizeViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PrizeIcon>("PrizeIcon");
  engine::ComponentRegistry::Register<Vorl::PrizeIconWithCounter>("PrizeIconWithCounter");
  engine::ComponentRegistry::Register<Vorl::ProductRewardSlot>("ProductRewardSlot");
  engine::ComponentRegistry::Register<Vorl::ProductRewardSlotButton>("ProductRewardSlotButton");
  engine::ComponentRegistry::Register<Vorl::PrizeDetailsPanel>("PrizeDetailsPanel");
  engine::ComponentRegistry::Register<Vorl::AdditionalPrizePanel>("AdditionalPrizePanel");
  engine::ComponentRegistry::Register<Vorl::PlayersTop>("PlayersTop");
  return true;
}();
}  // namespace
