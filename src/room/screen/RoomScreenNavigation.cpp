// Where the room's buttons lead: screens and dialogs of other features, opened from the table
// while the player keeps the seat.
#include "progress/inventory/AlbumsController.h"
#include <algorithm>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "data/config/GameConfig.h"
#include "games/dating/DatingRoutesController.h"
#include "progress/inventory/MagicBoxesController.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/game/IRoomController.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/PlayerSlot.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "shop/offers/SalesController.h"
#include "ui/framework/Openers.h"
#include "net/records/CompetitionRecords.h"
#include "progress/leagues/HallOfFameController.h"
#include "progress/leagues/LeaguesScreen.h"
#include "room/game/tutorial/TutorialRoomController.h"
#include "shop/offers/Advertising.h"
#include "social/profile/ProfileSettingsScreen.h"
#include "ui/dialogs/account/LinkDialogs.h"
#include "dialogs/shop/MagicalVorlDialog.h"

namespace Vorl::Room {

namespace {
// Turns presses at the table into calls on UI::Openers or on a controller taken from app(); either
// may be missing, and the press then opens nothing. The gift shop ways share a path:
// SeatedProfileOf trades an icon for the profile its seat holds, the shop opens with the callback
// from SentHandler, and that callback brings the sent gifts back through OnGiftsSent to the
// current room controller. After an opening, GiftsAndCollectionsShop::Current() is asked again
// wherever the open shop still needs adjusting. Several handlers send their statistic before
// looking for the facade, so a press can be counted although nothing opened.
UI::Openers* NavigationFacade() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// The dialog is looked up by name at run time, so a misspelt name still compiles and shows itself
// only through the warning below. A missing facade takes the same branch, so the warning can also
// mean that Openers has no instance.
void ShowDialogNamed(const char* name, std::any parameter) {
  UI::Openers* ui = NavigationFacade();
  UI::UiTypePtr type = UI::UiTypes::FindByName(name);
  if (!ui || !type) {
    Logg::LogWarning(std::string("[RoomScreen] The dialog ") + name + " is not available in this build");
    return;
  }
  ui->ShowDialogImmediately(type, std::move(parameter), false, false);
}

// The task list's tab that opens on no particular tab, and its first page.
constexpr int32_t kTaskTabNone = 10;
}  // namespace

void RoomScreen::OpenTasksList(engine::SceneObject* buttonCanvas) {
  // The std::any holds a raw engine::SceneObject pointer: it has to be read back as exactly that
  // type, and it does not keep the canvas alive. A null canvas still makes a filled std::any, one
  // that holds a null pointer.
  if (UI::Openers* ui = NavigationFacade()) ui->ShowTaskListDialog(std::any(buttonCanvas), STAT_FROM_ROOM, kTaskTabNone, 1);
}

void RoomScreen::ShowGiftsAndCollectionsShopForMultipleUsers() {
  Statistic::Send("room_multigift_click");
  UI::Openers* ui = NavigationFacade();
  if (!ui) return;
  // This reaches just a shop that exists before the call below; on a first opening Current() is
  // null and the step is skipped.
  if (const auto shop = GiftsAndCollectionsShop::Current()) shop->UseMultipleGiftsPosition();
  ui->ShowGiftAndCollectionsShopMultiple(true, SentHandler(), nullptr);
  // Current() is asked again because the shop may have come into being with the call above; a
  // pointer kept from before it could be null.
  if (const auto shop = GiftsAndCollectionsShop::Current()) shop->SetEnableCloseBack(true);
}

// The callback is handed to the shop and may be called after this screen is gone. It therefore
// carries a weak reference to _life beside the raw this and tests it first; news that comes too
// late is dropped.
GiftsSentCallback RoomScreen::SentHandler() {
  std::weak_ptr<char> life = _life;
  return [this, life](uint64_t userId, const std::vector<GiftPack>& gifts) {
    if (!life.expired()) OnGiftsSent(userId, gifts);
  };
}

// The icon supplies just the user id; the profile returned is the one the room state holds for
// that seat, shared with it. Null comes back for a missing icon, an icon without a profile, no
// room, or a user who has no seat now, and the callers below take null as a reason to open
// nothing.
std::shared_ptr<Profile> RoomScreen::SeatedProfileOf(const Widgets::PlayerIcon* icon) const {
  RoomState* room = roomState();
  if (!icon || !icon->profile() || !room) return nullptr;
  const std::shared_ptr<Player> player = room->FindUserPlayer(icon->profile()->userId());
  return player ? player->profile : nullptr;
}

void RoomScreen::ShowGiftsAndCollectionsShopForUser(Widgets::PlayerIcon* icon, const std::string& placeFrom,
                                                    const std::string& category) {
  UI::Openers* ui = NavigationFacade();
  // OnGiftPopupPressed sets _shopPlaceOverride while it shows the card, so a shop the card opens
  // in that time reports "fromNotification" instead of the card's own place. With no override,
  // placeFrom goes through unchanged. The other shop methods here pass placeFrom directly and do
  // not look at the override.
  if (const auto profile = SeatedProfileOf(icon); profile && ui)
    ui->ShowGiftAndCollectionsShop(profile, icon, _shopPlaceOverride.value_or(placeFrom), true, SentHandler(), nullptr, category);
}

// Serves a player shown without a seat, for whom SeatedProfileOf would find nothing. It needs the
// full profile behind the read-only view; when full() gives null the shop stays closed.
void RoomScreen::ShowGiftsAndCollectionsShopForUserNoRoom(Widgets::PlayerIcon* icon, const std::string& placeFrom,
                                                          const PlayerReadOnly& player) {
  UI::Openers* ui = NavigationFacade();
  const ProfileReadOnly* shown = player.profile();
  const Profile* profile = shown ? shown->full() : nullptr;
  if (!icon || !profile || !ui) return;
  // The shop's own copy: the player is nobody's seat, and nothing else holds the profile.
  ui->ShowGiftAndCollectionsShop(std::make_shared<Profile>(*profile), icon, placeFrom, true, SentHandler(), nullptr);
}

void RoomScreen::ShowGiftsAndCollectionsShopFreeGifts(Widgets::PlayerIcon* icon, const std::vector<uint32_t>& freeGifts,
                                                      const std::string& placeFrom) {
  UI::Openers* ui = NavigationFacade();
  if (const auto profile = SeatedProfileOf(icon); profile && ui)
    ui->ShowGiftAndCollectionsShop(profile, icon, freeGifts, CustomShortShop::Free, placeFrom, true, SentHandler(), nullptr);
}

void RoomScreen::ShowGiftsAndCollectionsShopLeague(Widgets::PlayerIcon* icon, const std::string& placeFrom) {
  UI::Openers* ui = NavigationFacade();
  // The gift list goes in empty, so the CongratsLeague kind is what tells the shop which short
  // form is wanted.
  if (const auto profile = SeatedProfileOf(icon); profile && ui)
    ui->ShowGiftAndCollectionsShop(profile, icon, {}, CustomShortShop::CongratsLeague, placeFrom, true, SentHandler(), nullptr);
}

void RoomScreen::ShowGiftsAndCollectionsShopDsShortShopGifts(Widgets::PlayerIcon* icon, const std::string& placeFrom) {
  UI::Openers* ui = NavigationFacade();
  const auto profile = SeatedProfileOf(icon);
  if (!profile || !ui) return;
  const RoomCollaborators* g = app();
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  std::vector<uint32_t> gifts;
  // The list stays empty when dating routes are switched off or their controller is missing. The
  // shop still opens then, with the DatingSim kind and no gifts named.
  if (config && config->datingRoutesEnabled() && g && g->datingRoutesController) gifts = g->datingRoutesController->GetGiftDsShortShopConfig();
  ui->ShowGiftAndCollectionsShop(profile, icon, gifts, CustomShortShop::DatingSim, placeFrom, true, SentHandler(), nullptr);
}

void RoomScreen::OnGiftsSent(uint64_t userId, const std::vector<GiftPack>& gifts) {
  // Gifts may be reported when no room controller is set; the news then ends here.
  if (IRoomController* controller = _currentRoomController) controller->OnGiftsSent(userId, gifts);
}

void RoomScreen::GoToMagicVorlDialog(const std::string& fromPlace) {
  const RoomCollaborators* g = app();
  // The offer is tested at the press, not when the button was drawn, so a button left over from an
  // ended offer opens nothing.
  if (!g || !g->salesController || !g->salesController->magicVorl.isActive) return;
  ShowDialogNamed("MagicalVorlDialog", std::any(fromPlace));
}

void RoomScreen::GoToMagicboxDialog(const std::string& fromPlace) {
  const RoomCollaborators* g = app();
  if (!g || !g->magicBoxesController || !g->magicBoxesController->isBoxesAvailable()) return;
  g->magicBoxesController->ShowMagicBoxesDialog(fromPlace, false, false);
}

void RoomScreen::ShowLeaguepass(const std::string& place) {
  if (const RoomCollaborators* g = app(); g && g->magicBoxesController) g->magicBoxesController->ShowLeaguePassDialog(place);
}

// The std::string is spelled out because std::any keeps the exact type it is given: a bare literal
// would be stored as const char* and could not be read back as a string.
void RoomScreen::ShowStickersBoostersDialog() { ShowDialogNamed("StickersBoostersDialog", std::any(std::string("room"))); }

void RoomScreen::ShowOffersBlockDialog() { ShowDialogNamed("OffersBlockDialog", std::any(std::string(STAT_FROM_ROOM))); }

void RoomScreen::GoToAlbums() {
  if (UI::Openers* ui = NavigationFacade()) ui->ShowScreenNamed("AlbumScreen", std::any(std::string("from_room_widget")));
}

// Seconds, with 0 also standing for a missing albums controller, so a caller cannot tell that case
// from time that has run out.
int64_t RoomScreen::albumsRemainingTime() const {
  const RoomCollaborators* g = app();
  return g && g->albumsController ? g->albumsController->remainingSeconds() : 0;
}

void RoomScreen::GoToDialogs(const std::string& placeFrom) {
  if (UI::Openers* ui = NavigationFacade()) ui->ShowScreenNamed("DialogsScreen", std::any(placeFrom));
}

void RoomScreen::GoToVipScreen(const std::string& place) {
  if (UI::Openers* ui = NavigationFacade()) ui->ShowVipScreen(place, "");
}

void RoomScreen::OpenVipPromoDialog(const std::string& place) {
  if (UI::Openers* ui = NavigationFacade()) ui->CheckVipPromoDialog(place);
}

void RoomScreen::OpenVipFeatureDialog(int32_t benefitType) {
  if (UI::Openers* ui = NavigationFacade()) ui->CheckVipSubscriptionAccess(benefitType);
}

void RoomScreen::GoToVorlPass(const std::string& placeFrom) {
  if (UI::Openers* ui = NavigationFacade()) ui->OpenVorlPassScreen(placeFrom);
}

bool RoomScreen::IsVorlPassActiveInDatingRoutes() const {
  const RoomCollaborators* g = app();
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // True is the answer whenever dating routes have no say: no config, no routes config, the
  // feature off or no controller. Only a present controller with the feature on can answer false.
  // The config pointer is tested before anything is read through it.
  if (!config || !config->datingRoutesConfig() || !config->datingRoutesEnabled() || !g || !g->datingRoutesController) return true;
  return g->datingRoutesController->CheckVorlPassInDatingRoutesActive();
}

void RoomScreen::GoToVipSystem(int badgeType, const std::string& place) {
  Statistic::Send("vip_system_screen_click", std::to_string(badgeType), place);
  // Badge types count from one here and the screen's argument from zero: badge 3 asks for 2, badge
  // 1 for 0. Badge 0 would give -1 and is held at 0. The statistic above keeps the badge type as
  // it came.
  if (UI::Openers* ui = NavigationFacade()) ui->ShowVipSystemScreen(std::max(0, badgeType - 1));
}

void RoomScreen::OnVipSystemMsgClicked() {
  if (UI::Openers* ui = NavigationFacade()) ui->ShowVipSystemScreen();
}

void RoomScreen::GoToTutorialSettings() {
  Statistic::Send("profile_settings_click", "", "fromRoomTutorial");
  if (UI::Openers* ui = NavigationFacade())
    ui->ShowScreenNamedWithProgress("ProfileSettingsScreen", std::any(ProfileSettingsScreenParameters{true, std::nullopt}));
}

// Both completion marks are set before the screen is asked for, so they are made even when the
// facade is missing. Nothing here remembers an earlier visit: the controller is told again at each
// call.
void RoomScreen::GoToHallOfFame() {
  if (const RoomCollaborators* g = app(); g && g->hallOfFameController) g->hallOfFameController->SendTutorialComplete("room");
  if (GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr)
    if (auto hallOfFame = config->hallOfFameConfig(); hallOfFame && hallOfFame->tutorial) hallOfFame->tutorial->SetRoomShowComplete();
  if (UI::Openers* ui = NavigationFacade())
    ui->ShowScreenNamed("LeaguesScreen", std::any(LeaguesScreenParameter(LeaguesScreenShowParameters{0, 1})));
}

void RoomScreen::GoToDatingRoutes(const std::string& placeFrom) {
  if (UI::Openers* ui = NavigationFacade()) ui->ShowScreenNamed("DatingRoutesScreen", std::any(placeFrom));
}

void RoomScreen::OpenAuthDialog() {
  RoomState* room = roomState();
  const RoomCollaborators* g = app();
  // Outside the tutorial room the button neither opens the dialog nor counts a press, as the
  // statistic needs the controller's current step.
  if (!room || !room->isTutorial || !g || !g->tutorialRoomController) return;
  // The step is sent as its enum's number, so reordering the enum's values would change what the
  // statistic means.
  Statistic::Send("md_auth_open", std::to_string(static_cast<int>(g->tutorialRoomController->currentStep())), "tutorial");
  if (UI::Openers* ui = NavigationFacade()) ui->ShowDialogImmediately<UI::Dialogs::LinkSocnetDialog>();
}

void RoomScreen::ShowVideoAds() {
  if (const RoomCollaborators* g = app(); g && g->advertising) g->advertising->ShowRewarded("room_ribbon");
}

// Settings without openCollection open the shop for several receivers with the given gift list.
// With it, the first fitting seat is searched, the player's own or another's according to isSelf,
// and its shop opens on the collections tab.
void RoomScreen::OpenShopByParameters(const RoomShopSettings* settings) {
  UI::Openers* ui = NavigationFacade();
  if (!settings || !ui) return;
  if (!settings->openCollection) {
    // No sent callback is given, so gifts sent from this shop do not come back through
    // OnGiftsSent, unlike those of ShowGiftsAndCollectionsShopForMultipleUsers.
    ui->ShowGiftAndCollectionsShopMultiple(true, nullptr, nullptr, settings->targetUi,
                                           std::vector<int>(settings->giftList.begin(), settings->giftList.end()));
    if (const auto shop = GiftsAndCollectionsShop::Current()) shop->SetEnableCloseBack(true);
    return;
  }
  RoomScreenView* view = _view();
  PlayerStats* stats = playerStats();
  if (!view || !stats) return;
  const uint64_t own = stats->profile().userId;
  for (PlayerSlot* slot : view->playerSlots()) {
    Widgets::PlayerIcon* icon = slot ? slot->icon() : nullptr;
    // A seat is passed over when "is it mine" differs from what is asked. With own id 7 and isSelf
    // false, seat 7 gives true against false and is skipped, while seat 9 gives false against
    // false and is taken. Empty seats are passed over first, as their icon has no profile to
    // compare.
    if (!icon || !icon->profile() || (icon->profile()->userId() == own) != settings->isSelf) continue;
    ShowGiftsAndCollectionsShopForUser(icon, "fromDailyTask", "");
    // The call above looks the seat up again and may open nothing, so the shop is tested before it
    // is set up.
    if (const auto shop = GiftsAndCollectionsShop::Current()) {
      shop->SetEnableCloseBack(true);
      shop->SetCollectionsTabVisible();
    }
    // The search ends at the first fitting seat; without this the shop would be opened again for
    // each further one.
    return;
  }
}

}  // namespace Vorl::Room
