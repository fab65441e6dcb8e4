#pragma once
// The settings screen of the own profile: a list of entries (the four built-in pages, the
// server-described pages, feedback, the black list, linking a social account, the version line).
// A page slides in over the list; every change on a built-in page is validated and saved at once,
// and a failed save puts the stored values back.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/reactive/CompositeDisposable.h"
#include "net/records/UserProfileRecords.h"
#include "net/records/ProfileSettingsRecords.h"
#include "ui/framework/TutorialRoomViews.h"
#include "social/SocialCollaborators.h"
#include "ui/framework/Framework.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {

struct SocialCollaborators;
namespace UI {
enum class SettingsErrorType : int32_t;
}
namespace Config {
enum class ProfileSettingsPageType;
enum class ProfileSettingsType;
}  // namespace Config
struct ProfileSettingsPageModel;
class ProfileSettingPageView;
class SettingsPageBase;
class SettingsPageFactory;

// The actions a built-in page triggers but does not run itself.
struct ProfileSettingsButtonEvents {
  std::function<void()> onDivorcePressed;
  std::function<void()> onLogoutPressed;
  std::function<void()> onAccountDeletePressed;
  std::function<void()> onChangePasswordPressed;
  std::function<void()> onLinkPhonePressed;
  std::function<void()> onChangePhonePressed;
  std::function<void()> onSendCodePhonePressed;
  std::function<void()> onLinkEmailPressed;
  std::function<void()> onchangeEmailPressed;
  std::function<void()> onSendCodeEmailPressed;
  // Set by the accounts page while it exists.
  std::function<void()> onUpdateAccountDataCallback;
  std::function<void(int)> onChangeAnonymousMode;
  std::function<void(int)> onVipLinkPressed;
  std::function<void(bool)> onFruitRouletteNotificationsPressed;
};

enum class SettingsPageType { profile = 0, privacy = 1, notifications = 2, accounts = 3 };

// A show with `isTutorial` runs the room tutorial's settings step; one with `openPage` opens that
// built-in page at once.
struct ProfileSettingsScreenParameters {
  bool isTutorial = false;
  std::optional<SettingsPageType> openPage;
};

class ProfileSettingsScreenView;
class ProfileSettingsScreen : public UI::AScreenWith<ProfileSettingsScreenParameters, ProfileSettingsScreenView> {
 public:
  VORL_UI_MODEL(ProfileSettingsScreen)
  static constexpr const char* FROM_SETTING = "settings";

  bool destroyingOnHide() const override { return true; }
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;

  // The record the pages edit, from the own profile as stored and the settings service.
  std::shared_ptr<ProfileSettingsData> BuildSettings() const;
  // The first rule a record breaks, `none` when it may be saved.
  UI::SettingsErrorType ValidateField(const ProfileSettingsData& settings) const;

  void ShowPreviousScreen();
  void SendMeSave(std::shared_ptr<ProfileSettingsData> settings);
  void Logout();
  void AccountDelete();
  void ClearPrefsAndLogout();
  void BindPhone();
  void BindEmail();
  void ChangePhone();
  void ChangeEmail();
  void ChangePassword();
  void SendPhoneValidateCodeAndShowDialog();
  void SendEmailValidateCodeAndShowDialog();
  void SendChangeAnonymousMode(int privacyMode);
  void OpenVipSystemScreen(int vipLevel);
  void SetFruitRouletteNotificationValue(bool isOn);
  void LinkSocialAccount();
  void OpenFeedback();
  void OpenBlackList();
  void OpenDivorceConfirmation();
  // Ends the own couple and reads the own profile again.
  void DivorcePartners();
  void SaveIsSoundOffSettings(bool sound);
  std::shared_ptr<ProfileSettingsPageModel> GetPage(Config::ProfileSettingsPageType pageId) const;
  void SetSettingValue(Config::ProfileSettingsType settingId, const std::string& value, std::function<void()> onCompleted,
                       std::function<void()> onFailed);

  // Requests still running; their answers act on the record they were started with.
  int savesInFlight() const { return _savesInFlight; }
  const SocialCollaborators* app() const { return SocialCollaborators::Of(_links); }

 private:
  engine::Routine SendMeSaveRequest(std::shared_ptr<ProfileSettingsData> settings);
  // Sends the deletion as a task; a success clears the preferences and logs out.
  void AccountDeleteTask();
  engine::Routine AccountDeleteRequest(UI::ProgressStatePtr state);
  engine::Routine ChangeAnonymousModeRequest(UI::ProgressStatePtr state, int privacyMode);
  void SubscribeOnPageEvents();

  std::unique_ptr<RX::CompositeDisposable> _disposables;
  int _savesInFlight = 0;
  std::shared_ptr<bool> _life = std::make_shared<bool>(true);
};

class ProfileSettingsScreenView : public UI::AScreenView<ProfileSettingsScreen>, public ITutorialSettingsView {
 public:
  static constexpr int MAX_LENGTH_NAME = 20;
  static constexpr float SLIDE_ANIM_TIME = 0.3f;

  ~ProfileSettingsScreenView() override;
  void OnInitialized() override;
  void OnShow() override;
  void OnHide() override;
  void Fill(const ProfileSettingsScreenParameters& parameters);

  void ShowSettingsPage(SettingsPageType type);
  void ShowSettingPage(Config::ProfileSettingsPageType pageId);
  void HideSettingsPage();
  void OnBackButtonPressed();
  void TrySaveCurrentData();
  void ResetData();
  void ShowResult(UI::SettingsErrorType errorType);
  void ShowTutorialHint() override { ShowTutorial(); }
  void ShowTutorial();
  void OnSettingPressed(Config::ProfileSettingsType settingId, const std::string& value);
  void OnPageDataChanged(const std::shared_ptr<ProfileSettingsPageModel>& page);
  // The open page shows the record again (after a save the server took).
  void RefreshPage() { SetupSettingsPage(); }

  // What tests and the screen read.
  SettingsPageBase* currentPage() const { return _currentPage; }
  ProfileSettingPageView* pageView() const { return _settingPageView; }
  const std::shared_ptr<ProfileSettingsData>& settings() const { return _settings; }
  const ProfileSettingsButtonEvents& buttonEvents() const { return _buttonEvents; }
  bool isTutorial() const;

 private:
  void SetupSettingsPage();
  void SetupPageAttributes();
  void OnEndHiding();
  void CheckAccountConfirmed();
  void SetTitle(const std::string& text);

  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _versionText);
  VORL_PART(engine::SceneObject, _slidingPanel);
  VORL_PART(engine::SceneObject, _pageContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _accountWarningMark);
  VORL_OPTIONAL_PART(engine::SceneObject, _tutorialPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _footerBar);
  VORL_OPTIONAL_PART(engine::Text, _tutorialText);
  VORL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_BUTTON(_profilePageButton, OnProfilePageButtonPressed());
  VORL_BUTTON(_privacyPageButton, OnPrivacyPageButtonPressed());
  VORL_BUTTON(_notificationsPageButton, OnNotificationsPageButtonPressed());
  VORL_BUTTON(_accountsPageButton, OnAccountsPageButtonPressed());
  VORL_BUTTON(_communicationButton, OnCommunicationPressed());
  VORL_BUTTON(_decorButton, OnDecorPressed());
  VORL_BUTTON(_feedbackButton, OnFeedbackButtonPressed());
  VORL_BUTTON(_blackListButton, OnBlackListButtonPressed());
  VORL_BUTTON(_authenticateButton, OnAuthenticateButtonPressed());
  VORL_OPTIONAL_BUTTON(_tutorialSaveButton, OnTutorialSavePressed());
  void OnProfilePageButtonPressed() { ShowSettingsPage(SettingsPageType::profile); }
  void OnPrivacyPageButtonPressed() { ShowSettingsPage(SettingsPageType::privacy); }
  void OnNotificationsPageButtonPressed() { ShowSettingsPage(SettingsPageType::notifications); }
  void OnAccountsPageButtonPressed() { ShowSettingsPage(SettingsPageType::accounts); }
  void OnCommunicationPressed() { ShowSettingPage(Config::ProfileSettingsPageType::Communication); }
  void OnDecorPressed() { ShowSettingPage(Config::ProfileSettingsPageType::Decor); }
  // The footer notice went: the open page's error marks go with it.
  void OnFooterHide();
  // The title of a server-described page.
  void SetTextBySettingsPageType(Config::ProfileSettingsPageType pageId);
  void OnFeedbackButtonPressed();
  void OnBlackListButtonPressed();
  void OnAuthenticateButtonPressed();
  void OnTutorialSavePressed();

  VORL_DECLARED_OPTIONAL_PART(ProfileSettingPageView, _settingPageView);
  std::unique_ptr<SettingsPageFactory> _factory;
  std::shared_ptr<ProfileSettingsData> _settings;
  ProfileSettingsButtonEvents _buttonEvents;
  SettingsPageBase* _currentPage = nullptr;
  std::optional<SettingsPageType> _pageToOpen;
  engine::SceneObject* _currentPageObject = nullptr;
  uint64_t _footerRegistration = 0;
  bool _accountRegistration = false;
  void OnAccountChanged();
};

}  // namespace Vorl
