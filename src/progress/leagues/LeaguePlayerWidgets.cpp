/*
 * Draws a player's line, the progress to the next league, the rating rows, and the advert and
 * league-pass widgets. The player views bind their parts again in Initialize and then set texts,
 * icons and visibility, with later steps overriding earlier ones. RatingPlayerSlot keeps the
 * profile and the loot box for the presses that follow. The advert view holds at most one
 * registration for loaded videos, shared by Init, OnShown and OnHidden, and the league-pass widget
 * picks a target league and hands it to its slot.
 */
#include "progress/leagues/LeaguePlayerWidgets.h"

#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "data/player/SocialStores.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/leagues/LeagueUserModel.h"
#include "progress/leagues/LeaguesCommon.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "progress/leagues/LeagueScreenWidgets.h"
#include <algorithm>
#include "net/records/CompetitionRecords.h"
#include "data/config/MagicBoxesConfig.h"
#include "net/records/LeagueRecords.h"
#include "progress/inventory/MagicBoxesController.h"
#include "data/player/IAdverts.h"
#include "net/records/OffersRecords.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Widgets::NameWithAdditionInfo);
VORL_PART_BINDING(Widgets::PlayerAvatar);

using LeaguesCommon::Localized;
using LeaguesCommon::OwnUserId;
using LeaguesCommon::Replaced;
using LeaguesCommon::ShowName;
using LeaguesCommon::ShowPhoto;
using LeaguesCommon::Shown;
using LeaguesCommon::TheConfig;

namespace LeagueWidgets {

// The fallback covers a missing root, a property the layout does not have and a text that is not a
// color, so callers get a usable color in each case.
engine::Color LayoutColor(const engine::SceneObject* root, const std::string& property, engine::Color fallback) {
  const auto text = root ? engine::TemplateValue(root, property) : std::nullopt;
  if (!text) return fallback;
  const auto parsed = engine::Color::ParseHtml(*text);
  return parsed ? *parsed : fallback;
}

// Four conditions have to hold together: a known profile, the switch in the configuration, the
// player's own flag, and the VIP subscription module being off.
bool ShowsSuperVip(const ShortProfile* user) {
  const GameConfig* config = TheConfig();
  return user && config && config->superVipEnabled && user->isSuperVip &&
         !GameConfig::ModuleEnabled<Config::VipSubscriptionConfig>();
}

}  // namespace LeagueWidgets

namespace {

void SetColor(engine::Text* text, engine::Color color) {
  if (text) text->SetColor(color);
}

}  // namespace

// ---- Place styles

LeaguePlayerPlaceData LeaguePlayerPlaceData::Default() {
  LeaguePlayerPlaceData data;
  data._prizePlaceInfos = {{1, "emoji:🥇", engine::Color::FromBytes(255, 214, 77)},
                           {2, "emoji:🥈", engine::Color::FromBytes(222, 226, 235)},
                           {3, "emoji:🥉", engine::Color::FromBytes(232, 160, 110)}};
  // Place 0 with an empty icon marks the regular look. ApplyPlaceInfo reads the empty icon as no
  // medal.
  data._regularPlaceInfo = {0, std::string(), engine::Color::white()};
  return data;
}

// Places outside the list, such as 7, 0 or -1, get the regular entry. The reference points into
// this object, so it must not be kept longer than the object lives.
const LeaguePlayerPlaceInfo& LeaguePlayerPlaceData::GetPlaceInfo(int32_t place) const {
  for (const auto& info : _prizePlaceInfos)
    if (info.place == place) return info;
  return _regularPlaceInfo;
}

// ---- The own line

void LeaguePlayerItemView::OnCreated() { Bind(); }

// Parts made after this component are looked for again at each use.
void LeaguePlayerItemView::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

bool LeaguePlayerItemView::placeShown() const {
  return _placeAndCupContainer && _placeAndCupContainer->isActive() && _placeContainer && _placeContainer->isActive();
}

bool LeaguePlayerItemView::cupShown() const { return _cupContainer && _cupContainer->isActive(); }

void LeaguePlayerItemView::Initialize(const LeagueUserModel& model) {
  Bind();
  Shown(_placeContainer, true);
  Shown(_pointsPanel, true);
  if (_avatar) Shown(_avatar->sceneObject(), true);
  if (model.profile) {
    ShowPhoto(_avatar, model.profile.get());
    ShowName(_nameCaption, *model.profile);
  }
  Shown(_sVipIcon, LeagueWidgets::ShowsSuperVip(model.profile.get()));
  if (_pointsCaption) _pointsCaption->SetText(std::to_string(model.extraPoints));
  // Comes before the first-league step, which has the last word on the medal: a player at place 7
  // who reached the minimum gets the regular look here and the look of place 1 below.
  SetupPlace(model.place, model.isHidePlace());
  Shown(_cupContainer, model.isGoingUp);
  if (model.isGoingUp && _cupIcon) _cupIcon->Load(model.nextLeagueCupUrl(), 0.3f);
  if (model.IsPaperLeague()) {
    // In the first league everybody who reached the minimum is a winner.
    if (model.extraPoints < model.leagueMinPoints()) SetColor(_placeCaption, _leaguePlayerPlaceData.GetRegularPlaceInfo().placeCaptionColor);
    else ApplyPlaceInfo(_leaguePlayerPlaceData.GetPlaceInfo(1), true);
  }
}

void LeaguePlayerItemView::SetupPlace(int32_t place, bool isHidePlace) {
  if (isHidePlace) {
    Shown(_placeAndCupContainer, false);
    return;
  }
  Shown(_placeAndCupContainer, true);
  if (_placeCaption) _placeCaption->SetText(std::to_string(place));
  // The test also lets 0 and negative places through. They get the regular entry, whose empty icon
  // keeps the medal off.
  ApplyPlaceInfo(_leaguePlayerPlaceData.GetPlaceInfo(place), place < 4);
  Shown(_placeContainer, place >= 1);
}

void LeaguePlayerItemView::ApplyPlaceInfo(const LeaguePlayerPlaceInfo& info, bool icon) {
  SetColor(_placeCaption, info.placeCaptionColor);
  // Without an icon part nothing can stand in for the number, so the number's visibility is left
  // alone.
  if (!_placeIcon) return;
  _placeIcon->SetSprite(info.placeIcon);
  Shown(_placeIcon->sceneObject(), icon && !info.placeIcon.empty());
  // The medal stands in for the number.
  if (_placeCaption) Shown(_placeCaption->sceneObject(), !_placeIcon->sceneObject()->isActive());
}

// ---- Progress to the next league

void LeaguePlayerProgressView::OnCreated() { Bind(); }

void LeaguePlayerProgressView::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

float LeaguePlayerProgressView::progressFill() const { return _progressBar ? _progressBar->fillAmount() : 0; }

void LeaguePlayerProgressView::Initialize(const LeagueUserModel& model) {
  Bind();
  if (_progressBar) _progressBar->SetFillAmount(model.winPointsFraction());
  if (_cupIcon) _cupIcon->Load(model.nextLeagueCupUrl(), 0.3f);
  // The translation decides where the amount stands. Its {amount} is first exchanged for a pattern
  // with two slots of its own, then Format fills {0} with the colored number and {1} with the
  // heart. With 12 points left, the default text reads "points to left 12" followed by the heart.
  if (_pointToLeftText)
    _pointToLeftText->SetMarkup(engine::Markup::Format(
        Replaced(Localized("ostrel_league_points_to_left_title", "points to left {amount}"), "{amount}",
                 "<color=#ed0c4e>{0}</color> {1}"),
        {{"{0}", std::to_string(model.pointToLeft())}, {"{1}", engine::Markup(":heart:")}}));
}

// ---- Top row

void RatingPlayerSlot::BindParts() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void RatingPlayerSlot::OnCreated() {
  BindParts();
  _firstPlaceColor = LeagueWidgets::LayoutColor(sceneObject(), "_firstPlaceColor", engine::Color::white());
  _notFirstPlaceColor = LeagueWidgets::LayoutColor(sceneObject(), "_notFirstPlaceColor", engine::Color::black());
  // The listeners are added here and not in Initialize, which runs again whenever the row gets
  // another player; adding them there would open the profile several times for one press.
  _button = sceneObject()->FindComponent<engine::Button>();
  if (_button)
    _button->onClick.AddListener([self = weak<RatingPlayerSlot>()] {
      if (auto* slot = self.get()) slot->OnPressed();
    });
  if (_lootBoxButton)
    _lootBoxButton->onClick.AddListener([self = weak<RatingPlayerSlot>()] {
      if (auto* slot = self.get()) slot->OnLootBoxPressed();
    });
}

engine::Text* RatingPlayerSlot::nameText() const { return _nameCaption ? _nameCaption->nameText() : nullptr; }
bool RatingPlayerSlot::firstPlaceIconShown() const { return _firstPlaceIcon && _firstPlaceIcon->isActive(); }
bool RatingPlayerSlot::lootBoxShown() const { return _lootBoxButton && _lootBoxButton->sceneObject()->isActive(); }
bool RatingPlayerSlot::selectShown() const { return _select && _select->isActive(); }

std::string RatingPlayerSlot::lootBoxSprite() const {
  auto* image = _lootBoxButton ? _lootBoxButton->sceneObject()->FindComponent<engine::Image>() : nullptr;
  return image ? image->sprite() : std::string();
}

// The medal is the caller's choice and is not derived from the place. A hidden place switches off
// both the medal and the number, while the number's color still follows the medal flag. A layout
// without the first-place icon keeps the color its caption has.
void RatingPlayerSlot::InitializeBase(std::shared_ptr<ShortProfile> user, int32_t place, bool hiddenPlace, bool medal) {
  BindParts();
  _user = std::move(user);
  if (_firstPlaceIcon) {
    Shown(_firstPlaceIcon, medal && !hiddenPlace);
    SetColor(_placeCaption, medal ? _firstPlaceColor : _notFirstPlaceColor);
  }
  if (_placeCaption) {
    _placeCaption->SetText(std::to_string(place) + ".");
    Shown(_placeCaption->sceneObject(), !hiddenPlace);
  }
  ShowPhoto(_avatar, _user.get());
  if (_user) ShowName(_nameCaption, *_user);
  else if (_nameCaption) _nameCaption->Reset();
  const uint64_t own = OwnUserId();
  // An own id of 0 selects no row, even one whose profile has the id 0.
  Shown(_select, own != 0 && _user && _user->userId == own);
}

void RatingPlayerSlot::Initialize(std::shared_ptr<ShortProfile> user, int32_t place, int64_t points, bool hiddenPlace, bool medal) {
  InitializeBase(std::move(user), place, hiddenPlace, medal);
  if (_pointsCaption) _pointsCaption->SetText(std::to_string(points));
  // Clears the box left by an earlier player of this row, so a press cannot hand over that
  // player's prizes.
  _lootPrizes.reset();
  _onLootBoxPressed = nullptr;
  if (_lootBoxButton) Shown(_lootBoxButton->sceneObject(), false);
}

void RatingPlayerSlot::Initialize(int32_t levelPlaceId, std::shared_ptr<ShortProfile> user, int32_t place, int64_t points,
                                  bool hiddenPlace, bool medal, std::shared_ptr<RangePrizes> lootPrizes,
                                  LootBoxAction onLootBoxPressed) {
  // The plain form runs first because it resets the prizes, the callback and the button; called
  // after the assignments below it would wipe them again.
  Initialize(std::move(user), place, points, hiddenPlace, medal);
  _levelPlaceId = levelPlaceId;
  _lootPrizes = std::move(lootPrizes);
  _onLootBoxPressed = std::move(onLootBoxPressed);
  if (_lootPrizes) SetLootBoxButtonView(levelPlaceId);
  else if (_lootBoxButton) Shown(_lootBoxButton->sceneObject(), false);
}

void RatingPlayerSlot::SetLootBoxButtonView(int32_t category) {
  if (!_lootBoxButton) return;
  // Categories count from 1 and the sprites from 0, so category 2 takes the sprite at index 1.
  // Category 0 would give index -1, and a category beyond the sprites in the layout has no
  // picture; in both cases the button is hidden.
  if (category < 1 || category > 3 || static_cast<size_t>(category) > _lootBoxButtonSprites.size()) {
    Shown(_lootBoxButton->sceneObject(), false);
    return;
  }
  if (auto* image = _lootBoxButton->sceneObject()->FindComponent<engine::Image>())
    image->SetSprite(_lootBoxButtonSprites[static_cast<size_t>(category - 1)]);
  Shown(_lootBoxButton->sceneObject(), true);
}

void RatingPlayerSlot::OnPressed() {
  // Checked before the statistic is sent, so an empty row does not count as an opened profile.
  if (!_user) return;
  Statistic::Send("profile_open", "", "fromLeague");
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenProfileScreen(std::any(_user), _user->userId);
}

void RatingPlayerSlot::OnLootBoxPressed() {
  // A row filled through the plain Initialize has neither prizes nor a callback, so it stays
  // silent here.
  if (_lootPrizes && _onLootBoxPressed && _user) _onLootBoxPressed(_levelPlaceId, _lootPrizes, _lootBoxButton, _user);
}

// ---- League-pass slot

void LeaguePassSlot::OnCreated() { Bind(); }

void LeaguePassSlot::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

// Shows the player's current league beside the given one, both through the same helper.
void LeaguePassSlot::Initialze(uint32_t leagueId) {
  Bind();
  const GameConfig* config = TheConfig();
  auto show = [config](uint32_t id, RemoteRawImage* icon, engine::Text* name) {
    if (icon && config) icon->Load(config->GetLeagueCupImageUrl(static_cast<int>(id)), 0.3f);
    const LeagueConfig* league = config ? config->GetLeagueConfig(static_cast<int>(id)) : nullptr;
    // The space in a two-word league name becomes a line break, so the name takes two lines. A
    // league the configuration does not know clears the text, and the name of an earlier league
    // does not linger.
    if (name) name->SetText(league ? Replaced(league->name, " ", "\n") : std::string());
  };
  show(OwnLeagueId(), _currentLeagueIcon, _currentLeagueName);
  show(leagueId, _leagueIcon, _leagueName);
}

}  // namespace Vorl

namespace {
// The constant exists for its initializer, which registers the four components by name during
// static setup.
[[maybe_unused]] const bool kLeaguePlayerWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::LeaguePlayerItemView>("LeaguePlayerItemView");
  engine::ComponentRegistry::Register<Vorl::LeaguePlayerProgressView>("LeaguePlayerProgressView");
  engine::ComponentRegistry::Register<Vorl::RatingPlayerSlot>("RatingPlayerSlot");
  engine::ComponentRegistry::Register<Vorl::LeaguePassSlot>("LeaguePassSlot");
  return true;
}();
}  // namespace

namespace Vorl {

using LeaguesCommon::OwnUserId;
using LeaguesCommon::TheConfig;

// ---- Rewarded advert

void AdsRewardLeagueScreenView::OnCreated() { Bind(); }

void AdsRewardLeagueScreenView::Bind() {
  // The button's component is made after the view's, so it is looked up until found.
  if (!_button) _button = sceneObject()->FindComponentInChildren<Widgets::RewardedVideoButton>(true);
}

void AdsRewardLeagueScreenView::Init(IAdverts* adverts) {
  Bind();
  if (adverts != _adverts) {
    // Must happen before the two assignments below: Unsubscribe asks _advertsLife whether the old
    // source still exists, and the new source's lifetime would give the wrong answer.
    Unsubscribe();
    _adverts = adverts;
    // The adverts object is held as a raw pointer, and this weak lifetime tells whether it is
    // still there. The uses of the pointer check it first.
    _advertsLife = adverts ? adverts->advertsLifetime() : std::weak_ptr<char>();
  }
  const GameConfig* config = TheConfig();
  IAdverts* ads = _advertsLife.expired() ? nullptr : _adverts;
  const AdPoint* point = nullptr;
  if (config)
    for (const AdPoint& candidate : config->adPoints)
      if (candidate.point == kAdPoint) {
        // The loop variable is a reference, so this is the address of the configuration's own
        // element and stays valid after the loop.
        point = &candidate;
        break;
      }
  // The view shows when the configuration has the point, the adverts object is alive and it
  // reports the point as active. If one of these is missing, the whole view is hidden and the
  // button keeps its earlier setup.
  const bool show = point && ads && ads->IsAdPointActive(kAdPoint);
  sceneObject()->SetActive(show);
  if (show && _button) _button->Initialize(*point, "ostrel_plus_amount_product_title");
  // If activating the view has already subscribed it through OnShown, this call finds _listened
  // equal to the source and returns.
  if (show) Subscribe();
}

void AdsRewardLeagueScreenView::OnShown() { Subscribe(); }

void AdsRewardLeagueScreenView::Subscribe() {
  IAdverts* ads = _advertsLife.expired() ? nullptr : _adverts;
  if (!ads || _listened == ads) return;
  // Gives back the registration held on another source before the new token overwrites it;
  // otherwise that token would be lost and could not be removed later.
  Unsubscribe();
  _listened = ads;
  _loadedToken = ads->onRewardedLoaded.Add([self = weak<AdsRewardLeagueScreenView>()] {
    if (auto* view = self.get()) {
      // The button may not have existed at the time of Init, so it is looked up once more before
      // it is enabled.
      view->Bind();
      if (view->_button) view->_button->SetInteractable(true);
    }
  });
}

void AdsRewardLeagueScreenView::OnHidden() { Unsubscribe(); }

void AdsRewardLeagueScreenView::Unsubscribe() {
  // When the source is gone its event went with it, so there is nothing to remove and only the
  // local state is reset. Clearing _listened lets the next Subscribe register again.
  if (_listened && _loadedToken && !_advertsLife.expired()) _listened->onRewardedLoaded.RemoveRegistration(_loadedToken);
  _loadedToken = 0;
  _listened = nullptr;
}

// ---- League pass

void LeagueLeaguepassWidget::OnCreated() { Bind(); }

void LeagueLeaguepassWidget::Bind() {
  // The declared parts are bound once in the widget's life; the slot is not among them and is
  // looked up in Init.
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Finds the highest league that a pass among the magic boxes leads to, counting only leagues above
// the player's own. From league 3 with passes for 2, 5 and 7 the answer is 7. The result is 0 when
// no pass leads higher, or when the configuration or the player's stats are not there yet.
uint32_t LeagueLeaguepassWidget::TargetLeague() {
  const GameConfig* config = TheConfig();
  PlayerStats* stats = PlayerStats::Current();
  if (!config || !config->magicBoxesConfig || !stats) return 0;
  const uint32_t own = stats->league().leagueId;
  uint32_t best = 0;
  for (const auto& box : config->magicBoxesConfig->magicBoxPacks)
    if (box.leaguePass && box.leaguePass->level > own) best = std::max(best, box.leaguePass->level);
  return best;
}

void LeagueLeaguepassWidget::Init(MagicBoxesController* magicBoxes) {
  Bind();
  // The slot's component is made after the widget's, so it is looked up at the first use.
  if (!_slot) _slot = sceneObject()->FindComponentInChildren<LeaguePassSlot>(true);
  // Stored even when null, and OnBuyPressed then does nothing.
  _magicBoxes = magicBoxes;
  const bool show = magicBoxes && magicBoxes->isLeaguepassAvailable();
  sceneObject()->SetActive(show);
  if (!show || !_slot) return;
  const uint32_t target = TargetLeague();
  // With no higher league to offer, only the slot is hidden; the widget itself stays as long as
  // the pass is available.
  _slot->sceneObject()->SetActive(target != 0);
  if (target != 0) _slot->Initialze(target);
}

void LeagueLeaguepassWidget::OnBuyPressed() {
  if (_magicBoxes) _magicBoxes->ShowLeaguePassDialog("");
}

}  // namespace Vorl

namespace {
// Registers the two remaining widgets in the same way, so that they too are known by name.
[[maybe_unused]] const bool kLeagueScreenWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::AdsRewardLeagueScreenView>("AdsRewardLeagueScreenView");
  engine::ComponentRegistry::Register<Vorl::LeagueLeaguepassWidget>("LeagueLeaguepassWidget");
  return true;
}();
}  // namespace
