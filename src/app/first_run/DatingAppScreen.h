#pragma once
// The full screen the first-run flow runs on: one view per page, shown one at a time; every page
// shown and left is reported, buttons move between pages, the sign-in page signs in, and the flow
// ends by an exit button, by running out of pages or by a room chosen from the matched players.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/first_run/DatingAppModel.h"
#include "app/first_run/DatingAppPages.h"
#include "app/first_run/DatingAppSettings.h"
#include "app/first_run/DatingAppStartup.h"
#include "app/first_run/DatingAppStatisticHelper.h"
#include "net/records/AccountsRecords.h"
#include "ui/framework/ScreenContracts.h"

namespace Vorl::Config {
struct UserInfoTutorialData;
}

namespace Vorl::DatingApp {
class DatingAppService;
}

namespace Vorl::UI::DatingAppScreen {

class DatingAppScreenView;

// The flow to run: its pages, what ends it, the service it reports to and the start-up it asks.
// Without a start-up (the gallery) nothing signs in and a chosen room opens through the facade.
struct DatingAppShowParameters {
  std::shared_ptr<DatingApp::DatingAppModel> pagesModel;
  std::function<void()> onExit;
  DatingApp::DatingAppService* datingAppService = nullptr;
  IDatingAppStartup* startup = nullptr;
};

class DatingAppScreen : public AScreenWith<DatingAppShowParameters, DatingAppScreenView> {
 public:
  VORL_UI_MODEL(DatingAppScreen)
  static constexpr const char* FROM_SURVEY = "survey";
  static constexpr const char* STAT_PLACE = "_datingApp";
  using ShowParameters = DatingAppShowParameters;

  engine::Routine OnHiding(ProgressStatePtr state) override;

  // The buttons' handlers.
  void GoToNextPage(std::optional<ButtonModel> button);
  void OnPlayerChoice(const ButtonModel& button);
  void OnPopUpButtonPressed(const ButtonModel& button);
  void OnAuthButtonPressed(const ButtonModel& button);
  void OnRandomProfileButtonPressed(const ButtonModel& button);
  void OnProfileButtonPressed(const Network::MatchedProfileData& profile);

  bool IsDatingAppEnabled() const;
  void LoginSocialNetwork(SocnetType type, std::optional<ButtonModel> button);
  void SendPageAnswer(int32_t stepId, const std::string& stepName, int32_t buttonId, const std::string& eventType,
                      const std::string& details);
  void SendMatchedUsersRequest(int count, std::function<void(std::shared_ptr<Network::RoomUsersResponse>)> onProfilesReceived);
  void TryShowVipTrialDialog();

  // The handler a page view of that kind is bound with.
  OnButtonPressed HandlerFor(const ADatingAppPage& view);

  const std::vector<ADatingAppPage*>& pageViews() const { return _pageViews; }
  ADatingAppPage* currentPageView() const { return _currentPageView; }
  int currentPageIndex() const { return _currentPageIndex; }

 protected:
  // A flow runs only with its pages and an active service; any other show keeps the running one.
  bool Accepts(const DatingAppShowParameters& parameters) const override;
  // Starts the flow from its first open page.
  void OnParameter(const DatingAppShowParameters& parameters) override;

 private:
  void CreatePageViews();
  void CompleteCurrentPage(const std::optional<ButtonModel>& button, const std::string& details);
  ADatingAppPage* FindNextPage(int nextStepId);
  void PreparePage(ADatingAppPage* page);
  void SetCurrentStepActive(bool isActive);
  void FinishSurvey(DatingApp::DatingAppState state);
  void OnLoginFinished(std::optional<ButtonModel> button);
  void OpenRoom(std::optional<uint64_t> refUserId, const std::string& from);
  int IndexOfStep(int32_t stepId) const;

  std::vector<ADatingAppPage*> _pageViews;
  std::map<int32_t, int> _stepIdToViewIndex;
  ADatingAppPage* _currentPageView = nullptr;
  int _currentPageIndex = -1;
  std::unique_ptr<DatingAppStatisticHelper> _statisticHelper;
  int _maxProfilesCount = 0;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

class DatingAppScreenView : public AScreenView<DatingAppScreen> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  // Made from the type's template under the pages container, bound and hidden; null when the
  // type has no template.
  ADatingAppPage* CreatePageView(const PageModelPtr& pageModel);
  void InitPageView(ADatingAppPage& view, const PageModelPtr& pageModel);
  void DestroyPageViews();

  Settings::DatingAppSettings _datingAppSettings;
  VORL_PART(engine::SceneObject, _pagesContainer);
};

}  // namespace Vorl::UI::DatingAppScreen
