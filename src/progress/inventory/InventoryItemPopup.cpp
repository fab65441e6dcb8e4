/*
 * Fills and shows the two popups that open beside an inventory good, one for ordinary goods and
 * one for effects. Each Show binds the template parts on first use, writes the good's data into
 * them and then hands the anchor rectangle to PopupWithArrow. The item popup compares the good
 * with what the own profile wears to choose the button's caption and whether it acts. A press runs
 * the caller's callback first and hides the popup afterwards. Parts are optional throughout, so a
 * template lacking one just skips that piece.
 */
#include "progress/inventory/InventoryItemPopup.h"

#include <charconv>
#include <memory>

#include "core/utils/text/DateUtils.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TimeSpan.h"
#include "core/utils/text/TimeSpanExtentions.h"
#include "data/config/Collections.h"
#include "data/config/GameConfig.h"
#include "net/records/GiftCollectionRecords.h"
#include "data/config/InventoryConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/FrameRarityData.h"
#include "ui/widgets/player/GoodViews.h"
#include "ui/framework/DeclaredPartsBinding.h"

// The header only forward-declares these two widgets, so their bindings sit here, where the full
// types are included.
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::Widgets::RaritySticker);

namespace Vorl {

namespace {

// Runs during static initialisation, so both components are registered under their names before
// main starts; the bool exists only to trigger the lambda.
[[maybe_unused]] const bool kInventoryPopupsRegistered = [] {
  engine::ComponentRegistry::Register<InventoryItemPopup>("InventoryItemPopup");
  engine::ComponentRegistry::Register<InventoryEffectPopup>("InventoryEffectPopup");
  return true;
}();



// Falls back to Male while no own profile is loaded, so picture and collection lookups still have
// a gender to work with.
Gender PopupOwnGender() {
  const Profile* own = InventoryItemPopup::OwnProfile();
  return own ? own->gender : Gender::Male;
}

std::string GoodPictureUrl(const ExpiredGoodReadOnly& good) {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config && config->inventory ? config->inventory->GetGoodStaticUrl(good.type(), good.id(), PopupOwnGender()) : std::string();
}

// The rarity table's background of a rarity, or its first entry's when it has none of its own.
void SetRarityBackground(engine::Image* background, uint32_t rarity) {
  // The table may be absent or empty; the background then keeps the sprite it had. The emptiness
  // check also protects the front() fallback below.
  Widgets::FrameRarityData* data = Widgets::FrameRarityData::instance();
  if (!background || !data || data->rarityData.empty()) return;
  const Widgets::RarityInfo* info = data->Find(rarity);
  background->SetSprite((info ? *info : data->rarityData.front()).dialogBg);
}

// A finish time of zero or less means no time limit and hides the timer. Otherwise the remaining
// seconds are clamped at zero: finishing at 1000 with the clock at 940 gives 60, and with the
// clock at 1100 gives 0 rather than a negative span. The text is computed once per call and does
// not tick by itself.
void ShowTimeLeft(engine::Text* timer, int64_t finishTime) {
  if (!timer) return;
  timer->sceneObject()->SetActive(finishTime > 0);
  if (finishTime <= 0) return;
  const int64_t now = static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp());
  const int64_t left = finishTime > now ? finishTime - now : 0;
  // ":time:" is the clock sprite of our markup.
  timer->SetMarkup(engine::Markup::Format(
      ":time: {value}", {{"{value}", Utils::TimeSpanExtentions::FormatTimeLeft(Utils::TimeSpan::FromSeconds(left))}}));
}


}  // namespace

// ---- Item

const Profile* InventoryItemPopup::OwnProfile() {
  // A user id of 0 counts as not loaded. The returned pointer refers to the profile inside
  // PlayerStats, so callers here fetch it afresh instead of storing it.
  PlayerStats* stats = PlayerStats::Current();
  return stats && stats->profile().userId != 0 ? &stats->profile() : nullptr;
}

void InventoryItemPopup::OnCreated() { PopupWithArrow::OnCreated(); }

void InventoryItemPopup::Bind() {
  // Show calls this every time, so the flag keeps the parts from being bound again when the popup
  // is reused.
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _buttonImage = _wearButton ? _wearButton->sceneObject()->FindComponent<engine::Image>() : nullptr;
}

// The order matters at one point: InitializeLockedInfo must follow InitializeTitle, because for a
// locked good it replaces or clears the collection title set before it.
void InventoryItemPopup::Show(engine::Rect point, const ExpiredGoodReadOnly& good, std::function<void()> onEquipPressed) {
  Bind();
  std::string title;
  uint32_t collectionId = 0;
  const std::string& id = good.id();
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), collectionId);
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // The whole id has to be a number to count as a collection id: "12" looks up collection 12,
  // while "12a" stops parsing early and leaves the title empty, which hides it.
  if (!id.empty() && error == std::errc() && end == id.data() + id.size() && config && config->collections)
    if (const Config::Collection* collection = config->collections->CollectionWithIdAndGender(collectionId, PopupOwnGender()))
      title = collection->name;
  InitializeTitle(title);
  InitializeGoodIcon(GoodPictureUrl(good));
  const Artifact artifact(good);
  const uint32_t rarity = Widgets::FrameRarityData::GetRarityOfGood(&artifact);
  InitializeRarity(rarity);
  InitializeTime(good.finishTime());
  InitializeButtons(&good, std::move(onEquipPressed));
  InitializeLockedInfo(good, rarity);
  InitializeLevelText(good);
  PopupWithArrow::Show(point, false);
}

void InventoryItemPopup::InitializeTitle(const std::string& title) {
  if (!_title) return;
  _title->SetText(title);
  _title->sceneObject()->SetActive(!title.empty());
}

void InventoryItemPopup::InitializeGoodIcon(const std::string& url) {
  if (_goodsIcon) _goodsIcon->Load(url, 0.3f);
}

void InventoryItemPopup::InitializeRarity(uint32_t rarity) {
  // Rarity 0 hides the sticker, yet the background is still set, through the table's fallback if 0
  // has no entry.
  if (_rarity) {
    _rarity->sceneObject()->SetActive(rarity != 0);
    if (rarity != 0) _rarity->Initialize(rarity);
  }
  SetRarityBackground(_dialogBackground, rarity);
}

void InventoryItemPopup::InitializeTime(int64_t finishTime) { ShowTimeLeft(_timerText, finishTime); }

bool InventoryItemPopup::CheckWearedButton(Artifact::Type type) {
  // Decides whether a worn good's button stays active to unequip it. Kinds answering false can
  // only be replaced by wearing another, so their button goes inactive once worn.
  switch (type) {
    case Artifact::Type::Hats:
    case Artifact::Type::Icons:
    case Artifact::Type::Bottles:
    case Artifact::Type::Backgrounds:
    case Artifact::Type::AnimatedBackground: return true;
    case Artifact::Type::Frames:
    case Artifact::Type::Badges:
    case Artifact::Type::NameColors:
    case Artifact::Type::MessageColors:
    case Artifact::Type::MessageFrame:
    case Artifact::Type::RoomBackground:
    case Artifact::Type::MutualVorlAnimation: return false;
  }
  // Kinds added after these can be taken off.
  return static_cast<int>(type) > static_cast<int>(Artifact::Type::MutualVorlAnimation);
}

void InventoryItemPopup::InitializeButtons(const ExpiredGoodReadOnly* good, std::function<void()> onPressed) {
  if (!good) return;
  const Profile* own = OwnProfile();
  const Artifact::Type type = good->type();
  const ExpiredGood* worn = nullptr;
  // Still and animated backgrounds are both looked up through the active background, not by their
  // own type.
  if (own) worn = type == Artifact::Type::Backgrounds || type == Artifact::Type::AnimatedBackground ? own->GetActiveBackground()
                                                                                                     : own->GetActiveItem(type);
  const bool isWorn = worn && worn->id == good->id();
  // A locked good gets only the promo button, so the wear button's listener and caption are left
  // untouched behind the early return.
  if (good->isLocked()) {
    UI::Dialogs::SetShown(_wearButton, false);
    UI::Dialogs::SetShown(_isLockedPromoButton, true);
    if (_isLockedPromoButton) {
      // The popup is reused for different goods, so the previous listener has to go or one press
      // would also run the callback of an earlier good.
      _isLockedPromoButton->onClick.RemoveAllListeners();
      _isLockedPromoButton->onClick.AddListener([self = weak<InventoryItemPopup>(), onPressed] {
        if (onPressed) onPressed();
        if (auto* popup = self.get()) popup->Hide();
      });
    }
    return;
  }
  UI::Dialogs::SetShown(_isLockedPromoButton, false);
  UI::Dialogs::SetShown(_wearButton, true);
  // A worn hat still acts and reads "Unequip"; a worn frame does not, and shows a grey "Equipped".
  // A good not worn acts whenever there is a callback.
  const bool acts = onPressed && (!isWorn || CheckWearedButton(type));
  if (_buttonImage) _buttonImage->SetEnabled(acts);
  if (_wearButton) {
    _wearButton->onClick.RemoveAllListeners();
    // The good is held by copy: the inventory may replace its record when the server answers.
    auto copy = std::make_shared<ExpiredGood>(*good);
    _wearButton->onClick.AddListener([self = weak<InventoryItemPopup>(), acts, onPressed, copy] {
      if (acts && onPressed) onPressed();
      // The popup is held weakly and looked up only after the callback, which may have destroyed
      // it. The refresh also comes after the callback, so it reads whatever worn state the
      // callback left.
      InventoryItemPopup* popup = self.get();
      if (!popup) return;
      popup->InitializeButtons(copy->readOnly(), onPressed);
      popup->Hide();
    });
  }
  if (_wearButtonText) {
    if (acts) {
      _wearButtonText->SetText(isWorn ? UI::Dialogs::Loc("ostrel_inventory_item_unequip", "Unequip") : UI::Dialogs::Loc("ostrel_inventory_item_equip", "Equip"));
      _wearButtonText->SetColor(engine::Color::white());
    } else {
      _wearButtonText->SetText(UI::Dialogs::Loc("ostrel_inventory_item_equiped", "Equipped"));
      _wearButtonText->SetColor(engine::Color{100.f / 255.f, 100.f / 255.f, 100.f / 255.f, 1.f});
    }
  }
}

std::string InventoryItemPopup::ConvertRarityToString(uint32_t rarity) {
  // The offset changes above 15 because 13 to 15 are league rarities without a VIP level. Levels
  // therefore run on across the gap: 12 gives "VIP7" and 16 gives "VIP8". The casts keep the
  // subtraction signed.
  const int level = rarity <= 15 ? static_cast<int>(rarity) - 5 : static_cast<int>(rarity) - 8;
  return "VIP" + std::to_string(level);
}

void InventoryItemPopup::InitializeLockedInfo(const ExpiredGoodReadOnly& good, uint32_t rarity) {
  if (!good.isLocked()) return;
  std::string promo;
  // League goods show no title, only the promo caption; other locked goods name the VIP level in
  // both, so rarity 10 puts "VIP5" into each text.
  if (rarity >= 13 && rarity <= 15) {
    InitializeTitle({});
    promo = UI::Dialogs::Loc("ostrel_inventory_promo_league", "Available in leagues!");
  } else {
    const std::string level = ConvertRarityToString(rarity);
    InitializeTitle(UI::Dialogs::ReplaceAll(UI::Dialogs::Loc("ostrel_vip_system_available_with_lvl", "Available from {level}"), "{level}", level));
    promo = UI::Dialogs::ReplaceAll(UI::Dialogs::Loc("ostrel_vip_system_go_to_lvl", "Go to {level}"), "{level}", level);
  }
  if (_lockedPromoButtonText) _lockedPromoButtonText->SetText(promo);
}

void InventoryItemPopup::InitializeLevelText(const ExpiredGoodReadOnly& good) {
  // Only frames carry a level here; for other kinds the label is hidden, which also clears what an
  // earlier frame left showing.
  if (!_levelText) return;
  const bool frame = good.type() == Artifact::Type::Frames;
  _levelText->sceneObject()->SetActive(frame);
  if (frame)
    _levelText->SetText(UI::Dialogs::ReplaceAll(UI::Dialogs::Loc("ostrel_level_abb_title", "{amount} lvl."), "{amount}", std::to_string(good.displayLevel())));
}

// ---- Effect

void InventoryEffectPopup::OnCreated() { PopupWithArrow::OnCreated(); }

void InventoryEffectPopup::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void InventoryEffectPopup::Show(engine::Rect point, const ExpiredGoodReadOnly& good, std::function<void()> onEquipPressed,
                                std::function<void()> onPreviewPressed) {
  Bind();
  // Stored in members because the button handlers read them at press time; each Show replaces the
  // pair from the good before.
  _onEquipPressed = std::move(onEquipPressed);
  _onPreviewPressed = std::move(onPreviewPressed);
  if (_goodsIcon) _goodsIcon->Load(GoodPictureUrl(good), 0.3f);
  // Takes the rarity straight from the good, whereas the item popup asks the rarity table for it.
  SetRarityBackground(_dialogBackground, good.rarity());
  ShowTimeLeft(_timerText, good.finishTime());
  UI::Dialogs::SetShown(_previewButton, true);
  // These two exclude each other, while preview stays available for locked effects too.
  UI::Dialogs::SetShown(_howToGetButton, good.isLocked());
  UI::Dialogs::SetShown(_equipButton, !good.isLocked());
  PopupWithArrow::Show(point, false);
}

void InventoryEffectPopup::OnEquipPressed() {
  if (_onEquipPressed) _onEquipPressed();
  Hide();
}

void InventoryEffectPopup::OnPreviewPressed() {
  // Previewing closes the popup as well, after the callback has run.
  if (_onPreviewPressed) _onPreviewPressed();
  Hide();
}

}  // namespace Vorl
