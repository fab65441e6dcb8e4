// The actions a player starts from a profile: navigation, following, contacts, complaint, block,
// photos and the editors of the own profile.

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "auth/accounts/AuthorizationController.h"
#include "auth/providers/SocialNetwork.h"
#include "social/SocialCollaborators.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/images/PhotoUtils.h"
#include "data/config/GameConfig.h"
#include "net/records/ProfileConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "data/player/ModerationController.h"
#include "ui/framework/LobbyContracts.h"
#include "ui/framework/GiftShopTypes.h"
#include "data/player/IRoomPresence.h"
#include "ui/framework/TutorialRoomViews.h"
#include "social/messages/DialogLockedService.h"
#include "social/messages/PersonalDialogScreen.h"
#include "social/profile/AboutService.h"
#include "social/profile/FactsService.h"
#include "social/profile/GuestsScreen.h"
#include "social/profile/screen/ProfileScreen.h"
#include "dialogs/social/SocialDialogs.h"
#include "net/records/UserProfileRecords.h"
#include "net/records/VipRecords.h"
#include "social/profile/screen/ProfileScreenView.h"
#include "social/profile/widgets/PhotoAlbumsScreen.h"
#include "social/relations/UserSubscriptionsController.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/dialogs/common/SupportDialogs.h"
#include "shop/payments/VipSystemController.h"
#include "ui/framework/SettingsErrorType.h"
#include "ui/framework/Openers.h"
#include "net/records/EventContestRecords.h"
#include "net/records/ModuleRecords.h"
#include "social/relations/RelationshipController.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using UI::Dialogs::Loc;

namespace {
// Carries out what the player starts from a profile, and answers the view's questions about which
// features are on. Actions on the shown player begin by checking that _profile is loaded; services
// come from the collaborators behind _links and screens open through Openers, and each of these
// may be absent, in which case the action ends quietly or reports failure. Work that finishes
// later, after a dialog, a file picker or a server answer, checks the _life token or locks a weak
// pointer before it touches the model. A photo change runs from ChangePhoto through
// ChangePhotoImpl to a picture source; a gallery picture then goes through SendPhoto to
// UpdatePhotoTask, which reads the own profile again.
UI::Openers* ActionsUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }
// Copies the short part of the profile into an object of its own, so a screen that was handed the
// card keeps it unchanged when _profile is replaced by another load.
std::shared_ptr<ShortProfile> CardOf(const Profile& profile) { return std::make_shared<ShortProfile>(profile); }
}  // namespace

// ---- What the view reads

bool ProfileScreen::isAchievementsEnabled() const {
  // Both the switch and the medals record are needed: with the feature on but its record not
  // present, the answer is still no, so the view does not offer medals without their settings.
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config && config->achievementMedalsEnabled() && config->achievementMedalsConfig();
}
bool ProfileScreen::isEventContestGeoEnabled() const {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // The record is taken only while the contest is enabled. A null contest then covers three cases
  // at once: no configuration, the contest switched off, and no record.
  auto contest = config && config->eventContestEnabled() ? config->eventContestConfig() : nullptr;
  return contest && contest->geo;
}
bool ProfileScreen::isRelationshipEnabled() const {
  // Like the checks below, this answers false when the collaborators or the controller are absent,
  // so the view can ask at any time without knowing how far the game has been set up.
  return SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->relationshipController && SocialCollaborators::Of(_links)->relationshipController->enabled();
}
bool ProfileScreen::isGenAvatarsEnabled() const {
  auto record = GameConfig::ModuleConfig<Config::UserProfileConfig>();
  return record && record->IsGeneratedAvatarsEnabled();
}
RelationsService* ProfileScreen::relationsService() const { return SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->relationsService : nullptr; }
std::shared_ptr<UserSubscriptionInfo> ProfileScreen::ownSubscriptionInfo() const {
  const auto* c = SocialCollaborators::Of(_links);
  // Null means there is no controller or it holds no counts yet, so callers must test the result
  // before reading it.
  return c && c->userSubscriptionsController ? c->userSubscriptionsController->subscriptionInfo() : nullptr;
}
bool ProfileScreen::isFollowersEnabled() const {
  return SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->userSubscriptionsController && SocialCollaborators::Of(_links)->userSubscriptionsController->enabled();
}
bool ProfileScreen::isAboutEnabled() const { return SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->aboutService && SocialCollaborators::Of(_links)->aboutService->IsEnabled(); }
bool ProfileScreen::isFactsEnabled() const { return SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->factsService && SocialCollaborators::Of(_links)->factsService->IsEnabled(); }
bool ProfileScreen::isMessagesLockActive() const {
  return SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->dialogLockedService && SocialCollaborators::Of(_links)->dialogLockedService->isActive();
}
bool ProfileScreen::isRoomTutorial() const {
  return SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->tutorialRoomController && SocialCollaborators::Of(_links)->tutorialRoomController->isTutorial();
}

void ProfileScreen::ShowErrors(int32_t errorType) const {
  if (auto* ui = ActionsUi()) ui->ShowAccordingError(errorType);
}

// ---- Navigation

void ProfileScreen::ShowSettingsScreen() {
  // The click is counted before the opener is looked up, so it is recorded even when no screen can
  // be opened.
  Statistic::Send("profile_settings_click", "", FROM_PLACE);
  if (auto* ui = ActionsUi()) ui->ShowScreenNamedWithProgress("ProfileSettingsScreen", {});
}

void ProfileScreen::OpenPersonalDialog() {
  // Here the checks come before the statistic, so a chat click is counted only when there is a
  // player to write to and a manager to open the screen.
  if (!_profile || !SocialCollaborators::Of(_links) || !SocialCollaborators::Of(_links)->uiManager) return;
  Statistic::Send("personal_chat_click", "", FROM_PLACE);
  SocialCollaborators::Of(_links)->uiManager->ShowScreen<PersonalDialogScreen>(PersonalDialogScreen::ScreenParams{CardOf(*_profile), false, ""});
}

void ProfileScreen::OpenComplainForm() {
  if (!_profile) return;
  Statistic::Send("profile_complain_click", "", FROM_PLACE);
  if (auto* ui = ActionsUi()) ui->ShowScreenNamed("ComplainScreen", CardOf(*_profile));
}

void ProfileScreen::ShowPeekGuestsScreen() {
  if (!_profile) return;
  Statistic::Send("click_button", "peek_guests", "", std::to_string(_profile->userId));
  if (auto* ui = ActionsUi()) ui->ShowScreenNamed("PeekGuestsScreen", PeekGuestsScreen::ShowParameters{CardOf(*_profile)});
}

void ProfileScreen::ShowUserSubscriptionScreen() {
  if (!_profile) return;
  // The shown player's followers, not the own list.
  if (auto* ui = ActionsUi())
    ui->ShowScreenNamed("UserSubscriptionsScreen", UI::UserSubscriptionsScreenParameters{false, _profile->userId, FROM_PLACE});
}

void ProfileScreen::GoToVipSystemScreen() {
  if (!_profile) return;
  // The screen receives the level id less one, while the statistic keeps the id itself: for id 3
  // the screen opens with 2 and "3" is sent.
  if (auto* ui = ActionsUi()) ui->ShowVipSystemScreen(_profile->vipSystemLevelId - 1);
  Statistic::Send("vip_system_screen_click", std::to_string(_profile->vipSystemLevelId), FROM_PLACE);
}

void ProfileScreen::OpenWheelOfFortuneScreen() {
  Statistic::Send("wheel_screen_click", "", FROM_PLACE);
  if (auto* ui = ActionsUi()) ui->ShowScreenNamed("WheelOfFortuneScreen", {});
}

void ProfileScreen::UnlockMessengerDialog() {
  // The locked dialog gets a card of the shown player, so nothing happens until a profile has been
  // loaded.
  if (_profile && SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->dialogLockedService) SocialCollaborators::Of(_links)->dialogLockedService->TryShowLockedDialog(CardOf(*_profile));
}

// ---- Following

void ProfileScreen::SubscribeOnUser(std::function<void()> onCompleted, std::function<void(const std::string&)> onFailed) {
  // Without a loaded profile neither callback is called. Past this point the request is tied to
  // the id read here, so walking on to another profile does not change who is followed.
  if (!_profile) return;
  const uint64_t userId = _profile->userId;
  Statistic::Send("user_subscriptions_button_click", "subscribe", FROM_PLACE, std::to_string(userId));
  UserSubscriptionsController* followers = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->userSubscriptionsController : nullptr;
  if (!followers) {
    // A missing controller is reported through onFailed before this method returns, so the caller
    // must be ready to hear of the failure while still inside its own call.
    if (onFailed) onFailed("followers are not available");
    return;
  }
  followers->AddUserSubscription(userId, std::move(onCompleted), std::move(onFailed), "ProfileScreen");
}

// Only asks: the subscription is deleted from the confirm callback, never directly from here. One
// confirmed removal sends two statistics, "unsubscribe" for the click and
// "unsubscribe_warning_yes" for the answer. onCompleted belongs to the delete request alone, so a
// caller hears nothing when the player declines or the request fails.
void ProfileScreen::DeleteSubscription(uint64_t userId, const std::string& userName, std::function<void()> onCompleted) {
  Statistic::Send("user_subscriptions_button_click", "unsubscribe", FROM_PLACE, std::to_string(userId));
  auto* ui = ActionsUi();
  if (!ui) return;
  // The callback captures this pointer, the id and onCompleted but not the model, because the
  // warning can be answered after the profile screen is gone.
  const SocialCollaborators* game = SocialCollaborators::Of(_links);
  ui->ShowSubscriptionDeleteWarning(
      userName,
      [game, userId, onCompleted] {
        // The controller is looked up again at the moment of the answer, as it may not be there
        // any more. The statistic below is sent either way, since it records the player's choice
        // and not the result.
        if (game && game->userSubscriptionsController)
          game->userSubscriptionsController->DeleteUserSubscription(userId, onCompleted, [](const std::string& error) {
            // A failed removal is only logged; the caller still sees the subscription as it was,
            // because onCompleted is not called.
            Logg::LogError("Failed to delete subscription error: " + error);
          });
        Statistic::Send("user_subscriptions_button_click", "unsubscribe_warning_yes", "");
      },
      [] { Statistic::Send("user_subscriptions_button_click", "unsubscribe_warning_no", ""); }, "");
}

// ---- Contacts and black list

void ProfileScreen::ToggleContacts() {
  // Without this check an unloaded contacts list could make a player who is already a contact look
  // like a new one, and the toggle would add instead of delete.
  if (!_profile || !hasContactsList()) return;
  if (IsInContacts(_profile->userId)) DeleteFromContacts(*_profile);
  else AddToContacts(*_profile);
}

void ProfileScreen::AddToContacts(const Profile& profile) {
  // The list is handed a separate copy of the full profile, so it does not share the object shown
  // on the screen.
  if (PlayerStats* stats = playerStats()) stats->contacts().AddContact(Profile(profile));
  Statistic::Send("profile_add_contact_click");
}

void ProfileScreen::DeleteFromContacts(const Profile& profile) {
  if (PlayerStats* stats = playerStats()) stats->contacts().DeleteContact(profile.userId);
}

// Opens the confirmation and blocks nobody by itself; AddToBlackList does that once the player
// agrees. The three statistics share one id and differ in the last value: the click, the yes and
// the no.
void ProfileScreen::BlockUser() {
  if (!_profile || !SocialCollaborators::Of(_links) || !SocialCollaborators::Of(_links)->uiManager) return;
  // The id is kept as a string for the callbacks, so both of them can report the player without
  // reading the model.
  const std::string id = std::to_string(_profile->userId);
  Statistic::Send("profile_user_block", id, FROM_PLACE, "click_to_block");
  UI::Dialogs::MessageConfirmationDialogData data;
  data.title = Loc("ostrel_block_user_dialog_title", "Are you sure you want to block the player?");
  data.description = Loc("ostrel_block_user_dialog_description_with_unblock",
                         "In this case, you will not see his personal data, as well as his messages in the chat. You can "
                         "unblock a player in the app settings.");
  data.buttonTextYes = Loc("add_to_blacklist", "Block");
  data.buttonTextNo = Loc("ostrel_cancel", "Сancel");
  data.hideAnyway = true;
  data.colorYesButton = engine::Color::FromBytes(245, 52, 98, 255);
  data.colorNoButton = engine::Color::FromBytes(140, 225, 30, 255);
  std::weak_ptr<char> life = _life;
  // The statistic uses only captured values and is sent in any case. AddToBlackList reads members,
  // so it runs only while _life shows that the model still exists; capturing this alone would
  // leave a dangling pointer once the screen is destroyed.
  data.onButtonYesPressed = [this, life, id] {
    Statistic::Send("profile_user_block", id, FROM_PLACE, "click_yes_confirmation_dialog");
    if (!life.expired()) AddToBlackList();
  };
  data.onButtonNoPressed = [id] { Statistic::Send("profile_user_block", id, FROM_PLACE, "click_no_confirmation_dialog"); };
  SocialCollaborators::Of(_links)->uiManager->ShowDialogOnce<UI::Dialogs::MessageConfirmationDialog>(std::move(data));
}

void ProfileScreen::AddToBlackList() {
  PlayerStats* stats = playerStats();
  // Checked again although BlockUser has checked the profile, because time passes between opening
  // the confirmation and the answer.
  if (!_profile || !stats) return;
  stats->blackList().AddToBlackList(_profile->userId, FROM_PLACE);
  // Asks for the local chat to be cleared in addition to the block itself, which concerns the
  // list.
  stats->blackList().SetLocalChatClear(true);
  // Comes last, after the final use of _profile here: where the player goes from the blocked
  // profile is decided by the history logic, not by this method.
  CheckPreviousScreen();
}

// ---- Editors of the own profile

void ProfileScreen::OnEditAboutPressed() {
  Statistic::Send("click_button", "EditAbout", FROM_PLACE);
  // The service runs the whole editing sequence; this method passes no callback and does not wait
  // for the result.
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->aboutService) SocialCollaborators::Of(_links)->aboutService->TryRunDialogSequence(FROM_PLACE, nullptr, false, {});
}

void ProfileScreen::OnEditFactsPressed() {
  Statistic::Send("click_button", "EditFacts", FROM_PLACE);
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->factsService) SocialCollaborators::Of(_links)->factsService->ShowFactsInitialDialog(0, false, FROM_PLACE);
}

void ProfileScreen::OpenPhotoGalleryDialog(int index) {
  // The sign is tested before the cast, as -1 turned into size_t would be a huge number. With
  // three photos the indexes 0 to 2 pass and 3 is refused; an empty gallery refuses every index.
  // The check also precedes the access check below, so a bad index never brings up the
  // subscription offer.
  if (!_profile || index < 0 || static_cast<size_t>(index) >= _profile->photoGallery.size()) return;
  auto* ui = ActionsUi();
  if (!ui) return;
  // Another player's gallery is a subscription benefit; the access check offers it when locked.
  if (GameConfig::ModuleEnabled<Config::VipSubscriptionConfig>() && !isMyProfile() &&
      !ui->CheckVipSubscriptionAccess(static_cast<int32_t>(BenefitType::PhotoGallery)))
    return;
  UI::Dialogs::PhotoGalleryDialogParameters p;
  // The dialog gets the whole gallery and a starting index rather than one picture, which is why
  // the index has to be valid for exactly this list.
  p.photos = _profile->photoGallery;
  p.userId = std::to_string(_profile->userId);
  p.photoIndex = index;
  ui->ShowDialogImmediately<UI::Dialogs::PhotoGalleryDialog>(std::move(p));
}

void ProfileScreen::ShowGiftsAndCollectionsShop(const std::string& placeFrom, GiftsSentCallback onGiftsSent,
                                                GiftsSentCallback onGiftsSendFailed, const std::string& category) {
  auto* ui = ActionsUi();
  auto* view = _view();
  if (!ui || !_profile) return;
  // The view only contributes the icon, and a null icon is passed when there is no view; the
  // profile and the opener are the two things the shop cannot do without.
  ui->ShowGiftAndCollectionsShop(_profile, view ? view->playerIcon() : nullptr, placeFrom, false, std::move(onGiftsSent),
                                 std::move(onGiftsSendFailed), category);
}

// ---- Photo

void ProfileScreen::ChangePhoto() {
  // Only the own photo can be changed, so this also stops the flow when no profile is loaded,
  // since isMyProfile is then false.
  if (!isMyProfile()) return;
  auto* ui = ActionsUi();
  // The dialog exists for the generated avatars. With that feature off, or with no opener to show
  // it, the player goes straight to choosing a picture.
  if (!isGenAvatarsEnabled() || !ui) {
    ChangePhotoImpl();
    return;
  }
  // The callbacks hold a weak pointer, so the open dialog does not keep the screen alive. Locking
  // it gives a shared pointer that keeps the model alive for the length of the call, and a closed
  // screen simply makes the callback do nothing.
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  FeatureDialogs::ChangePhotoDialogParameters parameters;
  parameters.isShowLinkSocNet = true;
  parameters.isShowClose = true;
  parameters.getPhotoOverride = [self] {
    if (auto screen = std::static_pointer_cast<ProfileScreen>(self.lock())) screen->ChangePhotoImpl();
  };
  parameters.onDone = [self](bool isDefault) {
    if (auto screen = std::static_pointer_cast<ProfileScreen>(self.lock())) screen->UpdatePhoto(isDefault);
  };
  ui->ShowDialogImmediately<FeatureDialogs::ChangePhotoDialog>(std::move(parameters), false, false);
}

void ProfileScreen::ChangePhotoImpl() {
  // The image ban is tested before any source is offered, so a banned player is told at once and
  // not after picking a picture.
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->moderationController && SocialCollaborators::Of(_links)->moderationController->isImageBanActive()) {
    ShowErrors(static_cast<int32_t>(UI::SettingsErrorType::banImage));
    return;
  }
  // A network whose login the configuration does not route through its own page gives its albums.
  const SocnetType network = Merovint::Socnet::SocialNetwork::hasInstance()
                                 ? Merovint::Socnet::SocialNetwork::instance()->currentSocnet()
                                 : SocnetType::Disconnected;
  const bool albumsNetwork =
      network == SocnetType::VKontakte || network == SocnetType::Odnoklassninki || network == SocnetType::Facebook;
  // Albums need all of this: one of the three networks, an authorization controller, and
  // CheckAdAuth answering false for that network. If any part is missing, the flow falls through
  // to the device gallery at the end, which also serves a player with no network connected.
  if (albumsNetwork && SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->authorizationController && !SocialCollaborators::Of(_links)->authorizationController->CheckAdAuth(network)) {
    // The benefit decides between a choice and a direct path: with it active the player picks
    // albums or gallery, without it the albums open at once. A missing VIP controller counts as no
    // benefit.
    const bool gifAvatar = SocialCollaborators::Of(_links)->vipSystemController && SocialCollaborators::Of(_links)->vipSystemController->IsBenefitActive(BenefitType::gifAvatar);
    if (gifAvatar) ShowPhotoSelectDialog();
    else ShowPhotoAlbumsScreen();
    return;
  }
  GetPhotoFromGallery();
}

void ProfileScreen::ShowPhotoAlbumsScreen() {
  auto* manager = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->uiManager : nullptr;
  if (!manager) return;
  // The lambda captures the manager and not the model, so opening the albums under the loading
  // screen does not depend on this profile screen staying alive.
  UI::Dialogs::RunUnderLoadingScreen([manager](UI::ProgressStatePtr state) { return manager->ShowScreenAsync<PhotoAlbumsScreen>(state); },
                                     true, false);
}

void ProfileScreen::ShowPhotoSelectDialog() {
  auto* ui = ActionsUi();
  if (!ui) return;
  std::weak_ptr<char> life = _life;
  UI::Dialogs::PhotoSelectDialogParameters p;
  // Both actions run when the player chooses, possibly after the screen has closed, hence the
  // _life check before each member call.
  p.socialNetworkAction = [this, life] {
    if (!life.expired()) ShowPhotoAlbumsScreen();
  };
  p.nativeGalleryAction = [this, life] {
    if (!life.expired()) GetPhotoFromGallery();
  };
  ui->ShowDialogImmediately<UI::Dialogs::PhotoSelectDialog>(std::move(p));
}

void ProfileScreen::GetPhotoFromGallery() {
  std::weak_ptr<char> life = _life;
  Utils::PhotoUtils::GetPhoto(
      [this, life](const Network::FileVorl& file, bool isGif) {
        // The file arrives by reference, and SendPhoto takes it by value, so the upload owns its
        // data after this callback has returned.
        if (!life.expired()) CoroutinesHost::StartCoroutine(SendPhoto(file, isGif));
      },
      [this, life] {
        // A file that is no picture, or too large, is said and nothing is sent.
        if (!life.expired()) ShowErrors(static_cast<int32_t>(UI::SettingsErrorType::photoReject));
      });
}

// Uploads the picture and tells the outcome. The photo is a value parameter because the coroutine
// outlives the caller's copy: it is stored with the coroutine and then moved into the request,
// which stays alive across the wait.
engine::Routine ProfileScreen::SendPhoto(Network::FileVorl photoData, bool isGifData) {
  std::weak_ptr<char> life = _life;
  auto* backend = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->backendConnection : nullptr;
  if (!backend) co_return;
  if (auto* view = _view()) view->ShowPhotoLoader(true);
  auto answer = std::make_shared<Network::ResponseState<Network::PhotoUpdateResponse>>();
  // The two kinds of picture use different request types but the same response type, so the
  // handling after the wait is shared.
  if (isGifData) {
    Network::PhotoGifUpdateRequest request;
    request.photo = std::move(photoData);
    co_await backend->SendServerRequestAsync<Network::PhotoGifUpdateRequest, Network::PhotoUpdateResponse>(answer, request);
  } else {
    Network::PhotoUpdateRequest request;
    request.photo = std::move(photoData);
    co_await backend->SendServerRequestAsync<Network::PhotoUpdateRequest, Network::PhotoUpdateResponse>(answer, request);
  }
  // Nothing after the wait may touch the model until this check has passed; the screen can close
  // during the upload, and its loader goes with it.
  if (life.expired()) co_return;
  if (auto* view = _view()) view->ShowPhotoLoader(false);
  // An empty error string from the server means success. A failed request or a missing result is
  // given the word "failed", so it cannot be mistaken for that empty string and ends up as the
  // general error below.
  const std::string error = answer->isSuccess() && answer->result() ? answer->result()->error : std::string("failed");
  if (answer->isSuccess() && error.empty()) {
    // Success is announced as soon as the server accepts the picture. Reading the profile again is
    // a separate coroutine, and its failure does not take the message back.
    ShowErrors(static_cast<int32_t>(UI::SettingsErrorType::photoSuccess));
    CoroutinesHost::StartCoroutine(UpdatePhotoTask());
    co_return;
  }
  // The old photo stays: nothing was changed before the server's answer.
  const UI::SettingsErrorType type = error == "rejected" ? UI::SettingsErrorType::photoReject
                                     : error == "limit"  ? UI::SettingsErrorType::photoLimit
                                                         : UI::SettingsErrorType::other;
  ShowErrors(static_cast<int32_t>(type));
}

// Reads the own profile from the server and passes it on in a fixed order: first the player's
// stats, then the room, then the view. The order matters because the view is given the profile
// held by the stats, which is new only after Load. A failure on the way ends quietly and leaves
// what was shown before.
engine::Routine ProfileScreen::UpdatePhotoTask() {
  std::weak_ptr<char> life = _life;
  auto* backend = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->backendConnection : nullptr;
  if (!backend) co_return;
  auto answer = std::make_shared<Network::ResponseState<Records::RawJson>>();
  co_await backend->SendServerRequestAsync<Network::MeGetRequest, Records::RawJson>(answer, Network::MeGetRequest{});
  if (life.expired() || answer->isFailed() || !answer->result()) co_return;
  PlayerStats* stats = playerStats();
  // An answer that Load refuses stops here, so neither the room nor the view is refreshed from it.
  if (!stats || !stats->Load(answer->result()->text)) co_return;
  // The room is optional and is skipped when there is none; the view is updated all the same.
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->roomState) SocialCollaborators::Of(_links)->roomState->UpdateUserProfile();
  if (auto* view = _view()) view->UpdateProfile(stats->profile().readOnly());
}

}  // namespace Vorl
