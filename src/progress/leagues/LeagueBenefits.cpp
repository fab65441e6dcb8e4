/*
 * Fills the league's benefit items and builds the preview for a pressed one. The panel takes the
 * VIP benefit list from the game config and pairs its items with league benefits. A pressed item
 * sends its reward, league and screen rect to the callback it was given. The provider takes such
 * parameters, chooses a kind of preview by benefit type, and hands resolved urls, colours or text
 * to the view, which hides its elements before it shows one. Game config and current player are
 * shared state that may be absent, so each read has a fallback.
 */
#include "progress/leagues/LeagueBenefits.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include "core/utils/log/Logg.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/config/InventoryConfig.h"
#include "net/records/NiceOfferRecords.h"
#include "net/records/GoodsRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/inventory/PlayerAvatarWithBadge.h"
#include "progress/leagues/LeaguesCommon.h"
#include "ui/widgets/ColoredBenefitPreviewBlock.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

// The goods block is itself defined in this module's header; BenefitPreview declares a part of
// this type.
VORL_PART_BINDING(BenefitsPreviewGoodsBlock);

// The header only forward-declares these four types, so their bindings stand here, after the
// includes. Each matches the type of a field declared with VORL_DECLARED_OPTIONAL_PART.
VORL_PART_BINDING(ColoredBenefitPreviewBlock);
VORL_PART_BINDING(PlayerAvatarWithBadge);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::Text);

using LeaguesCommon::Localized;
using LeaguesCommon::Replaced;
using LeaguesCommon::Shown;
using LeaguesCommon::TheConfig;

namespace {

// The name a benefit shows while its translation has not come: the benefit's own words, never a
// placeholder.
const char* BenefitTitleFallback(BenefitType type) {
  // There is no default label, so a compiler that warns about unhandled enum values can point out
  // a new benefit type that has no title yet.
  switch (type) {
    case BenefitType::background: return "Profile background";
    case BenefitType::hat: return "Hat";
    case BenefitType::frame: return "Photo frame";
    case BenefitType::icon: return "Icon";
    case BenefitType::coinsBonus: return "Coins bonus";
    case BenefitType::nameColor: return "Name colour";
    case BenefitType::badge: return "Badge";
    case BenefitType::dailyLeaguePoints: return "Daily league points";
    case BenefitType::exitEffect: return "Exit effect";
    case BenefitType::messageColor: return "Message colour";
    case BenefitType::enterEffect: return "Entrance effect";
    case BenefitType::kicksImmune: return "Kick immunity";
    case BenefitType::premiumSupport: return "Premium support";
    case BenefitType::achievementMedalSlot: return "Medal slot";
    case BenefitType::goldenKick: return "Golden kick";
    case BenefitType::roomQueueSkip: return "Skip the room queue";
    case BenefitType::roomChangeWithoutTime: return "Change rooms at once";
    case BenefitType::gifAvatar: return "Animated avatar";
    case BenefitType::playerChooseEffect: return "Choice effect";
    case BenefitType::uniqueChatMessageFrame: return "Chat message frame";
    case BenefitType::photoInMessage: return "Photos in messages";
    case BenefitType::animatedBackground: return "Animated background";
    case BenefitType::accessAlbum: return "Sticker albums";
    case BenefitType::accessSafe: return "Pet safe";
    case BenefitType::accessPetVpBonuses: return "Pet bonuses";
    case BenefitType::accessVipGifts: return "VIP gifts";
    case BenefitType::accessGuestsShow: return "See your guests";
    case BenefitType::access2XVorlPoints: return "Double pass points";
    case BenefitType::picturesInMessenger: return "Pictures in messages";
    case BenefitType::shake: return "Shake";
    case BenefitType::hiddenGuest: return "Hidden guest";
    case BenefitType::peekGuests: return "Peek at guests";
    case BenefitType::shakeUpgrade: return "Stronger shake";
    case BenefitType::PhotoGallery: return "Photo gallery";
    case BenefitType::ChangeRoomWithPhoto: return "Room change with photo";
    case BenefitType::none: break;
  }
  // Reached by none, and by a number cast to BenefitType that matches no case.
  return "";
}

}  // namespace

// Returns a pointer into the caller's list, or null when there is no list or no match. The pointer
// is good only while that vector lives unchanged, which is why LeagueBenefitItem copies the
// benefit it gets.
const Config::VipBenefit* BenefitProvider::GetBenefitByType(BenefitType type) const {
  if (!_benefits) return nullptr;
  // The first match wins: if two entries share a type, the later one is never returned.
  for (const auto& benefit : *_benefits)
    if (benefit.type == type) return &benefit;
  return nullptr;
}

// Built once, on the first call, and kept until the program ends. Items hold a pointer to this
// object and GetIcon returns pointers into it, so it must not be a temporary.
const BenefitsIconData& BenefitsIconData::Default() {
  static const BenefitsIconData data{{{BenefitType::background, "emoji:🖼️"},
                                      {BenefitType::hat, "emoji:🎩"},
                                      {BenefitType::frame, "emoji:🔲"},
                                      {BenefitType::icon, "emoji:⭐"},
                                      {BenefitType::coinsBonus, "emoji:🪙"},
                                      {BenefitType::nameColor, "emoji:🌈"},
                                      {BenefitType::badge, "emoji:🏅"},
                                      {BenefitType::dailyLeaguePoints, "emoji:❤️"},
                                      {BenefitType::exitEffect, "emoji:💨"},
                                      {BenefitType::messageColor, "emoji:💬"},
                                      {BenefitType::enterEffect, "emoji:✨"},
                                      {BenefitType::kicksImmune, "emoji:🛡️"},
                                      {BenefitType::premiumSupport, "emoji:🎧"},
                                      {BenefitType::achievementMedalSlot, "emoji:🎖️"},
                                      {BenefitType::goldenKick, "emoji:🥾"},
                                      {BenefitType::roomQueueSkip, "emoji:⏩"},
                                      {BenefitType::roomChangeWithoutTime, "emoji:🚪"},
                                      {BenefitType::gifAvatar, "emoji:🎞️"},
                                      {BenefitType::playerChooseEffect, "emoji:🎯"},
                                      {BenefitType::uniqueChatMessageFrame, "emoji:🗨️"},
                                      {BenefitType::photoInMessage, "emoji:📷"},
                                      {BenefitType::animatedBackground, "emoji:🌌"}}};
  return data;
}

// Not every type is in the table: accessAlbum, for example, has a fallback title but no icon, so
// it gives null and the item sets an empty sprite.
const std::string* BenefitsIconData::GetIcon(BenefitType type) const {
  for (const auto& info : _iconDataInfos)
    if (info.id == type) return &info.icon;
  return nullptr;
}

const BenefitsPreviewImageData& BenefitsPreviewImageData::Default() {
  // The two types here are the ones ShowPreview sends to ShowImagePreview. A type added to that
  // case needs an entry here too, or the lookup gives null and only an error is logged.
  static const BenefitsPreviewImageData data{{{BenefitType::achievementMedalSlot, "emoji:🎖️", {120, 120}},
                                              {BenefitType::photoInMessage, "emoji:📷", {120, 120}}}};
  return data;
}

// The result points into the table, so it stays valid for as long as the table does; null means
// the type has no picture.
const BenefitsPreviewImageInfo* BenefitsPreviewImageData::GetImageInfo(BenefitType type) const {
  for (const auto& info : _imageDataInfos)
    if (info.id == type) return &info;
  return nullptr;
}

// ---- Goods block

void BenefitsPreviewGoodsBlock::OnCreated() {
  // Show repeats this search while the list is empty, which covers images made after the
  // component. Once one image has been found, the list is not searched for again.
  if (_goodsImages.empty()) sceneObject()->FindComponentsInChildren<RemoteRawImage>(_goodsImages, true);
}

// Pairs urls with images by position. With 5 images and 3 urls, images 0 to 2 load and show while
// 3 and 4 are hidden; with 7 urls the last two are dropped.
void BenefitsPreviewGoodsBlock::Show(const std::vector<std::string>& urls) {
  if (_goodsImages.empty()) sceneObject()->FindComponentsInChildren<RemoteRawImage>(_goodsImages, true);
  // The block depends on having images, not urls: an empty url list leaves the block active with
  // its images hidden.
  SetActive(!_goodsImages.empty());
  for (size_t i = 0; i < _goodsImages.size(); ++i) {
    // Runs for the surplus images as well, so pictures from an earlier, longer list do not stay on
    // screen.
    Shown(_goodsImages[i]->sceneObject(), i < urls.size());
    if (i < urls.size()) _goodsImages[i]->Load(urls[i], 0.3f);
  }
}

// Counts from the scene objects' active state rather than from the last url list, so it reflects
// what Show really switched on.
size_t BenefitsPreviewGoodsBlock::shownCount() const {
  size_t count = 0;
  for (auto* image : _goodsImages) count += image->sceneObject()->isActive() ? 1 : 0;
  return count;
}

// ---- Preview view

void BenefitPreview::OnCreated() { Bind(); }

// Parts made after this component are looked for again at each use.
void BenefitPreview::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void BenefitPreview::HideAll() {
  // The Prepare methods all start with HideAll, so this lookup also refreshes the part pointers
  // they test straight afterwards.
  Bind();
  if (_coloredPreviewBlock) {
    // One block serves the message, name and frame previews, so it is cleared before the next of
    // them fills it.
    _coloredPreviewBlock->Clear();
    Shown(_coloredPreviewBlock->sceneObject(), false);
  }
  if (_avatarWithBadge) Shown(_avatarWithBadge->sceneObject(), false);
  if (_imagePreview) Shown(_imagePreview->sceneObject(), false);
  Shown(_goodsImage, false);
  if (_previewText) Shown(_previewText->sceneObject(), false);
  if (_goodsBlock) _goodsBlock->SetActive(false);
}

// Reads the state from the scene instead of a stored mode. The checks run in a fixed order, so if
// two elements were active the earlier one would be named.
std::string BenefitPreview::shownElement() const {
  auto on = [](engine::Component* c) { return c && c->sceneObject()->isActive(); };
  if (on(_avatarWithBadge)) return "badge";
  if (on(_previewText)) return "text";
  if (on(_goodsBlock)) return "goods";
  if (on(_coloredPreviewBlock)) return "colored";
  if (on(_imagePreview)) return "image";
  return {};
}

// As in the other Prepare methods, hiding comes before the check for the part: a layout without
// this element shows nothing rather than the previous benefit.
void BenefitPreview::PrepareDataBadgePreview(const std::shared_ptr<UserPhoto>& photo, BadgeType badgeType) {
  HideAll();
  if (!_avatarWithBadge) return;
  _avatarWithBadge->Initialize(photo, badgeType);
  Shown(_avatarWithBadge->sceneObject(), true);
}

// The text is set before the object is shown, so the old text does not appear first.
void BenefitPreview::PrepareDataTextPreview(const std::string& text) {
  HideAll();
  if (!_previewText) return;
  _previewText->SetText(text);
  Shown(_previewText->sceneObject(), true);
}

// The block switches itself on in Show, so there is no separate step for it here, unlike the other
// elements.
void BenefitPreview::PreparePrizesDataPreview(const std::vector<std::string>& urls) {
  HideAll();
  if (_goodsBlock) _goodsBlock->Show(urls);
}

// Takes both gradients, as the message preview is given the name's colour along with the
// message's. Either may be null, because the provider passes null when the reward or the player
// has none.
void BenefitPreview::PrepareDataColoredMessage(const std::shared_ptr<UserPhoto>& photo,
                                               const std::shared_ptr<ColorGradient>& messageColor,
                                               const std::shared_ptr<ColorGradient>& nameColor) {
  HideAll();
  if (!_coloredPreviewBlock) return;
  _coloredPreviewBlock->ShowColoredMessage(photo, messageColor, nameColor);
  Shown(_coloredPreviewBlock->sceneObject(), true);
}

// Here the gradient is the one from the reward, not the player's current name colour.
void BenefitPreview::PrepareDataColoredName(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& nameColor) {
  HideAll();
  if (!_coloredPreviewBlock) return;
  _coloredPreviewBlock->ShowColoredName(photo, nameColor);
  Shown(_coloredPreviewBlock->sceneObject(), true);
}

// The frame id may be empty: the provider passes an empty one when the reward holds no
// MessageFrame good.
void BenefitPreview::PrepareDataMessageFrame(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& nameColor,
                                             const std::string& frameId, Gender gender) {
  HideAll();
  if (!_coloredPreviewBlock) return;
  _coloredPreviewBlock->ShowMessageFrame(photo, nameColor, frameId, gender);
  Shown(_coloredPreviewBlock->sceneObject(), true);
}

void BenefitPreview::PrepareDataImagePreview(const std::string& sprite, engine::Vector2 size) {
  HideAll();
  if (!_imagePreview) return;
  _imagePreview->SetSprite(sprite);
  // The size comes from the picture table, 120 by 120 for both present entries. Without a
  // RectTransform the image keeps the size it has.
  if (auto* rect = _imagePreview->sceneObject()->FindComponent<engine::RectTransform>()) rect->SetSize(size);
  Shown(_imagePreview->sceneObject(), true);
}

// ---- Preview providers

void BenefitPreviewProviderBase::OnCreated() { Bind(); }

void BenefitPreviewProviderBase::Bind() {
  engine::TemplateParts parts(sceneObject());
  // Searches only while no preview is known, so a preview found once is kept. Until one is found,
  // the Show methods skip their call to it.
  if (!_benefitPreview) _benefitPreview = sceneObject()->FindComponentInChildren<BenefitPreview>(true);
  BindDeclaredParts(parts);
}

// The field holds the abstract type, so this gives null both when nothing is bound and when
// another implementation of ABenefitPreview is.
BenefitPreview* BenefitPreviewProviderBase::preview() const { return dynamic_cast<BenefitPreview*>(_benefitPreview); }

// A userId of 0 counts as having no player, the same as missing stats. The three user getters
// share this test, so photo, colour and gender fall back together.
std::shared_ptr<UserPhoto> BenefitPreviewProviderBase::userPhoto() const {
  PlayerStats* stats = PlayerStats::Current();
  return stats && stats->profile().userId != 0 ? stats->profile().photo : nullptr;
}

std::shared_ptr<ColorGradient> BenefitPreviewProviderBase::userNameColorGradient() const {
  PlayerStats* stats = PlayerStats::Current();
  return stats && stats->profile().userId != 0 ? stats->profile().nameColorGradient : nullptr;
}

// Gender has no empty value to return here, so Male stands in when there is no player; good urls
// and message frames are chosen with it.
Gender BenefitPreviewProviderBase::userGender() const {
  PlayerStats* stats = PlayerStats::Current();
  return stats && stats->profile().userId != 0 ? stats->profile().gender : Gender::Male;
}

// Maps the benefit type to one preview method. A reward has two halves: the prize holds goods and
// effects, the other holds colours, badge and description. Each branch reads only the half it
// needs, and a missing reward leaves both null.
void BenefitPreviewProviderBase::ShowPreview(const BenefitPreviewProviderParameters& parameters, bool& isInterrupt) {
  Bind();
  // Cleared first, so the caller gets a definite answer for types that never touch the flag. Only
  // ShowEffectPreview can change it.
  isInterrupt = false;
  const auto& rewards = parameters.rewards;
  const std::shared_ptr<PrizesBasic> prize = rewards ? rewards->prizeReward : nullptr;
  const auto nonPrize = rewards ? rewards->nonPrizeReward : nullptr;
  switch (parameters.type) {
    case BenefitType::background:
    case BenefitType::hat:
    case BenefitType::frame:
    case BenefitType::icon:
    case BenefitType::animatedBackground:
      ShowPrizesPreview(prize);
      break;
    case BenefitType::nameColor:
      ShowColoredNamePreview(nonPrize ? nonPrize->nameColorGradient : nullptr);
      break;
    case BenefitType::badge:
      // Without a reward the badge preview still shows, using vip0.
      SetDataBadgePreview(nonPrize ? nonPrize->badgeType : BadgeType::vip0);
      break;
    case BenefitType::exitEffect:
    case BenefitType::enterEffect:
    case BenefitType::playerChooseEffect:
      // A virtual call: the base shows the effect's picture in the view, while the league provider
      // opens a dialog and reports an interrupt.
      ShowEffectPreview(prize, isInterrupt);
      break;
    case BenefitType::messageColor:
      ShowMessageColorPreview(nonPrize ? nonPrize->messageColorGradient : nullptr);
      break;
    case BenefitType::premiumSupport:
    case BenefitType::goldenKick:
    case BenefitType::roomQueueSkip:
    case BenefitType::roomChangeWithoutTime:
    case BenefitType::gifAvatar:
      // These benefits have no goods to picture, so the reward's description is the preview; with
      // no reward it is an empty text.
      ShowTextPreview(nonPrize ? nonPrize->description : std::string());
      break;
    case BenefitType::achievementMedalSlot:
    case BenefitType::photoInMessage:
      ShowImagePreview(_previewImageData->GetImageInfo(parameters.type));
      break;
    case BenefitType::uniqueChatMessageFrame:
      ShowMessageFramePreview(prize);
      break;
    // Types without a case, such as coinsBonus or kicksImmune, make no call to the view and go on
    // to the title.
    default:
      break;
  }
  // Runs for every type, also when the effect branch has reported an interrupt.
  SetTitleText(parameters.type);
}

// Turns each good of the prize into a picture url. The gender is passed along because the url
// lookup takes it together with the good's type and id.
void BenefitPreviewProviderBase::ShowPrizesPreview(const std::shared_ptr<PrizesBasic>& prize) {
  std::vector<std::string> urls;
  const GameConfig* config = TheConfig();
  const auto* inventory = config ? config->inventory.get() : nullptr;
  if (prize && inventory)
    for (const ExpiredGood& good : prize->goods) urls.push_back(inventory->GetGoodStaticUrl(good.type, good.id, userGender()));
  // Called with an empty list as well, when prize or inventory is missing, so the previous
  // benefit's pictures are still cleared away.
  if (_benefitPreview) _benefitPreview->PreparePrizesDataPreview(urls);
}

void BenefitPreviewProviderBase::ShowColoredNamePreview(const std::shared_ptr<ColorGradient>& gradient) {
  if (_benefitPreview) _benefitPreview->PrepareDataColoredName(userPhoto(), gradient);
}

// The message colour comes from the reward but the name colour from the player, so the sample
// joins the benefit with the player's present look.
void BenefitPreviewProviderBase::ShowMessageColorPreview(const std::shared_ptr<ColorGradient>& messageGradient) {
  if (_benefitPreview) _benefitPreview->PrepareDataColoredMessage(userPhoto(), messageGradient, userNameColorGradient());
}

// A prize can hold goods of several types, so the list is searched for the frame instead of taking
// its first entry.
void BenefitPreviewProviderBase::ShowMessageFramePreview(const std::shared_ptr<PrizesBasic>& prize) {
  std::string frameId;
  if (prize)
    for (const ExpiredGood& good : prize->goods)
      if (good.type == Artifact::Type::MessageFrame) {
        frameId = good.id;
        // Only the first frame is used; any further ones in the prize are ignored.
        break;
      }
  if (_benefitPreview) _benefitPreview->PrepareDataMessageFrame(userPhoto(), userNameColorGradient(), frameId, userGender());
}

void BenefitPreviewProviderBase::SetDataBadgePreview(BadgeType badgeType) {
  if (_benefitPreview) _benefitPreview->PrepareDataBadgePreview(userPhoto(), badgeType);
}

void BenefitPreviewProviderBase::ShowTextPreview(const std::string& text) {
  if (_benefitPreview) _benefitPreview->PrepareDataTextPreview(text);
}

void BenefitPreviewProviderBase::ShowImagePreview(const BenefitsPreviewImageInfo* info) {
  if (!info) {
    Logg::LogError("failed to find BenefitsPreviewImageInfo");
    return;
  }
  if (_benefitPreview) _benefitPreview->PrepareDataImagePreview(info->icon, info->imageSize);
}

// GetTitleText is virtual, so this one method writes the league wording when it runs on the league
// provider.
void BenefitPreviewProviderBase::SetTitleText(BenefitType type) {
  if (_title) _title->SetText(GetTitleText(type));
}

// The translation key ends in the enum's number: a type with value 7 asks for the key ending in
// "reward_7". Renumbering BenefitType would therefore pair titles with the wrong benefits.
std::string BenefitPreviewProviderBase::GetTitleText(BenefitType type) const {
  return Localized("ostrel_league_benefit_title_reward_" + std::to_string(static_cast<int>(type)), BenefitTitleFallback(type));
}

void BenefitPreviewProviderBase::ShowEffectPreview(const std::shared_ptr<PrizesBasic>& prize, bool& isInterrupt) {
  isInterrupt = false;
  const std::vector<EffectItem> effects = prize ? prize->effects.allEffects() : std::vector<EffectItem>{};
  if (effects.empty()) {
    Logg::LogError("effects list is null or empty!");
    return;
  }
  const GameConfig* config = TheConfig();
  // Only the first effect is pictured. The list is known to be non-empty here, so front() is
  // valid; a missing effects config gives an empty url.
  const std::string url = config && config->effects ? config->effects->GetEffectImgUrl(effects.front()) : std::string();
  // The picture goes through the goods block as a list of one, so its first image shows and the
  // rest are hidden.
  if (_benefitPreview) _benefitPreview->PreparePrizesDataPreview({url});
}

void LeagueBenefitPreviewProvider::OnCreated() {
  // The base step has to be kept, as it binds the title and the preview that ShowPreview fills.
  BenefitPreviewProviderBase::OnCreated();
  _popupBenefitPreview = sceneObject()->FindComponent<Widgets::PopupWithArrow>();
}

// The popup's visibility is that of this component's own scene object, which ShowPreview switches
// on and off.
bool LeagueBenefitPreviewProvider::popupShown() const { return sceneObject()->isActive(); }

// Uses keys without "reward_", so the league popup can word a benefit differently while sharing
// the same fallback titles.
std::string LeagueBenefitPreviewProvider::GetTitleText(BenefitType type) const {
  return Localized("ostrel_league_benefit_title_" + std::to_string(static_cast<int>(type)), BenefitTitleFallback(type));
}

void LeagueBenefitPreviewProvider::ShowEffectPreview(const std::shared_ptr<PrizesBasic>& prize, bool& isInterrupt) {
  // An effect plays in its own preview, so the league popup stays closed even without one.
  isInterrupt = true;
  const std::vector<EffectItem> effects = prize ? prize->effects.allEffects() : std::vector<EffectItem>{};
  if (effects.empty()) {
    Logg::LogError("effects list is null or empty!");
    return;
  }
  // The reference points into the local effects vector, which lives to the end of this method; the
  // values are put in the dialog's parameters before that.
  const EffectItem& effect = effects.front();
  // Without an Openers instance no dialog opens, yet the interrupt set above still stands and the
  // popup closes.
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowDialogOverOthers<UI::PreviewRichEffectDialogKey>(
        std::any(UI::PreviewRichEffectParameters{effect.type, effect.version, effect.effectId}));
}

// Shows one benefit in the league popup: wake, bind, fill through the base, then either close
// again for an effect or add the league line and place the popup.
void LeagueBenefitPreviewProvider::ShowPreview(const LeagueBenefitPreviewParameters& parameters) {
  // The popup starts hidden: it wakes before its parts are filled.
  sceneObject()->SetActive(true);
  // The league text serves as the sign that binding has happened; while it is missing, the lookup
  // is repeated on each call.
  if (!_leagueAvailableText) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_popupBenefitPreview) _popupBenefitPreview = sceneObject()->FindComponent<Widgets::PopupWithArrow>();
  bool isInterrupt = false;
  // The qualified name is needed: this class's own ShowPreview hides the base one.
  BenefitPreviewProviderBase::ShowPreview(parameters, isInterrupt);
  if (isInterrupt) {
    // Undoes the activation at the top, since an effect is shown in a dialog of its own.
    sceneObject()->SetActive(false);
    return;
  }
  const GameConfig* config = TheConfig();
  // An unknown league or missing config gives null, and the text below then gets an empty league
  // name.
  const LeagueConfig* league = config ? config->GetLeagueConfig(static_cast<int>(parameters.leagueId)) : nullptr;
  if (_leagueAvailableText)
    _leagueAvailableText->SetText(Replaced(Localized("ostrel_available_from_league", "Available from {league}"), "{league}",
                                           league ? league->nameGenitiveCase : std::string()));
  // Comes last, after title, preview and league text are set, so the popup is placed with its
  // content ready.
  if (_popupBenefitPreview) _popupBenefitPreview->Show(parameters.rect, false);
}

// ---- Items

void LeagueBenefitItem::OnCreated() {
  Bind();
  // The listener is added once, at creation. It holds a weak handle, so a click that arrives after
  // the item is gone does nothing instead of using a dead pointer.
  if (auto* button = sceneObject()->FindComponent<engine::Button>())
    button->onClick.AddListener([self = weak<LeagueBenefitItem>()] {
      if (auto* item = self.get()) item->OnItemPressed();
    });
}

void LeagueBenefitItem::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

bool LeagueBenefitItem::activeShown() const { return _activePanel && _activePanel->isActive(); }
// Compares the icon's present colour with the very value Initialize sets for an inactive benefit,
// so both must keep using the same field.
bool LeagueBenefitItem::greyed() const { return _benefitIcon && _benefitIcon->color() == _grayScaleMaterial; }
std::string LeagueBenefitItem::iconSprite() const { return _benefitIcon ? _benefitIcon->sprite() : std::string(); }

// Can be called again on the same item: each call either replaces the stored benefit and callback
// or hides the item.
void LeagueBenefitItem::Initialize(const LeagueBenefit& leagueBenefit, const BenefitProvider& benefitProvider,
                                   HintAction onHintPressed) {
  Bind();
  // The league record carries only a number, which is cast to the enum and looked up in the VIP
  // list, where reward and active state are kept.
  const Config::VipBenefit* benefit = benefitProvider.GetBenefitByType(static_cast<BenefitType>(leagueBenefit.benefitId));
  _leagueId = leagueBenefit.leagueId;
  if (!benefit) {
    // Dropping the old benefit matters as well as hiding: OnItemPressed tests it, so a press
    // cannot send a benefit from an earlier call.
    _benefit.reset();
    SetActive(false);
    return;
  }
  // A copy, because the pointer leads into the config's list and the item may be pressed long
  // after Initialize.
  _benefit = *benefit;
  _onHintPressed = std::move(onHintPressed);
  SetActive(true);
  if (_benefitIcon) {
    const std::string* icon = _benefitsIconData->GetIcon(benefit->type);
    // The empty sprite replaces whatever icon an earlier benefit left on the item.
    _benefitIcon->SetSprite(icon ? *icon : std::string());
    // White is set explicitly so that an item once greyed regains its normal look when its benefit
    // is active.
    _benefitIcon->SetColor(benefit->isActive ? engine::Color::white() : _grayScaleMaterial);
  }
  const GameConfig* config = TheConfig();
  if (_cupImage && config) _cupImage->Load(config->GetLeagueCupImageUrl(static_cast<int>(_leagueId)), 0.3f);
  Shown(_activePanel, benefit->isActive);
}

// Does nothing until Initialize has stored both a benefit and a callback. The rect is measured at
// the press, not earlier, so it matches where the item is now; without a hint part it is a default
// Rect.
void LeagueBenefitItem::OnItemPressed() {
  if (!_benefit || !_onHintPressed) return;
  auto* rect = _hintRect ? _hintRect->FindComponent<engine::RectTransform>() : nullptr;
  _onHintPressed(LeagueBenefitPreviewParameters(_benefit->reward, _leagueId,
                                                rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect{}, _benefit->type));
}

// ---- Panel

void LeagueBenefitsPanel::OnCreated() { sceneObject()->FindComponentsInChildren<LeagueBenefitItem>(_leagueBenefitItems, true); }

// Only hides the items; their stored benefits and callbacks stay as they are.
void LeagueBenefitsPanel::HideItems() {
  for (auto* item : _leagueBenefitItems) item->SetActive(false);
}

// Fills the items once. An empty benefit list hides the whole panel before anything else is looked
// at.
void LeagueBenefitsPanel::Initialize(const std::vector<LeagueBenefit>& benefits, LeagueBenefitItem::HintAction onHintPressed) {
  if (benefits.empty()) {
    SetActive(false);
    return;
  }
  const GameConfig* config = TheConfig();
  const auto vip = config ? config->benefitsConfig() : nullptr;
  // A missing or empty VIP list returns without setting the flag, so a later call can still fill
  // the panel once the config is there. After one full run, this line ends further calls.
  if (!vip || vip->benefits.empty() || _isInitialized) return;
  if (_leagueBenefitItems.empty()) sceneObject()->FindComponentsInChildren<LeagueBenefitItem>(_leagueBenefitItems, true);
  SetActive(true);
  // Everything is hidden first, and each item's Initialize then shows itself if its benefit is
  // known, so unused items stay hidden.
  HideItems();
  // The provider only borrows the list; vip stays in scope until the items have made their copies.
  const BenefitProvider provider(&vip->benefits);
  // Stops at the shorter list: 6 benefits with 4 items fill four, while 2 benefits leave two items
  // hidden. The callback is copied into each call, not moved, since the next item needs it too.
  for (size_t i = 0; i < benefits.size() && i < _leagueBenefitItems.size(); ++i)
    _leagueBenefitItems[i]->Initialize(benefits[i], provider, onHintPressed);
  _isInitialized = true;
}

}  // namespace Vorl

namespace {
// The lambda runs during static initialisation, and the constant exists only to trigger it. The
// provider base is not registered, only the league provider derived from it. A new component class
// here needs its own line.
[[maybe_unused]] const bool kLeagueBenefitsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::BenefitsPreviewGoodsBlock>("BenefitsPreviewGoodsBlock");
  engine::ComponentRegistry::Register<Vorl::BenefitPreview>("BenefitPreview");
  engine::ComponentRegistry::Register<Vorl::LeagueBenefitPreviewProvider>("LeagueBenefitPreviewProvider");
  engine::ComponentRegistry::Register<Vorl::LeagueBenefitItem>("LeagueBenefitItem");
  engine::ComponentRegistry::Register<Vorl::LeagueBenefitsPanel>("LeagueBenefitsPanel");
  return true;
}();
}  // namespace
