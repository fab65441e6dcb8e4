/*
 * Draws a player's profile, the own one or another's, and hands button presses to the
 * ProfileScreen view model. SetupProfile takes a shared profile, registers handlers on it and runs
 * UpdateScreen, which refreshes the screen block by block; later changes arrive through those
 * handlers and redraw just the parts they touch. Nearly everything branches on isMe, so the
 * profile has to be set before any of the update methods run. Handlers and pager registrations are
 * taken off in OnHide and renewed by the next SetupProfile. Callbacks that can outlive a call hold
 * the view weakly, and the room tutorial runs as a routine that OnHide can end early.
 */
#include "social/profile/screen/ProfileScreenView.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/LeagueRecords.h"
#include "data/player/ContestStats.h"
#include "data/player/SocialStores.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "core/reactive/WaitCallback.h"
#include "ui/framework/TutorialRoomViews.h"
#include "social/profile/screen/ProfileScreen.h"
#include "social/relations/RelationsService.h"
#include "social/profile/screen/ProfileTutorialPanel.h"
#include "social/profile/widgets/ProfileLeaguesWidget.h"
#include "social/profile/widgets/ProfileWidgets.h"
#include "net/records/LeaguesClansRecords.h"
#include <algorithm>
#include "ui/dialogs/common/DialogSupport.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "data/config/Editions.h"
#include "net/records/VipRecords.h"
#include "engine/device/Preferences.h"
#include "auth/providers/SocialNetwork.h"
#include "net/records/PetRecords.h"
#include "net/records/RelationshipRecords.h"
#include "data/config/ModulesConfig.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/ui/ScreenRect.h"
#include "core/utils/images/AnimatedImage.h"
#include "ui/widgets/RemoteRawImage.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Animator.h"
#include "engine/ui/UiLayout.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "progress/pets/PetsSpriteChanger.h"
#include "ui/widgets/player/VipSystemBadgePanelExtendedUi.h"
#include "social/relations/HeartAnimationComponent.h"

namespace Vorl {


VORL_SCREEN_RESOURCE(ProfileScreen, "ProfileScreen", ProfileScreenView)
VORL_GALLERY_SAMPLE(ProfileScreen, "own", [] { return ProfileScreenView::GallerySample(true); })
VORL_GALLERY_SAMPLE(ProfileScreen, "other", [] { return ProfileScreenView::GallerySample(false); })

VORL_PART_BINDING(PetsSpriteChanger);
VORL_PART_BINDING(Room::VipSystemBadgePanelExtendedUi);

using UI::Dialogs::Loc;
using UI::Dialogs::SetText;

void ProfileScreenView::SetShown(engine::SceneObject* object, bool shown) { UI::Dialogs::SetShown(object, shown); }

namespace {
// Written by the zoom dialog once it has shown an avatar.
constexpr const char* kZoomAvatarHintShownKey = "zoomAvatarHintShown";
// Holds a count of showings, not a flag: TryShowPeekGuestsHint reads it as a number and raises it
// each time.
constexpr const char* kPeekGuestsHintShownKey = "peek_guests_hint_shown";

// Our own localised text with the player's name put in as plain text.
engine::Markup WithName(const std::string& text, const std::string& name) {
  // The text around the placeholder is parsed as markup, while a name such as "<b>Zed</b>" appears
  // exactly as typed. Only the first "{name}" is replaced; its length is the 6 skipped below. A
  // text without the placeholder comes back whole.
  const size_t at = text.find("{name}");
  if (at == std::string::npos) return engine::Markup(text);
  return engine::Markup(text.substr(0, at)) + engine::Markup::Plain(name) + engine::Markup(text.substr(at + 6));
}

// "key|default" as the localised text.
std::string LocPair(const std::string& pair) {
  // Splits at the first bar, so "a|b|c" gives the key "a" and the default "b|c". Without a bar the
  // whole string serves as both key and default.
  const size_t bar = pair.find('|');
  return bar == std::string::npos ? Loc(pair, pair) : Loc(pair.substr(0, bar), pair.substr(bar + 1));
}
}  // namespace

// False when there is no model or no profile, so a view that is not set up yet behaves as if it
// showed another player.
bool ProfileScreenView::isMe() const {
  auto* model = _viewModel();
  return model && _playerProfile && model->IsMe(_playerProfile->userId());
}

// One-time wiring of parts that do not depend on the profile. What depends on it is set in
// SetupProfile and UpdateScreen, which run again for each profile shown.
void ProfileScreenView::OnInitialized() {
  if (_giftsWidget) _giftsWidget->Initialize(_viewModel());
  _playerIconAnimator = _playerIcon ? _playerIcon->sceneObject()->FindComponent<engine::Animator>() : nullptr;
  if (_playerIconAnimator && isEnabledInTree()) _playerIconAnimator->SetBool("presence", true);
  if (_additionalContentPager) {
    // The scroll area is taken from the pager here; code that scrolls the pages directly can use
    // it only after this point.
    _additionalContentScroll = _additionalContentPager->scrollRect();
    // The pager counts the pages shown (the super-league page comes and goes), keeps every page
    // awake for the tabs, and starts at the first page without reporting it as a page change.
    _additionalContentPager->isUpdateVisible = true;
    _additionalContentPager->enableClipping = false;
    _additionalContentPager->defaultPosition = Widgets::HorizontalPager::DefaultPosition::Unused;
  }
  // The listener holds the view weakly, so a press that arrives after the view is gone does
  // nothing.
  if (_subscriptionInfoView && _subscriptionInfoView->subscribeButton())
    _subscriptionInfoView->subscribeButton()->onClick.AddListener([self = weak<ProfileScreenView>()] {
      if (auto* v = self.get()) v->OnSubscribePressed();
    });
  // Both bubbles start asleep. ShowHint and ShowDatingRoutesQuestHint wake them when there is
  // something to say.
  SetShown(_hint ? _hint->sceneObject() : nullptr, false);
  SetShown(_datingRoutesHint ? _datingRoutesHint->sceneObject() : nullptr, false);
  // An animated background shows once its size is known, so no empty frame flashes first.
  if (_backgroundAnimatedImageImage)
    _backgroundAnimatedImageImage->OnImageSizeReady.Add([self = weak<ProfileScreenView>()](const engine::Vector2&) {
      auto* v = self.get();
      if (!v || !v->_backgroundAnimatedImageImage) return;
      // Counterpart of the alpha of 0 set in UpdateBackground: the picture stays active but
      // transparent while it loads and turns opaque here.
      if (auto* image = v->_backgroundAnimatedImageImage->sceneObject()->FindComponent<engine::RawPicture>()) image->SetAlpha(1.0f);
    });
  // Puts the dropdown and the photo loader into their resting state, whatever state the layout was
  // saved in.
  SetDropdownOpen(false);
  ShowPhotoLoader(false);
  if (_tutorial) {
    // The room tutorial's card frames the screen's own counters, gifts and back button.
    engine::SceneObject* counters = _vorlesCountContainer ? _vorlesCountContainer->parent() : nullptr;
    _tutorial->statsRectHint = counters ? engine::RectTransform::Of(counters) : nullptr;
    _tutorial->giftsRectHint = _giftsWidget ? engine::RectTransform::Of(_giftsWidget->sceneObject()) : nullptr;
    _tutorial->backButtonRectHint = _backButton ? engine::RectTransform::Of(_backButton->sceneObject()) : nullptr;
    // The card's own back button goes through OnBackButtonPressed, so it takes the same path,
    // statistics included, as the screen's button.
    _tutorial->onBackPressed = [self = weak<ProfileScreenView>()] {
      if (auto* v = self.get()) v->OnBackButtonPressed();
    };
    _tutorial->Hide();
  }
}

// Undoes what SetupProfile attached. A hidden view no longer reacts to its profile or to page
// changes until the next SetupProfile.
void ProfileScreenView::OnHide() {
  // The exchange empties the member before Continue runs, so the wait cannot be continued twice
  // from here. _tutorialLeft has to be set first, because ProcessTutorialStep5 reads it as soon as
  // it resumes to tell leaving the screen from a press on the card.
  if (auto wait = std::exchange(_tutorialWait, nullptr)) {
    _tutorialLeft = true;
    wait->Continue();
  }
  DropProfileEvents();
  if (_playerIcon) _playerIcon->Reset();
  DetachCupsPageChanged();
  if (_photoGalleryWidget) _photoGalleryWidget->Clear();
  if (_hint && _hint->isVisible()) _hint->Hide();
}

// ---- Drawing a profile

void ProfileScreenView::SetupProfile(std::shared_ptr<Profile> profile, std::vector<LeagueSubgroup> leagueGroup) {
  // Old handlers go first: BindProfileEvents appends to the same list, and dropping after it would
  // remove the new ones too.
  DropProfileEvents();
  _leagueGroup = std::move(leagueGroup);
  _drawn = std::move(profile);
  // isMe and the blocks below read _playerProfile, so it is set before any of them. A null profile
  // leaves it null, and UpdateScreen then returns to the previous screen.
  _playerProfile = _drawn ? _drawn->readOnly() : nullptr;
  BindProfileEvents();
  auto* model = _viewModel();
  const bool me = isMe();
  InitRelationsAnimationComponents();
  SetShown(_wheelOfFortuneButton->sceneObject(), me && model && model->isRelationshipEnabled());
  // The widget decides what shows: the own profile keeps the block without medals.
  if (_achievementsWidget) {
    if (model && model->isAchievementsEnabled() && _drawn) _achievementsWidget->Initialize(_drawn->achievementMedals, me);
    else _achievementsWidget->Clear();
  }
  // Never true on the own profile. The same flag decides whether the hint about the button may
  // show.
  const bool guests = !me && _playerProfile && _playerProfile->canPeekGuests();
  SetShown(_peekGuestsButton->sceneObject(), guests);
  TryShowPeekGuestsHint(guests);
  // Attached anew for every profile, since OnHide detaches it.
  AttachCupsPageChanged();
  UpdateScreen();
  if (_tutorial) _tutorial->Hide();
}

// Registers the view on the drawn profile and stores, for each group of registrations, a function
// that removes it. A handler added here needs its removal added below as well, or it stays on the
// profile after the view has moved on.
void ProfileScreenView::BindProfileEvents() {
  if (!_drawn) return;
  Profile* p = _drawn.get();
  auto self = weak<ProfileScreenView>();
  // Shared by the events that change nothing but numbers; UpdateCounters re-reads all of them, so
  // it does not matter which one fired.
  auto redraw = [self] {
    if (auto* v = self.get()) v->UpdateCounters();
  };
  // The new value comes with the event, so the counter and the league widget are updated straight
  // from it, without a full redraw.
  const uint64_t tour = p->tourPoints.onChanged.Add([self](const uint64_t& points) {
    auto* v = self.get();
    if (!v) return;
    SetText(v->_leaguePointsText, std::to_string(points));
    if (v->_leaguesWidget) v->_leaguesWidget->SetLeagueInfoCount(points);
  });
  const uint64_t contest = p->contestPoints.onChanged.Add([redraw](const uint64_t&) { redraw(); });
  const uint64_t gifts = p->onGiftsCountChanged.Add(redraw);
  const uint64_t vorles = p->onVorlesCountChanged.Add(redraw);
  const uint64_t tod = p->onToDPointsCountChanged.Add([self] {
    if (auto* v = self.get()) v->OnToDPointsCountChanged();
  });
  const uint64_t spy = p->onSpyPointsCountChanged.Add([self] {
    if (auto* v = self.get()) v->OnSpyPointsChanged();
  });
  const uint64_t unlock = p->onUnlockMessengerDialog.Add([self] {
    if (auto* v = self.get()) v->UpdateMessagesButtons();
  });
  const uint64_t icon = p->onActiveIconChanged.Add([self] {
    if (auto* v = self.get()) v->OnIconChanged();
  });
  // The own clan's score redraws the clan-league page while the own profile shows.
  PlayerStats* stats = _viewModel() ? _viewModel()->playerStats() : nullptr;
  // Compares user ids, not pointers, so another copy of the own profile counts as well. The clan
  // score lives in PlayerStats rather than in the profile, which is why it needs a registration
  // and a removal of its own.
  if (stats && stats->sharedProfile() && stats->profile().userId == p->userId) {
    const uint64_t clan = stats->clanLeague().score.onChanged.Add([self](const float&) {
      if (auto* v = self.get()) v->UpdateClanScore();
    });
    // PlayerStats is held weakly because it may go before the view does; there is then nothing
    // left to remove.
    _profileEvents.push_back([owner = stats->weak<PlayerStats>(), clan] {
      if (auto* s = owner.get()) s->clanLeague().score.onChanged.RemoveRegistration(clan);
    });
  }
  // The drawn profile is held here, so it cannot go before its handlers are taken off.
  _profileEvents.push_back([held = _drawn, tour, contest, gifts, vorles, tod, spy, unlock, icon] {
    held->onActiveIconChanged.RemoveRegistration(icon);
    held->tourPoints.onChanged.RemoveRegistration(tour);
    held->contestPoints.onChanged.RemoveRegistration(contest);
    held->onGiftsCountChanged.RemoveRegistration(gifts);
    held->onVorlesCountChanged.RemoveRegistration(vorles);
    held->onToDPointsCountChanged.RemoveRegistration(tod);
    held->onSpyPointsCountChanged.RemoveRegistration(spy);
    held->onUnlockMessengerDialog.RemoveRegistration(unlock);
  });
}

// Running the stored removals and clearing the list also releases the reference each of them holds
// on the old profile. Calling it with an empty list does nothing, so OnHide followed by
// SetupProfile is fine.
void ProfileScreenView::DropProfileEvents() {
  for (auto& drop : _profileEvents) drop();
  _profileEvents.clear();
}

// Full redraw from _playerProfile, used both for a new profile and when the own profile is
// updated. Each block decides for itself whether it shows, so nothing may rely on what the
// previous profile left behind.
void ProfileScreenView::UpdateScreen() {
  auto* model = _viewModel();
  if (!_playerProfile) {
    Logg::LogError("Can't init profile screen view because playerProfile is null");
    // There is nothing to draw without a profile, so the screen is left instead of staying open
    // with old content.
    if (model) model->CheckPreviousScreen();
    return;
  }
  const ProfileReadOnly& p = *_playerProfile;
  const bool me = isMe();
  // The hidden state is cleared before it is decided again; otherwise a profile opened after a
  // hidden one would keep its points covered.
  ClearHidePoints();
  UpdateForMyProfile(me);
  if (!me) {
    const GameConfig* league = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
    // Stays null unless the setting is on, which switches off the whole check below.
    const LeagueConfig* current = league && league->hideOpponentsInfoEnabled ? league->currentLeagueConfig() : nullptr;
    PlayerStats* stats = model ? model->playerStats() : nullptr;
    // Another player's points are covered when the own points are below the current league's
    // minimum and that player is in the loaded league group. With a minimum of 100, own points of
    // 40 hide them and 100 do not. The clamp at 0 keeps a negative minimum from turning into a
    // huge unsigned number.
    if (current && stats && stats->sharedProfile() &&
        stats->profile().tourPoints.value() < static_cast<uint64_t>(std::max(0, current->minPoints)) && CheckToHidePoints())
      HidePoints();
  }
  if (_playerIcon) _playerIcon->Initialize(&p);
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // The diamond mark belongs to the super VIP of editions without the VIP subscription.
  SetShown(_sVipIcon->sceneObject(),
           p.isSuperVip() && config && config->superVipEnabled && !GameConfig::ModuleEnabled<Config::VipSubscriptionConfig>());
  // The level is passed on as it is, 0 included; the badge itself decides how to draw it.
  if (_vipSystemBadge) _vipSystemBadge->Initialize(p.vipSystemLevelId(), Widgets::VipSystemBadgeSize::Medium);
  if (_nameAge) {
    _nameAge->SetName(p.firstName());
    _nameAge->SetColoredName(p.nameColorGradient());
    _nameAge->SetIcon(p.GetActiveIcon());
    _nameAge->SetAge(p.age(), me, p.isAgeHidden());
  }
  std::string town = p.city();
  // The comma appears only between two filled parts: "Lisbon" and "Portugal" give "Lisbon,
  // Portugal", and an empty city gives just "Portugal". With both empty the line is hidden.
  if (!p.country().empty()) town = town.empty() ? p.country() : town + ", " + p.country();
  SetText(_cityCountry, town);
  SetShown(_cityCountry->sceneObject(), !town.empty() && !(me && p.isCityHidden()));
  UpdateCounters();
  // Depends on OnInitialized having given the widget its view model.
  if (_giftsWidget) _giftsWidget->SetProfile(&p);
  UpdateLeaguesInfo();
  UpdateSuperLeaguesInfo();
  UpdateClanLeaguesInfo();
  UpdateGeneralButtonsInfo();
  UpdateDropdownButtons();
  SetDropdownOpen(false);
  UpdateBackground();
  UpdateMessagesButtons();
  UpdatePhotoGallery();
  UpdateRelationshipWidgets();
  InitPersonalWidgets();
  // The column and the counters take their new widgets at once, every profile starts at the top
  // of its widget column, and the pager counts the pages it shows now.
  for (engine::ScrollPane* scroll : {_contentScrollRect.get(), _pointsScroll.get()}) {
    // Widgets switched on above change the size of both columns. Their layout groups are rebuilt
    // now because the scroll code below reads content sizes straight away and would otherwise work
    // with those of the previous profile.
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) continue;
    std::vector<engine::LayoutGroup*> layouts;
    content->sceneObject()->FindComponentsInChildren(layouts, false);
    for (engine::LayoutGroup* layout : layouts) layout->ForceRebuild();
  }
  RebuildContentScrollLayout();
  if (_contentScrollRect) {
    // Any movement left over from the previous profile is stopped first, or it could carry the
    // column away from the top again.
    _contentScrollRect->StopMovement();
    _contentScrollRect->SetContentPosition({0.0f, 0.0f});
  }
  // Comes after the super-league page has been switched on or off, so that the pager counts the
  // right pages.
  if (_additionalContentPager) _additionalContentPager->UpdateVisiblePagesLayout();
  // Last, because the bubble takes its place from the anchor's screen rectangle at this moment,
  // after the layouts have been rebuilt.
  CheckZoomAvatarHint();
}

// Pulls the column back when it has become shorter than its scroll position. With 1000 of content
// in a viewport of 600 the lowest position is 400, so 550 becomes 400 and 300 stays. Content
// shorter than the viewport gives 0. Expanding or collapsing the about and facts blocks calls
// this.
void ProfileScreenView::RebuildContentScrollLayout() {
  if (!_contentScrollRect) return;
  const float bottom = std::max(0.0f, _contentScrollRect->contentSize().y - _contentScrollRect->viewportSize().y);
  engine::Vector2 at = _contentScrollRect->contentPosition();
  if (at.y > bottom) _contentScrollRect->SetContentPosition({at.x, bottom});
}

void ProfileScreenView::UpdateBackground() {
  auto shown = [](engine::Component* part, bool on) {
    if (part) SetShown(part->sceneObject(), on);
  };
  const ExpiredGood* good = _playerProfile ? _playerProfile->GetActiveBackground() : nullptr;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // Without an active background, or without the config that supplies the image addresses, the
  // default placeholder stands in for all three layers.
  if (!good || !config) {
    shown(_backgroundImage, false);
    shown(_backgroundAnimatedImageImage, false);
    shown(_backgroundPattern, false);
    SetShown(_defaultBackPlaceholder, true);
    return;
  }
  SetShown(_defaultBackPlaceholder, false);
  // The id is text in the record. strtol yields 0 for text that does not begin with a number.
  const int id = static_cast<int>(std::strtol(good->id.c_str(), nullptr, 10));
  if (_backgroundPattern) {
    shown(_backgroundPattern, true);
    // The pattern's size limit follows the screen height and has to be set before Load.
    if (auto* screen = Merovint::Utils::UI::ScreenRect::screenRectTransform()) _backgroundPattern->maxSize = screen->size().y;
    _backgroundPattern->Load(config->GetBackgroundPatternImageUrl(id), 0.3f, {}, {}, 1.0f);
  }
  switch (good->type) {
    case Artifact::Type::Backgrounds:
      // The two image layers exclude each other, so each case switches off the other one; a view
      // reused for another profile may still have it on.
      shown(_backgroundAnimatedImageImage, false);
      shown(_backgroundImage, true);
      if (_backgroundImage) _backgroundImage->Load(config->GetBackgroundImageUrl(id), 0.3f, {}, {}, 1.0f);
      break;
    case Artifact::Type::AnimatedBackground:
      shown(_backgroundImage, false);
      if (_backgroundAnimatedImageImage) {
        shown(_backgroundAnimatedImageImage, true);
        // Made transparent before loading starts. The size callback from OnInitialized turns it
        // opaque, so without that callback an animated background would stay invisible.
        if (auto* image = _backgroundAnimatedImageImage->sceneObject()->FindComponent<engine::RawPicture>()) image->SetAlpha(0.0f);
        _backgroundAnimatedImageImage->SetAnimatedImageWithURL(config->GetAnimatedBackgroundImageUrl(id));
      }
      break;
    default:
      // Other types show neither image; the pattern loaded above remains.
      shown(_backgroundImage, false);
      shown(_backgroundAnimatedImageImage, false);
      break;
  }
}

void ProfileScreenView::OnToDPointsCountChanged() { UpdateCounters(); }

// Touches the icon alone; the name, colour and age keep what UpdateScreen gave them.
void ProfileScreenView::OnIconChanged() {
  if (_nameAge && _playerProfile) _nameAge->SetIcon(_playerProfile->GetActiveIcon());
}

void ProfileScreenView::UpdateClanLeaguesInfo() {
  if (_clanLeaguesWidget && _playerProfile) _clanLeaguesWidget->SetData(_playerProfile, isMe());
}

void ProfileScreenView::UpdateGeneralButtonsInfo() {
  if (!_subscriptionInfoView || !_playerProfile) return;
  auto* model = _viewModel();
  const bool me = isMe();
  auto info = _playerProfile->userSubscriptionInfo();
  // A profile without subscription info counts as followed.
  const bool follows = !info || info->isUserInSubscribes;
  const UserSubscriptionInfo* counts = info.get();
  // The own counts are the server's latest (a follow elsewhere changes them), else the profile's.
  std::shared_ptr<UserSubscriptionInfo> own = me && model ? model->ownSubscriptionInfo() : nullptr;
  // On the own profile the counts come from the model's latest info, then from the player state,
  // then from the profile itself. The local shared pointer keeps the first of these alive until
  // UpdateInfo has been called with the raw pointer.
  if (own) counts = own.get();
  else if (me && model && model->playerStats() && model->playerStats()->profile().userSubscriptionInfo)
    counts = model->playerStats()->profile().userSubscriptionInfo.get();
  if (_generalButtonsWidget) _generalButtonsWidget->UpdateInfo(me, me ? true : follows, counts);
}
void ProfileScreenView::OnSpyPointsChanged() { UpdateCounters(); }

void ProfileScreenView::CheckZoomAvatarHint() {
  // The key marks the hint as done. Until it exists, every full redraw shows the hint again.
  if (engine::Preferences::HasKey(kZoomAvatarHintShownKey)) return;
  // Falls back to the avatar when the layout has no anchor of its own for this hint.
  engine::Component* anchor = _zoomAvatarHintAnchor ? static_cast<engine::Component*>(_zoomAvatarHintAnchor) : _playerIcon;
  ShowHint(anchor, "ostrel_zoom_avatar_hint|Tap on the photo to enlarge!");
}

void ProfileScreenView::TryShowPeekGuestsHint(bool visible) {
  // Requires the zoom key that CheckZoomAvatarHint requires to be absent. The two hints share one
  // bubble, and this condition keeps them from competing for it on the same profile.
  if (!visible || !_playerProfile || !engine::Preferences::HasKey(kZoomAvatarHintShownKey)) return;
  _peekGuestsShownAmount = engine::Preferences::GetInt(kPeekGuestsHintShownKey, 0);
  if (_peekGuestsShownAmount >= PEEK_GUESTS_HINT_MAX_SHOWN_AMOUNT) return;
  // Counted before the bubble opens. From a stored 0, each showing raises the number by one until
  // it reaches PEEK_GUESTS_HINT_MAX_SHOWN_AMOUNT; after that the method returns above.
  engine::Preferences::SetInt(kPeekGuestsHintShownKey, _peekGuestsShownAmount + 1);
  Statistic::Send("hint_show", "peek_guests_hint", "");
  ShowHint(_peekGuestsButton, WithName(Loc("ostrel_peek_guests_hint_title", "You can see the latest visitors to page {name}!"),
                                        _playerProfile->firstName()));
}

void ProfileScreenView::OnSVipButtonPressed() {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const int32_t percent = config && config->superVipConfig ? config->superVipConfig->successPercent : 0;
  std::string success = Loc("ostrel_super_vip_success", "Diamond players win a league <b>{percent}% more often</b>");
  // Replaces the 9 characters of "{percent}" once. A translation without the placeholder is shown
  // unchanged, and without a config the number is 0.
  if (auto at = success.find("{percent}"); at != std::string::npos) success.replace(at, 9, std::to_string(percent));
  ShowHint(_sVipIcon, engine::Markup(Loc("ostrel_super_vip_simple", "Diamond status") + "\n" + success));
}

// True when the shown player is one of the users in the league group given to SetupProfile.
// Entries without a profile are skipped, and an empty group gives false, so points stay visible.
bool ProfileScreenView::CheckToHidePoints() const {
  if (!_playerProfile) return false;
  const uint64_t shown = _playerProfile->userId();
  for (const LeagueSubgroup& group : _leagueGroup)
    for (const LeagueUser& user : group.list)
      if (user.profile && user.profile->userId == shown) return true;
  return false;
}

// Exact counterpart of ClearHidePoints: a part added to one of the two has to be added to the
// other, or it stays in the wrong state after a switch of profiles.
void ProfileScreenView::HidePoints() {
  SetShown(_pointsPanel, false);
  SetShown(_leagueWidgetPointsText, false);
  SetShown(_leagueWidgetPointsIcon, false);
  SetShown(_hidePointsIcon, true);
  SetShown(_hidePointsIconLeagueWidget, true);
}

void ProfileScreenView::ClearHidePoints() {
  SetShown(_pointsPanel, true);
  SetShown(_leagueWidgetPointsText, true);
  SetShown(_leagueWidgetPointsIcon, true);
  SetShown(_hidePointsIcon, false);
  SetShown(_hidePointsIconLeagueWidget, false);
}

// Switches the buttons that depend on whose profile it is or on enabled features. A missing model
// hides the robber and achievements buttons.
void ProfileScreenView::UpdateForMyProfile(bool me) {
  auto* model = _viewModel();
  SetShown(_otherPlayerButtonsContainer, !me);
  // Linking another login is offered to a player who signed in with the device account only.
  const bool deviceAccount = Merovint::Socnet::SocialNetwork::hasInstance() &&
                             Merovint::Socnet::SocialNetwork::instance()->currentSocnet() == SocnetType::MobileDevice;
  SetShown(_generalInfoButtonsContainer, me && deviceAccount);
  SetShown(_robberButton->sceneObject(), !me && model && model->IsAllowRobberButton());
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto pets = config && config->petsEnabled() ? config->petsConfig() : nullptr;
  // The own profile shows the pets button whenever pets are on; another player's needs the config
  // switch too. In both cases the profile's pet type must equal the configured one.
  const bool petsShown = pets && _playerProfile && (me || pets->isPetsButtonInProfile) && _playerProfile->petsType() == pets->type;
  SetShown(_petsButton->sceneObject(), petsShown);
  // The sprite is refreshed after the button has been woken.
  if (petsShown && _petsButtonSpriteChanger) _petsButtonSpriteChanger->UpdateSprite();
  SetShown(_achievementsButton->sceneObject(), model && model->isAchievementsEnabled());
  SetShown(_settingsButton->sceneObject(), me);
  SetShown(_optionsButton->sceneObject(), !me);
  SetShown(_changePhotoButton->sceneObject(), me);
  SetShown(_generalButtonsWidget->sceneObject(), !me);
}

// Re-reads every number from the profile, so it can be called after any change and in any order.
// Truth-or-dare and spy points hide their cells at 0, while the gift and league counters show a 0
// as well.
void ProfileScreenView::UpdateCounters() {
  if (!_playerProfile) return;
  const ProfileReadOnly& p = *_playerProfile;
  // The truth-or-dare edition counts its own points: its vorl cell shows only once there are vorls.
  SetShown(_vorlesCountContainer, !(GameConfig::IsEdition(Config::Edition::Party) && p.vorlesCount() == 0));
  SetText(_vorlesCountText, std::to_string(p.vorlesCount()));
  SetShown(_todPointsCountContainer, p.todPointsCount() != 0);
  SetText(_todPointsCountText, std::to_string(p.todPointsCount()));
  SetShown(_spyPointsCountContainer, p.spyPointsCount() != 0);
  SetText(_spyPointsText, std::to_string(p.spyPointsCount()));
  SetText(_leaguePointsText, std::to_string(p.tourPoints()));
  SetText(_giftsCountText, std::to_string(p.giftsCount()));
  auto* model = _viewModel();
  // The contest cell depends on the player's own contest state, not on the shown profile having
  // points.
  const bool contest = model && model->playerStats() && model->playerStats()->contestStats().isActive();
  SetShown(_contestPointsContainer, contest);
  SetText(_contestPointsText, std::to_string(p.contestPoints()));
}

void ProfileScreenView::UpdateSuperLeaguesInfo() {
  if (!_playerProfile) return;
  ProfileLeaguesWidgetData data;
  // The profile's cups are passed as they are, with no merging with the configured leagues as in
  // UpdateLeaguesInfo: super leagues without a cup do not appear.
  for (const LeagueCupReadOnly* cup : _playerProfile->superLeagueCups()) data.cups.push_back(cup);
  const bool shown = !data.cups.empty();
  // The tab and its page must go together. UpdateScreen lets the pager recount its pages
  // afterwards.
  SetShown(_superLeagueTab, shown);
  if (_superLeaguesWidget) {
    _superLeaguesWidget->sceneObject()->SetActive(shown);
    if (shown) _superLeaguesWidget->SetData(&data, isMe());
  }
}

// Returns one list ordered by league id that holds the player's cups plus an entry with a count of
// 0 for each configured league without one. Cups of 2 in league 1 and 1 in league 2, with leagues
// 1 to 4 configured, give the counts 2, 1, 0, 0.
std::vector<LeagueCup> ProfileScreenView::MergeUserCupsAndConfig(const std::vector<LeagueCupReadOnly*>& cups,
                                                                const std::vector<LeagueConfig>& leagues) {
  std::vector<LeagueCup> merged;
  for (const LeagueCupReadOnly* cup : cups)
    if (cup) merged.emplace_back(*cup);
  for (const LeagueConfig& league : leagues) {
    // Looks in the merged list rather than in the input, so a league configured twice is still
    // added once.
    const bool has = std::any_of(merged.begin(), merged.end(), [&](const LeagueCup& c) { return c.leagueId == league.leagueId; });
    if (!has) merged.emplace_back(league.leagueId, 0);
  }
  // Stable, so several cups of one league keep their given order.
  std::stable_sort(merged.begin(), merged.end(), [](const LeagueCup& a, const LeagueCup& b) { return a.leagueId < b.leagueId; });
  return merged;
}

void ProfileScreenView::UpdateLeaguesInfo() {
  if (!_leaguesWidget || !_playerProfile) return;
  const ProfileReadOnly& p = *_playerProfile;
  auto* model = _viewModel();
  PlayerStats* stats = model ? model->playerStats() : nullptr;
  ProfileLeaguesWidgetData data;
  // A profile without its league (the own one, as the server sends it) reads the player's own.
  data.currentLeagueId = p.leagueLevel() == 0 && stats ? stats->league().leagueId : p.leagueLevel();
  // The same fallback for the end time. The stored value is a floating-point number, and
  // converting a negative one to an unsigned type is undefined, hence the floor of 0.
  data.expireTime = p.leagueExpire() == 0 && stats ? static_cast<uint64_t>(std::max(0.0, stats->league().expire)) : p.leagueExpire();
  data.leaguePoints = p.tourPoints();
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  std::vector<LeagueCup> merged = MergeUserCupsAndConfig(p.leagueCups(), config ? config->leaguesConfig : std::vector<LeagueConfig>{});
  // The cups move into the member before their read-only views are taken. Views taken from the
  // local list would point at elements that end with this method.
  _leagueCups.assign(std::make_move_iterator(merged.begin()), std::make_move_iterator(merged.end()));
  for (LeagueCup& cup : _leagueCups) data.cups.push_back(cup.readOnly());
  _leaguesWidget->SetData(data, isMe());
}

// Detaches first, so repeated calls leave a single registration and one page change is reported
// once.
void ProfileScreenView::AttachCupsPageChanged() {
  DetachCupsPageChanged();
  if (!_additionalContentPager) return;
  _cupsPageToken = _additionalContentPager->onPageChanged.Add([self = weak<ProfileScreenView>()](const int& index) {
    if (auto* v = self.get()) v->CupsPageChanged(index);
  });
}

// A token of 0 means nothing is registered, which makes a second call harmless.
void ProfileScreenView::DetachCupsPageChanged() {
  if (_additionalContentPager && _cupsPageToken) _additionalContentPager->onPageChanged.RemoveRegistration(_cupsPageToken);
  _cupsPageToken = 0;
}

void ProfileScreenView::CupsPageChanged(int index) {
  // Pages beyond the list of statistic names are not reported.
  if (index < 0 || index >= static_cast<int>(_cupsStatList.size()) || !_playerProfile) return;
  Statistic::Send("profile_cups_click", _cupsStatList[index], "", std::to_string(_playerProfile->userId()));
}

// Fills the about, facts and completion blocks. Each follows the same order, first deciding, then
// switching the widget on or off, and initialising it only when it shows.
void ProfileScreenView::InitPersonalWidgets() {
  auto* model = _viewModel();
  if (!_playerProfile || !model) return;
  const ProfileReadOnly& p = *_playerProfile;
  const bool me = isMe();
  const bool about = model->isAboutEnabled() && !p.about().empty();
  SetShown(_aboutWidget->sceneObject(), about);
  // The widgets keep the callbacks built from this, so they hold the model weakly and do not
  // extend its life.
  std::weak_ptr<UI::IScreenViewModel> held = model->weak_from_this();
  // Turns a ProfileScreen method into a callback without arguments. The model is locked and cast
  // when the callback runs; if it is gone or of another type, nothing happens.
  auto edit = [held](void (ProfileScreen::*action)()) {
    return [held, action] {
      if (auto m = std::dynamic_pointer_cast<ProfileScreen>(held.lock())) (m.get()->*action)();
    };
  };
  auto rebuild = [self = weak<ProfileScreenView>()] {
    if (auto* v = self.get()) v->RebuildContentScrollLayout();
  };
  if (about) _aboutWidget->Initialize(p.about(), me, edit(&ProfileScreen::OnEditAboutPressed), rebuild);
  const std::vector<UserFactModel>* facts = p.facts();
  // Empty slots in the list do not count: a list holding nothing but EMPTY_FACT_ID entries hides
  // the widget. Once one real fact exists, the whole list is passed on, empty slots included.
  bool anyFact = false;
  if (facts)
    for (const UserFactModel& f : *facts) anyFact = anyFact || f.factId != FactsWidget::EMPTY_FACT_ID;
  const bool showFacts = model->isFactsEnabled() && anyFact;
  SetShown(_factsWidget->sceneObject(), showFacts);
  if (showFacts) _factsWidget->Init(*facts, me, edit(&ProfileScreen::OnEditFactsPressed), rebuild);
  auto completion = p.profileCompletionState();
  // The meter belongs to the own profile and disappears when it reaches MAX_PERCENTAGE.
  const bool showCompletion = me && completion && completion->percentage < MAX_PERCENTAGE;
  SetShown(_profileCompletionWidget->sceneObject(), showCompletion);
  if (showCompletion)
    _profileCompletionWidget->Init(*completion, [self = weak<ProfileScreenView>()](int32_t id) {
      if (auto* v = self.get()) v->OnProfileCompletionButtonPressed(id);
    });
}

// Takes a newer completion state without a full redraw. It applies the same limit as
// InitPersonalWidgets, and the widget can come back if the percentage falls again.
void ProfileScreenView::UpdateProfileCompletionState(const Network::Events::ProfileCompletionState& state) {
  if (!isMe() || !_profileCompletionWidget) return;
  if (state.percentage > MAX_PERCENTAGE - 1) {
    SetShown(_profileCompletionWidget->sceneObject(), false);
    return;
  }
  SetShown(_profileCompletionWidget->sceneObject(), true);
  _profileCompletionWidget->Init(state, [self = weak<ProfileScreenView>()](int32_t id) {
    if (auto* v = self.get()) v->OnProfileCompletionButtonPressed(id);
  });
}

void ProfileScreenView::UpdatePhotoGallery() {
  if (!_photoGalleryWidget) return;
  const std::vector<UserPhoto>* photos = _playerProfile ? _playerProfile->photoGallery() : nullptr;
  // The previous profile's pictures are removed even when the new profile has none, before the
  // widget is hidden.
  _photoGalleryWidget->Clear();
  const bool shown = photos && !photos->empty();
  SetShown(_photoGalleryWidget->sceneObject(), shown);
  if (!shown) return;
  _photoGalleryWidget->Initialize(*photos, [self = weak<ProfileScreenView>()](int index) {
    if (auto* v = self.get()) v->PhotoGalleryItemPressed(index);
  });
}

void ProfileScreenView::PhotoGalleryItemPressed(int index) {
  if (auto* m = _viewModel()) m->OpenPhotoGalleryDialog(index);
}

// Redraws after a change of the player state. It goes on only when the given profile is the very
// object held by PlayerStats, compared by address; an equal copy is ignored.
void ProfileScreenView::UpdateProfile(ProfileReadOnly* profile) {
  // Only the own profile follows the player state; another player's stays as loaded.
  if (!profile || !isMe() || !profile->full()) return;
  auto* model = _viewModel();
  PlayerStats* stats = model ? model->playerStats() : nullptr;
  if (!stats || stats->sharedProfile().get() != profile->full()) return;
  // The player state may now hold another object than the one drawn. Handlers are therefore moved
  // over: taken off the old one, the pointers replaced, then put on the new one, before anything
  // is drawn.
  DropProfileEvents();
  _drawn = stats->sharedProfile();
  _playerProfile = _drawn->readOnly();
  BindProfileEvents();
  UpdateScreen();
}

void ProfileScreenView::UpdateDropdownButtons() {
  auto* model = _viewModel();
  if (!model || !_playerProfile) return;
  const auto info = _playerProfile->userSubscriptionInfo();
  // Followers and contacts are alternatives. With followers on, the contact entry is hidden and
  // unsubscribing is offered only to someone who follows; otherwise the contact entry takes its
  // place, its title depending on the current membership.
  if (model->isFollowersEnabled()) {
    SetShown(_contactsButton->sceneObject(), false);
    SetShown(_unsubscribeButton->sceneObject(), info && info->isUserInSubscribes);
    return;
  }
  SetShown(_unsubscribeButton->sceneObject(), false);
  SetShown(_contactsButton->sceneObject(), model->hasContactsList());
  SetText(_contactsButtonTitleText, model->IsInContacts(_playerProfile->userId())
                                        ? Loc("delete_from_contacts", "Delete from contacts")
                                        : Loc("add_to_contacts", "Add to contacts"));
}

// Exactly one of the two buttons shows. The locked one needs both the feature and a lock on this
// dialog; the unlock event of the profile runs this again.
void ProfileScreenView::UpdateMessagesButtons() {
  auto* model = _viewModel();
  const bool locked = model && model->isMessagesLockActive() && _playerProfile && _playerProfile->isLockedMessengerDialog();
  SetShown(_sendMessagesButton->sceneObject(), !locked);
  SetShown(_lockedMessagesButton->sceneObject(), locked);
}

void ProfileScreenView::OpenGiftShopOnShow(const std::string& category) {
  if (_giftsWidget) _giftsWidget->OpenGiftShopOnShow(category);
}

void ProfileScreenView::ShowPhotoLoader(bool on) {
  SetShown(_changeShadow, on);
  SetShown(_loadingSpinnerPhoto, on);
  // The button is blocked while a photo is loading, so a second change cannot be started from it.
  if (_changePhotoButton) _changePhotoButton->SetInteractable(!on);
}

// The only place that changes _dropdownOpen, so flag and animation stay together. Without an
// animator only the flag changes.
void ProfileScreenView::SetDropdownOpen(bool open) {
  _dropdownOpen = open;
  if (!_dropdownAnimator) return;
  // The dropdown wakes before it slides in and sleeps once it is closed.
  if (open) SetShown(_dropdownAnimator->sceneObject(), true);
  _dropdownAnimator->SetBool("visible", open);
  if (!open) SetShown(_dropdownAnimator->sceneObject(), false);
}

// The heart animation runs only with relations service type 1; without a model or a service the
// answer is false.
bool ProfileScreenView::advancedRelations() const {
  auto* model = _viewModel();
  RelationsService* relations = model ? model->relationsService() : nullptr;
  return relations && relations->GetServiceType() == 1;
}

void ProfileScreenView::InitRelationsAnimationComponents() {
  if (!_heartAnimationComponent) return;
  // The own profile, another service type or a missing state all yield null and hide the
  // component.
  const auto state = _playerProfile && advancedRelations() && !isMe() ? _playerProfile->GetRelationProgressState() : nullptr;
  if (state) {
    SetShown(_heartAnimationComponent->sceneObject(), true);
    _heartAnimationComponent->Init(*state);
  } else {
    SetShown(_heartAnimationComponent->sceneObject(), false);
  }
}

// Applies one progress change from the server. It wakes the component first, because
// InitRelationsAnimationComponents hides it when a profile has no state yet.
void ProfileScreenView::UpdateRelationProgress(const Network::Events::RelationProgressChanged& change) {
  if (!_heartAnimationComponent || !advancedRelations()) return;
  SetShown(_heartAnimationComponent->sceneObject(), true);
  _heartAnimationComponent->UpdateProgress(change, nullptr);
}

void ProfileScreenView::AddRelationProgress() {
  if (!_heartAnimationComponent || !advancedRelations()) return;
  SetShown(_heartAnimationComponent->sceneObject(), true);
  _heartAnimationComponent->ShowProgress(nullptr);
}

// Without an anchor the bubble gets an empty rectangle. One bubble serves all hints of this kind,
// so a new hint replaces the text of the one before.
void ProfileScreenView::ShowHint(engine::Component* anchor, const engine::Markup& text) {
  if (!_hint) return;
  engine::RectTransform* at = anchor ? engine::RectTransform::Of(anchor->sceneObject()) : nullptr;
  // A bubble that has never been shown takes its parts when it wakes: wake it before the text.
  _hint->sceneObject()->SetActive(true);
  _hint->Show(at ? Utils::Extensions::GetScreenRect(at) : engine::Rect{}, text, false, false, nullptr);
}

// For fixed texts given as "key|default"; the localised result is parsed as markup, so names of
// players have to go through WithName instead.
void ProfileScreenView::ShowHint(engine::Component* anchor, const std::string& keyAndDefault) {
  ShowHint(anchor, engine::Markup(LocPair(keyAndDefault)));
}

void ProfileScreenView::ShowDatingRoutesQuestHint() {
  if (!_datingRoutesHint) return;
  engine::RectTransform* at = _settingsButton ? engine::RectTransform::Of(_settingsButton->sceneObject()) : nullptr;
  _datingRoutesHint->sceneObject()->SetActive(true);
  // Uses a bubble of its own, so it can stay up while ShowHint changes the other one.
  _datingRoutesHint->Show(at ? Utils::Extensions::GetScreenRect(at) : engine::Rect{},
                          engine::Markup(Loc("ostrel_dating_routes_speakers_add_to_contacts", "Tap to button and add user to friends!")),
                          Widgets::PopupColor::black, false, nullptr);
}

// ---- Buttons

void ProfileScreenView::OnBackButtonPressed() {
  auto* model = _viewModel();
  if (!model) return;
  // Reported before leaving, while the model still belongs to the open screen.
  if (model->isRoomTutorial()) Statistic::SendTutorial("step_5_profile_back_button_clicked");
  model->CheckPreviousScreen();
}

void ProfileScreenView::OnSettingsButtonPressed() {
  if (auto* m = _viewModel()) m->ShowSettingsScreen();
}

void ProfileScreenView::OnChangePhotoButtonPressed() {
  if (auto* m = _viewModel()) m->ChangePhoto();
}

void ProfileScreenView::OnPlayerIconPressed() {
  auto* m = _viewModel();
  if (!m || !_playerProfile) return;
  // Without a real photo there is nothing to enlarge: the own avatar offers to change the photo
  // and another player's does nothing. Past this check the photo is known to exist and can be
  // dereferenced.
  if (_playerProfile->isPlayerWithDefaultPhoto() || !_playerProfile->photo()) {
    if (isMe()) m->ChangePhoto();
    return;
  }
  auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (ui) ui->TryOpenZoomAvatarDialog(_playerProfile->userId(), *_playerProfile->photo());
}

void ProfileScreenView::OnContactsButtonPressed() {
  if (auto* m = _viewModel()) m->ToggleContacts();
  // The title is worked out again after the toggle, so it has the right wording when the dropdown
  // is next opened.
  UpdateDropdownButtons();
  SetDropdownOpen(false);
}

void ProfileScreenView::OnUnsubscribePressed() {
  auto* m = _viewModel();
  if (!m || !m->isFollowersEnabled() || !_playerProfile) return;
  // Nothing on the screen changes until the callback runs. It then corrects the profile's flag by
  // hand, and the dropdown is rebuilt from that flag, which is why the flag comes first.
  m->DeleteSubscription(_playerProfile->userId(), _playerProfile->firstName(), [self = weak<ProfileScreenView>()] {
    auto* v = self.get();
    if (!v || !v->_playerProfile) return;
    if (auto info = v->_playerProfile->userSubscriptionInfo()) info->isUserInSubscribes = false;
    if (v->_subscriptionInfoView) v->_subscriptionInfoView->SetSubsBtnToDefaultState();
    v->UpdateDropdownButtons();
    v->SetDropdownOpen(false);
  });
}

void ProfileScreenView::OnComplainButtonPressed() {
  SetDropdownOpen(false);
  if (auto* m = _viewModel()) m->OpenComplainForm();
}

void ProfileScreenView::OnBlockUserButtonPressed() {
  SetDropdownOpen(false);
  if (auto* m = _viewModel()) m->BlockUser();
}

void ProfileScreenView::OnSubscribePressed() {
  auto* m = _viewModel();
  if (!m || !_subscriptionInfoView) return;
  auto self = weak<ProfileScreenView>();
  // StartCallbackRequest gets the button and two ways to finish, done and failed; each outcome of
  // SubscribeOnUser calls one of them.
  StartCallbackRequest(_subscriptionInfoView->subscribeButton(), [m, self](auto done, auto failed) {
    if (auto* v = self.get(); v && v->_subscriptionInfoView) v->_subscriptionInfoView->SetSubsBtnToLoadingState();
    m->SubscribeOnUser(
        [self, done] {
          // Called before the view is checked, so the request is finished even if the view has
          // gone in the meantime.
          done();
          auto* v = self.get();
          if (!v || !v->_playerProfile) return;
          // UpdateDropdownButtons reads this flag to offer the unsubscribe entry, so it is set
          // before that call.
          if (auto info = v->_playerProfile->userSubscriptionInfo()) info->isUserInSubscribes = true;
          if (v->_subscriptionInfoView) v->_subscriptionInfoView->SetSubsBtnToCompleteState();
          v->UpdateDropdownButtons();
        },
        [self, failed](const std::string& error) {
          failed(error);
          // A failed request puts the button back to its first state, so the player can try again.
          if (auto* v = self.get(); v && v->_subscriptionInfoView) v->_subscriptionInfoView->SetSubsBtnToDefaultState();
        });
  });
}

void ProfileScreenView::OnSendMessageButtonPressed() {
  if (auto* m = _viewModel()) m->OpenPersonalDialog();
}

void ProfileScreenView::OnUnlockMessageButtonPressed() {
  if (auto* m = _viewModel()) m->UnlockMessengerDialog();
}

void ProfileScreenView::OnPeekGuestsButtonPressed() {
  if (auto* m = _viewModel()) m->ShowPeekGuestsScreen();
}

void ProfileScreenView::OnWheelOfFortunePressed() {
  if (auto* m = _viewModel()) m->OpenWheelOfFortuneScreen();
}

void ProfileScreenView::OnVipSystemPressed() {
  if (auto* m = _viewModel()) m->GoToVipSystemScreen();
}

// Maps the ids 10, 20 and 30 to about, photo and facts, for the statistics as well as for the
// action. An unknown id such as 40 is reported as "40" and opens nothing. A new button needs an
// entry in both chains.
void ProfileScreenView::OnProfileCompletionButtonPressed(int32_t buttonId) {
  auto* m = _viewModel();
  if (!m) return;
  const char* name = buttonId == 10 ? "About" : buttonId == 20 ? "Photo" : buttonId == 30 ? "Facts" : nullptr;
  Statistic::Send("click_button", name ? std::string(name) : std::to_string(buttonId), "ProfileScreenView");
  if (buttonId == 10) m->OnEditAboutPressed();
  else if (buttonId == 20) m->ChangePhoto();
  else if (buttonId == 30) m->OnEditFactsPressed();
}

void ProfileScreenView::OnGoToPetsButtonPressed() {
  auto* m = _viewModel();
  if (!m || !_playerProfile) return;
  Statistic::Send("pets_screen_click", isMe() ? "my_location" : "other_location", "from_profile",
                  std::to_string(_playerProfile->userId()));
  m->ShowPetsScreen();
}

void ProfileScreenView::OnSendRobberButtonPressed() {
  if (auto* m = _viewModel(); m && _playerProfile) m->SendRobber(_playerProfile->userId());
}

void ProfileScreenView::OnAchievementsButtonPressed() {
  if (auto* m = _viewModel()) m->GoToAchievementsScreen();
}

void ProfileScreenView::OnAuthorizeButtonPressed() {
  if (auto* m = _viewModel()) m->LinkSocialAccount();
}

void ProfileScreenView::OnGoToUserSubscriptionsPressed() {
  if (auto* m = _viewModel()) m->ShowUserSubscriptionScreen();
}

void ProfileScreenView::OnOtherActionsButtonPressed() { SetDropdownOpen(true); }
void ProfileScreenView::OnHideDropdownPressed() { SetDropdownOpen(false); }

void ProfileScreenView::OnDefendersPressed() {
  if (auto* m = _viewModel()) m->OpenTopRelationshipUsersScreen();
}

void ProfileScreenView::OnLoveHousePressed() {
  if (auto* m = _viewModel()) m->OpenLoveHouseScreen();
}

void ProfileScreenView::OnWeddingProposalPressed() {
  if (auto* m = _viewModel()) m->OpenTargetWeddingScreen();
}

// Decides each relationship widget separately from one record. When the feature is off or the
// profile has no record, that pointer is null and every widget that depends on it is hidden; the
// geo widget at the end does not depend on it.
void ProfileScreenView::UpdateRelationshipWidgets() {
  auto* model = _viewModel();
  // Without the feature no relationship widget shows.
  auto relationship = _playerProfile && model && model->isRelationshipEnabled() ? _playerProfile->relationship() : nullptr;
  auto flirtation = relationship ? relationship->flirtation : nullptr;
  if (_flirtationWidget) {
    _flirtationWidget->SetActive(flirtation != nullptr);
    if (flirtation) {
      RelationsService* relations = model->relationsService();
      const int reward = relations ? relations->GetFlirtRewardLevel() : 0;
      auto progress = _playerProfile->datingGoalsProgress();
      const int level = progress ? progress->level : 0;
      const bool me = isMe();
      std::weak_ptr<UI::IScreenViewModel> weakModel = model->weak_from_this();
      // The stored callbacks lock the model when they are pressed and do nothing if it has gone.
      auto screen = [weakModel] { return std::static_pointer_cast<ProfileScreen>(weakModel.lock()); };
      _flirtationWidget->Initialize(
          flirtation, _playerProfile->gender(), me,
          [screen](int cost, std::function<void(bool)> answered) {
            if (auto s = screen()) s->AdmireTryStart(cost, std::move(answered));
          },
          [screen] {
            if (auto s = screen()) s->GetAdmirersTop();
          },
          [screen](std::shared_ptr<const ShortProfile> admirer) {
            if (auto s = screen()) s->ShowAnotherProfile(std::move(admirer), std::nullopt);
          },
          reward);
      // The first value needs a level that has reached the reward level, the second a level below
      // it, so they cannot both be true. With a reward level of 5, level 3 can set the second and
      // level 5 the first. Without a relations service the reward level is 0 and the second is
      // false.
      _flirtationWidget->SetAdmireButtonDisabled(flirtation->canAdmire && !me && level >= reward,
                                                 level < reward && relations && relations->IsWeddingRewardsEnabled());
    }
  }
  const auto flirtationInfo = Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
  // The config switch alone is not enough: there must also be an admirer to draw.
  const bool mini = flirtation && flirtation->admirer && flirtationInfo && flirtationInfo->flirtationInfo &&
                    flirtationInfo->flirtationInfo->isMiniWidgetInProfile;
  if (_flirtationMiniWidget) {
    _flirtationMiniWidget->SetActive(mini);
    if (mini) _flirtationMiniWidget->Initialize(flirtation->admirer);
  }
  auto self = weak<ProfileScreenView>();
  SetShown(_defendersCounterWidget->sceneObject(), relationship != nullptr);
  if (relationship)
    _defendersCounterWidget->Initialize(relationship->relationshipUsersCount, [self] {
      if (auto* v = self.get()) v->OnDefendersPressed();
    });
  SetShown(_loveHouseProfileWidget->sceneObject(), relationship && relationship->loveHouse);
  if (relationship && relationship->loveHouse)
    _loveHouseProfileWidget->Initialize(_playerProfile->userId(), *relationship->loveHouse, [self] {
      if (auto* v = self.get()) v->OnLoveHousePressed();
    });
  // A proposal is offered on another player's profile while weddings are open.
  const auto relations = Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
  const auto marriage = relations ? relations->marriageInfo : nullptr;
  // Both sides must agree: the pair's own wedding state and the global marriage config each have
  // to be 1, and weddings must be available.
  const bool proposal = !isMe() && relationship && relationship->weddingState == 1 && marriage && marriage->weddingAvailable &&
                        marriage->state == 1;
  SetShown(_weddingProposalWidget->sceneObject(), proposal);
  if (proposal)
    _weddingProposalWidget->Initialize([self] {
      if (auto* v = self.get()) v->OnWeddingProposalPressed();
    });
  auto group = _playerProfile ? _playerProfile->eventContestGeoGroup() : nullptr;
  const bool geo = model && model->isEventContestGeoEnabled() && group;
  if (_geoWidget) {
    _geoWidget->SetActive(geo);
    if (geo)
      _geoWidget->Init(*group, [self = weak<ProfileScreenView>()](uint32_t groupId) {
        auto* v = self.get();
        // The view and its model are both looked up at the time of the press, since either may
        // have gone by then.
        if (auto* m = v ? v->_viewModel() : nullptr) m->GoToEventContestGeoScreen(groupId);
      });
  }
}

// May return null when there is no widget; ShowHint then works with an empty rectangle.
engine::Component* ProfileScreenView::FlirtationHintAnchor() const {
  // The widget's own anchor: a plain object, so its first component stands for it.
  if (_flirtationWidget && _flirtationWidget->hintRt()) {
    const auto parts = _flirtationWidget->hintRt()->components();
    if (!parts.empty()) return parts.front();
  }
  return _flirtationWidget;
}

void ProfileScreenView::ShowAdmirerChangedHint() {
  ShowHint(FlirtationHintAnchor(), "ostrel_flirtation_admirer_changed|The caretaker has changed");
}

void ProfileScreenView::ShowWeddingAdviceHint() {
  if (!_playerProfile) return;
  const bool female = _playerProfile->gender() == Gender::Female;
  const std::string text = female ? Loc("ostrel_flirtation_hint_wedding_advice_female", "Propose to {name} so no one else can court her!")
                                  : Loc("ostrel_flirtation_hint_wedding_advice_male", "Propose to {name} so no one else can court him!");
  // The name goes in as plain text while the translated sentence is parsed as markup. The wording
  // follows the gender of the shown player.
  ShowHint(FlirtationHintAnchor(), WithName(text, _playerProfile->firstName()));
}

// ---- Room tutorial

engine::Routine ProfileScreenView::ProcessTutorialStep5() {
  ProfileTutorialPanel* panel = _tutorial;
  if (!panel) co_return;
  auto wait = std::make_shared<Merovint::Utils::WaitCallback>();
  auto self = weak<ProfileScreenView>();
  auto next = [wait] { wait->Continue(); };
  // Leaving the screen ends the step where it stands: the room tutorial goes on from the next
  // stage instead of waiting for cards nobody sees and playing the seat step again.
  _tutorialWait = wait;
  _tutorialLeft = false;
  // Runs alongside this routine and waits by itself for the card that Setup opens next.
  StartRoutine(TutorialEnableStatisticsInfo());
  panel->Setup(5, Loc("tutorial_step_5_3_caption", "Player profile"), Loc("tutorial_step_5_3_description", "profile"),
               panel->statsRectHint, Loc("tutorial_step_5_3_button_caption", "Next"), next);
  // The back button comes with the last card: until then the step leads only forward. (The
  // panel's parts are bound once it first shows.)
  if (panel->backButton) ProfileTutorialPanel::SetShown(panel->backButton->sceneObject(), false);
  ProfileTutorialPanel::SetShown(panel->backButtonHand, false);
  co_await engine::WaitFor(*wait);
  // The order matters: the view may have been destroyed while the routine slept, so the weak
  // pointer is checked before any member is read. Each later pause repeats this.
  if (!self.get() || _tutorialLeft) co_return;
  Statistic::SendTutorial("step_5_profile_statistics_next_button_clicked");
  ProfileTutorialPanel::SetShown(panel->statisticsInfoAnimator, false);
  ProfileTutorialPanel::SetShown(panel->giftsInfoAnimator, true);
  co_await engine::WaitSeconds(0.3);
  if (!self.get() || _tutorialLeft) co_return;
  // The first press has already completed this wait; without the reset the second card would be
  // passed at once.
  wait->Reset();
  panel->Setup(5, Loc("tutorial_step_5_4_caption", "Player profile"), Loc("tutorial_step_5_4_description", "gifts"),
               panel->giftsRectHint, Loc("tutorial_step_5_4_button_caption", "Next"), next);
  co_await engine::WaitFor(*wait);
  if (!self.get() || _tutorialLeft) co_return;
  // The last card has nothing to wait for. Emptying the member means that leaving through the back
  // button is no longer treated as an early exit.
  _tutorialWait.reset();
  Statistic::SendTutorial("step_5_profile_gifts_next_button_clicked");
  ProfileTutorialPanel::SetShown(panel->nextButtonHand, false);
  ProfileTutorialPanel::SetShown(panel->backButtonHand, true);
  // An empty caption and an empty callback: this card moves on through the back button, which
  // calls onBackPressed from OnInitialized.
  panel->Setup(5, Loc("tutorial_step_5_5_caption", "Player profile"), Loc("tutorial_step_5_5_description", "Press back"),
               panel->backButtonRectHint, "", {});
  if (panel->backButton) ProfileTutorialPanel::SetShown(panel->backButton->sceneObject(), true);
  ProfileTutorialPanel::SetShown(panel->statisticsInfoAnimator, false);
  ProfileTutorialPanel::SetShown(panel->giftsInfoAnimator, false);
}

// Switches the first explanation on and the gifts one off once the panel is visible, checking at
// the end of each frame. ProcessTutorialStep5 swaps the two for the second card.
engine::Routine ProfileScreenView::TutorialEnableStatisticsInfo() {
  ProfileTutorialPanel* panel = _tutorial;
  if (!panel) co_return;
  // The explanation comes in once the card is on screen, not while the screen still opens.
  while (!panel->isVisible()) co_await engine::WaitForFrameEnd();
  ProfileTutorialPanel::SetShown(panel->statisticsInfoAnimator, true);
  ProfileTutorialPanel::SetShown(panel->giftsInfoAnimator, false);
  ProfileTutorialPanel::SetShown(panel->nextButtonHand, true);
}

}  // namespace Vorl
