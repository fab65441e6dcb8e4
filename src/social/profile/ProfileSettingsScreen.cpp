/*
 * Shows the player's own settings and saves changes to them. The view works on a snapshot of the
 * profile which the model builds: a page is given that snapshot with a set of button callbacks,
 * and a save passes it through validation and the server before it reaches the stored profile. A
 * refused change drops the snapshot and builds a new one from the stored data. Settings pages made
 * by a factory and pages described by the server share one sliding panel, so one page is open at a
 * time. Requests and dialogs can outlast the screen, so their callbacks look the screen up again
 * before they touch it.
 */
#include "social/profile/ProfileSettingsScreen.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "social/SocialCollaborators.h"
#include "app/shell/DebugUtils.h"
#include "app/shell/Version.h"
#include "auth/accounts/AuthUserController.h"
#include "auth/providers/SocialNetwork.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/AccountRecords.h"
#include "data/config/GameConfig.h"
#include "net/records/UserProfileRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/device/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionRequests.h"
#include "net/records/FollowersOffersRecords.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/StoryEventContestRecords.h"
#include "data/player/ModerationController.h"
#include "ui/framework/TutorialRoomViews.h"
#include "social/profile/ProfileSettingsService.h"
#include "social/profile/settings/BlackListScreen.h"
#include "social/profile/settings/ProfileSettingPageView.h"
#include "social/profile/settings/ProfileSettingsModel.h"
#include "social/profile/settings/ProfileSettingsRules.h"
#include "social/profile/settings/SettingsPages.h"
#include "social/relations/RelationshipController.h"
#include "ui/dialogs/account/LinkDialogs.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/SettingsErrorType.h"
#include "ui/framework/FooterInfoMessage.h"
#include "ui/framework/Openers.h"
#include "ui/framework/Gallery.h"

namespace Vorl {
VORL_PART_BINDING(ProfileSettingPageView);

VORL_SCREEN_RESOURCE(ProfileSettingsScreen, "ProfileSettingsScreen", ProfileSettingsScreenView)
VORL_GALLERY_SAMPLE(ProfileSettingsScreen, "default", [] { return std::any(ProfileSettingsScreenParameters{}); })
VORL_GALLERY_SAMPLE(ProfileSettingsScreen, "profile_page",
                    [] { return std::any(ProfileSettingsScreenParameters{false, SettingsPageType::profile}); })
VORL_GALLERY_SAMPLE(ProfileSettingsScreen, "privacy_page",
                    [] { return std::any(ProfileSettingsScreenParameters{false, SettingsPageType::privacy}); })
VORL_GALLERY_SAMPLE(ProfileSettingsScreen, "notifications_page",
                    [] { return std::any(ProfileSettingsScreenParameters{false, SettingsPageType::notifications}); })
VORL_GALLERY_SAMPLE(ProfileSettingsScreen, "accounts_page",
                    [] { return std::any(ProfileSettingsScreenParameters{false, SettingsPageType::accounts}); })

using Merovint::Utils::FunctionalTask;
using Merovint::Utils::ProgressStatePtr;
using UI::SettingsErrorType;

namespace {
// Null while no Openers instance exists, so callers test the result before using it.
UI::Openers* SettingsUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }
std::string SettingsLoc(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }
std::shared_ptr<Config::UserProfileConfig> SettingsProfileModule() { return GameConfig::ModuleConfig<Config::UserProfileConfig>(); }
// Ends when the save it watches has ended either way.
engine::Routine WaitForSave(std::shared_ptr<bool> done) {
  // The lambda takes its own share of the flag, so the flag outlives the callbacks that set it. A
  // save that has already ended leaves the flag true, and the wait then ends at its first test.
  auto finished = [done] { return *done; };
  co_await engine::WaitUntil(finished);
}
// Without a SocialNetwork instance the answer is false, which keeps the authenticate button
// hidden.
bool IsDeviceAccount() {
  return Merovint::Socnet::SocialNetwork::hasInstance() && Merovint::Socnet::SocialNetwork::instance()->currentSocnet() == SocnetType::MobileDevice;
}
// These names go into the statistics of opened pages. The switch has no default; a value outside
// the enumeration gives an empty name.
const char* PageTypeName(SettingsPageType type) {
  switch (type) {
    case SettingsPageType::profile: return "profile";
    case SettingsPageType::privacy: return "privacy";
    case SettingsPageType::notifications: return "notifications";
    case SettingsPageType::accounts: return "accounts";
  }
  return "";
}
}  // namespace

// ---- Model

engine::Routine ProfileSettingsScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // The screen object is kept between showings, so the parameters are cleared first. Otherwise a
  // plain showing after a tutorial one could still find isTutorial set.
  _parameter = {};
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
  // This has to follow the base call, which takes in the parameter: before it, isTutorial would
  // still be the cleared value. The tutorial controller gets a raw pointer to the view, which
  // OnHiding takes back.
  if (_parameter.isTutorial && SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->tutorialRoomController)
    if (auto* view = _view()) SocialCollaborators::Of(_links)->tutorialRoomController->SetSettingsView(view);
  SubscribeOnPageEvents();
}

// Undoes OnShowing before the base class hides the screen: the tutorial controller loses its
// pointer to the view and page changes stop arriving, so neither reaches a view that is being
// hidden. Resetting the container lets the next showing subscribe afresh.
engine::Routine ProfileSettingsScreen::OnHiding(UI::ProgressStatePtr state) {
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->tutorialRoomController) SocialCollaborators::Of(_links)->tutorialRoomController->SetSettingsView(nullptr);
  if (_disposables) _disposables->Dispose();
  _disposables.reset();
  co_await AScreenWith::OnHiding(std::move(state));
}

// Forwards changes of server-described pages to the view. Without a service, available settings or
// a model there is nothing to watch, and the screen works on without these updates.
void ProfileSettingsScreen::SubscribeOnPageEvents() {
  ProfileSettingsService* service = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->profileSettingsService : nullptr;
  if (!service || !service->isSettingsAvailable() || !service->GetModel()) return;
  std::weak_ptr<bool> life = _life;
  if (!_disposables) _disposables = std::make_unique<RX::CompositeDisposable>();
  _disposables->Add(service->GetModel()->pages.SubscribeToElementChanged(
      [this, life](const ProfileSettingsModel::PagePtr& page, int) {
        // The callback holds a plain `this`, so the life token must be tested before any member is
        // used, _view() included.
        if (life.expired()) return;
        if (auto* view = _view()) view->OnPageDataChanged(page);
      }));
}

// Makes a new snapshot at each call, so calling it again is how the view throws away unsaved
// edits. Sources that are missing are skipped, and their fields keep the defaults of
// ProfileSettingsData.
std::shared_ptr<ProfileSettingsData> ProfileSettingsScreen::BuildSettings() const {
  auto settings = std::make_shared<ProfileSettingsData>();
  PlayerStats* stats = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->playerStats : nullptr;
  if (stats) {
    const Profile& profile = stats->profile();
    settings->firstName = profile.firstName;
    settings->gender = profile.gender;
    settings->age = profile.age;
    settings->city = profile.city;
    settings->birthday = profile.birthday;
    settings->isAgeHidden = profile.isAgeHidden;
    settings->isCityHidden = profile.isCityHidden;
    settings->pushSettings = profile.pushSettings;
    settings->privacyReceiveMessages = profile.privacyReceiveMessages;
    // A relationship alone is not enough: the flag also needs a love house, the same record in
    // which OpenDivorceConfirmation looks for the partner.
    settings->isRelationshipEnabled = profile.relationship && profile.relationship->loveHouse;
  }
  // This value comes from the device's preferences, not from the profile. A missing key, or any
  // stored number other than 1, means the sound is on.
  settings->isSoundOff = engine::Preferences::HasKey("isSoundOff") && engine::Preferences::GetInt("isSoundOff", 0) == 1;
  ProfileSettingsService* service = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->profileSettingsService : nullptr;
  // Two flags are needed here: the first says that the server offers this setting at all, the
  // second holds its value. A setting that exists but is switched off gives true and false.
  if (service && service->isSettingsAvailable())
    if (auto roulette = service->GetSetting(Config::ProfileSettingsType::FruitRouletteNotifications)) {
      settings->isFruitRouletteNotificationsEnabled = true;
      settings->isFruitRouletteNotificationsOn = roulette->GetValueAsBool();
    }
  if (auto record = SettingsProfileModule(); record && record->guests) settings->anonymousPrivacyData = record->guests->anonymous;
  return settings;
}

// Compares the snapshot with the stored profile, and only by name and age; the other fields go to
// the server unchecked by these rules. The stored values are passed along so that the rules can
// tell a changed field from an untouched one. The adult age comes from the running configuration
// when there is one, otherwise the default of the rules stands.
SettingsErrorType ProfileSettingsScreen::ValidateField(const ProfileSettingsData& settings) const {
  ProfileSettingsRules rules;
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->gameConfig) rules.adultAge = SocialCollaborators::Of(_links)->gameConfig->adultAge;
  rules.minAge = GameConfig::minAge;
  rules.isNameBanActive = SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->moderationController && SocialCollaborators::Of(_links)->moderationController->isNameBanActive();
  ProfileSettingsRules::Change change;
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->playerStats) {
    change.storedName = SocialCollaborators::Of(_links)->playerStats->profile().firstName;
    change.storedAge = SocialCollaborators::Of(_links)->playerStats->profile().age;
  }
  change.newName = settings.firstName;
  change.newAge = settings.age;
  return rules.Validate(change);
}

void ProfileSettingsScreen::ShowPreviousScreen() {
  if (auto* ui = SettingsUi()) ui->ShowPreviousScreen();
}

// Starts the save and returns at once. The outcome reaches the view from within SendMeSaveRequest.
void ProfileSettingsScreen::SendMeSave(std::shared_ptr<ProfileSettingsData> settings) {
  Merovint::Utils::CoroutinesHost::StartCoroutine(SendMeSaveRequest(std::move(settings)));
}

engine::Routine ProfileSettingsScreen::SendMeSaveRequest(std::shared_ptr<ProfileSettingsData> settings) {
  // Holds the model for the whole coroutine. Without it the screen could be destroyed during the
  // wait, and the lines after it would use a dead object.
  auto keep = shared_from_this();
  Network::BackendConnection* backend = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->backendConnection : nullptr;
  if (!backend || !settings) co_return;
  // Read before the request, because UpdateProfileWithSettings later puts the new gender into the
  // profile and the comparison below would find no difference. Without player stats the snapshot's
  // own gender is used, which counts as unchanged.
  const Gender storedGender = SocialCollaborators::Of(_links)->playerStats ? SocialCollaborators::Of(_links)->playerStats->profile().gender : settings->gender;
  // Counts the saves still waiting for an answer. The decrement comes directly after the wait,
  // ahead of every return, so that a failed save is counted off too.
  ++_savesInFlight;
  auto answer = std::make_shared<Network::ResponseState<Network::MeSaveResponse>>();
  co_await backend->SendServerRequestAsync<Network::MeSaveRequest, Network::MeSaveResponse>(answer,
                                                                                           Network::MeSaveRequest(*settings));
  --_savesInFlight;
  // Looked up only after the wait, since the view may have gone or changed meanwhile. No further
  // wait follows, so the plain pointer is not carried across one.
  auto* view = _view();
  // The order matters: ResetData sets the page up again with stored values, and ShowResult then
  // marks the error icons on that renewed page.
  auto fail = [view](SettingsErrorType type) {
    if (!view) return;
    view->ResetData();
    view->ShowResult(type);
  };
  // An answer is checked in three steps: the request itself failed or brought no result, the
  // server named an error, or the server answered without success. Nothing is stored locally until
  // all three are passed.
  if (answer->isFailed() || !answer->result()) {
    Logg::LogError("MeSave request failed!");
    fail(SettingsErrorType::other);
    co_return;
  }
  const auto& result = *answer->result();
  if (!result.error.empty()) {
    Logg::LogError("MeSave request failed, error: " + result.error);
    // A name refused by moderation gets its own message and icon; other error texts share the
    // general one.
    fail(result.error == "moderation_name_error" ? SettingsErrorType::moderationName : SettingsErrorType::other);
    co_return;
  }
  if (!result.result) {
    fail(SettingsErrorType::other);
    co_return;
  }
  // The same snapshot that was sent is written into the local profile, so BuildSettings afterwards
  // returns the accepted values.
  if (SocialCollaborators::Of(_links)->playerStats) SocialCollaborators::Of(_links)->playerStats->UpdateProfileWithSettings(*settings);
  SaveIsSoundOffSettings(settings->isSoundOff);
  // The one gender change allowed is spent only once the server has taken it.
  if (settings->gender != storedGender)
    if (auto record = SettingsProfileModule(); record && record->sexChangeData) record->sexChangeData->SetupLocked();
  // The result is shown before the page is refreshed. With the screen's view gone the save still
  // counts, and only the display is skipped.
  if (view) {
    view->ShowResult(SettingsErrorType::none);
    view->RefreshPage();
  }
}

// The argument carries isSoundOff, so true means muted in spite of the parameter's name.
void ProfileSettingsScreen::SaveIsSoundOffSettings(bool sound) {
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->playerStats) SocialCollaborators::Of(_links)->playerStats->UpdateMuteSoundsSetting(sound);
}

void ProfileSettingsScreen::Logout() {
  Statistic::Send("profile_settings_exit_click", "", "");
  auto* ui = SettingsUi();
  // A true answer means the player is being offered to link the account first, so the logout stops
  // here.
  if (ui && ui->CheckShowLinkDialogs()) return;
  UI::Dialogs::LogoutUnderLoadingScreen(_links, SocnetType::Disconnected);
}

// First step of the deletion. Yes leads to AccountDeleteTask, which sends the request, and only
// its success leads to ClearPrefsAndLogout. No sends nothing.
void ProfileSettingsScreen::AccountDelete() {
  Statistic::Send("account_delete_click", "button", "");
  // Deleting an account cannot be undone: it is always confirmed, whatever the module says.
  UI::Dialogs::MessageConfirmationDialogData data;
  data.title = SettingsLoc("ostrel_account_delete", "Deleting an account");
  data.description = SettingsLoc("ostrel_account_delete_description",
                         "Please note that once the account deletion is confirmed, this action cannot be undone.");
  data.buttonTextYes = SettingsLoc("ostrel_delete", "Delete");
  data.buttonTextNo = SettingsLoc("ostrel_cancel", "Cancel");
  data.hideAnyway = true;
  // The deleting button is pinkish red and the cancelling one green, so the colours steer towards
  // keeping the account.
  data.colorYesButton = engine::Color::FromBytes(245, 52, 98, 255);
  data.colorNoButton = engine::Color::FromBytes(140, 225, 30, 255);
  // The dialog holds the screen weakly and does not keep it alive. If the screen is gone when Yes
  // is pressed, the click is still reported but no deletion starts.
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  data.onButtonYesPressed = [self] {
    Statistic::Send("account_delete_click", "confirmation", "");
    if (auto screen = std::static_pointer_cast<ProfileSettingsScreen>(self.lock())) screen->AccountDeleteTask();
  };
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->uiManager) SocialCollaborators::Of(_links)->uiManager->ShowDialogOnce<UI::Dialogs::MessageConfirmationDialog>(std::move(data));
}

void ProfileSettingsScreen::AccountDeleteTask() {
  // weak_from_this gives a pointer to the base type, hence the cast after each lock. The cast
  // holds because the pointer was taken from this very class.
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  auto task = std::make_shared<FunctionalTask>([self](ProgressStatePtr state) -> engine::Routine {
    auto s = std::static_pointer_cast<ProfileSettingsScreen>(self.lock());
    if (!s) return engine::Routine{};
    return s->AccountDeleteRequest(std::move(state));
  });
  // A refused deletion shows nothing and changes nothing.
  task->Start([self] {
    if (auto s = std::static_pointer_cast<ProfileSettingsScreen>(self.lock())) s->ClearPrefsAndLogout();
  }, [](const std::string&) {});
}

engine::Routine ProfileSettingsScreen::AccountDeleteRequest(ProgressStatePtr state) {
  Network::BackendConnection* backend = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->backendConnection : nullptr;
  if (!backend) {
    // The state must be failed explicitly. A plain return would not tell the task that the
    // deletion never happened, and the task's success callback clears the preferences and logs
    // out.
    state->OnFailed("No backend connection");
    co_return;
  }
  Network::UserProfileAccountDeleteRequest request;
  if (SocialCollaborators::Of(_links)->gameConfig) request.adId = SocialCollaborators::Of(_links)->gameConfig->gpsAdId;
  // The answer is kept in a child of the task's state, so the request's outcome belongs to the
  // task. Its content is not read here: the callbacks in AccountDeleteTask need only success or
  // failure.
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::UserProfileAccountDeleteResponse>>(1);
  co_await backend->SendServerRequestAsync<Network::UserProfileAccountDeleteRequest, Network::UserProfileAccountDeleteResponse>(
      child, request);
}

// Unlike Logout, this does not offer to link the account, as it no longer exists. The preferences
// are cleared before the logout begins, so that it starts from the emptied ones.
void ProfileSettingsScreen::ClearPrefsAndLogout() {
  DebugUtils::ClearPrefsKeepingAuthUrl();
  UI::Dialogs::LogoutUnderLoadingScreen(_links, SocnetType::Disconnected);
}

// This and the six methods below hand over to AuthUserController, which owns the dialogs and the
// requests. Without a controller a press does nothing. The two binding calls also pass the
// settings screen as their source, the same tag used in the statistics.
void ProfileSettingsScreen::BindPhone() {
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->authUserController) SocialCollaborators::Of(_links)->authUserController->CheckShowPhoneNumberDialog(FROM_SETTING);
}
void ProfileSettingsScreen::BindEmail() {
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->authUserController) SocialCollaborators::Of(_links)->authUserController->CheckShowEmailDialog(FROM_SETTING);
}
void ProfileSettingsScreen::ChangePhone() {
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->authUserController) SocialCollaborators::Of(_links)->authUserController->ShowChangePhoneNumberDialog();
}
void ProfileSettingsScreen::ChangeEmail() {
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->authUserController) SocialCollaborators::Of(_links)->authUserController->ShowChangeEmailDialog();
}
void ProfileSettingsScreen::ChangePassword() {
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->authUserController) SocialCollaborators::Of(_links)->authUserController->ShowChangePasswordDialog();
}
void ProfileSettingsScreen::SendPhoneValidateCodeAndShowDialog() {
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->authUserController) SocialCollaborators::Of(_links)->authUserController->SendPhoneValidateCodeAndShowDialog();
}
void ProfileSettingsScreen::SendEmailValidateCodeAndShowDialog() {
  if (SocialCollaborators::Of(_links) && SocialCollaborators::Of(_links)->authUserController) SocialCollaborators::Of(_links)->authUserController->SendEmailValidateCodeAndShowDialog();
}

void ProfileSettingsScreen::SendChangeAnonymousMode(int privacyMode) {
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  auto task = std::make_shared<FunctionalTask>([self, privacyMode](ProgressStatePtr state) -> engine::Routine {
    auto s = std::static_pointer_cast<ProfileSettingsScreen>(self.lock());
    if (!s) return engine::Routine{};
    return s->ChangeAnonymousModeRequest(std::move(state), privacyMode);
  });
  // The record takes the new mode once the server has it; a failure changes nothing.
  task->Start([privacyMode] {
    // The record is fetched again when the answer arrives, not captured at the start, so the mode
    // goes into the configuration current at that moment. Each level may be missing, and the
    // change is then not noted locally.
    if (auto record = SettingsProfileModule(); record && record->guests && record->guests->anonymous)
      record->guests->anonymous->SetupCurrentId(privacyMode);
  }, [](const std::string&) {});
}

// Sends the mode only. The local record is left to the success callback of
// SendChangeAnonymousMode, so a missing connection has to fail the state to keep that callback
// from running.
engine::Routine ProfileSettingsScreen::ChangeAnonymousModeRequest(ProgressStatePtr state, int privacyMode) {
  Network::BackendConnection* backend = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->backendConnection : nullptr;
  if (!backend) {
    state->OnFailed("No backend connection");
    co_return;
  }
  Network::GuestPrivacyRequest request;
  request.privacy = privacyMode;
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::GuestPrivacyResponse>>(1);
  co_await backend->SendServerRequestAsync<Network::GuestPrivacyRequest, Network::GuestPrivacyResponse>(child, request);
}

void ProfileSettingsScreen::OpenVipSystemScreen(int vipLevel) {
  Statistic::Send("vip_system_screen_click", std::to_string(vipLevel), FROM_SETTING);
  if (auto* ui = SettingsUi()) ui->ShowScreenNamedWithProgress("VipSystemScreen", vipLevel);
}

// Saves this one setting through the service and not with the whole profile. Success shows the
// usual result; failure rebuilds the snapshot, which sets an open page up again with the stored
// value. Both callbacks test the life token before they ask for the view.
void ProfileSettingsScreen::SetFruitRouletteNotificationValue(bool isOn) {
  ProfileSettingsService* service = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->profileSettingsService : nullptr;
  if (!service) return;
  std::weak_ptr<bool> life = _life;
  service->SetSettingValue(
      Config::ProfileSettingsType::FruitRouletteNotifications, isOn,
      [this, life] {
        if (auto* view = life.expired() ? nullptr : _view()) view->ShowResult(SettingsErrorType::none);
      },
      [this, life] {
        if (auto* view = life.expired() ? nullptr : _view()) view->ResetData();
      });
}

void ProfileSettingsScreen::LinkSocialAccount() {
  Statistic::Send("md_auth_open", "", FROM_SETTING);
  if (auto* ui = SettingsUi()) ui->ShowDialogImmediately<UI::Dialogs::LinkSocnetDialog>();
}

void ProfileSettingsScreen::OpenFeedback() {
  Statistic::Send("settings_click", "feedback", "");
  if (auto* ui = SettingsUi()) ui->ShowScreenNamed("FeedbackScreen", {});
}

void ProfileSettingsScreen::OpenBlackList() {
  Statistic::Send("blacklist_screen_click", "", "fromSettings");
  if (auto* ui = SettingsUi()) ui->ShowScreen<BlackListScreen>();
}

void ProfileSettingsScreen::OpenDivorceConfirmation() {
  PlayerStats* stats = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->playerStats : nullptr;
  if (!stats) return;
  const uint64_t own = stats->profile().userId;
  std::string partner;
  // The list of partners can contain the player too, so the first id that differs from the own one
  // is taken. With own id 7 and partners 7 and 12, the report gets "12". Without a love house the
  // text stays empty, and the dialog is still shown.
  if (auto relation = stats->profile().relationship; relation && relation->loveHouse)
    for (const auto& p : relation->loveHouse->partners)
      if (p.userId != own) {
        partner = std::to_string(p.userId);
        break;
      }
  Statistic::Send("divorce_button_click", "divorce", "", partner);
  auto* ui = SettingsUi();
  if (!ui) return;
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  ui->ShowDivorceConfirmationDialog(
      [self] {
        Statistic::Send("divorce_button_click", "divorceConfirmationYes", "");
        if (auto screen = std::static_pointer_cast<ProfileSettingsScreen>(self.lock())) screen->DivorcePartners();
      },
      [] { Statistic::Send("divorce_button_click", "divorceConfirmationNo", ""); });
}

// Runs two tasks in turn: the divorce, then a reload of the profile. The view is reset only after
// the reload, because BuildSettings reads the relationship from the stored profile and would
// otherwise still find the old one.
void ProfileSettingsScreen::DivorcePartners() {
  RelationshipController* relations = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->relationshipController : nullptr;
  if (!relations) return;
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  // The controller is captured as a plain pointer, so it has to outlive both tasks. The screen is
  // held weakly and may go earlier; the reload runs even then.
  auto task = std::make_shared<FunctionalTask>([relations](ProgressStatePtr state) -> engine::Routine {
    return relations->Divorce(std::move(state));
  });
  task->Start(
      [self, relations] {
        auto reload = std::make_shared<FunctionalTask>([relations](ProgressStatePtr state) -> engine::Routine {
          return relations->UpdateProfileRoutine(std::move(state));
        });
        reload->Start([self] {
          auto s = std::static_pointer_cast<ProfileSettingsScreen>(self.lock());
          if (auto* view = s ? s->_view() : nullptr) view->ResetData();
        }, [](const std::string&) {});
      },
      [self](const std::string& error) {
        // Only a failed divorce is shown to the player. A failed reload after a successful divorce
        // leaves the page as it was.
        Logg::LogError("Divorce is failed: " + error);
        auto s = std::static_pointer_cast<ProfileSettingsScreen>(self.lock());
        if (auto* view = s ? s->_view() : nullptr) view->ShowResult(SettingsErrorType::other);
      });
}

// Null both without a service and when the service has no such page; ShowSettingPage then opens
// nothing.
std::shared_ptr<ProfileSettingsPageModel> ProfileSettingsScreen::GetPage(Config::ProfileSettingsPageType pageId) const {
  ProfileSettingsService* service = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->profileSettingsService : nullptr;
  return service ? service->GetPage(pageId) : nullptr;
}

void ProfileSettingsScreen::SetSettingValue(Config::ProfileSettingsType settingId, const std::string& value,
                                            std::function<void()> onCompleted, std::function<void()> onFailed) {
  if (ProfileSettingsService* service = SocialCollaborators::Of(_links) ? SocialCollaborators::Of(_links)->profileSettingsService : nullptr)
    service->SetSettingValue(settingId, value, std::move(onCompleted), std::move(onFailed));
}

// ---- View

ProfileSettingsScreenView::~ProfileSettingsScreenView() = default;

void ProfileSettingsScreenView::OnInitialized() {
  _factory = std::make_unique<SettingsPageFactory>();
}

// Derived from the panel and not stored: the panel and its parents must be active. A page learns
// the answer when it is set up, so ShowTutorial has to come before that to have an effect on it.
bool ProfileSettingsScreenView::isTutorial() const { return _tutorialPanel && _tutorialPanel->isActiveInTree(); }

void ProfileSettingsScreenView::OnShow() {
  // The footer's messages (a save, a photo updated) show on this screen's own bar.
  if (auto* ui = SettingsUi()) ui->footer()->Attach(_footerBar);
  auto* model = _viewModel();
  // Each showing starts from the stored profile, so edits left over from an earlier showing are
  // dropped.
  _settings = model ? model->BuildSettings() : std::make_shared<ProfileSettingsData>();
  // Despite its name this captures the view and asks for the model at each press, so a callback
  // made now does not depend on the model present at this moment.
  auto weakModel = [this] { return _viewModel(); };
  // Turns a method of the model without arguments into a button callback that does nothing when
  // the model is gone.
  auto call = [weakModel](void (ProfileSettingsScreen::*action)()) {
    return [weakModel, action] {
      if (auto* m = weakModel()) (m->*action)();
    };
  };
  // Clears the callbacks of the earlier showing, including onUpdateAccountDataCallback, which is
  // not set again below.
  _buttonEvents = {};
  _buttonEvents.onDivorcePressed = call(&ProfileSettingsScreen::OpenDivorceConfirmation);
  _buttonEvents.onLogoutPressed = call(&ProfileSettingsScreen::Logout);
  _buttonEvents.onAccountDeletePressed = call(&ProfileSettingsScreen::AccountDelete);
  _buttonEvents.onChangePasswordPressed = call(&ProfileSettingsScreen::ChangePassword);
  _buttonEvents.onLinkPhonePressed = call(&ProfileSettingsScreen::BindPhone);
  _buttonEvents.onChangePhonePressed = call(&ProfileSettingsScreen::ChangePhone);
  _buttonEvents.onSendCodePhonePressed = call(&ProfileSettingsScreen::SendPhoneValidateCodeAndShowDialog);
  _buttonEvents.onLinkEmailPressed = call(&ProfileSettingsScreen::BindEmail);
  _buttonEvents.onchangeEmailPressed = call(&ProfileSettingsScreen::ChangeEmail);
  _buttonEvents.onSendCodeEmailPressed = call(&ProfileSettingsScreen::SendEmailValidateCodeAndShowDialog);
  _buttonEvents.onChangeAnonymousMode = [weakModel](int mode) {
    if (auto* m = weakModel()) m->SendChangeAnonymousMode(mode);
  };
  _buttonEvents.onVipLinkPressed = [weakModel](int level) {
    if (auto* m = weakModel()) m->OpenVipSystemScreen(level);
  };
  _buttonEvents.onFruitRouletteNotificationsPressed = [weakModel](bool on) {
    if (auto* m = weakModel()) m->SetFruitRouletteNotificationValue(on);
  };

  const SocialCollaborators* game = model ? model->app() : nullptr;
  // The flag keeps a second OnShow without an OnHide between them from registering the view twice.
  if (game && game->authUserController && !_accountRegistration) {
    game->authUserController->AddOnChanged({this, &ProfileSettingsScreenView::OnAccountChanged});
    _accountRegistration = true;
  }
  if (_tutorialPanel) _tutorialPanel->SetActive(false);

  PlayerStats* stats = game ? game->playerStats : nullptr;
  std::string version = "ver: " + Version::current();
  // A user id of 0 means there is no known player and is left out. With id 57 the text ends in "
  // user: 57".
  if (stats && stats->profile().userId) version += " user: " + std::to_string(stats->profile().userId);
  if (_versionText) _versionText->SetText(version);

  // Zero stands for no registration, so the footer is listened to once per showing. The view is
  // held weakly because the footer belongs to the shared interface.
  if (auto* ui = SettingsUi(); ui && !_footerRegistration)
    _footerRegistration = ui->footer()->onFooterHide.Add([self = weak<ProfileSettingsScreenView>()] {
      if (auto* v = self.get()) v->OnFooterHide();
    });

  _authenticateButton->sceneObject()->SetActive(IsDeviceAccount());
  _blackListButton->sceneObject()->SetActive(stats && stats->blackList().IsBlackListNotEmpty());
  ProfileSettingsService* service = game ? game->profileSettingsService : nullptr;
  // Tests the service first, so the two lines below call GetPage only when there is one. A button
  // shows only if its page exists.
  const bool pages = service && service->isSettingsAvailable();
  _communicationButton->sceneObject()->SetActive(pages && service->GetPage(Config::ProfileSettingsPageType::Communication));
  _decorButton->sceneObject()->SetActive(pages && service->GetPage(Config::ProfileSettingsPageType::Decor));
  CheckAccountConfirmed();
  SetTitle(SettingsLoc("settings", "Settings"));
  // Comes last because opening a page needs the snapshot and the callbacks prepared above, and
  // because the page's title must replace the general one. The exchange empties the request, so
  // the next showing does not open the page again.
  if (auto page = std::exchange(_pageToOpen, std::nullopt)) ShowSettingsPage(*page);
}

// Parameters can arrive before or after OnShow. Before it the page is only remembered, and OnShow
// opens it; on a visible screen with a snapshot it opens at once. Either way the request is used
// up.
void ProfileSettingsScreenView::Fill(const ProfileSettingsScreenParameters& parameters) {
  _pageToOpen = parameters.openPage;
  if (isVisible() && _settings && _pageToOpen) ShowSettingsPage(*std::exchange(_pageToOpen, std::nullopt));
}

void ProfileSettingsScreenView::OnAccountChanged() {
  if (_buttonEvents.onUpdateAccountDataCallback) _buttonEvents.onUpdateAccountDataCallback();
}

void ProfileSettingsScreenView::CheckAccountConfirmed() {
  if (!_accountWarningMark) return;
  auto auth = GameConfig::ModuleConfig<Config::AuthConfig>();
  bool warn = false;
  // The phone decides whenever there is one, and the email is looked at only without it. A
  // confirmed phone with an unconfirmed email therefore shows no mark; without either there is
  // none.
  if (auth && auth->phone) warn = !auth->phone->isConfirmed;
  else if (auth && auth->email) warn = !auth->email->isConfirmed;
  _accountWarningMark->SetActive(warn);
}

void ProfileSettingsScreenView::OnHide() {
  if (auto* ui = SettingsUi()) {
    // The footer is hidden while it still has this screen's bar, and only then detached from it.
    // Detaching first would leave the hiding without the bar it concerns.
    ui->footer()->Hide();
    ui->footer()->Attach(nullptr);
    if (_footerRegistration) ui->footer()->onFooterHide.RemoveRegistration(_footerRegistration);
  }
  _footerRegistration = 0;
  auto* model = _viewModel();
  const SocialCollaborators* game = model ? model->app() : nullptr;
  // Removal has to name the same object and method that OnShow registered.
  if (game && game->authUserController && _accountRegistration)
    game->authUserController->RemoveOnChanged({this, &ProfileSettingsScreenView::OnAccountChanged});
  _accountRegistration = false;
}

void ProfileSettingsScreenView::SetTitle(const std::string& text) {
  if (_titleText) _titleText->SetText(text);
}

void ProfileSettingsScreenView::ShowSettingsPage(SettingsPageType type) {
  // Ignores the request while either kind of page is open. This covers the slide back too, since
  // _currentPage is cleared only when the slide has ended, so a new page cannot be created over a
  // closing one.
  if (_currentPage || (_settingPageView && _settingPageView->isActive)) return;
  auto page = _factory ? _factory->CreatePage(type, _pageContainer) : std::nullopt;
  if (!page || !page->instance) return;
  // The object is kept apart from its component, so OnEndHiding can destroy it even if no
  // SettingsPageBase was found on it.
  _currentPageObject = page->instance;
  _currentPage = page->instance->FindComponent<SettingsPageBase>();
  SetTitle(page->titleText);
  SetupSettingsPage();
  SetupPageAttributes();
  Statistic::Send("settings_click", PageTypeName(type), "");
}

// Opens a server-described page in the one view kept for them, where ShowSettingsPage creates a
// new object each time. The click is reported before the page is looked up, so it counts even if
// nothing opens.
void ProfileSettingsScreenView::ShowSettingPage(Config::ProfileSettingsPageType pageId) {
  if (_currentPage || (_settingPageView && _settingPageView->isActive)) return;
  Statistic::Send("settings_click", pageId == Config::ProfileSettingsPageType::Decor ? "Decor" : "Communication", "");
  auto* model = _viewModel();
  auto page = model ? model->GetPage(pageId) : nullptr;
  if (!page || !_settingPageView) return;
  auto self = weak<ProfileSettingsScreenView>();
  _settingPageView->InitPage(*page, [self](Config::ProfileSettingsType id, const std::string& value) {
    if (auto* v = self.get()) v->OnSettingPressed(id, value);
  });
  SetTextBySettingsPageType(pageId);
  SetupPageAttributes();
}

void ProfileSettingsScreenView::SetTextBySettingsPageType(Config::ProfileSettingsPageType pageId) {
  if (pageId == Config::ProfileSettingsPageType::Communication) SetTitle(SettingsLoc("ostrel_communication", "Communication"));
  else if (pageId == Config::ProfileSettingsPageType::Decor) SetTitle(SettingsLoc("ostrel_decor_title", "Decor"));
}

// The error icons last as long as the footer's message: when that hides, they are cleared.
void ProfileSettingsScreenView::OnFooterHide() {
  if (_currentPage) _currentPage->CheckErrorIcons(SettingsErrorType::none);
}

void ProfileSettingsScreenView::SetupSettingsPage() {
  if (!_currentPage) return;
  auto self = weak<ProfileSettingsScreenView>();
  // Gives the page the shared snapshot, so the page and TrySaveCurrentData work on the same data.
  // The callbacks are passed by address, so this view has to outlive the page. ResetData calls
  // this again to hand over a new snapshot, and without an open page of this kind it does nothing.
  _currentPage->Init(_settings, &_buttonEvents, [self] {
    if (auto* v = self.get()) v->TrySaveCurrentData();
  }, isTutorial());
}

void ProfileSettingsScreenView::SetupPageAttributes() {
  auto self = weak<ProfileSettingsScreenView>();
  // While a page is open, the general back button closes the page and not the screen.
  // HideSettingsPage takes this handler away again.
  if (auto* ui = SettingsUi())
    ui->SetBackButtonHandler([self] {
      if (auto* v = self.get()) v->HideSettingsPage();
    });
  // Moves the panel left by its own width to bring the page into view: a width of 720 gives a
  // target of -720. Position 0 is the main list, where HideSettingsPage returns it.
  if (auto* rect = engine::RectTransform::Of(_slidingPanel))
    engine::Tweens::MoveX(rect, -rect->width(), SLIDE_ANIM_TIME).SetEase(engine::Ease::OutExpo).SetLink(this);
}

void ProfileSettingsScreenView::OnBackButtonPressed() {
  // With a page open, back returns to the main list; only from there does it leave the screen and
  // report the tutorial step.
  if (_currentPage || (_settingPageView && _settingPageView->isActive)) {
    HideSettingsPage();
    return;
  }
  if (auto* model = _viewModel()) model->ShowPreviousScreen();
  Statistic::SendTutorial("profile_edit_back_button_clicked");
}

void ProfileSettingsScreenView::HideSettingsPage() {
  SetTitle(SettingsLoc("settings", "Settings"));
  if (auto* ui = SettingsUi()) ui->SetBackButtonHandler(nullptr);
  auto self = weak<ProfileSettingsScreenView>();
  auto* rect = engine::RectTransform::Of(_slidingPanel);
  if (!rect) {
    OnEndHiding();
    return;
  }
  // The page is removed at the end of the slide, so it stays visible while moving out. Without a
  // panel there is no slide to wait for, and the branch above removes it directly.
  engine::Tweens::MoveX(rect, 0, SLIDE_ANIM_TIME).SetEase(engine::Ease::OutExpo).SetLink(this).OnComplete([self] {
    if (auto* v = self.get()) v->OnEndHiding();
  });
}

// Clears both kinds of page, whichever was open. _currentPage belongs to the destroyed object, so
// both pointers are emptied together; the guards in the opening methods then allow a new page.
void ProfileSettingsScreenView::OnEndHiding() {
  if (_settingPageView) _settingPageView->ClearPage();
  if (_currentPageObject) engine::SceneObject::Destroy(_currentPageObject);
  _currentPageObject = nullptr;
  _currentPage = nullptr;
}

void ProfileSettingsScreenView::TrySaveCurrentData() {
  auto* model = _viewModel();
  if (!model || !_settings) return;
  // Checked before sending, so a name or age refused by the rules causes no request. The rejected
  // input is replaced by the stored values first, then the error is shown on the renewed page.
  const SettingsErrorType error = model->ValidateField(*_settings);
  if (error != SettingsErrorType::none) {
    ResetData();
    ShowResult(error);
    return;
  }
  model->SendMeSave(_settings);
}

void ProfileSettingsScreenView::ResetData() {
  auto* model = _viewModel();
  // Replaces the snapshot instead of changing it: a save still under way holds its own share of
  // the old one and is not disturbed. An open page still has the old snapshot until the setup
  // below gives it the new one.
  _settings = model ? model->BuildSettings() : std::make_shared<ProfileSettingsData>();
  SetupSettingsPage();
}

// Success takes this path too, with `none`, which also clears the icons of an open page. The icons
// are updated even when there is no interface to show the message.
void ProfileSettingsScreenView::ShowResult(SettingsErrorType errorType) {
  if (auto* ui = SettingsUi()) ui->ShowAccordingError(static_cast<int32_t>(errorType));
  if (_currentPage) _currentPage->CheckErrorIcons(errorType);
}

void ProfileSettingsScreenView::ShowTutorial() {
  if (_tutorialPanel) _tutorialPanel->SetActive(true);
  if (_tutorialText) _tutorialText->SetText(SettingsLoc("save_tutorial_settings", "Confirm your info"));
}

void ProfileSettingsScreenView::OnTutorialSavePressed() {
  if (auto* model = _viewModel()) model->ShowPreviousScreen();
  if (_tutorialPanel) _tutorialPanel->SetActive(false);
  Statistic::SendTutorial("profile_edit_save_button_clicked");
}

void ProfileSettingsScreenView::OnSettingPressed(Config::ProfileSettingsType settingId, const std::string& value) {
  auto* model = _viewModel();
  if (!model) return;
  // The spinner covers the save and ends with it; it also hides itself after its own time-out.
  std::weak_ptr<UI::IScreenViewModel> weakModel = model->weak_from_this();
  auto task = std::make_shared<FunctionalTask>([weakModel, settingId, value](ProgressStatePtr) {
    // One flag is shared by both callbacks and the wait, so the task ends whether the save
    // succeeds or fails.
    auto done = std::make_shared<bool>(false);
    if (auto m = std::static_pointer_cast<ProfileSettingsScreen>(weakModel.lock()))
      m->SetSettingValue(settingId, value, [done] { *done = true; }, [done] { *done = true; });
    return WaitForSave(done);
  });
  // The spinner runs the task it is given. Without an interface no one else would start it, so it
  // is started directly and the save still goes out.
  if (auto* ui = SettingsUi()) ui->ShowLoadingSpinner(task);
  else task->Start();
}

// Only server-described pages are updated this way; pages made by the factory get new data through
// ResetData.
void ProfileSettingsScreenView::OnPageDataChanged(const std::shared_ptr<ProfileSettingsPageModel>& page) {
  if (_settingPageView && page) _settingPageView->UpdateView(*page);
}

void ProfileSettingsScreenView::OnFeedbackButtonPressed() {
  if (auto* model = _viewModel()) model->OpenFeedback();
}

void ProfileSettingsScreenView::OnBlackListButtonPressed() {
  if (auto* model = _viewModel()) model->OpenBlackList();
}

// OnShow shows this button for a device account only, so players with another kind of account are
// not offered the link dialog here.
void ProfileSettingsScreenView::OnAuthenticateButtonPressed() {
  if (auto* model = _viewModel()) model->LinkSocialAccount();
}

}  // namespace Vorl
