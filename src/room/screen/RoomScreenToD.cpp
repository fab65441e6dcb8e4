// The party features inside the bottle room's screen: the truth-or-dare choices, answers and
// competition dialogs, and the dating routes' partner onboarding (choosing a partner among the
// seated players and the tasks with them).
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/utils/text/TextUtils.h"
#include "room/screen/RoomCollaborators.h"
#include "core/reactive/FunctionalTask.h"
#include "engine/loop/Routine.h"
#include "core/utils/text/LocalizationData.h"
#include "net/records/ShortProfile.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "dialogs/games/ToDCompetitionDialogs.h"
#include "dialogs/games/ToDTasksDialog.h"
#include "dialogs/social/DatingRoutesOnboardingChoosePartnerDialog.h"
#include "dialogs/social/SocialDialogs.h"
#include "games/dating/DatingRoutesOnboardingModel.h"
#include "games/dating/DatingRoutesOnboardingService.h"
#include "games/room_games/ToDController.h"
#include "room/game/IRoomController.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"

namespace Vorl::Room {

namespace {
// One event name for all reports in this part of the screen; the value behind it tells a
// truth-or-dare choice from an answer being given.
constexpr const char* kToDPanelClick = "tod_panel_click";
// Null when no Openers instance exists; the methods below then open no dialog.
UI::Openers* ToDFacade() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }
}  // namespace

// ---- Truth or dare

ToDController* RoomScreen::toDController() const {
  // Either the app or its controller may be missing, so a caller has to test the result each time.
  const RoomCollaborators* g = app();
  return g ? g->toDController : nullptr;
}

void RoomScreen::SetupToDReadyState() {
  if (ToDController* tod = toDController()) tod->SetupReadyState();
}

void RoomScreen::OnToDUserChoose(ToDTypeEnum choice, const std::string& placeFrom) {
  // Sent before the controller is asked, so the press is counted even when there is no controller
  // to take it.
  Statistic::Send(kToDPanelClick, ToDStatisticVal::answerChoice, placeFrom, std::string(Records::EnumName(choice)));
  if (ToDController* tod = toDController()) tod->Choice(choice);
}

std::string RoomScreen::CurrentToDActivityName() const {
  ToDController* tod = toDController();
  // No controller and an Empty activity are treated alike: there is no activity to name in the
  // report.
  if (!tod || tod->currentActivityType() == ActivityTypeEnum::Empty) return "";
  return Records::EnumText(tod->currentActivityType());
}

void RoomScreen::SendTodActivityDoingStatistic(const std::string& id) {
  // The name is read from the controller at the moment of sending. The methods below therefore
  // report first and hand the answer on afterwards; if the answer changed the activity, the report
  // would otherwise name the wrong one.
  Statistic::Send(kToDPanelClick, ToDStatisticVal::activityDoing, CurrentToDActivityName(), id);
}

void RoomScreen::OnToDImageSelected(const std::string& imageId) {
  SendTodActivityDoingStatistic(imageId);
  if (ToDController* tod = toDController()) tod->ImageSelected(imageId);
}

void RoomScreen::OnToDPrescriptSelected(int prescriptId) {
  // The report takes its id as text, while the controller gets the number itself.
  SendTodActivityDoingStatistic(std::to_string(prescriptId));
  if (ToDController* tod = toDController()) tod->PrescriptSelected(prescriptId);
}

void RoomScreen::OnToDProfileSelected(uint64_t profileId) {
  SendTodActivityDoingStatistic(std::to_string(profileId));
  if (ToDController* tod = toDController()) tod->ProfileSelect(profileId);
}

void RoomScreen::SendToDChatAnswer(const SendChatParameters* parameters) {
  // Tested before the report and the spinner, so a call without parameters leaves no trace.
  if (!parameters) return;
  Statistic::Send(kToDPanelClick, ToDStatisticVal::activityDoing, CurrentToDActivityName());
  // From here on each path has to reach OnTodAnswerOrCompleted, the place where the spinner is
  // taken off again.
  if (RoomScreenView* view = _view()) view->ShowToDSpinner(true);
  ToDController* tod = toDController();
  // With nobody to send the answer to, it counts as failed at once; returning silently would leave
  // the spinner on.
  if (!tod) {
    OnTodAnswerOrCompleted(false);
    return;
  }
  // The reply may come after the screen is gone. The weak token is checked before `this` is
  // touched, and the other callbacks in this file use it the same way.
  std::weak_ptr<char> life = _life;
  tod->SendToDChatAnswer(*parameters, [this, life](bool isSuccess) {
    if (!life.expired()) OnTodAnswerOrCompleted(isSuccess);
  });
}

// Common end of a chat answer, for success and failure. The spinner goes first in both cases, and
// only a failure adds the moderation error.
void RoomScreen::OnTodAnswerOrCompleted(bool isSuccess) {
  RoomScreenView* view = _view();
  if (!view) return;
  view->ShowToDSpinner(false);
  if (!isSuccess) view->ShowModerationError();
}

void RoomScreen::ToDTasksDialogOpen() {
  UI::Openers* ui = ToDFacade();
  if (!ui) return;
  ToDController* tod = toDController();
  // The dialog opens even without a controller and then gets a null task service.
  ui->ShowDialogImmediately<UI::Dialogs::ToDTasksDialog>(UI::Dialogs::ToDTasksDialogParameters{"", tod ? &tod->dailyTaskService : nullptr});
}

namespace {
// Picks one of two dialogs over the same parameters: the result when `result` is true, the
// leaderboard otherwise. The board is passed as a bare pointer and stays owned by the controller.
void ShowCompetitionDialog(const std::shared_ptr<ToDCompetitionState>& state, bool result, const std::string& place,
                           IToDCompetitionBoard* board) {
  UI::Openers* ui = ToDFacade();
  if (!ui) return;
  UI::Dialogs::ToDCompetitionDialogParameters parameters{state, place, board};
  if (result) ui->ShowDialogImmediately<UI::Dialogs::ToDCompetitionResultDialog>(parameters);
  else ui->ShowDialogImmediately<UI::Dialogs::ToDCompetitionLeaderboardDialog>(parameters);
}
}  // namespace

// Opens the competition that a chat line refers to, looked up by id. A line of kind "finishWin" or
// "finishLose" leads to the result dialog and any other kind to the leaderboard, even if that
// competition has ended since.
void RoomScreen::OnTodCompetitionMsgClicked(const std::string& messageType, const std::string& competitionId) {
  ToDController* tod = toDController();
  // A state can only come from an existing controller, so once `state` has passed the test below,
  // `tod` is not null either.
  auto state = tod ? tod->toDCompetitionService.stateContainer.GetState(competitionId) : nullptr;
  if (!state) {
    Logg::LogError("Competition state not found competitionId: " + competitionId);
    return;
  }
  // The line's kind decides, whatever the competition's own state says.
  ShowCompetitionDialog(state, messageType == "finishLose" || messageType == "finishWin", "fromChat", &tod->toDCompetitionService);
}

void RoomScreen::ToDCompetitionDialogOpen() {
  ToDController* tod = toDController();
  auto state = tod ? tod->toDCompetitionService.activeState : nullptr;
  if (!state) {
    Logg::LogError("Competition state not found activeState");
    return;
  }
  // Here the competition's own state decides, unlike for a chat line: the banner stands for the
  // active competition and shows its result once isFinished is set.
  ShowCompetitionDialog(state, state->isFinished, "fromRoomBanner", &tod->toDCompetitionService);
}

// ---- Dating routes' partner onboarding

DatingRoutesOnboardingService* RoomScreen::onboardingService() const {
  const RoomCollaborators* g = app();
  return g ? g->datingRoutesOnboardingService : nullptr;
}

void RoomScreen::OnOnboardingPartnerTasksPressed(uint64_t userId) {
  // Each step needs the one before it: service, model, then the partner chosen under this id. If a
  // link is missing, nothing opens.
  DatingRoutesOnboardingService* service = onboardingService();
  DatingRoutesOnboardingModel* model = service ? service->GetModel() : nullptr;
  auto partner = model ? model->GetSelectedPartnerById(userId) : nullptr;
  UI::Openers* ui = ToDFacade();
  if (!partner || !ui) return;
  std::weak_ptr<char> life = _life;
  FeatureDialogs::DatingRoutesOnboardingPartnerTasksDialog::ShowParameters parameters;
  parameters.partner = partner->profile;
  parameters.tasks = partner->tasks;
  // A pressed task goes back to the view, not straight to the server; the request itself is made
  // by RequestDatingRoutesOnboardingPartnerTaskSelected.
  parameters.onTaskPressed = [this, life](uint64_t id, Config::OnboardingPartnerTaskType task) {
    if (life.expired()) return;
    if (RoomScreenView* view = _view()) view->OnOnboardingPartnerTaskPressed(id, task);
  };
  // Leads back to the choice of a partner, with a place of its own for the statistics.
  parameters.onChooseAnotherPressed = [this, life] {
    if (!life.expired()) ShowDatingRoutesOnboardingChoosePartnerDialog("", "from_choose_another_click");
  };
  ui->ShowDialogImmediately<FeatureDialogs::DatingRoutesOnboardingPartnerTasksDialog>(std::move(parameters));
}

void RoomScreen::RequestDatingRoutesOnboardingPartnerTaskSelected(uint64_t userId, Config::OnboardingPartnerTaskType task) {
  if (DatingRoutesOnboardingService* service = onboardingService()) service->RequestPartnerTaskSelected(userId, task);
}

// Asks the service to join the chosen partner and blocks the screen meanwhile. Success starts the
// room change animation; failure opens the choice again, from which this method can be reached
// once more.
void RoomScreen::OnOnboardingPartnerSelected(const ShortProfile& user, const std::string& fromPlace) {
  DatingRoutesOnboardingService* service = onboardingService();
  // Has to come before the spinner: without a service neither callback would ever run, and the
  // wait would have no end.
  if (!service) return;
  // The spinner covers the table until the server answered: the player cannot pick twice.
  auto answered = std::make_shared<bool>(false);
  // The task completes when the flag turns true. The flag is shared because the task and both
  // callbacks go on after this method has returned.
  auto wait = std::make_shared<Merovint::Utils::FunctionalTask>([answered](Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
    auto done = [answered] { return *answered; };
    co_await engine::WaitUntil(done);
    state->Complete();
  });
  if (UI::Openers* ui = ToDFacade()) ui->ShowLoadingSpinner(wait);
  else wait->Start();
  std::weak_ptr<char> life = _life;
  // `user` is a reference borrowed for this call, while the failure callback needs the name later,
  // so a copy is kept.
  auto partner = std::make_shared<ShortProfile>(user);
  service->SelectOnboardingPartner(
      user, fromPlace,
      [this, life, answered] {
        *answered = true;
        // The flag is set before this check on purpose: the spinner has to end even if the screen
        // no longer exists.
        if (life.expired()) return;
        // The server moves the player to the partner's table.
        if (RoomScreenView* view = _view()) view->SetRoomChangingAnimation(true);
      },
      [this, life, answered, partner] {
        *answered = true;
        if (!life.expired()) ShowDatingRoutesOnboardingChoosePartnerDialog(GetDatingRoutesOnboardingGirlLeftDescription(partner.get()), "unsuccessful_join");
      });
}

void RoomScreen::ShowDatingRoutesOnboardingChoosePartnerDialog(const std::string& description, const std::string& statPlace) {
  DatingRoutesOnboardingService* service = onboardingService();
  UI::Openers* ui = ToDFacade();
  // A disabled onboarding ends here, so callers need not ask isEnabled() themselves.
  if (!service || !service->isEnabled() || !ui) return;
  std::weak_ptr<char> life = _life;
  // The fields are filled by position, and the statistics place comes before the description, the
  // reverse of this method's own parameters.
  FeatureDialogs::DatingRoutesOnboardingChoosePartnerDialog::ShowParameters parameters{statPlace, description, {}, {}};
  parameters.onChoosePressed = [this, life](const ShortProfile& partner) {
    if (!life.expired()) OnOnboardingPartnerSelected(partner, "popup");
  };
  // The dialog calls this whenever it wants the list, so the service is looked up afresh. If the
  // screen or service is gone, `failed` is called, so that the dialog gets an answer instead of
  // waiting.
  parameters.getPartners = [this, life](auto done, auto failed) {
    DatingRoutesOnboardingService* onboarding = life.expired() ? nullptr : onboardingService();
    if (!onboarding) {
      failed();
      return;
    }
    onboarding->GetPartnersForQuest(std::move(done), std::move(failed));
  };
  ui->ShowDialogImmediately<FeatureDialogs::DatingRoutesOnboardingChoosePartnerDialog>(std::move(parameters));
}

std::string RoomScreen::GetDatingRoutesOnboardingGirlLeftDescription(const ShortProfile* user) {
  // The tag is replaced after the lookup, so a translation may put {userName} anywhere. With the
  // default text and the first name Mia the result starts "Mia has left the room, but other
  // girls".
  std::string text = LocalizationData::instance().GetString("ostrel_ds_onboarding_girl_left_description",
                                                            "{userName} has left the room, but other girls are available for dating");
  const std::string name = user ? user->firstName : std::string();
  const std::string tag = "{userName}";
  text = Vorl::Utils::TextUtils::ReplaceAll(std::move(text), tag, name);
  return text;
}

void RoomScreen::OnOnboardingPartnerProgressReset(const std::shared_ptr<ShortProfile>& user, int reason) {
  if (!user) return;
  if (RoomScreenView* view = _view()) view->ResetOnboardingSelectedPartnerIcons(user->userId);
  // The partner's icons are reset for every reason, but only kPartnerLeft opens the choice of a
  // new partner.
  if (reason == kPartnerLeft) ShowDatingRoutesOnboardingChoosePartnerDialog(GetDatingRoutesOnboardingGirlLeftDescription(user.get()), "after_girl_left");
}

}  // namespace Vorl::Room
