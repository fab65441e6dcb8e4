/*
 * Walks the player through an ordered list of survey pages, reports when pages start and finish,
 * and ends by opening a room or calling the exit callback. The view builds one hidden page per
 * model from a prefab and binds it to a button handler that the screen picks by page kind.
 * Handlers outside the profiles page lead back to GoToNextPage, sometimes after a sign-in or a
 * stats refresh; the profiles handlers finish the survey themselves. Callbacks that return to the
 * screen later hold a weak pointer to _life and do nothing once it has expired.
 */
#include "app/first_run/DatingAppScreen.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "app/first_run/DatingAppService.h"
#include "auth/providers/SocialNetwork.h"
#include "core/reactive/FunctionalTask.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/UserProfileRecords.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "engine/ui/Prefab.h"
#include "ui/framework/RoomShowParameter.h"
#include "ui/dialogs/account/SignInDialogs.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/Openers.h"

namespace Vorl::UI::DatingAppScreen {

using namespace DatingApp;
using Merovint::Utils::FunctionalTask;

namespace {

// The pages' kinds whose buttons only move on.
bool MovesOn(PageType type) {
  // A kind listed here gets the plain GoToNextPage handler. A kind that is neither here nor in the
  // switch of HandlerFor ends up with an empty handler, so a new page kind has to be added to one
  // of the two.
  switch (type) {
    case PageType::SingleButton:
    case PageType::TwoButton:
    case PageType::MultiButtons:
    case PageType::Info:
    case PageType::Review:
    case PageType::SimpleInfo:
    case PageType::UniversalView: return true;
    default: return false;
  }
}

std::string DatingAppScreenTypeName(PageType type) { return Records::EnumName(type); }

}  // namespace

bool DatingAppScreen::IsDatingAppEnabled() const {
  return _parameter.datingAppService && _parameter.datingAppService->IsActive();
}

// Tests the incoming parameters rather than _parameter. OnParameter dereferences both pagesModel
// and datingAppService without checking them, so it depends on this condition holding.
bool DatingAppScreen::Accepts(const DatingAppShowParameters& parameters) const {
  return parameters.pagesModel && parameters.datingAppService && parameters.datingAppService->IsActive();
}

// CreatePageViews and GoToNextPage read _parameter, not the argument, so _parameter must already
// be set when this runs. The statistics helper has to exist before the last call, because
// GoToNextPage returns at once without it.
void DatingAppScreen::OnParameter(const DatingAppShowParameters& parameters) {
  CreatePageViews();
  parameters.pagesModel->SetState(DatingAppState::Active);
  _statisticHelper = std::make_unique<DatingAppStatisticHelper>(parameters.datingAppService->PlayerStats());
  _currentPageView = nullptr;
  // Starting at -1 makes the forward scan in FindNextPage begin at index 0.
  _currentPageIndex = -1;
  GoToNextPage(std::nullopt);
}

// Drops every pointer to the destroyed pages before handing over to the base class. A
// matched-users answer that arrives afterwards finds _currentPageView null and is ignored.
engine::Routine DatingAppScreen::OnHiding(ProgressStatePtr state) {
  if (auto* view = _view()) view->DestroyPageViews();
  _pageViews.clear();
  _stepIdToViewIndex.clear();
  _currentPageView = nullptr;
  co_await AScreenViewModel<DatingAppScreenView>::OnHiding(state);
}

// Rebuilds the pages and the step id index from scratch, so calling it again leaves no pages from
// an earlier showing. The order of the models becomes the order of the flow.
void DatingAppScreen::CreatePageViews() {
  auto* view = _view();
  _pageViews.clear();
  _stepIdToViewIndex.clear();
  if (!view) return;
  view->DestroyPageViews();
  for (const PageModelPtr& model : _parameter.pagesModel->GetPageModels()) {
    ADatingAppPage* page = view->CreatePageView(model);
    // A page that could not be built takes no index. With step ids 10, 20 and 30, where 20 fails,
    // the map holds 10 -> 0 and 30 -> 1, and a jump to step 20 is treated as unknown.
    if (!page) continue;
    // One view per step id: the first page of an id is the one the flow addresses.
    if (_stepIdToViewIndex.contains(model->GetStepId())) {
      Logg::LogWarning("[DatingAppScreen] Two pages share the step id " + std::to_string(model->GetStepId()) + "; the later one is left out");
      engine::SceneObject::Destroy(page->sceneObject());
      continue;
    }
    // The size before the push is the index the page is about to get, so this line must stay ahead
    // of push_back.
    _stepIdToViewIndex[model->GetStepId()] = static_cast<int>(_pageViews.size());
    _pageViews.push_back(page);
  }
}

// Chooses the handler from the kind of the model the page currently holds, so the model must be
// attached to the page first. A page without a model is treated as SingleButton and simply moves
// on.
OnButtonPressed DatingAppScreen::HandlerFor(const ADatingAppPage& view) {
  std::weak_ptr<char> life = _life;
  // Wraps a member function so that a press arriving after the screen is gone does nothing: the
  // weak token is tested before the captured this is used.
  auto bind = [this, life](void (DatingAppScreen::*handler)(const ButtonModel&)) -> OnButtonPressed {
    return [this, life, handler](const ButtonModel& button) {
      if (!life.expired()) (this->*handler)(button);
    };
  };
  const PageType type = view.GetPageModel() ? view.GetPageModel()->GetPageType() : PageType::SingleButton;
  if (MovesOn(type))
    return [this, life](const ButtonModel& button) {
      if (!life.expired()) GoToNextPage(button);
    };
  switch (type) {
    case PageType::CustomButtons: return bind(&DatingAppScreen::OnPlayerChoice);
    case PageType::Popup: return bind(&DatingAppScreen::OnPopUpButtonPressed);
    case PageType::Auth: return bind(&DatingAppScreen::OnAuthButtonPressed);
    case PageType::Profiles: return bind(&DatingAppScreen::OnRandomProfileButtonPressed);
    default: return {};
  }
}

// Returns -1 for a step that has no page, which callers must test before indexing _pageViews.
int DatingAppScreen::IndexOfStep(int32_t stepId) const {
  auto it = _stepIdToViewIndex.find(stepId);
  return it == _stepIdToViewIndex.end() ? -1 : it->second;
}

// ---- Moving between pages

void DatingAppScreen::GoToNextPage(std::optional<ButtonModel> button) {
  if (!_parameter.pagesModel || !_statisticHelper) return;
  // The hide details describe the page being left, so they are gathered before it is completed and
  // before _currentPageView moves to the next page.
  const std::string details = _statisticHelper->GetCommonPageHideStatDetails(_currentPageView, button);
  CompleteCurrentPage(button, details);
  // Exit is tested after the page is completed, so the page the player leaves from is still marked
  // and its answer still sent.
  if (button && button->type == ButtonType::Exit) {
    FinishSurvey(DatingAppState::Exited);
    return;
  }
  // A nextStepId of 0, or no button at all, means there is no explicit target and the next page is
  // taken in order.
  ADatingAppPage* next = FindNextPage(button ? button->nextStepId : 0);
  if (!next) {
    FinishSurvey(DatingAppState::Finished);
    // With no page left and no room chosen the screen would stay empty: the start-up chain goes
    // on as after an exit.
    if (_parameter.onExit) _parameter.onExit();
    return;
  }
  PreparePage(next);
  // A Profiles page stays hidden here; PreparePage activates it once the matched users have
  // arrived and been put into it.
  if (next->GetPageModel()->GetPageType() != PageType::Profiles) SetCurrentStepActive(true);
}

// Marks the step completed and hides its page. The "finished" answer goes out only when a button
// caused the move, so an automatic sign-in passes silently. On the first call there is no current
// page and nothing happens.
void DatingAppScreen::CompleteCurrentPage(const std::optional<ButtonModel>& button, const std::string& details) {
  if (!_currentPageView || !_parameter.pagesModel) return;
  const PageModelPtr& model = _currentPageView->GetPageModel();
  _parameter.pagesModel->SetStepCompleted(model->GetStepId(), true, false);
  _currentPageView->SetActive(false);
  if (button) SendPageAnswer(model->GetStepId(), model->GetStepName(), button->id, "finished", details);
}

ADatingAppPage* DatingAppScreen::FindNextPage(int nextStepId) {
  const int target = nextStepId != 0 ? IndexOfStep(nextStepId) : -1;
  // An explicit jump clears the completed mark on both ends and everything between. Going from
  // index 5 back to 2 resets 2 to 5, so those steps are visited again; going from 2 to 5 resets
  // the same range. The max with 0 covers a jump made while the current index is still -1.
  if (target >= 0) {
    const int from = std::max(0, std::min(_currentPageIndex, target));
    const int to = std::max(_currentPageIndex, target);
    for (int i = from; i <= to && i < static_cast<int>(_pageViews.size()); ++i)
      _parameter.pagesModel->SetStepCompleted(_pageViews[i]->GetPageModel()->GetStepId(), false, false);
    _currentPageIndex = target;
    return _pageViews[target];
  }
  // Without a usable target, including an id no page has, the scan goes forward only and skips
  // completed steps. With index 1 current and step 2 already completed, index 3 is next.
  for (int i = _currentPageIndex + 1; i < static_cast<int>(_pageViews.size()); ++i) {
    const PageModelPtr& model = _pageViews[i]->GetPageModel();
    // An Auth page is stopped at even when completed, which gives PreparePage the chance to sign
    // in again with the last used network.
    if (model->GetPageType() == PageType::Auth || !model->IsCompleted()) {
      _currentPageIndex = i;
      return _pageViews[i];
    }
  }
  return nullptr;
}

// Makes the page current and starts the work its kind needs before the player acts: a repeated
// sign-in for Auth, a user request for Profiles. Other kinds need nothing more.
void DatingAppScreen::PreparePage(ADatingAppPage* page) {
  _currentPageView = page;
  const PageModelPtr& model = page->GetPageModel();
  if (model->GetPageType() == PageType::Auth) {
    const SocnetType last = _parameter.startup ? _parameter.startup->LastLoggedNetwork() : SocnetType::Disconnected;
    // No button is passed, so once this sign-in completes the flow continues in page order and no
    // "finished" answer is sent for the page.
    if (last != SocnetType::Disconnected) LoginSocialNetwork(last, std::nullopt);
    return;
  }
  if (auto profiles = std::dynamic_pointer_cast<ProfilesPageModel>(model)) {
    std::weak_ptr<char> life = _life;
    SendMatchedUsersRequest(profiles->GetProfilesCount(), [this, life](std::shared_ptr<Network::RoomUsersResponse> answer) {
      if (life.expired() || !answer || !answer->success) return;
      // The current page may have changed while the request was running. The cast yields null for
      // another kind of page or for none, and the answer is then dropped.
      auto* view = dynamic_cast<ProfilesPageView*>(_currentPageView);
      if (!view) return;
      // Kept as the position to report when a joined user cannot be found in the list; see
      // OnProfileButtonPressed.
      _maxProfilesCount = static_cast<int>(answer->users.size());
      view->SetProfiles(answer->users, [this, life](const Network::MatchedProfileData& profile) {
        if (!life.expired()) OnProfileButtonPressed(profile);
      });
      SetCurrentStepActive(true);
    });
  }
}

// Showing a page also reports "started" with button id 0, while hiding it reports nothing. The
// helper is dereferenced unchecked, so this may run only after OnParameter has created it.
void DatingAppScreen::SetCurrentStepActive(bool isActive) {
  if (!_currentPageView) return;
  _currentPageView->SetActive(isActive);
  if (!isActive) return;
  const PageModelPtr& model = _currentPageView->GetPageModel();
  SendPageAnswer(model->GetStepId(), model->GetStepName(), 0, "started", _statisticHelper->GetPageShowStatDetailsByPageView(_currentPageView));
}

// Calls onExit for the Exited state only. After Finished the caller decides what follows:
// GoToNextPage calls onExit itself, and the profiles handlers open a room.
void DatingAppScreen::FinishSurvey(DatingAppState state) {
  if (_parameter.pagesModel) _parameter.pagesModel->SetState(state);
  if (_currentPageView) _currentPageView->SetActive(false);
  if (state == DatingAppState::Exited && _parameter.onExit) _parameter.onExit();
}

// ---- Requests

void DatingAppScreen::SendPageAnswer(int32_t stepId, const std::string& stepName, int32_t buttonId, const std::string& eventType,
                                     const std::string& details) {
  // The task captures the service and copies of the values but not the screen, so a report already
  // under way does not depend on the screen staying alive. The service itself must outlive the
  // request.
  DatingAppService* service = _parameter.datingAppService;
  if (!service) return;
  auto task = std::make_shared<FunctionalTask>([service, stepId, stepName, buttonId, eventType, details](ProgressStatePtr state) {
    return service->SendPageAnswer(state, stepId, stepName, buttonId, eventType, details);
  });
  task->Start();
}

void DatingAppScreen::SendMatchedUsersRequest(int count, std::function<void(std::shared_ptr<Network::RoomUsersResponse>)> onProfilesReceived) {
  DatingAppService* service = _parameter.datingAppService;
  if (!service) return;
  using Task = Merovint::Utils::FunctionalTaskWithResult<std::shared_ptr<Network::RoomUsersResponse>>;
  auto task = std::make_shared<Task>(
      [service, count](DatingAppService::RoomUsersStatePtr state) { return service->SendMatchedUsersRequest(state, count); });
  // The completion callback is handed to the task itself, so it refers to the task weakly; a
  // shared pointer there could keep the task alive through its own callback.
  std::weak_ptr<Task> weakTask = task;
  task->Start(
      [weakTask, onProfilesReceived] {
        auto done = weakTask.lock();
        if (done && onProfilesReceived) onProfilesReceived(done->result());
      },
      [](const std::string& error) { Logg::LogError("[DatingAppScreen] SendMatchedUsersRequest failed with error: " + error); });
}

// ---- Handlers

void DatingAppScreen::OnPlayerChoice(const ButtonModel& button) {
  auto model = _currentPageView ? std::dynamic_pointer_cast<CustomButtonsPageModel>(_currentPageView->GetPageModel()) : nullptr;
  if (!model || !_parameter.pagesModel) {
    const std::string typeName = _currentPageView && _currentPageView->GetPageModel() ? DatingAppScreenTypeName(_currentPageView->GetPageModel()->GetPageType()) : "none";
    Logg::LogError("[DatingAppScreen] Unable to get model for page type: " + typeName + ", index: " + std::to_string(_currentPageIndex));
    return;
  }
  // The prefix is updated before the loop, so the models fetched by step id and bound again below
  // reflect the player's choice.
  _parameter.pagesModel->UpdateBgNamePrefix(model->stepIds, model->newBgTemplate, button.name);
  for (int32_t stepId : model->stepIds) {
    const int index = IndexOfStep(stepId);
    PageModelPtr pageModel = _parameter.pagesModel->GetByStepId(stepId);
    // A listed step may have no page, for example because its prefab failed to load; it is skipped
    // and the others are still updated.
    if (index < 0 || !pageModel) continue;
    ADatingAppPage* view = _pageViews[index];
    // The new model is attached before HandlerFor runs, because that call reads the kind from the
    // page's model.
    view->KeepModel(pageModel);
    // Each re-bound page keeps the handler of its kind, so its buttons still do what they say.
    view->SetModelData(pageModel, HandlerFor(*view));
  }
  GoToNextPage(button);
}

void DatingAppScreen::OnPopUpButtonPressed(const ButtonModel& button) {
  DatingAppService* service = _parameter.datingAppService;
  std::weak_ptr<char> life = _life;
  // The button is captured by copy, since the reference passed to the handler need not last until
  // the request ends.
  auto moveOn = [this, life, button] {
    if (!life.expired()) GoToNextPage(button);
  };
  if (!service) {
    moveOn();
    return;
  }
  auto task = std::make_shared<FunctionalTask>([service](ProgressStatePtr state) { return service->UpdatePlayerStats(state); });
  // Success and failure both move on, so a failed stats refresh does not hold the player on the
  // popup.
  task->Start(moveOn, [moveOn](const std::string&) { moveOn(); });
}

void DatingAppScreen::OnAuthButtonPressed(const ButtonModel& button) {
  switch (button.type) {
    case ButtonType::AuthGoogle: LoginSocialNetwork(SocnetType::Google, button); break;
    case ButtonType::AuthEmailAndPhone: {
      std::weak_ptr<char> life = _life;
      Dialogs::AuthDialog::ShowParameters parameters;
      // Runs later, when the dialog calls it, hence the copy of the button and the check of the
      // life token.
      parameters.loginAction = [this, life, button] {
        if (!life.expired()) LoginSocialNetwork(SocnetType::Auth, button);
      };
      if (Openers::hasInstance()) Openers::instance()->ShowDialogImmediately<Dialogs::AuthDialog>(parameters);
      break;
    }
    case ButtonType::AuthGuest: LoginSocialNetwork(SocnetType::MobileDevice, button); break;
    default:
      Logg::LogError("[DatingAppScreen] Sign-in button type out of range: " + std::to_string(static_cast<int>(button.type)));
  }
}

void DatingAppScreen::LoginSocialNetwork(SocnetType type, std::optional<ButtonModel> button) {
  IDatingAppStartup* startup = _parameter.startup;
  if (!startup) {
    Logg::LogError("[DatingAppScreen] Signing in is not available in this build");
    return;
  }
  auto task = std::make_shared<FunctionalTask>([startup, type](ProgressStatePtr state) { return startup->SignIn(type, state); });
  std::weak_ptr<char> life = _life;
  // Subscribed before the task is started, so even a sign-in that completes at once is noticed.
  task->onCompleted.Add([this, life, button] {
    if (!life.expired()) OnLoginFinished(button);
  });
  if (LoadingScreen::hasInstance()) LoadingScreen::instance()->Show(task, true, false);
  else task->Start();
}

// Completes the steps that the user's data already answers, then moves on. The order matters:
// FindNextPage skips only steps that are marked by the time it scans.
void DatingAppScreen::OnLoginFinished(std::optional<ButtonModel> button) {
  std::shared_ptr<Config::UserInfoTutorialData> data;
  // When a startup object exists its data is used even if null; the module config is consulted
  // only when there is no such object.
  if (_parameter.startup) data = _parameter.startup->TutorialData();
  else if (auto profile = Config::ModulesConfig::instance().GetModuleConfig<Config::UserProfileConfig>()) data = profile->tutorialData;
  if (data && _parameter.pagesModel) _parameter.pagesModel->TryCompleteStepsByUserData(*data);
  GoToNextPage(std::move(button));
}

void DatingAppScreen::OnRandomProfileButtonPressed(const ButtonModel& button) {
  // The details are built with a null profile, since no particular user was picked, and OpenRoom
  // is likewise called without a reference user.
  CompleteCurrentPage(button, _statisticHelper->GetProfilesPageHideStatDetails(nullptr));
  FinishSurvey(DatingAppState::Finished);
  OpenRoom(std::nullopt, STAT_PLACE);
  TryShowVipTrialDialog();
}

// Asks to join the room of the chosen profile and ends the survey only when the service calls
// back. Until then the page stays current, so its list can still be searched for the position.
void DatingAppScreen::OnProfileButtonPressed(const Network::MatchedProfileData& profile) {
  DatingAppService* service = _parameter.datingAppService;
  if (!service || !profile.profile) return;
  std::weak_ptr<char> life = _life;
  service->SendJoinRoomRequest(profile.roomId, profile.profile->userId, FROM_SURVEY,
                               [this, life, profile](uint64_t userId) {
                                 if (life.expired()) return;
                                 // The reported button id is the zero-based place of the joined
                                 // user in the list. With five profiles and a match on the third,
                                 // it is 2; with no match it stays at 5, one past the last valid
                                 // index.
                                 int position = _maxProfilesCount;
                                 if (auto* view = dynamic_cast<ProfilesPageView*>(_currentPageView)) {
                                   const auto& list = view->GetProfilesData();
                                   for (size_t i = 0; i < list.size(); ++i)
                                     if (list[i].profile && list[i].profile->userId == userId) position = static_cast<int>(i);
                                 }
                                 // No real button lies behind a profile press, so one is made up
                                 // to carry the position through the same reporting path as other
                                 // pages.
                                 ButtonModel button;
                                 button.id = position;
                                 button.name = "profile";
                                 CompleteCurrentPage(button, _statisticHelper->GetProfilesPageHideStatDetails(&profile));
                                 FinishSurvey(DatingAppState::Finished);
                                 OpenRoom(userId, "datingApp");
                                 TryShowVipTrialDialog();
                               },
                               nullptr);
}

void DatingAppScreen::OpenRoom(std::optional<uint64_t> refUserId, const std::string& from) {
  Room::RoomShowParameter parameter;
  parameter.isVoiceRoom = false;
  parameter.roomPlayType = RoomPlayTypeEnum::bottleRoom;
  // Without a user the field keeps the default of RoomShowParameter.
  if (refUserId) parameter.refUserId = *refUserId;
  if (_parameter.startup) _parameter.startup->OpenRoom(parameter, from);
  else if (Openers::hasInstance()) Openers::instance()->OpenRoomScreen(std::any(parameter), from, "");
}

void DatingAppScreen::TryShowVipTrialDialog() {
  auto* config = engine::Scene::FindFirstOfType<GameConfig>(true);
  PlayerStats* stats = PlayerStats::Current();
  // Missing player stats count as not having super VIP, so only a known super VIP is turned away
  // by that part of the test.
  if (!config || !config->superVipEnabled || !config->superVipConfig || (stats && stats->isSuperVip()) || !config->isVipPurchaseEnabled)
    return;
  auto& modules = Config::ModulesConfig::instance();
  auto vip = modules.GetModuleConfig<Config::VipSubscriptionConfig>();
  // A missing config gives design 0, and zero or a negative value means that no dialog is shown.
  const int design = vip ? static_cast<int>(vip->vipTrialStartDesignType) : 0;
  if (design <= 0 || !modules.GetModuleEnabled<Config::VipSubscriptionConfig>() || !Openers::hasInstance()) return;
  if (!config->superVipConfig->showTrial) {
    Openers::instance()->ShowDialogImmediately<FeatureDialogs::VipPromoDialog>(std::string(STAT_PLACE));
    return;
  }
  // Design 1 selects the first key and every larger value the second, so 2 and 3 open the same
  // content.
  const char* key = design == 1 ? "vipSubscriptionType2" : "vipSubscriptionType3";
  Openers::instance()->ShowVipTrialDialogByContentKey(key, STAT_PLACE);
}

// ---- View

void DatingAppScreenView::BindTemplateParts(const engine::TemplateParts&) {
  // Both steps must precede CreatePageView, which takes its prefab paths from these settings and
  // looks for a page component on the created object.
  RegisterDatingAppComponents();
  _datingAppSettings = Settings::DatingAppSettings::Load();
}

ADatingAppPage* DatingAppScreenView::CreatePageView(const PageModelPtr& pageModel) {
  const std::string path = _datingAppSettings.GetPageViewByType(pageModel->GetPageType());
  engine::SceneObject* object = nullptr;
  // An empty path and a prefab error both leave object null and meet in the single failure branch
  // below.
  if (!path.empty()) {
    try {
      object = engine::Prefabs::Instantiate(path, _pagesContainer);
    } catch (const engine::PrefabError& error) {
      Logg::LogError(error.what());
    }
  }
  ADatingAppPage* page = object ? object->FindComponent<ADatingAppPage>() : nullptr;
  if (!page) {
    // The prefab loaded but carries no page component, so the instance is destroyed rather than
    // left behind in the container.
    if (object) engine::SceneObject::Destroy(object);
    Logg::LogError("[DatingAppScreenView] Unable to create page for type:" + DatingAppScreenTypeName(pageModel->GetPageType()) + ", pageView is null");
    return nullptr;
  }
  InitPageView(*page, pageModel);
  // Pages start hidden; SetCurrentStepActive shows them one at a time as the flow reaches them.
  object->SetActive(false);
  return page;
}

void DatingAppScreenView::InitPageView(ADatingAppPage& view, const PageModelPtr& pageModel) {
  auto* model = _viewModel();
  const PageType type = pageModel->GetPageType();
  // A view bound with a model of another kind stays unbound.
  const bool known = dynamic_cast<SingleButtonPageView*>(&view) || dynamic_cast<TwoButtonsPageView*>(&view) ||
                     dynamic_cast<MultiButtonsPageView*>(&view) || dynamic_cast<InfoPageView*>(&view) ||
                     dynamic_cast<ReviewPageView*>(&view) || dynamic_cast<SimpleInfoPageView*>(&view) ||
                     dynamic_cast<UniversalPageView*>(&view) || dynamic_cast<CustomButtonsPageView*>(&view) ||
                     dynamic_cast<PopupPageView*>(&view) || dynamic_cast<AuthPageView*>(&view) ||
                     dynamic_cast<ProfilesPageView*>(&view);
  // Attached first because HandlerFor picks the handler by the page's model. The conditions below
  // short-circuit, so HandlerFor is not called when the view model is null.
  view.KeepModel(pageModel);
  if (!known || !model || !view.SetModelData(pageModel, model->HandlerFor(view)))
    Logg::LogError("[DatingAppScreenView] Unable to init page view for type:" + DatingAppScreenTypeName(type));
}

void DatingAppScreenView::DestroyPageViews() {
  if (!_pagesContainer) return;
  // Loops over its own copy of the child list, since destroying an object may change the
  // container's list during the loop.
  for (engine::SceneObject* child : std::vector<engine::SceneObject*>(_pagesContainer->children())) engine::SceneObject::Destroy(child);
}

VORL_SCREEN_RESOURCE(DatingAppScreen, "DatingAppScreen", DatingAppScreenView)

}  // namespace Vorl::UI::DatingAppScreen
