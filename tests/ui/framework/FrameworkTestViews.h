/*
 * Pairs of dialog model and view, each built on a different framework view base, so that
 * auto-hide, keyboard movement, custom visualization, filling and switched contents can be tried
 * separately. A model names its view as a template argument; where the view names its model as
 * well, a forward declaration breaks the cycle.
 */
#pragma once
#include <string>

#include "ui/framework/AnimatedAppearDialogView.h"

// Dialogs of the standard view variations, declared in FrameworkTestViews.cpp.
namespace vorltest::framework {

using namespace Vorl::UI;

class FrameworkTestAutoHideView : public AutoHideAnimatedAppearDialogView<IDialogViewModel> {};
class AutoHideDialog : public ADialog<FrameworkTestAutoHideView> {
 public:
  VORL_UI_MODEL(AutoHideDialog)
  bool destroyingOnHide() const override { return false; }
  bool queued() const override { return false; }
};

class FrameworkTestKeyboardView : public KeyboardMoveDialogView<IDialogViewModel> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  // Opens the base's container to tests; BindTemplateParts is what assigns it, so read it after
  // the view is bound.
  engine::RectTransform* moveContainer() const { return _moveContainer; }
};
class KeyboardDialog : public ADialog<FrameworkTestKeyboardView> {
 public:
  VORL_UI_MODEL(KeyboardDialog)
};

class FrameworkTestFlyView : public CustomVisualizationDialogView<IDialogViewModel> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
};
class FlyDialog : public ADialog<FrameworkTestFlyView> {
 public:
  VORL_UI_MODEL(FlyDialog)
};

// A view that starts a count of `seconds` one-second steps on itself as it is filled, before the
// show puts it on display.
class FilledDialog;
// FilledDialog can only be an incomplete type here, since its own base list needs this view to be
// declared first.
class FrameworkTestFilledView : public AnimatedAppearDialogView<FilledDialog> {
 public:
  void Fill(const int& seconds);
  // Set back to zero by Fill, so it counts from the latest fill.
  int ticks = 0;

 private:
  engine::Routine Count(int seconds);
};
class FilledDialog : public ADialogWith<int, FrameworkTestFilledView, ADialog<FrameworkTestFilledView>> {
 public:
  VORL_UI_MODEL(FilledDialog)
  bool destroyingOnHide() const override { return false; }
};

struct TestContentParams : ADialogContentParams {
  std::string text;
};

class MultiDialog;
class FrameworkTestMultiView : public AnimatedAppearMultiDialogView<MultiDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 protected:
  std::string GetContentKey() const override;
  std::shared_ptr<ADialogContentParams> GetContentParams() const override;
};
class MultiDialog : public AMultiDialogWithStatistics<FrameworkTestMultiView> {
 public:
  VORL_UI_MODEL(MultiDialog)
  bool queued() const override { return false; }
  // The view reads this on each GetContentKey call and keeps no copy, so a new value counts from
  // the next read.
  std::string key = "a";
};

class FrameworkTestContent : public ADialogContentOf<MultiDialog> {
 public:
  void Initialize(const ADialogContentParams* parameters) override;
  // Stays empty until Initialize receives a TestContentParams.
  std::string received;
  MultiDialog* dialog() const { return model(); }
};

}  // namespace vorltest::framework
