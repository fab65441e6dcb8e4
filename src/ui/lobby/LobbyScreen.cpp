#include "ui/lobby/LobbyScreen.h"

#include "analytics/Statistic.h"
#include "core/reactive/FunctionalTask.h"
#include "analytics/Logg.h"
#include "data/config/DatingRecords.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/SpyGameRecords.h"
#include "data/config/TruthOrDareRecords.h"
#include "data/config/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "room/screen/RoomShowParameter.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/VorlUI.h"
#include "ui/framework/VorlUILinks.h"
#include "ui/lobby/LobbyLinks.h"
#include "ui/lobby/LobbyScreenView.h"

namespace Vorl::UI {

VORL_SCREEN_RESOURCE(LobbyScreen, "LobbyScreen", LobbyScreenView)
VORL_GALLERY_SAMPLE(LobbyScreen, "player", [] {
  // The panels read the player state itself: a sample player beside the facts the model shows.
  auto* player = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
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
LobbyLinks& L() { return LobbyLinks::Get(); }
VorlUILinks& UL() { return VorlUILinks::Get(); }
VorlUI* LobbyScreenFacade() { return VorlUI::hasInstance() ? VorlUI::instance() : nullptr; }
PlayerStats* LobbyScreenPlayer() { return engine::Scene::FindFirstOfType<PlayerStats>(true); }
uint64_t OwnUserId() {
  PlayerStats* player = LobbyScreenPlayer();
  return player ? player->profile().userId : 0;
}

}  // namespace

void LobbyScreenModel::OpenScreenNamed(const std::string& name, std::any parameter) {
  if (L().openScreen) L().openScreen(name, std::move(parameter));
  else if (auto* ui = LobbyScreenFacade()) ui->ShowScreenNamed(name, std::move(parameter));
}
void LobbyScreenModel::OpenDialogNamed(const std::string& name, std::any parameter) {
  if (L().openDialog) {
    L().openDialog(name, std::move(parameter));
    return;
  }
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

bool ModuleOn(bool enabled, bool hasRecord) { return enabled && hasRecord; }
}  // namespace

// ---- Availability

bool LobbyScreenModel::IsRelationsLobbyButtonAvailable() const { return LobbyLinks::Ask(L().relationsLobbyButtonShown); }

bool LobbyScreenModel::IsRelationsWidgetAvailable() const {
  return LobbyLinks::Ask(L().relationsServiceAvailable) && !IsRelationsLobbyButtonAvailable();
}

bool LobbyScreenModel::IsMentorsLobbyButtonAvailable() const { return LobbyLinks::Ask(L().freeMentorsButtonAllowed); }

bool LobbyScreenModel::IsShowMentorHint() const {
  return IsMentorsLobbyButtonAvailable() && !_isMentorsHintWasShown && VorlUILinks::Ask(UL().mentorsStatisticEnabled) &&
         LobbyLinks::Ask(L().mentorsInitialNewWards) > 0;
}

void LobbyScreenModel::SetMentorsHintShown() {
  _isMentorsHintWasShown = true;
  Stat("hint_show", "lobby_mentor_hint", "");
}

bool LobbyScreenModel::IsTodIntroTutorialAvailable() const {
  auto config = GameConfig::ModuleConfig<ToDConfig>();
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
  if (auto* ui = LobbyScreenFacade()) ui->OpenProfileScreen(std::any(static_cast<const Profile*>(&player->profile())), player->profile().userId);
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
  OpenScreen(VorlUILinks::Ask(UL().mentorsStatisticEnabled) ? "MentorsScreen" : "FreeMentorsScreen");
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
  if (LobbyLinks::Ask(L().purchasesInitialized)) OpenDialog("BankDialog", fromPlace);
  else OpenDialog("IapsNotInitializedDialog");
}

void LobbyScreenModel::GoToVipSystemScreen(const std::string& placeFrom) {
  const auto level = LobbyLinks::Ask(L().vipSystemLevel);
  if (!level) return;
  Stat("vip_system_screen_click", std::to_string(*level), placeFrom);
  OpenScreen("VipSystemScreen");
}

void LobbyScreenModel::GoToClanScreen(const std::string& placeFrom) {
  Stat("clan_screen_click", "", placeFrom);
  OpenScreen("ClanScreen");
}

void LobbyScreenModel::ShowMagicBoxDialog(const std::string& place, bool needUpdateTime) {
  if (!LobbyLinks::Ask(L().magicBoxesAvailable)) return;
  LobbyLinks::Do(L().showMagicBoxDialog, place.empty() ? std::string(_placeStatistic) : place, needUpdateTime);
}

void LobbyScreenModel::OpenTasksList(std::any buttonCanvas) {
  constexpr int32_t kTabNone = 10;
  if (auto* ui = LobbyScreenFacade()) ui->ShowTaskListDialog(std::move(buttonCanvas), _placeStatistic, kTabNone, 1);
}

void LobbyScreenModel::SendToDTutorialCompleted(int hintType) { LobbyLinks::Do(L().sendToDTutorialCompleted, hintType); }

void LobbyScreenModel::GoToRoom(bool bottleVoiceRoom, RoomPlayTypeEnum roomPlayType) {
  if (LobbyLinks::Ask(L().payWallShowsRoomRestriction)) return;
  auto* ui = LobbyScreenFacade();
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
  IScreenLobbyView* view = lobbyView();
  if (view) view->UpdateMessengerButton();
  const auto mastersTasks = LobbyLinks::Ask(L().mastersTaskCount);
  if (view) view->UpdateMastersButton(mastersTasks.value_or(0));
  CheckAlbumsBtn();
  if (view) {
    view->UpdateAlbumsButtonCounter();
    view->UpdateContactsButtonCounter();
  }
  if (auto* ui = LobbyScreenFacade()) ui->CheckTroublesDialog();
  LobbyLinks::Do(L().freeMentorsInviteCheck);
  LobbyLinks::Do(L().userPresenceCheck);
  const bool spyGame = ModuleOn(GameConfig::ModuleEnabled<SpyGameConfig>(), GameConfig::ModuleConfig<SpyGameConfig>() != nullptr);
  if (!GameConfig::ModuleEnabled<DatingAppModuleConfig>() && !spyGame)
    LobbyLinks::Do(L().todTutorialCheck, std::string("LobbyScreen"), std::function<void()>([this] { CheckTodIntroAndProfileUpdate(); }));
  if (spyGame)
    LobbyLinks::Do(L().spyTutorialCheck, std::string("LobbyScreen"), std::function<void()>([this] {
      if (auto* v = lobbyView()) v->UpdateProfilePanel();
    }));
  if (!LobbyLinks::Ask(L().popupsControllerEnabled)) {
    LobbyLinks::Do(L().vorlPassPromoCheck);
    LobbyLinks::Do(L().valueOffersCheckAndShow, std::string("auto"));
  }

  // Registrations of this show; a hide removes each, so a hidden lobby hears nothing.
  RunHiding();
  Network::BackendEventDispatch::AddEventsListener<Network::Events::ChangeWidget>(
      Network::BackendEventDispatch::Listener<Network::Events::ChangeWidget>(this, &LobbyScreenModel::OnChangeWidgetReceived));
  _widgetChangeListening = true;
  auto follow = [this](const LobbyLinks::Watch& watch, std::function<void(int64_t)> handler) {
    if (!watch) return;
    if (auto undo = watch(std::move(handler))) _subscriptions.push_back(std::move(undo));
  };
  auto onView = [this](void (IScreenLobbyView::*update)()) {
    return [this, update](int64_t) {
      if (auto* v = lobbyView()) (v->*update)();
    };
  };
  follow(L().onAlbumsCollectionsUpdated, onView(&IScreenLobbyView::UpdateAlbumsButtonCounter));
  follow(L().onAlbumsDisabled, [this](int64_t) { DisableAlbums(); });
  follow(L().onAlbumsInitialized, [this](int64_t) { CheckAlbumsBtn(); });
  follow(L().onAlbumsInitialized, onView(&IScreenLobbyView::UpdateAlbumsButtonCounter));
  follow(L().onVipSystemLevelUpdated, onView(&IScreenLobbyView::UpdateVipSystemBadgePanel));
  follow(L().onClanUserLeft, [this](int64_t userId) { TryUpdateClanButton(userId); });
  follow(L().onClanUserJoined, [this](int64_t userId) { TryUpdateClanButton(userId); });
  follow(L().onVorlPassPointsChanged, onView(&IScreenLobbyView::UpdateVorlPassWidget));
  follow(L().onVorlPassLevelChanged, onView(&IScreenLobbyView::UpdateVorlPassWidget));
  follow(L().onMedalsSlotsUpdated, onView(&IScreenLobbyView::UpdateAchievementMedalsPanel));
  follow(L().onWeddingStateChanged, [this](int64_t state) {
    if (auto* v = lobbyView()) v->UpdateWeddingButton(static_cast<WeddingState>(state));
  });
  follow(L().newRelationsCount, [this](int64_t count) { UpdateRelationsCount(static_cast<int>(count)); });
  follow(L().vorlesToUnlockAmount, [this](int64_t amount) { UpdateRelationButtonState(static_cast<int>(amount)); });
  follow(L().newWardsAmount, [this](int64_t amount) { UpdateMentorsButton(static_cast<int>(amount)); });
  if (mastersTasks)
    follow(L().onMastersQuestsCountChanged, [this](int64_t count) {
      if (auto* v = lobbyView()) v->UpdateMastersButton(static_cast<int>(count));
    });
}

void LobbyScreenModel::RunHiding() {
  if (_widgetChangeListening)
    Network::BackendEventDispatch::RemoveListener<Network::Events::ChangeWidget>(
        Network::BackendEventDispatch::Listener<Network::Events::ChangeWidget>(this, &LobbyScreenModel::OnChangeWidgetReceived));
  _widgetChangeListening = false;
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
  const auto controlSum = LobbyLinks::Ask(L().albumsControlSum);
  const bool isNew = controlSum && *controlSum != stored;
  if (auto* view = lobbyView()) view->UpdateAlbumsButton(LobbyLinks::Ask(L().albumsControllerEnabled), isNew);
}

void LobbyScreenModel::TryUpdateClanButton(int64_t userId) {
  if (static_cast<uint64_t>(userId) != OwnUserId()) return;
  if (auto* view = lobbyView()) view->UpdateClanButton();
}

void LobbyScreenModel::UpdateRelationsCount(int count) {
  if (!IsRelationsLobbyButtonAvailable()) return;
  if (auto* view = lobbyView()) view->UpdateRelationsCount(count);
}

void LobbyScreenModel::UpdateRelationButtonState(int amountToUnlock) {
  const bool disabled = amountToUnlock >= 1 && LobbyLinks::Ask(L().relationsButtonDisabledFlag);
  if (auto* view = lobbyView()) view->UpdateRelationsButtonState(disabled);
}

void LobbyScreenModel::UpdateMentorsButton(int amount) {
  if (!VorlUILinks::Ask(UL().mentorsStatisticEnabled)) return;
  if (auto* view = lobbyView()) view->UpdateWardsButton(amount);
}

void LobbyScreenModel::CheckTodIntroAndProfileUpdate() {
  if (auto* ui = LobbyScreenFacade()) ui->CheckTodIntroDialogOrOpenRoom("auto");
  if (auto* view = lobbyView()) view->UpdateProfilePanel();
}

// ---- The main lobby

LobbyScreen::~LobbyScreen() {
  Unfollow();
  RunHiding();
}

LobbyScreen::Facts LobbyScreen::ReadPlayer() {
  Facts facts;
  PlayerStats* player = LobbyScreenPlayer();
  if (!player) return facts;
  const Profile& profile = player->profile();
  facts.name = profile.firstName;
  facts.coins = player->money().value();
  facts.level = profile.leagueLevel;
  if (profile.photo) facts.photoUrl = profile.photo->x200.empty() ? profile.photo->x100 : profile.photo->x200;
  return facts;
}

void LobbyScreen::Follow() {
  PlayerStats* player = LobbyScreenPlayer();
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
  _profileSubscription = _moneySubscription = 0;
}

void LobbyScreen::Refresh() {
  _facts = ReadPlayer();
  if (auto* view = _view()) view->Fill();
}

engine::Routine LobbyScreen::OnShowing(ProgressStatePtr state, std::any parameter) {
  if (const auto* sample = std::any_cast<Facts>(&parameter)) {
    _facts = *sample;
    _sample = true;
  } else {
    _facts = ReadPlayer();
    Follow();
  }
  // The view is shown before this routine: it takes the facts read here.
  if (auto* view = _view()) view->Fill();
  if (_sample) {
    if (state) state->Complete();
    co_return;
  }
  co_await LobbyScreenBase<LobbyScreenView>::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine LobbyScreen::OnHiding(ProgressStatePtr state) {
  VorlUI* ui = LobbyScreenFacade();
  if (ui) ui->HideGiftAndCollectionsShop();
  Unfollow();
  co_await LobbyScreenBase<LobbyScreenView>::OnHiding(std::move(state));
}

void LobbyScreen::ShowEventContestDialog() { LobbyLinks::Do(L().eventContestDialog, std::string("from_meta_slider_banner")); }

void LobbyScreen::ShowWinStreakDialog(const std::string& plc) { LobbyLinks::Do(L().winStreakTryShow, plc); }

void LobbyScreen::ShowEventGallery(const std::string& plc) { OpenDialog("EventGalleryDialog", EventGalleryDialogParameters{plc}); }

void LobbyScreen::ShowLeaguePass(const std::string& place) { LobbyLinks::Do(L().leaguePassDialog, place); }

void LobbyScreen::GoToTripleOffer(const std::string& place) { LobbyLinks::Do(L().tripleOfferCheckAndShow, place); }

void LobbyScreen::ShowGiftsAndCollectionsShopForUsers(const std::string& placeFrom) {
  auto* ui = LobbyScreenFacade();
  if (!ui) return;
  auto* view = _view();
  ui->ShowGiftAndCollectionsShop(std::any(view ? view->playerIcon() : nullptr), std::any(), placeFrom, false, nullptr, nullptr);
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
  if (LobbyLinks::Ask(L().magicVorlSaleActive)) OpenDialog("MagicalVorlDialog", std::string(_placeStatistic));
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
  if (!LobbyLinks::Ask(L().hasAdPoint, std::string("meta_slider"))) return;
  LobbyLinks::Do(L().showRewardedVideo, std::string("meta_slider"));
}

void LobbyScreen::OnSaleSlideScroll(int tab) {
  const auto slides = LobbyLinks::Ask(L().saleSlideTypes);
  if (tab < 0 || static_cast<size_t>(tab) >= slides.size()) return;
  Stat("meta_sale_sliding", slides[static_cast<size_t>(tab)], "");
}

void LobbyScreen::ShowRelationsSummary() { LobbyLinks::Do(L().showRelationsSummary); }

// ---- Links

LobbyLinks& LobbyLinks::Get() {
  static LobbyLinks links;
  return links;
}

void LobbyLinks::Reset() { Get() = LobbyLinks{}; }

}  // namespace Vorl::UI
