#pragma once
// The toast: a short text over everything that goes away by itself.

#include <any>
#include <string>

#include "engine/loop/Routine.h"
#include "ui/framework/Framework.h"

namespace Vorl::UI::Dialogs {

class ToastDialogView;
class ToastDialog : public ADialogWithStatistics<ToastDialogView> {
 public:
  VORL_UI_MODEL(ToastDialog)
  ToastDialog() { _blurBackground = false; }
  bool queued() const override { return false; }
  // The parameter's text form is the toast's text (callers pass a string).
  engine::Routine OnShow(ProgressStatePtr state, std::any parameter) override;
  // Ends the pending timed hide; sends no statistics and raises no hide event.
  void OnHide() override;
  void OnHideClick() override { OnHide(); }
  static engine::Routine Hide(std::weak_ptr<IDialogViewModel> toast, float delay);

  // The text form of a show parameter: a string as it is, a number in decimal, else empty.
  static std::string TextOf(const std::any& parameter);

 private:
  engine::RoutineHandle _hideCoroutine;
};

class ToastDialogView : public AnimatedAppearDialogView<ToastDialog> {
 public:
  void Initialize(const std::string& descriptionMsg);
  float GetShowingTime() const { return _showingTime; }
  // How long the toast stays; the template may set another value.
  float _showingTime = 2;

 private:
  VORL_PART(engine::Text, _description);
};

}  // namespace Vorl::UI::Dialogs
