/*
 * Builds the pieces of the lobby's Profile tab: the player's card, the season-pass and VIP
 * widgets, and the buttons to other features. A panel's Initialize binds its declared parts, hands
 * the actions to its children and fills in what they show. After that, player, inventory, clan and
 * album events call back through weak handles, and the update methods read the current state
 * afresh instead of trusting the event's values. A press runs a copy of the stored action, since
 * that action may rebuild the piece it came from. Clear drops the event hooks and watches, so a
 * piece must be initialised again before it follows changes.
 */
#include "games/voice_rooms/VoiceGameLobbyProfileParts.h"

#include <algorithm>
#include <climits>

#include "core/utils/common/Extensions.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/DateUtils.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/Inventory.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/VoiceRoomsScreens.h"
#include "net/backend/ServerTime.h"
#include "net/records/AlbumsRecords.h"
#include "net/records/CompetitionRecords.h"
#include "net/records/Profile.h"
#include "net/records/ProfileConfigRecords.h"
#include "net/records/SeasonPassRecords.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/widgets/player/PlayerView.h"
#include "ui/widgets/player/VipSystemBadgePanelExtendedUi.h"
#include "ui/widgets/timers/Counters.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::Widgets::Counter);
VORL_PART_BINDING(Vorl::Widgets::NameWithAdditionInfo);
VORL_PART_BINDING(Vorl::Widgets::PlayerIcon);
VORL_PART_BINDING(Vorl::Widgets::TimerBase);
VORL_PART_BINDING(Vorl::Room::VipSystemBadgePanelExtendedUi);
VORL_PART_BINDING(Vorl::VoiceGameLobbyVorlPassWidget);
VORL_PART_BINDING(Vorl::VoiceGameLobbyVipSystemWidget);
VORL_PART_BINDING(Vorl::VoiceGameProfileButtonPets);
VORL_PART_BINDING(Vorl::VoiceGameProfileButtonInventory);
VORL_PART_BINDING(Vorl::VoiceGameProfileButtonSuperVip);
VORL_PART_BINDING(Vorl::VoiceGameProfileButtonClub);
VORL_PART_BINDING(Vorl::VoiceGameProfileButtonAlbum);
VORL_PART_BINDING(Vorl::VoiceGameProfileButtonWheel);

namespace Vorl {

namespace {

const GameConfig* VoiceProfileConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

// Null stands for no player, no profile or one that is not valid yet; callers then show zero
// amounts or an empty name.
const Profile* VoiceProfileOwn() {
  auto player = UI::PlayerView();
  const ProfileReadOnly* own = player ? player->profile() : nullptr;
  return own && own->isValid() ? own->full() : nullptr;
}

int64_t VoiceProfileAmount(ProductType type) {
  const Profile* profile = VoiceProfileOwn();
  // The amount is unsigned and is capped before the cast, since a value above INT64_MAX would
  // otherwise turn negative. No profile counts as 0.
  return profile ? static_cast<int64_t>(std::min<uint64_t>(profile->GetProductsAmount(type), INT64_MAX)) : 0;
}

template <class T>
T* VoiceProfileComponentOf(engine::SceneObject* root, const char* name) {
  // Starts null so that a name that binds nothing gives null, which ListenToButton checks.
  engine::SceneObject* part = nullptr;
  Widgets::BindPart(part, root, name);
  return part ? part->FindComponent<T>() : nullptr;
}

// The local time `secondsLeft` from the timers' own now: a countdown that runs on the app's clock.
Utils::DateTime VoiceProfileEndIn(int64_t secondsLeft) { return Widgets::TimerBase::Now().AddSeconds(secondsLeft); }

// Seconds from the server's now to `end` (Unix seconds), negative once passed.
int64_t VoiceProfileSecondsUntil(uint64_t end) {
  // The server's clock is used, so a wrong device clock does not shift the countdown. With an end
  // of 1000 and a server time of 940 the result is 60; with a server time of 1300 it is -300.
  const uint64_t now = Network::ServerTime::time();
  // Both times are capped to the signed range first. Two non-negative signed values can be
  // subtracted without overflow, while an unsigned subtraction would wrap once the end has passed.
  const uint64_t capped = std::min<uint64_t>(end, INT64_MAX);
  return static_cast<int64_t>(capped) - static_cast<int64_t>(std::min<uint64_t>(now, INT64_MAX));
}

}  // namespace

// ---- Shared lookups

engine::Text* VoiceProfilePiece::TextPart(const char* name) {
  engine::Text* text = nullptr;
  Widgets::BindPart(text, sceneObject(), name);
  return text;
}

void VoiceProfilePiece::SetTextPart(const char* name, const std::string& text) {
  // The part is looked up on each call and not kept, so a text the template lacks is simply
  // skipped.
  if (auto* part = TextPart(name)) part->SetText(text);
}

void VoiceProfilePiece::ShowPart(const char* name, bool shown) {
  engine::SceneObject* part = nullptr;
  Widgets::BindPart(part, sceneObject(), name);
  if (part) part->SetActive(shown);
}

bool VoiceProfilePiece::IsPartShown(const char* name) {
  engine::SceneObject* part = nullptr;
  Widgets::BindPart(part, sceneObject(), name);
  return part && part->isActive();
}

void VoiceProfilePiece::ListenToButton(const char* name, std::function<void()> press) {
  // A null name means the button on the piece's own root; otherwise the button is sought on the
  // named part.
  auto* button = name ? VoiceProfileComponentOf<engine::Button>(sceneObject(), name) : sceneObject()->FindComponent<engine::Button>();
  if (!button) return;
  // Each call adds one more listener, so a caller that may run again has to guard against doubles,
  // as VoiceGameProfileButton::Initialize does.
  button->onClick.AddListener([self = weak<VoiceProfilePiece>(), press = std::move(press)] {
    // The press runs while the weak handle still finds the piece. Callers rely on this when their
    // press captures a raw `this`.
    if (self.get()) press();
  });
}

// ---- The player's card

void VoiceGameLobbyProfileInfoPanel::Initialize(InitParameters parameters) {
  _onProfilePressed = std::move(parameters.onProfilePressed);
  _onSettingsPressed = std::move(parameters.onSettingsPressed);
  BindDeclaredParts(engine::TemplateParts(sceneObject()));

  auto player = UI::PlayerView();
  const ProfileReadOnly* own = player ? player->profile() : nullptr;
  const Profile* profile = VoiceProfileOwn();
  // The photo with the worn frame and hat; the name line with its icons, the clan's emblem and
  // the medals. Names are the player's own text: shown plain.
  if (_playerIcon && own && own->isValid()) _playerIcon->Initialize(own);
  // With the rich name line present but no profile, neither branch runs and the line keeps its
  // text. The plain _nameText serves templates that have no rich line.
  if (_nameWith && profile)
    _nameWith->SetNameWithAdditionInfo(profile->GetNameWithIconsAndClanEmblemData(IconSize::Small, 0), &profile->achievementMedals);
  else if (!_nameWith)
    SetTextPart("_nameText", profile ? profile->PlainShortName(0) : std::string());

  const auto follows = parameters.userSubscriptionsController ? parameters.userSubscriptionsController() : nullptr;
  // Set before the early return, so areFollowerCountsShown() answers correctly when there is no
  // subscription data. In that case the block is hidden and its numbers are left untouched.
  _followersShown = follows != nullptr;
  if (_subscriptionInfo) _subscriptionInfo->SetActive(_followersShown);
  if (!follows) return;
  // Counts are capped to the signed range before the cast, so a huge count cannot come out
  // negative.
  auto shortCount = [](uint64_t n) { return Utils::Extensions::ToStringShort(static_cast<int64_t>(std::min<uint64_t>(n, INT64_MAX)), 0); };
  SetTextPart("_visitorsCount", shortCount(follows->visitors));
  SetTextPart("_subscribesCount", shortCount(follows->subscribes));
  SetTextPart("_followersCount", shortCount(follows->followers));
}

void VoiceGameLobbyProfileInfoPanel::OnProfileButtonPressed() {
  const auto call = _onProfilePressed;  // a copy: the action may rebuild the panel
  if (call) call();
}

void VoiceGameLobbyProfileInfoPanel::OnSettingsButtonPressed() {
  const auto call = _onSettingsPressed;
  if (call) call();
}

// ---- The season pass

void VoiceGameLobbyVorlPassWidget::BindPassParts() {
  BindTimerParts();
  if (!_blinkAnimator) _blinkAnimator = sceneObject()->FindComponent<engine::Animator>();
}

void VoiceGameLobbyVorlPassWidget::Initialize(std::function<void()> openVorlPassScreen) {
  BindPassParts();
  const GameConfig* config = VoiceProfileConfig();
  auto pass = config ? config->vorlPassConfig() : nullptr;
  // The widget needs both the season and the finish information, because the state below is worked
  // out from the two. Without them it hides, logs an error and leaves its action and state as they
  // were.
  _shown = pass && pass->seasonInfo && pass->finishInfo;
  sceneObject()->SetActive(_shown);
  if (!_shown) {
    Logg::LogError("[vorlPassConfig] seasonInfo or finishInfo is null");
    return;
  }
  const auto& season = *pass->seasonInfo;
  VoiceGameTimerWidget::Initialize(std::move(openVorlPassScreen),
                                   LocalizationData::instance().GetString("ostrel_vorlpass_name", "Vorl Pass"));
  // Must be stored before SetCurrentState, which counts down to it.
  _seasonEnd = season.endTime;
  // The season's picture: its template with the season's code, the density and the lobby icon.
  _seasonIconUrl = Utils::TextUtils::ReplaceAll(season.interfaceImageTemplate, "{seasonName}", season.seasonCode);
  _seasonIconUrl = Utils::TextUtils::ReplaceAll(_seasonIconUrl, "{resolution}", GameConfig::CurrentResolutionName());
  // A season without a picture record gets an empty image name here; the address is still kept,
  // and whether it loads is decided below.
  _seasonIconUrl = Utils::TextUtils::ReplaceAll(_seasonIconUrl, "{imageName}", season.interfaceImage ? season.interfaceImage->lobbyWidgetIcon : "");
  if (_seasonIcon && !season.interfaceImageTemplate.empty() && VoiceRoomsPictureAllowed("VoiceGameLobbyVorlPassWidget", _seasonIconUrl))
    _seasonIcon->Load(_seasonIconUrl, 0.3f);
  SetCurrentState(VoiceLobbyPassStateFor(season, *pass->finishInfo, Network::ServerTime::time()));
  // Either kind of sale, premium or levels, is enough for the sticker.
  const bool sale = pass->saleInfo && (pass->saleInfo->isPremiumSaleEnabled || pass->saleInfo->isLevelsSaleEnabled);
  if (_saleSticker) _saleSticker->SetActive(sale);
}

bool VoiceGameLobbyVorlPassWidget::IsLastLevel() const {
  const GameConfig* config = VoiceProfileConfig();
  auto pass = config ? config->vorlPassConfig() : nullptr;
  // Reaching the last level counts, and so does passing it: with a last level of 30, levels 30 and
  // 31 give true and 29 gives false. Missing pass data gives false.
  return pass && pass->seasonInfo && pass->seasonInfo->levelId >= pass->seasonInfo->lastLevel;
}

void VoiceGameLobbyVorlPassWidget::ResetAllElements() {
  BindPassParts();
  if (_statusImage) _statusImage->SetActive(false);
  // The timer is hidden again after its end time is replaced, so it finishes hidden whatever
  // setting the time does to it. Ending it at now drops the previous countdown.
  if (_timer) {
    _timer->Show(false);
    _timer->SetEndTime(Widgets::TimerBase::Now());
    _timer->Show(false);
  }
}

void VoiceGameLobbyVorlPassWidget::SetBlink() {
  // Counted even when there is no animator to trigger.
  ++_blinks;
  if (_blinkAnimator) _blinkAnimator->SetTrigger("blink");
}

void VoiceGameLobbyVorlPassWidget::SetCurrentState(VpWidgetState state) {
  // Everything is hidden first, so the cases below turn on just what their state needs and nothing
  // lingers from the state before.
  ResetAllElements();
  switch (state) {
    case VpWidgetState::standard:
    case VpWidgetState::warningTimer:
    case VpWidgetState::warningTimerBlink:
      // The countdown to the season's end on the app's clock; a past end shows the end reached.
      if (_timer) {
        _timer->Show(true);
        // The seconds left are measured on the server's clock and then added to the timers' own
        // now. With 60 seconds to go the timer ends 60 seconds from its own now, even if the two
        // clocks disagree.
        _timer->SetEndTime(VoiceProfileEndIn(VoiceProfileSecondsUntil(_seasonEnd)));
      }
      // There is no early exit for an unchanged state, so setting this state again triggers
      // another blink.
      if (state == VpWidgetState::warningTimerBlink) SetBlink();
      break;
    case VpWidgetState::reward:
    case VpWidgetState::buyPremium:
      if (_statusImage) _statusImage->SetActive(true);
      if (_statusText)
        _statusText->SetText(state == VpWidgetState::reward
                                 ? LocalizationData::instance().GetString("ostrel_receive", "Get Rewards")
                                 : LocalizationData::instance().GetString("ostrel_vorlpass_lobby_widget_buy_premium", "Buy Premium"));
      break;
  }
  _currentState = state;
}

// ---- The VIP level

void VoiceGameLobbyVipSystemWidget::Initialize(const VipSystem& vipSystemController, std::function<void()> openVipSystemScreen) {
  BindTimerParts();
  // A missing switch counts as off, and being off forces both the level and the end date to 0,
  // whatever the other functions would say.
  const bool enabled = vipSystemController.isEnabled && vipSystemController.isEnabled();
  // The badge shows only while the VIP system is on.
  if (_vipSystemBadgePanel)
    _vipSystemBadgePanel->Initialize(enabled && vipSystemController.level ? vipSystemController.level() : 0, Widgets::VipSystemBadgeSize::BigBadge);
  const uint64_t end = enabled && vipSystemController.endDate ? vipSystemController.endDate() : 0;
  // An end of 0 means there is nothing to count down to, so the base widget is set up without an
  // end time. Passing 0 on would give a countdown that ended long ago.
  if (end == 0) {
    VoiceGameTimerWidget::Initialize(std::move(openVipSystemScreen), "VIP");
    return;
  }
  VoiceGameTimerWidget::Initialize(std::move(openVipSystemScreen), "VIP", VoiceProfileEndIn(VoiceProfileSecondsUntil(end)));
}

// ---- The widgets row

void VoiceGameLobbyProfileWidgetsPanel::OnGuestButtonPressed() {
  const auto call = _onGuestButtonPressed;
  if (call) call();
}

void VoiceGameLobbyProfileWidgetsPanel::Initialize(InitParameters parameters) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _onGuestButtonPressed = std::move(parameters.onGuestButtonPressed);
  auto player = UI::PlayerView();
  if (player)
    _guestCountHook.Set(player->onGuestCountChanged(), [self = weak<VoiceGameLobbyProfileWidgetsPanel>()](const uint64_t& count) {
      if (auto* panel = self.get()) panel->OnGuestCountChanged(count);
    });
  UpdateGuestButton(player ? player->guestCount() : 0);
  if (_vorlPassWidget) _vorlPassWidget->Initialize(std::move(parameters.onVorlPassPressed));
  if (_vipSystemWidget) _vipSystemWidget->Initialize(parameters.vipSystemController, std::move(parameters.onVipSystemPressed));
}

void VoiceGameLobbyProfileWidgetsPanel::Clear() {
  // The hook goes first, so no guest event reaches the panel while the rest is cleared.
  _guestCountHook.Drop();
  _onGuestButtonPressed = nullptr;
  if (_vorlPassWidget) _vorlPassWidget->Clear();
  if (_vipSystemWidget) _vipSystemWidget->Clear();
}

void VoiceGameLobbyProfileWidgetsPanel::UpdateGuestButton(uint64_t count) { SetTextPart("_guestCount", "+" + std::to_string(count)); }

// ---- The buttons

void VoiceGameProfileButton::Initialize(std::function<void()> onPressed) {
  // The action is replaced on each call while the listener is added once. The listener reads
  // _onPressed at the moment of the press, so a rebuilt panel uses its newest action and one press
  // does not run several.
  _onPressed = std::move(onPressed);
  if (_listening) return;
  _listening = true;
  ListenToButton(nullptr, [this] { OnButtonPressed(); });
}

void VoiceGameProfileButton::OnButtonPressed() {
  const auto call = _onPressed;  // a copy: the action may rebuild the panel
  if (call) call();
}

void VoiceGameProfileButtonPets::Initialize(std::function<void()> onPressed, std::function<bool()> petsController) {
  VoiceGameProfileButton::Initialize(std::move(onPressed));
  _petsController = std::move(petsController);
  // Comes after the switch is stored, since it decides the visibility by calling it.
  Check();
}

// The whole button is hidden when the pets are off or when no switch was given. The switch is
// asked again on each call, and nothing here subscribes to its changes.
void VoiceGameProfileButtonPets::Check() { sceneObject()->SetActive(_petsController && _petsController()); }

void VoiceGameProfileButtonInventory::Initialize(std::function<void()> onPressed) {
  VoiceGameProfileButton::Initialize(std::move(onPressed));
  auto self = weak<VoiceGameProfileButtonInventory>();
  if (auto player = UI::PlayerView()) {
    // The event's product and amount are ignored; both shown amounts are read again, which keeps
    // them right whichever product changed.
    _productHook.Set(player->onProductChanged(), [self](const ProductType&, const uint64_t&) {
      if (auto* button = self.get()) button->UpdateCounts();
    });
    // The inventory's event tells when the inventory has gone, so the handler is never removed
    // from an inventory that no longer exists.
    if (InventoryReadOnly* inventory = player->inventory())
      _newItemHook.Set(inventory->onNewItemAdded(), [self] {
        if (auto* button = self.get()) button->UpdateNewCounter();
      });
  }
  // The first fill runs with or without a player: with no profile the amounts show as 0, while the
  // badge needs an inventory to change.
  UpdateCounts();
  UpdateNewCounter();
}

void VoiceGameProfileButtonInventory::Clear() {
  VoiceGameProfileButton::Clear();
  _productHook.Drop();
  _newItemHook.Drop();
}

void VoiceGameProfileButtonInventory::UpdateCounts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_kickAmount) _kickAmount->SetText(Utils::Extensions::ToStringShort(VoiceProfileAmount(ProductType::Kick), 0));
  if (_chanceAmount) _chanceAmount->SetText(Utils::Extensions::ToStringShort(VoiceProfileAmount(ProductType::Chance), 0));
}

void VoiceGameProfileButtonInventory::UpdateNewCounter() {
  auto player = UI::PlayerView();
  InventoryReadOnly* inventory = player ? player->inventory() : nullptr;
  if (!inventory) return;  // without an inventory the badge keeps what it showed
  // A negative count is taken as 0, and the stored value is the one newItemsShown() reports, so
  // badge and query agree.
  _newItemsShown = std::max(0, inventory->newItemCount());
  if (!_newCounter) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_newCounter) _newCounter->SetCount(_newItemsShown);
}

void VoiceGameProfileButtonSuperVip::Initialize(std::function<void()> onPressed, std::function<bool()> isSaleActive) {
  VoiceGameProfileButton::Initialize(std::move(onPressed));
  // Stored before UpdateVipState, which calls it to decide on the sale sticker.
  _isSaleActive = std::move(isSaleActive);
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (auto player = UI::PlayerView())
    _vipHook.Set(player->onVipTimeChanged(), [self = weak<VoiceGameProfileButtonSuperVip>()] {
      if (auto* button = self.get()) button->UpdateVipState();
    });
  UpdateVipState();
}

void VoiceGameProfileButtonSuperVip::Clear() {
  VoiceGameProfileButton::Clear();
  _vipHook.Drop();
  _isSaleActive = nullptr;
}

void VoiceGameProfileButtonSuperVip::UpdateVipState() {
  auto player = UI::PlayerView();
  // The super VIP's end is a Unix time of the device's clock.
  const auto now = static_cast<uint64_t>(std::max<int64_t>(0, Utils::DateTime::UtcNow().ClockSeconds()));
  // One function turns VIP state, end time, now and sale into the complete look. It is stored so
  // that look() reports the same values the parts below are set from.
  _look = VoiceLobbySuperVipLookFor(player && player->isSuperVip(), player ? player->superVipFinishTime() : 0, now,
                                    _isSaleActive && _isSaleActive());
  if (_timer) {
    _timer->Show(_look.countdown);
    // The seconds left are moved onto the timers' own clock; without a countdown the old end time
    // stays, as the timer is hidden.
    if (_look.countdown) _timer->SetEndTime(VoiceProfileEndIn(_look.secondsLeft));
  } else {
    // Without a timer component the object of that name is still shown or hidden, though nothing
    // counts on it.
    ShowPart("_timer", _look.countdown);
  }
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_saleSticker) _saleSticker->SetActive(_look.saleSticker);
  if (_getVipDescription) _getVipDescription->SetActive(_look.description);
}

void VoiceGameProfileButtonClub::Initialize(std::function<void()> onPressed, WatchLeaves clansService) {
  VoiceGameProfileButton::Initialize(std::move(onPressed));
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  UpdateState();
  // The new watch is made before the assignment releases the old one, and an empty service leaves
  // no watch. UpdateState has already run, so the button looks right before the first event.
  _clansService = clansService ? clansService([self = weak<VoiceGameProfileButtonClub>()](uint64_t userId) {
    if (auto* button = self.get()) button->OnUserExitFromClan(userId);
  })
                               : nullptr;
}

void VoiceGameProfileButtonClub::Clear() {
  VoiceGameProfileButton::Clear();
  // Letting go of the watch is what ends the interest in clan exits.
  _clansService.reset();
}

void VoiceGameProfileButtonClub::OnUserExitFromClan(uint64_t userId) {
  auto player = UI::PlayerView();
  const ProfileReadOnly* own = player ? player->profile() : nullptr;
  // Exits of other members are ignored. For the player's own exit the flag forces the search look,
  // even if the profile still names the clan.
  if (own && own->isValid() && own->userId() == userId) UpdateState(true);
}

void VoiceGameProfileButtonClub::UpdateState(bool left) {
  auto player = UI::PlayerView();
  const ProfileReadOnly* own = player ? player->profile() : nullptr;
  const GameConfig* config = VoiceProfileConfig();
  // The clan look also demands the clans config, as the emblem address is read from it below.
  // Because this one flag covers both, `own` and `config->clans` can be used further down without
  // another check.
  const bool inClan = !left && own && own->isValid() && own->isInClan() && config && config->clans;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_searchClubIcon) _searchClubIcon->SetActive(!inClan);
  if (_clubIcon) _clubIcon->sceneObject()->SetActive(inClan);
  if (_clanText) _clanText->SetText(inClan ? own->clanName() : LocalizationData::instance().GetString("clan_search", "Clan search"));
  // Outside a clan the address is emptied, so no emblem is loaded and no earlier club's address
  // remains.
  _emblemUrl = inClan ? config->clans->GetClanEmblemUrl(own->clanIconId()) : std::string();
  if (_clubIcon && !_emblemUrl.empty() && VoiceRoomsPictureAllowed("VoiceGameProfileButtonClub", _emblemUrl)) _clubIcon->Load(_emblemUrl, 0.3f);
}

void VoiceGameProfileButtonAlbum::Initialize(std::function<void()> onPressed, AlbumsSource albumsController) {
  VoiceGameProfileButton::Initialize(std::move(onPressed));
  // The source is stored before the watch is made, because the callback and the two updates below
  // read it from the member.
  _albumsController = std::move(albumsController);
  _watch = _albumsController.watch ? _albumsController.watch([self = weak<VoiceGameProfileButtonAlbum>()] {
    if (auto* button = self.get()) {
      button->UpdateAlbumsButtonCounter();
      button->CheckAlbumsBtn();
    }
  })
                                   : nullptr;
  UpdateAlbumsButtonCounter();
  CheckAlbumsBtn();
}

void VoiceGameProfileButtonAlbum::Clear() {
  VoiceGameProfileButton::Clear();
  // The watch ends before the source is emptied, so no album event arrives to find a source
  // without functions.
  _watch.reset();
  _albumsController = {};
}

void VoiceGameProfileButtonAlbum::UpdateAlbumsButtonCounter() {
  // A missing source or a negative number counts as 0.
  _counterShown = _albumsController.collected ? std::max(0, _albumsController.collected()) : 0;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_counter) _counter->SetCount(_counterShown);
}

void VoiceGameProfileButtonAlbum::CheckAlbumsBtn() {
  const bool on = _albumsController.isEnabled && _albumsController.isEnabled();
  sceneObject()->SetActive(on);
  const GameConfig* config = VoiceProfileConfig();
  // This is the same comparison that AlbumVoiceGameNotify makes for the footer's profile dot, so a
  // change to one belongs in the other too. The sticker also needs albums to be on, as the dot
  // does.
  const bool changed = config && config->albums &&
                       config->albums->controlSum() != engine::Preferences::GetString(::Vorl::Albums::AlbumsConfig::kControlSumKey, "");
  ShowPart("_newSticker", on && changed);
}

void VoiceGameProfileButtonWheel::Initialize(std::function<void()> onPressed) {
  VoiceGameProfileButton::Initialize(std::move(onPressed));
  if (auto player = UI::PlayerView())
    _productHook.Set(player->onProductChanged(), [self = weak<VoiceGameProfileButtonWheel>()](const ProductType&, const uint64_t&) {
      if (auto* button = self.get()) button->UpdateText();
    });
  UpdateText();
}

void VoiceGameProfileButtonWheel::Clear() {
  VoiceGameProfileButton::Clear();
  _productHook.Drop();
}

void VoiceGameProfileButtonWheel::UpdateText() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The amount comes from the player's own profile and reads 0 without one; the word for spins is
  // localised with an English fallback.
  if (_spinsAndAmountText)
    _spinsAndAmountText->SetText(
        VoiceLobbyWheelText(VoiceProfileAmount(ProductType::WheelOfFortune), LocalizationData::instance().GetString("spins", "spins")));
}

void VoiceGameProfileButtonsPanel::BindButtons() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void VoiceGameProfileButtonsPanel::Initialize(InitParameters parameters) {
  BindButtons();
  // The parameters are this method's own copy, so their members can be moved out. A button the
  // template lacks is skipped without affecting the others.
  if (_petButton) _petButton->Initialize(std::move(parameters.onPetsButtonPressed), std::move(parameters.petsController));
  if (_inventoryButton) _inventoryButton->Initialize(std::move(parameters.onInventoryButtonPressed));
  if (_superVipButton) _superVipButton->Initialize(std::move(parameters.onSuperVipButtonPressed), std::move(parameters.isSuperVipSaleActive));
  if (_clubButton) _clubButton->Initialize(std::move(parameters.onClubButtonPressed), std::move(parameters.clansService));
  if (_albumButton) _albumButton->Initialize(std::move(parameters.onAlbumButtonPressed), std::move(parameters.albumsController));
  if (_wheelOfFortuneButton) _wheelOfFortuneButton->Initialize(std::move(parameters.onWheelButtonPressed));
}

void VoiceGameProfileButtonsPanel::Clear() {
  BindButtons();
  // The typed pointers are gathered as their common base so one loop can clear them. A new button
  // has to be added here as well as to Initialize, or it keeps its hooks after the lobby hides.
  VoiceGameProfileButton* buttons[] = {_petButton, _inventoryButton, _superVipButton, _clubButton, _albumButton, _wheelOfFortuneButton};
  for (auto* button : buttons)
    if (button) button->Clear();
}

}  // namespace Vorl

namespace {
// The registration runs as a side effect of initialising this constant, which is otherwise unread.
// A new component class here needs its own line, with the name it is to be found by.
[[maybe_unused]] const bool kVoiceGameLobbyProfilePartsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbyProfileInfoPanel>("VoiceGameLobbyProfileInfoPanel");
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbyProfileWidgetsPanel>("VoiceGameLobbyProfileWidgetsPanel");
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbyVorlPassWidget>("VoiceGameLobbyVorlPassWidget");
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbyVipSystemWidget>("VoiceGameLobbyVipSystemWidget");
  engine::ComponentRegistry::Register<Vorl::VoiceGameProfileButtonsPanel>("VoiceGameProfileButtonsPanel");
  engine::ComponentRegistry::Register<Vorl::VoiceGameProfileButtonPets>("VoiceGameProfileButtonPets");
  engine::ComponentRegistry::Register<Vorl::VoiceGameProfileButtonInventory>("VoiceGameProfileButtonInventory");
  engine::ComponentRegistry::Register<Vorl::VoiceGameProfileButtonSuperVip>("VoiceGameProfileButtonSuperVip");
  engine::ComponentRegistry::Register<Vorl::VoiceGameProfileButtonClub>("VoiceGameProfileButtonClub");
  engine::ComponentRegistry::Register<Vorl::VoiceGameProfileButtonAlbum>("VoiceGameProfileButtonAlbum");
  engine::ComponentRegistry::Register<Vorl::VoiceGameProfileButtonWheel>("VoiceGameProfileButtonWheel");
  return true;
}();
}  // namespace
