/*
 * Runs the lobby's logic: it opens other screens and dialogs, picks what the buttons show, and
 * follows the feature controllers while the lobby is shown. Controllers come from a collaborators
 * record that may be absent, so they are checked for null before use. RunShowing refreshes the
 * buttons, runs the dialog checks and then registers handlers; RunHiding undoes those
 * registrations. LobbyScreen has a separate pair, Follow and Unfollow, that keeps a small record
 * of player facts fresh. A sample parameter replaces those facts with fixed ones and turns their
 * live updates off.
 */
#include "ui/lobby/LobbyScreen.h"

#include "analytics/Statistic.h"
#include "ui/lobby/LobbyCollaborators.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/ToDController.h"
#include "net/records/OffersRecords.h"
#include "notifications/PopupsController.h"
#include "progress/events/EventContestController.h"
#include "progress/inventory/AlbumsController.h"
#include "progress/inventory/MagicBoxesController.h"
#include "progress/leagues/ClansService.h"
#include "progress/mentors/AchievementMedalsController.h"
#include "progress/mentors/FreeMentorsController.h"
#include "progress/mentors/MastersController.h"
#include "progress/mentors/MentorsService.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pass/WinStreakService.h"
#include "ui/framework/UserPresence.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/PayWallRestrictionController.h"
#include "shop/offers/SalesController.h"
#include "shop/offers/SalesSliderController.h"
#include "shop/offers/TripleOfferController.h"
#include "shop/offers/ValueOffersController.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/VipSystemController.h"
#include "social/relations/RelationsService.h"
#include "social/relations/RelationshipController.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/log/Logg.h"
#include "net/records/DatingRecords.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/SpyGameRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "ui/framework/RoomShowParameter.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Openers.h"
#include "dialogs/progress/EventGalleryDialog.h"
#include "ui/lobby/LobbyScreenView.h"
#include "dialogs/shop/MagicalVorlDialog.h"

namespace Vorl::UI {

VORL_SCREEN_RESOURCE(LobbyScreen, "LobbyScreen", LobbyScreenView)
VORL_GALLERY_SAMPLE(LobbyScreen, "player", [] {
  // The panels read the player state itself: a sample player beside the facts the model shows.
  auto* player = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
  // The player holds the same values as the facts returned below, 12'450 coins and level 7, so
  // panels reading either source agree.
  Profile& profile = player->profile();
  profile.firstName = "Alina";
  profile.leagueLevel = 7;
  profile.vorlesCount = 312;
  profile.giftsCount = 48;
  player->money().Replace(12'450);
  return std::any(LobbyScreen::Facts{"Alina", 12'450, 7, ""});
})

using namespace Vorl::Config;

namespace {
// Null when there is no facade; callers test for it, so a navigation call may send its statistic
// and still open nothing.
Openers* LobbyScreenFacade() { return Openers::hasInstance() ? Openers::instance() : nullptr; }
// The player is searched for on each call instead of being stored, so a replaced player is picked
// up; null when there is none.
PlayerStats* LobbyScreenPlayer() { return engine::Scene::FindFirstOfType<PlayerStats>(true); }
// 0 stands for no player.
uint64_t OwnUserId() {
  PlayerStats* player = LobbyScreenPlayer();
  return player ? player->profile().userId : 0;
}

}  // namespace

void LobbyScreenModel::OpenScreenNamed(const std::string& name, std::any parameter) {
  if (auto* ui = LobbyScreenFacade()) ui->ShowScreenNamed(name, std::move(parameter));
}
void LobbyScreenModel::OpenDialogNamed(const std::string& name, std::any parameter) {
  // Dialogs are resolved to a type first: a name without one logs a warning and never reaches the
  // facade, while OpenScreenNamed passes the bare name on.
  UiTypePtr type = UiTypes::FindByName(name);
  if (!type) {
    Logg::LogWarning("[LobbyScreen] The dialog " + name + " is not available in this build");
    return;
  }
  if (auto* ui = LobbyScreenFacade()) ui->ShowDialogImmediately(type, std::move(parameter), false, false);
}
namespace {
void OpenScreen(const std::string& name, std::any parameter = {}) { LobbyScreenModel::OpenScreenNamed(name, std::move(parameter)); }
void OpenDialog(const std::string& name, std::any parameter = {}) { LobbyScreenModel::OpenDialogNamed(name, std::move(parameter)); }
void Stat(const std::string& key, const std::string& val, const std::string& plc) { Statistic::Send(key, val, plc); }

// A module counts as on only with both its switch and its record; an enabled module without a
// record is treated as off.
bool ModuleOn(bool enabled, bool hasRecord) { return enabled && hasRecord; }
}  // namespace

// ---- Availability

// The record's controllers, none without a record (the gallery).
#define VORL_LOBBY_PART(field) (lobbyGame() ? lobbyGame()->field : nullptr)

bool LobbyScreenModel::IsRelationsLobbyButtonAvailable() const {
  auto* relations = VORL_LOBBY_PART(relationsService);
  return relations && relations->IsRelationsLobbyButtonShown();
}

bool LobbyScreenModel::IsRelationsWidgetAvailable() const {
  auto* relations = VORL_LOBBY_PART(relationsService);
  // The widget gives way to the lobby button, so at most one of the two relations entries is
  // available at a time.
  return relations && relations->IsAvailable() && !IsRelationsLobbyButtonAvailable();
}

bool LobbyScreenModel::IsMentorsLobbyButtonAvailable() const {
  auto* freeMentors = VORL_LOBBY_PART(freeMentorsController);
  return freeMentors && freeMentors->IsMentorButtonAllowed();
}

bool LobbyScreenModel::IsMentorsStatisticEnabled() const {
  auto* mentors = VORL_LOBBY_PART(mentorsService);
  return mentors && mentors->IsStatisticEnabled();
}

bool LobbyScreenModel::IsShowMentorHint() const {
  // The order of the checks matters: IsMentorsStatisticEnabled is true only with a mentors
  // service, so the last term can use the pointer without a check of its own.
  return IsMentorsLobbyButtonAvailable() && !_isMentorsHintWasShown && IsMentorsStatisticEnabled() &&
         VORL_LOBBY_PART(mentorsService)->initialNewWardsCount() > 0;
}

void LobbyScreenModel::SetMentorsHintShown() {
  // From here on IsShowMentorHint answers false for this model, so call this only when the hint is
  // really displayed.
  _isMentorsHintWasShown = true;
  Stat("hint_show", "lobby_mentor_hint", "");
}

bool LobbyScreenModel::IsTodIntroTutorialAvailable() const {
  auto config = GameConfig::ModuleConfig<ToDConfig>();
  // The record is tested before its field is read, since an enabled module may still come without
  // one.
  return GameConfig::ModuleEnabled<ToDConfig>() && config && config->isNeedShowIntro;
}

// ---- Navigation

void LobbyScreenModel::GoToDialogsList() { OpenScreen("DialogsScreen"); }

void LobbyScreenModel::GoToUserSubscriptionsScreen() {
  OpenScreen("UserSubscriptionsScreen", UserSubscriptionsScreenParameters{true, OwnUserId(), _placeStatistic});
}

void LobbyScreenModel::GoToContacts() {
  Stat("contacts_screen_click", "", _placeStatistic);
  OpenScreen("ContactsScreen");
}

void LobbyScreenModel::GoToGuests() {
  Statistic::Send("guests_screen_click");
  // Three outcomes: a super VIP gets the guests screen; otherwise the subscription check runs if
  // that module is on; failing that, the sale dialog opens. A missing player counts as not a super
  // VIP.
  PlayerStats* player = LobbyScreenPlayer();
  if (player && player->isSuperVip()) {
    OpenScreen("GuestsScreen");
  } else if (GameConfig::ModuleEnabled<VipSubscriptionConfig>()) {
    // The access check offers the subscription when the benefit is locked.
    constexpr int32_t accessGuestsShow = 27;
    if (auto* ui = LobbyScreenFacade()) ui->CheckVipSubscriptionAccess(accessGuestsShow);
  } else {
    OpenDialog("VipSalePointGuestDialog");
  }
}

void LobbyScreenModel::GoToWheelScreen() {
  Stat("wheel_screen_click", "", _placeStatistic);
  OpenScreen("WheelOfFortuneScreen");
}

void LobbyScreenModel::GoToLoveHouse() {
  Stat("love_house_screen_open", "me", _placeStatistic);
  OpenScreen("LoveHouseScreen");
}

void LobbyScreenModel::GoToWedding() { OpenScreen("WeddingScreen", WeddingScreenParameters{_placeStatistic}); }

void LobbyScreenModel::GoToMyProfile() {
  PlayerStats* player = LobbyScreenPlayer();
  if (!player) return;
  if (auto* ui = LobbyScreenFacade()) ui->OpenProfileScreen(player->sharedProfile());
}

void LobbyScreenModel::GoToInventoryScreen() {
  Stat("inventory_screen_click", "", _placeStatistic);
  OpenScreen("InventoryScreen");
}

void LobbyScreenModel::GoToVipScreen() {
  if (auto* ui = LobbyScreenFacade()) ui->ShowVipScreen("fromMetaWidget", "");
}

void LobbyScreenModel::GoToAlbumsScreen() { OpenScreen("AlbumScreen", std::string("from_meta_widget")); }

void LobbyScreenModel::GoToFreeMentorsScreen() {
  // Two screens serve the mentors; the first is chosen only while the mentors service exists and
  // reports its statistic enabled.
  OpenScreen(IsMentorsStatisticEnabled() ? "MentorsScreen" : "FreeMentorsScreen");
}

void LobbyScreenModel::GoToMastersScreen() {
  Stat("masters_quest_button_pressed", "lobbyButton", "");
  OpenScreen("MastersInfoScreen");
}

void LobbyScreenModel::GoToRelationsScreen() {
  if (auto* ui = LobbyScreenFacade()) ui->OpenRelationsScreen("from_lobby");
}

void LobbyScreenModel::ShowSettingsScreen() {
  Stat("profile_settings_click", "", _placeStatistic);
  OpenScreen("ProfileSettingsScreen");
}

void LobbyScreenModel::GoToClanSearchScreen() {
  if (auto* ui = LobbyScreenFacade()) ui->TryOpenClanSearchScreen(_placeStatistic);
}

void LobbyScreenModel::GoToRatingsScreen() {
  Stat("rating_screen_opened", "", "from_meta");
  OpenScreen("RatingsScreen");
}

void LobbyScreenModel::GoToHallOfFameScreen() {
  Stat("league_screen_click", "", "from_meta_hall_of_fame");
  OpenScreen("LeaguesScreen", LeaguesScreenParameters{1});
}

void LobbyScreenModel::GoToPets(const std::string& place) {
  Stat("pets_screen_click", "my_location", place);
  OpenScreen("PetsScreen");
}

void LobbyScreenModel::GoToCoinsShop(const std::string& fromPlace) {
  // The bank never opens before the store can sell.
  auto* payments = VORL_LOBBY_PART(mobilePayments);
  // An absent payments controller is handled like one that is not initialized yet.
  if (payments && payments->isInitialized()) OpenDialog("BankDialog", fromPlace);
  else OpenDialog("IapsNotInitializedDialog");
}

void LobbyScreenModel::GoToVipSystemScreen(const std::string& placeFrom) {
  auto* vipSystem = VORL_LOBBY_PART(vipSystemController);
  // Checked first because the statistic below reads the level from the controller; a switched-off
  // system records no click.
  if (!vipSystem || !vipSystem->isEnabled()) return;
  Stat("vip_system_screen_click", std::to_string(vipSystem->currentLevelNumber()), placeFrom);
  OpenScreen("VipSystemScreen");
}

void LobbyScreenModel::GoToClanScreen(const std::string& placeFrom) {
  Stat("clan_screen_click", "", placeFrom);
  OpenScreen("ClanScreen");
}

void LobbyScreenModel::ShowMagicBoxDialog(const std::string& place, bool needUpdateTime) {
  auto* boxes = lobbyGame() ? lobbyGame()->magicBoxesController : nullptr;
  if (!boxes || !boxes->isBoxesAvailable()) return;
  // An empty place falls back to the lobby's own statistic place.
  boxes->ShowMagicBoxesDialog(place.empty() ? std::string(_placeStatistic) : place, needUpdateTime, false);
}

void LobbyScreenModel::OpenTasksList(std::any buttonCanvas) {
  constexpr int32_t kTabNone = 10;
  if (auto* ui = LobbyScreenFacade()) ui->ShowTaskListDialog(std::move(buttonCanvas), _placeStatistic, kTabNone, 1);
}

void LobbyScreenModel::SendToDTutorialCompleted(int hintType) {
  if (auto* tod = VORL_LOBBY_PART(toDController)) tod->SendTutorialCompleted(hintType);
}

void LobbyScreenModel::GoToRoom(bool bottleVoiceRoom, RoomPlayTypeEnum roomPlayType) {
  auto* payWall = VORL_LOBBY_PART(payWallRestrictionController);
  // The restriction is asked before anything else; when it answers true no room opens, whatever
  // its type.
  if (payWall && payWall->TryToShowRoomRestrictionPopup()) return;
  auto* ui = LobbyScreenFacade();
  // Only the truth-or-dare room without voice goes by way of the intro check. With voice on, or
  // with the intro switched off, it opens like the other rooms below.
  if (roomPlayType == RoomPlayTypeEnum::todRoom && !bottleVoiceRoom && IsTodIntroTutorialAvailable()) {
    if (ui) ui->CheckTodIntroDialogOrOpenRoom(_placeStatistic);
    return;
  }
  Room::RoomShowParameter parameter;
  parameter.isVoiceRoom = bottleVoiceRoom;
  parameter.roomPlayType = roomPlayType;
  if (ui) ui->OpenRoomScreen(parameter, _placeStatistic, "");
}

// ---- Show and hide

void LobbyScreenModel::RunShowing() {
  // A show refreshes the buttons, runs the dialog checks and then registers the event handlers.
  // Callbacks fetch the view again instead of using this pointer, because they can run after this
  // method has returned.
  IScreenLobbyView* view = lobbyView();
  if (view) view->UpdateMessengerButton();
  auto* masters = VORL_LOBBY_PART(mastersController);
  // No count (no controller or no task list) differs from a count of 0: the button gets 0 in both
  // cases, but changes are followed further down only if there was a count.
  const auto mastersTasks = masters ? masters->dailyTaskCount() : std::nullopt;
  if (view) view->UpdateMastersButton(mastersTasks.value_or(0));
  CheckAlbumsBtn();
  if (view) {
    view->UpdateAlbumsButtonCounter();
    view->UpdateContactsButtonCounter();
  }
  if (auto* ui = LobbyScreenFacade()) ui->CheckTroublesDialog();
  if (auto* freeMentors = VORL_LOBBY_PART(freeMentorsController)) freeMentors->CheckInviteDialog();
  if (auto* presence = VORL_LOBBY_PART(userPresenceController)) presence->CheckShowWhyLeaveRoomDialog();
  // At most one of the two user-info tutorials is checked. With the spy game on it is the spy one;
  // otherwise it is truth-or-dare, unless the dating module is enabled.
  const bool spyGame = ModuleOn(GameConfig::ModuleEnabled<SpyGameConfig>(), GameConfig::ModuleConfig<SpyGameConfig>() != nullptr);
  auto* tod = VORL_LOBBY_PART(toDController);
  if (tod && !GameConfig::ModuleEnabled<DatingAppModuleConfig>() && !spyGame)
    tod->CheckUserInfoTutorial("LobbyScreen", [this] { CheckTodIntroAndProfileUpdate(); });
  auto* spy = VORL_LOBBY_PART(spyController);
  if (spy && spyGame)
    spy->CheckUserInfoTutorial("LobbyScreen", [this] {
      if (auto* v = lobbyView()) v->UpdateProfilePanel();
    });
  auto* popups = VORL_LOBBY_PART(popupsController);
  // The pass promo and the value offer are checked here only while the popups controller is absent
  // or disabled; without a collaborators record both are skipped.
  if (lobbyGame() && !(popups && popups->enabled())) {
    if (auto* pass = VORL_LOBBY_PART(vorlPassController)) pass->CheckPromoDialog();
    if (auto* offers = VORL_LOBBY_PART(valueOffersController)) offers->CheckAndShowActiveOfferDialog("auto");
  }

  // Registrations of this show; a hide removes each, so a hidden lobby hears nothing.
  RunHiding();
  // RunHiding has just dropped the registrations of an earlier show, so two shows in a row do not
  // make the handlers run twice. This listener needs no collaborators, so it is added before the
  // check for them.
  Network::BackendEventDispatch::AddEventsListener<Network::Events::ChangeWidget>(
      Network::BackendEventDispatch::Listener<Network::Events::ChangeWidget>(this, &LobbyScreenModel::OnChangeWidgetReceived));
  _widgetChangeListening = true;
  const LobbyCollaborators* game = lobbyGame();
  if (!game) return;
  // Must be set before the first Follow or Observe: each copies it into its undo step to learn
  // whether the controllers still exist.
  _gameLife = game->lifetime;
  // Turns a view method into a handler. The view is looked up when the event fires, so an event
  // that finds no view is ignored.
  auto onView = [this](void (IScreenLobbyView::*update)()) {
    return [this, update] {
      if (auto* v = lobbyView()) (v->*update)();
    };
  };
  if (auto* albums = game->albumsController) {
    Follow(albums->onCollectedCollectionsUpdated, onView(&IScreenLobbyView::UpdateAlbumsButtonCounter));
    Follow(albums->onDisabled, [this] { DisableAlbums(); });
    // onInitialized gets two handlers, one for the button's availability and one for its counter.
    Follow(albums->onInitialized, [this] { CheckAlbumsBtn(); });
    Follow(albums->onInitialized, onView(&IScreenLobbyView::UpdateAlbumsButtonCounter));
  }
  if (auto* vipSystem = game->vipSystemController)
    Follow(vipSystem->onLevelUpdated, onView(&IScreenLobbyView::UpdateVipSystemBadgePanel));
  if (auto* clans = game->clansService) {
    // The event's second argument is not used; TryUpdateClanButton drops ids other than the
    // player's own.
    Follow(clans->onUserLeftClan, [this](const uint64_t& userId, const bool&) { TryUpdateClanButton(static_cast<int64_t>(userId)); });
    Follow(clans->onUserJoinReceived, [this](const std::shared_ptr<ShortProfile>& profile) {
      if (profile) TryUpdateClanButton(static_cast<int64_t>(profile->userId));
    });
  }
  if (auto* pass = game->vorlPassController) {
    // Shared by both pass events; the reported value is dropped because the view's update takes no
    // argument.
    auto updateWidget = [this](const int32_t&) {
      if (auto* v = lobbyView()) v->UpdateVorlPassWidget();
    };
    Follow(pass->onPointsChange, updateWidget);
    Follow(pass->onLevelChange, updateWidget);
  }
  if (auto* medals = game->achievementMedalsController)
    Follow(medals->onSlotsUpdated, onView(&IScreenLobbyView::UpdateAchievementMedalsPanel));
  if (auto* relationship = game->relationshipController)
    Follow(relationship->onWeddingStateChanged, [this](const int32_t& state) {
      if (auto* v = lobbyView()) v->UpdateWeddingButton(static_cast<WeddingState>(state));
    });
  if (auto* relations = game->relationsService) {
    Observe(relations->newRelationsCount, [this](const int& count) { UpdateRelationsCount(count); });
    Observe(relations->vorlesToUnlockAmount, [this](const int& amount) { UpdateRelationButtonState(amount); });
  }
  if (auto* mentors = game->mentorsService)
    Observe(mentors->newWardsAmount, [this](const int& amount) { UpdateMentorsButton(amount); });
  // A count exists only if the masters controller does, so the pointer needs no check here.
  if (mastersTasks)
    Follow(masters->onQuestsCountChanged, [this](const int& count) {
      if (auto* v = lobbyView()) v->UpdateMastersButton(count);
    });
}

// Adds a handler and stores the step that removes exactly that registration. The event is captured
// by reference and not owned, so it must live as long as the lifetime token; once the token has
// expired, the step leaves the event alone instead of touching a destroyed one.
template <class... A, class F>
void LobbyScreenModel::Follow(Utils::Event<A...>& event, F handler) {
  const uint64_t id = event.Add(typename Utils::Event<A...>::Handler(std::move(handler)));
  _subscriptions.push_back([&event, id, life = _gameLife] {
    if (!life.expired()) event.RemoveRegistration(id);
  });
}

// The counterpart of Follow for observable values: the undo step keeps the subscription object
// itself and disposes it, under the same lifetime condition.
void LobbyScreenModel::Observe(const RX::ReadOnlyReactiveProperty<int>& value, std::function<void(const int&)> handler) {
  auto subscription = value.Subscribe(typename RX::ReadOnlyReactiveProperty<int>::ChangeHandler(std::move(handler)));
  _subscriptions.push_back([subscription, life = _gameLife] {
    if (subscription && !life.expired()) subscription->Dispose();
  });
}

void LobbyScreenModel::RunHiding() {
  // Repeated calls do nothing more, as the flag is then off and the list empty; RunShowing and the
  // destructor rely on that. The listener is rebuilt from the same object and method so that it
  // matches the one added.
  if (_widgetChangeListening)
    Network::BackendEventDispatch::RemoveListener<Network::Events::ChangeWidget>(
        Network::BackendEventDispatch::Listener<Network::Events::ChangeWidget>(this, &LobbyScreenModel::OnChangeWidgetReceived));
  _widgetChangeListening = false;
  // The list is moved out and cleared before any step runs, so a step that leads back here finds
  // an empty list, not one being walked.
  auto subscriptions = std::move(_subscriptions);
  _subscriptions.clear();
  for (auto& undo : subscriptions)
    if (undo) undo();
}

void LobbyScreenModel::OnChangeWidgetReceived(const Network::Events::ChangeWidget& data) {
  if (auto* view = lobbyView()) view->ChangeBottomWidget(data.widgetType);
}

void LobbyScreenModel::DisableAlbums() {
  if (auto* v = lobbyView()) v->UpdateAlbumsButton(false, false);
}

void LobbyScreenModel::CheckAlbumsBtn() {
  const std::string stored = engine::Preferences::GetString("albumsControlSum", "");
  // The albums record of the options is not read yet, so no album counts as new.
  const std::optional<std::string> controlSum;
  const bool isNew = controlSum && *controlSum != stored;
  auto* albums = VORL_LOBBY_PART(albumsController);
  if (auto* view = lobbyView()) view->UpdateAlbumsButton(albums && albums->isEnabled(), isNew);
}

void LobbyScreenModel::TryUpdateClanButton(int64_t userId) {
  // Ids arrive through a signed cast; casting back restores the same 64 bits, so even ids above
  // the signed range compare equal. News about other users is dropped.
  if (static_cast<uint64_t>(userId) != OwnUserId()) return;
  if (auto* view = lobbyView()) view->UpdateClanButton();
}

void LobbyScreenModel::UpdateRelationsCount(int count) {
  // The count belongs to the lobby button, so it is ignored while that button is not available.
  if (!IsRelationsLobbyButtonAvailable()) return;
  if (auto* view = lobbyView()) view->UpdateRelationsCount(count);
}

void LobbyScreenModel::UpdateRelationButtonState(int amountToUnlock) {
  auto* relations = VORL_LOBBY_PART(relationsService);
  // Both conditions must hold: with the disabled flag set, an amount of 3 disables the button and
  // 0 enables it again; without the flag it stays enabled at any amount.
  const bool disabled = amountToUnlock >= 1 && relations && relations->IsRelationsButtonDisabled();
  if (auto* view = lobbyView()) view->UpdateRelationsButtonState(disabled);
}

void LobbyScreenModel::UpdateMentorsButton(int amount) {
  if (!IsMentorsStatisticEnabled()) return;
  if (auto* view = lobbyView()) view->UpdateWardsButton(amount);
}

void LobbyScreenModel::CheckTodIntroAndProfileUpdate() {
  // This is the callback handed to the truth-or-dare tutorial check; the spy one refreshes only
  // the profile panel.
  if (auto* ui = LobbyScreenFacade()) ui->CheckTodIntroDialogOrOpenRoom("auto");
  if (auto* view = lobbyView()) view->UpdateProfilePanel();
}

// ---- The main lobby

LobbyScreen::~LobbyScreen() {
  // The handlers capture this object, so both kinds of registration, player changes and controller
  // events, must be removed before it goes.
  Unfollow();
  RunHiding();
}

LobbyScreen::Facts LobbyScreen::ReadPlayer() {
  Facts facts;
  PlayerStats* player = LobbyScreenPlayer();
  if (!player) return facts;
  const Profile& profile = player->profile();
  facts.name = profile.PlainShortName(0);
  facts.coins = player->money().value();
  facts.level = profile.leagueLevel;
  // x200 is preferred and x100 is the fallback when it is empty; without a photo record the
  // address keeps its default.
  if (profile.photo) facts.photoUrl = profile.photo->x200.empty() ? profile.photo->x100 : profile.photo->x200;
  return facts;
}

void LobbyScreen::Follow() {
  PlayerStats* player = LobbyScreenPlayer();
  // A nonzero profile id means both subscriptions are in place, so repeated calls add nothing.
  // Profile and money changes lead to the same full refresh.
  if (!player || _profileSubscription) return;
  _profileSubscription = player->onProfileChanged.Add([this](ProfileReadOnly*) { Refresh(); });
  _moneySubscription = player->money().onChanged.Add([this](const uint64_t&) { Refresh(); });
}

void LobbyScreen::Unfollow() {
  PlayerStats* player = LobbyScreenPlayer();
  if (player && _profileSubscription) {
    player->onProfileChanged.RemoveRegistration(_profileSubscription);
    player->money().onChanged.RemoveRegistration(_moneySubscription);
  }
  // Reset even when the player is gone, otherwise the guard in Follow would refuse to subscribe to
  // the next one.
  _profileSubscription = _moneySubscription = 0;
}

void LobbyScreen::Refresh() {
  // Everything is read again whatever changed, so name, coins, level and photo come from the same
  // moment.
  _facts = ReadPlayer();
  if (auto* view = _view()) view->Fill();
}

engine::Routine LobbyScreen::OnShowing(ProgressStatePtr state, std::any parameter) {
  // Live facts are read before the base routine starts, so they are ready for the view. A sample
  // keeps its fixed facts and follows no player.
  if (!_sample) {
    _facts = ReadPlayer();
    Follow();
  }
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
}

void LobbyScreen::OnParameter(const Facts& sample) {
  // Live subscriptions go first: a later change of money or profile would call Refresh and
  // overwrite the sample with the real player's facts.
  Unfollow();
  _facts = sample;
  _sample = true;
}

bool LobbyScreen::OnLobbyShowing() {
  // The view is shown before this routine: it takes the facts read here.
  if (auto* view = _view()) view->Fill();
  return !_sample;
}

engine::Routine LobbyScreen::OnHiding(ProgressStatePtr state) {
  Openers* ui = LobbyScreenFacade();
  if (ui) ui->HideGiftAndCollectionsShop();
  // Unsubscribed before waiting on the base routine, so a change of money during the hide no
  // longer refills the view.
  Unfollow();
  co_await AScreenWith::OnHiding(std::move(state));
}

void LobbyScreen::ShowEventContestDialog() {
  if (auto* contest = VORL_LOBBY_PART(eventContestController)) contest->ShowEventContestDialog("from_meta_slider_banner");
}

void LobbyScreen::ShowWinStreakDialog(const std::string& plc) {
  if (auto* streak = VORL_LOBBY_PART(winStreakService)) streak->TryShowWinStreakDialog(plc);
}

void LobbyScreen::ShowEventGallery(const std::string& plc) {
  OpenDialog("EventGalleryDialog", FeatureDialogs::EventGalleryDialog::ShowParameters{plc});
}

void LobbyScreen::ShowLeaguePass(const std::string& place) {
  // The league pass dialog belongs to the magic boxes controller, so without that controller
  // nothing opens.
  if (auto* boxes = lobbyGame() ? lobbyGame()->magicBoxesController : nullptr) boxes->ShowLeaguePassDialog(place);
}

void LobbyScreen::GoToTripleOffer(const std::string& place) {
  if (auto* offer = VORL_LOBBY_PART(tripleOfferController)) offer->CheckAndShowOfferDialog(place);
}

void LobbyScreen::ShowGiftsAndCollectionsShopForUsers(const std::string& placeFrom) {
  auto* ui = LobbyScreenFacade();
  if (!ui) return;
  auto* view = _view();
  // The player comes from the collaborators record here, not from the scene search used for the
  // facts; without a record no shop opens.
  PlayerStats* stats = lobbyGame() ? lobbyGame()->playerStats : nullptr;
  if (!stats) return;
  // The lobby's own picture: gifts for the player himself.
  ui->ShowGiftAndCollectionsShop(stats->sharedProfile(), view ? view->playerIcon() : nullptr, placeFrom, false, nullptr, nullptr);
}

void LobbyScreen::GoToLeagueScreen(const std::string& placeFrom) {
  Stat("league_screen_click", "", placeFrom);
  OpenScreen("LeaguesScreen");
}

void LobbyScreen::GoToContestScreen(const std::string& placeFrom) {
  Stat("contest_screen_click", "", placeFrom);
  OpenScreen("ContestScreen");
}

void LobbyScreen::ShowMagicVorlPromo() {
  auto* sales = VORL_LOBBY_PART(salesController);
  // The sale must be active at the time of the call, so a banner left over from an ended sale
  // opens nothing.
  if (sales && sales->magicVorl.isActive) OpenDialog("MagicalVorlDialog", std::string(_placeStatistic));
}

void LobbyScreen::GoToVipScreen(const std::string& place) {
  if (auto* ui = LobbyScreenFacade()) ui->ShowVipScreen(place, "");
}

void LobbyScreen::GoToVorlPass(const std::string& placeFrom, bool fromSlider) {
  // Fire and forget: a failure is the backend client's own report and changes nothing here.
  if (fromSlider) Dialogs::SendWithoutCallbacks(Network::VorlPassMetaSliderClicked{});
  OpenScreen("VorlPassScreen", placeFrom);
}

void LobbyScreen::GoToSpeakersRoomSelection() { OpenScreen("SpeakersRoomSelectionScreen", std::string(_placeStatistic)); }

void LobbyScreen::ShowRewardedAds() {
  const LobbyCollaborators* game = lobbyGame();
  if (!game || !game->advertising || !game->gameConfig) return;
  const auto& points = game->gameConfig->adPoints;
  // The ad is shown only if the configuration lists a point named meta_slider; for an empty list
  // none_of is true and the method ends here.
  if (std::none_of(points.begin(), points.end(), [](const AdPoint& p) { return p.point == "meta_slider"; })) return;
  game->advertising->ShowRewarded("meta_slider");
}

void LobbyScreen::OnSaleSlideScroll(int tab) {
  auto* slider = VORL_LOBBY_PART(salesSliderController);
  // The conditional makes a temporary, and the const reference keeps it alive until the method
  // ends.
  const auto& config = slider ? slider->saleSlidesConfig : nullptr;
  // The sign is tested before the cast, since -1 as an unsigned index would become huge. With 3
  // sales, tabs 0 to 2 are reported and 3 is not.
  if (!config || tab < 0 || static_cast<size_t>(tab) >= config->sales.size()) return;
  Stat("meta_sale_sliding", config->sales[static_cast<size_t>(tab)].type, "");
}

void LobbyScreen::ShowRelationsSummary() {
  if (auto* relations = VORL_LOBBY_PART(relationsService)) relations->ShowRelationsSummary();
}

#undef VORL_LOBBY_PART

}  // namespace Vorl::UI
