#pragma once
// The toast: a short text over everything that goes away by itself.

#include <any>
#include <cstdint>
#include <string>
#include <variant>

#include "engine/loop/Routine.h"
#include "ui/framework/Framework.h"

namespace Vorl::UI::Dialogs {

class ToastDialogView;
// The kinds a toast's text is given as: a string as it is, a number in decimal.
using ToastText = std::variant<std::string, const char*, int, int64_t, uint64_t>;

class ToastDialog : public ADialogWith<ToastText, ToastDialogView> {
 public:
  VORL_UI_MODEL(ToastDialog)
  ToastDialog() { _blurBackground = false; }
  bool queued() const override { return false; }
  bool staysOnTop() const override { return true; }
  // Starts the timed hide, again at every show.
  engine::Routine OnShowWith(ProgressStatePtr state, const ToastText* given) override;
  // Ends the pending timed hide; sends no statistics and raises no hide event.
  void OnHide() override;
  void OnHideClick() override { OnHide(); }
  static engine::Routine Hide(std::weak_ptr<IDialogViewModel> toast, float delay);

  static std::string TextOf(const ToastText& text);

 protected:
  // Keeps the text itself: a given character pointer may not outlive the show.
  void OnFilled(ToastText& kept) override { kept = TextOf(kept); }

 private:
  engine::RoutineHandle _hideCoroutine;
};

class ToastDialogView : public AnimatedAppearDialogView<ToastDialog> {
 public:
  void Fill(const ToastText& text);
  float GetShowingTime() const { return _showingTime; }
  // How long the toast stays; the template may set another value.
  float _showingTime = 2;

 private:
  VORL_PART(engine::Text, _description);
};

}  // namespace Vorl::UI::Dialogs
