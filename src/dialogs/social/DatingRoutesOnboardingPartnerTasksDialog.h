/*
 * Declares two dialogs, each a model paired with a view. The models keep the opener's callbacks
 * and send the button statistics, while the views own the parts and pass presses on to them. In
 * the tasks dialog OnParameter has to come before Fill and any press, since it stores the
 * partner's id and the callbacks that the press methods use.
 */
#pragma once
// The chosen route partner's tasks at the table: her photo and name, one row a task (a done one
// drawn done and deaf to taps), a way to choose another partner and a way back to her. An open
// task's row starts it and closes the dialog.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/DatingRecords.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/DialogContracts.h"

namespace Vorl::Widgets {
// Forward declarations are enough here, as the view names these types only for its parts; the
// source file includes the full ones.
class NameWithAdditionInfo;
class PlayerAvatar;
}  // namespace Vorl::Widgets

namespace Vorl::FeatureDialogs {

class DatingRoutesOnboardingPartnerTasksDialogView;
struct DatingRoutesOnboardingPartnerTasksDialogParameters {
  // May be null: the id is then 0 and the photo and name are left untouched.
  std::shared_ptr<ShortProfile> partner;
  std::vector<Config::DatingRoutesOnboardingPartnerTask> tasks;
  // Gets the partner's id and the task's type, after the dialog has been told to hide. It may be
  // empty, in which case the press just closes the dialog.
  std::function<void(uint64_t, Config::OnboardingPartnerTaskType)> onTaskPressed;
  std::function<void()> onChooseAnotherPressed;
};

class DatingRoutesOnboardingPartnerTasksDialog : public UI::ADialogWith<DatingRoutesOnboardingPartnerTasksDialogParameters, DatingRoutesOnboardingPartnerTasksDialogView> {
 public:
  VORL_UI_MODEL(DatingRoutesOnboardingPartnerTasksDialog)
  using ShowParameters = DatingRoutesOnboardingPartnerTasksDialogParameters;

  void OnParameter(const ShowParameters& given) override;
  // Each sends "dating_routes_onboarding_button_click" and closes the dialog.
  void OnTaskPressed(Config::OnboardingPartnerTaskType type);
  void OnChooseAnotherPressed();
  // Unlike the other two, it calls nothing of the opener's.
  void OnBackToPartnerPressed();
  uint64_t partnerId() const { return _userId; }

 private:
  // The reference is the task type's name for a task press and the partner's id for the other
  // buttons.
  void SendButtonStatistic(const std::string& value, const std::string& reference) const;
  ShowParameters _parameters;
  std::function<void()> _onChooseAnotherPressed;
  // Stays 0 when no partner was given.
  uint64_t _userId = 0;
};

// One task's row.
class OnboardingPartnerTaskView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Can be called again on the same row: the texts, state and handler are replaced, the button's
  // listener is kept.
  void Initialize(const Config::DatingRoutesOnboardingPartnerTask& task, std::function<void(Config::OnboardingPartnerTaskType)> onPressed);
  // From here on presses do nothing until the next Initialize.
  void Clear() { _onTaskPressed = nullptr; }
  void OnPressed();
  Config::OnboardingPartnerTaskType type() const { return _type; }

 private:
  VORL_PART(engine::Text, _description);
  VORL_PART(engine::SceneObject, _defaultVisualState);
  VORL_PART(engine::SceneObject, _completedVisualState);
  std::function<void(Config::OnboardingPartnerTaskType)> _onTaskPressed;
  Config::OnboardingPartnerTaskType _type = Config::OnboardingPartnerTaskType::None;
  bool _bound = false;
};

class DatingRoutesOnboardingPartnerTasksDialogView : public UI::AnimatedAppearDialogView<DatingRoutesOnboardingPartnerTasksDialog> {
 public:
  // Builds the rows anew on each call, in the order of the given tasks.
  void Fill(const DatingRoutesOnboardingPartnerTasksDialog::ShowParameters& parameters);
  void OnHide() override;
  const std::vector<OnboardingPartnerTaskView*>& rows() const { return _tasksInstances; }

 private:
  void ClearRows();
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithAdditionInfo, _partnerName);
  VORL_PART(engine::SceneObject, _tasksContainer);
  VORL_BUTTON(_chooseAnotherButton, OnChooseAnotherPressed());
  VORL_OPTIONAL_BUTTON(_backToPartnerButton, OnBackToPartnerPressed());
  void OnChooseAnotherPressed();
  void OnBackToPartnerPressed();
  // Pointers to rows that live in the scene; ClearRows destroys the objects and empties the list
  // together.
  std::vector<OnboardingPartnerTaskView*> _tasksInstances;
};

// The partner chosen on the routes' screen has left: the player is told, and `onHide` runs however
// the notice closes.
class DatingRoutesOnboardingJoinPartnerFailedDialogView;
struct DatingRoutesOnboardingJoinPartnerFailedDialogParameters {
  std::string partnerName;
  std::function<void()> onHide;
};

class DatingRoutesOnboardingJoinPartnerFailedDialog
    : public UI::ADialogWith<DatingRoutesOnboardingJoinPartnerFailedDialogParameters, DatingRoutesOnboardingJoinPartnerFailedDialogView> {
 public:
  VORL_UI_MODEL(DatingRoutesOnboardingJoinPartnerFailedDialog)
  using ShowParameters = DatingRoutesOnboardingJoinPartnerFailedDialogParameters;

  // A null parameter leaves the description as it was and no callback to run.
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const ShowParameters* given) override;
  void OnHide() override;
  void OnOkPressed();

 private:
  // Belongs to one show: set by OnShowWith and emptied by OnHide before it is called.
  std::function<void()> _onHide;
};

class DatingRoutesOnboardingJoinPartnerFailedDialogView
    : public UI::AnimatedAppearDialogView<DatingRoutesOnboardingJoinPartnerFailedDialog> {
 public:
  void SetDescription(const std::string& partnerName);
  engine::Text* description() const { return _description; }

 private:
  VORL_PART(engine::Text, _description);
  VORL_BUTTON(_okButton, OnOkPressed());
  // Hides directly from the view, so the OK button's statistic is not sent on this way out.
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  void OnOkPressed();
};

}  // namespace Vorl::FeatureDialogs
