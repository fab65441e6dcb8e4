/*
 * Runs two dialogs: one lists the chosen partner's tasks, the other tells the player that a
 * partner has left. In the first, the view's Fill builds the rows, and a row's press goes through
 * a weak reference to the view and on to the model. The model sends the statistic, hides the view
 * and then calls the opener; going back to the partner stops after the hide. The second dialog
 * keeps one callback from its parameters and runs it from OnHide.
 */
#include "dialogs/social/DatingRoutesOnboardingPartnerTasksDialog.h"

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(Vorl::Widgets::NameWithAdditionInfo);

VORL_DIALOG_RESOURCE(DatingRoutesOnboardingPartnerTasksDialog, "DatingRoutesOnboardingPartnerTasksDlg",
                     DatingRoutesOnboardingPartnerTasksDialogView)
VORL_GALLERY_SAMPLE(DatingRoutesOnboardingPartnerTasksDialog, "default", [] {
  DatingRoutesOnboardingPartnerTasksDialog::ShowParameters p;
  p.partner = std::make_shared<ShortProfile>();
  p.partner->userId = 8802;
  p.partner->firstName = "<b>Kate</b>";
  using Task = Config::OnboardingPartnerTaskType;
  // One completed task and two open ones, so both looks of a row can be seen.
  p.tasks = {{Task::ChanceIncrease, true, "Raise your chance while she spins"},
             {Task::Vorl, false, "Share a mutual vorl"},
             {Task::Gift, false, "Send her a gift"}};
  return std::any(p);
})

VORL_DIALOG_RESOURCE(DatingRoutesOnboardingJoinPartnerFailedDialog, "DatingRoutesOnboardingJoinPartnerFailedDlg",
                     DatingRoutesOnboardingJoinPartnerFailedDialogView)
VORL_GALLERY_SAMPLE(DatingRoutesOnboardingJoinPartnerFailedDialog, "default",
                    [] { return std::any(DatingRoutesOnboardingJoinPartnerFailedDialog::ShowParameters{"Kate", nullptr}); })

namespace {

// The row type is registered during static initialization under the name given here; the
// constant's value is not used.
[[maybe_unused]] const bool kPartnerTaskRowRegistered = [] {
  engine::ComponentRegistry::Register<OnboardingPartnerTaskView>("OnboardingPartnerTaskView");
  return true;
}();

constexpr const char* kPartnerTasksButtonKey = "dating_routes_onboarding_button_click";

}  // namespace

// ---- Model

// Taken before the view's fill and the show's statistics, which name the partner.
void DatingRoutesOnboardingPartnerTasksDialog::OnParameter(const ShowParameters& given) {
  _parameters = given;
  _onChooseAnotherPressed = _parameters.onChooseAnotherPressed;
  // Without a partner the id is 0, and "0" then goes out as the statistics reference.
  _userId = _parameters.partner ? _parameters.partner->userId : 0;
  _customStatRef = std::to_string(_userId);
}

void DatingRoutesOnboardingPartnerTasksDialog::SendButtonStatistic(const std::string& value, const std::string& reference) const {
  Statistic::Send(kPartnerTasksButtonKey, value, statsName(), reference);
}

void DatingRoutesOnboardingPartnerTasksDialog::OnTaskPressed(Config::OnboardingPartnerTaskType type) {
  // Only an open task's row has a handler; the task starts once.
  const char* name = Records::EnumName(type);
  // The enum name may be null, and building a std::string from a null pointer is undefined, so an
  // empty string is sent in that case.
  SendButtonStatistic("partner_task_pressed", name ? name : "");
  // The callback and the id are copied before Hide, so the call after it does not depend on what
  // hiding does to the model. The opener therefore runs once the dialog has been told to close.
  auto pressed = _parameters.onTaskPressed;
  const uint64_t id = _userId;
  if (auto* view = _view()) view->Hide();
  if (pressed) pressed(id, type);
}

void DatingRoutesOnboardingPartnerTasksDialog::OnChooseAnotherPressed() {
  SendButtonStatistic("choose_another_pressed", std::to_string(_userId));
  // Same order as for a task: copy the callback, hide, then call it if there is one.
  auto another = _onChooseAnotherPressed;
  if (auto* view = _view()) view->Hide();
  if (another) another();
}

void DatingRoutesOnboardingPartnerTasksDialog::OnBackToPartnerPressed() {
  SendButtonStatistic("back_to_partner_pressed", std::to_string(_userId));
  if (auto* view = _view()) view->Hide();
}

// ---- Row

void OnboardingPartnerTaskView::Initialize(const Config::DatingRoutesOnboardingPartnerTask& task,
                                           std::function<void(Config::OnboardingPartnerTaskType)> onPressed) {
  // Initialize may run again on the same row, but binding and the click listener are done once;
  // with two listeners a single tap would call OnPressed twice.
  if (!_bound) {
    _bound = true;
    BindDeclaredParts(engine::TemplateParts(sceneObject()));
    if (auto* button = sceneObject()->FindComponent<engine::Button>()) button->onClick.AddListener([this] { OnPressed(); });
  }
  _type = task.type;
  _description->SetText(task.title);
  _completedVisualState->SetActive(task.isCompleted);
  _defaultVisualState->SetActive(!task.isCompleted);
  // A completed task gets no handler, which is what makes its row ignore taps: OnPressed finds an
  // empty function and does nothing.
  _onTaskPressed = task.isCompleted ? nullptr : std::move(onPressed);
}

void OnboardingPartnerTaskView::OnPressed() {
  // Runs a copy, because the handler leads to the model's Hide, and the view's OnHide clears this
  // very member. Without the copy the function could be destroyed while it is still running.
  if (auto pressed = _onTaskPressed) pressed(_type);
}

// ---- View

void DatingRoutesOnboardingPartnerTasksDialogView::Fill(const DatingRoutesOnboardingPartnerTasksDialog::ShowParameters& parameters) {
  // Removes the rows of an earlier fill, so filling again does not add to them.
  ClearRows();
  if (parameters.partner) {
    if (_avatar) _avatar->LoadAvatar(parameters.partner->photo, false);
    if (_partnerName) _partnerName->SetNameWithAdditionInfo(parameters.partner->GetNameWithIconsData(IconSize::Small, 0), nullptr);
  }
  engine::SceneObject* row = engine::Prefabs::FindTemplate(sceneObject(), "_elementPrefab");
  // Without the row template the photo and name are still set, but no tasks are listed.
  if (!row) return;
  auto self = weak<DatingRoutesOnboardingPartnerTasksDialogView>();
  for (const Config::DatingRoutesOnboardingPartnerTask& task : parameters.tasks) {
    engine::SceneObject* made = engine::Instantiate(row, _tasksContainer);
    made->SetActive(true);
    auto* view = made->FindComponent<OnboardingPartnerTaskView>();
    if (!view) continue;
    // The row's handler holds the view weakly: when the view or its model is gone, the press ends
    // here.
    view->Initialize(task, [self](Config::OnboardingPartnerTaskType type) {
      if (auto* shown = self.get())
        if (auto* model = shown->_model()) model->OnTaskPressed(type);
    });
    _tasksInstances.push_back(view);
  }
}

void DatingRoutesOnboardingPartnerTasksDialogView::ClearRows() {
  for (OnboardingPartnerTaskView* row : _tasksInstances) {
    // The handler is dropped before the object, so a row on its way out can start no task.
    row->Clear();
    engine::SceneObject::Destroy(row->sceneObject());
  }
  _tasksInstances.clear();
}

void DatingRoutesOnboardingPartnerTasksDialogView::OnHide() {
  // The rows forget their handlers at once: a tap on a fading row starts nothing.
  for (OnboardingPartnerTaskView* row : _tasksInstances) row->Clear();
  AnimatedAppearDialogView::OnHide();
}

void DatingRoutesOnboardingPartnerTasksDialogView::OnChooseAnotherPressed() {
  RunOnce(_chooseAnotherButton, [this] {
    if (auto* model = _model()) model->OnChooseAnotherPressed();
  });
}

void DatingRoutesOnboardingPartnerTasksDialogView::OnBackToPartnerPressed() {
  RunOnce(_backToPartnerButton, [this] {
    if (auto* model = _model()) model->OnBackToPartnerPressed();
  });
}

// ---- The partner has left

engine::Routine DatingRoutesOnboardingJoinPartnerFailedDialog::OnShowWith(UI::ProgressStatePtr state, const ShowParameters* given) {
  // Reset first, so a show without parameters cannot run the callback left from an earlier one.
  _onHide = nullptr;
  if (given) {
    _onHide = given->onHide;
    // The text is set before the base show is awaited, so the name is in place by the time that
    // begins.
    if (auto* view = _view()) view->SetDescription(given->partnerName);
  }
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void DatingRoutesOnboardingJoinPartnerFailedDialog::OnHide() {
  // Taken out of the member before anything else runs, so a second OnHide finds it empty and the
  // callback runs once. It is called last, after the base has done its own hiding, and a new
  // callback stored meanwhile is not overwritten.
  auto hidden = std::move(_onHide);
  _onHide = nullptr;
  ADialogWithStatistics::OnHide();
  if (hidden) hidden();
}

void DatingRoutesOnboardingJoinPartnerFailedDialog::OnOkPressed() {
  Statistic::Send(kPartnerTasksButtonKey, "ok_button_pressed", statsName());
  // Only hides; the opener's callback is left to OnHide, which keeps it from running twice.
  if (auto* view = _view()) view->Hide();
}

void DatingRoutesOnboardingJoinPartnerFailedDialogView::SetDescription(const std::string& partnerName) {
  // The partner's name is the player's own text: replaced in as it stands, shown plain.
  std::string text = LocalizationData::instance().GetString(
      "ostrel_ds_onboarding_girl_left_description", "{userName} has left the room, but other girls are available for dating");
  const std::string key = "{userName}";
  // With the default text and the name Kate this gives "Kate has left the room, but other girls
  // are available for dating". A translation without the placeholder is shown unchanged.
  text = Vorl::Utils::TextUtils::ReplaceAll(std::move(text), key, partnerName);
  _description->SetText(text);
}

void DatingRoutesOnboardingJoinPartnerFailedDialogView::OnOkPressed() {
  RunOnce(_okButton, [this] {
    if (auto* model = _model()) model->OnOkPressed();
  });
}

}  // namespace Vorl::FeatureDialogs
