/*
 * Draws the season pass list: single prizes, cells that add a state to a prize, rows with a free
 * and a premium cell, and the panel of best prizes. Data enters through a row's SetupData, goes on
 * to each cell's Setup and from there to InitPrize, while a tap travels back through callbacks
 * that hold the widgets weakly. The season is read from the module config at setup, so a drawn row
 * follows a level change only when it is set up again.
 */
#include "progress/pass/VorlPassLevelViews.h"

#include "core/utils/text/TextUtils.h"
#include "progress/pass/VorlPassLevelsRewardDialogContent.h"
#include "progress/pass/VorlPassPanels.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "ui/widgets/ChatMessageFrameView.h"
#include "ui/widgets/effects/StickerPicture.h"
#include "progress/pass/VorlPassScreen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "app/shell/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "net/records/OffersRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "data/player/VorlPassPrices.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/RemoteRawImage.h"
#include "progress/leagues/LeagueRewardEffect.h"
#include "progress/leagues/PrizeViews.h"
#include "data/config/InventoryConfig.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Chat::ChatMessageFrameView);
VORL_PART_BINDING(Vorl::LeagueRewardEffect);
VORL_PART_BINDING(Vorl::VorlPassLevelSingleWidget);
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::Widgets::StickerPicture);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

namespace Vorl {

using Config::VorlPassRewardStatus;

namespace {

std::string CellText(const char* key, const char* english) { return Shell::LocalizationData::instance().GetString(key, english); }

std::shared_ptr<Config::VorlPassSeasonInfo> CellSeason() {
  const auto config = GameConfig::ModuleConfig<Config::VorlPassConfig>();
  return config ? config->seasonInfo : nullptr;
}

void SetCellShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
template <class T>
void SetCellShown(T* part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}
template <class T>
bool CellShown(T* part) {
  return part && part->sceneObject()->isActive();
}
bool CellShown(engine::SceneObject* object) { return object && object->isActive(); }
// Deducing T* does not look through a DeclaredPart, so this overload unwraps the part and passes
// on its raw pointer. An unbound part arrives as null and is ignored.
template <class T, bool boundInSource>
void SetCellShown(const UI::DeclaredPart<T, boundInSource>& part, bool shown) {
  SetCellShown(part.get(), shown);
}
template <class T, bool boundInSource>
bool CellShown(const UI::DeclaredPart<T, boundInSource>& part) {
  return CellShown(part.get());
}

// Returns the localisation key and puts the English fallback into english. A null key means the
// product has no title here, and InitPrize then returns an empty name.
const char* ProductTitle(ProductType id, const char*& english) {
  switch (id) {
    case ProductType::Coins: english = "Coins"; return "products_name_coins";
    case ProductType::Chance: english = "Chance"; return "ostrel_chance";
    case ProductType::Kick: english = "Kick"; return "ostrel_kick";
    case ProductType::WheelOfFortune: english = "Wheel of fortune"; return "wheel_of_fortune";
    case ProductType::AlbumsSticker: english = "Random sticker"; return "products_name_albumssticker";
    default: english = ""; return nullptr;
  }
}

}  // namespace

const char* VorlPassProductIcon(ProductType id) {
  switch (id) {
    case ProductType::Coins: return "🪙";
    case ProductType::Chance: return "🍀";
    case ProductType::Kick: return "👢";
    case ProductType::WheelOfFortune: return "🎡";
    case ProductType::AlbumsSticker: return "🃏";
    default: return "🎁";
  }
}

// ---- VorlPassPrizeWidget

void VorlPassPrizeWidget::OnCreated() { BindParts(); }

// Parts are bound again on use: a row's children get their components after the row's own.
void VorlPassPrizeWidget::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Clearing the cell only hides the effect view, so the active check is what keeps an earlier
// prize's effect from being reported.
const EffectItem* VorlPassPrizeWidget::shownEffect() const {
  return _effect && _effect->sceneObject()->isActive() ? &_effect->effect() : nullptr;
}

// An empty icon hides the picture, sticker, frame and effect parts; any other icon changes only
// the glyph and count. InitPrize therefore calls this with an empty icon first, then with the
// prize's glyph, and turns on the part it needs after that.
void VorlPassPrizeWidget::Show(const std::string& icon, uint64_t count) {
  BindParts();
  if (icon.empty())
    for (RemoteRawImage* picture : {_good.get(), _customGift.get(), _bottleImage.get(), _petBoxImage.get(), _remoteImage.get(), _backgroundImage.get()})
      if (picture) picture->sceneObject()->SetActive(false);
  if (icon.empty() && _messageStickerItemView) _messageStickerItemView->sceneObject()->SetActive(false);
  if (icon.empty() && _chatMessageFrameView) _chatMessageFrameView->SetActive(false);
  if (icon.empty() && _effect) _effect->sceneObject()->SetActive(false);
  _shownIcon = icon;
  // A count of 0 or 1 shows no number, while 5 shows "x5".
  _shownCount = count > 1 ? "x" + std::to_string(count) : std::string();
  if (_icon) _icon->SetText(icon);
  if (_count) _count->SetText(_shownCount);
}

// Shows one prize and returns its localised title, which is empty for prizes without a name here.
// The kinds are tried in a fixed order, so a reward holding both a good and a product shows the
// good.
std::string VorlPassPrizeWidget::InitPrize(const RewardPtr& reward, bool needRemove, int32_t level, bool isPremium) {
  // Returns before anything is cleared, so the earlier prize and _isEmpty stay as they were.
  if (!reward || !reward->prizes) {
    Logg::LogWarning("VorlPassLevelReward is null!");
    return {};
  }
  _needRemove = needRemove;
  _isEmpty = false;
  Show("", 0);
  // This is a reference: with needRemove the erasures below change the reward's own lists, which
  // other holders of the same prizes see too. Setup passes false, so drawing a cell takes nothing
  // out of the level data.
  auto& prizes = *reward->prizes;
  const auto season = CellSeason();
  const GameConfig* game = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // A custom gift is drawn as one picture instead of its separate prizes; level -1 skips this and
  // shows an ordinary prize. For premium level 7, {type} becomes premium and {level_id} becomes 7.
  // A gender other than male gives female.
  if (level != -1 && reward->isCustomGift) {
    Show("💝", 0);
    if (season) {
      std::string url = Vorl::Utils::TextUtils::ReplaceAll(season->multigiftCustomImageTemplate, "{seasonName}", season->seasonCode);
      url = Vorl::Utils::TextUtils::ReplaceAll(url, "{type}", isPremium ? "premium" : "free");
      url = Vorl::Utils::TextUtils::ReplaceAll(url, "{sex}", PrizeTexts::PlayerGender() == Gender::Male ? "male" : "female");
      url = Vorl::Utils::TextUtils::ReplaceAll(url, "{resolution}", GameConfig::CurrentResolutionName());
      url = Vorl::Utils::TextUtils::ReplaceAll(url, "{level_id}", std::to_string(level));
      LoadPicture(_customGift, url);
    }
    return {};
  }
  // Erasing the front needs a non-empty list, so each call sits behind an emptiness check. Goods
  // and products are copied first because they are read again after the erasure; stickers and
  // bottles are used before it.
  auto take = [&](auto& list) {
    if (_needRemove) list.erase(list.begin());
  };
  if (!prizes.goods.empty()) {
    const ExpiredGood good = prizes.goods.front();
    take(prizes.goods);
    return ShowGood(good);
  }
  if (const std::vector<EffectItem> effects = prizes.effects.allEffects(); !effects.empty()) {
    Show("✨", 1);
    if (_effect) {
      _effect->sceneObject()->SetActive(true);
      _effect->Initialize(effects.front());
    }
    // The effects vector is a local, so the removal has to go to the reward's four lists and drops
    // the head of the first non-empty one. That is the effect just shown only while allEffects()
    // puts the lists in this same order.
    if (_needRemove)
      for (auto* list : {&prizes.effects.roomEnterEffects, &prizes.effects.moveToCenterEffects, &prizes.effects.roomExitEffects,
                         &prizes.effects.playerChooseEffects})
        if (!list->empty()) {
          list->erase(list->begin());
          break;
        }
    return CellText("ostrel_effect", "Effect");
  }
  if (!prizes.products.empty()) {
    const ProductBasic product = prizes.products.front();
    Show(VorlPassProductIcon(product.id), product.count);
    take(prizes.products);
    const char* english = "";
    const char* key = ProductTitle(product.id, english);
    return key ? CellText(key, english) : std::string();
  }
  if (!prizes.messageStickers.empty()) {
    Show("💬", 1);
    if (_messageStickerItemView) {
      _messageStickerItemView->sceneObject()->SetActive(true);
      _messageStickerItemView->Initialize(nullptr, prizes.messageStickers.front(), nullptr, true);
    }
    take(prizes.messageStickers);
    return CellText("ostrel_message_stickers_last_message", "Sticker");
  }
  if (!prizes.bottles.empty()) {
    Show("🍾", 1);
    if (game) LoadPicture(_bottleImage, game->GetBottleImageUrl(prizes.bottles.front()));
    take(prizes.bottles);
    return CellText("ostrel_bottle", "Bottle");
  }
  // The positive check also keeps the cast below from turning a negative count into a huge one. A
  // box with nothing in it falls through to the emoticon.
  if (prizes.petBox && prizes.petBox->count > 0) {
    Show("🐾", static_cast<uint64_t>(prizes.petBox->count));
    LoadPicture(_petBoxImage, PetsResourcesProvider::GetPetBoxIconUrl(prizes.petBox->type, PetBoxIconSize::big));
    return {};
  }
  if (prizes.emoticon && *prizes.emoticon > 0) {
    Show("😊", 1);
    if (game) LoadPicture(_remoteImage, game->GetEmoticonImageUrl(std::to_string(*prizes.emoticon)).value_or(std::string()));
    return CellText("ostrel_emoticon_title", "Emoticon");
  }
  _isEmpty = true;
  return {};
}

std::string VorlPassPrizeWidget::ShowGood(const ExpiredGood& good) {
  const GameConfig* game = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const Config::InventoryConfig* inventory = game ? game->inventory.get() : nullptr;
  if (!inventory) {
    // Without the catalogue a good has neither picture nor name.
    Show("🎁", 1);
    return {};
  }
  const Gender gender = PrizeTexts::PlayerGender();
  // Icon, hat and frame types come from the inventory's groups, so they are compared at run time
  // before the switch over fixed types. A missing group matches nothing, and such a good can then
  // end at the default gift glyph.
  auto isGroup = [&](const Config::InventoryGroup* group) { return group && group->type == good.type; };
  if (isGroup(inventory->iconsGroup)) {
    Show("😎", 1);
    LoadPicture(_good, inventory->GetIconUrl(good.id, IconSize::Large));
    return CellText("icon", "Icon");
  }
  if (isGroup(inventory->hatsGroup)) {
    Show("🎩", 1);
    LoadPicture(_good, inventory->GetHatStaticUrl(good.id, gender));
    return CellText("hat", "Hat");
  }
  if (isGroup(inventory->framesGroup)) {
    Show("🖼️", 1);
    LoadPicture(_good, inventory->GetFrameStaticUrl(good.id, gender));
    return CellText("frame", "Frame");
  }
  switch (good.type) {
    case Artifact::Type::Backgrounds:
    case Artifact::Type::AnimatedBackground:
      Show("🌄", 1);
      LoadPicture(_backgroundImage, Config::InventoryConfig::GetBackgroundStaticUrl(good.id));
      return good.type == Artifact::Type::Backgrounds ? CellText("ostrel_profile_background", "Profile Background")
                                                      : CellText("ostrel_profile_animated_background", "Profile Background");
    case Artifact::Type::MessageFrame:
      Show("💭", 1);
      if (_chatMessageFrameView) {
        _chatMessageFrameView->SetActive(true);
        _chatMessageFrameView->UpdateFrame(good.id, gender, true);
      }
      return CellText("ostrel_inventory_message_frame_title", "Message frame");
    case Artifact::Type::RoomBackground:
      Show("🏞️", 1);
      LoadPicture(_good, Config::InventoryConfig::GetRoomBackgroundStaticUrl(good.id).value_or(std::string()));
      return CellText("ostrel_room_background", "Room Background");
    default: Show("🎁", 1); return {};
  }
}

bool VorlPassPrizeWidget::stickerShown() const { return _messageStickerItemView && _messageStickerItemView->sceneObject()->isActive(); }
bool VorlPassPrizeWidget::messageFrameShown() const { return _chatMessageFrameView && _chatMessageFrameView->sceneObject()->isActive(); }

// An empty address hides the part, so callers can pass a missing picture as an empty string and
// the glyph set by Show remains.
void VorlPassPrizeWidget::LoadPicture(RemoteRawImage* image, const std::string& url) {
  if (!image) return;
  image->sceneObject()->SetActive(!url.empty());
  if (!url.empty()) image->Load(url, 0.3f);
}

// ---- VorlPassLevelSingleWidget

void VorlPassLevelSingleWidget::OnCreated() { BindParts(); }

// Runs on creation and again on every Setup. The wired flags keep a repeat from adding a second
// listener, which would make one tap act twice. They are set only once a button is bound, so a
// button that arrives late is still wired by a later call.
void VorlPassLevelSingleWidget::BindParts() {
  auto* root = sceneObject();
  if (!_prizeWidget) _prizeWidget = root->FindComponentInChildren<VorlPassPrizeWidget>(true);
  BindDeclaredParts(engine::TemplateParts(root));
  auto self = weak<VorlPassLevelSingleWidget>();
  if (_button && !_buttonWired) {
    _buttonWired = true;
    // The listener reads _reward and _pressed at the moment of the tap, so it stays correct after
    // the cell is set up for another level.
    _button->onClick.AddListener([self] {
      auto* cell = self.get();
      if (!cell || !cell->_pressed) return;
      const bool collectable = cell->_reward && cell->_reward->status == VorlPassRewardStatus::available;
      if (!collectable) {
        // A tap on a reward that cannot be collected is still reported, but with empty completion
        // callbacks, so the receiver has to check them before calling.
        cell->_pressed(nullptr, nullptr);
        return;
      }
      cell->_presses.StartCallback(cell->_button, cell->_pressed,
                                   UI::RequestControls::Holder{nullptr, [life = cell->lifeToken()] { return !life.expired(); }});
    });
  }
  if (_adsButton && !_adsWired) {
    _adsWired = true;
    _adsButton->onClick.AddListener([self] {
      if (auto* cell = self.get(); cell && cell->_advert) cell->_advert();
    });
  }
}

engine::RectTransform* VorlPassLevelSingleWidget::rectTransfrom() {
  if (!_rect) _rect = sceneObject()->FindComponent<engine::RectTransform>();
  return _rect;
}

void VorlPassLevelSingleWidget::Setup(const RewardPtr& reward, UI::CallbackRequest pressed, bool isPaywall, int32_t level,
                                      bool isPremium, std::function<void()> advert, bool adsBtnActive) {
  BindParts();
  _reward = reward;
  _pressed = std::move(pressed);
  _advert = std::move(advert);
  const bool hasPrizes = reward && reward->prizes;
  SetCellShown(_mainPanel, hasPrizes);
  SetCellShown(_emptyPanel, !hasPrizes);
  if (_prizeWidget) _prizeWidget->InitPrize(reward, false, level, isPremium);
  if (_button) _button->SetInteractable(true);

  const auto season = CellSeason();
  const auto config = GameConfig::ModuleConfig<Config::VorlPassConfig>();
  const int32_t p = season ? season->levelId : 0;
  // A configured count of 0 counts as not set and gives 3, as does a missing season.
  const int32_t visible = season && season->adsLeftVisibleCount != 0 ? season->adsLeftVisibleCount : 3;
  int32_t perVideo = 6;
  if (const GameConfig* game = GameConfig::hasInstance() ? GameConfig::instance() : nullptr)
    for (const auto& point : game->adPoints)
      if (point.point == "vorl_pass_screen") {
        perVideo = point.count;
        break;
      }
  const int32_t videos = season ? VorlPassPrices::VideosNeeded(season->maxScore, season->currentScore, perVideo) : 0;
  if (_adsText) {
    if (videos < 2) {
      _adsText->SetText(CellText("ostrel_vorlpass_ads_get_prize", "Pick up the prize now"));
    } else {
      std::string text = CellText("ostrel_vorlpass_ads_clips_left", "{amount} video before the prize");
      // The 8 is the length of {amount}. A translation without the placeholder is shown as it
      // stands.
      if (auto at = text.find("{amount}"); at != std::string::npos) text.replace(at, 8, std::to_string(videos));
      _adsText->SetText(text);
    }
  }
  // Only the next level can offer the advert: with the player at level 4 that is row 5. With a
  // limit of 3 the button stays hidden while 4 videos are needed.
  SetCellShown(_adsButton, adsBtnActive && _advertsAvailable && level == p + 1 && videos <= visible);
  SetCellShown(_saleLabel, config && config->saleInfo && config->saleInfo->isLevelsSaleEnabled && level > p && !isPaywall);

  // The paywall look ignores the reward's status and returns early. With the player at level 4,
  // row 3 gets the lock label because it is already reached, and row 6 gets the lock icon.
  if (isPaywall) {
    SetupAdd(true, _lockedColorBg, _lockedColorFg, false, false, level <= p, level > p);
    SetCellShown(_arrowHintFree, false);
    return;
  }
  const auto status = reward ? reward->status : VorlPassRewardStatus::locked;
  switch (status) {
    case VorlPassRewardStatus::received:
      // The plates are hidden for a received reward, so the white passed here is not seen.
      SetupAdd(false, engine::Color::white(), engine::Color::white(), true, false, false, false);
      break;
    case VorlPassRewardStatus::available: SetupAdd(true, _unlockedColorBg, _unlockedColorFg, false, true, false, false); break;
    case VorlPassRewardStatus::locked: SetupAdd(true, _lockedColorBg, _lockedColorFg, false, false, false, false); break;
  }
  SetCellShown(_arrowHintFree, status == VorlPassRewardStatus::available);
}

// Sets the shown and the hidden marks together, so none survives from the cell's earlier state.
void VorlPassLevelSingleWidget::SetupAdd(bool plates, const engine::Color& bg, const engine::Color& fg, bool check, bool label,
                                         bool lockLabel, bool lockIcon) {
  if (_letterBg) {
    _letterBg->SetColor(bg);
    SetCellShown(_letterBg, plates);
  }
  if (_letterFg) {
    _letterFg->SetColor(fg);
    SetCellShown(_letterFg, plates);
  }
  SetCellShown(_checkIc, check);
  SetCellShown(_label, label);
  SetCellShown(_lockLabel, lockLabel);
  SetCellShown(_lockIc, lockIcon);
}

bool VorlPassLevelSingleWidget::adsButtonShown() const { return CellShown(_adsButton); }
bool VorlPassLevelSingleWidget::saleLabelShown() const { return CellShown(_saleLabel); }
bool VorlPassLevelSingleWidget::checkShown() const { return CellShown(_checkIc); }
bool VorlPassLevelSingleWidget::lockShown() const { return CellShown(_lockIc); }
bool VorlPassLevelSingleWidget::lockLabelShown() const { return CellShown(_lockLabel); }

// ---- VorlPassLevelElementWidget

void VorlPassLevelElementWidget::OnCreated() {
  AScrollElementWidget::OnCreated();
  BindParts();
}

void VorlPassLevelElementWidget::BindParts() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void VorlPassLevelElementWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  auto line = std::dynamic_pointer_cast<VorlPassLevelLineData>(data);
  if (!line) {
    Logg::LogError("VorlPassLevelLineData in widget is NULL!");
    return;
  }
  _data = line;
  BindParts();
  const auto season = CellSeason();
  const int32_t p = season ? season->levelId : 0;
  const bool premiumPlayer = season && season->premium;
  const int32_t r = line->levelInfo.levelId;
  auto self = weak<VorlPassLevelElementWidget>();
  // Builds the callback for one cell. It finds the row at the time of the tap and uses the data
  // the row holds then, not the data from when the callback was made.
  auto press = [self](bool premium) {
    return [self, premium](std::function<void()> done, std::function<void(const std::string&)> failed) {
      auto* row = self.get();
      const PrizePressed handler = !row || !row->_data ? nullptr
                                   : premium               ? row->_data->onPremiumPrizePressed
                                                           : row->_data->onFreePrizePressed;
      // Reporting a failure gives a waiting request an end. The test on failed is needed because
      // taps on uncollectable rewards pass empty callbacks.
      if (!handler) {
        if (failed) failed("The row is gone");
        return;
      }
      const auto level = row->_data->levelInfo;
      auto* cell = premium ? row->_premiumPrize.get() : row->_freePrize.get();
      handler(level.levelId, premium ? level.premiumReward : level.freeReward, cell ? cell->rectTransfrom() : nullptr,
              std::move(done), std::move(failed));
    };
  };
  auto advert = [self] {
    auto* row = self.get();
    if (row && row->_data && row->_data->onAdsButtonPressed) row->_data->onAdsButtonPressed();
  };
  // The advert flag goes in before Setup, which reads it. A player without premium gets the
  // paywall look and no advert button on this side; the free cell has neither restriction.
  if (_premiumPrize) {
    _premiumPrize->SetAdvertsAvailable(line->advertsAvailable);
    _premiumPrize->Setup(line->levelInfo.premiumReward, press(true), !premiumPlayer, r, true, advert, premiumPlayer);
  }
  if (_freePrize) {
    _freePrize->SetAdvertsAvailable(line->advertsAvailable);
    _freePrize->Setup(line->levelInfo.freeReward, press(false), false, r, false, advert, true);
  }
  // The line joins neighbouring rows, so it is cut above level 0 and below the last level. Level 0
  // keeps its lower part even if it is also the last level.
  const bool last = season && r == season->lastLevel;
  SetCellShown(_topLine, r != 0);
  SetCellShown(_bottomLine, r == 0 || !last);
  // With the player at level 4, row 3 has both parts filled, row 4 only the upper one and row 5
  // neither, so the colour ends at the current level.
  if (_topLine) _topLine->SetColor(r <= p ? _fillColor : _emptyColor);
  if (_bottomLine) _bottomLine->SetColor(r < p ? _fillColor : _emptyColor);
  SetCellShown(_currentLevelSign, r <= p);
  SetCellShown(_otherLevelSign, r > p);
  if (_levelSignText) _levelSignText->SetText(std::to_string(r));
}

bool VorlPassLevelElementWidget::topLineShown() const { return CellShown(_topLine); }
bool VorlPassLevelElementWidget::bottomLineShown() const { return CellShown(_bottomLine); }
bool VorlPassLevelElementWidget::isCurrentLevelSign() const { return CellShown(_currentLevelSign); }

// ---- VorlPassTopRewardPanel

void VorlPassTopRewardPanel::OnCreated() {
  AScrollElementWidget::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void VorlPassTopRewardPanel::RotateBottles() {
  std::vector<VorlPassPrizeWidgetTopReward*> widgets;
  sceneObject()->FindComponentsInChildren<VorlPassPrizeWidgetTopReward>(widgets, false);
  for (auto* widget : widgets) widget->RotateBottle();
}

// Here ahead is the number of best prizes above the player's level. With 5 prizes and 3 ahead the
// fill is 2/4 = 0.5; with none ahead, -0.25 is clamped to 0.
float VorlPassTopRewardPanel::LockLineFill(int ahead, int count) {
  // One prize (or none) has no line between prizes to fill.
  if (count < 2) return 0;
  return std::clamp(static_cast<float>(ahead - 1) / static_cast<float>(count - 1), 0.0f, 1.0f);
}

void VorlPassTopRewardPanel::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  // Getting the same item again only turns the bottles. The null test is needed because an expired
  // _item locks to null and would otherwise equal null data. Until widgets are found, the full
  // setup runs instead.
  if (data && _item.lock() == data && !_widgets.empty()) {
    RotateBottles();
    return;
  }
  _item = data;
  _initTries = 0;
  VorlPassOsaMultipleListAdapter* adapter = nullptr;
  // Takes the nearest adapter above this panel. Without one the size is 0 and Update sends no size
  // request.
  for (engine::SceneObject* up = sceneObject()->parent(); up && !adapter; up = up->parent())
    adapter = up->FindComponent<VorlPassOsaMultipleListAdapter>();
  Init(adapter, engine::RectTransform::Of(sceneObject()), adapter ? adapter->_osaParams.topRewardHeight : 0);
}

// Update may call this again for the same item, so the widget search runs only while none have
// been found.
void VorlPassTopRewardPanel::Init(VorlPassOsaMultipleListAdapter* adapter, engine::RectTransform* rt, float size) {
  _adapter = adapter;
  _rt = rt;
  _size = size;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_widgets.empty()) sceneObject()->FindComponentsInChildren<VorlPassPrizeWidgetTopReward>(_widgets, true);
  _shown = 0;
  const auto season = CellSeason();
  if (!season || !season->bestPrizesInfo) return;
  // The prizes are sorted in a copy, because the season is shared and its own order must stay.
  // Stable sorting keeps equal prizes in their configured order.
  std::vector<Config::BestPrizesPrizeData> prizes = season->bestPrizesInfo->prizeList;
  std::stable_sort(prizes.begin(), prizes.end(), PrizeWidgetComparer{});
  int ahead = 0;
  for (size_t i = 0; i < prizes.size() && i < _widgets.size(); ++i) {
    const auto& prize = prizes[i];
    const auto& reward = prize.isPremium ? prize.premiumReward : prize.freeReward;
    const auto prizesOf = reward ? reward->prizes : nullptr;
    const auto types = prizesOf ? VorlPassLevelsRewardDialogContent::GetPrizeTypes(*prizesOf) : std::vector<VorlPassTypeElement>{};
    _widgets[i]->sceneObject()->SetActive(true);
    _widgets[i]->Setup(types.empty() ? VorlPassPrizeType::none : types.front().type, prizesOf, prize.levelId, season->levelId >= prize.levelId);
    ++_shown;
  }
  // Counts all prizes, even those beyond the number of widgets, because the fill is worked out
  // from the full prize count.
  for (const auto& prize : prizes)
    if (prize.levelId > season->levelId) ++ahead;
  for (size_t i = prizes.size(); i < _widgets.size(); ++i) _widgets[i]->sceneObject()->SetActive(false);
  _fill = LockLineFill(ahead, static_cast<int>(prizes.size()));
  if (_lockLine) _lockLine->SetFillAmount(_fill);
}

void VorlPassTopRewardPanel::Update() {
  // A row's repeated cells may come a few frames after the row itself.
  if (_widgets.empty() && !_item.expired() && _initTries < kInitTries) {
    ++_initTries;
    Init(_adapter, _rt, _size);
  }
  if (_adapter && _rt && _size > 0) _adapter->HandleSizeChangeRequest(_rt, _size);
}

}  // namespace Vorl

namespace {
// The constant exists to run the lambda during static initialisation, which registers the four
// widgets by name without an explicit call.
[[maybe_unused]] const bool kVorlPassLevelViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VorlPassPrizeWidget>("VorlPassPrizeWidget");
  engine::ComponentRegistry::Register<Vorl::VorlPassLevelSingleWidget>("VorlPassLevelSingleWidget");
  engine::ComponentRegistry::Register<Vorl::VorlPassLevelElementWidget>("VorlPassLevelElementWidget");
  engine::ComponentRegistry::Register<Vorl::VorlPassTopRewardPanel>("VorlPassTopRewardPanel");
  return true;
}();
}  // namespace
